#pragma once

#include "foundation/ui/number_widgets.h"
#include "foundation/ui/window_controller.h"

#include <functional>
#include <string>

/// The popups that offer a small reward for an ad. The owner of a pass takes it without one.
namespace orvanta {

/// Base of the three: the offer, the ad, and the interstitial that may follow a refusal.
class ad_offer_popup : public window_controller {
protected:
    /// Closes the popup and returns whether the reward was earned. `on_declined` runs at the refusal.
    engine::task<bool> offer(std::string placement, bool backdrop_closes, std::function<void()> on_declined = {});
    virtual void update_amount() {}

private:
    void on_enable() override { on_update(); }
    void on_update() override;

    engine::button m_close_button = bind("m_close");
    engine::button m_watch_button = bind("m_watch_button");
    engine::label m_watch_button_text = m_watch_button;
};

/// The energy of a few minutes' work.
class ads_investors_bonus_controller : public ad_offer_popup {
public:
    static constexpr auto c_template = "ui/ads/investors_bonus";

    engine::task<> show_and_wait();

private:
    void update_amount() override;

    engine::ref<number_with_name_ui_controller> m_reward_amount_controller =
        attach<number_with_name_ui_controller>("m_reward_amount");
    double m_next_update_time = 0;
};

/// Base of the two popups of the reward that waits in the common document.
class free_reward_popup : public ad_offer_popup {
public:
    static constexpr auto c_template = "ui/ads/free_reward";

protected:
    /// `on_granted` must save.
    engine::task<> offer_reward(bool backdrop_closes, std::function<void()> on_declined,
                                std::function<void()> on_granted);

private:
    engine::label m_name = bind("m_name");
    engine::image m_picture = bind("m_picture");
};

/// The reward that comes and goes on the timers of the remote configuration.
class free_reward_controller : public free_reward_popup {
public:
    engine::task<> show_and_wait();
};

/// The older gift, which waits until it is taken or renewed.
class free_gift_controller : public free_reward_popup {
public:
    engine::task<> show_and_wait();
};

} // namespace orvanta

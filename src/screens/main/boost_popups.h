#pragma once

#include "foundation/ui/window_controller.h"

#include <cstdint>
#include <functional>
#include <string>

/// The popups that sell a while of higher production, mostly for an ad.
namespace orvanta {

/// Base of the popups of the two boosts that cover a whole world. They stay open after a purchase.
class world_boost_popup : public window_controller {
public:
    /// Ends as soon as the popup is up. `on_close` runs when it has gone.
    engine::task<> show(std::function<void()> on_close = {});
    engine::task<> hide();

protected:
    /// What the shared parts of the popup show.
    struct boost_state {
        bool is_running = false;
        std::int64_t boosts_left = 0;
    };

    virtual void bind_buttons() {}
    virtual void update() = 0;
    /// Plays the ad and grants the boost.
    virtual engine::task<> watch_ad() = 0;

    void show_state(const boost_state& boost, const std::string& description) const;

private:
    void on_update() override { update(); }

    engine::button m_close_button = bind("m_close");
    engine::button m_show_ad_button = bind("m_show_ad_button");
    engine::label m_desc = bind("m_desc");
    engine::label m_num_remain_text = bind("m_num_remain_text");
    std::function<void()> m_on_close;
    engine::flow m_ad;
};

/// Doubles the speed of the world.
class boost_controller : public world_boost_popup {
public:
    static constexpr auto c_template = "ui/windows/speed_boost";

private:
    void update() override;
    engine::task<> watch_ad() override;
};

/// Multiplies the profit of the world, for an ad or for gold.
class profit_boost_controller : public world_boost_popup {
public:
    static constexpr auto c_template = "ui/windows/profit_boost";

private:
    void bind_buttons() override;
    void update() override;
    engine::task<> watch_ad() override;
    engine::task<> buy_for_gold();

    engine::label m_headline = bind("m_headline");
    engine::button m_use_crystals_button = bind("m_use_crystals_button");
    engine::node m_gold_offer = bind("m_gold_offer");
};

/// The profit boost as a tank of time, which each ad tops up as far as it fits.
class profit_boost_controller0 : public popup_controller {
public:
    static constexpr auto c_template = "ui/windows/profit_boost_timer";

    // In seconds.
    static std::int64_t time_remain();
    static std::int64_t max_adding_period();
    static std::int64_t total_max_duration();
    static std::int64_t period_to_add();
    static float get_progress();

    /// Plays the ad; an earned reward is then granted beside the caller.
    static engine::task<bool> watch_add();
    static engine::task<> add_profit_boost();

private:
    void subscribe() override;
    void on_update() override;

    engine::button m_show_ad_button = bind("m_show_ad_button");
    engine::label m_timer = bind("m_timer");
    engine::slider m_progress_current = bind("m_progress_current");
    engine::slider m_progress_next = bind("m_progress_next");
    engine::flow m_ad;
};

/// The boost of one business.
class disaster_boost_controller : public window_controller {
public:
    static constexpr auto c_template = "ui/windows/disaster_boost";

    engine::task<> show_and_wait(int disaster_index);
    static engine::task<> add_boost(int disaster_index, std::int64_t duration_in_sec);

private:
    void on_update() override;
    engine::task<> watch_ad();

    engine::button m_close_button = bind("m_close");
    engine::button m_show_ad_button = bind("m_show_ad_button");
    engine::image m_icon = bind("m_icon");
    engine::label m_timer = bind("m_timer");
    engine::label m_desc = bind("m_desc");
    engine::label m_multiplier = bind("m_multiplier");
    engine::slider m_progress_current = bind("m_progress_current");
    int m_disaster_index = 0;
};

} // namespace orvanta

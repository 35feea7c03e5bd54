#pragma once

#include "engine/task.h"
#include "engine/widgets.h"
#include "events/big/slot_popup_base.h"
#include "foundation/ui/window_controller.h"

#include <cstdint>

namespace orvanta {

class countdown_timer_view;

/// What the round's two offers share: the round and window they speak for, a countdown, a close button, and rays that
/// grow in as the popup appears and shrink before it goes.
class slot_offer_popup_base : public window_controller, protected slot_round_link {
public:
    static constexpr float c_rays_show_duration = 0.5f;
    static constexpr float c_rays_hide_duration = 0.25f;

    slot_offer_popup_base();
    ~slot_offer_popup_base() override;

    void init(big_event_data_provider_base& data_provider, slot::i_slots_holder& slot_holder) {
        link_round(data_provider, slot_holder);
    }
    void hide() { close(); }

protected:
    /// The countdown under "m_timer_view" runs out `seconds_left` from now.
    void count_down(std::int64_t seconds_left);
    /// The rays grow in while the popup appears.
    engine::task<> appear_with_rays();
    /// The rays shrink, then the popup goes.
    engine::task<> disappear_with_rays();

    engine::button m_close_button = bind("m_close");

private:
    engine::ref<countdown_timer_view> m_timer_view;
    engine::node m_rays_effect_root = bind("m_rays_effect_root");
};

/// Announces the last stretch of a round, in which the shop's store packs give more energy, and leads to the shop.
class slot_checkout_booster_popup : public slot_offer_popup_base {
public:
    static constexpr auto c_template = "ui/events/big/slot_checkout_booster";

    /// Ends when it has closed, after the shop was asked for if the player chose it.
    engine::task<> show_and_wait();

private:
    void update_views();

    engine::label m_title_text = bind("m_title_text");
    engine::button m_redeem_button = bind("m_redeem_button");
};

/// The round's trigger offer: one store pack of energy at a discount, for a few minutes.
///
/// The shop's granting grants it in the commit that confirms the payment, and ends the offer there; the popup only
/// shows what was given.
class slot_trigger_offer_popup : public slot_offer_popup_base {
public:
    static constexpr auto c_template = "ui/events/big/slot_trigger_offer";

    slot_trigger_offer_popup();

    /// Nothing when no offer is active. Ends when it has closed and a purchase's popups are done.
    engine::task<> show_and_wait();

private:
    /// False when there is no offer to show.
    bool update_views();
    engine::task<> buy();

    bool m_is_buying = false;
    engine::button m_buy_button = bind("m_buy_button");
    engine::image m_reward_icon_image = bind("m_reward_icon_image");
    engine::label m_reward_amount_text = bind("m_reward_amount_text");
    engine::label m_buy_price = bind("m_buy_price");
    engine::node m_discount_container = bind("m_discount_container");
    engine::label m_value_percentage_text = bind("m_value_percentage_text");
};

} // namespace orvanta

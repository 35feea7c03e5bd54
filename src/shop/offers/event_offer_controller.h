#pragma once

#include "app/context/purchase_item.h"
#include "economy/shop_config.h"
#include "shop/offers/offer_window.h"

namespace orvanta {

/// The boost, the time warps and, if there are any, the investor claims.
std::vector<offer_reward> rewards_of_event_pack(const shop_config::offer_pack_data& pack);

/// Sells one pack of an event world. For a kind that has no pack here it shows nothing.
class event_offer_controller : public offer_window {
public:
    static constexpr auto c_template = "ui/offers/event_offer";

    engine::task<> show_and_wait(purchase_item::product offer_unique_id);

private:
    engine::button m_buy_button = bind("m_buy_button");
    engine::image m_title_banner = bind("m_title_banner");
    engine::ref<offer_reward_list> m_rewards = attach<offer_reward_list>("m_rewards");
};

} // namespace orvanta

#pragma once

#include "shop/offers/offer_window.h"

namespace orvanta {

/// Sells the time warps and investor claims that are offered after a prestige. Without such an offer it shows nothing.
class investors_power_pack_offer_controller : public offer_window {
public:
    static constexpr auto c_template = "ui/offers/investors_offer";
    static constexpr int c_discount = 60;

    engine::task<> show_and_wait();

private:
    void on_update() override;

    engine::button m_buy_button = bind("m_buy_button");
    engine::ref<offer_reward_list> m_rewards = attach<offer_reward_list>("m_rewards");
    engine::label m_discount_percentage = bind("m_discount");
    engine::label m_time_remain = bind("m_time_remain");
};

} // namespace orvanta

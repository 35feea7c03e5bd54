#pragma once

#include "shop/offers/offer_window.h"

namespace orvanta {

/// A one-off pack for players who have never paid. It shows nothing while the catalogue lacks its product.
class first_time_buyer_special_offer_controller : public offer_window {
public:
    static constexpr auto c_template = "ui/offers/first_time_buyer_offer";
    static constexpr auto c_product_id = "com.vennaris.orvanta.first_time_buyer_special_offer_v0";

    engine::task<> show_and_wait();

private:
    void on_purchase_ended(bool bought) override;
    void on_update() override;

    engine::button m_buy_button = bind("m_buy_button");
    engine::node m_first_time_image = bind("m_first_time_image");
    engine::ref<offer_reward_list> m_rewards = attach<offer_reward_list>("m_rewards");
    engine::label m_discount_percentage = bind("m_discount");
    engine::label m_time_remain = bind("m_time_remain");
};

} // namespace orvanta

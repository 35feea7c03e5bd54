#pragma once

#include "foundation/ui/number_widgets.h"
#include "shop/offers/offer_rewards.h"

/// The running smart offer as a row of the shop. A row fills itself whenever it is enabled; the shop binds its button.
namespace orvanta::smart_offers {

/// Makes a countdown run to the end of the running offer.
void count_down_to_expiration(countdown_timer_view& countdown);

class smart_offers_item : public engine::component {
protected:
    void on_enable() override { count_down_to_expiration(*m_countdown); }

private:
    engine::ref<countdown_timer_view> m_countdown = attach<countdown_timer_view>("m_countdown");
};

class smart_offers_standard_item : public smart_offers_item {
public:
    static constexpr auto c_template = "ui/offers/standard_item";

    engine::button m_buy_button = bind("m_buy_button");

private:
    void on_enable() override;

    engine::ref<offer_reward_list> m_rewards = attach<offer_reward_list>("m_rewards");
    engine::label m_discount = bind("m_discount");
};

class smart_offers_one_plus_one_item : public smart_offers_item {
public:
    static constexpr auto c_template = "ui/offers/one_plus_one_item";
    static constexpr int c_max_rewards = 3;

    engine::button m_get_button = bind("m_get_button");

private:
    void on_enable() override;

    engine::ref<offer_reward_list> m_rewards = attach<offer_reward_list>("m_rewards");
};

class smart_offers_tripple_item : public smart_offers_item {
public:
    static constexpr auto c_template = "ui/offers/tripple_item";

    engine::button m_get_button = bind("m_get_button");
};

} // namespace orvanta::smart_offers

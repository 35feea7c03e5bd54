#pragma once

#include "foundation/ui/number_widgets.h"
#include "shop/offers/offer_window.h"
#include "shop/smart_offers/smart_offers_model.h"

#include <array>

namespace orvanta::smart_offers {

/// Shows the window of the running offer's type, if one runs.
engine::task<> show_active_offer_and_wait();

/// Base of the windows of the running offer, which cannot expire while one of them is open.
class smart_offers_window : public offer_window {
public:
    /// Without a running offer that has enough products for this window, it shows nothing.
    engine::task<> show_and_wait();

private:
    virtual const smart_offer_model* offer_to_show() const = 0;
    /// Fills the views and binds the buttons.
    virtual void update_views(const smart_offer_model& offer) = 0;
    virtual void on_hidden() {}
};

class smart_offers_standard_offer_controller : public smart_offers_window {
public:
    static constexpr auto c_template = "ui/offers/special_offer";

private:
    const smart_offer_model* offer_to_show() const override;
    void update_views(const smart_offer_model& offer) override;
    void on_update() override;

    engine::label m_title = bind("m_title");
    engine::ref<offer_reward_list> m_rewards = attach<offer_reward_list>("m_rewards");
    engine::label m_discount = bind("m_discount");
    engine::label m_time_remain = bind("m_time_remain");
    engine::button m_buy_button = bind("m_buy_button");
    std::int64_t m_expiration_time = 0;
};

/// Sells a pack, and hands out a second one to a player who has bought the first.
class smart_offers_one_plus_one_offer_controller : public smart_offers_window {
public:
    static constexpr auto c_template = "ui/offers/one_plus_one_offer";

private:
    const smart_offer_model* offer_to_show() const override;
    void update_views(const smart_offer_model& offer) override;
    void on_hidden() override;

    engine::ref<offer_reward_list> m_paid_rewards = attach<offer_reward_list>("m_paid_pack/m_rewards");
    engine::ref<offer_reward_list> m_free_rewards = attach<offer_reward_list>("m_free_pack/m_rewards");
    engine::button m_buy_button = bind("m_buy_button");
    engine::button m_free_button = bind("m_free_button");
    engine::node m_lock = bind("m_lock");
    engine::ref<countdown_timer_view> m_countdown = attach<countdown_timer_view>("m_countdown");
    bool m_free_pack_chosen = false;
};

/// One of the three packs of a triple offer.
class tripple_offer_pack_item : public engine::component {
public:
    void init(const smart_offer_product& product, std::size_t max_displayed_rewards) const;

    engine::button m_buy_button = bind("m_buy_button");

private:
    engine::ref<offer_reward_list> m_rewards = attach<offer_reward_list>("m_rewards");
};

/// Sells one of three packs, or all three at once.
class smart_offers_tripple_offer_controller : public smart_offers_window {
public:
    static constexpr auto c_template = "ui/offers/tripple_offer";

private:
    const smart_offer_model* offer_to_show() const override;
    void update_views(const smart_offer_model& offer) override;

    std::array<engine::ref<tripple_offer_pack_item>, 3> m_packs = {attach<tripple_offer_pack_item>("m_basic_pack"),
                                                                   attach<tripple_offer_pack_item>("m_standard_pack"),
                                                                   attach<tripple_offer_pack_item>("m_premium_pack")};
    engine::button m_buy_all_button = bind("m_bundle/m_buy_button");
    engine::label m_former_price = bind("m_bundle/m_former_price");
    engine::label m_discount = bind("m_discount");
    engine::ref<countdown_timer_view> m_countdown = attach<countdown_timer_view>("m_countdown");
};

} // namespace orvanta::smart_offers

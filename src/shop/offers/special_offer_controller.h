#pragma once

#include "shop/offers/offer_terms.h"
#include "shop/offers/offer_window.h"

namespace orvanta {

/// Sells the current special offer: gold, a multiplier and time warps. Without one it shows nothing.
class special_offer_window : public offer_window {
public:
    static constexpr auto c_template = "ui/offers/special_offer";

    engine::task<> show_and_wait();

protected:
    /// With `compared`, each good also names what the base product holds.
    void show_goods(const special_offer_terms& offer, bool compared, bool animated) const;

    engine::button m_buy_button = bind("m_buy_button");

private:
    virtual bool& renewal_block() const = 0;
    virtual void fill(const special_offer_terms& offer) = 0;
    virtual std::string time_text(std::int64_t end_time) const = 0;

    void on_update() override;

    engine::ref<offer_reward_list> m_rewards = attach<offer_reward_list>("m_rewards");
    engine::label m_discount_percentage = bind("m_discount");
    engine::label m_time_remain = bind("m_time_remain");
};

/// For the plain ladder.
class special_offer_controller : public special_offer_window {
private:
    bool& renewal_block() const override;
    void fill(const special_offer_terms& offer) override;
    std::string time_text(std::int64_t end_time) const override;
};

/// For the progressive ladder, whose steps have names and are compared with their base products.
class progressive_special_offer_controller : public special_offer_window {
private:
    bool& renewal_block() const override;
    void fill(const special_offer_terms& offer) override;
    std::string time_text(std::int64_t end_time) const override;

    engine::label m_header = bind("m_title");
    engine::node m_description_cheapest = bind("m_description_cheapest");
    engine::node m_description_ultimate = bind("m_description_ultimate");
};

} // namespace orvanta

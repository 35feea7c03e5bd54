#pragma once

#include "economy/shop_config.h"
#include "engine/component.h"
#include "engine/widgets.h"
#include "foundation/reactive/subscriptions.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace orvanta {

/// Base of the shop's rows of offers: up to three goods, a price, and for some the time that is left.
/// A product that the catalogue lacks leaves its row hidden.
class offer_shop_item : public engine::component {
public:
    static constexpr auto c_template = "ui/shop/offer_row";
    using buy_action = std::function<void(const std::string& product_id)>;

    offer_shop_item() { set_active(false); }

protected:
    struct good {
        std::string picture;
        std::string title;
        std::string count;
        /// Struck through.
        std::string former;
    };

    void present(const std::string& title, const std::vector<good>& goods) const;
    void sell(const std::string& product_id, subscriptions& set, buy_action on_buy) const;
    /// `on_expired` is called in every frame from the end on.
    void count_down_to(std::function<std::int64_t()> end_time, std::function<void()> on_expired);

private:
    void on_update() override;

    std::function<std::int64_t()> m_end_time;
    std::function<void()> m_on_expired;
    engine::label m_time_remain = bind("m_time_remain");
};

struct event_offer_shop_item_controller : offer_shop_item {
    void fill(const shop_config::offer_pack_data& pack, subscriptions& set, buy_action on_buy) const;
};

struct investors_offer_shop_item_controller : offer_shop_item {
    void fill(const std::string& product_id, subscriptions& set, buy_action on_buy, std::function<void()> on_expired);
};

struct special_offer_shop_item_controller : offer_shop_item {
    void fill(const std::string& product_id, subscriptions& set, buy_action on_buy, std::function<void()> on_expired);
};

} // namespace orvanta

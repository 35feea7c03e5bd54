#pragma once

#include "app/save/common_data.h"
#include "engine/component.h"
#include "engine/widgets.h"
#include "foundation/reactive/subscriptions.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>

/// The tiles of the shop. They only show and bind: what a tap does is up to their window, whose set they bind in.
namespace orvanta {

struct gold_pack {
    enum class mark { none, popular, best_value };

    const char* product_id;
    const char* picture;
    mark badge = mark::none;
};

inline constexpr std::array<gold_pack, 5> c_gold_packs{{
    {"com.pellwyn.orvanta.handful", "art/shop/gold_1"},
    {"com.pellwyn.orvanta.sack", "art/shop/gold_2", gold_pack::mark::popular},
    {"com.pellwyn.orvanta.bag", "art/shop/gold_3"},
    {"com.pellwyn.orvanta.chest", "art/shop/gold_4"},
    {"com.pellwyn.orvanta.pile", "art/shop/gold_5", gold_pack::mark::best_value},
}};

/// The counter of the account that holds a good until it is used.
using stock_counter = std::int64_t common_data::*;

/// Something that costs gold, or one of the player's stock.
struct shop_good {
    /// The name of its node.
    std::string name;
    std::string picture;
    std::string title;
    /// Asked in every frame.
    std::function<std::string()> describe;
    std::int64_t price = 0;
    stock_counter stock = nullptr;
    /// Hears whether the tap was on the button that uses the stock.
    std::function<void(bool from_stock)> on_tap;
};

/// A good as a tile, or as a whole row. While the player has some in stock it offers those in place of its price.
class booster_shop_item : public engine::component {
public:
    static constexpr auto c_tile_template = "ui/shop/tile";
    static constexpr auto c_row_template = "ui/shop/booster_row";

    booster_shop_item(subscriptions& set, shop_good good);

private:
    void on_update() override { update(); }
    void update() const;

    shop_good m_good;
    engine::label m_desc_text = bind("m_desc_text");
    engine::button m_buy_button = bind("m_buy_button");
    engine::button m_free_button = bind("m_free_button");
    engine::label m_free_count_text = bind("m_free_count_text");
};

/// Tiles side by side.
class new_shop_group : public engine::component {
public:
    static constexpr auto c_template = "ui/shop/group";

    /// A pack that the catalogue lacks is logged and gets no tile.
    void add_item(subscriptions& set, const gold_pack& pack, bool with_badge,
                  std::function<void(const std::string& product_id)> on_buy) const;
    void add_item(subscriptions& set, shop_good good) const;
};

} // namespace orvanta

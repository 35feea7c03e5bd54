#pragma once

#include "app/context/purchase_item.h"
#include "foundation/ui/reward_looks.h"

#include <cstdint>
#include <optional>
#include <string>

/// What the windows and the shop rows of the timed offers say about a product.
namespace orvanta {

struct pack_goods {
    std::int64_t gold = 0;
    std::int64_t multiplier = 0;
    std::int64_t days = 0;

    static pack_goods of(const purchase_item& product);
};

/// One step of the special offers' ladder.
struct special_offer_terms {
    enum class kind_t { pack, so_special, cheapest, ultimate };

    /// Nothing for an id that is not a pack of the catalogue.
    static std::optional<special_offer_terms> find(const std::string& product_id);

    /// It holds more than its base product, whose goods are shown struck out.
    bool compares_goods() const { return kind == kind_t::so_special || kind == kind_t::cheapest; }
    /// It costs less than its base product, whose price is shown struck out.
    bool is_on_sale() const { return kind == kind_t::cheapest || kind == kind_t::ultimate; }

    std::string product_id;
    /// Empty without a base product; `former_goods` are then the offer's own.
    std::string base_id;
    kind_t kind = kind_t::pack;
    pack_goods goods;
    pack_goods former_goods;
    /// Percent below what the goods would cost one by one.
    int discount = 0;
};

/// Days as a number of equal time warps.
struct warp_bundle {
    std::int64_t count = 1;
    std::int64_t days = 0;
};
warp_bundle split_warp_days(std::int64_t days);

// Texts
std::string discount_text(int percent);
/// Names the energy that such a warp would pay now.
std::string time_warp_description(std::int64_t days);
/// "Time left: 3h 12m", with `when_over` in place of the time once `end_time` has passed.
std::string time_remaining_text(std::int64_t end_time, const std::string& when_over);

/// Takes the special or the investors' offer off sale if this is its product. It belongs to the grant, which saves.
void note_offer_bought(const purchase_item& product);

} // namespace orvanta

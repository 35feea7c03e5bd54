#pragma once

#include "app/context/purchase_item.h"
#include "foundation/data/record.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Smart offers: a chain of offers for a limited time, which follows what the player buys and lets pass.
namespace orvanta::smart_offers {

// The saved state holds the numbers of these; the model is written with their names.

enum class smart_offer_type { none, standard, one_plus_one, tripple };
constexpr std::string_view names_of(smart_offer_type) {
    return "none, standard, one_plus_one, tripple";
}

/// Players by what they spend, the least first.
enum class smart_offers_pool_type { none, first_conversion, minnow, dolphin, whale, big_whale };
constexpr std::string_view names_of(smart_offers_pool_type) {
    return "none, first_conversion, minnow, dolphin, whale, big_whale";
}

enum class smart_offer_reward_type {
    gold,
    crypto_coin,
    express_time_warps,
    time_warps_1d,
    time_warps_7d,
    time_warps_14d,
    multiplier_x3,
    multiplier_x12,
    multiplier_x27,
    investor_claims,
    speed_up,
    time_warps_10d
};
constexpr std::string_view names_of(smart_offer_reward_type) {
    return "gold, crypto_coin, express_time_warps, time_warps_1d, time_warps_7d, time_warps_14d, multiplier_x3, "
           "multiplier_x12, multiplier_x27, investor_claims, speed_up, time_warps_10d";
}

struct smart_offer_reward_entry {
    smart_offer_reward_type type = smart_offer_reward_type::gold;
    std::int64_t value = 0;

    RECORD_FIELDS(smart_offer_reward_entry, type, value)
};

struct smart_offer_reward {
    std::vector<smart_offer_reward_entry> entries;

    RECORD_FIELDS(smart_offer_reward, entries)
};

struct smart_offer_product {
    /// An id of the catalogue, except in a free pack.
    std::string product_id;
    smart_offer_reward reward;

    RECORD_FIELDS(smart_offer_product, product_id, reward)
};

struct smart_offer_model {
    std::string id;
    smart_offer_type type = smart_offer_type::none;
    /// The percentage on the badge; 0 hides it.
    int discount = 0;
    // The look of a standard offer
    bool show_previous_offer_comparison = false;
    /// Empty for "SPECIAL_OFFER".
    std::string header_title_localization_id;
    bool use_special_title_visuals = false;
    /// The offer whose rewards these are compared with; empty for the one that ended last.
    std::string base_offer_id;
    bool play_special_reward_animation = false;
    /// Standard: the pack. One plus one: the paid pack and the free one. Triple: all at once, then the three packs.
    std::vector<smart_offer_product> products;

    const smart_offer_product* find_product(std::string_view product_id) const;
    /// Whether buying that product earns this offer's free pack.
    bool is_paid_half(std::string_view product_id) const;

    RECORD_FIELDS(smart_offer_model, id, type, discount, show_previous_offer_comparison, header_title_localization_id,
                  use_special_title_visuals, base_offer_id, play_special_reward_animation, products)
};

struct smart_offer_transition {
    smart_offers_pool_type pool = smart_offers_pool_type::none;
    std::string offer_id;

    RECORD_FIELDS(smart_offer_transition, pool, offer_id)
};

struct smart_offer_product_transition {
    std::string product_id;
    smart_offer_transition transition;

    RECORD_FIELDS(smart_offer_product_transition, product_id, transition)
};

/// What follows one offer in one pool. Where it says nothing, the pool's entry offer does.
struct smart_offer_pool_link {
    std::string offer_id;
    std::vector<smart_offer_product_transition> next_on_purchase;
    std::optional<smart_offer_transition> next_on_expire;

    RECORD_FIELDS(smart_offer_pool_link, offer_id, next_on_purchase, next_on_expire)
};

struct smart_offers_pool_model {
    smart_offers_pool_type type = smart_offers_pool_type::none;
    /// The dollar prices that put a buyer here. A maximum of 0 is no limit.
    float min_price = 0;
    float max_price = 0;
    std::string entry_offer_id;
    std::vector<smart_offer_pool_link> offer_links;

    RECORD_FIELDS(smart_offers_pool_model, type, min_price, max_price, entry_offer_id, offer_links)
};

struct smart_offer_reward_icon_tier {
    std::int64_t min_value = 0;
    std::string icon;

    RECORD_FIELDS(smart_offer_reward_icon_tier, min_value, icon)
};

struct smart_offer_reward_icon {
    smart_offer_reward_type type = smart_offer_reward_type::gold;
    std::vector<smart_offer_reward_icon_tier> tiers;

    RECORD_FIELDS(smart_offer_reward_icon, type, tiers)
};

/// The resource "data/smart_offers_model".
struct smart_offers_model {
    /// The offers begin when this business of the first world, counted from 1, reaches this level.
    int unlock_business_id = 5;
    int unlock_business_level = 3;
    std::vector<smart_offers_pool_model> pools;
    std::vector<smart_offer_model> offers;
    bool show_tripple_offer_summed_price_as_previous = false;
    /// Otherwise the free pack waits to be claimed.
    bool grant_one_plus_one_reward_automatically = false;
    std::vector<smart_offer_reward_icon> reward_icons;
    /// For the side button: standard, one plus one, triple.
    std::vector<std::string> offer_button_icons;

    RECORD_FIELDS(smart_offers_model, unlock_business_id, unlock_business_level, pools, offers,
                  show_tripple_offer_summed_price_as_previous, grant_one_plus_one_reward_automatically, reward_icons,
                  offer_button_icons)
};

bool is_smart_offer(purchase_item::product kind);
std::string name_of(smart_offers_pool_type pool);

// What each type of reward is. A text that a type does not have is empty, a number 0.
std::string get_reward_title_localization_id(smart_offer_reward_type type);
/// Empty for a reward whose count is not put before its name.
std::string get_reward_counted_localization_id(smart_offer_reward_type type);
std::string get_reward_description_localization_id(smart_offer_reward_type type);
int get_time_warp_days(smart_offer_reward_type type);
int get_multiplier_value(smart_offer_reward_type type);
bool is_multiplier_reward(smart_offer_reward_type type);
/// Whether it reads "x3 Time Warp", where a currency reads "300 Mind Crystals".
bool should_show_reward_quantity(const smart_offer_reward_entry& reward);

// Comparing an offer with an earlier one. All day warps are one category, and so are all multipliers.
bool is_same_reward_tier_category(smart_offer_reward_type current_type, smart_offer_reward_type previous_type);
std::int64_t get_reward_magnitude(const smart_offer_reward_entry& reward);
/// The reward of `earlier` to show struck through beside this one: of the same category, and smaller. Or null.
const smart_offer_reward_entry* find_outdone_reward(const smart_offer_reward_entry& reward,
                                                    const smart_offer_model* earlier);

} // namespace orvanta::smart_offers

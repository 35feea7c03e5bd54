/*
 * Describes the types of reward and compares rewards across offers. The getters for texts, days
 * and multipliers all read one constant table through traits_of, and the category and magnitude of
 * a reward are worked out from the same numbers. find_outdone_reward combines those two to pick
 * the earlier reward worth showing beside a new one. The rest are small questions about offers,
 * products and pools.
 */
#include "shop/smart_offers/smart_offers_model.h"

#include "foundation/data/record_mapping.h"

#include <algorithm>

namespace orvanta::smart_offers {
namespace {

using enum smart_offer_reward_type;

// The defaults mean "has none", so a row of the table may stop after its last useful value.
struct reward_traits {
    smart_offer_reward_type type = gold;
    const char* title = "";
    const char* description = "";
    int warp_days = 0;
    int multiplier = 0;
    /// The title with its count, where a count can come before it.
    const char* counted = "";
};

// Rows are found by their type and not by position, so their order may differ from the enum's, as
// it does for time_warps_10d. A type without a row has empty texts and zero numbers.
constexpr reward_traits c_rewards[] = {
    {gold, "MIND_CRYSTALS", "", 0, 0, "MIND_CRYSTALS_COUNTED"},
    {crypto_coin, "POWER_CRYSTALS", "", 0, 0, "POWER_CRYSTALS_COUNTED"},
    {express_time_warps, "TIME_WARP_EXPRESS", "TIME_WARP_EXPRESS_DESC", 0, 0, "TIME_WARP_EXPRESS_COUNTED"},
    {time_warps_1d, "X_DAYS_TIME_WARP", "GET_ENERGY_DAYS_X_SINGLE", 1},
    {time_warps_7d, "X_DAYS_TIME_WARP", "GET_ENERGY_DAYS_X_MULTIPLE", 7},
    {time_warps_10d, "X_DAYS_TIME_WARP", "GET_ENERGY_DAYS_X_MULTIPLE", 10},
    {time_warps_14d, "X_DAYS_TIME_WARP", "GET_ENERGY_DAYS_X_MULTIPLE", 14},
    {multiplier_x3, "PERMANENT_MULTIPLIER", "APPLIES_PERM_MULT_X", 0, 3},
    {multiplier_x12, "PERMANENT_MULTIPLIER", "APPLIES_PERM_MULT_X", 0, 12},
    {multiplier_x27, "PERMANENT_MULTIPLIER", "APPLIES_PERM_MULT_X", 0, 27},
    {investor_claims, "CLAIM_INVESTORS", "CLAIM_INVESTORS_SHOP_DESC"},
    {speed_up, "SPEED_UP", "SPEED_UP_SHOP_DESC"},
};

reward_traits traits_of(smart_offer_reward_type type) {
    const auto* found = std::ranges::find(c_rewards, type, &reward_traits::type);
    // The blank result for an unknown type carries the default type gold, so callers should use
    // its other fields only.
    return found == std::end(c_rewards) ? reward_traits{} : *found;
}

} // namespace

const smart_offer_product* smart_offer_model::find_product(std::string_view product_id) const {
    const auto found = std::ranges::find(products, product_id, &smart_offer_product::product_id);
    return found == products.end() ? nullptr : &*found;
}

bool smart_offer_model::is_paid_half(std::string_view product_id) const {
    // Requiring a second product means that there is a free pack to earn, and it also keeps
    // front() from being called on an empty list.
    return type == smart_offer_type::one_plus_one && products.size() > 1 && products.front().product_id == product_id;
}

bool is_smart_offer(purchase_item::product kind) {
    using product = purchase_item::product;
    return kind == product::smart_offer_standard || kind == product::smart_offer_one_plus_one ||
           kind == product::smart_offer_tripple;
}

std::string name_of(smart_offers_pool_type pool) {
    return record_mapping::enum_name(static_cast<int>(pool), names_of(pool));
}

std::string get_reward_title_localization_id(smart_offer_reward_type type) {
    return traits_of(type).title;
}

std::string get_reward_counted_localization_id(smart_offer_reward_type type) {
    return traits_of(type).counted;
}

std::string get_reward_description_localization_id(smart_offer_reward_type type) {
    return traits_of(type).description;
}

int get_time_warp_days(smart_offer_reward_type type) {
    return traits_of(type).warp_days;
}

int get_multiplier_value(smart_offer_reward_type type) {
    return traits_of(type).multiplier;
}

bool is_multiplier_reward(smart_offer_reward_type type) {
    return get_multiplier_value(type) > 0;
}

bool should_show_reward_quantity(const smart_offer_reward_entry& reward) {
    return reward.value > 1 && reward.type != gold && reward.type != crypto_coin;
}

bool is_same_reward_tier_category(smart_offer_reward_type current_type, smart_offer_reward_type previous_type) {
    const reward_traits current = traits_of(current_type);
    const reward_traits previous = traits_of(previous_type);
    // Equal types are tested on their own because currencies, investor claims and the like have
    // neither a multiplier nor days, and so match only themselves. 7 and 14 day warps match each
    // other; a x3 multiplier and a 1 day warp do not.
    return current_type == previous_type || (current.multiplier > 0 && previous.multiplier > 0) ||
           (current.warp_days > 0 && previous.warp_days > 0);
}

std::int64_t get_reward_magnitude(const smart_offer_reward_entry& reward) {
    const reward_traits traits = traits_of(reward.type);
    // Count times strength, with 1 as the least strength so that currencies keep their plain
    // value. Two x12 multipliers make 24, less than one x27 with 27; three 7 day warps make 21.
    // The numbers compare sensibly only within one category.
    return reward.value * std::max({traits.multiplier, traits.warp_days, 1});
}

const smart_offer_reward_entry* find_outdone_reward(const smart_offer_reward_entry& reward,
                                                    const smart_offer_model* earlier) {
    if (!earlier || earlier->products.empty())
        return nullptr;
    // Only the first product of the earlier offer is looked at, and its first entry of the same
    // category decides, even if a later one would be smaller. A former x3 beside a new x12 is
    // returned, as 3 is less than 12; an equal or larger one gives null. The pointer leads into
    // `earlier` and lives no longer than it.
    for (const smart_offer_reward_entry& former : earlier->products.front().reward.entries)
        if (is_same_reward_tier_category(reward.type, former.type))
            return get_reward_magnitude(former) < get_reward_magnitude(reward) ? &former : nullptr;
    return nullptr;
}

} // namespace orvanta::smart_offers

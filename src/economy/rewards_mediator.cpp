/*
 * Credits rewards by looking up each item id in one constant table, which says both how to add the
 * amount to the common data and which popup field shows it. `apply_rewards` goes through
 * `credit_rewards`, which saves before anything is shown, and then either opens the popup or runs
 * the callback directly.
 */
#include "economy/rewards_mediator.h"

#include "economy/screen.h"
#include "economy/shorthands.h"
#include "engine/per_run.h"
#include "foundation/util/math.h"

#include <algorithm>
#include <utility>

namespace orvanta::data {
namespace {

using namespace shorthands;

// The counter is a template argument, so each instance is a plain function that fits
// `item::credit` without any captured state.
template <std::int64_t common_data::* Count>
void add_to(std::int64_t amount) {
    common().*Count += amount;
}

// Ties an id to its effect and its display. `shown_factor` changes only what is shown: two
// "multiplier_12" items add 2 to their counter but appear as 24. A new reward needs an entry here,
// or its id is passed over.
struct item {
    std::string_view id;
    void (*credit)(std::int64_t amount);
    int reward_collection::* shown_as;
    int shown_factor = 1;
};

using ids = rewards_mediator;
using popup = reward_collection;
constexpr item c_items[] = {
    {ids::c_gold_id, [](std::int64_t amount) { common().add_gold(amount); }, &popup::mind_crystals},
    {ids::c_crypto_coin_id, [](std::int64_t amount) { common().add_cryptocoin(amount); }, &popup::power_crystals},
    {ids::c_megatoken_id, add_to<&common_data::megatokens>, &popup::reality_crystals},
    {ids::c_time_warp_1_day_id, add_to<&common_data::time_warps_1d>, &popup::time_warps_1d},
    {ids::c_time_warp_7_day_id, add_to<&common_data::time_warps_7d>, &popup::time_warps_7d},
    {ids::c_time_warp_14_day_id, add_to<&common_data::time_warps_14d>, &popup::time_warps_14d},
    {ids::c_time_warp_express_id, add_to<&common_data::quick_warps_available>, &popup::quick_time_warps},
    {ids::c_time_warp_ad_id, add_to<&common_data::free_ad_warps_available>, &popup::ad_time_warps},
    {ids::c_multiplier_3_id, add_to<&common_data::permanent_multiplier_to_use_x3>, &popup::permanent_multiplier, 3},
    {ids::c_multiplier_12_id, add_to<&common_data::permanent_multiplier_to_use_x12>, &popup::permanent_multiplier, 12},
    {ids::c_multiplier_27_id, add_to<&common_data::permanent_multiplier_to_use_x27>, &popup::permanent_multiplier, 27},
    {ids::c_speed_up_id, add_to<&common_data::num_speed_up_to_use>, &popup::speed_up},
    {ids::c_investors_claim_id, add_to<&common_data::available_free_investor_claims>, &popup::investor_claim},
};

} // namespace

reward_info reward_info::scale(int factor) const {
    // Multiplied as a double, so that the product cannot overflow an int before it is narrowed.
    return {item_id, math::saturating_cast<int>(static_cast<double>(amount) * factor)};
}

rewards_mediator& rewards_mediator::instance() {
    return engine::per_run<rewards_mediator>();
}

reward_collection rewards_mediator::credit_rewards(const std::vector<reward_info>& rewards) const {
    reward_collection shown;
    for (const reward_info& reward : rewards) {
        const item* found = std::ranges::find(c_items, reward.item_id, &item::id);
        if (found == std::end(c_items))
            continue;
        found->credit(reward.amount);
        shown.*found->shown_as = reward.scale(found->shown_factor).amount;
    }
    // One save for the whole list, made before the popup opens, so the rewards do not depend on
    // the player gathering them.
    common().save();
    return shown;
}

int rewards_mediator::apply_rewards(const std::vector<reward_info>& rewards, bool show_popup,
                                    std::function<void()> on_all_gathered) const {
    // Counts entries, not distinct ids. With none known there is nothing to show, so the popup is
    // skipped and the callback still runs.
    const int known = static_cast<int>(std::ranges::count_if(rewards, [](const reward_info& reward) {
        return std::ranges::find(c_items, reward.item_id, &item::id) != std::end(c_items);
    }));
    const reward_collection shown = credit_rewards(rewards);
    if (show_popup && known > 0)
        economy_screen::show_rewards(shown, false, std::move(on_all_gathered));
    else if (on_all_gathered)
        on_all_gathered();
    return known;
}

int rewards_mediator::apply_rewards(const std::map<std::string, int>& rewards, bool show_popup,
                                    std::function<void()> on_all_gathered) const {
    std::vector<reward_info> list;
    // A map holds each id once and is walked in id order, so the list is credited in that order.
    for (const auto& [item_id, amount] : rewards)
        list.push_back({item_id, amount});
    return apply_rewards(list, show_popup, std::move(on_all_gathered));
}

} // namespace orvanta::data

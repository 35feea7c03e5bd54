/*
 * Bounds the numbers of a loaded document in place and reports whether anything changed. Each
 * `repair` first passes the whole record through `limit_all`; those for the common and world
 * documents then raise chosen fields to zero. The common document also forgets worlds whose data
 * is not among the resources.
 */
#include "app/save/repair.h"

#include "app/save/application.h"
#include "engine/resources.h"
#include "foundation/data/value_range.h"

#include <limits>

namespace orvanta {
namespace {

using namespace value_range;

// The sum, unlike `||`, does not stop at the first change, so every number is limited: of -3, 5
// and -1, both negatives become 0. The upper bound is the type's own maximum, which leaves large
// values alone.
template <class... Numbers>
bool raise_to_zero(Numbers&... numbers) {
    return (limit(numbers, 0, std::numeric_limits<Numbers>::max()) + ...) > 0;
}

// The resources decide which worlds exist, so there is no list of indices to keep in step here.
bool is_world(int index) {
    return engine::resources::exists("worlds/" + std::to_string(index) + "/disasters/data");
}

bool is_event_world(int index) {
    return index >= application::events_start_index && is_world(index);
}

bool forget_unknown_worlds(common_data& common) {
    bool changed = std::erase_if(common.unlocked_worlds, [](int index) { return !is_world(index); }) > 0;
    changed |=
        std::erase_if(common.events_progresses, [](const auto& each) { return !is_event_world(each.world_index); }) > 0;
    // The current world must be one that can be opened, so an unknown index falls back to world 0.
    if (!is_world(common.world_index)) {
        common.world_index = 0;
        changed = true;
    }
    // A reference, so the assignment below reaches the document. `invalid_world_index` means that
    // no reward is owed; it is left alone and does not count as a change.
    int& owed = common.pending_event_world_index_to_reward;
    if (owed != application::invalid_world_index && !is_event_world(owed)) {
        owed = application::invalid_world_index;
        changed = true;
    }
    return changed;
}

} // namespace

bool repair(system_data& system) {
    return limit_all(system, c_large_limit);
}

bool repair(common_data& common) {
    // The smallest integer is no time, but the mark of an offer without an end.
    constexpr std::int64_t c_no_end = std::numeric_limits<std::int64_t>::min();
    // `limit_all` would take the mark for a number out of range and lose it, so 0 stands in during
    // that pass. The swap itself is not reported as a change.
    const bool has_no_end = common.offer_end_time == c_no_end;
    if (has_no_end)
        common.offer_end_time = 0;
    bool changed = limit_all(common, c_large_limit);
    if (has_no_end)
        common.offer_end_time = c_no_end;

    changed |= raise_to_zero(common.gold, common.lifetime_gold, common.cryptocoins, common.megatokens,
                             common.quick_warps_available, common.free_ad_warps_available, common.time_warps_1d,
                             common.time_warps_7d, common.time_warps_14d, common.permanent_multiplier_to_use_x3,
                             common.permanent_multiplier_to_use_x12, common.permanent_multiplier_to_use_x27,
                             common.num_speed_up_to_use, common.available_free_investor_claims,
                             common.free_reward_amount, common.vip_pass_gold_reward_per_period, common.sessions_count);
    // The call comes first: with `changed` on the left, `||` would skip it whenever a number had
    // already been mended.
    return forget_unknown_worlds(common) || changed;
}

bool repair(world_data& world) {
    bool changed = limit_all(world, c_large_limit);
    changed |= raise_to_zero(world.cryptocoin_upgrades, world.cryptocoins_created, world.num_speed_up_boosters,
                             world.num_investor_claims, world.num_game_overs, world.event_points);
    // A business is mended where it stands, never removed, because goals find theirs by its
    // position in this list.
    for (world_data::business_desc& business : world.businesses)
        changed |= raise_to_zero(business.level, business.max_level_reached, business.megatoken_upgrades_count,
                                 business.timer, business.boost_multiplier);
    for (event_goal& goal : world.event_goals)
        changed |= raise_to_zero(goal.m_reward_points);
    // A negative amount becomes 0, not the default of 1.
    for (event_goal_reward& reward : world.event_goal_rewards)
        changed |= raise_to_zero(reward.m_amount);
    return changed;
}

} // namespace orvanta

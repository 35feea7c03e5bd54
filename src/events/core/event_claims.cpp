/*
 * Turns finished goals into event points and reached point thresholds into rewards. Claiming a
 * goal adds its points to the world document and refills its slot; the points then decide which
 * rewards are unlocked, and claiming one of those pays it into the common document. Unlocking is
 * not stored but recounted from the points on each call, while a claimed reward is marked. The
 * operations that change something save before they return, and the indexes they take are checked
 * first where a goal or reward is picked.
 */
#include "events/core/event_claims.h"

#include "app/config/config.h"
#include "app/save/application.h"
#include "economy/logic.h"
#include "events/big/big_events_api.h"
#include "services/measurement/mmp.h"

#include <algorithm>
#include <string>

namespace orvanta::event_claims {
namespace {

using reward_type = event_goal_reward::type;

/// A reward that goes into the inventory.
struct booster {
    reward_type type;
    // Pointers to members let one branch of grant serve every row of the table: this one picks the
    // stock to raise, `shown_as` the popup field to fill.
    std::int64_t common_data::* stock;
    const char* reported_as;
    int reward_collection::* shown_as;
    /// The stock counts multipliers, and the popup shows what they add up to.
    int shown_factor = 1;
};

// Gold and cryptocoin have no row, because grant pays them through functions of their own. A new
// inventory reward needs a row here, or grant gives nothing for it.
constexpr booster c_boosters[] = {
    {reward_type::megatoken, &common_data::megatokens, "megatoken", &reward_collection::reality_crystals},
    {reward_type::timewarp_express, &common_data::quick_warps_available, "express time warp",
     &reward_collection::quick_time_warps},
    {reward_type::timewarp_1d, &common_data::time_warps_1d, "time warp 1d", &reward_collection::time_warps_1d},
    {reward_type::timewarp_7d, &common_data::time_warps_7d, "time warp 7d", &reward_collection::time_warps_7d},
    {reward_type::timewarp_14d, &common_data::time_warps_14d, "time warp 14d", &reward_collection::time_warps_14d},
    {reward_type::multiplier_x3, &common_data::permanent_multiplier_to_use_x3, "multiplier x3",
     &reward_collection::permanent_multiplier, 3},
    {reward_type::multiplier_x12, &common_data::permanent_multiplier_to_use_x12, "multiplier x12",
     &reward_collection::permanent_multiplier, 12},
    {reward_type::multiplier_x27, &common_data::permanent_multiplier_to_use_x27, "multiplier x27",
     &reward_collection::permanent_multiplier, 27},
};

// Pays the reward, reports it and returns what the popup shows. `position` counts from 1 and goes
// only into the reports. A type that matches no branch pays nothing and returns an untouched
// collection.
reward_collection grant(const event_goal_reward& reward, const std::string& position) {
    common_data& common = application::common();
    reward_collection shown;
    if (reward.m_type == reward_type::gold) {
        common.add_gold(reward.m_amount);
        mmp::on_hard_event("get", "event", "reward goals", position, reward.m_amount);
        shown.mind_crystals = reward.m_amount;
    } else if (reward.m_type == reward_type::cryptocoin) {
        common.add_cryptocoin(reward.m_amount);
        mmp::on_crypto_coin_event("get", "event", "reward goals", position, reward.m_amount);
        shown.power_crystals = reward.m_amount;
    } else if (const auto* item = std::ranges::find(c_boosters, reward.m_type, &booster::type);
               item != std::end(c_boosters)) {
        common.*item->stock += reward.m_amount;
        mmp::on_boosters_event("get", "event", "reward goals", position, item->reported_as, reward.m_amount);
        // Two x12 multipliers raise the stock by 2 but are shown as 2 * 12 = 24.
        shown.*item->shown_as = reward.m_amount * item->shown_factor;
    }
    return shown;
}

// `position` counts from 1: a claim passes the index plus one, an unlock passes the number of
// rewards now unlocked.
void report_reward(const char* status, int position) {
    const common_data& common = application::common();
    mmp::on_event_goal_reward(logic::event_index_to_name(common.world_index), status, position,
                              application::world().event_points, unlocked_rewards_count(),
                              common.marketing.event_number_for_player, common.marketing.event_start_day);
}

// Null for an index outside the list. The pointer leads into the world's own list, so after
// replace_goal it shows the new goal, not the old one.
const event_goal* goal_at(int index) {
    const auto& goals = application::world().event_goals;
    return index >= 0 && index < std::ssize(goals) ? &goals[index] : nullptr;
}

/// The old goal is still in the list while the new one is made, so that the same one does not come twice in a row.
void replace_goal(int index) {
    world_data& world = application::world();
    // Expired special goals are counted here as well as claimed ones, since both go through this
    // function.
    ++world.event_amount_all_complite_goal;
    world.event_goals[index] = logic::current().m_event_goal_system.get_new_goal();
    application::instance().save();
}

} // namespace

bool claim_goal(int index) {
    const event_goal* goal = goal_at(index);
    if (!goal || !goal->can_be_claimed())
        return false;
    // Taken before the points are added, to notice a crossed threshold. With rewards at 50 and
    // 100, going from 40 to 110 points moves the count from 0 to 2 and sends one report, for
    // position 2.
    const int unlocked_before = unlocked_rewards_count();
    // Must come before replace_goal, which overwrites the goal that this pointer reads.
    application::world().event_points += goal->m_reward_points;
    if (unlocked_rewards_count() != unlocked_before)
        report_reward("unlock", unlocked_rewards_count());
    replace_goal(index);
    logic::current().on_event_points_chanched();
    return true;
}

bool remove_expired_goal(int index) {
    const event_goal* goal = goal_at(index);
    if (!goal || !goal->is_special_expired())
        return false;
    replace_goal(index);
    return true;
}

bool can_refresh_goals() {
    // An empty list has no finished goal, so it can be refreshed.
    return std::ranges::none_of(application::world().event_goals, &event_goal::is_finished);
}

void refresh_goals() {
    mmp::on_hard_event("spent", "event", "reset goals", "reset goals", config::current().gold_to_refresh_goals);
    logic::current().refresh_event_goals();
    application::instance().save();
}

bool can_claim_reward(int index) {
    const world_data& world = application::world();
    if (index < 0 || index >= std::ssize(world.event_goal_rewards))
        return false;
    const event_goal_reward& reward = world.event_goal_rewards[index];
    // Reaching the threshold exactly is enough: 50 points open a reward set at 50.
    return !reward.m_claimed && world.event_points >= reward.m_point_to_unlock;
}

std::optional<reward_collection> claim_reward(int index) {
    if (!can_claim_reward(index))
        return {};
    report_reward("collect", index + 1);
    event_goal_reward& reward = application::world().event_goal_rewards[index];
    // The mark and the payment reach the same save below, and a second claim of this reward is
    // turned away by can_claim_reward.
    reward.m_claimed = true;
    const reward_collection shown = grant(reward, std::to_string(index + 1));
    big_events_api::instance().inc_task_progress(big_events_constants::c_task_reward_in_event_id);
    application::instance().save();
    return shown;
}

int unlocked_rewards_count() {
    const world_data& world = application::world();
    return static_cast<int>(std::ranges::count_if(world.event_goal_rewards, [&](const event_goal_reward& reward) {
        return reward.m_point_to_unlock <= world.event_points;
    }));
}

} // namespace orvanta::event_claims

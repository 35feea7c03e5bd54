/*
 * Closes finished events in the save data in two stages. The settling functions first note in the
 * common data which world still owes a reward and then delete the event saves; a player inside an
 * event is also moved to world 0. Later pay_rank_reward turns the saved rank into a tier, finds
 * its entry in the configuration, reports it and credits it. Because the event worlds may be gone
 * by then, payment works from the event progress passed in and not from a world save.
 */
#include "events/core/event_settlement.h"

#include "app/config/config.h"
#include "app/save/application.h"
#include "app/time/network_time.h"
#include "economy/logic.h"
#include "foundation/util/debug.h"
#include "services/measurement/mmp.h"

#include <algorithm>

namespace orvanta::event_settlement {
namespace {

// Saved at once, so that the debt is on record before the callers delete the event saves. There is
// room for one world: a second call replaces the first.
void owe_reward_of(int world_index) {
    application::common().pending_event_world_index_to_reward = world_index;
    application::common().save();
}

/// Without a change of scene: nothing has been built from the event world yet.
void leave_event_world() {
    // The current index and the world data are switched to world 0 before the event saves are
    // deleted, so the closing save works on world 0 and not on the event that was left.
    application::common().world_index = 0;
    application::world() = world_data::load(0);
    application::system().initialize();
    application::instance().delete_all_events_saves();
    application::instance().save();
}

void settle_current_world(std::int64_t now) {
    const world_data& world = application::world();
    debug::log("check for events 1: {} against {}", world.event_end_time, now);
    // An end time of 0 means that no end is set. With an end of 1000 the event still runs at 999
    // and is over at 1000. A world whose final reward was given is left alone, so it is not owed
    // twice.
    if (world.event_end_time == 0 || now < world.event_end_time || world.event_final_rewarded)
        return;
    // The index has to be read first, because leave_event_world sets it to 0.
    owe_reward_of(application::common().world_index);
    leave_event_world();
    debug::log("DELETE ALL EVENTS DATA 0");
}

// Settles at most one world: the first finished and unrewarded one, in order of index, is noted,
// and the function returns because the saves of all events are deleted with it. If none qualifies,
// nothing is deleted.
void settle_stored_worlds(std::int64_t now) {
    debug::log("check for events 2");
    for (int index = application::events_start_index; index <= application::events_end_index; ++index) {
        if (!world_data::is_world_exists(index))
            continue;
        const world_data world = world_data::load(index);
        debug::log("check for events 3:{}", world.event_end_time);
        if (world.event_end_time != 0 && world.event_end_time < now && !world.event_final_rewarded) {
            owe_reward_of(index);
            debug::log("DELETE ALL EVENTS DATA 1");
            return application::instance().delete_all_events_saves();
        }
    }
}

// Sends measurements and changes no balance. Boosters and cryptocoins are reported when their
// count is above zero, the tier itself in every case.
void report_tier_reward(const event_rank_reward& reward, std::int64_t points, int tier, const std::string& event_name) {
    const std::pair<int, const char*> warps[] = {
        {reward.d14_warps, "time warp 14d"},
        {reward.d7_warps, "time warp 7d"},
        {reward.d1_warps, "time warp 1d"},
        {reward.express_warps, "express time warp"},
    };
    for (const auto& [count, name] : warps)
        if (count > 0)
            mmp::on_boosters_event("get", "event", "reward lb", std::to_string(tier), name, count);
    if (reward.cryptocoins > 0)
        mmp::on_crypto_coin_event("get", "event", "reward lb", std::to_string(tier), reward.cryptocoins);
    mmp::on_event_tier_reward(tier, points, event_name);
}

} // namespace

// With events switched on, either the world being played or the stored worlds are examined,
// depending on where the player is. With events switched off, a player inside one is moved out and
// no reward is noted; a player outside is not touched.
void settle_at_start() {
    const bool in_event = application::common().is_game_event();
    if (config::current().use_game_events) {
        (in_event ? settle_current_world : settle_stored_worlds)(network_time::now_seconds());
    } else if (in_event) {
        leave_event_world();
        debug::log("DELETE ALL EVENTS DATA 2");
    }
}

void settle_from_outside(int world_index) {
    debug::log("tick_activities out of event, m_previous_event_check.world_index:{}", world_index);
    if (!world_data::is_world_exists(world_index))
        return;
    // A world already rewarded adds no new debt, but the event saves are deleted all the same.
    if (!world_data::load(world_index).event_final_rewarded)
        owe_reward_of(world_index);
    application::instance().delete_all_events_saves();
}

// Tables are matched by event name, and tier 1 is the entry at position 0. With five entries,
// tiers 1 to 5 are found while 0 and 6 give null. The pointer leads into the configuration's own
// table, so copy the entry if it has to outlive that.
const event_rank_reward* find_rank_reward(int world_index, int tier) {
    const auto& tables = config::current().events_rewards.events;
    const auto table = std::ranges::find(tables, logic::event_index_to_name(world_index),
                                         &config::events_rank_rewards_config::event_data::event_name);
    return table != tables.end() && tier >= 1 && tier <= std::ssize(table->rewards) ? &table->rewards[tier - 1]
                                                                                    : nullptr;
}

std::optional<event_rank_reward> pay_rank_reward(const common_data::event_progress& progress) {
    const int tier = logic::get_tier_by_rank(progress.latest_rank);
    const event_rank_reward* reward = find_rank_reward(progress.world_index, tier);
    if (!reward) {
        // A tier below 1 means that the rank wins nothing; any other failure means that the
        // configuration has no entry. Both return before anything is reported or credited.
        debug::error("{}", tier < 1 ? "reward tier cannot be 0!" : "tick_activities on load, awards not found!");
        return {};
    }
    report_tier_reward(*reward, progress.laters_points, tier, logic::event_index_to_name(progress.world_index));
    reward->apply_reward_to_save_data();
    return *reward;
}

} // namespace orvanta::event_settlement

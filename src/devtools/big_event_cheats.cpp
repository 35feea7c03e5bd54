/*
 * Changes the schedule in memory and the stored state of the big events, so that a round starts,
 * ends or gets a leaderboard result on demand. Forcing a start and forcing an end both move the
 * first schedule entry through `set_big_event_time` and then bring `big_events_api` into line with
 * it. The leaderboard cheat leaves the schedule alone: it makes up a ranking with bot names from
 * the live round and stores it as a pending reward.
 */
#include "devtools/cheats_controller.h"

#include "app/config/big_event_params.h"
#include "app/config/config.h"
#include "economy/logic.h"
#include "events/big/big_event_data_provider_base.h"
#include "events/big/big_event_kinds.h"
#include "foundation/text/time_text.h"
#include "foundation/ui/controllers_holder.h"
#include "foundation/util/debug.h"

#include <chrono>

namespace orvanta {
namespace {

const char* name_of(big_events_api::big_event_type type) {
    return big_event_kind_of(type).name;
}

} // namespace

void cheats_controller::reset_event_window(big_event_type type) {
    // A window not built yet takes the live round when it is.
    if (const big_event_kind* kind = find_big_event_kind(type))
        kind->screens.reset_window();
}

void cheats_controller::set_big_event_time(big_event_type type, engine::date_time utc) {
    // Splits the date into the fields of a weekly entry: Wednesday 14:37:50 becomes day 3 (Sunday
    // is 0), hour 14 and minute 37, and the seconds are dropped.
    const auto day = std::chrono::floor<std::chrono::days>(utc);
    const std::chrono::hh_mm_ss time_of_day(std::chrono::floor<std::chrono::minutes>(utc - day));
    event_schedule_data& entry = first_big_event_entry();
    entry.day_of_week = static_cast<int>(std::chrono::weekday(day).c_encoding());
    entry.utc_hours = time_of_day.hours().count();
    entry.minutes_shift = time_of_day.minutes().count();
    entry.world_names = {name_of(type)};
}

void cheats_controller::force_start_big_event(big_event_type type, engine::date_time utc) {
    if (!logic::is_big_event_enabled(type))
        return;
    set_big_event_time(type, utc);
    big_events_api& api = big_events_api::instance();
    api.reset_enter_banner_shown_mark();
    api.erase_active_event_data(type);
    reset_event_window(type);
}

void cheats_controller::force_end_big_event_in_1m(big_event_type type) {
    // A full duration ago plus one minute: at 12:00, a 24-hour event gets a start of 12:01
    // yesterday and so ends at 12:01 today.
    const engine::date_time start =
        engine::clock::utc_now() - std::chrono::hours(first_big_event_entry().duration_h) + std::chrono::minutes(1);
    set_big_event_time(type, start);
    // The active round has a start time of its own, so moving the schedule entry alone would not
    // be enough.
    big_events_api::instance().set_active_event_start_time(type, helpers::to_long_in_seconds(start));
}

event_schedule_data& cheats_controller::first_big_event_entry() {
    // The schedule must have at least one entry.
    return config::current().events_schedule.big_events_schedule.front();
}

void cheats_controller::trigger_leaderboard_reward_cheat(big_event_type type, int final_rank, bool force_no_reward) {
    big_events_api& api = big_events_api::instance();
    if (!logic::is_big_event_enabled(type) || api.current_event_type() != type)
        return;
    const big_event_data_provider_base* provider = api.data_provider(type);
    if (!provider)
        return debug::error("no live {} round to store a leaderboard result for", name_of(type));

    // Ten points less for each rank: 990 for the first, 950 for the fifth, 880 for rank 12.
    const auto score_of = [](int rank) { return 1000 - 10 * rank; };
    std::vector<slot_leaderboard_result_entry> top;
    // The player takes the place of the bot at their rank: a rank of 3 leaves bots at 1, 2, 4 and
    // 5. A player below fifth place is added after the loop as a sixth entry.
    for (int rank = 1; rank <= 5; ++rank) {
        if (rank == final_rank)
            top.push_back({.rank = rank, .display_name = "", .score = score_of(rank), .is_player = true});
        else
            top.push_back({.rank = rank,
                           .display_name = provider->get_leaderboard_bot_display_name(rank),
                           .score = score_of(rank),
                           .actor_id = rank});
    }
    if (final_rank > 5)
        top.push_back({.rank = final_rank, .display_name = "", .score = score_of(final_rank), .is_player = true});

    ordered_map<int> reward;
    if (!force_no_reward) {
        const slot_leaderboard_reward_tier* tier = provider->get_leaderboard_reward_tier(final_rank);
        // A rank without a tier, or with an empty one, still gets 100 gold, so the reward is empty
        // only when `force_no_reward` asks for it.
        reward = tier && !tier->rewards.empty() ? tier->rewards : ordered_map<int>{{{"gold", 100}}};
    }
    // A local copy: the pending reward reaches the store only through the save below.
    slot_leaderboard_cycle_history history = api.get_leaderboard_history(type);
    history.set_pending_reward(final_rank, reward, std::move(top));
    api.save_leaderboard_history(type, std::move(history));
}

} // namespace orvanta

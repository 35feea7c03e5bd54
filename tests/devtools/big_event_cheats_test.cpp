/*
 * Checks the developer cheats that move, start and end big events and that store a finished
 * leaderboard round. The cheats rewrite the first entry of the live schedule in the settings, and
 * big_events_api then derives the current event, its data provider and its time left from that
 * schedule. The tests therefore call a cheat and read the outcome from the first entry or from the
 * api. The order matters: an event has to be switched on in the settings before it is
 * force-started, and it has to be the current one before a leaderboard result can be stored for
 * it.
 */
#include "devtools/cheats_controller.h"
#include "economy/small_world.h"
#include "engine/clock.h"
#include "events/big/big_event_data_provider_base.h"
#include "foundation/text/time_text.h"

namespace orvanta {
namespace {

using namespace std::chrono;
using type = big_events_api::big_event_type;

// Builds on small_world and moves its game time forward to the device's, so that an event started
// "a minute ago" by one clock is also running by the other.
class big_event_cheats : public small_world {
protected:
    // The rules of the build, which are the developer's in a developer build.
    big_event_cheats() : small_world({.remote_config = "{}"}) {
        common().tutorial_basic_event_start_time = 1;
        common().event_tutorial = common().investors_tutorial = false;
        // The cheats read the device's clock, the schedule the game's: here they agree.
        skip(helpers::to_long_in_seconds(engine::clock::utc_now()) - now());
    }

    // Returns a reference into the live settings, which the cheats change. A test that needs the
    // earlier values has to copy the entry first, as the "before" variables do.
    static const event_schedule_data& first_entry() { return settings().events_schedule.big_events_schedule.front(); }
};

TEST_F(big_event_cheats, move_the_first_schedule_entry_to_the_given_minute) {
    const event_schedule_data before = first_entry();
    // 3 October 2023 is a Tuesday, hence day 2. The 30 seconds are dropped, as the entry holds
    // only hours and minutes, and the duration stays as it was.
    cheats_controller::set_big_event_time(type::dice, sys_days(2023y / October / 3) + 17h + 42min + 30s);
    EXPECT_EQ(first_entry().day_of_week, 2);
    EXPECT_EQ(first_entry().utc_hours, 17);
    EXPECT_EQ(first_entry().minutes_shift, 42);
    EXPECT_EQ(first_entry().world_names, std::vector<std::string>{"dice"});
    EXPECT_EQ(first_entry().duration_h, before.duration_h);
}

TEST_F(big_event_cheats, start_only_an_event_that_is_switched_on_and_end_it_a_minute_later) {
    settings().use_slot_event = false;
    const event_schedule_data before = first_entry();
    // With the event switched off the call has to leave the schedule alone. The start lies a
    // minute back so that, once allowed, the round is already running when it is read.
    cheats_controller::force_start_big_event(type::slot, engine::clock::utc_now() - 1min);
    EXPECT_EQ(first_entry().world_names, before.world_names);

    settings().use_slot_event = true;
    cheats_controller::force_start_big_event(type::slot, engine::clock::utc_now() - 1min);
    EXPECT_EQ(first_entry().world_names, std::vector<std::string>{"slot"});
    ASSERT_EQ(big_events_api::instance().current_event_type(), type::slot);
    ASSERT_TRUE(big_events_api::instance().data_provider(type::slot));

    cheats_controller::force_end_big_event_in_1m(type::slot);
    // One second of tolerance, because the clock may tick between the cheat and the reading.
    EXPECT_NEAR(big_events_api::instance().current_event_time_left_sec(), 60, 1);
}

TEST_F(big_event_cheats, a_forced_start_shows_the_enter_banner_again) {
    settings().use_slot_event = true;
    cheats_controller::force_start_big_event(type::slot, engine::clock::utc_now() - 1min);
    big_events_api& api = big_events_api::instance();
    // Stops the test here if there is no provider, as it is dereferenced below. It is fetched from
    // the api each time and not kept, because a forced start begins the round again.
    ASSERT_TRUE(api.get_current_data_provider());
    EXPECT_FALSE(api.was_enter_banner_shown(type::slot));

    api.mark_enter_banner_shown();
    EXPECT_TRUE(api.was_enter_banner_shown(type::slot));
    // The mark is held in two places, the api and the round's own state, and both have to agree.
    EXPECT_TRUE(api.get_current_data_provider()->base_state().enter_banner_shown);

    // The forced start begins the round again, unseen; taking the mark back clears it in the round as well.
    cheats_controller::force_start_big_event(type::slot, engine::clock::utc_now() - 1min);
    EXPECT_FALSE(api.was_enter_banner_shown(type::slot));
    api.mark_enter_banner_shown();
    api.reset_enter_banner_shown_mark();
    EXPECT_FALSE(api.get_current_data_provider()->base_state().enter_banner_shown);
}

TEST_F(big_event_cheats, store_a_finished_round_with_the_player_at_the_chosen_rank) {
    settings().use_slot_event = true;
    cheats_controller::force_start_big_event(type::slot, engine::clock::utc_now() - 1min);
    ASSERT_EQ(big_events_api::instance().current_event_type(), type::slot);
    // Not the current event: nothing is stored.
    cheats_controller::trigger_leaderboard_reward_cheat(type::dice, 3, false);
    EXPECT_FALSE(big_events_api::instance().has_pending_leaderboard_reward(type::dice));

    struct expected {
        // The rank given to the cheat, counted from 1, while player_at is an index into the stored
        // entries, counted from 0.
        int final_rank;
        bool no_reward;
        std::vector<std::pair<int, int>> ranks_and_scores;
        int player_at;
    };
    // The score is 1000 less ten times the rank: rank 3 has 970 and rank 12 has 880. Five top
    // entries are stored in each case; a player at rank 3 is one of them, at index 2, while a
    // player at rank 12 is added as a sixth, at index 5.
    const expected cases[] = {
        {3, false, {{1, 990}, {2, 980}, {3, 970}, {4, 960}, {5, 950}}, 2},
        {12, false, {{1, 990}, {2, 980}, {3, 970}, {4, 960}, {5, 950}, {12, 880}}, 5},
        {12, true, {{1, 990}, {2, 980}, {3, 970}, {4, 960}, {5, 950}, {12, 880}}, 5},
    };
    for (const auto& [final_rank, no_reward, ranks_and_scores, player_at] : cases) {
        // Nothing is cleared between the cases, so each call has to replace the stored result: the
        // third case again expects six entries, not twelve.
        cheats_controller::trigger_leaderboard_reward_cheat(type::slot, final_rank, no_reward);
        const slot_leaderboard_cycle_history& history = big_events_api::instance().get_leaderboard_history(type::slot);
        ASSERT_TRUE(history.has_pending_reward);
        EXPECT_EQ(history.pending_final_rank, final_rank);
        // An assertion and not an expectation, because the loop below indexes the entries up to
        // the expected count.
        ASSERT_EQ(history.pending_top_entries.size(), ranks_and_scores.size());
        for (std::size_t i = 0; i < ranks_and_scores.size(); ++i) {
            const slot_leaderboard_result_entry& entry = history.pending_top_entries[i];
            EXPECT_EQ(std::pair(entry.rank, entry.score), ranks_and_scores[i]);
            EXPECT_EQ(entry.is_player, static_cast<int>(i) == player_at) << i;
            // The player's entry has the id -1 and no name; the others use their rank as the id
            // and must have a name.
            EXPECT_EQ(entry.actor_id, entry.is_player ? -1 : entry.rank);
            EXPECT_EQ(entry.display_name.value_or("").empty(), entry.is_player) << i;
        }
        EXPECT_EQ(history.pending_reward.empty(), no_reward) << final_rank;
    }
}

TEST_F(big_event_cheats, store_a_dice_result_with_the_reward_of_the_rank_or_some_gold) {
    settings().use_dice_event = true;
    cheats_controller::force_start_big_event(type::dice, engine::clock::utc_now() - 1min);
    ASSERT_EQ(big_events_api::instance().current_event_type(), type::dice);
    cheats_controller::trigger_leaderboard_reward_cheat(type::dice, 12, false);
    const slot_leaderboard_cycle_history& history = big_events_api::instance().get_leaderboard_history(type::dice);
    ASSERT_TRUE(history.has_pending_reward);
    // The player's entry comes last: rank 12 gives 1000 - 120 = 880. Which reward is stored is
    // left open; there just has to be one.
    EXPECT_EQ(history.pending_top_entries.back().score, 880);
    EXPECT_FALSE(history.pending_reward.empty());
}

} // namespace
} // namespace orvanta

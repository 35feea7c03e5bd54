#include "app/config/big_event_params.h"
#include "app/config/big_event_settings.h"
#include "app/config/config.h"
#include "app/time/network_time.h"
#include "economy/shorthands.h"
#include "events/big/big_event_data_provider_base.h"
#include "events/big/big_event_kinds.h"
#include "events/big/big_event_leaderboard.h"
#include "events/big/big_event_leaderboard_state.h"
#include "events/big/big_events_api.h"
#include "events/big/slot_leaderboard_popups.h"
#include "events/dice/dice_data_provider.h"
#include "events/leaderboard/leaderboard_generator.h"
#include "events/slot/slot_event_controller.h"
#include "events/slot/slots_data_provider.h"
#include "foundation/localization/localization.h"
#include "foundation/text/number_text.h"
#include "foundation/ui/controllers_holder.h"
#include "platform/preferences.h"
#include "support/test_game.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

namespace orvanta {
namespace {

using big_event = big_events_api::big_event_type;
using shorthands::common;
using testing::HasSubstr;

/// 2024-01-09 12:00 UTC, the Tuesday noon that starts a slot round; the week before is the dice's.
constexpr std::int64_t c_round_start = 1'704'196'800 + 7 * 86400;
// The fixture's clock stands here, so a round that starts at c_round_start has run 24 of its 144
// hours and has 120 left. Tests that need untouched starting scores move the round's start to this
// moment instead.
constexpr std::int64_t c_a_day_in = c_round_start + 86400;
constexpr std::int64_t c_round_length = 144 * 3600;

// The leaderboard entry is dereferenced without a check, so the slot's settings must hold one.
// Reading the current settings at each call keeps expected values such as the tutorial score in
// step with what ships.
const slot_leaderboard_params& shipped_params() {
    return *config::current().big_event("slot").leaderboard;
}

/// A round that is only what a leaderboard asks of it.
class plain_round final : public i_leaderboard_round_provider {
public:
    int current_chips() const override { return chips; }
    std::int64_t round_start_time() const override { return start; }
    std::int64_t round_duration_sec() const override { return c_round_length; }
    const slot_leaderboard_params* get_leaderboard_data() const override { return &shipped_params(); }
    std::int64_t min_event_time_left_to_enable_cycle_s() const override {
        return config::current().big_event("slot").first_start_min_time_s;
    }
    void save_state() override { ++saves; }

    // Tests change these after the board is built and expect the board to see the new values, so
    // the board works on the round itself. The round therefore has to be declared before the board
    // and outlive it.
    int chips = 0;
    std::int64_t start = c_round_start;
    int saves = 0;
};

/// The shipped settings, which switch the board on, a day into a slot round.
class slot_leaderboard : public testing::Test {
protected:
    slot_leaderboard() {
        support::skip_tutorials();
        big_events_api::instance().set_event_tutor_finished(big_event::slot);
    }

    // The state is the fixture's and not the board's: a temporary board can create the rivals and
    // a later one finds them again. Only the template id varies; the event is the slot in all
    // cases, even for another event's template.
    big_event_leaderboard board_of(plain_round& round, std::string template_id = "slot_event_leaderboard") {
        return {state, big_event::slot, std::move(template_id), "bitchip", round, *schedule};
    }
    /// Every rival stands still from now on, at these scores, highest first.
    void freeze_rivals(const std::vector<int>& scores) {
        // The rivals must exist already, so a test calls get_live_leaderboard() first. A profile
        // name that matches no profile is what stops a rival's score from growing. Actors beyond
        // the end of the given scores get 0.
        auto& actors = state.state->m_actor_states;
        for (std::size_t i = 0; i < actors.size(); ++i) {
            actors[i].m_profile_name = "retired";
            actors[i].m_current_score = i < scores.size() ? scores[i] : 0;
        }
    }
    // Consuming the result is also what makes room for the next one, because a capture is refused
    // while a reward is pending. A test that captures repeatedly has to call this in between.
    static slot_leaderboard_cycle_history take_result() {
        return big_events_api::instance().try_consume_pending_leaderboard_reward(big_event::slot).value();
    }

    // Members are built in the order of their declaration, so the game is up before the schedule
    // below is fetched, and both exist before the constructor's body touches the events API. Keep
    // the game first.
    support::saved_game game{{.engine = {.date = engine::date_time(std::chrono::seconds(c_a_day_in))}}};
    slot_leaderboard_event_state state;
    // Boards receive the schedule by dereferencing this pointer, so the fixture's share keeps it
    // alive for as long as a test's boards use it.
    const std::shared_ptr<big_event_round_schedule> schedule =
        big_event_round_sources::of_game(big_event_kind_of(big_event::slot)).schedule;
};

TEST_F(slot_leaderboard, the_final_result_ranks_a_tie_to_the_player_and_keeps_the_first_five_and_the_player) {
    plain_round round;
    big_event_leaderboard board = board_of(round);
    ASSERT_TRUE(board.is_feature_active());
    // This first call generates the rivals; without it freeze_rivals() would have no actors to
    // write to.
    ASSERT_NE(board.get_live_leaderboard(), nullptr);
    ASSERT_EQ(board.get_live_leaderboard()->records_count(), 100);
    // The scores fall in steps of 10 000, from 990 000 at index 0 to 10 000 at index 98. A rival
    // at index i thus has rank i + 1 before the player is counted.
    std::vector<int> scores(99);
    for (int i = 0; i < 99; ++i)
        scores[i] = 10'000 * (99 - i);
    freeze_rivals(scores);

    // Each case but the last ties with a rival, and the player takes that rival's rank. With 490
    // 000 the player meets index 50, so 50 rivals are ahead and the rank is 51, the first one
    // unpaid. Up to rank 5 the player is already among the five rows; below that a sixth row is
    // added.
    struct place {
        int chips, rank, rows;
        bool paid;
    };
    // The rival at rank 3 has 970 000; the shipped table pays ranks 1 to 50.
    const place cases[] = {{970'000, 3, 5, true},
                           {950'000, 5, 5, true},
                           {930'000, 7, 6, true},
                           {490'000, 51, 6, false},
                           {0, 100, 6, false}};
    for (const place& expected : cases) {
        SCOPED_TRACE(expected.chips);
        round.chips = expected.chips;
        // Capturing has to begin before the result is taken, since the message about a missing
        // reward tier is written during that call.
        testing::internal::CaptureStderr();
        board.capture_result_if_pending();
        const std::string log = testing::internal::GetCapturedStderr();
        const slot_leaderboard_cycle_history result = take_result();
        EXPECT_EQ(result.pending_final_rank, expected.rank);
        ASSERT_EQ(std::ssize(result.pending_top_entries), expected.rows);
        for (int row = 0; row < 5; ++row)
            EXPECT_EQ(result.pending_top_entries[row].rank, row + 1);
        // Inside the first five the player's row sits at index rank - 1, so rank 3 is row 2.
        // Otherwise it is the extra row at the end.
        const auto& mine =
            expected.rank <= 5 ? result.pending_top_entries[expected.rank - 1] : result.pending_top_entries.back();
        EXPECT_TRUE(mine.is_player);
        EXPECT_EQ(mine.rank, expected.rank);
        EXPECT_EQ(mine.score, expected.chips);
        EXPECT_EQ(!result.pending_reward.empty(), expected.paid);
        // The log and the prize are checked against each other: the message must appear for ranks
        // 51 and 100 and must be absent for the paid ones.
        EXPECT_EQ(log.find("has no configured reward tier") != std::string::npos, !expected.paid) << log;
    }
    EXPECT_EQ(board.max_rewarded_place(), 50);
    // The loop ended with 0 chips and its result consumed, so the player returns to rank 3 for a
    // fresh result whose prize can be compared with the tier's own rewards.
    round.chips = 970'000;
    board.capture_result_if_pending();
    EXPECT_EQ(board.get_reward_tier(3)->rewards, take_result().pending_reward);
    // Consuming clears the pending flag in the stored history as well, not just in the copy that
    // was handed out.
    const auto& third = big_events_api::instance().get_leaderboard_history(big_event::slot);
    EXPECT_FALSE(third.has_pending_reward);
}

TEST_F(slot_leaderboard, an_unpaid_result_is_never_overwritten_and_a_round_without_a_board_keeps_nothing) {
    plain_round round;
    big_event_leaderboard board = board_of(round);
    // No one has asked for the live leaderboard yet, so there are no rivals to rank against. The
    // capture logs this and stores nothing, rather than recording a first place on an empty board.
    testing::internal::CaptureStderr();
    board.capture_result_if_pending();
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("never generated this cycle"));
    EXPECT_FALSE(big_events_api::instance().has_pending_leaderboard_reward(big_event::slot));

    board.get_live_leaderboard();
    round.chips = 5'000'000;
    board.capture_result_if_pending();
    // With no chips a second capture would give a far worse rank. Finding rank 1 afterwards proves
    // that the refused capture left the first result alone.
    round.chips = 0;
    testing::internal::CaptureStderr();
    board.capture_result_if_pending();
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("a reward is already pending"));
    EXPECT_EQ(take_result().pending_final_rank, 1);
}

// A template that the game no longer ships leaves the round without a board, and says so; a rival whose profile is
// gone keeps its score while the others play on.
TEST_F(slot_leaderboard, a_damaged_field_of_the_history_costs_only_itself_and_a_prize_won_is_paid) {
    const auto prize = [](int gold, int warps) {
        ordered_map<int> reward;
        reward["gold"] = gold;
        reward["time_warp_express"] = warps;
        return reward;
    };
    // The record fills the fields damaged below: a set of rival numbers, a rank, a two-part prize
    // and two rows, the second being the player's.
    slot_leaderboard_cycle_history won;
    won.push_bot_number_set({4, 8, 15});
    won.set_pending_reward(2, prize(50, 2),
                           {{.rank = 1, .display_name = "Ada", .score = 900, .actor_id = 3},
                            {.rank = 2, .score = 800, .is_player = true}});
    big_events_api::instance().save_leaderboard_history(big_event::slot, won);
    // A frame has to pass after the save before the stored text is read back from the preferences.
    game.driver().step();
    const std::string key = "BIG_EVENT_LEADERBOARD_HISTORY_slot";
    const std::string saved = platform::preferences().get_string(key);
    // Each row replaces one field with a value of the wrong type or range and gives the prize that
    // must survive. Text in place of the warps costs the warps but leaves 50 gold; gold of -1
    // counts as 0 and leaves the 2 warps.
    const struct {
        const char* pointer;
        nlohmann::json value;
        int gold;
        int warps;
    } damages[] = {
        {"/pending_top_entries/0/display_name", {{"first", "Ada"}}, 50, 2},
        {"/recent_bot_number_sets/0", "fifteen", 50, 2},
        {"/pending_final_rank", "second", 50, 2},
        {"/has_pending_reward", "yes", 50, 2},
        {"/pending_reward/time_warp_express", "two", 50, 0},
        {"/pending_reward/gold", -1, 0, 2},
    };
    for (const auto& damage : damages) {
        // Every pass starts from the undamaged text, because the pass before it consumed the
        // reward and left its own damage behind.
        nlohmann::json history = nlohmann::json::parse(saved);
        history[nlohmann::json::json_pointer(damage.pointer)] = damage.value;
        platform::preferences().set_string(key, history.dump());
        game.driver().step();
        // Ending and starting the game makes it load the history from the damaged text instead of
        // going on with the one in memory.
        game.kill();
        game.start();
        ASSERT_TRUE(big_events_api::instance().has_pending_leaderboard_reward(big_event::slot)) << damage.pointer;
        const slot_leaderboard_cycle_history paid = take_result();
        EXPECT_EQ(paid.pending_reward, prize(damage.gold, damage.warps)) << damage.pointer;
        // A row whose name is unreadable is kept, so the result still shows both places.
        EXPECT_EQ(paid.pending_top_entries.size(), 2u) << damage.pointer;
    }
}

TEST_F(slot_leaderboard, a_missing_template_or_profile_is_logged_and_leaves_no_board_or_a_rival_that_stands_still) {
    plain_round round;
    {
        big_event_leaderboard board = board_of(round, "no_such_board");
        testing::internal::CaptureStderr();
        EXPECT_EQ(board.get_live_leaderboard(), nullptr);
        EXPECT_THAT(testing::internal::GetCapturedStderr(),
                    HasSubstr("no leaderboard template registered for id no_such_board"));
        EXPECT_FALSE(state.state);
        board.capture_result_if_pending();
        EXPECT_FALSE(big_events_api::instance().has_pending_leaderboard_reward(big_event::slot));
    }
    // The round now starts at the current moment, which leaves the rivals the whole round in which
    // to gain points.
    round.start = c_a_day_in;
    board_of(round).get_live_leaderboard();
    ASSERT_TRUE(state.state);
    tavrun::leaderboard::leaderboard_actor_state& gone = state.state->m_actor_states.front();
    gone.m_profile_name = "retired";
    // The id and score are copied because the board may reorder or rebuild its actors later, after
    // which the reference above could name another rival or nothing at all.
    const int gone_id = gone.m_id;
    const int gone_score = gone.m_current_score;
    const int others_before =
        std::accumulate(state.state->m_actor_states.begin() + 1, state.state->m_actor_states.end(), 0,
                        [](int sum, const auto& actor) { return sum + actor.m_current_score; });

    // Three days pass, half of the six-day round. The fixture's state outlives the restart, so the
    // board built next carries the same rivals forward.
    game.restart(3 * 86400);
    testing::internal::CaptureStderr();
    board_of(round).get_live_leaderboard();
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("no profile for 1 rivals"));
    const auto& actors = state.state->m_actor_states;
    // The rival is looked up by id, since being first in the list before says nothing about its
    // position now.
    const auto found = std::ranges::find(actors, gone_id, &tavrun::leaderboard::leaderboard_actor_state::m_id);
    EXPECT_EQ(found->m_current_score, gone_score);
    int others_after = 0;
    for (const auto& actor : actors)
        others_after += actor.m_id == gone_id ? 0 : actor.m_current_score;
    EXPECT_GT(others_after, others_before);
}

TEST_F(slot_leaderboard, rivals_of_a_newcomer_start_ahead_and_wear_numbers_that_the_last_round_did_not) {
    plain_round round;
    round.start = c_a_day_in;
    const int tutorial_score = static_cast<int>(shipped_params().tutorial_score);
    // Two boards are generated, first for a player who has finished the tutorial and then for one
    // who has not. The second serves as the following round when the numbers are compared below.
    for (const bool finished : {true, false}) {
        SCOPED_TRACE(finished);
        big_events_api::instance().set_event_tutor_finished(big_event::slot, finished);
        // Emptying the state forces a new set of rivals; otherwise the board would go on with
        // those of the first pass.
        state = {};
        board_of(round).get_live_leaderboard();
        const auto& actors = state.state->m_actor_states;
        ASSERT_EQ(actors.size(), 99u);
        for (const auto& actor : actors)
            EXPECT_EQ(actor.m_current_score >= tutorial_score, !finished) << actor.m_current_score;
        // Sorted, the numbers must be exactly 1 to 99, which rules out gaps and two rivals that
        // share a number.
        std::vector<int> numbers = state.bot_display_numbers;
        std::ranges::sort(numbers);
        std::vector<int> all(99);
        std::iota(all.begin(), all.end(), 1);
        EXPECT_EQ(numbers, all);
    }
    const auto& recent = big_events_api::instance().get_leaderboard_history(big_event::slot).recent_bot_number_sets;
    ASSERT_EQ(recent.size(), 2u);
    // Both sets contain the same 99 numbers, so the overlap can be 0 only because it is counted by
    // position: a rival may wear a number that another one wore.
    EXPECT_EQ(slot_leaderboard_bot_naming::count_overlap_with_recent(recent[1], {recent[0]}), 0)
        << "with ten tries, no rival keeps its number of the last round";
    // An id without a number of its own falls back to id + 1, so 120 gives 121 and -1 gives 0.
    EXPECT_EQ(board_of(round).get_bot_display_name(120), "Player 121");
    EXPECT_EQ(board_of(round).get_bot_display_name(-1), "Player 0");
}

TEST_F(slot_leaderboard, both_events_ship_a_board_of_ninety_nine_rivals_and_the_player) {
    for (const char* template_id : {big_event_kind_of(big_event_type::slot).leaderboard_template_id,
                                    big_event_kind_of(big_event_type::dice).leaderboard_template_id}) {
        SCOPED_TRACE(template_id);
        plain_round round;
        state = {};
        big_event_leaderboard board = board_of(round, template_id);
        const tavrun::leaderboard::ILeaderboard* live = board.get_live_leaderboard();
        ASSERT_NE(live, nullptr);
        EXPECT_EQ(live->records_count(), 100);
        // A tie goes to the player, so rank 100 with 0 chips also shows that all 99 rivals have
        // more than 0 points.
        EXPECT_EQ(live->player_rank(), 100) << "no chips yet";
    }
}

TEST(slot_leaderboard_names, neighbours_that_differ_by_one_are_parted_where_a_later_number_can_take_the_place) {
    struct pass {
        std::vector<int> in, out;
    };
    // In 5 4 3 9 the 4 follows 5, so it changes places with 3, the first later number that is not
    // next to 5. That gives 5 3 4 9, where 4 now follows 3 and changes places with 9, ending in 5
    // 3 9 4. In 3 4 nothing comes later, so the pair stays.
    const pass cases[] = {
        {{1, 2, 5, 8}, {1, 5, 2, 8}}, {{4, 6, 8}, {4, 6, 8}}, {{3, 4}, {3, 4}}, {{5, 4, 3, 9}, {5, 3, 9, 4}}, {{}, {}},
    };
    // The case is taken by value because the function reorders the list in place.
    for (pass step : cases) {
        slot_leaderboard_bot_naming::avoid_consecutive_neighbors(step.in);
        EXPECT_EQ(step.in, step.out);
    }
}

TEST_F(slot_leaderboard, the_rank_arrow_points_the_way_the_rank_last_moved) {
    plain_round round;
    big_event_leaderboard board = board_of(round);
    board.get_live_leaderboard();
    EXPECT_EQ(board.get_rank_change_direction(), 0);
    // Enough chips to pass all rivals. The arrow is 1 for a climb, although the rank's number gets
    // smaller.
    round.chips = 100'000'000;
    board.update_rank_change_tracking();
    EXPECT_EQ(board.get_rank_change_direction(), 1);
    board.update_rank_change_tracking();
    EXPECT_EQ(board.get_rank_change_direction(), 1) << "a reading that finds the same rank keeps the arrow";
    round.chips = 0;
    board.update_rank_change_tracking();
    EXPECT_EQ(board.get_rank_change_direction(), -1);
}

TEST(slot_leaderboard_visuals, give_an_icon_and_a_frame_colour_to_the_first_places_only) {
    const slot_leaderboard_visuals visuals{.rank_icons = {"a", "b"}, .rank_avatar_frame_colors = {"#ff0000"}};
    // Ranks count from 1 while the lists count from 0, so rank 2 reads the second icon. Ranks 0
    // and 3 fall outside and give an empty text.
    EXPECT_EQ(visuals.get_rank_icon(2), "b");
    EXPECT_EQ(visuals.get_rank_icon(3), "");
    EXPECT_EQ(visuals.get_rank_icon(0), "");
    engine::color color;
    EXPECT_TRUE(visuals.try_get_rank_avatar_frame_color(1, color));
    EXPECT_EQ(color, engine::color::from_hex("#ff0000"));
    EXPECT_FALSE(visuals.try_get_rank_avatar_frame_color(2, color));
    // A failed lookup still writes to its output: the red left by the call for rank 1 is replaced
    // by a fully transparent colour.
    EXPECT_EQ(color, (engine::color{0, 0, 0, 0}));
}

} // namespace
} // namespace orvanta

namespace orvanta {
namespace {

/// The result popup of a round, shown as the main screen shows it.
TEST_F(slot_leaderboard, a_place_outside_the_prizes_reads_the_last_paid_place_and_pays_nothing) {
    plain_round round;
    big_event_leaderboard board = board_of(round);
    board.get_live_leaderboard();
    // The popup displays the pending result, so the capture comes before it is opened. With no
    // chips the player is last, at rank 100, well past the paid places.
    board.capture_result_if_pending();
    const std::int64_t gold = common().gold;
    const auto popup = window<slot_leaderboard_reward_popup>();
    popup->init(big_event::slot, big_events_api::instance().get_leaderboard_display_provider(big_event::slot));
    const engine::flow showing = engine::start(popup->show_and_wait());
    game.run(1);
    EXPECT_FALSE(popup->is_reward_shown());
    EXPECT_EQ(popup->no_reward_text(), localization::format("SLOT_LEADERBOARD_NO_REWARD_DESC", "50"));
    EXPECT_EQ(popup->scroll_list().items().size(), 6u) << "the first five and the player";
    // Collecting closes the popup and consumes the result even when there is no prize; otherwise
    // the same result would stay pending.
    game.tap("m_collect");
    game.run_until([&] { return !showing.is_running(); });
    EXPECT_EQ(common().gold, gold);
    EXPECT_FALSE(big_events_api::instance().has_pending_leaderboard_reward(big_event::slot));
}

TEST_F(slot_leaderboard, the_button_is_grey_with_a_tooltip_until_the_tutorial_is_done_and_then_shows_the_rank) {
    // Undoes what the fixture's constructor set, and does so before the screen opens so that the
    // button starts out unrevealed.
    big_events_api::instance().set_event_tutor_finished(big_event::slot, false);
    const auto screen = window<slot::slot_event_controller>();
    const engine::flow showing = engine::start(screen->show_and_wait());
    game.run(1);
    const auto button = screen->leaderboard_button();
    ASSERT_TRUE(button);
    EXPECT_TRUE(button->self().is_active());
    EXPECT_FALSE(button->is_revealed());
    EXPECT_FALSE(button->self().find("m_tooltip")) << "made at its first press, not with the screen";
    button->show_tooltip();
    game.run(0.3);
    EXPECT_TRUE(button->is_tooltip_shown());
    EXPECT_FLOAT_EQ(button->tooltip_spread(), 1);
    // By now 1.3 seconds have passed since the first press, and the tooltip's wait is not over
    // yet.
    game.run(1.0);
    button->show_tooltip();
    game.run(1.3);
    EXPECT_TRUE(button->is_tooltip_shown()) << "a second press starts the wait again";
    // This makes 1.8 seconds since the second press. The tooltip was still up at 1.3, so the wait
    // ends somewhere between the two.
    game.run(0.5);
    EXPECT_FALSE(button->is_tooltip_shown());

    big_events_api::instance().set_event_tutor_finished(big_event::slot);
    // The button takes up the finished tutorial here; the reveal also puts away the tooltip.
    button->refresh();
    EXPECT_TRUE(button->is_revealed());
    EXPECT_FALSE(button->is_tooltip_shown());
    EXPECT_EQ(button->rank_text(), "-") << "the board is made in the frames after";
    game.run(0.1);
    // The expected rank is read from the live board because the rivals' scores are generated, so
    // no fixed number would do.
    EXPECT_EQ(button->rank_text(), std::to_string(big_events_api::instance()
                                                      .data_provider<slot::slots_data_provider>()
                                                      ->get_live_leaderboard()
                                                      ->player_rank()));
}

/// A player past the first lessons who knows the casino, on the shipped settings; from here on only time and taps.
class slot_leaderboard_journey : public testing::Test {
protected:
    // Fetched anew at each use, since a start replaces the game's objects and a kept reference
    // would dangle. Throwing ends the test with a clear message where no slot round is running.
    static slot::slots_data_provider& round() {
        slot::slots_data_provider* live = big_events_api::instance().data_provider<slot::slots_data_provider>();
        if (!live)
            throw std::runtime_error("no slot round");
        return *live;
    }
    /// Closes what else a start brings, until the result is up.
    void wait_for_result() {
        for (int tries = 0; !is_window_shown<slot_leaderboard_reward_popup>(); ++tries) {
            // Sixty tries of half a second allow 30 seconds of game time; after that the screen's
            // description goes into the error.
            if (tries == 60)
                throw std::runtime_error("no result\n" + game.describe_screen());
            game.run(0.5);
            if (game.can_tap("m_close"))
                game.tap("m_close");
        }
        game.run(1);
    }

    support::played_game game{{}, [] {
                                  support::skip_tutorials();
                                  big_events_api::instance().set_event_tutor_finished(big_event::slot);
                              }};
};

TEST_F(slot_leaderboard_journey,
       a_round_shows_a_live_board_and_its_prize_is_paid_once_through_a_quit_and_kills_on_the_result) {
    // The game's parts are made anew by each start.
    const auto events = []() -> big_events_api& { return big_events_api::instance(); };
    // Into a round of the slot; the dice's weeks come between.
    for (int weeks = 0; weeks < 3 && events().current_event_type() != big_event::slot; ++weeks) {
        // A round in progress is left until a minute after its end, so that the time to start read
        // next belongs to the following round. The test then enters that round an hour after it
        // begins.
        if (const std::int64_t left = events().current_event_time_left_sec(); left > 0)
            game.away(static_cast<double>(left + 60));
        game.away(static_cast<double>(events().current_event_time_to_start_sec() + 3600));
        game.restart();
    }
    ASSERT_EQ(events().current_event_type(), big_event::slot);
    for (int tries = 0; !is_window_shown<slot::slot_event_controller>() && tries < 40; ++tries) {
        game.run(0.5);
        // One tap per half second, tried in this order: an offered way to the event, then closing
        // whatever is in front, then the event's own button.
        if (game.can_tap("m_go_to_button"))
            game.tap("m_go_to_button");
        else if (game.can_tap("m_close"))
            game.tap("m_close");
        else if (game.can_tap("m_slot_event"))
            game.tap("m_slot_event");
    }
    game.run(1);
    game.tap("m_leaderboard");
    game.run(1);
    ASSERT_TRUE(is_window_shown<slot_leaderboard_popup>());
    // This reference is used again after the popup has been closed and reopened, so the same
    // window and list must serve all openings within one run of the game.
    slot_leaderboard_scroll_list& list = window<slot_leaderboard_popup>()->scroll_list();
    EXPECT_EQ(list.items().size(), 100u);
    const engine::node view = list.self();
    // The row's bounds are taken in the list's own coordinates, so 0 is its top edge. The half
    // unit at the bottom allows for rounding when the row is held exactly at that edge.
    const auto inside = [&] {
        const engine::rect row = list.player_row().bounds_in(view);
        return row.y >= 0 && row.y + row.height <= view.size().y + 0.5f;
    };
    EXPECT_TRUE(inside()) << "last, and held at the bottom edge";
    // The first place is the same player on the podium and in the first row: name, score and the frame of its rank.
    const tavrun::leaderboard::leaderboard_user_record first = round().get_live_leaderboard()->get_record(0);
    // Records count from 0 and ranks from 1, so record 0 must have rank 1. It must also be a
    // rival, as the player has no chips yet.
    ASSERT_EQ(first.rank, 1);
    ASSERT_FALSE(first.is_player());
    const engine::node podium = window<slot_leaderboard_popup>()->self().child("m_podium_0");
    // The player's row is made before the others, which follow in the order of the board.
    for (const engine::node& place : {podium, list.items().at(1)}) {
        EXPECT_EQ(engine::label(place.child("m_name_text")).text(), round().get_leaderboard_bot_display_name(first.id));
        EXPECT_EQ(engine::label(place.child("m_score_text")).text(),
                  NumberExtensions::ToSpaceSeparatedString(static_cast<std::int64_t>(first.score)));
        EXPECT_EQ(place.child("m_avatar_frame").is_active(), podium.child("m_avatar_frame").is_active());
    }
    EXPECT_TRUE(list.is_player_row_docked());
    EXPECT_FALSE(list.self().get_bool("dockedAtTop"));
    // Progress 1 is the bottom of the list, where the last-placed player's real row is in view and
    // no longer has to be held at the edge.
    list.scroll().set_progress(1);
    game.run(0.5);
    EXPECT_TRUE(inside());
    EXPECT_FALSE(list.is_player_row_docked()) << "at its own place";
    game.tap("m_close");
    game.run(1);

    // The top of the board and the player's row come in the frame that opens it, and the rest of the rows in view in
    // the next, while it waits unseen. The rows below wait while the board grows in, and come in the frames after.
    const engine::ref<slot_leaderboard_popup> board = window<slot_leaderboard_popup>();
    // Opened directly and not by a tap, so that the checks below see the list before a further
    // frame has run.
    engine::start(board->show_and_wait());
    EXPECT_LT(list.items().size(), 100u);
    EXPECT_TRUE(inside());
    EXPECT_TRUE(list.is_player_row_docked()) << "held at the bottom edge while its place is still to come";
    for (int frame = 0; !board->is_growing_in() && frame < 10; ++frame)
        game.driver().step();
    ASSERT_TRUE(board->is_growing_in());
    const std::size_t in_view = list.items().size();
    EXPECT_GE(in_view, static_cast<std::size_t>(slot_leaderboard_scroll_list::c_rows_in_view));
    int growing_frames = 0;
    // The number of rows must not change in any frame of the growth; the limit of 60 frames keeps
    // an animation that never ends from hanging the test.
    for (; board->is_growing_in() && growing_frames < 60; ++growing_frames) {
        EXPECT_EQ(list.items().size(), in_view);
        game.driver().step();
    }
    // Without this, a growth that ended at once would pass the loop above while checking next to
    // nothing.
    EXPECT_GT(growing_frames, 3);
    game.run(1);
    EXPECT_EQ(list.items().size(), 100u);
    EXPECT_TRUE(inside());
    game.tap("m_close");
    game.run(1);

    round().add_event_chips(50'000'000);
    game.run(1);
    // First now, and scrolled away from the top: held at the top edge, with the rows that pass above it out of sight.
    game.tap("m_leaderboard");
    game.run(1);
    list.scroll().set_progress(1);
    game.run(0.5);
    EXPECT_TRUE(inside());
    EXPECT_TRUE(list.is_player_row_docked());
    EXPECT_TRUE(list.self().get_bool("dockedAtTop"));
    list.scroll().set_progress(0);
    game.run(0.5);
    EXPECT_FALSE(list.is_player_row_docked()) << "at its own place";
    EXPECT_FALSE(list.self().get_bool("dockedAtTop"));
    game.tap("m_close");
    game.run(1);
    // The time left and both balances are read while the round is still running. They are plain
    // copies, so they remain usable as a baseline through the restarts.
    const double left = static_cast<double>(events().current_event_time_left_sec());
    const std::int64_t gold = common().gold;
    const std::int64_t claims = common().available_free_investor_claims;
    game.quit();
    // The game comes back a minute after the round's end, so the result has to be made at this
    // start from what was saved.
    game.start(left + 60);
    wait_for_result();
    game.quit();
    game.start();
    wait_for_result();
    // A kill gives the game no orderly exit, unlike the quit before it; the uncollected result has
    // to come back after either.
    game.kill();
    game.start();
    wait_for_result();
    // Fetched only after the last start, since the windows of earlier runs are gone.
    const slot_leaderboard_reward_popup& popup = *window<slot_leaderboard_reward_popup>();
    EXPECT_TRUE(popup.is_reward_shown());
    ASSERT_EQ(popup.scroll_list().items().size(), 5u) << "first, among the first five";
    EXPECT_EQ(popup.scroll_list().player_row().name(), "player_row");
    game.tap("m_collect");
    // The kill comes just a fifth of a second after the tap, so the payment and the removal of the
    // pending result must both be stored by then.
    game.run(0.2);
    game.kill();
    game.start();
    game.run(3);
    EXPECT_FALSE(is_window_shown<slot_leaderboard_reward_popup>());
    // Exactly one prize: a second payment after the kill would give 2000 gold and 10 claims, and a
    // lost one would give nothing.
    EXPECT_EQ(common().gold, gold + 1000);
    EXPECT_EQ(common().available_free_investor_claims, claims + 5);
}

} // namespace
} // namespace orvanta

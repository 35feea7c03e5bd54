/*
 * Checks the rules behind an event's goals, rewards and leaderboard by calling the logic directly,
 * without tapping through windows. The fixture puts the player an hour into the tutorial event;
 * tests then write the state they need into common() and world(), call the generator, the claims
 * or the board, and read the same state back. That state is global, so a change made for one check
 * is still there for the next within a test. Goals are random, which is why the generator's rules
 * are checked over many rounds.
 */
#include "app/config/config.h"
#include "app/save/application.h"
#include "app/time/network_time.h"
#include "economy/logic.h"
#include "economy/shorthands.h"
#include "events/core/event_claims.h"
#include "events/core/event_goal_texts.h"
#include "events/core/leader_board_proxi.h"
#include "support/test_game.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <utility>

namespace orvanta {
namespace {

using kind = event_goal::type;

using shorthands::common, shorthands::world;

/// In the tutorial event, an hour after its start.
class core_event : public testing::Test {
protected:
    // The game member is constructed before this body runs, so the writes below go into a save
    // that already exists. The start time, the world's index and the emptied world are set before
    // enter_world(), which sets up the event from them.
    core_event() {
        support::skip_tutorials();
        common().tutorial_basic_event_start_time = network_time::now_seconds() - helpers::c_hour;
        common().world_index = application::tutorial_basic_event_index;
        world() = {};
        application::system().initialize();
        logic::enter_world();
    }

    // An empty list makes the refresh fill all the places; goals left in it could be kept and
    // would hide what the generator draws.
    static void draw_new_goals() {
        world().event_goals.clear();
        logic::current().refresh_event_goals();
    }
    static event_goal_system& generator() { return logic::current().m_event_goal_system; }
    static leader_board_proxi& board() { return leader_board_proxi::instance(); }

    support::saved_game game;
};

TEST_F(core_event, goals_are_never_twins_nor_done_from_the_start) {
    std::set<kind> seen;
    // From a player with nothing up to 1e200, so that targets derived from wealth are tried at
    // both extremes.
    for (const double wealth : {0.0, 1e4, 1e9, 1e18, 1e60, 1e200}) {
        world().lifetime_money = wealth;
        world().money = wealth / 10;
        for (int round = 0; round < 50; ++round) {
            world().event_amount_all_complite_goal = round;
            draw_new_goals();
            std::set<std::pair<kind, int>> distinct;
            for (const event_goal& goal : world().event_goals) {
                SCOPED_TRACE(event_goal::name_of(goal.m_type) + " at " + std::to_string(wealth));
                ASSERT_FALSE(goal.is_finished());
                ASSERT_EQ(goal.get_progress_value(), 0);
                ASSERT_GT(goal.m_reward_points, 0);
                ASSERT_EQ(goal.m_reward_points % (goal.m_is_special ? 100 : 5), 0);
                // Two goals may share a type if they concern different businesses, so a twin is
                // the same pair of both.
                distinct.emplace(goal.m_type, goal.m_business_index);
                seen.insert(goal.m_type);
            }
            ASSERT_EQ(distinct.size(), 4u);
        }
    }
    // Collected over all the wealths and rounds: it shows that no kind of goal is shut out, which
    // the checks on single draws could not.
    EXPECT_EQ(seen.size(), 8u);
}

TEST_F(core_event, a_goal_of_levels_names_its_business_and_counts_from_where_it_began) {
    // The text shows the level itself, 15/30, but the bar counts from the start: (15 - 10) / (30 -
    // 10) = 0.25. Levels beyond the target are shown as the target, so 66 reads 30/30.
    const event_goal goal{
        .m_target_value = 30, .m_init_value = 10, .m_business_index = 1, .m_type = kind::reach_level_in_business};
    world().businesses[1].level = 15;
    EXPECT_EQ(event_goal_texts::get_desc(goal), "Level up Trading Desk");
    EXPECT_EQ(goal.get_progress_string(), "15/30");
    EXPECT_EQ(goal.get_progress_value(), 0.25f);
    world().businesses[1].level = 66;
    EXPECT_EQ(goal.get_progress_string(), "30/30");
}

TEST_F(core_event, a_goal_of_money_counts_in_amounts_that_name_their_size_once_when_they_share_it) {
    event_goal goal{.m_target_value = 3e9, .m_type = kind::money_spend};
    // The size word is left off the first amount when both have the same one: 1.25 and 3 are both
    // billions, 1.5 million and 3 billion are not. Spending 7 billion is capped at the target of
    // 3.
    for (const auto& [spent, shown] : {std::pair{250'000.0, "250,000/3\u00A0billion"},
                                       {1.5e6, "1.5\u00A0million/3\u00A0billion"},
                                       {1.25e9, "1.25/3\u00A0billion"},
                                       {7e9, "3/3\u00A0billion"}}) {
        goal.m_money_spend = spent;
        EXPECT_EQ(goal.get_progress_string(), shown) << spent;
    }
}

TEST_F(core_event, targets_are_round_and_levels_stay_whole) {
    // Large targets lose what lies below the thousands: 123,456 becomes 123,000, and the exact
    // half 1,234,500 goes down to 1,234,000. Small ones become whole numbers, as 999.6 does.
    for (const auto [raw, rounded] : {std::pair{999.6, 1000.0}, {123'456, 123'000}, {1'234'500, 1'234'000}, {0, 0}})
        EXPECT_EQ(event_goal_system::round_target(raw), rounded);
    for (int level = 1; level < 2000; ++level)
        ASSERT_EQ(event_goal_system::round_target(level), level);
    // An infinite target could never be reached, so the rounding has to bring it down to a finite
    // one.
    EXPECT_LE(event_goal_system::round_target(INFINITY), 1e307);
}

TEST_F(core_event, special_goals_come_after_four_completed_and_within_their_limit) {
    // A chance of 100 percent takes luck out of it, so the number of special goals depends on the
    // completed count and the limit alone: none after 3, two after 4.
    generator().m_constants.special_percent = 100;
    generator().m_constants.special_limit = 2;
    common().is_perm_no_ads_pass_purchased = true;
    for (const auto [completed, special] : {std::pair{3, 0}, {4, 2}}) {
        world().event_amount_all_complite_goal = completed;
        for (int round = 0; round < 30; ++round) {
            draw_new_goals();
            ASSERT_EQ(std::ranges::count_if(world().event_goals, &event_goal::m_is_special), special);
            ASSERT_EQ(std::ranges::count(world().event_goals, kind::watch_ad, &event_goal::m_type), 0);
        }
    }
}

TEST_F(core_event, a_pass_owner_finds_the_ad_goal_done_once_on_the_next_load) {
    // The unary plus turns each lambda into a plain function pointer; without it the two would
    // have different types and could not share a list.
    const auto passes = {+[] { common().is_perm_no_ads_pass_purchased = true; },
                         +[] { common().ad_removal_pass_end_time = network_time::now_seconds() + helpers::c_day; }};
    for (const auto buy : passes) {
        // Both passes are taken away again so that each is tried by itself.
        common().is_perm_no_ads_pass_purchased = false;
        common().ad_removal_pass_end_time = 0;
        world().event_goals[1] = {.m_target_value = 1, .m_type = kind::watch_ad, .m_reward_points = 50};
        // A goal of another kind, too large to be finished, shows that the pass touches the ad
        // goal alone.
        world().event_goals[2] = {.m_target_value = 1e300, .m_type = kind::money_in_business};
        logic::enter_world();
        ASSERT_FALSE(world().event_goals[1].is_finished());
        buy();
        // The second load must leave the count at 1 and not add another view.
        for (int load = 0; load < 2; ++load) {
            logic::enter_world();
            EXPECT_EQ(world().event_goals[1].is_watched_ads, 1);
            EXPECT_TRUE(world().event_goals[1].is_finished());
            EXPECT_EQ(world().event_goals[2].is_watched_ads, 0);
        }
    }
}

TEST_F(core_event, an_expired_goal_pays_nothing_even_when_finished) {
    world().event_goals[1] = {.m_type = kind::money_in_business,
                              .m_is_special = true,
                              .m_reward_points = 200,
                              .m_end_time = network_time::now_seconds() + 10};
    EXPECT_FALSE(event_claims::remove_expired_goal(1));
    // Moves the clock exactly onto the end time, which already counts as expired.
    network_time::instance().tick_delta_time2(10);
    EXPECT_FALSE(event_claims::claim_goal(1));
    EXPECT_TRUE(event_claims::remove_expired_goal(1));
    EXPECT_EQ(world().event_points, 0);
    // The expired goal gives no points but still raises the completed count, and a goal that has
    // not expired stands in its place.
    EXPECT_EQ(world().event_amount_all_complite_goal, 1);
    EXPECT_FALSE(world().event_goals[1].is_special_expired());
}

TEST_F(core_event, each_reward_is_granted_once_and_multipliers_count_as_items) {
    using enum event_goal_reward::type;
    // Pairs each reward with the field that stocks it and with what the player is shown. For
    // multipliers the two differ: two x3 items add 2 to the stock but are shown as 2 * 3 = 6.
    const struct {
        event_goal_reward::type type;
        std::int64_t common_data::* stock;
        reward_collection shown;
    } cases[] = {
        {cryptocoin, &common_data::cryptocoins, {.power_crystals = 2}},
        {megatoken, &common_data::megatokens, {.reality_crystals = 2}},
        {timewarp_express, &common_data::quick_warps_available, {.quick_time_warps = 2}},
        {gold, &common_data::gold, {.mind_crystals = 2}},
        {timewarp_1d, &common_data::time_warps_1d, {.time_warps_1d = 2}},
        {timewarp_7d, &common_data::time_warps_7d, {.time_warps_7d = 2}},
        {timewarp_14d, &common_data::time_warps_14d, {.time_warps_14d = 2}},
        {multiplier_x3, &common_data::permanent_multiplier_to_use_x3, {.permanent_multiplier = 6}},
        {multiplier_x12, &common_data::permanent_multiplier_to_use_x12, {.permanent_multiplier = 24}},
        {multiplier_x27, &common_data::permanent_multiplier_to_use_x27, {.permanent_multiplier = 54}},
    };
    for (const auto& [type, stock, shown] : cases) {
        SCOPED_TRACE(static_cast<int>(type));
        world().event_goal_rewards[0] = {.m_type = type, .m_amount = 2, .m_point_to_unlock = 100};
        const std::int64_t before = common().*stock;
        // One point short of the 100 needed must be refused; exactly 100 is enough, and a second
        // claim gets nothing.
        world().event_points = 99;
        EXPECT_FALSE(event_claims::claim_reward(0));
        world().event_points = 100;
        EXPECT_TRUE(event_claims::claim_reward(0) == shown);
        EXPECT_FALSE(event_claims::claim_reward(0));
        // Reads the save afresh, so the claim itself must have written the reward, with no save()
        // called here.
        EXPECT_EQ(common_data::load().*stock, before + 2);
    }
}

TEST_F(core_event, rivals_and_points_survive_a_prestige_and_a_reload) {
    const auto scores = [] {
        std::vector<std::pair<int, int>> all;
        for (const auto& row : board().get_rows())
            all.emplace_back(row.id, row.score);
        return all;
    };
    // Twenty hours give the rivals scores of their own, so the comparison below is of more than a
    // fresh board.
    network_time::instance().tick_delta_time2(20 * helpers::c_hour);
    ASSERT_TRUE(event_claims::claim_goal(0));
    const auto before = scores();
    ASSERT_EQ(before.size(), 50u);
    logic::current().reset(100, false);
    application::instance().save();
    // Replaces the world in memory with the saved one. Entering it again must carry the board on
    // instead of drawing new rivals.
    world() = world_data::load(common().world_index);
    logic::enter_world();
    EXPECT_EQ(scores(), before);
    EXPECT_EQ(world().event_goals.size(), 4u);
}

TEST_F(core_event, the_hourly_table_never_takes_points_back_and_ties_go_to_the_player) {
    const leader_board_system table{.max_points = 10000, .num_hours = 48};
    std::map<int, int> last_scores;
    // Runs from before the first hour to past the table's 48, so both ends are covered.
    for (int hour = -1; hour < 50; ++hour) {
        for (const auto& row : table.standings(hour, 0))
            ASSERT_LE(std::exchange(last_scores[row.id], row.score), row.score);
    }
    config::current().fake_leaderboard_version = 0;
    logic::current().initalize_event_goal_system();
    EXPECT_EQ(board().current_player_rank(), 50);
    // Equal points with the leader have to be enough for first place.
    world().event_points = board().get_rows().front().score;
    EXPECT_EQ(board().final_player_rank(), 1);
}

TEST_F(core_event, a_world_without_its_files_has_no_board_and_still_gets_finite_goals) {
    common().world_index = 55;
    world().event_leaderboard_state.reset();
    logic::current().initalize_event_goal_system();
    // A rank of -1 stands for having no board, as opposed to being last on one.
    EXPECT_EQ(board().current_player_rank(), -1);
    for (int round = 0; round < 30; ++round)
        ASSERT_TRUE(std::isfinite(generator().get_new_goal().m_target_value));
}

TEST_F(core_event, a_world_without_businesses_gets_a_goal_it_can_measure_when_every_other_kind_is_taken) {
    // No ads to watch, no dark energy or upgrades in reach, and the three goals of energy already held.
    common().is_perm_no_ads_pass_purchased = true;
    world().businesses.clear();
    world().event_goals = {
        {.m_type = kind::money_in_business}, {.m_type = kind::claim_money}, {.m_type = kind::money_spend}};
    for (int round = 0; round < 30; ++round) {
        const event_goal goal = generator().get_new_goal();
        // With nothing else to offer, the generator repeats a kind already held instead of
        // returning a goal that cannot be measured. It names business 0 although the list of
        // businesses is empty.
        ASSERT_EQ(goal.m_type, kind::money_in_business);
        ASSERT_EQ(goal.m_business_index, 0);
        ASSERT_TRUE(std::isfinite(goal.m_target_value));
    }
}

} // namespace
} // namespace orvanta

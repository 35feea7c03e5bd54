/*
 * Plays one save through the whole first event, from the investors lesson to the prize and two
 * restarts after it. The fixture waits on the save's tutorial_name and acts on the screen by taps,
 * while energy comes straight from logic::current(). The steps build on each other: investors,
 * then business_9, then the event and its goals, then the rank that fixes the prize. The expected
 * cryptocoins are worked out before the first restart, because the restarts are what should pay
 * them.
 */
#include "economy/logic.h"
#include "economy/shorthands.h"
#include "events/core/event_settlement.h"
#include "screens/meta/tutorial/tutorial.h"
#include "support/test_game.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace orvanta {
namespace {

using shorthands::common, shorthands::world;

constexpr int c_tutorial_event = application::tutorial_basic_event_index;

/// A player just past the first lessons. From here on the test gives only energy, time and taps.
class first_event : public testing::Test {
protected:
    void give_energy(double amount) { logic::current().earn(amount); }

    // The hand is checked 0.3 seconds after the lesson's name appears and before the tap. A
    // misplaced hand fails the test but doesn't stop it, so the later lessons are still played.
    void follow_lesson(std::string name, std::string_view control) {
        game.run_until([&] { return common().tutorial_name == name; });
        game.run(0.3);
        EXPECT_EQ(support::hand_off_its_control(), "") << name;
        game.tap(control);
    }

    void tap_away(std::string_view message) {
        game.run_until([&] { return game.shows(message); });
        game.driver().tap({270, 480});
    }

    /// Answers the popups that come by themselves, each with the first of these controls that it has.
    void answer_popups(std::initializer_list<std::string_view> answers) {
        // Ends after a stretch with nothing to answer. An answer sets quiet to 0 and the loop
        // makes it 1, so five more looks follow, 2.5 seconds in all; a popup that comes later than
        // that is left standing.
        for (int quiet = 0; quiet < 6; ++quiet) {
            game.run(0.5);
            for (const std::string_view answer : answers) {
                if (game.can_tap(answer)) {
                    game.tap(answer);
                    quiet = 0;
                    break;
                }
            }
        }
    }

    void drag_to(std::string_view control) {
        // Gives up after ten drags, whether or not the control has come within reach.
        for (int drags = 0; drags < 10 && !game.can_tap(control); ++drags) {
            game.driver().drag({300, 700}, {300, 400});
            game.run(1);
        }
    }

    support::played_game game{{.remote_config = R"({"show_offer_on_start": false})"}, [] {
                                  support::skip_tutorials();
                                  common().investors_tutorial = common().event_tutorial = true;
                                  common().tutorial_step = tutorial::main_stages_done;
                              }};
};

TEST_F(first_event, leads_from_the_investors_lesson_to_a_prize_that_is_paid_once) {
    give_energy(1e15);
    follow_lesson("open_investors", "m_time_travel_button");
    tap_away("Each Investor raises");
    follow_lesson("claim_investors", "m_reset_button");
    for (const char* control : {"m_use_button", "m_skip_button", "m_ok"})
        game.tap(control);
    answer_popups({"m_close"});
    ASSERT_GT(world().investors, 0) << game.describe_screen();

    give_energy(1e30);
    drag_to("business_9/m_notactive_buy_button");
    game.tap("business_9/m_notactive_buy_button");
    for (int level = 1; level < 5; ++level)
        game.tap("business_9/m_upgrade_button");
    game.tap("m_go_button");
    game.arrive_in(c_tutorial_event);
    game.tap("m_ok");

    follow_lesson("open_goals", "m_goals");
    tap_away("Goals earn points");
    follow_lesson("claim_first_goal", "goal_0/m_claim_button");
    follow_lesson("claim_first_reward", "m_selected_reward_button");
    game.tap("m_ok");
    ASSERT_EQ(common().tutorial_step, tutorial::event_done);

    // Energy alone finishes the goals of earning and saving, and each is replaced by a new one.
    for (int round = 0; round < 5; ++round) {
        // The grant grows with what was earned so far. The inner 1e3 keeps it above zero for a
        // world that has earned nothing: 1e3 * (0 + 1e3) = 1e6.
        give_energy(1e3 * (world().lifetime_money + 1e3));
        game.run(2.5);
        for (const char* claim :
             {"goal_0/m_claim_button", "goal_1/m_claim_button", "goal_2/m_claim_button", "goal_3/m_claim_button"})
            if (game.can_tap(claim))
                game.tap(claim);
    }
    const auto progress = *logic::find_event_progress(c_tutorial_event);
    EXPECT_GT(progress.laters_points, 60);
    EXPECT_LT(progress.latest_rank, 50);

    const std::int64_t expected =
        common().cryptocoins +
        event_settlement::find_rank_reward(c_tutorial_event, logic::get_tier_by_rank(progress.fake_end_event_rank))
            ->cryptocoins;
    // Without a prize above zero, the comparisons below would pass even if nothing were paid.
    ASSERT_GT(expected, common().cryptocoins);
    // The first restart comes 49 hours later and should pay the prize. The second adds no time and
    // expects the same sum, so a repeated payment shows there.
    for (const double seconds_later : {49.0 * helpers::c_hour, 0.0}) {
        game.restart(seconds_later);
        answer_popups({"m_continue_button", "m_claim_rewards_button", "m_ok", "m_close"});
        EXPECT_EQ(common().world_index, 0);
        EXPECT_EQ(common().cryptocoins, expected);
    }
}

} // namespace
} // namespace orvanta

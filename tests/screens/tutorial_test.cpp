/*
 * Plays sessions of the game through simulated taps and checks which lesson is active, what it
 * leaves within reach and what it writes to the save. The helpers build on one another: lesson()
 * reads the active lesson, follow_lesson() makes the single tap it permits, and
 * play_first_session() repeats that until the tutorial flag clears, a check fails or the moves run
 * out. The first_session tests mostly cover the opening lessons with quits, absences and a lack of
 * money between them, while the later_lessons tests start from a save whose main stages are marked
 * done. Setup callbacks passed to played_game write the same application state that the checks
 * read.
 */
#include "screens/meta/tutorial/tutorial.h"

#include "app/save/application.h"
#include "economy/logic.h"
#include "screens/main/dark_energy_controller.h"
#include "support/test_game.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <set>

namespace orvanta {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

// The exact order expected of an undisturbed session. When quits fall in between, a lesson may be
// followed more than once, so that test asks only for a superset of this list.
const std::vector<std::string> c_first_lessons{"run_first_business",  "upgrade_first_business", "buy_second_business",
                                               "upgrade_type_button", "open_managers",          "buy_manager"};

// Empty between lessons, which the tests take as the sign that the player is free.
std::string lesson() {
    return application::common().tutorial_name;
}

// Drops m_filter, which would otherwise count towards the "exactly one" or "none" that the lessons
// are held to.
std::vector<engine::robot::control> controls_within_reach() {
    auto controls = engine::robot::controls();
    std::erase_if(controls, [](const auto& control) { return control.name == "m_filter"; });
    return controls;
}

/// Taps the only control that a lesson may leave within reach.
void follow_lesson(support::test_game& game) {
    game.run(0.3);
    // An empty string means no complaint; any other text ends up in the failure message beside the
    // lesson's name.
    EXPECT_EQ(support::hand_off_its_control(), "") << lesson();
    const auto controls = controls_within_reach();
    // The assertion returns from this helper only, so the caller carries on without the tap having
    // been made. play_first_session() then stops because HasFailure() is true.
    ASSERT_EQ(controls.size(), 1u) << lesson() << "\n" << game.describe_screen();
    game.driver().tap(controls[0].point);
    game.run(0.1);
}

/// Does as told, and between lessons keeps the businesses running. `interrupt` is called before each move and returns
/// whether it took the move's place. Returns the lessons that were followed.
std::vector<std::string> play_first_session(support::test_game& game, const std::function<bool()>& interrupt = {}) {
    std::vector<std::string> followed;
    // The cap of 2000 moves keeps a stuck lesson from hanging the test, and moves taken by
    // `interrupt` count towards it. HasFailure() covers the whole test, so a failure in one
    // session also leaves later sessions of that test with no moves.
    for (int move = 0; move < 2000 && application::common().tutorial && !testing::Test::HasFailure(); ++move) {
        if (interrupt && interrupt())
            continue;
        if (!lesson().empty()) {
            // Noted before the tap, because the tap may already move the game on to the next
            // lesson.
            followed.push_back(lesson());
            follow_lesson(game);
        } else {
            // A player who comes back is first shown what was earned meanwhile.
            for (const char* name : {"m_continue_button", "m_run_all"})
                if (const auto control = playtest::driver::find(name))
                    game.driver().tap(control->point);
            // Time passes even when neither button was found, so that the businesses can earn what
            // the next lesson waits for.
            game.run(0.3);
        }
    }
    return followed;
}

/// From the hand on the bottom bar's button to the tap on the claim in the window.
void follow_investors_lesson(support::test_game& game) {
    follow_lesson(game);
    game.run_until([&] { return game.shows("Each Investor raises"); });
    // While the explanation is up no control is within reach, so the window is moved on by tapping
    // a bare screen position. Only after that does follow_lesson() find its single control again.
    EXPECT_THAT(controls_within_reach(), ElementsAre());
    game.driver().tap({270, 480});
    follow_lesson(game);
}

/// Answers the claim's two questions: start over, and without the ad's bonus.
void claim_without_bonus(support::test_game& game) {
    for (const char* answer : {"m_use_button", "m_skip_button"}) {
        // The second answer can be tapped only once the first has been given, so each button is
        // waited for in turn.
        game.run_until([&] { return game.can_tap(answer); });
        game.tap(answer);
    }
    // The claim is counted some time after the last answer; waiting for the counter keeps callers
    // from checking the save too early.
    game.run_until([] { return application::common().num_investor_claims > 0; });
    game.run(1);
}

// Checks the save and the screen separately: a restriction left behind by the last lesson would
// not show in the save, only in buttons that cannot be tapped.
void expect_graduate(support::test_game& game) {
    EXPECT_FALSE(application::common().tutorial);
    EXPECT_EQ(application::common().tutorial_step, tutorial::main_stages_done);
    EXPECT_TRUE(application::world().businesses[0].has_manager);
    EXPECT_EQ(application::world().upgrade_type, world_data::upgrade_type_t::Max);
    game.run(1);
    for (const char* name : {"m_upgrades_button", "m_upgrade_type_button", "m_gold_indicator"})
        EXPECT_TRUE(game.can_tap(name)) << name << "\n" << game.describe_screen();
}

TEST(first_session, leads_by_taps_from_an_empty_folder_to_the_first_manager) {
    // One height with three widths, so the hand and the reachable controls are tried in a wide and
    // in a narrow layout too.
    for (const auto& [width, height] : {std::pair{540, 960}, {720, 960}, {442, 960}}) {
        support::played_game game({.engine = {.width = width, .height = height}});
        EXPECT_THAT(play_first_session(game), ElementsAreArray(c_first_lessons)) << width;
        expect_graduate(game);
        EXPECT_LT(engine::clock::real_time(), 300);
    }
}

TEST(first_session, resumes_after_quitting_in_every_lesson_and_between_any_two) {
    support::played_game game;
    // Keyed by step and lesson name together, so the free stretch after a step is a place to quit
    // of its own. emplace reports false for a pair already seen, so each place is interrupted once
    // and the session can still move forward.
    std::set<std::pair<int, std::string>> interrupted;
    const auto followed = play_first_session(game, [&] {
        if (!interrupted.emplace(application::common().tutorial_step, lesson()).second)
            return false;
        // The set has just grown, so its size alternates between odd and even: the first place is
        // left by quit(), the second by kill(), the third by quit() again.
        interrupted.size() % 2 ? game.quit() : game.kill();
        game.start();
        return true;
    });
    EXPECT_THAT(followed, testing::IsSupersetOf(c_first_lessons));
    // At least seven distinct places, which is more than one for each of the six listed lessons.
    EXPECT_GT(interrupted.size(), c_first_lessons.size());
    expect_graduate(game);
}

TEST(first_session, leaves_the_player_free_until_the_upgrade_is_affordable) {
    support::played_game game({}, [] {
        logic::enter_world();
        application::common().tutorial_step = tutorial::upgrade_first_business;
        // Starts 0.01 short of the price, so the lesson has to hold back. Running the first
        // business once earns the rest, and the lesson then appears by itself.
        application::world().money = logic::current().get_price_of_upgrade(0, 1) - 0.01;
    });
    game.run(2);
    EXPECT_EQ(lesson(), "");
    game.tap("business_0/m_run_button");
    game.run_until([] { return lesson() == "upgrade_first_business"; });
    follow_lesson(game);
    EXPECT_EQ(application::world().businesses[0].level, 2);
}

TEST(first_session, steps_aside_for_the_earnings_of_time_away) {
    support::played_game game;
    std::set<std::string> away;
    play_first_session(game, [&] {
        // Only the first sighting of a lesson is answered with an hour's absence. The second time
        // the move goes to the lesson, otherwise the session would never end.
        if (lesson().empty() || !away.insert(lesson()).second)
            return false;
        game.away(3600);
        game.run(1);
        return true;
    });
    expect_graduate(game);
}

TEST(first_session, the_hint_to_buy_a_level_leaves_when_a_window_opens_over_it) {
    support::played_game game({}, [] {
        support::skip_tutorials();
        application::common().sessions_count = 0;
        application::world().money = 1e6;
    });
    const auto hint_shown = [] { return hand::instance()->self().is_active_in_scene(); };
    // The bottom bar's windows and a popup over a dimmed background.
    for (const char* opener : {"m_boosts_button", "m_upgrades_button", "m_profile_button"}) {
        SCOPED_TRACE(opener);
        game.run_until(hint_shown, 60);
        game.tap(opener);
        EXPECT_FALSE(hint_shown()) << "at once";
        // Long enough for the hint to try again on its own schedule while the window is still
        // open.
        game.run(40);
        EXPECT_FALSE(hint_shown()) << "nor later, while the window is open";
        // The next round begins by waiting for the hint, which can return only after this window
        // has gone.
        game.tap("m_close");
    }
}

TEST(later_lessons, come_once_each_at_the_next_visit) {
    support::played_game game({.remote_config = R"({"social_enable": true})"}, [] {
        logic::enter_world();
        support::skip_tutorials();
        // Both later lessons are pending from the start, and the friends lesson is expected to
        // come first.
        application::common().social_tutorial = application::common().investors_tutorial = true;
        application::common().tutorial_step = tutorial::main_stages_done;
    });
    game.run_until([] { return lesson() == "open_friends"; });
    follow_lesson(game);

    // A claim of a few investors, worth a few percent, is not what the lesson points at.
    const double few_investors = logic::current().get_dark_energy_multiplier() * 9;
    application::world().lifetime_money = application::world().total_money = few_investors;
    // Shows that a claim is already possible, so the silence after the restart means the lesson
    // judged it too small, not that there was nothing to claim.
    ASSERT_TRUE(dark_energy_controller::can_reset());
    game.restart();
    game.run(10);
    EXPECT_EQ(lesson(), "");

    // With a large fortune the lesson begins in the running session, with no further restart.
    application::world().lifetime_money = application::world().total_money = 1e20;
    game.run_until([] { return !lesson().empty(); });
    ASSERT_EQ(lesson(), "open_investors");
    follow_investors_lesson(game);
    claim_without_bonus(game);
    EXPECT_EQ(application::common().tutorial_step, tutorial::investors_done);

    // With both lessons done, a new visit must bring neither of them back.
    game.restart();
    game.run(5);
    EXPECT_EQ(lesson(), "");
}

TEST(later_lessons, the_investors_lesson_is_done_only_once_the_claim_is_made) {
    // Each way of leaving the claim's questions without claiming, a quit in the middle among them.
    const std::vector<std::function<void(support::test_game&)>> ways_out{
        [](auto& game) { game.tap("m_close"); },
        [](auto& game) { game.tap("m_background"); },
        [](auto& game) {
            game.tap("m_use_button");
            game.run_until([&] { return game.can_tap("m_skip_button"); });
            game.tap("m_close");
        },
        [](auto& game) {
            game.kill();
            game.start();
        },
    };
    // Each way out gets a game of its own, so that nothing left over from one attempt can help or
    // hinder the next.
    for (std::size_t way = 0; way < ways_out.size(); ++way) {
        SCOPED_TRACE(way);
        support::played_game game({}, [] {
            logic::enter_world();
            support::skip_tutorials();
            application::common().investors_tutorial = true;
            application::common().tutorial_step = tutorial::main_stages_done;
            application::world().lifetime_money = application::world().total_money = 1e20;
        });
        game.run_until([] { return lesson() == "open_investors"; });
        follow_investors_lesson(game);
        // All the ways out begin at the claim's first question, so its button has to be up before
        // any of them is tried.
        game.run_until([&] { return game.can_tap("m_use_button"); });
        ways_out[way](game);
        // The last way restarts the game, which is already a new visit where the lesson may be
        // showing again. The check for a free player therefore covers ways 0 to 2 of the four.
        if (way + 1 < ways_out.size()) {
            game.run(3);
            EXPECT_EQ(lesson(), "");
            EXPECT_TRUE(game.can_tap("m_panels/m_close")) << "the player is free\n" << game.describe_screen();
        }
        // Leaving without a claim must keep the counter, the flag and the step just as the setup
        // wrote them.
        EXPECT_EQ(application::common().num_investor_claims, 0);
        EXPECT_TRUE(application::common().investors_tutorial);
        EXPECT_EQ(application::common().tutorial_step, tutorial::main_stages_done);

        // The next visit teaches the claim again, and it counts once the investors have come.
        game.restart();
        game.run_until([] { return lesson() == "open_investors"; });
        follow_investors_lesson(game);
        claim_without_bonus(game);
        EXPECT_EQ(application::common().num_investor_claims, 1);
        EXPECT_FALSE(application::common().investors_tutorial);
        EXPECT_EQ(application::common().tutorial_step, tutorial::investors_done) << game.describe_screen();
    }
}

} // namespace
} // namespace orvanta

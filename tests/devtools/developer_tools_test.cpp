/*
 * Plays whole games through their screens to check the cheat rows, the log window and who can
 * reach them, after two plain tests of the number helpers. A test with a game opens the cheats by
 * button, taps rows by number through press() or answer(), then reads the application documents,
 * the configuration or a row's own text. Presses within one test build on each other, because that
 * state lives on between them. The tests that start a game skip themselves in the build they are
 * not for.
 */
#include "app/config/config.h"
#include "app/save/application.h"
#include "app/time/network_time.h"
#include "devtools/cheat_values.h"
#include "devtools/cheats_controller.h"
#include "devtools/log_controller.h"
#include "economy/logic.h"
#include "engine/robot.h"
#include "engine/scenes.h"
#include "events/big/big_events_api.h"
#include "events/slot/slot_event_controller.h"
#include "events/slot/slots_data_provider.h"
#include "foundation/localization/localization.h"
#include "foundation/reactive/coroutines.h"
#include "foundation/ui/controllers_holder.h"
#include "screens/meta/menu_controller.h"
#include "support/test_game.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

namespace orvanta {
namespace {

// The player's id, and the configuration that makes that player a developer who may read the log.
constexpr auto c_developer_settings = R"({"stand_ins": {"sign_in": {"user_id": "dev-7"}}})";
constexpr auto c_developer_remote_config = R"({"show_log": true, "developer_ids": "lead-1, dev-7"})";

void prepare_player() {
    logic::enter_world();
    support::skip_tutorials();
    application::common().last_perm_no_ads_pass_shown_time_s = network_time::now_seconds();
}

// The path is resolved from the current root at each call, so no node is held across a closed
// window or a restart.
engine::node on_screen(std::string_view path) {
    return engine::scenes::current_root().child(path);
}

std::string row_text(int row) {
    return engine::label(on_screen("m_row_" + std::to_string(row))).text();
}

/// Scrolls the cheats to the row and taps it.
void press(support::test_game& game, int row) {
    const std::string name = "m_row_" + std::to_string(row);
    engine::scroll_view(on_screen("m_list")).reveal(on_screen(name));
    game.run(0.3);
    game.tap(name);
}

/// Presses an input row, types into the question and confirms it.
void answer(support::test_game& game, int row, std::string_view typed) {
    press(game, row);
    game.tap("m_input_field");
    game.driver().type(typed);
    game.tap("m_done");
}

// The signed-in id dev-7 is the second entry of "lead-1, dev-7", so being recognised also depends
// on the space after the comma being tolerated.
support::played_game developer_game() {
    return support::played_game({.settings = c_developer_settings, .remote_config = c_developer_remote_config},
                                prepare_player);
}

void open_cheats(support::test_game& game) {
    game.tap("m_menu_button");
    game.tap("m_cheats_button");
    game.run(0.5);
}

TEST(cheat_values, refuse_text_that_is_no_finite_number) {
    // Blanks around a number are accepted, but trailing letters are not. 1e999 is well formed yet
    // too large for a double, so it is refused like a written "inf".
    const std::pair<const char*, std::optional<double>> doubles[] = {
        {"250", 250},          {" 1e3 ", 1000},         {"-2.5", -2.5},
        {"", std::nullopt},    {"inf", std::nullopt},   {"-inf", std::nullopt},
        {"nan", std::nullopt}, {"1e999", std::nullopt}, {"12abc", std::nullopt}};
    for (const auto& [text, expected] : doubles)
        EXPECT_EQ(cheat_values::parse_finite(text), expected) << text;

    // 2147483647 is the largest 32-bit value; one more has to be refused, not wrapped to a
    // negative number, and 1.5 is refused, not cut to 1.
    const std::pair<const char*, std::optional<std::int32_t>> integers[] = {
        {"250", 250},          {"-7", -7},        {"2147483647", 2147483647}, {"2147483648", std::nullopt},
        {"1.5", std::nullopt}, {"", std::nullopt}};
    for (const auto& [text, expected] : integers)
        EXPECT_EQ(cheat_values::parse_int32(text), expected) << text;
}

TEST(cheat_values, keep_money_within_what_a_save_can_hold) {
    constexpr double max = cheat_values::c_max_money;
    EXPECT_EQ(cheat_values::add_money(max, max), max);
    EXPECT_EQ(cheat_values::add_money(-max, -max), -max);
    EXPECT_EQ(cheat_values::add_money(5, 7), 12);
    EXPECT_EQ(cheat_values::clamp_money(std::numeric_limits<double>::infinity()), max);
    // NaN compares false with both bounds, so an ordinary clamp would pass it through; it needs a
    // case of its own that yields 0.
    EXPECT_EQ(cheat_values::clamp_money(std::numeric_limits<double>::quiet_NaN()), 0);
}

// One press and what must hold after it. The optional before runs ahead of the press, to give the
// row something to change; left out, it is an empty function that must not be called.
struct row_case {
    int row;
    std::function<void()> check;
    std::function<void()> before = {};
};

TEST(developer_tools, cheats_open_from_the_settings_and_each_row_does_what_it_says) {
    if (!is_built_for_developers())
        GTEST_SKIP() << "a developer build's";
    support::played_game game = developer_game();
    world_data& world = application::world();
    common_data& common = application::common();
    system_data::cheats_t& cheats = application::system().cheats;
    open_cheats(game);
    EXPECT_EQ(row_text(1), "Global profit multiplier: 1");
    EXPECT_EQ(row_text(33), "Forced event: No");
    // Row 85 is the last one: a row added at the end changes both of these expectations.
    EXPECT_TRUE(on_screen("m_row_85").is_active());
    EXPECT_FALSE(on_screen("m_list").find("m_row_86"));

    // The order matters, since all cases share one game. Row 2 raises the multiplier to 10, the
    // first press of row 3 brings it to 1 and the second to 0.1. Likewise row 7 is expected to
    // clear the money while leaving the lifetime income that row 6 gave, and row 34 takes back the
    // event that row 36 forced.
    const row_case cases[] = {
        {2, [&] { EXPECT_EQ(cheats.multiplier, 10); }},
        {3, [&] { EXPECT_EQ(cheats.multiplier, 1); }},
        {3, [&] { EXPECT_DOUBLE_EQ(cheats.multiplier, 0.1); }},
        {6, [&] { EXPECT_TRUE(world.money == 1e307 && world.total_money == 1e307); }},
        {6, [&] { EXPECT_TRUE(world.lifetime_money == 1e307 && world.session_money == 1e307); }},
        {7, [&] { EXPECT_TRUE(world.money == 0 && world.total_money == 0 && world.lifetime_money == 1e307); }},
        {8,
         [&] {
             // Every business stops one level short of its own maximum, so one capped at 8 would
             // stand at 7 with a last upgrade left to buy.
             for (std::size_t i = 0; i < world.businesses.size(); ++i)
                 EXPECT_EQ(world.businesses[i].level, logic::current().get_max_level(static_cast<int>(i)) - 1);
         }},
        {13, [&] { EXPECT_TRUE(cheats.use_local_time); }},
        {14, [&] { EXPECT_EQ(world.investors, 10); }},
        {15, [&] { EXPECT_EQ(world.investors, 0); }},
        {16, [&] { EXPECT_EQ(common.ad_time_warps_remaining, config::current().ad_time_warp_max_count); }},
        {18, [&] { EXPECT_TRUE(common.purchases.empty() && common.max_offer_version_bought == -100); }},
        {36, [&] { EXPECT_EQ(cheats.forced_event, 10); }},
        {42, [&] { EXPECT_EQ(cheats.forced_event_duration_s, 15); }},
        {32, [&] { EXPECT_EQ(common.tutorial_basic_event_start_time, 1); }},
        {84, [&] { EXPECT_EQ(common.tutorial_basic_event_start_time, 0); }},
        {34, [&] { EXPECT_EQ(cheats.forced_event, -1); }},
        {48, [&] { EXPECT_FALSE(config::current().big_events_use_announcement_logic); }},
        {51, [&] { EXPECT_EQ(config::current().events_schedule.big_events_schedule.front().duration_h, 144); }},
        {52, [&] { EXPECT_EQ(config::current().events_schedule.big_events_schedule.front().duration_h, 168); }},
        {49, [&] { EXPECT_EQ(config::current().events_schedule.big_events_schedule.front().utc_hours, 12); }},
        {50, [&] { EXPECT_EQ(config::current().events_schedule.big_events_schedule.front().utc_hours, 0); }},
        {11, [&] { EXPECT_TRUE(common.tutorial_step == 7 && !common.tutorial && !common.social_tutorial); }},
        {31, [&] { EXPECT_TRUE(common.tutorial_step == 8 && !common.event_tutorial); }},
        {12,
         [&] {
             EXPECT_EQ(common.sessions_count, config::current().sessions_for_special_offer);
             for (int i = 0; i < 5; ++i)
                 EXPECT_TRUE(world.businesses[i].level == 10 && world.businesses[i].has_manager) << i;
         }},
        {35, [&] { EXPECT_EQ(cheats.forced_event, 100); }},
        {40, [&] { EXPECT_EQ(cheats.forced_event, 14); }},
        {44, [&] { EXPECT_EQ(cheats.forced_event_duration_s, 300); }},
        {43, [&] { EXPECT_EQ(cheats.forced_event_duration_s, 60); }},
        {60,
         [&] {
             EXPECT_TRUE(big_events_api::instance().was_event_tutor_finished(big_events_api::big_event_type::slot));
         }},
        {61,
         [&] {
             // Row 61 comes after row 60 has set the same flag; the other way round, the flag
             // could be false without the row having done anything.
             EXPECT_FALSE(big_events_api::instance().was_event_tutor_finished(big_events_api::big_event_type::slot));
         }},
        {70,
         [&] {
             EXPECT_TRUE(big_events_api::instance().was_event_tutor_finished(big_events_api::big_event_type::dice));
         }},
        {82,
         [&] {
             // The golden boost is put in place just before the press, so finding none afterwards
             // is the work of the row.
             EXPECT_TRUE(world.bought_event_offers.empty() && world.event_boost == world_data::event_boost_t::none);
         },
         [&] { world.event_boost = world_data::event_boost_t::golden_boost; }},
        {81, [&] { EXPECT_EQ(world.event_points, 0); }, [&] { world.event_points = 40; }},
        {20, [&] { EXPECT_NE(game.folder.read("journal.jsonl").find("show_mediation_debugger"), std::string::npos); }},
        {85, [&] { EXPECT_NE(game.folder.read("journal.jsonl").find("Test notification!"), std::string::npos); }},
    };
    for (const auto& [row, check, before] : cases) {
        // Calling an empty std::function throws, hence the test before the call.
        if (before)
            before();
        press(game, row);
        // The checks are lambdas in a table, so a failure would name only its own line; the trace
        // adds the row that was pressed.
        SCOPED_TRACE(row);
        check();
    }
    EXPECT_EQ(row_text(13), "Using local time (now is True)");
    EXPECT_EQ(row_text(48), "Toggle use_announcement_logic (False)");
    // The loop ended with event 14 and 60 seconds, from rows 40 and 43. Choosing event 10 and 15
    // seconds again gives row 33 a known text and leaves the 15 to be looked for after the
    // restart.
    press(game, 36);
    press(game, 42);
    EXPECT_EQ(row_text(33), "Forced event: " + localization::localize("WORLD_NAME_10") + "(15sec)");

    // What the rows changed was saved: it is there after a kill.
    game.kill();
    // From here the documents are fetched anew through application, not through the references
    // taken before the kill. The lifetime income is still the 1e307 of row 6.
    game.start();
    EXPECT_EQ(application::system().cheats.forced_event_duration_s, 15);
    EXPECT_EQ(application::world().lifetime_money, 1e307);
}

TEST(developer_tools, the_input_rows_take_numbers_and_refuse_what_is_not_finite) {
    if (!is_built_for_developers())
        GTEST_SKIP() << "a developer build's";
    // Not a listed developer, whose gold would be refilled.
    support::played_game game({}, prepare_player);
    world_data& world = application::world();
    open_cheats(game);

    const double lifetime = world.lifetime_money;
    answer(game, 4, "250");
    EXPECT_TRUE(world.money == 250 && world.total_money == 250);
    EXPECT_EQ(world.lifetime_money, lifetime + 250);
    // The lifetime income is checked as well, because a sum that once became infinite or NaN would
    // not be made finite by any later addition.
    for (const char* refused : {"inf", "nan", "1e999", "", "12 gold"}) {
        answer(game, 4, refused);
        EXPECT_EQ(world.money, 250) << refused;
        EXPECT_TRUE(std::isfinite(world.lifetime_money)) << refused;
    }
    // 1e308 still fits a double, so the text is accepted, but 250 + 1e308 is above the limit and
    // the money stops at 1e307.
    answer(game, 4, "1e308");
    EXPECT_EQ(world.money, 1e307);

    const std::int64_t gold = application::common().gold;
    answer(game, 23, "250");
    EXPECT_EQ(application::common().gold, gold + 250);
    // The gold is held in 64 bits, yet this amount is beyond 32 bits and is refused whole: neither
    // added nor cut down to a limit.
    answer(game, 23, "99999999999");
    EXPECT_EQ(application::common().gold, gold + 250);

    // The row takes minutes and the cheat stores seconds: 3 * 60 = 180.
    answer(game, 45, "3");
    EXPECT_EQ(application::system().cheats.forced_event_duration_s, 180);
    game.run(0.1);
    EXPECT_EQ(row_text(45), "Set Forced Event custom: duration 3 minutes");

    press(game, 26);
    EXPECT_TRUE(application::common().gold == 0 && application::common().cryptocoins == 0 && world.money == 0);
}

TEST(developer_tools, an_input_row_tapped_as_the_cheats_close_still_asks_and_closes) {
    if (!is_built_for_developers())
        GTEST_SKIP() << "a developer build's";
    support::played_game game({}, prepare_player);
    world_data& world = application::world();
    open_cheats(game);
    // press() would run frames between the taps, so the row is scrolled into view beforehand and
    // the taps are made by hand below.
    engine::scroll_view(on_screen("m_list")).reveal(on_screen("m_row_4"));
    game.run(0.3);

    // The backdrop closes the cheats while the row opens the question over them.
    for (const std::string_view name : {"m_background", "m_row_4"}) {
        // Both taps are pressed and released before the one step() that follows, so no frame runs
        // between them and the row is hit while the cheats are still there.
        const engine::vec2 point = playtest::driver::find(name).value().point;
        engine::robot::press(point);
        engine::robot::release(point);
    }
    game.driver().step();
    game.run(1);
    ASSERT_TRUE(game.can_tap("m_done"));
    game.tap("m_input_field");
    game.driver().type("250");
    game.tap("m_done");
    EXPECT_EQ(world.money, 250);
    // Neither part of the question may remain once it is confirmed, even though the cheats beneath
    // it were closing when it opened.
    EXPECT_FALSE(game.can_tap("m_done"));
    EXPECT_FALSE(game.can_tap("m_input_field"));
}

TEST(developer_tools, the_slot_rows_force_a_round_end_it_and_store_its_leaderboard_result) {
    if (!is_built_for_developers())
        GTEST_SKIP() << "a developer build's";
    using type = big_events_api::big_event_type;
    support::played_game game({.remote_config = R"({"use_slot_event": true})"}, prepare_player);
    big_events_api& api = big_events_api::instance();
    open_cheats(game);
    // Row 74 goes first, so the pending reward found after row 75 is known to come from that row.
    press(game, 74);
    EXPECT_FALSE(api.has_pending_leaderboard_reward(type::slot));

    press(game, 57);
    EXPECT_EQ(config::current().events_schedule.big_events_schedule.front().world_names,
              std::vector<std::string>{"slot"});
    ASSERT_EQ(api.current_event_type(), type::slot);

    press(game, 58);
    // The event's time goes on running during the press, so the 60 seconds are met within 5.
    EXPECT_NEAR(api.current_event_time_left_sec(), 60, 5);
    press(game, 75);
    ASSERT_TRUE(api.has_pending_leaderboard_reward(type::slot));
    EXPECT_EQ(api.get_leaderboard_history(type::slot).pending_final_rank, 12);
    press(game, 62);
    EXPECT_FALSE(api.has_saved_event(type::slot));
}

TEST(developer_tools, a_forced_core_event_given_another_length_ends_with_it_in_its_world) {
    if (!is_built_for_developers())
        GTEST_SKIP() << "a developer build's";
    support::played_game game = developer_game();
    open_cheats(game);
    // Row 44 sets 300 seconds and row 40 forces event 14; both are in place before the world is
    // entered, so the event starts with the long duration.
    press(game, 44);
    press(game, 40);
    game.tap("m_close");
    engine::start(application::instance().change_world(14, true));
    game.arrive_in(14);
    ASSERT_TRUE(application::common().is_game_event());
    game.tap("m_ok");

    // Shortened from five minutes to 15 seconds in its world, the event takes the world with it.
    open_cheats(game);
    press(game, 42);
    game.tap("m_close");
    // The new end is counted from the start of the event, not from the press: an event begun at T
    // now ends at T + 15 instead of T + 300.
    EXPECT_EQ(application::world().event_end_time, application::system().cheats.forced_event_start_time + 15);
    game.run_until([&] { return game.can_tap("m_claim_rewards_button"); }, 30);
    game.tap("m_claim_rewards_button");
    // Each prize shows itself in turn.
    for (int prize = 0; prize < 5 && application::common().is_game_event(); ++prize) {
        game.tap("m_ok");
        game.run(1);
    }
    EXPECT_FALSE(world_data::is_world_exists(14));
}

TEST(developer_tools, event_points_need_a_world_that_keeps_event_progress) {
    if (!is_built_for_developers())
        GTEST_SKIP() << "a developer build's";
    support::played_game game = developer_game();
    open_cheats(game);
    // The case rests on the current world having no progress record; with one, the 40 typed below
    // could be a valid amount.
    ASSERT_FALSE(logic::find_event_progress(application::common().world_index));
    answer(game, 30, "40");
    EXPECT_EQ(application::world().event_points, 0);
    EXPECT_EQ(row_text(29), "Your points: 0");
}

TEST(developer_tools, the_log_window_lists_the_lines_of_the_run_in_each_opening) {
    if (!is_built_for_developers())
        GTEST_SKIP() << "a developer build's";
    support::played_game game = developer_game();
    ASSERT_TRUE(application::instance().m_is_developer);
    log_controller::add_log("first line for developers");
    // The second opening shows that closing the window does not use up the lines: the text has
    // gone from the screen in between and has to be listed again.
    for (int opening = 0; opening < 2; ++opening) {
        engine::start(window<menu_controller>()->show());
        game.tap("m_log_button");
        EXPECT_TRUE(game.shows("first line for developers"));
        game.tap("m_close");
        EXPECT_FALSE(game.shows("first line for developers"));
    }
}

TEST(developer_tools, only_listed_players_are_developers_and_may_read_the_log) {
    if (!is_built_for_developers())
        GTEST_SKIP() << "a developer build's";
    // The player dev-7 is the beginning of the listed dev-77, so a search for the id inside the
    // text would wrongly match; entries have to be compared whole. The log is switched on, which
    // leaves the list as the reason for the missing button.
    support::played_game game({.settings = c_developer_settings, .remote_config = R"({"show_log": true,
        "developer_ids": "dev-77"})"},
                              prepare_player);
    EXPECT_FALSE(application::instance().m_is_developer);
    engine::start(window<menu_controller>()->show());
    // The menu gets time to open first, since a button is also absent while its window is not up
    // yet.
    game.run(0.5);
    EXPECT_FALSE(game.can_tap("m_log_button"));
}

TEST(release_build, reaches_no_cheat_and_no_log_and_ignores_the_developer_effects) {
    if (is_built_for_developers())
        GTEST_SKIP() << "a release build's";
    // The settings and configuration are those that make a developer in developer_game(), and
    // cheats are already set in the save, so the build alone has to hold them back.
    support::played_game game({.settings = c_developer_settings, .remote_config = c_developer_remote_config}, [] {
        prepare_player();
        application::system().cheats.multiplier = 1000;
        application::system().cheats.forced_event = 11;
    });
    EXPECT_FALSE(application::instance().m_is_developer);
    game.tap("m_menu_button");
    // The language button proves that the settings are open, which gives the missing cheats button
    // its meaning.
    EXPECT_TRUE(game.can_tap("m_language_button"));
    EXPECT_FALSE(game.can_tap("m_cheats_button"));
    game.tap("m_close");
    engine::start(window<menu_controller>()->show());
    game.run(0.5);
    EXPECT_FALSE(game.can_tap("m_log_button"));
    // An event of the schedule may be running; only the forced world 11 must not be.
    EXPECT_FALSE(logic::current().get_current_event().has_value() &&
                 logic::current().get_current_event()->world_index == 11);
}

} // namespace
} // namespace orvanta

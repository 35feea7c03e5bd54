/*
 * Drives the main screen the way a player would: it taps buttons, lets game time pass and checks
 * what is drawn against the state behind it. Each test builds a played_game with a prepared
 * player, changes the shared world, common data or rules directly, and then runs the game so that
 * the screen catches up before anything is read. Nodes are looked up by path from the current
 * scene root, while finger positions come from the playtest driver. Many waits are chosen to land
 * just before or just after a deadline, so changing one of them can move a later check to the
 * wrong side of it.
 */
#include "app/config/config.h"
#include "app/save/application.h"
#include "app/time/network_time.h"
#include "economy/logic.h"
#include "engine/robot.h"
#include "engine/scenes.h"
#include "events/big/big_events_api.h"
#include "events/core/feature_popups.h"
#include "foundation/localization/localization.h"
#include "foundation/ui/controllers_holder.h"
#include "screens/main/adventures_controller.h"
#include "screens/main/boost_popups.h"
#include "screens/main/disasters_controller.h"
#include "screens/meta/unlock_notification.h"
#include "services/free_rewards/free_reward_popups.h"
#include "support/test_game.h"

#include <gtest/gtest.h>

namespace orvanta {
namespace {

using big_event_type = big_events_api::big_event_type;

/// A player past the tutorials who owns the first three businesses and no manager.
void prepare_owner() {
    logic& rules = logic::enter_world();
    support::skip_tutorials();
    application::common().last_perm_no_ads_pass_shown_time_s = network_time::now_seconds();
    application::world().money = 1e6;
    // Indexes count from zero, so these are the second and third businesses; the first needs no
    // activation here.
    rules.activate(1);
    rules.activate(2);
}

// Looks from the current root on each call, so paths are relative to it and a node kept by a
// caller belongs to the root of that moment.
engine::node on_screen(std::string_view path) {
    return engine::scenes::current_root().child(path);
}

std::string text_of(std::string_view path) {
    return engine::label(on_screen(path)).text();
}

TEST(side_buttons, run_all_starts_the_idle_businesses_from_the_last_one) {
    support::played_game game({}, prepare_owner);
    game.run(0.5);
    // Each tap starts one business, the highest idle index first, and the button then offers the
    // next one: the badge reads 3, 2, 1 for indexes 2, 1, 0.
    for (const int index : {2, 1, 0}) {
        EXPECT_EQ(text_of("m_run_all/m_active_timer"), std::to_string(index + 1));
        EXPECT_EQ(engine::image(on_screen("m_run_all/m_active_image")).source(),
                  logic::current().m_disasters[index].icon);
        EXPECT_EQ(text_of("m_run_all/m_active_lable"),
                  localization::localize(logic::current().m_disasters[index].localization_id));
        game.driver().tap(playtest::driver::find("m_run_all").value().point);
        // Kept short so that the business just started is still in progress when it is checked.
        game.run(0.05);
        EXPECT_TRUE(application::world().businesses[index].in_progress);
    }
    EXPECT_FALSE(game.can_tap("m_run_all"));
}

TEST(side_buttons, a_boost_is_reached_by_its_button_which_then_counts_down) {
    support::played_game game({}, prepare_owner);
    const auto lit = [] { return on_screen("m_speed_boost").get_bool("lit"); };
    game.tap("m_speed_boost");
    EXPECT_TRUE(is_window_shown<boost_controller>());
    // Opening the window starts nothing by itself, so there is no countdown and no light yet.
    EXPECT_EQ(text_of("m_speed_boost/m_active_timer"), "");
    EXPECT_FALSE(lit());
    // Starts the boost through the rules rather than through the window, which is still open and
    // has to be closed before the button is read.
    logic::current().on_speed_boosted();
    game.tap("m_close");
    game.run(1);
    // Read a little over a second into the boost, when just under four hours are left; the label
    // gives hours and minutes and leaves the seconds out.
    EXPECT_EQ(text_of("m_speed_boost/m_active_timer"), "3h 59m");
    EXPECT_TRUE(lit());
    // Moving the end into the past finishes the boost at once instead of playing through hours of
    // it.
    application::world().speed_multipliers_end_time = network_time::now_seconds() - 1;
    game.run(0.1);
    EXPECT_EQ(text_of("m_speed_boost/m_active_timer"), "");
    EXPECT_FALSE(lit());
    game.tap("m_profit_boost");
    EXPECT_TRUE(is_window_shown<profit_boost_controller>());
}

TEST(side_buttons, a_minigames_button_comes_with_its_round_and_goes_when_it_ends) {
    support::played_game game({}, [] {
        prepare_owner();
        // Which of the two rounds will be running is not known beforehand, so the tutorials of
        // both are marked as finished.
        for (const auto type : {big_event_type::slot, big_event_type::dice})
            big_events_api::instance().set_event_tutor_finished(type);
    });
    big_events_api& events = big_events_api::instance();
    // An undefined type means that no round is on; the absence then lasts until a minute after the
    // next one starts.
    if (events.current_event_type() == big_event_type::undefined)
        game.away(static_cast<double>(events.current_event_time_to_start_sec() + 60));
    const big_event_type running = events.current_event_type();
    // Stops the test here, because the choice of button below makes sense only for a running
    // round.
    ASSERT_NE(running, big_event_type::undefined);
    const engine::node button = on_screen(running == big_event_type::slot ? "m_slot_event" : "m_dice_event");
    game.run(0.1);
    EXPECT_TRUE(button.is_active());

    // Returns with one second of the round left. The 0.5 s run leaves half a second, so the button
    // is still there; the next full second ends 0.5 s past the end, when the round is over but the
    // button is still fading.
    game.away(static_cast<double>(events.current_event_time_left_sec() - 1));
    game.run(0.5);
    EXPECT_TRUE(button.is_active());
    game.run(1);
    EXPECT_EQ(events.current_event_type(), big_event_type::undefined);
    // It fades in its place for a second first.
    game.run(1);
    EXPECT_FALSE(button.is_active());
}

TEST(side_buttons, a_free_reward_drains_away_when_it_is_left_alone) {
    support::played_game game({}, prepare_owner);
    logic::current().m_is_free_reward_available = true;
    game.run_until([] { return logic::current().has_generated_free_reward(); });
    // The length is read from the generated reward, so the halves below hold whatever it is.
    const auto lifetime =
        static_cast<double>(application::common().free_reward_end_time_s - network_time::now_seconds());
    game.run(lifetime / 2);
    EXPECT_TRUE(game.can_tap("m_ad_reward"));
    // The outline shows the share of time left, so halfway through it stands near 0.5.
    EXPECT_NEAR(on_screen("m_ad_reward/m_outline").get_number("progress"), 0.5, 0.02);
    game.run(lifetime / 2 + 1);
    EXPECT_FALSE(game.can_tap("m_ad_reward"));
    EXPECT_FALSE(logic::current().has_generated_free_reward());
}

TEST(side_buttons, a_band_that_drains_for_minutes_is_redrawn_only_when_it_moves_a_step) {
    support::played_game game({.remote_config = "{}"}, prepare_owner);
    game.run(1);
    common_data& common = application::common();
    logic::current().m_is_free_reward_available = true;
    common.free_reward_end_time_s = network_time::now_seconds() + 600;
    common.free_reward_amount = 5;
    game.run(1);
    const engine::node ring = on_screen("m_ad_reward/m_outline");
    int changes = 0;
    // 59 frames of 1/59 s make one second, in which the band loses just 1/600 of its length;
    // redrawing on each frame would give up to 59 changes.
    for (int frame = 0; frame < 59; ++frame) {
        const double before = ring.get_number("progress");
        game.run(1.0 / 59);
        // The comparison is exact on purpose: any change of the value counts as a redraw, and the
        // bool adds 0 or 1.
        changes += ring.get_number("progress") != before;
    }
    // A few steps of the band in a second, each under a pixel, and the band keeps up with the time left.
    EXPECT_GT(changes, 0);
    EXPECT_LE(changes, 5);
    const auto left = static_cast<double>(common.free_reward_end_time_s - network_time::now_seconds());
    // About two seconds have gone, so roughly 598/600 is expected; the tolerance of 0.01 allows
    // the band to lag by six seconds.
    EXPECT_NEAR(ring.get_number("progress"), left / 600, 0.01);
}

TEST(side_buttons, scroll_by_their_arrows_only_while_they_do_not_fit) {
    support::played_game game({.remote_config = "{}"}, prepare_owner);
    game.run(1);
    EXPECT_FALSE(game.can_tap("m_scroll_down_button"));

    common_data& common = application::common();
    logic::current().m_is_free_reward_available = logic::current().m_is_ads_investors_bonus_available = true;
    // The three offers share one end, so the extra buttons run out together and the column shrinks
    // at one known moment.
    common.free_reward_end_time_s = common.ads_investors_bonus_end_time_s = common.investors_offer_end_time =
        network_time::now_seconds() + 20;
    application::world().num_investor_claims = 1;
    common.free_reward_amount = 5;
    common.free_gift_end_time_s = network_time::now_seconds() + 3600;
    game.run(1.5);
    EXPECT_FALSE(game.can_tap("m_cross_promo"));
    for (int step = 0; step < 3; ++step)
        game.tap("m_scroll_down_button");
    EXPECT_TRUE(game.can_tap("m_cross_promo"));
    // At the lower end of the column the upper buttons are out of reach, just as the lower ones
    // were before.
    EXPECT_FALSE(game.can_tap("m_speed_boost"));
    for (int step = 0; step < 3; ++step)
        game.tap("m_scroll_up_button");
    EXPECT_TRUE(game.can_tap("m_speed_boost"));

    // Leaves the column scrolled down when the offers expire. Once the rest fits again, the arrow
    // goes and both the first and the last button must be reachable, so the old offset may not
    // remain.
    game.tap("m_scroll_down_button");
    game.run(20);
    EXPECT_FALSE(game.can_tap("m_scroll_down_button"));
    EXPECT_TRUE(game.can_tap("m_speed_boost") && game.can_tap("m_cross_promo"));
}

/// The investors' bonus on offer for a minute, above the express warp; where it is.
engine::vec2 show_investors_bonus(support::played_game& game) {
    logic::current().m_is_ads_investors_bonus_available = true;
    application::common().ads_investors_bonus_end_time_s = network_time::now_seconds() + 60;
    // Gives the button time to appear and settle before its position is taken. Callers keep that
    // point and tap it even after the offer has ended.
    game.run(1.5);
    return playtest::driver::find("m_investors_bonus").value().point;
}

// Measures the position at the moment of the call. Values grow downwards, so a button that slides
// up gets a smaller one.
float y_of_warp() {
    return playtest::driver::find("m_express_warp").value().point.y;
}

// A bonus that runs out under the finger stays in its place, as does every other button, until a second after the
// finger lifts, and opens nothing; then the buttons below slide up rather than jump.
TEST(side_buttons, stand_still_under_a_finger_and_then_slide_into_place) {
    support::played_game game({}, prepare_owner);
    common_data& common = application::common();
    const engine::vec2 bonus = show_investors_bonus(game);
    const float before = y_of_warp();

    // Press and release are sent separately so that the offer can end while the finger is down.
    engine::robot::press(bonus);
    game.run(0.1);
    common.ads_investors_bonus_end_time_s = network_time::now_seconds() - 1;
    game.run(1);
    EXPECT_TRUE(on_screen("m_investors_bonus").is_active());
    EXPECT_EQ(y_of_warp(), before);
    engine::robot::release(bonus);
    // Stops 0.9 s after the finger lifts, inside the second of stillness; the 0.15 s run below
    // brings it to 1.05 s, when the slide has begun but not finished.
    game.run(0.9);
    EXPECT_TRUE(on_screen("m_investors_bonus").is_active());
    EXPECT_EQ(y_of_warp(), before) << "in the second after the tap";
    EXPECT_FALSE(is_window_shown<ads_investors_bonus_controller>());

    game.run(0.15);
    EXPECT_FALSE(on_screen("m_investors_bonus").is_active());
    const float sliding = y_of_warp();
    game.run(0.5);
    const float after = y_of_warp();
    EXPECT_LT(after, before);
    // The middle reading must lie strictly between the two ends; a jump would make it equal to the
    // final position.
    EXPECT_GT(sliding, after);
    EXPECT_LT(sliding, before);
}

// A bonus that runs out by itself fades where it stands for a second, so that a tap aimed at it a moment too late
// opens nothing, rather than the purchase that would have slid up into its place.
TEST(side_buttons, one_that_runs_out_fades_in_its_place_before_the_others_close_up) {
    support::played_game game({}, prepare_owner);
    common_data& common = application::common();
    const engine::vec2 bonus = show_investors_bonus(game);
    const float before = y_of_warp();
    EXPECT_FALSE(on_screen("m_investors_bonus").get_bool("leaving"));

    common.ads_investors_bonus_end_time_s = network_time::now_seconds() - 1;
    game.run(0.5);
    EXPECT_TRUE(on_screen("m_investors_bonus").get_bool("leaving"));
    EXPECT_EQ(y_of_warp(), before);
    // Aims at the remembered point half a second into the fade; the 0.3 s that follow would let a
    // window open if the tap had reached anything.
    game.driver().tap(bonus);
    game.run(0.3);
    EXPECT_TRUE(disasters_controller::instance()->is_main_screen_only()) << game.describe_screen();

    game.run(1.5);
    EXPECT_FALSE(on_screen("m_investors_bonus").is_active());
    EXPECT_LT(y_of_warp(), before);
}

TEST(indicators, follow_the_currencies_and_lead_to_more) {
    support::played_game game({}, prepare_owner);
    application::common().gold = 125;
    application::common().cryptocoins = 18;
    application::common().megatokens = 2340;
    game.tap("m_cryptocoin_indicator");
    EXPECT_EQ(text_of("m_gold_indicator/m_value"), "125");
    EXPECT_EQ(text_of("m_cryptocoin_indicator/m_value"), "18");
    EXPECT_EQ(text_of("m_megatoken_indicator/m_value"), "2340");
    EXPECT_TRUE(is_window_shown<adventures_controller>());
}

TEST(unlock_toast, stays_five_seconds_after_the_latest_milestone_or_until_pressed) {
    support::played_game game({}, prepare_owner);
    const auto is_shown = [] { return on_screen("m_toast_layer/m_holder").is_active(); };
    // Buys exactly enough to reach the next milestone from level 1: were it 25, this would add 24.
    logic::current().upgrade_num(0, logic::current().get_next(0, 1) - 1, true);
    EXPECT_TRUE(is_shown());
    // Beside the side buttons, the run-all button's badge and caption among them, and not over them.
    const engine::node root = engine::scenes::current_root();
    game.run(0.5);
    EXPECT_TRUE(game.can_tap("m_run_all"));
    // Both rectangles are measured in the same root, so their edges can be compared.
    EXPECT_GE(on_screen("m_toast_layer/m_holder").bounds_in(root).x,
              on_screen("m_side_buttons").bounds_in(root).right());
    game.run(3);
    // Comes 3.5 s after the first toast and restarts the five seconds. The check 4.8 s later is
    // 8.3 s after the first, so the toast would be gone if the time still ran from there; another
    // 0.4 s passes the new limit.
    unlock_notification::instance()->show(100, "Everything");
    game.run(4.8);
    EXPECT_TRUE(game.shows("Everything"));
    EXPECT_EQ(engine::image(on_screen("m_toast_layer/m_business_icon")).source(), "art/icons/all_businesses");
    game.run(0.4);
    EXPECT_FALSE(is_shown());

    unlock_notification::instance()->show(0, "Again");
    game.tap("m_toast_layer/m_holder");
    EXPECT_FALSE(is_shown());
}

TEST(feature_popups, new_goals_are_paid_once_and_only_with_enough_gold) {
    support::played_game game({}, prepare_owner);
    const std::int64_t price = config::current().gold_to_refresh_goals;
    int refreshed = 0;
    application::common().gold = price;
    const auto offer = [&] {
        // Started without waiting for its result, since the window needs the tap on the next line
        // to be answered.
        engine::start(window<refresh_goals_controller>()->show_and_wait([&] { ++refreshed; }));
        game.tap("m_use_crystals_button");
    };
    // The first offer spends the whole balance, closes and runs the callback. The second finds no
    // gold, so its window stays open and the count remains 1.
    offer();
    EXPECT_FALSE(is_window_shown<refresh_goals_controller>());
    offer();
    EXPECT_TRUE(is_window_shown<refresh_goals_controller>());
    EXPECT_EQ(refreshed, 1);
    EXPECT_EQ(application::common().gold, 0);
}

TEST(feature_popups, the_request_for_a_review_comes_back_only_to_those_who_closed_it) {
    for (const bool rates : {false, true}) {
        support::played_game game({}, [] {
            prepare_owner();
            application::common().sessions_count = 24;
        });
        // The request opens by itself for this player, so the test waits for it rather than
        // opening it.
        game.run_until(is_window_shown<rate_app_controller>);
        game.tap(rates ? "m_rate_button" : "m_close");
        EXPECT_FALSE(is_window_shown<rate_app_controller>());
        // The shipped settings name no store page, and the player hears why none opens.
        EXPECT_EQ(game.shows("This version of the game has no store page to open."), rates);
        // Closing keeps the flag set, so the request can return; choosing to rate clears it, even
        // though no page opens.
        EXPECT_EQ(application::common().show_rate_app, !rates);
    }
}

} // namespace
} // namespace orvanta

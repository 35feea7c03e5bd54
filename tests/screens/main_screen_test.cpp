/*
 * Plays the main screen of a running game by taps and simulated time, then compares the world's
 * numbers with the labels and buttons on show. Tests write straight into world() and common(), let
 * game.run pass a moment so that the screen follows, and tap nodes by path; a tap returns with its
 * effect already in place. Where income has to flow without taps, as for time away, hire_a_manager
 * comes first. What must outlast a session is read back after restart, or after kill and start.
 */
#include "app/config/config.h"
#include "app/save/application.h"
#include "app/time/network_time.h"
#include "economy/logic.h"
#include "economy/shorthands.h"
#include "engine/robot.h"
#include "engine/scenes.h"
#include "foundation/localization/localization.h"
#include "foundation/text/number_text.h"
#include "foundation/ui/controllers_holder.h"
#include "platform/device.h"
#include "screens/main/adventures_controller.h"
#include "screens/main/dark_energy_controller.h"
#include "screens/main/disaster_item_controller.h"
#include "screens/main/disasters_controller.h"
#include "screens/main/upgrades_controller.h"
#include "screens/meta/achievements_controller.h"
#include "screens/meta/settings_controller.h"
#include "services/ui/small_popups.h"
#include "support/test_game.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

using namespace orvanta;
using mode = world_data::upgrade_type_t;

// In seconds, the unit that restart and away take, so production_in_sec * c_hour is what an hour
// of absence earns.
constexpr double c_hour = 3600;

using shorthands::common, shorthands::world;

/// A player past the tutorials, whom no offer interrupts.
class main_screen : public testing::Test {
protected:
    /// The first business earns by itself.
    void hire_a_manager() {
        // The sum is set high for the hire to go through. A failed ASSERT_TRUE leaves only this
        // helper, so the test that called it still runs on.
        world().money = 1e6;
        ASSERT_TRUE(logic::current().hire_villain(logic::current().m_villains[0]));
        game.run(1);
    }

    void watch_the_ad() {
        // The button can be tapped only some time into the ad, so the wait is for the button and
        // not for a fixed time.
        game.run_until([&] { return game.can_tap("ad_done"); });
        game.tap("ad_done");
    }

    // GoogleTest builds the fixture anew for each test, so each one plays its own game. The
    // function after the options prepares the player: the tutorials are skipped before the world
    // is entered and once more after it, so that whatever entering sets up is covered too.
    support::played_game game{{.remote_config = R"({"show_offer_on_start": false})"}, [] {
                                  support::skip_tutorials();
                                  logic::enter_world();
                                  support::skip_tutorials();
                              }};
};

TEST_F(main_screen, a_tap_runs_a_business_and_its_earnings_buy_the_next) {
    const double before = world().money;
    game.tap("business_0/m_run_button");
    game.run(2);
    EXPECT_GT(world().money, before);

    // The price is an inclusive bound: with cost - 1 the tap buys nothing, and with exactly the
    // cost the same tap buys.
    world().money = world().businesses[1].cost - 1;
    game.tap("business_1/m_notactive_buy_button");
    EXPECT_FALSE(world().businesses[1].active);
    world().money += 1;
    game.tap("business_1/m_notactive_buy_button");
    EXPECT_TRUE(game.can_tap("business_1/m_run_button"));

    game.restart();
    EXPECT_EQ(world().businesses[1].level, 1);
}

TEST_F(main_screen, a_payout_rises_from_its_row_and_the_energy_counts_up_as_its_coin_arrives) {
    // Starting from zero makes the first payout the whole balance, so one string serves both as
    // the text rising from the row and as the header's final value.
    world().money = 0;
    game.run(0.5);
    const engine::label header(engine::scenes::current_root().child("m_energy/m_number"));
    ASSERT_EQ(header.text(), "0");
    game.tap("business_0/m_run_button");
    // Stops as soon as the money is there, so that the 0.05 seconds after it fall while the coin
    // is still on its way.
    game.run_until([] { return world().money > 0; });
    game.run(0.05);
    // Paid at once; shown as the coin lands.
    const std::string paid = helpers::get_number_and_name_as_string(world().money);
    EXPECT_TRUE(game.shows("+" + paid));
    EXPECT_EQ(header.text(), "0");
    game.run(1.5);
    EXPECT_EQ(header.text(), paid);
    EXPECT_FALSE(game.shows("+" + paid));

    // Spending shows at once.
    world().money = 0;
    game.run(0.05);
    EXPECT_EQ(header.text(), "0");
}

TEST_F(main_screen, every_buy_mode_charges_what_the_row_shows) {
    // The captions stand in the order in which m_upgrade_type_button steps through the modes. Each
    // pass ends with one tap on it, so the fifth tap, made in MAX, must wrap round to x1.
    for (const char* caption : {"X1", "X10", "X100", "NEXT", "MAX"}) {
        SCOPED_TRACE(caption);
        world().money = 1e12;
        game.run(0.1);
        // Taken before the tap, because the purchase raises the level and spends money, and both
        // change what the row offers next.
        const level_offer offer = level_offer::for_business(0);
        const int level = world().businesses[0].level;
        EXPECT_TRUE(game.shows(caption));
        EXPECT_TRUE(game.shows("x" + std::to_string(offer.levels)));

        game.tap("business_0/m_upgrade_button");
        EXPECT_EQ(world().businesses[0].level, level + offer.levels);
        EXPECT_NEAR(world().money, 1e12 - offer.price, 1);
        game.tap("m_upgrade_type_button");
    }
    EXPECT_EQ(world().upgrade_type, mode::x1);
}

TEST_F(main_screen, a_row_offers_no_more_than_can_be_bought) {
    const int cap = logic::current().get_max_level(0);
    // With nothing to spend, Max still offers one level and not zero, so the row keeps a price to
    // show while its button cannot be tapped.
    world().upgrade_type = mode::Max;
    world().money = 0;
    game.run(0.1);
    EXPECT_EQ(level_offer::for_business(0).levels, 1);
    EXPECT_FALSE(game.can_tap("business_0/m_upgrade_button"));

    // The second business is not owned yet, so ten at a time does not apply to it: the offer is
    // the purchase itself, one level, and money equal to the cost is enough. The offer is computed
    // from the world directly, so no frame has to pass first.
    world().upgrade_type = mode::x10;
    world().money = world().businesses[1].cost;
    EXPECT_EQ(level_offer::for_business(1).levels, 1);
    EXPECT_TRUE(level_offer::for_business(1).can_buy);

    world().upgrade_type = mode::x100;
    // Only the levels left below the cap are offered. If the cap were 1000, the level would be 960
    // and x100 would shrink to 40.
    world().businesses[0].level = cap - 40;
    EXPECT_EQ(level_offer::for_business(0).levels, 40);

    world().businesses[0].level = cap;
    game.run(0.1);
    EXPECT_TRUE(game.shows("MAXED OUT"));
    EXPECT_EQ(engine::slider(disasters_controller::instance()->self().child("business_0/m_level_progress")).value(), 1);
}

// The longest magnitude name, with three digits and three decimals before it, shows whole in a row: in the income of
// a flowing business with its ending, in the price of its next levels, and in the price of a business not owned yet,
// as late businesses earn and cost such sums.
TEST_F(main_screen, a_row_shows_whole_the_sums_with_the_longest_name) {
    // Written out, this is "987.654" followed by the name under the key NN_165: seven characters
    // of digits, the widest a number gets before its name.
    constexpr double c_longest = 987.654e165;
    world_data::business_desc& business = world().businesses[0];
    business.has_manager = business.in_progress = true;
    // The cost grows by the coefficient with each level, so dividing by its power brings the next
    // level to c_longest. With a coefficient of 1.1 at level 1, the start cost is c_longest / 1.1,
    // and one growth step returns it to c_longest.
    business.initial_cost = c_longest / std::pow(business.coefficient, business.level);
    world().businesses[1].initial_cost = c_longest;
    world().speed_multipliers = 1000;
    world().permanent_multipliers = 1;
    logic::current().update_production_and_cost();
    // The multiplier adds to the boosts, so it is brought near the sum in two steps.
    for (int step = 0; step < 2; ++step) {
        // Scaling by target over current would hit at once if income were proportional to the
        // multiplier. If income were m + 1 and the target 1000, m would go from 1 to 500 and then
        // to about 998, which gives 999.
        world().permanent_multipliers *= c_longest / business.production_in_sec;
        logic::current().update_production_and_cost();
    }
    world().money = 1e300;
    game.run(0.5);
    const auto text = [](std::string_view path) {
        return engine::label(disasters_controller::instance()->self().child(path)).text();
    };
    const std::string longest = localization::localize("NN_165");
    const std::string income = text("business_0/m_production_long2");
    ASSERT_EQ(income, helpers::get_number_and_name_as_string(business.production_in_sec) + " " +
                          localization::localize("PER_SECOND"));
    // Makes sure that the tuning ended on three digits, the point and three decimals. A shorter
    // number would leave room in the row and prove nothing about the longest one.
    ASSERT_EQ(helpers::get_number_and_name(business.production_in_sec).m_number.size(), 7) << income;
    const std::string shown[] = {income, text("business_0/m_upgrade_price2/m_name"), text("business_1/m_buy_price2")};
    EXPECT_EQ(shown[1], longest);
    EXPECT_EQ(shown[2], helpers::with_name("987.654", longest));
    const std::vector<std::string> cut = engine::robot::cut_texts();
    for (const std::string& each : shown) {
        // The first check proves that the full name is in the label, the second that the screen
        // did not cut that label when drawing it. A label can hold its whole text and still be
        // drawn short.
        EXPECT_NE(each.find(longest), std::string::npos) << each;
        EXPECT_EQ(std::ranges::count(cut, each), 0) << "cut short: " << each;
    }

    // In scientific notation the price of the next levels and its name are one line.
    application::system().scientific_notation.set(true);
    game.run(0.5);
    const std::string price = text("business_0/m_upgrade_price2/m_number");
    EXPECT_EQ(price, helpers::with_name("987.654", longest));
    EXPECT_EQ(std::ranges::count(engine::robot::cut_texts(), price), 0) << "cut short: " << price;
}

/// Scrolls the list to its end inside the next frame, as a glide would.
engine::task<> jump_to_the_end_in_the_next_frame(engine::scroll_view list) {
    // Waiting first moves the scroll inside the step that the caller runs next. The list is taken
    // by value, since a coroutine keeps its own copy of such a parameter while it is suspended.
    co_await engine::next_frame();
    list.set_scrolled(list.range());
}

/// A row far below the view rests; whatever changed meanwhile shows in the frame that brings it back, whether the
/// list is set between frames or jumps within one, after the rows have had their update.
TEST_F(main_screen, a_row_brought_back_into_view_shows_what_changed_while_it_was_out) {
    auto& businesses = world().businesses;
    // The last business has to be owned, because a row not bought yet offers just its purchase,
    // and the ten at a time case would then change nothing in it.
    for (world_data::business_desc& business : businesses)
        business.active = true;
    world().money = 1e30;
    logic::current().update_production_and_cost();
    // The rows below the first screen are made one a frame.
    game.run(0.5);
    const int last = static_cast<int>(businesses.size()) - 1;
    const engine::node row = disasters_controller::instance()->self().child(fmt::format("business_{}", last));
    const engine::scroll_view list(disasters_controller::instance()->self().child("m_businesses"));
    // The change is made while the row is out of view, and within_a_frame picks the way in which
    // the row is brought back.
    struct case_t {
        const char* name;
        std::function<void()> change;
        bool within_a_frame;
    };
    // The changes add up, as nothing is undone between cases: the mode x10 set by the second is
    // still on in the third and fourth.
    const case_t cases[] = {
        {"a level bought", [&] { ++businesses[last].level; }, false},
        {"ten at a time", [] { world().upgrade_type = mode::x10; }, true},
        {"the discount manager", [&] { businesses[last].has_cheaper_manager = true; }, false},
        {"too little to spend", [] { world().money = 1; }, true},
    };
    for (const case_t& each : cases) {
        SCOPED_TRACE(each.name);
        list.set_scrolled(0);
        game.run(0.2);
        // The row must lie more than its own height beyond the lower edge. With a view 600 high
        // and a row 100 high, its offset from the scrolled top has to exceed 700, so a row that
        // still peeks in does not count as out.
        ASSERT_GT(row.position().y - list.scrolled(), list.size().y + row.size().y) << "out of view";
        each.change();
        game.run(0.2);
        if (each.within_a_frame)
            engine::start(jump_to_the_end_in_the_next_frame(list));
        else
            list.set_scrolled(list.range());
        // Exactly one frame: with more of them, a row that shows its old texts for a moment and
        // then corrects them would pass.
        game.driver().step();
        // For the jump within a frame this also proves that the coroutine resumed during that
        // step.
        ASSERT_EQ(list.scrolled(), list.range());
        const level_offer offer = level_offer::for_business(last);
        const auto [digits, name] = helpers::get_number_and_name(offer.price, false);
        EXPECT_EQ(engine::label(row.child("m_upgrade_price2/m_number")).text(), digits);
        EXPECT_EQ(engine::label(row.child("m_upgrade_multiplier")).text(), "x" + std::to_string(offer.levels));
        EXPECT_EQ(game.can_tap(fmt::format("business_{}/m_upgrade_button", last)), offer.can_buy);
    }
}

TEST_F(main_screen, run_all_starts_the_last_idle_business_first) {
    // Now the first and the sixth business are owned and idle. One call of run_all_next starts the
    // sixth and leaves the first, hence the one that is still waiting.
    world().businesses[5].active = true;
    world().businesses[5].level = 1;
    disasters_controller::instance()->run_all_next();
    EXPECT_TRUE(world().businesses[5].in_progress);
    EXPECT_EQ(disasters_controller::instance()->num_waiting_to_run(), 1);
}

TEST_F(main_screen, time_away_is_paid_once_when_the_player_just_continues) {
    hire_a_manager();
    game.restart(c_hour);
    // The hour is already in the balance when the window opens, and the same sum stays pending as
    // the bonus that an ad would add. Continuing gives up that bonus, so the balance must not
    // move.
    const double earned = world().pending_offline_money;
    const double paid = world().money;
    EXPECT_NEAR(earned, world().businesses[0].production_in_sec * c_hour, earned / 100);
    game.tap("m_continue_button");
    EXPECT_NEAR(world().money, paid, earned / 100);
    // Read from the save and not from memory: a sum still pending there would be offered again at
    // the next start.
    EXPECT_EQ(world_data::load(0).pending_offline_money, 0);
}

TEST_F(main_screen, an_ad_doubles_time_away_once_even_if_the_game_dies_on_the_congratulation) {
    hire_a_manager();
    game.away(c_hour);
    game.run_until([&] { return game.can_tap("m_watch_button"); });
    const double earned = world().pending_offline_money;
    const double paid = world().money;
    game.tap("m_watch_button");
    watch_the_ad();
    // The congratulation is open and its button untapped when the game is killed, so the bonus has
    // to be both granted and saved before this popup appears.
    game.run_until([&] { return game.can_tap("m_ok"); });

    game.kill();
    game.start();
    game.run(1);
    // The tolerance of two per cent leaves room for what the managed business earns in the seconds
    // around the kill and the new start.
    EXPECT_NEAR(world().money, paid + earned, earned / 50);
    EXPECT_LT(world().pending_offline_money, earned / 50);
}

TEST_F(main_screen, a_pass_doubles_time_away_without_an_ad) {
    hire_a_manager();
    // Set before the restart, so that the pass is in force when the time away is counted. The
    // window then has no way to continue without the bonus, and its other button pays at once.
    common().is_perm_no_ads_pass_purchased = true;
    game.restart(c_hour);
    const double doubled = world().money + world().pending_offline_money;
    EXPECT_FALSE(game.can_tap("m_continue_button"));
    game.tap("m_watch_button");
    EXPECT_GE(world().money, doubled);
}

TEST_F(main_screen, leaving_again_without_a_network_keeps_the_unpaid_time) {
    hire_a_manager();
    platform::device::set_reachable(false);
    game.away(c_hour);
    game.run(1);
    // Nothing has been paid for the first hour yet, so the moment of leaving is the only record of
    // it.
    const std::int64_t first_left = world().lost_focus_time;
    game.finish(network_time::instance().sync_time());
    // If this minute away replaced the first moment of leaving, the hour before it would be lost
    // and only about 60 seconds would be paid once the network is back.
    game.away(60);
    EXPECT_EQ(world().lost_focus_time, first_left);

    platform::device::set_reachable(true);
    game.run_until([] { return world().pending_offline_money > 0; });
    EXPECT_GE(world().pending_offline_duration, c_hour);
}

TEST_F(main_screen, a_reward_queued_behind_an_open_popup_is_shown_too) {
    application::push_pending_reward(5, 0, "first");
    game.run_until([&] { return game.shows("first"); });
    // Pushed while the first popup is still open, so it has to wait in the queue. Both popups
    // close by m_ok, which is why the text is awaited before the second tap.
    application::push_pending_reward(7, 0, "second");
    game.tap("m_ok");
    game.run_until([&] { return game.shows("second"); });
    game.tap("m_ok");
    EXPECT_TRUE(disasters_controller::instance()->is_main_screen_only());
}

TEST_F(main_screen, an_express_warp_is_kept_until_a_manager_can_use_it) {
    common().quick_warps_available = 1;
    // Started and not awaited, because the flow needs the taps that follow. Without a manager
    // there is no production to speed up, so leaving by the background must not use up the warp.
    engine::start(disasters_controller::instance()->on_quick_time_warp_button());
    game.tap("m_background");
    EXPECT_EQ(common().quick_warps_available, 1);

    hire_a_manager();
    const double before = world().money;
    engine::start(disasters_controller::instance()->on_quick_time_warp_button());
    game.tap("m_ok");
    EXPECT_EQ(common().quick_warps_available, 0);
    // One warp is worth at least three hours of production, 3 * 3600 seconds of it; the business
    // may earn a little more meanwhile.
    EXPECT_GE(world().money - before, world().businesses[0].production_in_sec * 3 * c_hour);
}

TEST_F(main_screen, a_bottom_button_opens_and_closes_its_window) {
    const auto button = disasters_controller::instance()->m_multivers_button;
    // The world's colours fall on the icon: #bcc3f5 at rest and white while chosen.
    const auto icon_tint = [] { return engine::scenes::current_root().child("m_multivers_button").get_color("tint"); };
    EXPECT_EQ(icon_tint(), engine::color::from_hex("#bcc3f5"));
    // The window closes either by a second tap on the button that opened it or by its own cross,
    // and both ways must also release the button and its tint.
    for (const char* way_out : {"m_multivers_button", "m_close"}) {
        game.tap("m_multivers_button");
        EXPECT_TRUE(button->is_selected());
        EXPECT_EQ(icon_tint(), engine::color::from_hex("#ffffff"));
        EXPECT_TRUE(disasters_controller::instance()->is_any_main_window_opened());
        game.tap(way_out);
        EXPECT_FALSE(button->is_selected());
        EXPECT_TRUE(disasters_controller::instance()->is_main_screen_only());
    }
}

// The main screen prepares its windows ahead and draws them unseen only in real time; here by hand. Each opens on the
// page and with the rows that were drawn so, and what they hold still answers.
TEST_F(main_screen, a_window_prepared_ahead_opens_with_what_was_drawn_unseen) {
    const engine::node root = engine::scenes::current_root();
    const auto worlds = window<adventures_controller>();
    worlds->prepare_all();
    // The node is kept for comparison: finding the same one after the window opens proves that its
    // rows were reused and not built again.
    const engine::node second_world = worlds->self().find("world_1");
    ASSERT_TRUE(second_world);
    EXPECT_TRUE(worlds->self().child("m_planets_tab").is_active());
    game.tap("m_multivers_button");
    EXPECT_EQ(worlds->self().find("world_1"), second_world);
    world().money = 2 * logic::current().get_second_world_price_in_energy();
    game.tap("world_1/m_buy_button");
    EXPECT_TRUE(logic::current().is_world_unlocked(1));
    game.tap("m_close");
    game.run(1);

    const auto upgrades = window<upgrades_controller>();
    upgrades->prepare_all();
    EXPECT_TRUE(upgrades->self().child("m_energy_list").is_active());
    EXPECT_FALSE(upgrades->self().child("m_dark_energy_list").is_active());
    const engine::node first_row = upgrades->self().child("m_energy_list").find("row_0");
    ASSERT_TRUE(first_row);
    game.tap("m_upgrades_button");
    EXPECT_EQ(upgrades->self().child("m_energy_list").find("row_0"), first_row);
    game.tap("m_close");
    game.run(1);

    // Drawn unseen with the rows that its showing hides, the menu would be laid out anew as it opens.
    const auto menu = window<settings_controller>();
    menu->prepare_all();
    game.run(0.1);
    const float prepared_height = menu->self().child("m_window").size().y;
    // The cheats' way out applies in a developer build only.
    EXPECT_EQ(menu->self().child("m_cheats_button").is_active(), config::current().developer_build);
    game.tap("m_menu_button");
    EXPECT_EQ(menu->self().child("m_window").size().y, prepared_height);
    EXPECT_TRUE(root.child("m_copy_id_button").is_active_in_scene());
}

TEST_F(main_screen, the_features_below_it_press_its_buttons_and_open_its_windows) {
    using name = orvanta::main_screen::bottom_button_name;
    // Qualified with the namespace, because the fixture here is called main_screen too. Both
    // instances must be one object, or the presses below would reach another screen than the one
    // checked.
    const auto screen = orvanta::main_screen::instance();
    ASSERT_EQ(screen.get(), disasters_controller::instance().get());
    const disasters_controller& bar = *disasters_controller::instance();
    const struct {
        name pressed;
        engine::ref<bottom_panel_button_controller> button;
        std::function<bool()> is_shown;
    } cases[] = {
        {name::statistics, bar.m_statistics_button, is_window_shown<achievements_controller>},
        {name::upgrades, bar.m_upgrades_button, is_window_shown<upgrades_controller>},
        {name::multivers, bar.m_multivers_button, is_window_shown<adventures_controller>},
        {name::time_travel, bar.m_time_travel_button, is_window_shown<dark_energy_controller>},
    };
    // The windows are not closed between cases, so a press must also work while the window of the
    // case before is open.
    for (const auto& each : cases) {
        screen->press_bottom_button(each.pressed);
        game.run(1);
        EXPECT_TRUE(each.is_shown()) << static_cast<int>(each.pressed);
        EXPECT_TRUE(each.button->is_selected()) << static_cast<int>(each.pressed);
    }
    screen->close_others();
    game.run(1);
    EXPECT_TRUE(screen->is_main_screen_only());

    screen->show_investor_upgrades();
    game.run(1);
    ASSERT_TRUE(is_window_shown<upgrades_controller>());
    EXPECT_TRUE(window<upgrades_controller>()->self().find("m_dark_energy_list").is_active());
    EXPECT_FALSE(window<upgrades_controller>()->self().find("m_energy_list").is_active());
}

TEST_F(main_screen, both_further_worlds_are_unlocked_and_entered_and_the_first_waits) {
    game.tap("m_multivers_button");
    game.tap("world_1/m_buy_button");
    EXPECT_TRUE(game.shows("You need more Energy"));
    game.tap("m_layer_0/m_background");

    // Twice the price leaves a remainder in the first world, so its balance on return can be told
    // from an empty one.
    world().money = 2 * logic::current().get_second_world_price_in_energy();
    game.tap("world_1/m_buy_button");
    const double left_behind = world().money;
    game.tap("world_1/m_open_button");
    game.arrive_in(1);
    EXPECT_TRUE(game.shows("Bottled Wallet"));

    // Exactly the price, so that a balance of zero afterwards proves one full charge.
    common().cryptocoins = logic::current().get_third_world_price_in_power_crystals();
    game.tap("m_multivers_button");
    game.tap("world_2/m_buy_button");
    game.tap("world_2/m_open_button");
    game.arrive_in(2);
    EXPECT_EQ(common().cryptocoins, 0);
    EXPECT_TRUE(game.shows("Dust Sifter"));

    game.tap("m_multivers_button");
    game.tap("world_0/m_open_button");
    game.arrive_in(0);
    // Exact equality holds because no manager was hired here: the first world earns nothing while
    // the player is in the others.
    EXPECT_EQ(world().money, left_behind);
}

TEST_F(main_screen, an_event_that_ended_while_the_game_was_closed_pays_once) {
    constexpr int c_event = 12;
    world_data event;
    // The event ends in 60 seconds and the restart below skips 3600, so at the next start it has
    // been over for some 59 minutes.
    event.event_end_time = network_time::now_seconds() + 60;
    event.backup(c_event);
    common().events_progresses = {{.world_index = c_event, .latest_rank = 50, .fake_end_event_rank = 1}};
    const auto& tables = config::current().events_rewards.events;
    const auto table = std::ranges::find(tables, logic::event_index_to_name(c_event),
                                         &config::events_rank_rewards_config::event_data::event_name);
    const std::int64_t prize = table->rewards.at(0).cryptocoins;
    // With a prize of zero the checks below would pass even if nothing were paid.
    ASSERT_GT(prize, 0);

    // The second start finds the event's save gone and the balance unchanged; a repeated payment
    // would give twice the prize.
    for (int start = 0; start < 2; ++start) {
        game.restart(c_hour);
        game.run(2);
        EXPECT_EQ(common().cryptocoins, prize);
        EXPECT_FALSE(world_data::is_world_exists(c_event));
    }
}

TEST_F(main_screen, the_retry_button_waits_for_its_countdown) {
    const engine::flow showing = engine::start(window<connection_lost>()->show());
    game.run(4);
    EXPECT_FALSE(game.can_tap("m_retry"));
    // The button could not be tapped a moment ago, so this tap waits out the rest of the countdown
    // before it lands.
    game.tap("m_retry");
    EXPECT_FALSE(showing.is_running());
}

TEST_F(main_screen, the_small_popups_open_and_close) {
    // The showing of these popups ends once they are open, so it can be finished before the tap.
    // That of connection_lost above runs until the retry and has to be started instead.
    game.finish(window<common_popup_controller>()->show());
    game.tap("m_ok");
    game.finish(window<about_music_controller>()->show());
    game.tap("m_close");
    game.finish(window<equivalent_controller>()->show());
    game.tap("m_close");
    EXPECT_TRUE(disasters_controller::instance()->is_main_screen_only());
}

} // namespace

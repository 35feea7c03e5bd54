/*
 * Plays the windows in which the player spends or gains something: upgrades, managers, prestige,
 * exchanges, boosts and the end of a world. The fixture starts a game past the tutorials; a test
 * then sets balances in world() and common(), taps controls by their path and checks balances,
 * texts and button tones. Balances are mostly set to the exact price or just short of it, so that
 * paying twice or letting a purchase through too early shows. Where a result has to last, the game
 * is killed and started again before the check. Some tests count single frames to see when the
 * rows of a window are made.
 */
#include "app/config/config.h"
#include "app/save/application.h"
#include "app/time/network_time.h"
#include "economy/logic.h"
#include "economy/shorthands.h"
#include "engine/scenes.h"
#include "events/core/click_boost_controller.h"
#include "foundation/localization/localization.h"
#include "foundation/ui/animation_popups.h"
#include "foundation/ui/dialogs.h"
#include "screens/main/boost_popups.h"
#include "screens/main/dark_energy_controller.h"
#include "screens/main/disasters_controller.h"
#include "screens/main/game_over_controller.h"
#include "screens/main/prestige_popups.h"
#include "screens/main/upgrade_texts.h"
#include "screens/main/upgrades_controller.h"
#include "screens/meta/achievements_controller.h"
#include "shop/shop_controller.h"
#include "support/test_game.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace orvanta;

constexpr std::int64_t c_hour = 3600;

using shorthands::common, shorthands::world;

logic& rules() {
    return logic::current();
}

// Negative once the time has passed.
std::int64_t seconds_until(std::int64_t time) {
    return time - network_time::now_seconds();
}

/// Where the foot of a row lies on the screen as it is drawn, through the slide of its window.
float foot_on_screen(engine::node row) {
    // Adds up the place and the slide of the row and of each parent up to the root: a row 100 high
    // at 300, in a list at 200, in a window slid down by 900, has its foot at 1500. A result above
    // the height of the root means that the foot is still below the screen.
    float foot = row.size().y;
    for (; row; row = row.parent())
        foot += row.position().y + row.offset().y;
    return foot;
}

/// A player past the tutorials, on the built-in configuration unless a test says otherwise.
class economy_windows : public testing::Test {
protected:
    // By default no offer comes up at the start and no looped events are scheduled, so neither
    // opens over the window under test. A derived fixture passes a configuration of its own.
    explicit economy_windows(std::string remote_config =
                                 R"({"show_offer_on_start": false, "events_schedule": {"looped_events_schedule": []}})")
        : game({.remote_config = std::move(remote_config)}, [] {
              // A new world starts the tutorial again.
              logic::enter_world();
              support::skip_tutorials();
          }) {
        game.run(1);
    }

    // Taps in the order given, so a later path may name a control that an earlier tap brings up.
    void tap_all(std::initializer_list<const char*> paths) {
        for (const char* path : paths)
            game.tap(path);
    }

    // Ends the ad as seen to the end, which earns its reward; the tests for an ad broken off tap
    // "ad_close" instead.
    void watch_the_ad() {
        game.tap("ad_done");
        game.run(1);
    }

    // Taps a fixed point whatever lies there and gives a popup half a second to go.
    void tap_away() {
        game.driver().tap({270, 900});
        game.run(0.5);
    }

    /// Gold while the player can pay, slate while not.
    static std::string tone_of(std::string_view path) {
        return engine::scenes::current_root().child(path).get_text("tone");
    }

    support::played_game game;
};

// Upgrades

TEST_F(economy_windows, an_upgrade_is_paid_once_keeps_the_names_of_the_rest_and_survives_a_kill) {
    // The world starts with too little energy for the first upgrade, so its button cannot be
    // tapped yet.
    game.tap("m_upgrades_button");
    EXPECT_FALSE(game.can_tap("row_0/m_buy_button"));

    const std::string second = localization::localize(upgrade_texts::name_key({.index = 1}));
    // The odd 7 must be all that is left, which shows that the price was taken exactly once.
    world().money = rules().m_all_energy_upgrades[0].m_price + 7;
    game.tap("row_0/m_buy_button");
    EXPECT_EQ(world().money, 7);
    // The bought upgrade leaves the list, so the first row now carries the name of the second
    // upgrade. The list stays at 15 rows, numbered 0 to 14.
    EXPECT_EQ(engine::label(window<upgrades_controller>()->self().child("row_0/m_name")).text(), second);
    EXPECT_TRUE(window<upgrades_controller>()->self().child("row_14").is_active());
    EXPECT_FALSE(window<upgrades_controller>()->self().find("row_15"));

    game.tap("m_close");
    EXPECT_FALSE(disasters_controller::instance()->m_upgrades_button->is_selected());
    // The test asks for no save, so the purchase has to be kept by the game itself.
    game.kill();
    game.start();
    EXPECT_EQ(world().activated_upgrades, std::vector{0});
}

// The rows below the bought one move up as they are, on the screen too, and only the row that comes in is filled.
TEST_F(economy_windows, a_purchase_moves_the_rows_below_up_and_fills_only_the_last) {
    game.tap("m_upgrades_button");
    const engine::node list = window<upgrades_controller>()->self().child("m_energy_list");
    auto name_in = [&](int row) { return engine::label(list.child(fmt::format("row_{}/m_name", row))).text(); };
    std::vector<std::string> expected;
    // Collects the names due after the purchase: the first 15 upgrades behind the bought one,
    // passing over those of type level_up, which this list does not show.
    for (int index = 1; index < std::ssize(rules().m_all_energy_upgrades) && std::ssize(expected) < 15; ++index)
        if (rules().m_all_energy_upgrades[index].m_type != logic::upgrade_data::type_t::level_up)
            expected.push_back(localization::localize(upgrade_texts::name_key({.index = index})));
    // Before the purchase the first expected name stands one row lower, in row 1. This confirms
    // the starting point.
    ASSERT_EQ(name_in(1), expected[0]);
    // The nodes are held to tell moving from refilling. Afterwards the second node must itself be
    // row_0, and the node of the bought row must come back at the end as row_14.
    const engine::node bought = list.child("row_0");
    const engine::node second = list.child("row_1");

    world().money = rules().m_all_energy_upgrades[0].m_price;
    game.tap("row_0/m_buy_button");
    EXPECT_EQ(world().activated_upgrades, std::vector{0});
    EXPECT_EQ(list.child("row_0"), second);
    EXPECT_EQ(list.child("row_14"), bought);
    game.run(0.1);
    for (int row = 0; row < 15; ++row) {
        EXPECT_EQ(name_in(row), expected[row]) << row;
        // Names alone could be right with the rows drawn in the wrong places, so each row must
        // also lie below the one before.
        if (row > 0)
            EXPECT_GT(list.child(fmt::format("row_{}", row)).position().y,
                      list.child(fmt::format("row_{}", row - 1)).position().y);
    }
}

// The main screen fills it in ahead only in real time; here by hand, then the first upgrade is bought elsewhere.
TEST_F(economy_windows, a_list_filled_ahead_opens_current_and_its_rows_buy) {
    window<upgrades_controller>()->prepare_all();
    world().money = rules().m_all_energy_upgrades[0].m_price + rules().m_all_energy_upgrades[1].m_price;
    // Bought through the rules and not in the window, so the list filled a moment ago still holds
    // an upgrade that is gone. Opening the window has to bring it up to date.
    ASSERT_TRUE(rules().buy_energy_upgrade(0));

    game.tap("m_upgrades_button");
    const std::string second = localization::localize(upgrade_texts::name_key({.index = 1}));
    EXPECT_EQ(engine::label(window<upgrades_controller>()->self().child("row_0/m_name")).text(), second);
    game.tap("row_0/m_buy_button");
    EXPECT_EQ(world().activated_upgrades, (std::vector{0, 1}));
    EXPECT_EQ(world().money, 0);
}

TEST_F(economy_windows, spending_more_than_a_fiftieth_of_the_investors_needs_a_yes) {
    const auto& upgrades = rules().m_all_dark_energy_upgrades;
    // Makes the price 2.9% of the investors, above the limit of a fiftieth, or 2%. The question
    // gives it as 2%, without the fraction.
    world().investors = upgrades[0].m_price / 0.029;
    tap_all({"m_upgrades_button", "m_tab_button_dark_energy"});
    game.tap("m_dark_energy_list/row_0/m_buy_button");
    EXPECT_TRUE(game.shows("costs 2% of"));
    game.tap("m_no");
    // A "no" must leave nothing bought; the same tap with a "yes" then pays the price once.
    EXPECT_TRUE(world().activated_investor_upgrades.empty());
    tap_all({"m_dark_energy_list/row_0/m_buy_button", "m_yes"});
    EXPECT_EQ(world().spent_investors, upgrades[0].m_price);

    // Exactly a fiftieth is not more than a fiftieth, so this one is bought without a question.
    world().investors = upgrades[1].m_price * 50;
    game.tap("m_dark_energy_list/row_0/m_buy_button");
    EXPECT_EQ(world().activated_investor_upgrades, (std::vector{0, 1}));
}

TEST_F(economy_windows, buying_in_bulk_passes_over_what_is_too_dear_and_never_asks) {
    auto& energy = rules().m_all_energy_upgrades;
    auto& dark = rules().m_all_dark_energy_upgrades;
    // Two upgrades far apart in the list cost 40 each. From 100 both can be paid, which leaves 20,
    // and the dearer ones between them must not stop the purchase.
    energy[20].m_price = energy[2].m_price = 40;
    // Out of 100 investors, 2.5 is over the 2% that needs a yes and 1 is under it. Buying in bulk
    // skips the first instead of asking and takes the second.
    dark[0].m_price = 2.5;
    dark[1].m_price = 1;
    rules().forget_multipliers();
    world().money = 100;
    world().investors = 100;
    // The flag that hiring the bulk manager sets, put in place here without the hire.
    world().fast_upgrade = true;

    game.tap("m_upgrades_button");
    tap_all({"m_energy_fast_activate/m_buy_button", "m_tab_button_dark_energy",
             "m_dark_energy_fast_activate/m_buy_button"});
    EXPECT_EQ(world().activated_upgrades, (std::vector{2, 20}));
    EXPECT_EQ(world().money, 20);
    EXPECT_EQ(world().activated_investor_upgrades, std::vector{1});
    EXPECT_FALSE(is_window_shown<yes_no_dialog>());
}

TEST_F(economy_windows, without_a_bulk_manager_neither_window_lists_one) {
    // The manager is missing from the rules, so the list must not offer one. The flag set below
    // must not bring the button for buying all back either.
    rules().m_fast_activate_villain.reset();
    tap_all({"m_villains_button", "m_tab_button_dark_energy"});
    EXPECT_FALSE(game.shows(localization::localize("MANAGER_FA")));
    world().fast_upgrade = true;
    game.tap("m_upgrades_button");
    EXPECT_FALSE(game.shows(localization::localize("UPGRADES_BUY_ALL")));
}

TEST_F(economy_windows, reality_crystals_for_every_business_lead_to_three_super_upgrades) {
    tap_all({"m_upgrades_button", "m_tab_button_crystals"});
    EXPECT_EQ(tone_of("crystal_row_0/m_use_rc_button"), "slate");
    // Slate does not mean dead: the tap is taken and opens the window that says what is lacking.
    game.tap("crystal_row_0/m_use_rc_button");
    EXPECT_TRUE(is_window_shown<not_enough_controller>());
    tap_away();

    // One for each of the ten rows, so that none is left after the loop.
    common().megatokens = 10;
    game.run(0.1);
    EXPECT_EQ(tone_of("crystal_row_0/m_use_rc_button"), "gold");
    for (int index = 0; index < 10; ++index)
        game.tap("crystal_row_" + std::to_string(index) + "/m_use_rc_button");
    EXPECT_EQ(common().megatokens, 0);
    EXPECT_EQ(tone_of("m_use_pc_button"), "slate");
    game.tap("m_use_pc_button");
    EXPECT_TRUE(is_window_shown<not_enough_controller>());
    tap_away();
    // The prices of the three super upgrades together, 90 in all. The three taps below must use
    // them up exactly.
    common().cryptocoins = 10 + 30 + 50;
    game.run(0.1);
    EXPECT_EQ(tone_of("m_use_pc_button"), "gold");
    for (const char* multiplier : {"x77", "x777", "x7777"}) {
        game.tap("m_use_pc_button");
        EXPECT_TRUE(game.shows(std::string("All profits ") + multiplier));
    }
    EXPECT_EQ(common().cryptocoins, 0);
    // After the third there is nothing left to buy, and the button no longer takes a tap, unlike
    // when it is only slate.
    EXPECT_FALSE(game.can_tap("m_use_pc_button"));
}

// Made in the frame that opens it, the window is first drawn in the next, where its slide shows none of the rows yet.
TEST_F(economy_windows, a_window_made_as_it_opens_makes_one_row_then_and_the_others_after_its_first_drawing) {
    using enum upgrades_controller::tab_name;
    // Tells whether the node exists at all, whether or not it can be seen.
    const auto found = [](std::string_view name) { return bool(engine::scenes::current_root().find(name)); };
    // The show runs up to its first wait within this call, so the checks right below see the
    // window before any further frame has passed.
    engine::start(window<upgrades_controller>()->show(false, tab_crystals));
    EXPECT_TRUE(found("crystal_row_0"));
    EXPECT_FALSE(found("crystal_row_1")) << "the frame that makes the window makes one row";
    game.driver().step();
    EXPECT_FALSE(found("crystal_row_1")) << "the window's first drawing makes none";
    game.driver().step();
    // Brings the positions up to date without another frame, which would make more rows.
    engine::force_layout();
    // After the second step rows 0 to 3 may be there: the one made at once and three more. The
    // foot of row 3 must still lie below the screen, so the player has not yet seen a gap under
    // it.
    EXPECT_FALSE(found("crystal_row_4")) << "three in each frame after";
    EXPECT_GT(foot_on_screen(engine::scenes::current_root().find("crystal_row_3")),
              engine::scenes::current_root().size().y);
    game.run(0.2);
    EXPECT_TRUE(found("crystal_row_9"));

    engine::start(window<achievements_controller>()->show());
    game.run(0.2);
    EXPECT_TRUE(found("milestones_all"));
    EXPECT_FALSE(found("LIFETIME_EARNINGS")) << "the statistics' rows wait for their tab";

    // Shown again, it is drawn in the frame that shows it: the rows in view come at once.
    game.run(1);
    game.tap("m_close");
    // The window exists by now and is shown without being made again, so the rows must not come in
    // portions: row 8 is there in the same call.
    engine::start(window<upgrades_controller>()->show(false, tab_dark_energy));
    EXPECT_TRUE(found("m_dark_energy_list/row_8"));
}

// The window's slide uncovers fewer rows in each frame than come, so that no place in sight lacks its row.
TEST_F(economy_windows, the_rows_of_a_window_made_as_it_opens_come_after_its_first_drawing_ahead_of_its_slide) {
    const auto row = [](int number) {
        return engine::scenes::current_root().find(fmt::format("m_energy_list/row_{}", number));
    };
    engine::start(window<upgrades_controller>()->show(false, upgrades_controller::tab_name::tab_energy));
    EXPECT_TRUE(row(0));
    EXPECT_FALSE(row(1)) << "the frame that makes the window makes one row";
    game.driver().step();
    EXPECT_FALSE(row(1)) << "the window's first drawing makes none";
    // Begins at 2 because one step has been taken above. By the limit of 8 the full set of rows
    // must have been made.
    for (int frame = 2; !row(upgrade_list::c_rows_at_once - 1); ++frame) {
        ASSERT_LT(frame, 8);
        game.driver().step();
        engine::force_layout();
        // Starts at 1 since row 0 is known to exist, then counts the rows without a gap. The foot
        // of the last one must be below the screen, or the slide would uncover a place with no row
        // in it.
        int made = 1;
        while (row(made))
            ++made;
        EXPECT_GT(foot_on_screen(row(made - 1)), engine::scenes::current_root().size().y) << "frame " << frame;
    }
}

TEST_F(economy_windows, the_milestones_of_a_window_made_as_it_opens_show_after_its_first_drawing_ahead_of_its_slide) {
    // A cell can exist and still be inactive, so being found is not enough here.
    const auto shown = [](std::string_view name) {
        const engine::node cell = engine::scenes::current_root().find(name);
        return cell && cell.is_active();
    };
    const auto cell = [](int number) { return fmt::format("milestones_{}", number); };
    engine::start(window<achievements_controller>()->show());
    game.driver().step();
    EXPECT_FALSE(shown(cell(0))) << "neither the frame that makes the window nor its first drawing shows a cell";
    for (int frame = 2; !shown("milestones_all"); ++frame) {
        ASSERT_LT(frame, 8);
        game.driver().step();
        engine::force_layout();
        int made = 0;
        while (shown(cell(made)))
            ++made;
        // With the line for all milestones shown the list is complete, and nothing more has to
        // keep ahead of the slide.
        if (shown("milestones_all"))
            break;
        // The grid has four cells in a line, so a count such as 6 would mean a line shown half
        // filled.
        EXPECT_EQ(made % 4, 0) << "whole lines of the grid";
        EXPECT_GT(foot_on_screen(engine::scenes::current_root().find(cell(made - 1))),
                  engine::scenes::current_root().size().y)
            << "frame " << frame;
    }
}

// Allows one upgrade for an ad in a day and in a session, so that the second one in the test has
// to be paid for in gold.
struct upgrade_for_an_ad : economy_windows {
    upgrade_for_an_ad()
        : economy_windows(
              R"({"show_offer_on_start": false, "ads_upgrade": {"ads_upgrade": {"non_payer": {"active": true, "activation": 0, "daily_limit": 1, "session_limit": 1, "free": 0}}}})") {
    }
};

TEST_F(upgrade_for_an_ad, costs_no_energy_and_then_gold_once_the_ads_are_used_up) {
    world().money = 1e9;
    rules().activate(0);
    rules().upgrade_num(0, 9, true);
    // Raises each price by 50,000 while the energy goes to 0 below, so that an upgrade wrongly
    // charged in energy would show in the last check.
    for (auto& upgrade : rules().m_all_energy_upgrades)
        upgrade.m_price += 50'000;
    rules().hire_villain(rules().m_villains[0]);
    world().money = 0;
    common().gold = 10;
    game.run(1);

    game.tap("m_upgrades_button");
    // The first upgrade costs an ad and leaves the 10 gold alone. The second tap on the same
    // button finds the ads used up and takes the 10.
    game.tap("m_ads_upgrade_item/m_buy_button");
    watch_the_ad();
    EXPECT_EQ(world().activated_upgrades.size(), 1);
    EXPECT_EQ(common().gold, 10);
    game.tap("m_ads_upgrade_item/m_buy_button");
    EXPECT_EQ(world().activated_upgrades.size(), 2);
    EXPECT_EQ(common().gold, 0);
    EXPECT_GE(world().money, 0);
}

// Managers

TEST_F(economy_windows, a_hired_manager_leaves_the_list_works_and_is_saved_at_once) {
    world().money = 1e3;
    rules().activate(0);
    // Exactly the price. The check after the hire asks only for less than that and not for zero,
    // because the business may have earned something in the meantime.
    world().money = rules().m_villains[0].price;
    game.tap("m_villains_button");
    game.tap("row_0/m_buy_button");
    EXPECT_FALSE(game.shows("Cousin Kev"));
    EXPECT_TRUE(game.shows("On the team!")) << "a hire has its moment";
    EXPECT_LT(world().money, rules().m_villains[0].price);
    // The words about the hire are there for a moment only and must be gone after this.
    game.run(1.5);
    EXPECT_FALSE(game.shows("On the team!"));
    game.kill();
    game.start();
    EXPECT_TRUE(world().businesses[0].has_manager);
    EXPECT_TRUE(common().first_ever_manager_bought);
}

TEST_F(economy_windows, the_energy_discount_managers_name_the_discount_that_they_give) {
    // Each is listed once its business has a manager.
    for (int each = 0; each < static_cast<int>(world().businesses.size()); ++each)
        world().businesses[each].has_manager = true;
    // The share is written as every other number of the game, with "." whatever the language.
    localization::set_language(localization::language_name::russian, true);
    game.tap("m_villains_button");
    game.run(1);
    EXPECT_TRUE(game.shows("дешевле на 99.999%")) << game.describe_screen();
}

TEST_F(economy_windows, managers_for_investors_cost_no_energy) {
    // A thousand times both prices together, so neither hire comes near the share of investors
    // that needs a yes.
    const double price = rules().m_small_discount_villains[0].price + rules().m_fast_activate_villain->price;
    world().investors = price * 1000;
    const double money = world().money;
    // The lower row is tapped first: a hired manager leaves the list, and the rows below it would
    // move up and change their numbers.
    tap_all({"m_villains_button", "m_tab_button_dark_energy", "m_dark_energy_list/row_2/m_buy_button",
             "m_dark_energy_list/row_0/m_buy_button"});
    EXPECT_TRUE(world().fast_upgrade);
    EXPECT_TRUE(world().businesses[rules().m_small_discount_villains[0].disaster_id].has_small_cheaper_manager);
    EXPECT_DOUBLE_EQ(world().spent_investors, price);
    EXPECT_EQ(world().money, money);
}

// Prestige

struct claim_case {
    const char* name;
    std::int64_t free_claims;
    bool has_pass;
    // Tapped in this order after the reset button, up to the point where the claim is made or
    // given up.
    std::vector<const char*> taps;
    // What the claim must bring. 0 means that the player backed out, so there is no result to
    // confirm with "m_ok".
    double investors;
    std::int64_t gold_left;
    // Whether the level of 25 set on the second business is still there after the claim.
    bool keeps_businesses;
};

struct claiming_investors : economy_windows, testing::WithParamInterface<claim_case> {};

// Sets up a world with something to claim, goes through the taps of one case and looks at the
// balances after a kill, so that only what was saved counts.
TEST_P(claiming_investors, gives_and_takes_what_was_chosen) {
    const claim_case& expected = GetParam();
    game.tap("m_time_travel_button");
    // A fresh world has nothing to claim yet, and the button must say so.
    EXPECT_FALSE(game.can_tap("m_reset_button"));
    game.tap("m_close");

    world().businesses[1].level = 25;
    // Sized so that the plain claim comes to 10 investors, the number that the cases are written
    // for.
    world().lifetime_money = rules().get_dark_energy_multiplier() * 100;
    common().gold = 25;
    common().available_free_investor_claims = expected.free_claims;
    common().is_perm_no_ads_pass_purchased = expected.has_pass;
    // The case that backs out claims nothing, so the values set by hand are saved here to be found
    // after the kill.
    application::instance().save();
    game.tap("m_time_travel_button");
    game.tap("m_reset_button");
    EXPECT_TRUE(rules().m_paused);
    for (const char* path : expected.taps) {
        game.tap(path);
    }
    if (expected.investors > 0)
        game.tap("m_ok");
    game.run(0.5);

    // Whichever way the choice ended, backing out included, the world must run again and the reset
    // button must be back.
    EXPECT_FALSE(rules().m_paused);
    EXPECT_TRUE(window<dark_energy_controller>()->m_reset_button.is_active());
    game.kill();
    game.start();
    EXPECT_NEAR(world().investors, expected.investors, 1e-6);
    EXPECT_EQ(common().gold, expected.gold_left);
    EXPECT_EQ(common().available_free_investor_claims, 0);
    EXPECT_EQ(world().businesses[1].level == 25, expected.keeps_businesses);
}

// The plain claim gives 10 and the bonus makes it 13, for an ad seen to the end or for the pass,
// which needs no ad. An ad closed early leaves the 10. Keeping the businesses takes 20 of the 25
// gold unless a free claim is there, and backing out at the bonus takes neither gold nor claim.
INSTANTIATE_TEST_SUITE_P(
    , claiming_investors,
    testing::Values(claim_case{"start_over", 0, false, {"m_use_button", "m_skip_button"}, 10, 25, false},
                    claim_case{"with_an_ad", 0, false, {"m_use_button", "m_watch_button", "ad_done"}, 13, 25, false},
                    claim_case{
                        "ad_closed_early", 0, false, {"m_use_button", "m_watch_button", "ad_close"}, 10, 25, false},
                    claim_case{"with_a_pass", 0, true, {"m_use_button", "m_watch_button"}, 13, 25, false},
                    claim_case{"keep_for_gold", 0, false, {"m_use_crystals_button", "m_skip_button"}, 10, 5, true},
                    claim_case{"free_claim", 1, false, {"m_skip_button"}, 10, 25, true},
                    claim_case{"back_out_at_the_bonus", 0, false, {"m_use_crystals_button", "m_close"}, 0, 25, true}),
    [](const auto& row) { return row.param.name; });

TEST_F(economy_windows, keeping_the_progress_for_gold_reads_out_of_reach_until_the_gold_is_there) {
    // The price handed to the window is 20, so 15 leaves 5 missing.
    common().gold = 15;
    engine::start(window<using_time_stone_controller>()->show_and_wait(1e6, 20));
    game.run(0.5);
    EXPECT_EQ(tone_of("m_use_crystals_button"), "slate");
    game.tap("m_use_crystals_button");
    EXPECT_TRUE(game.shows("Missing: 5 Mind Crystals"));
    tap_away();
    game.tap("m_close");
    // Exactly the price is enough, and the window must notice the new balance while it is open.
    common().gold = 20;
    game.run(0.1);
    EXPECT_EQ(tone_of("m_use_crystals_button"), "gold");
}

// The exchanges

TEST_F(economy_windows, energy_becomes_power_crystals_and_those_reality_crystals) {
    // Enough for exactly two. The count starts at its lowest, so it cannot go down; two taps make
    // it three, which is too dear, and one back makes it two, which takes all the energy.
    world().money = rules().get_price_of_power_crystals_to_create(2);
    tap_all({"m_multivers_button", "m_exchange_tab_button"});
    EXPECT_FALSE(game.can_tap("m_decrease_button"));
    tap_all({"m_increase_button", "m_increase_button"});
    EXPECT_FALSE(game.can_tap("m_create_power_crystals_button"));
    tap_all({"m_decrease_button", "m_create_power_crystals_button", "m_ok"});
    EXPECT_EQ(world().money, 0);
    EXPECT_EQ(common().cryptocoins, 2);
    EXPECT_EQ(world().cryptocoins_created, 2);

    // One crystal short of the 10 that a reality crystal costs, and 10 gold short of the 180 for
    // ten of them. The 170 is still plenty for a single one, so that button alone is gold.
    common().cryptocoins = 9;
    common().gold = 170;
    game.tap("m_megatoken_tab_button");
    EXPECT_EQ(tone_of("m_buy_1rc_using_pc_button"), "slate");
    EXPECT_EQ(tone_of("m_buy_10rc_using_mc_button"), "slate");
    EXPECT_EQ(tone_of("m_buy_1rc_using_mc_button"), "gold");
    game.tap("m_buy_1rc_using_pc_button");
    EXPECT_TRUE(is_window_shown<not_enough_controller>());
    tap_away();
    game.tap("m_buy_10rc_using_mc_button");
    EXPECT_TRUE(game.shows("Missing: 10 Mind Crystals"));
    tap_away();
    // Once the message about missing gold is gone the shop is open, and it must be closed to get
    // back to the exchange.
    EXPECT_TRUE(is_window_shown<shop_controller>());
    game.tap("m_close");
    // Both balances now match the prices exactly, so after both purchases nothing may be left, and
    // the crystals come to 1 + 10 = 11.
    common().cryptocoins = 10;
    common().gold = 180;
    game.run(0.1);
    EXPECT_EQ(tone_of("m_buy_1rc_using_pc_button"), "gold");
    EXPECT_EQ(tone_of("m_buy_10rc_using_mc_button"), "gold");
    tap_all({"m_buy_1rc_using_pc_button", "m_ok", "m_buy_10rc_using_mc_button"});
    game.kill();
    game.start();
    EXPECT_EQ(common().megatokens, 11);
    EXPECT_EQ(common().cryptocoins + common().gold, 0);
}

TEST_F(economy_windows, declining_to_spend_gold_costs_nothing_and_can_be_thought_over) {
    // Switched on in the configuration in use, so that spending gold asks first.
    config::current().confirm_of_hard_expend = true;
    common().gold = 20;
    tap_all({"m_multivers_button", "m_megatoken_tab_button", "m_buy_1rc_using_mc_button", "m_no"});
    EXPECT_EQ(common().gold, 20);
    // The "no" left the window as it was, so the same button can be tapped again straight away.
    tap_all({"m_buy_1rc_using_mc_button", "m_yes"});
    EXPECT_EQ(common().megatokens, 1);
}

TEST_F(economy_windows, an_express_warp_pays_only_after_its_film) {
    world().money = 1e3;
    // The hire takes part of the 1e3. While the energy stays below 1e3 during the film, the warp
    // has not paid yet.
    rules().hire_villain(rules().m_villains[0]);
    common().quick_warps_available = 1;
    engine::start(disasters_controller::instance()->on_quick_time_warp_button());
    game.run(1.5);
    EXPECT_TRUE(is_window_shown<time_warp_animation>());
    EXPECT_LT(world().money, 1e3);
    game.tap("m_ok");
    // Ten times what the player began with: the pay of the warp, which comes with the tap that
    // ends its film.
    EXPECT_GT(world().money, 1e4);
}

// Game over

TEST_F(economy_windows, a_finished_world_offers_its_reward_at_each_start_until_it_is_taken) {
    // Long over, so that no event announces itself.
    common().tutorial_basic_event_start_time = 1;
    common().show_rate_app = false;
    for (int index = 0; index < std::ssize(world().businesses); ++index) {
        world().businesses[index].active = true;
        // Each business stands at its top level except the first, which lacks one.
        world().businesses[index].level = rules().get_max_level(index) - (index == 0 ? 1 : 0);
    }
    // The last level is added through the rules and not written into the world, because it is this
    // step that has to notice the end and bring up the window.
    rules().upgrade_num(0, 1, true);
    game.run(1);
    EXPECT_TRUE(is_window_shown<game_over_controller>());

    game.restart();
    // Read after the restart, so that the check counts the reward alone. The first "no" must leave
    // the offer open, and the later "yes" pays the 100.
    const std::int64_t gold = common().gold;
    tap_all({"m_reset_button", "m_no", "m_reset_button", "m_yes", "m_ok"});
    EXPECT_EQ(common().gold, gold + 100);
    EXPECT_FALSE(rules().is_game_over());
    EXPECT_FALSE(is_window_shown<game_over_controller>());
}

// Boosts

TEST_F(economy_windows, each_ad_adds_a_period_of_speed_while_boosts_are_left) {
    world().speed_multipliers_available = 2;
    game.finish(window<boost_controller>()->show());
    // An ad closed early gives no time. It must not use up a boost either, since both ads below
    // still count.
    tap_all({"m_show_ad_button", "ad_close"});
    EXPECT_EQ(world().speed_multipliers_end_time, 0);
    for (int ad = 0; ad < 2; ++ad) {
        game.tap("m_show_ad_button");
        watch_the_ad();
        tap_away();
    }
    // Two periods of four hours each. The minute of tolerance is for the time that passes during
    // the ads.
    EXPECT_NEAR(seconds_until(world().speed_multipliers_end_time), 8 * c_hour, 60);
    EXPECT_TRUE(is_window_shown<boost_controller>());
    EXPECT_FALSE(game.can_tap("m_show_ad_button"));
}

TEST_F(economy_windows, the_profit_boost_grows_by_a_period_for_gold_and_for_an_ad_under_either_rule) {
    common().gold = 10;
    // Set by the callback through a reference, so it is declared before the window is shown.
    bool closed = false;
    game.finish(window<profit_boost_controller>()->show([&] { closed = true; }));
    game.tap("m_use_crystals_button");
    tap_away();
    EXPECT_EQ(common().gold, 0);
    for (const bool new_rule : {false, true}) {
        config::current().use_new_profit_boost = new_rule;
        game.tap("m_show_ad_button");
        watch_the_ad();
        tap_away();
    }
    // One period for the 10 gold and one for an ad under each rule: three times four hours.
    EXPECT_NEAR(seconds_until(world().profit_multipliers_end_time), 12 * c_hour, 60);
    EXPECT_EQ(world().profit_multipliers_available, 7);

    common().is_perm_no_ads_pass_purchased = true;
    // With the pass there is no ad to watch. The tap alone gives the boost and ends the window,
    // which calls back.
    game.tap("m_show_ad_button");
    EXPECT_TRUE(closed);
}

TEST_F(economy_windows, the_timer_popup_tops_the_boost_up_no_further_than_its_cap) {
    config::current().use_new_profit_boost = true;
    // Begins two hours below the cap of 32. A whole period of four hours would make 34, so only
    // part of it may be added.
    rules().on_profit_boosted(true, 30 * c_hour);
    game.finish(window<profit_boost_controller0>()->show());
    game.tap("m_show_ad_button");
    watch_the_ad();
    EXPECT_NEAR(profit_boost_controller0::time_remain(), 32 * c_hour, 5);
}

TEST_F(economy_windows, an_ad_boosts_one_business) {
    engine::start(window<disaster_boost_controller>()->show_and_wait(3));
    game.tap("m_show_ad_button");
    watch_the_ad();
    EXPECT_TRUE(rules().is_disaster_boosted(3));
    // A neighbour is checked as well, so that a boost given to all businesses would not pass.
    EXPECT_FALSE(rules().is_disaster_boosted(2));
}

TEST_F(economy_windows, the_tap_boost_lives_on_taps_and_cools_down_when_they_stop_or_the_player_leaves) {
    // Short times of the test's own, so that the waits below can be counted: the boost ends after
    // 3 seconds without a tap, and 10 more must pass before the next start.
    rules().m_event_click_boost_duration_s = 3;
    rules().m_event_click_boost_cooldown_s = 10;
    popups2::instance()->get<click_boost_controller>()->self().set_position({0, 900});
    game.tap("m_start_button");
    for (int tap = 0; tap < 10; ++tap)
        game.tap("m_click_button");
    EXPECT_TRUE(click_boost_controller::is_available());
    // Ten taps renew the time but do not add up: it never stands above the full 3 seconds.
    EXPECT_LE(application::instance().m_event_click_boost_timer, 3);

    game.run(3);
    EXPECT_FALSE(click_boost_controller::is_available());
    EXPECT_FALSE(game.can_tap("m_start_button"));
    // One second more than the cooldown, so the start button takes a tap again.
    game.run(11);
    game.tap("m_start_button");
    game.away(1);
    EXPECT_FALSE(click_boost_controller::is_available());
    // Leaving ended the boost and began a new cooldown of 10 seconds, of which more than half must
    // still be ahead.
    EXPECT_GT(seconds_until(world().click_boost_availability_time), 5);
}

} // namespace

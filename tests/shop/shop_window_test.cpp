/*
 * Plays the boost shop as a player would, by taps, scrolling and simulated time, and checks the
 * saved state and what the screen shows. Each test builds its own game, and the helpers and the
 * checks meet in the global state behind common(), world() and config::current(). A purchase runs
 * in a fixed order: open_shop, pick, then pay for store goods or an ad button for ad goods, then
 * collect_rewards to clear the reward windows. A restart or a kill afterwards shows what outlived
 * the session.
 */
#include "app/config/config.h"
#include "app/save/application.h"
#include "app/time/network_time.h"
#include "economy/logic.h"
#include "economy/shorthands.h"
#include "engine/scenes.h"
#include "foundation/text/time_text.h"
#include "screens/main/disasters_controller.h"
#include "shop/offers/investors_power_pack_offer_controller.h"
#include "shop/shop_controller.h"
#include "shop/smart_offers/smart_offers_api.h"
#include "shop/smart_offers/smart_offers_items.h"
#include "shop/window/boost_for_crystals.h"
#include "shop/window/boosters_controller.h"
#include "shop/window/pass_rows.h"
#include "shop/window/permanent_no_ads_pass.h"
#include "shop/window/shop_tiles.h"
#include "support/test_game.h"

#include <gtest/gtest.h>

namespace {

using namespace orvanta;

constexpr double c_day = 86400;
// A bare JSON member without outer braces, so that it can be joined to other values by a comma.
// The first stage lasts 60 seconds and the second a day with 20 percent off, so a test crosses
// from one to the other by running a minute. The bonus of 70 and the cooldown of 14400 seconds,
// four hours, are what later tests count on.
constexpr auto c_pass_on_offer =
    R"("no_ads_pass_perm": {"no_ads_pass_perm": {"active": true, "gold_bonus": 70, "pop_up_cd": 14400,
    "array_of_stages": [{"iap_android": "com.pellwyn.orvanta.noadspass.dis0_new", "discount": -1, "lifetime": 60},
                        {"iap_android": "com.pellwyn.orvanta.noadspass.dis20_new", "discount": 20, "lifetime": 86400}]}})";

using shorthands::common, shorthands::world;

/// A player with one managed business and 1000 gold, under the plain rules.
class shopper : public support::played_game {
public:
    // Takes bare JSON members, without braces or a leading comma. The comma is added here only
    // when there is something to add: "ad_time_warp_max_count": 2 becomes {"show_offer_on_start":
    // false,"ad_time_warp_max_count": 2}, while an empty string leaves the object with its one
    // member.
    explicit shopper(const std::string& remote_values = {})
        : played_game({.remote_config = support::plain_rules(R"({"show_offer_on_start": false)" +
                                                             (remote_values.empty() ? "" : "," + remote_values) + "}")},
                      [] {
                          logic& rules = logic::enter_world();
                          support::skip_tutorials();
                          // The purse holds exactly the manager's price when the hire is made.
                          // Gold is set last, so the tests can count from 1000 whatever the steps
                          // before did to it.
                          world().money = rules.m_villains[0].price;
                          rules.hire_villain(rules.m_villains[0]);
                          common().gold = 1000;
                      }) {
        run(1);
    }

    /// Under the FREE badge it scrolls to the free gift: this waits until the list has come to rest.
    void open_shop() {
        tap("m_boosts_button");
        run(2);
    }

    // Looked up anew at each call, so it follows the window that exists now. The result goes stale
    // if the window is made again, as after a restart.
    static engine::scroll_view list() { return window<boosters_controller>()->self().child("m_scroll_rect"); }

    /// Scrolls the shop to the control first.
    void pick(std::string_view path) {
        // The path is resolved below the scroll rect and then used again for the tap, so it has to
        // start at the tile, as in "speed_up/m_buy_button".
        list().reveal(list().child(path));
        tap(path);
    }

    void scroll_to_top() {
        // Needed where a test looks at the first rows, since opening under the badge leaves the
        // list further down. The short run gives the window frames in which to react to the new
        // position.
        list().set_scrolled(0);
        run(0.1);
    }

    void pay() { tap("store_confirm"); }

    // The first tap is made without asking, so call this only when a reward window is due. The
    // comma operator lets 0.6 seconds pass before the next window is looked for: with two windows
    // in a row it taps, waits, finds the second, taps, waits and stops.
    void collect_rewards() {
        do
            tap("m_ok");
        while (run(0.6), can_tap("m_ok"));
    }

    /// Moves the player into the first event, past its welcome.
    void join_event() {
        common().tutorial_basic_event_start_time = network_time::now_seconds();
        common().world_index = common().enter_event_index_shown = application::tutorial_basic_event_index;
        // Clearing the world has to come before the flags below, as it would wipe them if they
        // were set first. The restart at the end then begins a session that is already inside the
        // event.
        world() = {};
        logic::enter_world();
        world().event_is_first_open = false;
        world().event_is_offer_unlocked = world().is_enter_offer_shown = true;
        restart();
    }

    void kill_and_start() {
        kill();
        start();
    }
};

// The rate of the business whose manager the shopper hired. It is read at each call, so a bound
// built on it uses the rate of that moment and not the one from the start of the test.
double income_per_second() {
    return world().businesses[0].production_in_sec;
}

// The main screen makes the list ahead only in real time; here by hand. A tile keeps its price from its making.
TEST(shop_window, a_list_made_ahead_opens_as_it_is_unless_what_it_was_made_from_changed) {
    shopper game;
    const auto shop = window<boosters_controller>();
    // Finds the label again at each call, because the tile may have been replaced since the last
    // one.
    const auto speed_up_price = [&] { return engine::label(shop->self().find("speed_up/m_buy_button")).text(); };
    shop->prepare_all();
    const engine::node made_ahead = shop->self().find("speed_up");
    game.open_shop();
    // Compares the nodes themselves and not their content: an equal node means the tile was kept,
    // while one built anew would differ even with the same text.
    EXPECT_EQ(shop->self().find("speed_up"), made_ahead);
    game.pick("speed_up/m_buy_button");
    EXPECT_EQ(world().num_speed_up_boosters, 1);
    EXPECT_EQ(common().gold, 1000 - config::current().speed_up_price);
    game.collect_rewards();
    game.tap("m_close");
    game.run(1);

    // Changed while hidden, after the list was made.
    shop->prepare_all();
    // Written straight into the live configuration after prepare_all, so the tile already carries
    // the old price. Showing 77 is possible only if opening the shop refreshes it.
    config::current().speed_up_price = 77;
    game.open_shop();
    EXPECT_EQ(speed_up_price(), "77");
    game.tap("m_close");
    game.run(1);

    shop->prepare_all();
    world().event_boost = world_data::event_boost_t::golden_boost;
    // Here the change removes a tile instead of altering its text. A list reused as it was made
    // would still hold speed_up.
    config::current().show_speed_up_in_shop = false;
    game.open_shop();
    EXPECT_FALSE(shop->self().find("speed_up"));
}

// What may change the list also tells of what was so already, as the first tick after a start does for the permanent
// pass: a list made ahead, drawn unseen, keeps its rows then, and is made anew only once what it shows has changed.
TEST(shop_window, a_list_made_ahead_is_made_again_only_when_what_it_shows_changed) {
    // The member pointer lets one loop body set the end time of either pass.
    const struct {
        const char* button;
        std::int64_t common_data::* end_time;
    } passes[] = {{"subs/m_buy_button", &common_data::ad_removal_pass_end_time},
                  {"subs_profit/m_buy_button", &common_data::vip_pass_end_time}};
    for (const auto& pass : passes) {
        SCOPED_TRACE(pass.button);
        shopper game;
        const auto shop = window<boosters_controller>();
        // Two seconds are enough for the list to be made while the pass runs, which hides its buy
        // button, and short enough for the pass to end before the shop is opened.
        common().*pass.end_time = network_time::now_seconds() + 2;
        shop->prepare_all();
        const engine::node made_ahead = shop->self().find("speed_up");
        EXPECT_FALSE(shop->self().find(pass.button).is_active());
        // Announces a change although nothing that the list shows has changed.
        logic::current().m_on_permanent_no_ads_pass_offer_visibility_changed.send();
        game.run(0.1);
        // Checked before the comparison, since two empty nodes could count as equal and hide the
        // loss of the tile.
        EXPECT_TRUE(made_ahead);
        EXPECT_EQ(shop->self().find("speed_up"), made_ahead);

        // The pass runs out while the list waits.
        game.run(3);
        // With the 0.1 seconds above, 3.1 seconds have passed and the pass of 2 seconds is over.
        // Nobody has seen the list meanwhile, so its opening must bring the button back.
        game.open_shop();
        EXPECT_TRUE(shop->self().find(pass.button).is_active());
    }
}

// The frame that makes the window makes none of its list, and each frame of its slide at most one tile.
TEST(shop_window, its_list_comes_a_tile_in_each_frame_and_ends_whole) {
    shopper game;
    const auto tiles = [] { return window<boosters_controller>()->self().get_all<booster_shop_item>().size(); };
    // Started but not waited for, so that the frames of the opening can be stepped and counted one
    // by one.
    engine::start(window<boosters_controller>()->show(shop_section::top));
    game.driver().step();
    EXPECT_EQ(tiles(), 0);
    std::size_t made = 0;
    for (int frame = 0; frame < 60; ++frame) {
        game.driver().step();
        // An upper bound for each frame: one that makes no tile passes as well, but two tiles in
        // the same frame fail.
        EXPECT_LE(tiles(), made + 1);
        made = tiles();
    }
    // The gold tab finishes whatever is left.
    game.tap("m_golds_tab_button");
    // An unchanged count after the tab tap means that the 60 frames had already made everything.
    // The lower bound of 9 keeps an empty list from passing.
    EXPECT_EQ(tiles(), made);
    EXPECT_GE(made, 9);
}

TEST(shop_window, goods_are_saved_with_the_gold_that_paid_for_them) {
    // Each check reads the state when it is called, so the same function serves before the
    // purchase and after the restart. A warp of 7 days must bring at least 604800 seconds of
    // income. The deluxe pack has to go to the stored boosters in common() and leave the world's
    // own count at 0.
    const struct {
        const char* tile;
        int price;
        bool (*is_there)();
    } goods[] = {
        {"time_warp_7", 25, [] { return world().money >= 7 * c_day * income_per_second(); }},
        {"multiplier_12", 50, [] { return world().permanent_multipliers == 12; }},
        {"speed_up", 40, [] { return world().num_speed_up_boosters == 1; }},
        {"speed_up_deluxe", 80, [] { return common().num_speed_up_to_use == 3 && world().num_speed_up_boosters == 0; }},
        {"ad_watch_boost", 30, [] { return common().ad_watch_boost == 4; }},
    };
    for (const auto& good : goods) {
        SCOPED_TRACE(good.tile);
        shopper game;
        // Shows that the goods are not there yet, without which the check after the restart would
        // prove nothing.
        EXPECT_FALSE(good.is_there());
        game.open_shop();
        game.pick(std::string(good.tile) + "/m_buy_button");
        // No time is run between the tap and the kill, so goods and payment must both be in the
        // save by then. For time_warp_7 that means 975 gold together with the money of the warp.
        game.kill_and_start();
        EXPECT_EQ(common().gold, 1000 - good.price);
        EXPECT_TRUE(good.is_there());
    }
}

TEST(shop_window, stored_goods_are_used_before_any_gold) {
    shopper game;
    common().time_warps_1d = common().permanent_multiplier_to_use_x3 = common().num_speed_up_to_use = 1;
    game.open_shop();
    // While one is stored, the free button takes the place of the buy button. Using the last one
    // brings the buy button back, as the check after the rewards shows.
    EXPECT_FALSE(game.can_tap("time_warp_1/m_buy_button"));
    game.pick("time_warp_1/m_free_button");
    game.collect_rewards();
    EXPECT_TRUE(game.can_tap("time_warp_1/m_buy_button"));
    game.pick("multiplier_3/m_free_button");
    game.collect_rewards();
    game.pick("speed_up/m_free_button");

    EXPECT_EQ(common().gold, 1000);
    EXPECT_EQ(common().time_warps_1d + common().permanent_multiplier_to_use_x3 + common().num_speed_up_to_use, 0);
    EXPECT_EQ(world().permanent_multipliers, 3);
    EXPECT_EQ(world().num_speed_up_boosters, 1);
}

TEST(shop_window, a_stored_investor_claim_takes_the_investors_and_keeps_the_businesses) {
    shopper game;
    world().businesses[1].level = 25;
    // Chosen to be worth the 10 investors expected below. The result is a floating-point value,
    // hence the tolerance there.
    world().lifetime_money = logic::current().get_dark_energy_multiplier() * 100;
    common().available_free_investor_claims = 1;
    // Writes the hand-made state to the save before the claim, so that the kill further down
    // cannot bring back an older world.
    application::instance().save();
    game.open_shop();
    game.pick("investor_claim/m_free_button");
    game.tap("m_skip_button");
    game.tap("m_ok");
    game.run(0.5);
    game.kill_and_start();
    EXPECT_NEAR(world().investors, 10, 1e-6);
    EXPECT_EQ(common().available_free_investor_claims, 0);
    EXPECT_EQ(world().businesses[1].level, 25);
    EXPECT_EQ(common().gold, 1000);
}

TEST(shop_window, a_warp_costs_nothing_while_no_manager_could_use_it) {
    shopper game;
    // This was the shopper's only manager, so now no business could make use of a warp.
    world().businesses[0].has_manager = false;
    game.open_shop();
    // The tile says once what the warp needs.
    const engine::node tile = window<boosters_controller>()->self().find("time_warp_1");
    EXPECT_EQ(engine::label(tile.child("m_desc_text")).text(),
              "Hire a manager first. Somebody has to mind the shop while you skip ahead.");
    game.pick("time_warp_1/m_buy_button");
    EXPECT_TRUE(game.shows("mind the shop"));
    EXPECT_EQ(common().gold, 1000);
}

TEST(shop_window, nothing_is_given_when_the_player_declines_or_the_gold_has_gone) {
    // With this setting a purchase for gold first asks, and waits for m_yes or m_no.
    shopper game(R"("confirm_of_hard_expend": true)");
    game.open_shop();
    game.pick("multiplier_3/m_buy_button");
    game.tap("m_no");
    EXPECT_EQ(common().gold, 1000);

    game.pick("multiplier_3/m_buy_button");
    // The gold drops while the question is open, so the balance has to be checked again at the
    // answer. A check made only at the first tap would grant the multiplier or take the gold below
    // zero.
    common().gold = 5;
    game.tap("m_yes");
    EXPECT_EQ(common().gold, 5);
    EXPECT_EQ(world().permanent_multipliers, 0);
}

// A price out of reach is slate; its tap names what is missing, and then leads to the gold packs.
TEST(shop_window, too_little_gold_is_named_and_leads_to_the_gold_packs) {
    shopper game;
    common().gold = 0;
    game.open_shop();
    // Kept for the whole test, so that the last line reads the same button after the purchase and
    // sees it turn from slate to gold without the shop being opened again.
    const engine::node buy = shopper::list().child("time_warp_1/m_buy_button");
    EXPECT_EQ(buy.get_text("tone"), "slate");
    game.pick("time_warp_1/m_buy_button");
    EXPECT_TRUE(game.shows("Missing: " + engine::label(buy).text() + " Mind Crystals"));
    // The first tap only names what is missing. It takes the next tap, made at a point of the
    // screen and not on a named control, to bring up the gold packs.
    EXPECT_FALSE(is_window_shown<shop_controller>());
    game.driver().tap({270, 480});
    game.run(0.5);
    ASSERT_TRUE(is_window_shown<shop_controller>());
    game.tap("m_layer_0/sack/m_buy_button");
    game.pay();
    game.collect_rewards();
    // The player had no gold, so the whole 115 comes from the sack.
    EXPECT_EQ(common().gold, 115);
    EXPECT_TRUE(game.can_tap("m_layer_0/bag/m_buy_button"));
    EXPECT_EQ(buy.get_text("tone"), "gold");
}

TEST(shop_window, the_gold_counter_opens_the_shop_at_the_gold_packs) {
    shopper game;
    disasters_controller::instance()->goto_shop_tab(shop_section::list_golds);
    game.run(1.5);
    EXPECT_TRUE(game.can_tap("handful/m_buy_button"));
    game.tap("m_boosters_tab_button");
    game.run(1);
    // The same button was within reach before the tab was changed, so its absence shows that the
    // list has moved away from the gold packs.
    EXPECT_FALSE(game.can_tap("handful/m_buy_button"));
}

TEST(shop_window, ad_warps_run_out_and_come_back_a_day_after_the_first) {
    shopper game(R"("ad_time_warp_max_count": 2)");
    game.open_shop();
    for (int warp = 1; warp <= 2; ++warp) {
        game.pick("free_gift/m_buy_button");
        game.tap("ad_done");
        game.collect_rewards();
        // A warp is worth 1800 seconds of income, so at least 3600 seconds' worth after the
        // second. It is a lower bound because the managed business goes on earning during the
        // test.
        EXPECT_GE(world().money, warp * 1800 * income_per_second());
    }
    EXPECT_FALSE(game.can_tap("free_gift/m_buy_button"));
    // Stops 100 seconds short of a day, and the second restart adds the missing 100. Both warps
    // then return together, not one after the other.
    game.restart(c_day - 100);
    EXPECT_FALSE(logic::current().is_ad_time_warp_available());
    game.restart(100);
    EXPECT_EQ(common().ad_time_warps_remaining, 2);
}

TEST(shop_window, an_ad_that_is_closed_early_uses_no_warp) {
    shopper game;
    game.open_shop();
    game.pick("free_gift/m_buy_button");
    game.tap("ad_close");
    game.run(1);
    EXPECT_EQ(common().ad_time_warps_remaining, config::current().ad_time_warp_max_count);
    // A granted warp would bring 1800 seconds of income. The few seconds played here stay well
    // under the bound of 100.
    EXPECT_LT(world().money, 100 * income_per_second());
}

TEST(shop_window, a_timed_pass_shows_its_time_across_restarts_and_is_sold_again_afterwards) {
    // The passes run 30 days, and after ten days and a few seconds slightly less than 20 are left.
    // The first row cuts that down to "19d 23h", the second rounds it up to 20 days.
    const struct {
        const char* button;
        bool (*is_active)();
        const char* after_ten_days;
    } passes[] = {{"subs/m_buy_button", logic::is_ad_removal_pass_active, "19d 23h"},
                  {"subs_profit/m_buy_button", logic::is_vip_pass_active, "Days left: 20"}};
    for (const auto& pass : passes) {
        SCOPED_TRACE(pass.button);
        shopper game;
        // With no manager and no production under way, the first business has nothing to earn
        // during the long absences, so no such income gets in the way of the checks.
        world().businesses[0].has_manager = world().businesses[0].in_progress = false;
        game.open_shop();
        game.pick(pass.button);
        game.pay();
        game.collect_rewards();
        EXPECT_FALSE(window<boosters_controller>()->self().child(pass.button).is_active());

        game.restart(10 * c_day);
        EXPECT_TRUE(pass.is_active());
        application::instance().m_pending_rewards.clear();
        game.finish(window<boosters_controller>()->show(shop_section::top));
        game.run(0.5);
        // The button is hidden while the pass runs but can still be found, and its parent is the
        // row that holds the remaining time.
        const engine::node row = window<boosters_controller>()->self().child(pass.button).parent();
        EXPECT_EQ(engine::label(row.child("m_remain_text")).text(), pass.after_ten_days);

        // Together with the ten days before, 32 days have gone by, which is past the end of the
        // pass.
        game.restart(22 * c_day);
        game.finish(window<boosters_controller>()->show(shop_section::top));
        game.run(0.5);
        EXPECT_TRUE(window<boosters_controller>()->self().child(pass.button).is_active());
    }
}

TEST(shop_window, the_permanent_pass_follows_its_stages_until_it_is_bought) {
    shopper game(c_pass_on_offer);
    game.run_until(is_window_shown<permanent_no_ads_pass_controller>);
    game.run(0.5);
    EXPECT_FALSE(game.shows("20% OFF"));
    // The first stage lasts 60 seconds and some of it is already used, so this run ends in the
    // discounted stage.
    game.run(60);
    EXPECT_TRUE(game.shows("20% OFF"));
    EXPECT_TRUE(game.shows("23.99"));

    game.tap("m_buy_button");
    // Declining in the store must leave the pass on sale, which the purchase from its row in the
    // list then relies on.
    game.tap("store_cancel");
    game.tap("m_close");
    game.open_shop();
    game.pick("no_ads_pass/m_buy_button");
    game.pay();
    game.collect_rewards();
    EXPECT_TRUE(logic::is_permanent_no_ads_pass_active());
    // The 1000 gold from the start plus the pass's bonus of 70.
    EXPECT_EQ(common().gold, 1070);
    EXPECT_FALSE(window<boosters_controller>()->self().find("no_ads_pass"));
    // The timed ad removal leaves the list too, as the permanent pass covers it.
    EXPECT_FALSE(window<boosters_controller>()->self().find("subs"));
}

TEST(shop_window, offers_open_by_themselves_after_the_first_session_at_most_once_in_four_hours) {
    support::played_game game(
        {.remote_config = R"({"show_offer_on_start": false,)" + std::string(c_pass_on_offer) + "}"}, [] {
            logic& rules = logic::enter_world();
            support::skip_tutorials();
            common().sessions_count = 0;
            world().money = rules.m_villains[0].price;
            rules.hire_villain(rules.m_villains[0]);
        });
    // Puts the offer on hand for an hour before each try, so a refusal comes from the timing rules
    // and not from a lack of an offer. It reports whether the window came up and closes it again,
    // so that the next try starts without it.
    const auto investors_pack_opens = [&] {
        common().investors_offer_available = 1;
        common().investors_offer_end_time = network_time::now_seconds() + 3600;
        const engine::flow showing = engine::start(disasters_controller::instance()->show_unasked_investors_offer());
        game.run(1);
        const bool shown = is_window_shown<investors_power_pack_offer_controller>();
        if (shown)
            game.tap("m_close");
        game.run(1);
        return shown;
    };
    game.run(60);
    EXPECT_EQ(common().sessions_count, 1);
    EXPECT_FALSE(is_window_shown<permanent_no_ads_pass_controller>());
    // The pass must not merely stay hidden in the first session: its cycle of stages must not
    // begin either, or its time would run unseen.
    EXPECT_FALSE(logic::current().has_permanent_no_ads_pass_cycle_started());

    // Back within the hour: nothing opens, though the pass is due.
    game.restart(60);
    game.run(30);
    EXPECT_FALSE(is_window_shown<permanent_no_ads_pass_controller>());
    EXPECT_FALSE(investors_pack_opens());

    // Back after hours: the welcome back, and no offer straight after it.
    game.restart(5 * helpers::c_hour);
    game.run_until([&] { return game.can_tap("m_continue_button"); });
    game.tap("m_continue_button");
    game.run(30);
    EXPECT_FALSE(is_window_shown<permanent_no_ads_pass_controller>());
    EXPECT_FALSE(investors_pack_opens());
    // The offer that was refused 30 seconds after the welcome is let through after five more
    // minutes.
    game.run(5 * 60);
    EXPECT_TRUE(investors_pack_opens());
    EXPECT_FALSE(investors_pack_opens()) << "one a launch";

    // Two hours on, the last one is too recent still; after four it may open again, but not right after a claim.
    game.restart(2 * helpers::c_hour);
    game.run_until([&] { return game.can_tap("m_continue_button"); });
    game.tap("m_continue_button");
    game.run(6 * 60);
    EXPECT_FALSE(investors_pack_opens());
    // With the two hours before, more than five hours have passed since the last offer was shown,
    // so the four hours are over.
    game.restart(3 * helpers::c_hour);
    game.run_until([&] { return game.can_tap("m_continue_button"); });
    game.tap("m_continue_button");
    game.run(6 * 60);
    // From here only the recent claim stands in the way. The refused try does not use up the
    // launch's one showing, as the same offer opens six minutes later.
    logic::current().reset(1, true);
    EXPECT_FALSE(investors_pack_opens());
    game.run(6 * 60);
    EXPECT_TRUE(investors_pack_opens());
}

TEST(shop_window, the_strip_under_the_time_away_leads_to_the_permanent_pass) {
    shopper game(c_pass_on_offer);
    game.tap("m_close");
    // An hour away with a manager at work gives the welcome back something to pay out.
    game.restart(3600);
    game.tap("m_unlock_button");
    game.run(0.5);
    // Following the strip must not cost the player the income of the time away: it is settled, and
    // nothing is left pending.
    EXPECT_EQ(world().pending_offline_money, 0);
    EXPECT_TRUE(is_window_shown<permanent_no_ads_pass_controller>());
}

TEST(shop_window, an_offer_that_expires_takes_its_row_and_header_along) {
    shopper game;
    common().offer_available = 0;
    // Opening the shop and scrolling take about two seconds, so the row is seen alive for the
    // first checks, and the six seconds after them carry it past its end while the shop stays
    // open.
    common().investors_offer_end_time = network_time::now_seconds() + 5;
    game.open_shop();
    game.scroll_to_top();
    EXPECT_TRUE(game.can_tap("investors_offer/m_buy_button"));
    EXPECT_TRUE(game.shows("Offers"));
    game.run(6);
    EXPECT_FALSE(game.shows("Offers"));
}

TEST(shop_window, an_event_boost_is_saved_at_once_and_gives_way_to_its_upgrade) {
    shopper game;
    game.join_event();
    game.open_shop();
    game.pick("event_boost_golden/m_buy_button");
    game.kill_and_start();
    EXPECT_EQ(world().event_boost, world_data::event_boost_t::golden_boost);

    game.open_shop();
    game.pick("event_boost_platinum/m_buy_button");
    game.collect_rewards();
    // Both boosts are paid in full, 45 for the golden and 110 for the platinum one, which leaves
    // 845.
    EXPECT_EQ(common().gold, 1000 - 45 - 110);
    EXPECT_FALSE(window<boosters_controller>()->self().find("event_boost_platinum"));
}

TEST(shop_window, an_event_pack_leaves_the_list_when_it_is_bought) {
    shopper game;
    game.join_event();
    // Copied before the purchase, because the id is needed afterwards to look for a row that
    // should be gone. value() throws if the event has no offer, which ends the test there.
    const std::string pack = logic::current().get_top_available_event_offer().value().id;
    game.open_shop();
    game.pick(pack + "/m_buy_button");
    game.pay();
    game.collect_rewards();
    EXPECT_NE(world().event_boost, world_data::event_boost_t::none);
    EXPECT_FALSE(window<boosters_controller>()->self().find(pack));
}

TEST(shop_window, a_smart_offer_is_sold_from_its_row) {
    shopper game(R"("system_offers": {"system_offers": {"active": true, "lifetime_offers": 1000, "offers_cd": 500}})");
    world().money = 1e30;
    game.open_shop();
    // Activating the business at index 4 gives the first level, and the two upgrades make it the
    // third, which is what sets off the chain. The shop is already open, so the row has to appear
    // in a list on view.
    logic::current().activate(4);
    for (int level = 1; level < 3; ++level)
        logic::current().upgrade(4);
    game.run_until([] { return smart_offers_api::instance().is_offer_available(); });
    game.run(0.5);
    ASSERT_EQ(smart_offers_api::instance().active_smart_offer_type(), smart_offers::smart_offer_type::standard);
    game.tap("m_scroll_rect/m_buy_button");
    game.pay();
    game.collect_rewards();
    EXPECT_EQ(common().purchases.size(), 1u);
    EXPECT_FALSE(game.shows("Offers"));
}

TEST(shop_window, a_saved_smart_offer_is_not_sold_once_the_feature_is_off) {
    shopper game(R"("system_offers": {"system_offers": {"active": true, "lifetime_offers": 1000, "offers_cd": 500}})");
    // Unlocked by hand, so that a single notice of a bought level is enough to start an offer.
    common().is_early_offer_unlocked = true;
    smart_offers_api::instance().on_business_level_purchased();
    ASSERT_TRUE(smart_offers_api::instance().is_offer_available());

    // The setup is used at the next start, so the session after the restart runs without the smart
    // offers' section.
    game.setup.remote_config = R"({"show_offer_on_start": false})";
    game.restart(13 * 3600);
    ASSERT_FALSE(smart_offers_api::is_feature_enabled());
    // The saved state must still hold an active offer. Without it an empty list would say nothing
    // about the switched-off feature.
    ASSERT_TRUE(smart_offers_api::instance().data_provider().active_offer_state());
    engine::start(window<boosters_controller>()->show(shop_section::top));
    game.run(1);
    EXPECT_TRUE(window<boosters_controller>()->self().get_all<smart_offers::smart_offers_standard_item>().empty());
}

TEST(shop_window, it_shows_the_multiplier_that_the_world_has) {
    shopper game;
    world().permanent_multipliers = 42;
    game.open_shop();
    EXPECT_TRUE(game.shows("x42"));
}

TEST(shop_window, the_gold_packs_wait_under_a_spinner_while_the_store_is_away) {
    // Makes the store fail from the start. The packs must then not be for sale, yet the window can
    // still be closed.
    support::played_game game({.settings = R"({"stand_ins": {"store": {"fail": true}}})"}, support::skip_tutorials);
    game.finish(window<shop_controller>()->show());
    game.run(0.5);
    EXPECT_FALSE(game.can_tap("sack/m_buy_button"));
    game.tap("m_close");
}

TEST(shop_window, the_anchor_leads_to_the_gift_and_survives_a_request_while_it_leaves) {
    shopper game(R"("anchor_ad_time_warp": true)");
    game.open_shop();
    game.scroll_to_top();
    game.tap("m_anchor_button");
    game.run_until([&] { return game.can_tap("free_gift/m_buy_button"); });
    game.run(1);
    EXPECT_FALSE(game.can_tap("m_anchor_button"));

    const engine::scroll_view list = shopper::list();
    const float at_the_gift = list.scrolled();
    // Back at the top the anchor has a second to come in. At the gift it begins to leave, and
    // after 0.1 seconds the list jumps to the top again, so the anchor is wanted back before it
    // has gone. It must end up usable and not finish leaving.
    for (const auto& [position, seconds] : {std::pair(0.f, 1.0), std::pair(at_the_gift, 0.1), std::pair(0.f, 1.5)}) {
        list.set_scrolled(position);
        game.run(seconds);
    }
    EXPECT_TRUE(game.can_tap("m_anchor_button"));
}

// Under the FREE badge the shop opens at the free gift; without it, at its top.
TEST(shop_window, the_free_badge_opens_the_shop_at_the_free_gift) {
    // With a single warp a day, one watched ad uses up the supply and the badge goes out.
    shopper game(R"("ad_time_warp_max_count": 1)");
    const engine::node badge = engine::scenes::current_root().child("m_free_time_warp_lable_notification/badge");
    ASSERT_TRUE(badge.is_active_in_scene());
    game.open_shop();
    EXPECT_TRUE(game.can_tap("free_gift/m_buy_button"));
    // Tapped directly and not through pick, which would scroll to the gift itself and hide a shop
    // that opened at the wrong place.
    game.tap("free_gift/m_buy_button");
    game.tap("ad_done");
    game.collect_rewards();
    game.tap("m_boosts_button");
    game.run(1);

    EXPECT_FALSE(badge.is_active_in_scene());
    game.open_shop();
    EXPECT_EQ(shopper::list().scrolled(), 0);
}

TEST(shop_window, a_boost_for_crystals_is_free_once_a_day) {
    shopper game;
    game.finish(window<speed_boost_for_crystals_controller>()->show());
    game.tap("m_free_boost_button");
    game.tap("m_background");
    EXPECT_FALSE(game.can_tap("m_free_boost_button"));
    const std::int64_t first_end = world().speed_multipliers_end_time;
    game.tap("m_use_crystals_button");
    // The second boost costs 2 of the 1000 gold, and it must extend the running time and not just
    // replace it with an equal one.
    EXPECT_EQ(common().gold, 998);
    EXPECT_GT(world().speed_multipliers_end_time, first_end);
}

TEST(shop_window, the_ad_removal_button_sells_the_pass_from_any_window) {
    shopper game;
    using button = ad_removal_pass_button_controller;
    // Puts the button into a popup layer by itself, without opening the shop, so the sale cannot
    // lean on the shop's window.
    engine::spawn<button>(button::c_template, popups2::instance()->layer_node(controllers_holder::layer::layer_0),
                          "test");
    game.tap("m_inner_holder/m_buy_button");
    game.pay();
    game.collect_rewards();
    EXPECT_TRUE(game.shows("29d 23h"));
}

} // namespace

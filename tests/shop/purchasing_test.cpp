/*
 * Buys products from a simulated store and checks that the goods reach the saved game exactly
 * once, whatever interrupts the purchase. The store keeps a delivery as unconfirmed until the game
 * has granted it, and most tests kill the game somewhere between payment, grant and confirmation.
 * After the restart they compare the holdings, the recorded prices and the number of unconfirmed
 * deliveries. Other tests cover pass timers, blocked and failed purchases, the event packs in the
 * shop configuration and the records in the cloud database.
 */
#include "app/config/config.h"
#include "economy/world_tables.h"
#include "engine/resources.h"

#include "economy/shorthands.h"
#include "foundation/data/serializer.h"
#include "foundation/ui/base_controller.h"
#include "foundation/ui/controllers_holder.h"
#include "platform/preferences.h"
#include "shop/cloud_database_user.h"
#include "shop/test_store.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <map>

namespace orvanta {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* c_smart_offers =
    R"({"system_offers": {"system_offers": {"active": true, "lifetime_offers": 100, "offers_cd": 50}}})";
// The simulated store keeps its open deliveries in the preferences under this key, which lets a
// test put an old delivery back.
constexpr const char* c_deliveries_key = "stand_in_store_deliveries";
constexpr const char* c_pass = "noadspass.dis20_new";

using shorthands::common;

/// Everything that can be bought, less what the player has none of.
using holdings = std::map<std::string, double>;

holdings current_holdings() {
    // An end in the past counts as 0 days, and a part of a day counts as a whole one. A pass of 30
    // days with a few seconds gone is about 29.99 days and gives 30, so the time a test takes does
    // not disturb the comparison.
    const auto days_until = [](std::int64_t end) {
        return std::ceil(std::max<double>(end - network_time::now_seconds(), 0) / helpers::c_day);
    };
    const world_data& world = application::world();
    holdings all = {
        {"gold", common().gold},
        {"express", common().quick_warps_available},
        {"1d", common().time_warps_1d},
        {"7d", common().time_warps_7d},
        {"14d", common().time_warps_14d},
        {"claims", common().available_free_investor_claims},
        {"multiplier", world.permanent_multipliers},
        {"event boost", static_cast<int>(world.event_boost)},
        {"event packs", world.bought_event_offers.size()},
        {"days without ads", days_until(common().ad_removal_pass_end_time)},
        {"vip days", days_until(common().vip_pass_end_time)},
        {"no ads", common().is_perm_no_ads_pass_purchased},
    };
    // Zero entries are removed so that owning none of something equals never having had it, and
    // two maps can be compared directly.
    std::erase_if(all, [](const auto& each) { return each.second == 0; });
    return all;
}

TEST(bought_products, of_every_kind_are_in_the_saved_documents) {
    enum place { main_world, event_world, smart_offers };
    // The amounts are what a purchase adds, not the final totals. The place tells which world or
    // configuration the product needs before it can be granted.
    const std::tuple<const char*, place, holdings> cases[] = {
        {"sack", main_world, {{"gold", 115}}},
        {"ultimate.offer.2", main_world, {{"gold", 700}, {"multiplier", 54}, {"14d", 1}}},
        {"cheaperthanever", main_world, {{"gold", 135}, {"multiplier", 6}, {"7d", 1}, {"1d", 3}}},
        {"investors.power.pack.2", main_world, {{"14d", 4}, {"claims", 4}}},
        {"subs", main_world, {{"days without ads", 30}}},
        {"subs_profit", main_world, {{"vip days", 31}, {"gold", 10}}},
        {c_pass, main_world, {{"no ads", 1}, {"gold", 70}}},
        {"event.pack1", event_world, {{"event packs", 1}, {"event boost", 1}, {"1d", 1}, {"claims", 1}}},
        {"event.pack2", event_world, {{"event packs", 1}, {"event boost", 2}, {"1d", 3}, {"claims", 3}}},
        {"event.pack3", event_world, {{"event packs", 1}, {"event boost", 2}, {"1d", 4}, {"claims", 4}}},
        {"event.pack4", event_world, {{"event packs", 1}, {"multiplier", 12}, {"1d", 1}, {"claims", 1}}},
        {"event.pack5", event_world, {{"event packs", 1}, {"multiplier", 27}, {"1d", 3}, {"claims", 3}}},
        {"cheaperthanever", smart_offers, {{"gold", 135}, {"multiplier", 6}, {"7d", 1}, {"1d", 3}}},
        {"1plus1_7", smart_offers, {{"gold", 85}, {"7d", 1}}},
        {"tripple_20.all", smart_offers, {{"gold", 455}, {"multiplier", 36}, {"7d", 4}}},
    };
    for (const auto& [name, where, goods] : cases) {
        SCOPED_TRACE(name);
        test_store game(where == smart_offers ? c_smart_offers : "{}");
        if (where == event_world)
            game.enter_event_world();
        holdings expected = current_holdings();
        // A kind the player did not have yet starts from 0 here, because the index operator of the
        // map creates it.
        for (const auto& [what, amount] : goods)
            expected[what] += amount;

        EXPECT_TRUE(game.buy(name));
        // Holdings are compared only after a restart, so goods that were granted in memory but
        // never saved make the test fail.
        game.kill_and_reopen();
        EXPECT_EQ(current_holdings(), expected);
        EXPECT_THAT(common().purchases, ElementsAre(context::current().find_purchase(store_id(name))->m_price_value));
        EXPECT_EQ(game.unconfirmed(), 0u);
    }
}

TEST(bought_products, come_exactly_once_whenever_the_game_is_killed) {
    int kills_before_the_grant = 0;
    // Tries 0 to 4 frames one by one and then every fifth up to 39, so the kill falls closely
    // spaced at first and more widely later.
    for (int frames = 0; frames < 40; frames += frames < 4 ? 1 : 5) {
        SCOPED_TRACE(frames);
        test_store game;
        const std::int64_t gold = common().gold;
        engine::start(purchasing::buy_product(store_id("handful")));
        game.run_until([&] { return game.unconfirmed() > 0; });
        for (int frame = 0; frame < frames; ++frame)
            game.driver().step();
        // Counts the passes in which the game died before the gold had arrived.
        kills_before_the_grant += common().gold == gold;

        game.kill_and_reopen();
        // The first restart may still have to grant the delivery. The second must add nothing,
        // which shows that the grant and its confirmation were both kept.
        game.kill_and_reopen();
        EXPECT_EQ(common().gold, gold + 55);
        EXPECT_EQ(game.unconfirmed(), 0u);
    }
    // Without such a pass the loop would only ever kill the game after the grant and would prove
    // nothing about recovery.
    EXPECT_GT(kills_before_the_grant, 0);
}

TEST(bought_products, are_not_granted_again_when_the_confirmation_was_lost) {
    test_store game;
    const std::int64_t gold = common().gold;
    game.kill_while_buying("handful");
    game.start();
    // The delivery has to be read between start and open, since it is granted and confirmed by the
    // time open returns.
    const std::string held = platform::preferences().get_string(c_deliveries_key);
    game.open();
    ASSERT_EQ(game.unconfirmed(), 0u);

    // The store now offers a delivery that was already granted, as if the confirmation had never
    // reached it. The game must confirm it again without adding another 55 gold.
    platform::preferences().set_string(c_deliveries_key, held);
    game.run(0.1);
    game.kill_and_reopen();
    // Had the text held no delivery, putting it back would have tested nothing.
    ASSERT_THAT(held, testing::HasSubstr("handful"));
    EXPECT_EQ(common().gold, gold + 55);
    EXPECT_EQ(game.unconfirmed(), 0u);
}

TEST(bought_products, wait_in_the_store_until_their_event_is_on) {
    test_store game;
    game.kill_while_buying("event.pack1");
    game.start();
    game.open();
    EXPECT_TRUE(game.buy("slot_pack_5"));
    game.run(1);
    // The one left is the event pack, which cannot be granted outside its event. Its price is not
    // recorded either, so the list below holds just the slot pack.
    EXPECT_EQ(game.unconfirmed(), 1u) << "a slot pack without its round gives what it can and is confirmed";
    EXPECT_THAT(common().purchases, ElementsAre(4.99f));

    // Entering the event is enough for the waiting pack to be granted, with no new purchase.
    game.enter_event_world();
    game.run(1);
    EXPECT_EQ(application::world().event_boost, world_data::event_boost_t::golden_boost);
    EXPECT_EQ(game.unconfirmed(), 0u);
}

TEST(bought_products, keep_the_bonus_of_an_interrupted_pass_and_give_none_for_a_restored_one) {
    test_store game;
    const std::int64_t gold = common().gold;
    game.kill_while_buying(c_pass);
    game.start();
    logic::enter_world();
    purchaser::instance().initialize();
    // A window that asks at the earliest moment.
    subscriptions window;
    // The receipts are read while the interrupted delivery is still waiting. That must not make
    // the pass look like a restored one, which would cost the player the bonus of 70 gold.
    purchaser::instance().set_purchasing(true);
    purchaser::instance().call_when_initialized(
        window, [] { purchaser::instance().sync_non_consumable_entitlements_from_receipts(); });
    game.run(1);
    purchaser::instance().set_purchasing(false);
    game.run(1);
    EXPECT_EQ(common().gold, gold + 70);

    // A blank player is saved over the old one while the store still knows the pass. The next
    // start brings the pass back, but the gold stays at its starting amount.
    common_data{}.save();
    game.run(0.1);
    game.kill_and_reopen();
    EXPECT_TRUE(logic::is_permanent_no_ads_pass_active());
    EXPECT_EQ(common().gold, gold);
}

TEST(bought_passes, run_their_timers_across_restarts) {
    test_store game;
    // Saves, stays away for that many days and then runs one tick of the game logic, so that the
    // timers are evaluated against the new time.
    const auto come_back_after = [&](double days) {
        game.run(0.1);
        game.kill_and_reopen(days * helpers::c_day);
        logic::current().core_tick();
    };
    game.buy("subs");
    game.buy("subs_profit");
    // Taken after both purchases, so the 10 gold that come with the profit pass are already
    // included.
    const std::int64_t gold = common().gold;

    come_back_after(1.5);
    // After 1.5 days one daily payment of 10 is due. Coming back at once must not pay it a second
    // time.
    come_back_after(0);
    EXPECT_EQ(common().gold, gold + 10);
    EXPECT_TRUE(logic::has_no_ads_pass());

    // This makes 30.5 days in all, past the 30 of the first pass but within the 31 of the other.
    come_back_after(29);
    EXPECT_FALSE(logic::has_no_ads_pass());
    EXPECT_TRUE(logic::is_vip_pass_active());

    game.buy(c_pass);
    // At 31.5 days both timed passes are over, so only the permanent one can still keep the ads
    // away.
    come_back_after(1);
    EXPECT_FALSE(logic::is_vip_pass_active());
    EXPECT_TRUE(logic::has_no_ads_pass());
}

TEST(a_purchase, is_blocked_until_the_store_has_answered) {
    test_store game("{}", R"({"delay": 5})");
    const auto cover =
        engine::spawn<purchase_availability>(purchase_availability::c_template, popups2::instance()->self());
    // The store answers after 5 seconds, so the cover has to be up at 1 second and gone after the
    // longer run below.
    game.run(1);
    EXPECT_TRUE(cover->self().child("m_blocker_image").is_active());
    EXPECT_FALSE(game.buy("handful"));
    game.run(5);
    EXPECT_FALSE(cover->self().child("m_blocker_image").is_active());
}

TEST(a_purchase, that_fails_gives_nothing_and_frees_the_screen) {
    // The cases are a store that fails altogether, one that fails at the purchase, a cancelled
    // purchase and a product that does not exist.
    const std::pair<const char*, const char*> cases[] = {{R"({"fail": true})", "handful"},
                                                         {R"({"fail_purchases": true})", "handful"},
                                                         {R"({"cancel": true})", "handful"},
                                                         {"{}", "no_such_pack"}};
    for (const auto& [store_settings, name] : cases) {
        SCOPED_TRACE(store_settings);
        test_store game("{}", store_settings);
        EXPECT_FALSE(game.buy(name));
        EXPECT_THAT(common().purchases, IsEmpty());
        // The flag shuts out further purchases while it is set, so leaving it on after a failure
        // would block the shop.
        EXPECT_FALSE(logic::current().m_is_purchasing);
        EXPECT_FALSE(background_controller::is_any_active());
    }
}

TEST(a_purchase, asks_on_the_stores_sheet_and_shuts_out_a_second_one) {
    test_store game("{}", R"({"currency": "EUR", "per_dollar": 0.902})");
    // The price is 4.99 * 0.902 = 4.50098, which is shown as 4.5.
    EXPECT_EQ(context::current().find_purchase(store_id("handful"))->m_price, "4.5 EUR");

    engine::start(purchasing::buy_product(store_id("sack")));
    game.tap("store_cancel");
    game.run(1);

    // The window that began the purchase goes away.
    engine::start(purchasing::buy_product(store_id("handful"))).stop();
    game.run(1);
    // Stopping the flow does not take back the purchase: the sheet stays open, and until it is
    // answered a second purchase is refused.
    EXPECT_TRUE(game.shows("No money is charged"));
    EXPECT_FALSE(game.buy("sack"));
    EXPECT_TRUE(logic::current().m_is_purchasing);
    game.tap("store_confirm");
    game.run_until([&] { return game.shows("55 Mind Crystals"); });
    // The recorded value is the dollar price of 4.99 and not the 4.5 EUR on display. The cancelled
    // sack leaves no entry.
    EXPECT_THAT(common().purchases, ElementsAre(4.99f));
}

TEST(a_purchase, killed_before_its_grant_is_shown_at_the_next_start) {
    support::played_game game({.settings = R"({"stand_ins": {"store": {"ask": false}}})", .remote_config = "{}"}, [] {
        logic::enter_world();
        support::skip_tutorials();
    });
    const std::int64_t gold = common().gold;
    engine::start(purchasing::buy_product(store_id("sack")));
    // From here the purchase is paid for but not confirmed, so the kill leaves it to the next
    // start to grant the goods and show them without any tap.
    game.run_until([] { return test_store::unconfirmed() > 0; });
    game.kill();
    game.start();
    game.run_until([&] { return game.shows("115 Mind Crystals"); });
    EXPECT_EQ(common().gold, gold + 115);
}

TEST(a_smart_offer, shows_on_the_side_of_the_main_screen_while_it_runs) {
    support::played_game game({.remote_config = c_smart_offers}, [] {
        logic::enter_world();
        support::skip_tutorials();
        common().is_early_offer_unlocked = true;
    });
    game.run(3);
    // The offer may already have opened its window by itself, and the side button can be reached
    // only once that is closed.
    if (game.can_tap("m_close"))
        game.tap("m_close");
    game.run_until([&] { return game.can_tap("m_smart_offer"); });
    // The offer lasts 100 seconds and part of that has gone by, so its button must have
    // disappeared after this run.
    game.run(100);
    EXPECT_FALSE(game.can_tap("m_smart_offer"));
}

TEST(event_packs, sell_each_event_product_with_the_boost_and_pictures_that_they_show) {
    test_store game;
    using boost = shop_config::business_boost_desc::type_t;
    std::vector<int> kinds;
    for (const auto& pack :
         serializer::from_string_json<shop_config>(engine::resources::text("worlds/shop_config").value()).offers) {
        SCOPED_TRACE(pack.id);
        kinds.push_back(static_cast<int>(pack.product_id));
        EXPECT_EQ(std::ranges::count(context::current().m_purchases, pack.product_id, &purchase_item::m_product), 1);
        // A pack with a permanent multiplier has no event boost whose factor could be compared
        // with the configuration.
        if (pack.boost.type != boost::permanent_multiplier)
            EXPECT_EQ(pack.boost.multiplier, pack.boost.type == boost::golden_boost
                                                 ? config::current().event_boost_gold_multiplier
                                                 : config::current().event_boost_platinum_multiplier);
        for (const std::string& icon : {pack.boost.icon, pack.time_warp.icon, pack.investor_claims_icon})
            EXPECT_TRUE(engine::resources::exists(icon)) << icon;
        for (const int world : {10, 11, 12, 13, 14, 100})
            for (const std::string& banner : {pack.banner_in_popup_sprite_name, pack.banner_in_shop_sprite_name})
                EXPECT_NE(data_helper::world_picture(world, banner), "") << world << banner;
    }
    // Five kinds are expected, each once and in any order, so a pack that is missing or listed
    // twice fails here.
    EXPECT_THAT(kinds, testing::UnorderedElementsAre(4, 5, 6, 7, 8));
}

TEST(cloud_records, hold_purchases_users_and_their_count) {
    test_store game(R"({"add_purchase_to_db": true})");
    game.buy("handful");
    const auto purchases =
        nlohmann::json::parse(game.finish(platform::cloud_database::instance().read({"purchases"})).json.value());
    // The purchases lie two levels down in the document, hence the two steps to reach the first
    // one.
    EXPECT_EQ(purchases.front().front()["product"]["m_id"], store_id("handful"));

    const cloud_database_user user("ada");
    EXPECT_TRUE(game.finish(user.write_timestamp_async()));
    // The clock moves on between writing and reading, so the times may differ by up to 2 seconds.
    EXPECT_LT(std::chrono::abs(game.finish(user.read_timestamp_async()) - engine::clock::utc_now()),
              std::chrono::seconds(2));
    EXPECT_TRUE(game.finish(user.exists()));
    game.finish(user.remove_account());
    EXPECT_FALSE(game.finish(user.exists()));

    // Three calls in a row give 0, 0 and 1, so the result is not simply the number of calls made.
    for (const int expected : {0, 0, 1})
        EXPECT_EQ(game.finish(cloud_database_user::increment_user_count()), expected);
}

} // namespace
} // namespace orvanta

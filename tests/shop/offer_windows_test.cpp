/*
 * Opens the offer windows of the shop in a simulated game, buys from them or closes them, and
 * checks what the player is left with. A test first sets up its offer, either in the player's own
 * fields or as a stored smart offer state that a restart picks up. It then starts the show, taps
 * controls by name and uses the returned flow to see whether the show has ended. The helpers read
 * the data of the running game, so a game has to be created before any of them is called.
 */
#include "engine/scenes.h"
#include "foundation/localization/localization.h"
#include "foundation/ui/controllers_holder.h"
#include "shop/offers/event_offer_controller.h"
#include "shop/offers/first_time_buyer_special_offer_controller.h"
#include "shop/offers/investors_power_pack_offer_controller.h"
#include "shop/offers/special_offer_controller.h"
#include "shop/smart_offers/smart_offer_rewards.h"
#include "shop/smart_offers/smart_offers_api.h"
#include "shop/smart_offers/smart_offers_windows.h"
#include "shop/test_store.h"

#include <algorithm>

namespace orvanta {
namespace {

using namespace smart_offers;

constexpr auto c_smart_offers_on =
    R"({"system_offers": {"system_offers": {"active": true, "lifetime_offers": 1000, "offers_cd": 500}}})";

common_data& player() {
    return application::common();
}

// Sets the three fields together, because the step alone would not put the ladder on sale. The end
// lies 1000 seconds ahead on the network clock, far beyond the few seconds that a test runs.
void put_on_sale(std::int64_t step) {
    player().offer_version = step;
    player().offer_available = 1;
    player().offer_end_time = network_time::now_seconds() + 1000;
}

const smart_offers_data_provider& smart_data() {
    return smart_offers_api::instance().data_provider();
}

// The model must hold an offer of this type, as the result of the search is dereferenced directly.
// The reference points into the model of the running game, so copy whatever has to last through a
// restart.
const smart_offer_model& first_offer_of(smart_offer_type type) {
    return *std::ranges::find(smart_data().model().offers, type, &smart_offer_model::type);
}

/// Stores a state in which that offer runs, for the next start to find.
void store_running_offer(const smart_offer_model& offer, const std::string& previous = {}) {
    // This provider is a separate object from the one the running service holds, so the service
    // learns of the state only when the game starts again.
    smart_offers_data_provider stored(smart_data().model());
    stored.state() = {.is_initialized = true,
                      .runtime_state = smart_offers_runtime_state::active,
                      .active_offer_state = {{.id = offer.id,
                                              .type = offer.type,
                                              .expiration_time = network_time::now_seconds() + 1000}},
                      .previous_offer_id = previous};
    stored.save_state();
}

// The order is fixed: the state has to be stored before the restart that reads it, and the game
// has to be open before a window can be shown.
void run_offer(test_store& game, const smart_offer_model& offer, const std::string& previous = {}) {
    store_running_offer(offer, previous);
    game.restart();
    game.open();
}

// The 1.5 seconds let the window come up before anything is tapped. Dropping the returned flow
// does not end the show; several tests ignore it and go on tapping.
engine::flow open(support::test_game& game, engine::task<> showing) {
    const engine::flow flow = engine::start(std::move(showing));
    game.run(1.5);
    return flow;
}

// Rewards may come in several windows, so m_ok is tapped until there is none left. The loop also
// passes when no reward appears, so callers have to check the goods themselves.
void collect_rewards(support::test_game& game) {
    game.run(1.5);
    while (game.can_tap("m_ok"))
        game.tap("m_ok");
}

TEST(special_offer_window, shows_each_step_of_the_ladder_in_its_own_way) {
    struct step {
        int number;
        const char* header;
        std::vector<std::string> shown, hidden;
    };
    // Each hidden text belongs to another step, so a label left over from an earlier window is
    // caught: 2.99 is a price of step -1 and must be gone at step 0, and 6.99 from step 2 must be
    // gone at step 5.
    const step steps[] = {
        {-1, "DEAL_2", {"-80%", "90 Mind", "135 Mind", "x3 Mult", "x6 Mult", "7-Day", "10-Day", "2.99", "4.99"}, {}},
        {0, "DEAL_1", {"-67%", "90 Mind", "135 Mind", "4.99"}, {"2.99"}},
        {2, "DEAL_3", {"-60%", "150 Mind", "x12 Mult", "6.99", "9.99"}, {"90 Mind", "10-Day"}},
        {5, "SPECIAL_OFFER", {"-40%", "300 Mind", "x24 Mult", "19.99"}, {"6.99"}},
    };
    test_store game;
    for (const step& expected : steps) {
        SCOPED_TRACE(expected.number);
        put_on_sale(expected.number);
        open(game, window<progressive_special_offer_controller>()->show_and_wait());
        EXPECT_TRUE(game.shows(localization::localize(expected.header)));
        for (const std::string& text : expected.shown)
            EXPECT_TRUE(game.shows(text)) << text;
        for (const std::string& text : expected.hidden)
            EXPECT_FALSE(game.shows(text)) << text;
        game.tap("m_close");
    }
    EXPECT_TRUE(player().so_special_offer_showed);
}

TEST(special_offer_window, stays_open_after_a_cancelled_purchase_and_ends_with_a_paid_one) {
    // With empty store settings the simulated store asks on its own sheet, which is where
    // store_cancel and store_confirm come from.
    test_store game("{}", "{}");
    put_on_sale(-1);
    // An offer without an end has no countdown, so the window must leave out the time line.
    player().offer_end_time = logic::c_offer_without_end;
    const std::int64_t gold = player().gold;
    const engine::flow showing = open(game, window<progressive_special_offer_controller>()->show_and_wait());
    EXPECT_FALSE(game.shows("Time left"));

    game.tap("m_buy_button");
    game.tap("store_cancel");
    game.run(1);
    // A cancelled purchase takes nothing off sale, and the ladder stays blocked from renewing for
    // as long as the window is open.
    EXPECT_EQ(player().offer_available, 1);
    EXPECT_TRUE(logic::this_run().m_progressive_special_offer_blocks_renew);

    game.tap("m_buy_button");
    game.tap("store_confirm");
    collect_rewards(game);
    EXPECT_FALSE(showing.is_running());
    EXPECT_FALSE(logic::this_run().m_progressive_special_offer_blocks_renew);
    // Read before the restart, because the saved end time has to be the moment of the sale and not
    // that of the reopening.
    const std::int64_t bought_at = network_time::now_seconds();
    game.kill_and_reopen();
    // Step -1 advertises 90 and 135 crystals, and this button sells the larger amount.
    EXPECT_EQ(player().gold, gold + 135);
    EXPECT_EQ(player().offer_available, 0);
    EXPECT_EQ(player().max_offer_version_bought, -1);
    EXPECT_EQ(player().offer_end_time, bought_at);
}

TEST(offer_windows, end_at_once_when_there_is_nothing_to_sell) {
    test_store game;
    player().offer_available = player().investors_offer_available = 0;
    // The game is not run between start and the check, so every show here must end within the call
    // to start, before it waits for a frame.
    EXPECT_FALSE(engine::start(window<special_offer_controller>()->show_and_wait()).is_running());
    EXPECT_FALSE(engine::start(window<investors_power_pack_offer_controller>()->show_and_wait()).is_running());
    EXPECT_FALSE(engine::start(window<first_time_buyer_special_offer_controller>()->show_and_wait()).is_running());
    EXPECT_FALSE(
        engine::start(window<event_offer_controller>()->show_and_wait(purchase_item::product::event_big_offer_v0))
            .is_running());
    EXPECT_FALSE(engine::start(show_active_offer_and_wait()).is_running());
    // A show that ends early must not leave the ladder blocked or a background over the screen.
    EXPECT_FALSE(logic::this_run().m_special_offer_blocks_renew);
    EXPECT_FALSE(background_controller::is_any_active());
}

TEST(offer_windows, let_the_ladder_go_on_when_they_die_while_open) {
    test_store game;
    put_on_sale(1);
    open(game, window<special_offer_controller>()->show_and_wait());
    ASSERT_TRUE(logic::this_run().m_special_offer_blocks_renew);
    // The window is destroyed without being closed, so the block has to be lifted as the show is
    // torn down. If it stayed, the ladder could not renew for the rest of the run.
    window<special_offer_controller>()->self().destroy();
    game.run(0.1);
    EXPECT_FALSE(logic::this_run().m_special_offer_blocks_renew);
}

TEST(investors_offer_window, is_sold_once_even_after_its_time_is_up) {
    test_store game;
    player().investors_offer_version = 2;
    // The end already lies one second in the past. The window still opens and sells, and it shows
    // 0s rather than a negative time.
    player().investors_offer_end_time = network_time::now_seconds() - 1;
    open(game, window<investors_power_pack_offer_controller>()->show_and_wait());
    for (const char* text : {"14-Day Time Warp x 4", "Investor Claim x 4", "-60%", "Time left: 0s"})
        EXPECT_TRUE(game.shows(text)) << text;
    game.tap("m_buy_button");
    collect_rewards(game);
    EXPECT_EQ(player().time_warps_14d, 4);
    EXPECT_EQ(player().investors_offer_available, 0);
    // The version bought is kept as well as the cleared flag, so the saved data tells which step
    // was sold.
    EXPECT_EQ(player().max_investors_offer_version_bought, 2);
}

TEST(investors_offer_window, promises_no_energy_that_its_warps_would_not_bring) {
    test_store game;
    // As just after a claim of investors: nothing runs.
    for (auto& business : application::world().businesses)
        business.has_manager = business.in_progress = false;
    player().investors_offer_version = 2;
    player().investors_offer_end_time = network_time::now_seconds() + 1000;
    open(game, window<investors_power_pack_offer_controller>()->show_and_wait());
    // With no manager and no business in progress a warp would earn nothing, so the window has to
    // give the advice below in place of a promise of 0.
    EXPECT_FALSE(game.shows(": 0 Energy"));
    EXPECT_TRUE(game.shows("Hire a manager first"));
}

TEST(event_offer_window, leaves_the_offer_of_the_main_world_on_sale) {
    test_store game;
    // The ladder goes on sale before the event world is entered, so that the last check can tell
    // whether the event purchase touched it.
    put_on_sale(1);
    test_store::enter_event_world();
    const engine::flow showing =
        open(game, window<event_offer_controller>()->show_and_wait(purchase_item::product::event_big_offer_v0));
    game.tap("m_buy_button");
    collect_rewards(game);
    EXPECT_FALSE(showing.is_running());
    EXPECT_EQ(application::world().event_boost, world_data::event_boost_t::platinum_boost);
    EXPECT_EQ(player().offer_available, 1);
}

TEST(first_time_offer, closes_after_a_purchase_whatever_came_of_it) {
    test_store game;
    // The store has not heard of this product, and refuses it.
    context::current().m_purchases.push_back(
        {.m_id = first_time_buyer_special_offer_controller::c_product_id,
         .m_pack = {{.m_crystals = 60, .m_multiplier = 3, .m_multiplier_count = 1, .m_time_warp = 7}},
         .m_price = "$0.99"});
    const engine::flow showing = open(game, window<first_time_buyer_special_offer_controller>()->show_and_wait());
    // The title is made from the m_time_warp of 7 in the pack added above.
    EXPECT_TRUE(game.shows("7-Day Time Warp"));
    game.tap("m_buy_button");
    // The refusal takes an unknown number of frames, so the test waits for the flow itself. No
    // rewards are collected, since nothing was granted.
    game.run_until([&] { return !showing.is_running(); });
    // The end time is cleared although the purchase was refused, so this offer is used up by the
    // attempt.
    EXPECT_EQ(player().first_time_offer_end_time, 0);
}

TEST(express_warps, are_sold_for_gold_from_the_side_button) {
    support::played_game game({.remote_config = "{}"}, [] {
        support::skip_tutorials();
        // The warps cost 30 gold, so 29 is the nearest amount that does not suffice and gives the
        // message that 1 crystal is missing.
        player().gold = 29;
        player().quick_warps_available = 0;
    });
    game.tap("m_express_warp");
    // The button looks different when the gold falls short but must still take a tap, because that
    // tap leads to the gold shop.
    EXPECT_EQ(engine::scenes::current_root().child("m_buy_button").get_text("tone"), "slate");
    game.tap("m_buy_button");
    EXPECT_TRUE(game.shows("Missing: 1 Mind Crystal"));
    game.driver().tap({270, 900});
    game.tap("m_close"); // of the gold shop
    EXPECT_EQ(player().quick_warps_available, 0);

    player().gold = 30;
    game.tap("m_buy_button");
    // The game is killed straight after the tap, so both the payment and the 10 warps must already
    // be saved by then.
    game.kill();
    game.start();
    EXPECT_EQ(player().gold, 0);
    EXPECT_EQ(player().quick_warps_available, 10);
}

TEST(smart_offer_windows, show_the_price_of_every_offer_of_the_model) {
    test_store game(c_smart_offers_on);
    // The list is copied because every pass restarts the game, and the model belongs to the
    // running game.
    const auto offers = smart_data().model().offers;
    for (const smart_offer_model& offer : offers) {
        SCOPED_TRACE(offer.id);
        // The base offer is stored as the previous one, so that an offer derived from another
        // opens in the state in which it can be compared with it.
        run_offer(game, offer, offer.base_offer_id);
        open(game, show_active_offer_and_wait());
        EXPECT_TRUE(game.shows(context::current().find_purchase(offer.products[0].product_id)->m_price));
    }
}

TEST(smart_offer_windows, compare_an_offer_only_with_a_worse_one_of_its_type) {
    test_store game(c_smart_offers_on);
    const smart_offer_model lowest = *smart_data().get_offer_model("starter_lowest");
    run_offer(game, lowest, "starter");
    EXPECT_EQ(undercut_product_id(lowest), store_id("pack1"));
    // The former title is what the undercut pack gave. The space in it is a non-breaking one, so
    // an ordinary space would not match.
    EXPECT_EQ(compared_rewards(lowest, false)[0].former_title, "90\u00A0Mind Crystals");

    const smart_offer_model cheaper = *smart_data().get_offer_model("trader_cheaper");
    // Both ids are copied into strings before the first pass, so the restarts cannot affect them.
    // Neither offer may count as undercut, and the former title stays empty.
    for (const std::string& previous : {std::string("starter"), first_offer_of(smart_offer_type::tripple).id}) {
        run_offer(game, cheaper, previous);
        EXPECT_EQ(undercut_product_id(cheaper), "") << previous;
    }
    EXPECT_EQ(compared_rewards(cheaper, false)[0].former_title, "");
}

TEST(smart_offer_windows, fold_the_multipliers_of_both_packs_into_one) {
    using enum smart_offer_reward_type;
    test_store game;
    const smart_offer_model offer{.products = {{.reward = {{{multiplier_x3, 1}, {gold, 40}}}},
                                               {.reward = {{{multiplier_x12, 2}, {gold, 20}, {speed_up, 0}}}}}};
    // Gold adds up to 40 + 20 = 60 and the multipliers to 3 * 1 + 12 * 2 = 27, while the speed-up
    // with a count of 0 is dropped. That leaves two rewards, with gold first although the packs
    // list it second.
    const auto rewards = summed_rewards(offer, 3);
    ASSERT_EQ(rewards.size(), 2);
    EXPECT_EQ(rewards[0].title, "60");
    EXPECT_EQ(rewards[1].title, "x27");
    // The icon is looked up by the larger kind of multiplier together with the summed factor.
    EXPECT_EQ(rewards[1].icon, smart_data().get_reward_icon(multiplier_x12, 27));
}

TEST(smart_offer_windows, name_a_multiplier_by_the_whole_factor_as_the_shop_does) {
    using enum smart_offer_reward_type;
    test_store game;
    const smart_offer_product pack{.reward = {{{multiplier_x3, 1}, {multiplier_x12, 2}}}};
    const smart_offer_model offer{.products = {pack}};
    const auto compared = compared_rewards(offer, false);
    const auto named = named_rewards(pack);
    ASSERT_EQ(compared.size(), 2);
    ASSERT_EQ(named.size(), 2);
    // Both lists keep the multipliers apart, unlike the summed one, and name each by kind times
    // count: 3 * 1 gives x3 and 12 * 2 gives x24.
    for (const auto* rewards : {&compared, &named}) {
        EXPECT_EQ((*rewards)[0].title, "x3\u00A0Multiplier");
        EXPECT_EQ((*rewards)[1].title, "x24\u00A0Multiplier");
    }
    EXPECT_EQ(compared[0].icon, "art/rewards/multiplier_3");
}

TEST(smart_offer_windows, hand_out_the_free_pack_after_the_paid_one) {
    test_store game(c_smart_offers_on);
    run_offer(game, smart_offer_model(first_offer_of(smart_offer_type::one_plus_one)));
    open(game, show_active_offer_and_wait());
    // The free pack is locked until the paid one has been bought.
    EXPECT_FALSE(game.can_tap("m_free_button"));
    game.tap("m_buy_button");
    collect_rewards(game);

    // The kill falls between the two packs, so the saved state must remember that the first is
    // paid for. Otherwise the player would lose the free pack or be asked to pay again.
    game.kill_and_reopen();
    open(game, show_active_offer_and_wait());
    EXPECT_FALSE(game.can_tap("m_buy_button"));
    game.tap("m_free_button");
    game.run(1);
    EXPECT_TRUE(game.can_tap("m_ok"));
    EXPECT_FALSE(smart_offers_api::instance().is_offer_available());
    // The free pack ends the offer but is not recorded as a purchase.
    EXPECT_EQ(player().purchases.size(), 1);
}

TEST(smart_offer_windows, sell_the_pack_that_is_tapped) {
    test_store game(c_smart_offers_on);
    const smart_offer_model offer = first_offer_of(smart_offer_type::tripple);
    // The names are in the order of the offer's products, since one index picks both the button
    // and the expected price.
    const std::string packs[] = {"m_bundle", "m_basic_pack", "m_standard_pack", "m_premium_pack"};
    for (std::size_t index = 0; index < std::size(packs); ++index) {
        run_offer(game, offer);
        open(game, show_active_offer_and_wait());
        // The buy button has the same name in every pack, so the path has to start with the pack.
        game.tap(packs[index] + "/m_buy_button");
        collect_rewards(game);
        // The purchases of earlier passes survive the restarts, so the count grows by one each
        // time. This must stop the test on failure, because back() on an empty list is undefined.
        ASSERT_EQ(player().purchases.size(), index + 1);
        EXPECT_EQ(player().purchases.back(),
                  context::current().find_purchase(offer.products[index].product_id)->m_price_value);
    }
}

TEST(smart_offer_windows, open_by_themselves_and_keep_their_offer_past_its_end) {
    support::played_game game({.remote_config = c_smart_offers_on}, [] {
        support::skip_tutorials();
        player().is_early_offer_unlocked = true;
    });
    game.run_until([] { return is_window_shown<smart_offers_standard_offer_controller>(); });
    // The offer lasts 1000 seconds, so 1001 takes it just past its end while its window is open.
    // It must stay available until the window closes, or the player would be looking at something
    // that can no longer be bought.
    network_time::instance().tick_delta_time2(1001);
    game.run(3);
    EXPECT_TRUE(smart_offers_api::instance().is_offer_available());
    game.tap("m_close");
    game.run(2);
    EXPECT_FALSE(smart_offers_api::instance().is_offer_available());
}

} // namespace
} // namespace orvanta

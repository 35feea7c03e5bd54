/*
 * Follows the chain of smart offers from its first trigger through expiry, purchase and cooldown,
 * and then checks the whole offer model for broken links. The fixture tells the offers by hand
 * about frames and session starts, because their state moves on in update_state and
 * initialize_state_on_session_start. The tests jump the clock or reopen the game, then read the
 * running offer's id and the current pool. The last test needs no clock: it walks the pools and
 * compares their products with the shop's purchases.
 */
#include "engine/resources.h"
#include "platform/preferences.h"
#include "shop/granting.h"
#include "shop/smart_offers/smart_offers_api.h"
#include "shop/test_store.h"

#include <set>

namespace orvanta::smart_offers {
namespace {

using enum smart_offers_pool_type;

class smart_offer_chain : public testing::Test {
protected:
    static smart_offers_api& offers() { return smart_offers_api::instance(); }
    static const smart_offers_data_provider& data() { return offers().data_provider(); }
    // Gives an empty string when no offer runs, so a test can compare against an id without first
    // asking whether there is one.
    static std::string running() { return data().active_offer_state() ? data().active_offer_state()->id : ""; }

    void begin_unlocked() {
        // The flag has to be set first: the initialization then finds the chain unlocked and
        // starts an offer at once.
        application::common().is_early_offer_unlocked = true;
        offers().initialize_for_old_player();
    }

    /// Lets the game clock jump, and the offers notice.
    void play_for(double seconds) {
        // The clock jumps in one step and the frames follow, so the offers meet the elapsed time
        // as a whole. With 0 seconds they still get 70 updates in which to act on something
        // already due.
        network_time::instance().tick_delta_time2(seconds);
        for (int frame = 0; frame < 70; ++frame) {
            m_game.driver().step();
            offers().update_state();
        }
    }

    void next_session(double seconds_later = 0) {
        m_game.run(0.1);
        m_game.kill_and_reopen(seconds_later);
        // Reopening alone is not enough here: the offers pick their next step when they are told
        // of the new session.
        offers().initialize_state_on_session_start();
    }

    // An offer lives 1000 seconds and a cooldown lasts 500. The jumps in the tests are set against
    // these: 900 stays inside a life, 1001 passes it, and 400 plus 101 passes a cooldown.
    test_store m_game{
        R"({"system_offers": {"system_offers": {"active": true, "lifetime_offers": 1000, "offers_cd": 500}}})"};
};

TEST_F(smart_offer_chain, begins_with_the_third_level_of_the_fifth_business) {
    offers().initialize_for_new_player();
    application::world().money = 1e30;
    // Gives the first five businesses one level each. The one at index 4 then gets its second,
    // which starts nothing, and its third, which does.
    for (int index = 0; index < 5; ++index)
        logic::current().upgrade(index);
    logic::current().upgrade(4);
    EXPECT_EQ(running(), "");
    logic::current().upgrade(4);
    EXPECT_EQ(running(), "starter");
}

TEST_F(smart_offer_chain, runs_its_timers_across_restarts) {
    begin_unlocked();
    next_session(900);
    EXPECT_EQ(running(), "starter");

    // An offer does not end under its open window, and one that ends in play is followed in the next session.
    offers().block_active_offer_expiration();
    // The offer is now 1100 seconds old, past its 1000, and only the block keeps it running.
    play_for(200);
    EXPECT_EQ(running(), "starter");
    offers().unblock_active_offer_expiration();
    play_for(0);
    // Far longer than a cooldown, yet no offer follows in the same session. The next session start
    // brings it.
    play_for(5000);
    EXPECT_EQ(running(), "");
    next_session();
    EXPECT_EQ(running(), "starter_more");
    next_session(1001);
    EXPECT_EQ(running(), "starter_lowest");

    m_game.buy("cheaperthanever");
    // A purchase ends the offer and starts the cooldown: 400 seconds are too few, and the further
    // 101 reach 501. This time the next offer comes in play, without a new session.
    next_session(400);
    EXPECT_EQ(running(), "");
    play_for(101);
    EXPECT_EQ(running(), "trader");
    EXPECT_EQ(data().current_pool(), minnow);
}

TEST_F(smart_offer_chain, follows_a_bigger_purchase_once_the_running_offer_has_ended) {
    application::common().purchases = {99.99f, 9.99f};
    begin_unlocked();
    EXPECT_EQ(running(), "broker");
    m_game.buy("handful");
    EXPECT_EQ(data().current_pool(), dolphin);
    m_game.buy("chest");
    // The bigger purchase does not replace the running offer. Its effect shows only after that
    // offer's 1000 seconds are over.
    EXPECT_EQ(running(), "broker");
    next_session(1001);
    EXPECT_EQ(running(), "tycoon");
}

TEST_F(smart_offer_chain, gives_the_free_pack_once_and_only_after_the_paid_one) {
    begin_unlocked();
    // Three expiries lead from starter over starter_more and starter_lowest to the pair.
    for (int expiry = 0; expiry < 3; ++expiry)
        next_session(1001);
    ASSERT_EQ(running(), "pair_2");
    // Claimed before anything is paid, so it must neither give the pack nor be remembered: the
    // multipliers are still 0 after the purchase and a new session.
    granting::claim_one_plus_one_free_pack();
    m_game.buy("1plus1_2");
    next_session();
    EXPECT_EQ(application::world().permanent_multipliers, 0);

    granting::claim_one_plus_one_free_pack();
    // The second claim must add nothing: the result is 3 multipliers and not 6.
    granting::claim_one_plus_one_free_pack();
    next_session(501);
    EXPECT_EQ(application::world().permanent_multipliers, 3);
    EXPECT_EQ(running(), "trader");
}

TEST_F(smart_offer_chain, goes_on_when_its_next_offer_has_left_the_model) {
    m_game.kill();
    m_game.start();
    // Writes a save whose next offer is not in the model. The session started below has to read it
    // and still end up with an offer.
    platform::preferences().set_string(
        "smart_offers_save_data",
        R"({"is_initialized": true, "current_pool": 4, "runtime_state": 5, "next_offer_id": "gone"})");
    next_session();
    EXPECT_EQ(running(), "tycoon");
}

TEST_F(smart_offer_chain, has_no_dangling_id_and_sells_every_smart_product) {
    const smart_offers_model& model = data().model();
    std::set<std::string> reachable;
    // A multiset, so that a product sold in two places is counted twice and fails the comparison
    // below.
    std::multiset<std::string> sold;
    const auto check = [&](const smart_offer_transition& next) {
        // A target needs both an offer in the model and a link in the pool it points to, as either
        // can be missing without the other.
        EXPECT_TRUE(data().get_offer_model(next.offer_id) && data().get_pool_offer_link(next.pool, next.offer_id))
            << next.offer_id;
        reachable.insert(next.offer_id);
    };

    for (const auto pool_type : {first_conversion, minnow, dolphin, whale, big_whale}) {
        const smart_offers_pool_model* pool = data().get_pool_model(pool_type);
        ASSERT_TRUE(pool);
        check({pool_type, pool->entry_offer_id});
        for (const smart_offer_pool_link& link : pool->offer_links) {
            SCOPED_TRACE(link.offer_id);
            const smart_offer_model* offer = data().get_offer_model(link.offer_id);
            ASSERT_TRUE(offer);
            EXPECT_TRUE(offer->base_offer_id.empty() || data().get_offer_model(offer->base_offer_id));
            const auto type = static_cast<int>(offer->type);
            // The number of packs doubles with the type's value: 1 gives one, 2 gives two and 3
            // gives four.
            EXPECT_EQ(std::ssize(offer->products), 1 << (type - 1));
            // value() throws if a link has no successor on expiry, so the chain cannot end in
            // silence.
            check(link.next_on_expire.value());
            for (const auto& [product_id, next] : link.next_on_purchase) {
                const purchase_item* item = context::current().find_purchase(product_id);
                ASSERT_TRUE(item && offer->find_product(product_id)) << product_id;
                // The purchase kinds have to stand in the same order as the offer types, because
                // one is reached from the other by an offset.
                EXPECT_EQ(static_cast<int>(item->m_product),
                          static_cast<int>(purchase_item::product::smart_offer_standard) + type - 1);
                check(next);
                sold.insert(product_id);
            }
        }
    }
    // The ids in the set were checked against the model, so equal sizes mean that no offer is left
    // without a pool entry or a link leading to it.
    EXPECT_EQ(reachable.size(), model.offers.size());
    for (const purchase_item& item : context::current().m_purchases)
        EXPECT_EQ(sold.count(item.m_id), is_smart_offer(item.m_product) ? 1u : 0u) << item.m_id;

    for (const smart_offer_model& offer : model.offers) {
        for (const smart_offer_product& pack : offer.products) {
            for (const smart_offer_reward_entry& reward : pack.reward.entries) {
                EXPECT_TRUE(engine::resources::exists(data().get_reward_icon(reward.type, reward.value))) << offer.id;
                // A standard offer has no fitting text for it.
                EXPECT_FALSE(offer.type == smart_offer_type::standard &&
                             reward.type == smart_offer_reward_type::speed_up);
            }
        }
    }
    EXPECT_THAT(model.offer_button_icons,
                testing::AllOf(testing::SizeIs(3), testing::Each(testing::Truly(engine::resources::exists))));
}

} // namespace
} // namespace orvanta::smart_offers

/*
 * Buys a slot-event energy pack through a test store and checks what reaches the round, the gold
 * balance and the store's unconfirmed purchases. The tests kill and start the game around a
 * purchase and then compare balances with those read beforehand, so a lost or repeated delivery
 * shows as a wrong number. Purchases reach the round while it runs, or wait in the slot event's
 * type record until the next round starts.
 */
#include "app/save/application.h"
#include "events/big/big_event_data_provider_base.h"
#include "events/big/big_events_api.h"
#include "events/slot/slots_data_provider.h"
#include "shop/test_store.h"

#include <gtest/gtest.h>

namespace orvanta {
namespace {

using big_event = big_events_api::big_event_type;

/// The store, a day into a slot round, for a player past the tutorials.
class slot_store : public testing::Test {
protected:
    // The offer pays 80 energy where the pack without it pays 20, so the energy balance alone
    // tells which of the two was delivered.
    slot_store()
        : game(R"({"use_slot_event": true,
        "slot_event_offers_params": {"slot_event_offers_params": {"active": true, "life_time": 300, "offers": [
            {"description": "slot_pack_5", "iap_android": "com.pellwyn.orvanta.slot_pack_5", "rewards": {"energy": 80}}]}}})",
               R"({"ask": false})", engine::runtime_options().date + std::chrono::days(2)) {
        support::skip_tutorials();
        big_events_api::instance().set_event_tutor_finished(big_event::slot);
        // Saved before the test body runs, because the tests kill the game and go on from what was
        // saved.
        application::instance().save();
        game.run(0.1);
    }
    // Needs a live slot round: between rounds the lookup gives null, as the second test expects.
    static slot::slots_data_provider& round() {
        return *big_events_api::instance().data_provider<slot::slots_data_provider>();
    }

    test_store game;
};

TEST_F(slot_store, a_pack_paid_before_a_kill_reaches_the_round_once_at_the_next_start) {
    const int energy = round().state().current_energy;
    const std::int64_t gold = application::common().gold;
    game.kill_while_buying("slot.event.pack5");
    // The first start delivers the purchase; the second expects the same totals, which a repeated
    // delivery would raise to 40 energy and 110 gold.
    for (int start = 0; start < 2; ++start) {
        game.start();
        game.open();
        game.run(1);
        EXPECT_EQ(round().state().current_energy, energy + 20);
        EXPECT_EQ(round().state().energy_from_iap, 20) << "a bought pack plays the payer tables";
        EXPECT_EQ(round().shop_item_purchase_count("slot_pack_5"), 1);
        EXPECT_EQ(application::common().gold, gold + 55);
        EXPECT_EQ(game.unconfirmed(), 0u);
        game.kill();
    }
}

TEST_F(slot_store, a_trigger_offer_ends_with_its_purchase_and_a_late_one_keeps_what_it_can) {
    ASSERT_EQ(round().try_trigger_offer(), trigger_offer_result::generated);
    const int energy = round().state().current_energy;
    ASSERT_TRUE(game.buy("slot_pack_5"));
    game.run(1);
    EXPECT_EQ(round().state().current_energy, energy + 80);
    EXPECT_TRUE(round().state().trigger_offer.active_tier_id.empty());
    reward_set_outcome shown;
    EXPECT_TRUE(big_events_api::instance().take_store_delivery("slot_pack_5", shown));
    EXPECT_EQ(shown.event_items, (std::vector<granted_item>{{"energy", 80}}));
    EXPECT_FALSE(big_events_api::instance().take_store_delivery("slot_pack_5", shown)) << "shown once";

    // Bought in the last seconds of the round, delivered after it: the energy waits for the next slot round.
    game.kill_while_buying("slot.event.pack5");
    const std::int64_t gold = application::common().gold;
    game.start(5 * 86400.0 + 3600);
    game.open();
    game.run(1);
    big_events_api& events = big_events_api::instance();
    EXPECT_EQ(events.data_provider<slot::slots_data_provider>(), nullptr);
    EXPECT_EQ(application::common().gold, gold + 55);
    EXPECT_EQ(game.unconfirmed(), 0u);
    EXPECT_EQ(events.get_type_record(big_event::slot).waiting_energy, 20);

    // Kept across a kill, and given once, at the start of the next round.
    game.kill();
    game.start(2 * 86400.0);
    game.open();
    game.run(1);
    const int start_energy = round().model().start_energy;
    EXPECT_EQ(round().state().current_energy, start_energy + 20);
    EXPECT_EQ(round().state().energy_from_iap, 20);
    EXPECT_EQ(big_events_api::instance().get_type_record(big_event::slot).waiting_energy, 0);
    // One more start shows that the waiting energy is not added again.
    game.kill();
    game.start();
    game.open();
    game.run(1);
    EXPECT_EQ(round().state().current_energy, start_energy + 20);
}

} // namespace
} // namespace orvanta

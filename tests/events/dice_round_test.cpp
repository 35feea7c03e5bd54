/*
 * Plays a dice round, kills the process and starts it again, to check what must come through a
 * restart and what must not. The fixture starts a saved game at a fixed date; its tests change the
 * round through the live data provider, restart with a chosen delay and compare the new run with
 * values noted before. A restart replaces the provider, so it is looked up afresh after each one.
 * The last check uses a store harness instead, where the kill falls between buying a pack and its
 * grant.
 */
#include "app/save/application.h"
#include "app/time/network_time.h"
#include "economy/logic.h"
#include "economy/shorthands.h"
#include "events/big/big_event_data_provider_base.h"
#include "events/big/big_event_kinds.h"
#include "events/big/big_events_api.h"
#include "events/dice/dice_data_provider.h"
#include "platform/preferences.h"
#include "shop/test_store.h"
#include "support/test_game.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace orvanta {
namespace {

using namespace dice;
using big_event = big_events_api::big_event_type;
using shorthands::common;

/// 2024-01-03 12:00 UTC, a day into the round that the built-in schedule starts on Tuesday at noon.
constexpr std::int64_t c_round_start = 1'704'196'800;
constexpr std::int64_t c_a_day_in = c_round_start + 86400;

/// A player past the tutorials, in the first world, a day into a dice round.
class dice_week : public testing::Test {
protected:
    dice_week()
        : game({.remote_config = R"({"use_dice_event": true})",
                .engine = {.date = engine::date_time(std::chrono::seconds(c_a_day_in))}}) {
        prepare();
    }

    // Runs after the first start and again after each restart, so every run is checked from the
    // same point.
    static void prepare() {
        support::skip_tutorials();
        logic::enter_world();
        big_events_api::instance().set_event_tutor_finished(big_event::dice);
    }
    void kill_and_start(double seconds_later = 0) {
        game.kill();
        game.start(seconds_later);
        prepare();
    }
    /// Of this run: a restart makes it anew.
    static big_events_api& events() { return big_events_api::instance(); }
    // Looks the provider up on each call and throws when there is none, so a missing round fails
    // with a message and not through a null pointer.
    static dice_data_provider& round() {
        dice_data_provider* live = big_events_api::instance().data_provider<dice::dice_data_provider>();
        if (!live)
            throw std::runtime_error("no dice round");
        return *live;
    }

    support::saved_game game;
};

TEST_F(dice_week, a_round_made_from_the_main_screen_is_saved_and_counted_once) {
    ASSERT_EQ(events().current_event_type(), big_event::dice);
    EXPECT_TRUE(events().inc_task_progress("watch_ad", 1));
    EXPECT_TRUE(round().is_new());
    EXPECT_EQ(round().state().start_time, c_round_start);
    EXPECT_EQ(round().state().current_energy, round().model().start_dice_amount);
    EXPECT_EQ(round().board_size(), 24);
    ASSERT_TRUE(round().roll(1).rolled());

    // The second restart shows that loading itself counts nothing: entering the game and playing
    // the event both stay at 1. Two steps of 60 seconds stay inside the same round.
    for (int start = 0; start < 2; ++start) {
        kill_and_start(60);
        EXPECT_FALSE(round().is_new());
        EXPECT_EQ(events().get_event_play_count(big_event::dice), 1);
        EXPECT_EQ(round().get_task_status("enter_game").current_value, 1);
        EXPECT_EQ(round().get_task_status("watch_ad").current_value, 1);
        EXPECT_EQ(round().get_task_status("make_spins").current_value, 1);
        EXPECT_EQ(round().state().dice_rolls_count, 1);
    }
}

TEST_F(dice_week, a_store_pack_gives_its_dice_to_the_round_and_its_gold_also_after_the_round) {
    const int dice = round().state().current_energy;
    const std::int64_t gold = common().gold;
    reward_set_outcome outcome;
    ASSERT_TRUE(events().has_store_pack("dice.event.pack5"));
    ASSERT_TRUE(events().grant_store_delivery("dice.event.pack5", outcome));
    EXPECT_TRUE(outcome.granted);
    // The pack's 20 dice join the energy and are also tracked apart as bought ones.
    EXPECT_EQ(round().state().current_energy, dice + 20);
    EXPECT_EQ(round().state().energy_from_iap, 20);
    EXPECT_EQ(common().gold, gold + 55);

    // An hour after the round's end, before the next one, a late delivery still gives its gold.
    kill_and_start(5 * 86400 + 3600);
    // The clock is now one day plus five days and an hour past the round's start, so no event is
    // current.
    ASSERT_EQ(events().current_event_type(), big_event::undefined);
    ASSERT_TRUE(events().grant_store_delivery("dice.event.pack5", outcome));
    // Two deliveries of 55 make 110, so the first one's gold also survived the restart.
    EXPECT_EQ(common().gold, gold + 110);
    // The late delivery must not bring the ended round back under its save key.
    EXPECT_FALSE(platform::preferences().has_key(big_event_kind_of(big_event_type::dice).state_save_key));
}

TEST_F(dice_week, an_ended_round_is_concluded_and_not_played_again) {
    ASSERT_TRUE(round().roll(1).rolled());
    game.run(0.1);
    kill_and_start(5 * 86400 + 3600);
    EXPECT_EQ(events().current_event_type(), big_event::undefined);
    EXPECT_EQ(events().data_provider<dice::dice_data_provider>(), nullptr);
    EXPECT_FALSE(platform::preferences().has_key(big_event_kind_of(big_event_type::dice).state_save_key));
    // The saved state is gone by now; the type record still names the finished cycle by its start
    // time.
    EXPECT_EQ(events().get_type_record(big_event::dice).concluded_cycle_start_time, c_round_start);
}

TEST(a_dice_pack, bought_in_a_dice_round_and_killed_before_its_grant_comes_once_at_the_next_start) {
    test_store store(R"({"use_dice_event": true})", R"({"ask": false})",
                     engine::date_time(std::chrono::seconds(c_a_day_in)));
    const auto prepare = [] {
        support::skip_tutorials();
        big_events_api::instance().set_event_tutor_finished(big_event::dice);
        // This preparation runs only once, so its result is saved before the kill.
        application::instance().save();
    };
    prepare();
    const dice_data_provider* round = big_events_api::instance().data_provider<dice::dice_data_provider>();
    ASSERT_NE(round, nullptr);
    const int dice = round->state().current_energy;
    const std::int64_t gold = common().gold;
    store.run(0.1);

    store.kill_while_buying("dice.event.pack5");
    // The first start delivers the pack that was cut off. The second must add nothing, so the same
    // totals, 20 dice and 55 gold above the start, hold in both passes.
    for (int start = 0; start < 2; ++start) {
        store.start();
        store.open();
        round = big_events_api::instance().data_provider<dice::dice_data_provider>();
        ASSERT_NE(round, nullptr);
        EXPECT_EQ(round->state().current_energy, dice + 20);
        EXPECT_EQ(round->state().energy_from_iap, 20);
        EXPECT_EQ(common().gold, gold + 55);
        EXPECT_EQ(test_store::unconfirmed(), 0u);
        store.kill();
    }
    // The loop ends on a kill, so the store is started once more before it goes out of scope.
    store.start();
}

} // namespace
} // namespace orvanta

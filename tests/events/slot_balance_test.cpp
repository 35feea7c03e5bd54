/*
 * Simulates whole slot rounds without the screen to see how far two kinds of player get through
 * the milestones. Each simulated day reports the tasks done, buys packs, then claims and spins
 * until nothing more is paid, and moves the clock on by a day. The result depends on the seed
 * given to the engine, so the test repeats both players under three seeds and holds each result to
 * the same bounds.
 */
#include "app/config/big_event_params.h"
#include "app/save/application.h"
#include "app/time/network_time.h"
#include "economy/logic.h"
#include "events/big/big_events_api.h"
#include "events/slot/slots_data_provider.h"
#include "support/test_game.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>

namespace orvanta {
namespace {

using namespace slot;
using big_event = big_events_api::big_event_type;

/// Tuesday 2024-01-09 at noon, when a slot round begins in the shipped schedule, whose weeks the dice's alternate
/// with.
constexpr std::int64_t c_round_start = 1'704'801'600;

/// What a player does on the main screen in a day that the round's tasks count.
struct day_of_play {
    // How often each task is done in one day, by task name.
    std::map<std::string, int> tasks;
    bool buys_the_gold_pack = false;
};

struct reached {
    int milestones = 0;
    int of = 0;
};

/// Milestones reached in a round of the shipped settings by a player who plays this way every day.
reached milestones_reached(const day_of_play& day, std::uint64_t seed) {
    support::saved_game game(
        {.engine = {.date = engine::date_time(std::chrono::seconds(c_round_start + 3600)), .seed = seed}});
    support::skip_tutorials();
    logic::enter_world();
    big_events_api& events = big_events_api::instance();
    events.set_event_tutor_finished(big_event::slot, false);
    slots_data_provider& round = *events.data_provider<slot::slots_data_provider>();
    for (int days = 0; days < 6; ++days) {
        if (days > 0)
            events.inc_task_progress("enter_game");
        for (const auto& [task, count] : day.tasks)
            events.inc_task_progress(task, count);
        round.buy_shop_pack("slot_pack_1");
        round.buy_shop_pack("slot_pack_2");
        if (day.buys_the_gold_pack) {
            // Exactly the price of slot_pack_3, so the purchase neither fails for lack of gold nor
            // leaves any over.
            application::common().add_gold(80);
            round.buy_shop_pack("slot_pack_3");
        }
        // Claims can bring energy for more spins, and spins can bring more to claim, so passes
        // repeat until one yields nothing. The |= doesn't short-circuit: each source is tried in
        // every pass, even after another has paid.
        for (bool paid = true; paid;) {
            paid = false;
            for (const auto& [task, config] : round.get_tasks_data())
                paid |= round.claim_task_reward(task).granted;
            paid |= round.claim_next_milestone_reward().granted;
            paid |= round.spin(1).spun();
            round.claim_spin_result();
        }
        // Comes after the first day's spins, so predefined rolls are ruled out from the second day
        // on.
        round.set_allow_predefined_rolls(false);
        network_time::instance().tick_delta_time2(86400);
    }
    // The index of the next reward counts from 0, so it equals the number already claimed; with
    // all claimed it equals the size of the list.
    return {round.next_reward_index(), static_cast<int>(round.get_rewards_data().size())};
}

TEST(slot_balance, a_few_minutes_a_day_reach_most_milestones_and_a_keen_player_all) {
    const day_of_play casual{.tasks = {{"watch_ad", 2}, {"soft_upgrade", 15}, {"time_warp", 1}, {"spend_gold", 5}}};
    const day_of_play keen{.tasks = {{"watch_ad", 8},
                                     {"soft_upgrade", 60},
                                     {"time_warp", 5},
                                     {"spend_gold", 40},
                                     {"earn_cryptocoin", 30},
                                     {"unlock_all", 30},
                                     {"currency_options_investors", 30},
                                     {"pick_up_investors_times", 3}},
                           .buys_the_gold_pack = true};
    for (const std::uint64_t seed : {1, 2, 3}) {
        SCOPED_TRACE(seed);
        const reached by_casual = milestones_reached(casual, seed);
        const reached by_keen = milestones_reached(keen, seed);
        std::printf("milestones of %d: casual %d, keen %d\n", by_keen.of, by_casual.milestones, by_keen.milestones);
        // At least two thirds, in whole numbers: of 30 milestones, 20 pass (60 >= 60) and 19 fail
        // (57 < 60).
        EXPECT_GE(by_casual.milestones * 3, by_casual.of * 2) << "most";
        EXPECT_LT(by_casual.milestones, by_casual.of) << "not all";
        EXPECT_EQ(by_keen.milestones, by_keen.of);
    }
}

} // namespace
} // namespace orvanta

/*
 * Checks what the economy pays for time away and what its tick does with boosts, daily counts and
 * pauses. Most tests note when the player left, move the clock and tick once, which settles the
 * whole absence; others play real frames. Money is set to zero before an absence, so that the
 * balance afterwards is the payment alone.
 */
#include "economy/small_world.h"

#include "platform/device.h"

namespace orvanta {
namespace {

using namespace std::chrono;

/// The second business earns 20 a second, in cycles of ten seconds.
class offline_earnings : public small_world {
protected:
    offline_earnings() { own(1, 1, true); }

    static void boost_profit_for(std::int64_t seconds) {
        world().profit_multipliers = 2;
        world().profit_multipliers_end_time = now() + seconds;
    }
};

TEST_F(offline_earnings, cover_the_hours_after_a_boost_ended) {
    EXPECT_EQ(stay_away(10 * c_hour), 20 * 10 * c_hour);
    boost_profit_for(c_hour);
    // The absence is split where the boost ends: one hour at 40 a second, then nine at 20.
    EXPECT_EQ(stay_away(10 * c_hour), 40 * c_hour + 20 * 9 * c_hour);
    EXPECT_EQ(world().profit_multipliers, 0);
    boost_profit_for(c_day);
    EXPECT_EQ(stay_away(10 * c_hour), 40 * 10 * c_hour);
}

TEST_F(offline_earnings, count_the_speed_of_the_permanent_pass_in_the_first_world_only) {
    economy().apply_permanent_no_ads_pass();
    // The pass doubles profit from 20 to 40 a second. In the first world its speed doubles that
    // again, to 80, which makes 8000 in 100 seconds.
    EXPECT_EQ(stay_away(100), 40 * 100 + 40 * 100);
    common().world_index = 1;
    EXPECT_EQ(stay_away(100), 40 * 100);
}

TEST_F(offline_earnings, give_an_unmanaged_business_one_cycle) {
    economy().run(0);
    // Without a manager the first business finishes the cycle it was in, worth 1, and stops. The
    // managed one earns 20 * 100.
    EXPECT_EQ(stay_away(100), 1 + 2000);
    EXPECT_FALSE(business(0).in_progress);
    // A clock that went back pays nothing, and the absence still counts as settled.
    EXPECT_EQ(stay_away(-500), 0);
    EXPECT_EQ(world().lost_focus_time, 0);
}

TEST_F(offline_earnings, are_saved_at_once_and_offered_for_doubling_after_two_minutes) {
    stay_away(120);
    // Exactly two minutes is not yet enough for an offer, though the money is stored.
    EXPECT_EQ(world().pending_offline_money, 0);
    EXPECT_EQ(stored_world().money, 2400);
    stay_away(130);
    // Once an offer is waiting, even a short absence joins it: 130 + 10 seconds at 20 make 2800.
    stay_away(10);
    EXPECT_EQ(world().pending_offline_money, 2800);
    EXPECT_EQ(world().pending_offline_duration, 140);
}

TEST_F(offline_earnings, settle_ten_years_in_one_payment) {
    int payments = 0;
    subscriptions listening;
    economy().m_on_money_earn_stream.subscribe(listening, [&] { ++payments; });
    EXPECT_EQ(stay_away(3650 * c_day), 20.0 * 3650 * c_day);
    EXPECT_EQ(payments, 1);

    // Income this large would leave the range of a double, so the payment stops at 1e307, and the
    // sums stored with it stay finite.
    world().investors = 1e307;
    boost_profit_for(c_day);
    EXPECT_EQ(stay_away(3650 * c_day), 1e307);
    EXPECT_EQ(stored_world().pending_offline_money, 1e307);
    EXPECT_EQ(stored_world().businesses[1].money_earned_total, 1e307);
}

// Each step moves the clock, ticks and starts again from what was stored.
TEST_F(offline_earnings, pay_no_second_twice_whatever_the_clock_does) {
    constexpr std::int64_t c_year = 365 * c_day;
    // Only time beyond the latest moment already settled is paid: a year back and then a year and
    // 20 minutes forward pays 20 minutes. Each sequence has to end at its latest moment, or the
    // next would start with time already paid.
    const std::vector<std::vector<std::pair<std::int64_t, double>>> sequences = {
        {{-c_year, 0}, {c_year + 20 * 60, 20 * 20 * 60}},
        {{10 * c_year, 20.0 * 10 * c_year}, {-10 * c_year, 0}, {10 * c_year, 0}, {c_hour, 20 * c_hour}},
        {{-c_day, 0}, {-c_day, 0}, {2 * c_day + 100, 20 * 100}},
    };
    for (const auto& moves : sequences) {
        world().lost_focus_time = now();
        for (const auto& [seconds, paid] : moves) {
            world().money = 0;
            network_time::instance().tick_delta_time2(-engine::clock::delta());
            tick_after(seconds);
            EXPECT_EQ(world().money, paid) << seconds;
            // The reload proves that the mark of what was paid is stored with the world and not
            // merely held in memory.
            application::instance().save();
            world() = stored_world();
        }
    }
}

TEST_F(offline_earnings, wait_for_the_clock_after_a_return) {
    world().lost_focus_time = now();
    economy().on_lost_focus();
    game.away(200);
    // A tick between the return and the restored focus must not pay yet.
    economy().core_tick();
    EXPECT_EQ(world().money, 0);
    economy().on_focus_restored();
    play(0.5);
    // Half a second of play completes no ten-second cycle, so this is 20 * 200 exactly.
    EXPECT_EQ(world().money, 4000);
}

using the_tick = offline_earnings;

TEST_F(the_tick, stands_still_while_paused_or_without_a_connection) {
    economy().m_paused = true;
    play(0.2);
    economy().m_paused = false;
    platform::device::set_reachable(false);
    play(0.2);
    EXPECT_EQ(business(1).timer, 0);
    platform::device::set_reachable(true);
    play(0.2);
    EXPECT_GT(business(1).timer, 0);
}

TEST_F(the_tick, refills_speed_boosts_at_six_and_profit_boosts_at_eighteen) {
    set_date(sys_days(2024y / March / 5) + 5h);
    tick_after(0);
    economy().on_speed_boosted();
    economy().on_profit_boosted(true, 0);
    economy().on_profit_boosted(true, 0);
    // Two boosts in a row add their time together instead of restarting it.
    EXPECT_EQ(stored_world().profit_multipliers_end_time, now() + 8 * c_hour);

    const auto left = [] {
        return std::pair(world().speed_multipliers_available, world().profit_multipliers_available);
    };
    // This is 05:59:55 UTC, and the next step crosses 06:00. Speed returns to 6 there, while
    // profit waits for the step past 18:00 to return to 8.
    tick_after(c_hour - 5);
    EXPECT_THAT(left(), testing::Pair(5, 6));
    tick_after(10);
    EXPECT_THAT(left(), testing::Pair(6, 6));
    tick_after(12 * c_hour);
    EXPECT_THAT(left(), testing::Pair(6, 8));
    EXPECT_EQ(economy().get_effective_speed_multiplier(), 0);
}

TEST_F(the_tick, clears_a_daily_count_once_and_then_stops_saving) {
    economy().consume_ads_upgrade_watch_use();
    tick_after(c_day);
    EXPECT_EQ(common().used_ads_upgrade_count_daily, 0);
    play(1.5);

    // This change is made without asking for a save. Were the daily count cleared again on later
    // ticks, the saves would carry the 77 through the restart.
    common().gold = 77;
    play(1.5);
    game.kill();
    game.start();
    EXPECT_EQ(common().gold, 0);
}

TEST_F(the_tick, ends_the_boost_of_a_business_and_draws_the_next) {
    settings().disaster_boost.values = {{.multiplier = 5, .duration_s = 30, .probability = 100}};
    tick_after(0);
    economy().on_disaster_boosted(1, business(1).boost_duration);
    // The boost in hand was drawn as 5, so a 3 afterwards can only come from a new draw.
    settings().disaster_boost.values[0].multiplier = 3;
    tick_after(29);
    // The boost shortens the cycle: 10 seconds divided by 5.
    EXPECT_EQ(economy().get_duration(1, 0), 2);
    tick_after(2);
    EXPECT_EQ(economy().get_duration(1, 0), 10);
    EXPECT_EQ(business(1).boost_multiplier, 3);
}

} // namespace
} // namespace orvanta

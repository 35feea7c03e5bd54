/*
 * Plays the free reward popup, the investors bonus and the free gift through their buttons and
 * checks when they come, what they pay and what holds them back. prepare_employer() builds a save
 * past the tutorials with one villain hired, wait_for_button() measures how long an offer takes to
 * appear, and valuables() makes a payout visible whichever currency it came in. Where a test kills
 * and restarts the game before checking, the payout has to be found in the save and not merely in
 * memory.
 */
#include "app/config/config.h"
#include "app/save/application.h"
#include "app/time/network_time.h"
#include "economy/logic.h"
#include "events/big/big_events_api.h"
#include "events/slot/slots_data_provider.h"
#include "services/ads/ads.h"
#include "support/test_game.h"

#include <gtest/gtest.h>

namespace orvanta {
namespace {

void prepare_employer() {
    logic& rules = logic::enter_world();
    support::skip_tutorials();
    // Exactly the price, so that the hire on the next line can be paid for.
    application::world().money = rules.m_villains[0].price;
    rules.hire_villain(rules.m_villains[0]);
    application::common().last_perm_no_ads_pass_shown_time_s = network_time::now_seconds();
}

// Adding the three up lets a test expect "before + amount" without knowing which of them the
// reward was. Event energy is not part of the sum and has a test of its own.
std::int64_t valuables() {
    const common_data& common = application::common();
    return common.gold + common.cryptocoins + common.quick_warps_available;
}

/// Closes whatever comes up by itself meanwhile. Returns the seconds waited, or nothing after ten minutes.
std::optional<int> wait_for_button(support::test_game& game, const char* name) {
    // The button is looked for before anything is closed, so an offer already in reach gives 0.
    // ASSERT_TRUE on the result asks whether there is a value, so a wait of 0 passes as well. Time
    // moves in steps of a second, plus whatever the taps take, hence the tolerance of 3 in the
    // callers.
    for (int seconds = 0; seconds < 600; ++seconds) {
        if (game.can_tap(name))
            return seconds;
        if (const auto close = playtest::driver::find("m_close"))
            game.driver().tap(close->point);
        game.run(1);
    }
    return std::nullopt;
}

TEST(free_reward_popup, comes_on_its_timer_and_pays_once_for_a_whole_ad) {
    support::played_game game({}, prepare_employer);
    const std::int64_t before = valuables();
    EXPECT_NEAR(wait_for_button(game, "m_ad_reward").value(), 120, 3);
    game.tap("m_ad_reward");
    game.tap("m_watch_button");
    game.tap("ad_close");
    EXPECT_EQ(valuables(), before);

    ASSERT_TRUE(wait_for_button(game, "m_ad_reward"));
    // Read before the window opens. The offer must keep this amount while its window stays open,
    // even when the next reward falls due meanwhile.
    const std::int64_t amount = application::common().free_reward_amount;
    game.tap("m_ad_reward");
    game.run(200); // Long enough for the next one to be due.
    game.tap("m_watch_button");
    game.tap("ad_done");
    EXPECT_TRUE(game.shows(std::to_string(amount)));
    game.kill();
    game.start();
    EXPECT_EQ(valuables(), before + amount);
    EXPECT_FALSE(game.can_tap("m_ad_reward"));
}

TEST(free_reward_popup, gives_its_event_energy_to_the_slot_round) {
    // A day into the slot round that the shipped schedule starts on Tuesday 2024-01-09 at noon; the week before was
    // the dice's.
    support::played_game game({.engine = {.date = engine::date_time(std::chrono::seconds(1'704'888'000))}}, [] {
        prepare_employer();
        big_events_api::instance().set_event_tutor_finished(big_events_api::big_event_type::slot);
    });
    ASSERT_TRUE(wait_for_button(game, "m_ad_reward"));
    slot::slots_data_provider& round = *big_events_api::instance().data_provider<slot::slots_data_provider>();
    const int energy = round.state().current_energy;
    // The game has picked a reward by the time the button shows, so the wanted type and amount are
    // written over it only now.
    application::common().free_reward_type = common_data::free_reward::free_reward_type::big_event_energy;
    application::common().free_reward_amount = 4;
    game.tap("m_ad_reward");
    game.tap("m_watch_button");
    game.tap("ad_done");
    game.kill();
    game.start();
    // The round is looked up anew because `round` belongs to the run that was killed; `energy` is
    // a plain copy and still holds the old value.
    EXPECT_EQ(big_events_api::instance().data_provider<slot::slots_data_provider>()->state().current_energy,
              energy + 4);
}

TEST(investors_bonus, pays_five_minutes_of_work_and_nothing_when_declined) {
    support::played_game game({}, prepare_employer);
    EXPECT_NEAR(wait_for_button(game, "m_investors_bonus").value(), 60, 3);
    game.tap("m_investors_bonus");
    game.tap("m_close");
    // Declining costs nothing but time: the offer is back after another minute.
    EXPECT_NEAR(wait_for_button(game, "m_investors_bonus").value(), 60, 3);

    // The average over 1000 seconds gives the income per second, which turns the money gained
    // below into seconds of work.
    const double per_second = logic::current().get_energy_after_time(1000) / 1000;
    const double money = application::world().money;
    const double start = engine::clock::time();
    game.tap("m_investors_bonus");
    game.tap("m_watch_button");
    game.tap("ad_done");
    game.tap("m_ok");
    // The businesses keep earning while the ad is on screen, so that time is added to the bonus:
    // if 12 seconds went by, the gain should be worth about 312 seconds of work.
    EXPECT_NEAR((application::world().money - money) / per_second, 300 + engine::clock::time() - start, 3);
}

TEST(free_reward_popup, needs_no_ad_with_a_pass_and_then_keeps_to_the_daily_limit) {
    support::played_game game({}, [] {
        prepare_employer();
        application::common().is_perm_no_ads_pass_purchased = true;
        // The last uses are set to now so that the counts below belong to today. From 8 and 9
        // used, two rewards and one bonus are left, which puts both daily limits at 10.
        application::common().last_free_reward_usage_time_s = network_time::now_seconds();
        application::common().used_free_reward_count_daily = 8;
        application::common().last_ads_investors_bonus_usage_time_s = network_time::now_seconds();
        application::common().used_ads_investors_bonus_count_daily = 9;
    });
    const auto count_taken = [&](const char* button) {
        int taken = 0;
        // Stops at 4, above either expected result, so an ignored limit shows up as a wrong
        // number. When an offer no longer comes, wait_for_button() gives up after ten minutes and
        // ends the loop.
        for (; taken < 4 && wait_for_button(game, button); ++taken) {
            game.tap(button);
            EXPECT_TRUE(game.shows("CLAIM"));
            game.tap("m_watch_button");
            // With the pass the same button pays out directly, without starting an ad.
            EXPECT_FALSE(ads::instance().is_watching());
            game.tap("m_ok");
        }
        return taken;
    };
    EXPECT_EQ(count_taken("m_ad_reward"), 2);
    EXPECT_EQ(count_taken("m_investors_bonus"), 1);
}

TEST(free_gift, waits_through_a_refusal_and_is_gone_once_taken) {
    support::played_game game({.remote_config = "{}"}, [] {
        prepare_employer();
        application::common().sessions_count = config::current().sessions_for_free_reward;
    });
    ASSERT_TRUE(wait_for_button(game, "m_free_gift"));
    const std::int64_t expected = valuables() + application::common().free_reward_amount;
    game.tap("m_free_gift");
    // Taps beside the offer's buttons to turn it down; the gift has to be there for a second try,
    // with its amount unchanged.
    game.driver().tap({270, 930});
    game.tap("m_free_gift");
    game.tap("m_watch_button");
    game.tap("ad_done");
    game.tap("m_ok");
    EXPECT_EQ(valuables(), expected);
    EXPECT_FALSE(game.can_tap("m_free_gift"));
    EXPECT_FALSE(logic::this_run().m_free_gift_blocks_renew);
}

} // namespace
} // namespace orvanta

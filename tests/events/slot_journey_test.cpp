/*
 * Plays the slot event through its real windows: a kill during play, the guided first visit, the
 * popup that spans the start of a round, and a long visit with claims and purchases. Each test
 * first moves the clock through the schedule until a slot round runs or is announced, since other
 * events take their turns between. The usual check reads a balance, taps, reads it again, then
 * kills or restarts the game and expects the same balance. Because restarts come in the middle of
 * tests, the API and the round are looked up afresh at each use instead of being held.
 */
#include "app/save/application.h"
#include "economy/logic.h"
#include "economy/shorthands.h"
#include "events/big/big_events_api.h"
#include "events/big/enter_big_event_controller.h"
#include "events/big/slot_progress_bar.h"
#include "events/slot/slot_event_controller.h"
#include "events/slot/slot_tutorials_controller.h"
#include "events/slot/slots_data_provider.h"
#include "foundation/localization/localization.h"
#include "foundation/text/strings.h"
#include "foundation/text/time_text.h"
#include "foundation/ui/controllers_holder.h"
#include "support/test_game.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string_view>

namespace orvanta {
namespace {

using big_event_type = big_events_api::big_event_type;
using shorthands::common;

/// A player past the first lessons who has played a slot round before, on the shipped settings. From here on the
/// test gives only time and taps.
class slot_journey : public testing::Test {
protected:
    // Throws if no slot round is loaded, which ends the test with a message instead of a null
    // dereference.
    static slot::slots_data_provider& round() {
        slot::slots_data_provider* live = big_events_api::instance().data_provider<slot::slots_data_provider>();
        if (!live)
            throw std::runtime_error("no slot round");
        return *live;
    }

    /// Closes the other popups that come by themselves, such as the offers of a start, until it shows.
    void wait_for_text(std::string_view key) {
        const std::string text = localization::localize(key);
        // Sixty tries of half a second: the text has about 30 seconds to appear before the test
        // stops with a description of the screen.
        for (int tries = 0; !game.shows(text); ++tries) {
            if (tries == 60)
                throw std::runtime_error("never shown: " + text + "\n" + game.describe_screen());
            game.run(0.5);
            // The slot's own popup is spared, because its text may be the one awaited and closing
            // it would take that away.
            if (!is_window_shown<enter_slot_event_controller>() && game.can_tap("m_close"))
                game.tap("m_close");
        }
    }

    /// Taps on through the popups of a reward set.
    void collect(std::initializer_list<std::string_view> answers = {"m_gather_btn", "m_ok"}) {
        // Works through a chain of popups, taking the first answer in the list that can be tapped.
        // After each tap four more looks follow, two seconds without a popup, before it returns.
        for (int quiet = 0; quiet < 5; ++quiet) {
            game.run(0.5);
            for (const std::string_view answer : answers) {
                if (game.can_tap(answer)) {
                    game.tap(answer);
                    quiet = 0;
                    break;
                }
            }
        }
    }

    void come_back() {
        game.start();
        collect({"m_close", "m_ok"});
    }

    void open_the_window_from_the_side() {
        game.tap("m_slot_event");
        // round() throws until the provider exists, so callers may use it only after this wait.
        game.run_until([] { return big_events_api::instance().data_provider<slot::slots_data_provider>(); });
        game.run(1);
    }

    // The store is set to ask, so each purchase with money below needs a second tap on
    // store_confirm. The lesson counts as finished here; the test of a new player undoes that for
    // itself.
    support::played_game game{{.settings = R"({"stand_ins": {"store": {"ask": true}}})"}, [] {
                                  support::skip_tutorials();
                                  big_events_api::instance().set_event_tutor_finished(big_event_type::slot);
                              }};
};

// The businesses earn on under the window, in memory: a kill there loses those earnings, and the return pays them
// once, as time away from the last save, together with the time that the game was really gone.
TEST_F(slot_journey, a_kill_in_the_window_pays_each_second_once) {
    const auto events = []() -> big_events_api& { return big_events_api::instance(); };
    // Each turn leaves a running event by a minute, then goes to a minute after the next start.
    // The times are read again for each step, since the first jump changes the second. Three turns
    // at most; the assertion after the loop catches a schedule that gave no slot round.
    for (int weeks = 0; weeks < 3 && events().current_event_type() != big_event_type::slot; ++weeks) {
        if (const std::int64_t left = events().current_event_time_left_sec(); left > 0)
            game.away(static_cast<double>(left + 60));
        game.away(static_cast<double>(events().current_event_time_to_start_sec() + 60));
        game.restart();
    }
    ASSERT_EQ(events().current_event_type(), big_event_type::slot);
    wait_for_text("SLOT_ENTER_TEXT");
    game.tap("m_go_to_button");
    game.run(1);
    ASSERT_TRUE(game.can_tap("m_spin")) << game.describe_screen();
    for (const int index : {0, 1}) {
        auto& managed = application::world().businesses[index];
        // Managed and in progress, the two businesses earn without taps while the casino window
        // covers them.
        managed.active = managed.has_manager = managed.in_progress = true;
        managed.level = 5;
    }
    // The fields were written directly, so production has to be worked out again before it is
    // measured.
    logic::current().update_production_and_cost();
    // Fixes the last save at the moment the measurement starts. The return after the kill counts
    // time away from here.
    logic::current().save_all();
    const double opened_with = application::world().total_money;

    constexpr double c_played = 6 * 60;
    constexpr double c_gone = 60;
    for (int minute = 0; minute < 6; ++minute) {
        game.tap("m_spin");
        game.run(c_played / 6);
    }
    const double killed_with = application::world().total_money;
    // The rate is measured, not computed, so the test doesn't depend on the businesses' settings.
    const double per_second = (killed_with - opened_with) / c_played;
    // A rate of zero would make the expected sum and its tolerance meaningless.
    ASSERT_GT(per_second, 0);
    game.kill();
    game.start(c_gone);
    game.run(1);
    // Allows an error of ten seconds' earnings. At 2 a second, the six minutes bring 720 and the
    // minute away 120, so 840 above the opening sum is right. Paying the six minutes twice would
    // give 1560, far outside the tolerance of 20.
    EXPECT_NEAR(application::world().total_money, killed_with + per_second * c_gone, per_second * 10)
        << "the minutes in the window are paid once, not again on top of what they earned";
}

TEST_F(slot_journey, a_new_player_is_led_through_the_casino_with_the_hand_resting_on_each_control) {
    // Takes back what the fixture set, so that the lesson runs from its beginning.
    big_events_api::instance().set_event_tutor_stage(big_event_type::slot, 0);
    const auto events = []() -> big_events_api& { return big_events_api::instance(); };
    for (int weeks = 0; weeks < 3 && events().current_event_type() != big_event_type::slot; ++weeks) {
        if (const std::int64_t left = events().current_event_time_left_sec(); left > 0)
            game.away(static_cast<double>(left + 60));
        game.away(static_cast<double>(events().current_event_time_to_start_sec() + 60));
    }
    ASSERT_EQ(events().current_event_type(), big_event_type::slot);
    wait_for_text("SLOT_ENTER_TEXT");
    game.run(0.5);
    EXPECT_EQ(support::hand_off_its_control(), "") << "the way in";
    game.tap("m_go_to_button");
    slot::slot_event_controller& screen = *window<slot::slot_event_controller>();
    // Waits up to 30 seconds for a step, gives the hand half a second to settle, then checks its
    // place and the step's look. The checks don't stop the test, so one run reports all the steps
    // that are amiss.
    const auto reach = [&](int step) {
        game.run_until([&] { return screen.tutorial().running_step() == step; }, 30);
        game.run(0.5);
        EXPECT_EQ(support::hand_off_its_control(), "") << "step " << step;
        EXPECT_EQ(support::tutorial_step_amiss(game, "slot", step), "") << "step " << step;
    };
    /// Spins, and takes what they bring, until the lesson comes to that step.
    const auto spin_to = [&](int step) {
        // How many spins a step takes depends on the rolls, so the loop is bounded by tries. If
        // 120 aren't enough, reach() below waits once more and then fails.
        for (int tries = 0; tries < 120 && screen.tutorial().running_step() != step; ++tries) {
            game.run(0.5);
            for (const char* control : {"m_ok", "m_gather_btn", "m_reward_gather", "m_run_btn"})
                if (game.can_tap(control))
                    game.tap(control);
            // The step is read again because the taps above may have brought it about. No spin is
            // started over an open minigame, which has to be played out first.
            if (screen.tutorial().running_step() != step && !screen.minigame_node().is_active() &&
                game.can_tap("m_spin"))
                game.tap("m_spin");
        }
        reach(step);
    };
    reach(2);
    game.tap("m_tasks");
    reach(3);
    game.tap("m_claim_button");
    collect();
    game.tap("m_close");
    reach(4);
    game.tap("m_spin");
    spin_to(5);
    for (const char* cell : {"m_cell_1", "m_cell_3", "m_cell_5"})
        game.tap(cell);
    spin_to(6);
    game.tap("m_reward_button");
    collect();
    // One spin can fill more than one milestone. All are claimed here, because at step 7 the same
    // button is tapped with no reward left to collect.
    while (screen.progress_bar().is_reward_avialble()) {
        game.tap("m_reward_button");
        collect();
    }
    reach(7);
    game.tap("m_reward_button");
    game.tap("m_close");
    reach(9);
    game.tap("m_shop");
    game.run(1);
    EXPECT_TRUE(events().was_event_tutor_finished(big_event_type::slot));
}

TEST_F(slot_journey, the_announced_popup_turns_into_the_running_one_in_place_when_the_round_starts) {
    const auto events = []() -> big_events_api& { return big_events_api::instance(); };
    for (int weeks = 0; weeks < 3; ++weeks) {
        if (const std::int64_t left = events().current_event_time_left_sec(); left > 0)
            game.away(static_cast<double>(left + 60));
        // Stops a minute before the start, while the event is still only announced.
        game.away(static_cast<double>(events().current_event_time_to_start_sec() - 60));
        if (logic::get_scheduled_big_event_type_to_announce() == big_event_type::slot)
            break;
        // Another event was announced: go an hour into it, so that the next turn finds it running
        // and can leave it behind.
        game.away(static_cast<double>(events().current_event_time_to_start_sec() + helpers::c_hour));
    }
    wait_for_text("SLOT_ANNOUNCE_TEXT");
    // The last stretch is played, not skipped, so that the popup stays open up to three seconds
    // before the start.
    game.run(static_cast<double>(events().current_event_time_to_start_sec() - 3));
    ASSERT_TRUE(is_window_shown<enter_slot_event_controller>());
    const auto popup = window<enter_slot_event_controller>();
    // Its timer turns with each second, and from the time to the start to the time left.
    const auto timer = [](bool running, std::int64_t seconds) {
        // The timer's text has no-break spaces, which are turned into plain ones before it is
        // looked for on the screen.
        return strings::replace_all(enter_big_event_controller_base::timer_text(running, seconds), "\u00A0", " ");
    };
    EXPECT_TRUE(game.shows(timer(false, events().current_event_time_to_start_sec()))) << game.describe_screen();
    // At 60 frames a second this is six seconds, with the start about halfway. Looking at the same
    // popup after each frame would catch one that closes and opens again for just a moment.
    for (int frame = 0; frame < 6 * 60; ++frame) {
        game.driver().step();
        ASSERT_TRUE(popup->self().is_active_in_scene() && popup->is_shown()) << "frame " << frame;
        if (frame == 60)
            EXPECT_TRUE(game.shows(timer(false, events().current_event_time_to_start_sec()))) << game.describe_screen();
    }
    ASSERT_EQ(events().current_event_type(), big_event_type::slot);
    EXPECT_TRUE(game.shows(timer(true, events().current_event_time_left_sec()))) << game.describe_screen();
    EXPECT_TRUE(game.shows(localization::localize("SLOT_ENTER_TEXT")));
    EXPECT_TRUE(game.can_tap("m_go_to_button"));
    // Seen in place, it does not come again by itself for the round.
    game.tap("m_close");
    // Five seconds are time enough for a popup that comes by itself to show up.
    game.run(5);
    EXPECT_FALSE(is_window_shown<enter_slot_event_controller>());
}

TEST_F(slot_journey, a_player_meets_the_casino_by_taps_and_keeps_every_prize_through_kills) {
    const auto events = []() -> big_events_api& { return big_events_api::instance(); };
    // Six hours before a round of the slot starts; the dice's weeks come between.
    for (int weeks = 0; weeks < 3; ++weeks) {
        if (const std::int64_t left = events().current_event_time_left_sec(); left > 0)
            game.away(static_cast<double>(left + 60));
        // The restart makes the game choose its opening popups at this new time, six hours ahead
        // of the start.
        game.away(static_cast<double>(events().current_event_time_to_start_sec() - 6 * helpers::c_hour));
        game.restart();
        if (logic::get_scheduled_big_event_type_to_announce() == big_event_type::slot)
            break;
        // As the announced event isn't the slot, move an hour past its start; the next turn then
        // leaves it through its time left.
        game.away(static_cast<double>(events().current_event_time_to_start_sec() + helpers::c_hour));
    }
    wait_for_text("SLOT_ANNOUNCE_TEXT");
    EXPECT_FALSE(game.can_tap("m_go_to_button")) << "nothing to enter yet";
    game.tap("m_close");
    game.tap("m_slot_event");
    wait_for_text("SLOT_ANNOUNCE_TEXT");
    game.tap("m_close");

    // The round begins while the player is away, and its banner leads in on the return.
    game.away(6.0 * helpers::c_hour + 60);
    ASSERT_EQ(events().current_event_type(), big_event_type::slot);
    wait_for_text("SLOT_ENTER_TEXT");
    game.tap("m_go_to_button");
    game.run(1);
    ASSERT_TRUE(game.can_tap("m_spin")) << game.describe_screen();

    // A task: entering the round counted.
    game.tap("m_tasks");
    // Balances are compared with a reading taken just before the tap, so the test needn't know the
    // configured amounts.
    const int energy = round().state().current_energy;
    game.tap("task_enter_game/m_claim_button");
    const int task_energy = round().state().current_energy - energy;
    EXPECT_GT(task_energy, 0);
    game.tap("m_close");

    // A milestone, killed on its popups. The chips come as a payout would bring them.
    const std::int64_t points = round().get_rewards_data().front().event_points;
    // The round's count and the bar on the screen are raised separately: the first makes the
    // reward due, the second lets the window show it.
    round().add_event_chips(points);
    window<slot::slot_event_controller>()->top_up_bitchips(points);
    const std::int64_t crystals = common().cryptocoins;
    game.run(3);
    game.tap("m_reward_button");
    // Half a second leaves the reward's popups open, so the kill falls between the claim and their
    // end. The crystals must be credited by then, not when the popups are closed.
    game.run(0.5);
    ASSERT_EQ(round().last_claimed_reward_index(), 0);
    const std::int64_t milestone_crystals = common().cryptocoins - crystals;
    EXPECT_GT(milestone_crystals, 0);
    game.kill();
    come_back();
    EXPECT_EQ(round().last_claimed_reward_index(), 0) << "claimed once";
    EXPECT_EQ(common().cryptocoins, crystals + milestone_crystals) << "neither lost nor repeated";

    // Every kind of pack of the shop, from the side button.
    open_the_window_from_the_side();
    game.tap("m_shop");
    const std::int64_t gold = common().gold;
    game.tap("slot_pack_1/m_buy_button");
    const std::int64_t free_gold = common().gold - gold;
    EXPECT_GT(free_gold, 0);
    // Restarts with the reward's popups still unanswered. The gold and the day's purchase count
    // both have to come from the save.
    game.restart();
    collect({"m_close", "m_ok"});
    EXPECT_EQ(common().gold, gold + free_gold);
    EXPECT_EQ(round().shop_item_today_purchases_count("slot_pack_1"), 1);

    open_the_window_from_the_side();
    game.tap("m_shop");
    const int before_ad = round().state().current_energy;
    game.tap("slot_pack_2/m_buy_button");
    // Lets the ad play until its ad_done control can be tapped.
    game.run(3.5);
    game.tap("ad_done");
    collect();
    EXPECT_GT(round().state().current_energy, before_ad) << "the ad's pack";

    // More than the pack's price of 80, so the purchase goes through whatever gold the player had.
    common().gold += 200;
    const std::int64_t gold_before = common().gold;
    const int before_gold_pack = round().state().current_energy;
    game.tap("slot_pack_3/m_buy_button");
    collect();
    EXPECT_EQ(common().gold, gold_before - 80);
    EXPECT_GT(round().state().current_energy, before_gold_pack);

    const int before_store = round().state().current_energy;
    game.tap("slot_pack_5/m_buy_button");
    game.tap("store_confirm");
    collect();
    // Read before the kill. Afterwards the energy must be the same: less would mean a paid pack
    // was lost, more that it was granted a second time.
    const int store_energy = round().state().current_energy - before_store;
    EXPECT_GT(store_energy, 0) << "granted with its payment";
    game.kill();
    come_back();
    EXPECT_EQ(round().state().current_energy, before_store + store_energy) << "once";

    // Out of energy, the trigger offer.
    open_the_window_from_the_side();
    // Written straight into the state, so the round has to be told that it changed. With no energy
    // left, the tap on m_spin brings the offer instead of a spin.
    round().state().current_energy = 0;
    round().mark_dirty();
    game.run(1);
    game.tap("m_spin");
    wait_for_text("SLOT_OFFER_TITLE");
    game.tap("m_buy_button");
    game.tap("store_confirm");
    collect();
    EXPECT_GT(round().state().current_energy, 0);
    EXPECT_FALSE(round().get_active_trigger_offer_pack()) << "its purchase ends the offer";

    // The last day: the booster opens by itself and leads to the shop.
    game.tap("m_close");
    // Leaves 20 hours of the round, which puts the return within its last day.
    game.away(static_cast<double>(events().current_event_time_left_sec() - 20 * helpers::c_hour));
    collect({"m_close", "m_ok"});
    open_the_window_from_the_side();
    game.run(3);
    // The test hasn't opened the booster itself: this tap works only if it came up during the
    // three seconds before.
    game.tap("m_redeem_button");
    game.run(1);
    EXPECT_TRUE(game.can_tap("slot_pack_5/m_buy_button")) << game.describe_screen();
}

} // namespace
} // namespace orvanta

/*
 * Plays the slot event at three depths: reel motion and payout tables without a running game, the
 * event window over a saved game, and the tutorial of a new player. The window tests force a
 * combination, tap controls and advance the game's clock, then compare the round's state with what
 * the window shows. That split matters throughout, because a spin is charged and paid in the state
 * at the tap while the window catches up later. A test therefore settles the machine before the
 * next spin, and prepares the player again after a restart.
 */
#include "app/save/application.h"
#include "economy/logic.h"
#include "economy/shorthands.h"
#include "engine/clock.h"
#include "events/big/big_event_data_provider_base.h"
#include "events/big/big_events_api.h"
#include "events/big/slot_progress_bar.h"
#include "events/big/slot_tasks_popup.h"
#include "events/big/wheel_controller.h"
#include "events/slot/slot_event_controller.h"
#include "events/slot/slot_machine_controller.h"
#include "events/slot/slot_minigame_controller.h"
#include "events/slot/slot_reel_motion.h"
#include "events/slot/slot_reward_panel.h"
#include "events/slot/slot_tutorials_controller.h"
#include "events/slot/slots_model.h"
#include "foundation/reactive/coroutines.h"
#include "foundation/text/number_text.h"
#include "foundation/ui/controllers_holder.h"
#include "services/big_event_link.h"
#include "services/ui/reward_receive_controller.h"
#include "support/test_game.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace orvanta {
namespace {

using namespace slot;
using big_event = big_events_api::big_event_type;
using reel_state = slot_reel_motion::state;
using shorthands::common;

// Seven symbols on the strip, 230 units between neighbouring places of the column, and frames of a
// sixtieth of a second.
constexpr int c_strip = 7;
constexpr float c_step = 230;
constexpr float c_frame = 1.0f / 60;

/// Turns a reel frame by frame until it rests, and returns the seconds that took.
float run_reel(
    slot_reel_motion& reel, float& now, const std::function<bool()>& linked_turning = [] { return false; },
    std::map<int, int>* shown = nullptr) {
    // The caller's clock is advanced in place, so it can go on with the same reel afterwards. A
    // reel that does not rest leaves the loop after 30 seconds, and the caller's own checks then
    // fail instead of the run hanging.
    const float began = now;
    while (reel.is_spinning() && now - began < 30) {
        now += c_frame;
        // The neighbour's state is asked anew for each frame, as it may stop while this reel
        // turns.
        reel.update(now, c_frame, linked_turning(), [shown](int view, int symbol) {
            if (shown)
                (*shown)[view] = symbol;
        });
    }
    return now - began;
}

TEST(slot_reels, come_to_rest_with_the_chosen_symbol_exactly_on_the_payline) {
    // Starting from symbol 3, the targets 0 to 6 include 3 itself, so a spin that ends where it
    // began is covered too.
    for (const bool slow : {false, true})
        for (int target = 0; target < c_strip; ++target) {
            slot_reel_motion reel(5, c_strip, c_step);
            std::map<int, int> shown;
            // The map keeps the last symbol given to each view, first by set_item and then by the
            // updates, so looking up the view at place 1 tells what a player would see on the
            // payline.
            reel.set_item(3, [&](int view, int symbol) { shown[view] = symbol; });
            float now = 0;
            reel.spin_to(target, 2.5f, slow, now, 0.5f, 0.5f);
            const float seconds = run_reel(reel, now, [] { return false; }, &shown);
            EXPECT_EQ(reel.current_mid_index(), target) << target << (slow ? " slow" : "");
            EXPECT_EQ(shown[reel.column().view_at(1)], target) << "the view on the payline shows it";
            // Resting near the payline is not enough: a leftover offset would show the symbol
            // above or below its line.
            EXPECT_FLOAT_EQ(reel.column().position_at(1), 0) << target;
            EXPECT_LT(seconds, 6) << target;
        }
}

TEST(slot_reels, brake_at_least_one_symbol_early_and_wait_for_the_reel_on_their_left) {
    reel_tuning sharp;
    // Such a deceleration shrinks the braking distance to practically nothing, which leaves only
    // the one-symbol minimum to decide where braking starts.
    sharp.stopping_acceleration_min = sharp.stopping_acceleration_max = 1e9f;
    slot_reel_motion reel(5, c_strip, c_step, sharp);
    reel.set_item(0, {});
    reel.spin_to(4, 2, false, 0, 0, 0);
    // The index falls as the reel turns, so one symbol ahead of target 4 is 5.
    EXPECT_EQ(reel.braking_start_index(), 5) << "a braking distance below one step still starts one symbol early";

    slot_reel_motion left(5, c_strip, c_step);
    slot_reel_motion right(5, c_strip, c_step);
    left.set_item(0, {});
    right.set_item(0, {});
    float now = 0;
    // The left reel is given 3 seconds and the right one 0.5, so a right reel that went by its own
    // duration alone would brake long before its neighbour.
    left.spin_to(2, 3, false, now, 0.5f, 1);
    right.spin_to(2, 0.5f, false, now, 0.5f, 0);
    bool right_braked_before_left = false;
    while (left.is_spinning() || right.is_spinning()) {
        now += c_frame;
        left.update(now, c_frame, false, {});
        // Read after the left reel's update, so the right reel learns of a stop in the same frame.
        // Both the main phase and the braking count as turning.
        const bool left_turning =
            left.current_state() == reel_state::main_phase || left.current_state() == reel_state::stopping;
        right.update(now, c_frame, left_turning, {});
        // Stopping or stopped, yet still spinning, means braking right now. The flag latches, so a
        // single wrong frame anywhere in the spin is enough to fail the check below.
        right_braked_before_left |= right.is_stopping_or_stopped() && right.is_spinning() && left_turning;
        // Ends the loop with a failure if the two reels wait for each other forever.
        ASSERT_LT(now, 30);
    }
    EXPECT_FALSE(right_braked_before_left) << "the reels stop from left to right";
    EXPECT_EQ(right.current_mid_index(), 2);
}

TEST(slot_reels, a_stalled_frame_does_not_tear_the_column) {
    slot_reel_motion reel(5, c_strip, c_step);
    std::map<int, int> shown;
    reel.set_item(0, [&](int view, int symbol) { shown[view] = symbol; });
    reel.spin_to(6, 2.5f, false, 0, 0.5f, 0.5f);
    float now = 0.6f;
    // One update covers a third of a second, about twenty ordinary frames, in the middle of the
    // spin.
    reel.update(now, 0.33f, false, [&](int view, int symbol) { shown[view] = symbol; });
    // Places count downwards from the top, so positions fall by one step from place to place.
    // Symbols run on along the strip and wrap: with 5 on top, place 3 shows (5 + 3) % 7 = 1.
    for (int place = 1; place < 5; ++place) {
        EXPECT_FLOAT_EQ(reel.column().position_at(place - 1) - reel.column().position_at(place), c_step);
        EXPECT_EQ(shown[reel.column().view_at(place)], (reel.column().top_index() + place) % c_strip);
    }
    // After the jump the reel must still find its target, not just keep its column in order.
    run_reel(reel, now);
    EXPECT_EQ(reel.current_mid_index(), 6);
}

// The longest a spin can take: the slowest durations of the shipped model, every deceleration and main phase at the
// ends of their ranges, every starting symbol and target, and the reels chained as the machine chains them.
TEST(slot_reels, every_spin_with_its_slow_last_reel_rests_within_three_and_a_half_seconds_of_the_tap) {
    // Uses the shipped model's strip length and durations, so a change to that data can fail this
    // test without any change to the reel code.
    const slots_model model = slots_model::load();
    const int strip = static_cast<int>(model.slot_items.size());
    // As the reel's template lays its symbols.
    constexpr float c_reel_step = 144;
    // Indexed by the slow flag: [0] holds the longest plain spin, [1] the longest with a slow last
    // reel.
    float longest[2] = {0, 0};
    for (const bool slow : {false, true})
        for (const float random_a : {0.0f, 1.0f})
            for (const float random_b : {0.0f, 1.0f})
                for (int start = 0; start < strip; ++start)
                    for (int target = 0; target < strip; ++target) {
                        const float duration = slow ? model.spin_duration_slow_max : model.spin_duration_max;
                        std::vector<slot_reel_motion> reels(3, slot_reel_motion(5, strip, c_reel_step));
                        // The three reels start two symbols apart, so they have different
                        // distances to travel: with start 0 they show 0, 2 and 4 on a strip of at
                        // least five symbols.
                        for (int i = 0; i < 3; ++i) {
                            reels[i].set_item((start + 2 * i) % strip, {});
                            // A near miss: the last reel stops slowly just beside the pair's symbol.
                            reels[i].spin_to(i < 2 ? target : (target + 1) % strip, duration, slow && i == 2, 0,
                                             random_a, random_b);
                        }
                        float now = 0;
                        while (std::ranges::any_of(reels, &slot_reel_motion::is_spinning) && now < 30) {
                            now += c_frame;
                            for (int i = 0; i < 3; ++i) {
                                // The first reel has no left neighbour and is free to stop. The
                                // others see a neighbour already updated in this frame, so a wait
                                // passes from left to right without a lost frame.
                                const bool linked_turning =
                                    i > 0 && (reels[i - 1].current_state() == reel_state::main_phase ||
                                              reels[i - 1].current_state() == reel_state::stopping);
                                reels[i].update(now, c_frame, linked_turning, {});
                            }
                        }
                        // The machine counts as spinning for its whole drawn duration too; the tap's frame comes first.
                        longest[slow] = std::max(longest[slow], std::max(now, duration) + c_frame);
                    }
    EXPECT_LE(longest[true], 3.5f) << "a near miss, its suspense included";
    EXPECT_LE(longest[false], 3.5f);
    // The slow stop still reads as one: the near miss takes longer than the longest plain spin.
    EXPECT_GT(longest[true], longest[false] + 0.3f);
}

TEST(slot_reward_panel, streams_chips_by_combination) {
    // Maps a combination id to the number of chips and the seconds between them. The streams stay
    // short although the counts differ: 5 chips at 0.2 take 1 second, 25 at 0.065 about 1.6.
    const std::map<int, std::pair<int, float>> expected = {{6, {5, 0.2f}},   {9, {8, 0.15f}},    {12, {15, 0.1f}},
                                                           {13, {8, 0.15f}}, {15, {25, 0.065f}}, {99, {5, 0.2f}}};
    for (const auto& [id, stream] : expected) {
        EXPECT_EQ(slot_reward_panel::get_bitchip_tweens_count(id), stream.first) << id;
        EXPECT_FLOAT_EQ(slot_reward_panel::get_bitchip_spawn_delay(id), stream.second) << id;
    }
}

/// 2024-01-03 12:00 UTC, a day into the round that the built-in schedule starts on Tuesday at noon.
constexpr std::int64_t c_a_day_in = 1'704'196'800 + 86400;

/// A player past the first tutorials, on the main screen, a day into a slot round.
class slot_window : public testing::Test {
protected:
    // The game and the flag are both members and so are initialised before this body runs, which
    // prepare needs: it reads the flag and advances the game.
    explicit slot_window(bool tutorial_done = true) : m_tutorial_done(tutorial_done) { prepare(); }

    // Has to be repeated after each start, since it also enters the world. With the slot tutorial
    // done it turns the scripted rolls off, so the results come from chance or from force; a
    // tutorial player keeps them.
    void prepare() {
        support::skip_tutorials();
        logic::enter_world();
        if (m_tutorial_done) {
            big_events_api::instance().set_event_tutor_finished(big_event::slot);
            provider().set_allow_predefined_rolls(false);
        }
        game.run(1);
    }
    static slots_data_provider& provider() {
        slots_data_provider* live = big_events_api::instance().data_provider<slot::slots_data_provider>();
        // Throwing gives a test that runs outside a round a readable failure instead of a null
        // dereference.
        if (!live)
            throw std::runtime_error("no slot round");
        return *live;
    }
    static slots_state& state() { return provider().state(); }
    // Looked up on each call rather than kept, because a restart or a destroyed scene puts another
    // window in its place.
    static slot_event_controller& screen() { return *window<slot_event_controller>(); }

    // The coroutine lasts until the window closes, so it is started and left running while a
    // second passes for the opening. A failed assertion here leaves only this helper, and the
    // calling test goes on.
    void open() {
        coroutines::execute(window<slot_event_controller>()->show_and_wait());
        game.run(1);
        ASSERT_TRUE(screen().is_shown());
    }
    // Works although prepare has turned the scripted rolls off. Call it ahead of the tap, because
    // the result is taken in the frame of the tap.
    void force(int combination_id) { provider().set_predefined_rolls(combination_id, 1); }
    void restart_and_open() {
        game.restart();
        prepare();
        open();
    }
    /// Taps spin and waits until the reels have stopped and the window shows what they stopped on.
    void spin_and_settle() {
        game.tap("m_spin");
        // Waits for the reels' result only. Its payout may still be running, so a test that needs
        // a free machine calls settle next.
        game.run_until([] { return !screen().machine().has_unclaimed_reward(); }, 10);
    }
    void settle() {
        // The machine is free when three things are over: the reels' result, the paying of it, and
        // the gathering of prizes in popups. A spin passes through them at different times, so
        // checking one alone would end too early.
        const auto settled = [] {
            return !screen().machine().has_unclaimed_reward() && !screen().machine().is_claiming_reward &&
                   !screen().is_gathering_rewards();
        };
        // The condition is tested before each second, so an already settled machine costs no game
        // time.
        for (int second = 0; second < 30 && !settled(); ++second)
            game.run(1);
        ASSERT_TRUE(settled()) << "spinning " << screen().machine().has_unclaimed_reward() << " claiming "
                               << screen().machine().is_claiming_reward << " gathering "
                               << screen().is_gathering_rewards();
    }
    void collect_popups() {
        // Long enough for a turn of the wheel, in which there is nothing to tap.
        for (int quiet = 0; quiet < 12; ++quiet) {
            game.run(0.5);
            for (const char* control : {"m_reward_gather", "m_gather_btn", "m_ok", "m_run_btn"})
                if (game.can_tap(control)) {
                    game.tap(control);
                    quiet = 0;
                    // One tap a step: the tap may close the popup or bring another, so the
                    // controls are looked up afresh after the next half second.
                    break;
                }
        }
    }

    support::saved_game game{{.remote_config = R"({"use_slot_event": true, "show_offer_on_start": false})",
                              .engine = {.date = engine::date_time(std::chrono::seconds(c_a_day_in))}}};
    bool m_tutorial_done;
};

TEST_F(slot_window, a_spin_is_paid_before_the_reels_move_and_a_kill_neither_refunds_nor_repeats_it) {
    open();
    force(12);
    const int energy = state().current_energy;
    const int chips = state().current_bitchips;
    game.tap("m_spin");
    ASSERT_TRUE(screen().machine().is_spinning());
    EXPECT_EQ(state().current_energy, energy - 1) << "charged in the frame of the tap";
    // Read while the reels still turn, this is the amount that has to survive the kill.
    const int paid_chips = state().current_bitchips;
    EXPECT_GT(paid_chips, chips) << "and paid there too";
    // Holds in two ways: the button takes no taps, or it does and the next factor is still 1.
    EXPECT_EQ(screen().factor_button().is_interactable() ? screen().machine().next_factor() : 1, 1)
        << "a known result keeps its factor";

    // Killed in mid-spin, with no frame run since the tap. The state is compared before the window
    // opens, which shows that the save itself holds the charge and the payment, not something the
    // window adds on opening.
    game.kill();
    game.start();
    prepare();
    EXPECT_EQ(state().current_energy, energy - 1);
    EXPECT_EQ(state().current_bitchips, paid_chips);
    open();
    EXPECT_EQ(screen().machine().current_energy(), energy - 1);
    // The interrupted spin must not leave the machine stuck: a further one is charged once and
    // pays again.
    force(12);
    spin_and_settle();
    settle();
    EXPECT_EQ(state().current_energy, energy - 2);
    EXPECT_GT(state().current_bitchips, paid_chips);
    EXPECT_EQ(screen().reward_panel().shown_text().empty(), false);
}

// While the reels turn or their result is paid no spin can start: the button is greyed and takes no tap, and it is
// ready again as soon as the machine is free.
TEST_F(slot_window, the_spin_button_is_greyed_while_the_reels_turn_and_ready_once_they_are_paid) {
    open();
    ASSERT_TRUE(screen().spin_button().is_interactable());
    force(12);
    game.tap("m_spin");
    ASSERT_TRUE(screen().machine().is_spinning());
    EXPECT_FALSE(screen().spin_button().is_interactable()) << "greyed while the reels turn";
    EXPECT_FALSE(game.can_tap("m_spin"));
    // Read after the first spin was charged, so the difference checked below belongs to the second
    // tap alone.
    const int energy = state().current_energy;
    settle();
    // A few frames let the button catch up with the machine before it is examined.
    game.run(0.1);
    EXPECT_TRUE(screen().spin_button().is_interactable()) << "ready once the machine is free";
    force(12);
    game.tap("m_spin");
    EXPECT_EQ(state().current_energy, energy - 1) << "the next tap spins";
    settle();
}

TEST_F(slot_window, a_near_miss_rests_within_three_and_a_half_seconds_of_the_tap) {
    open();
    // Enough for the twelve spins that the loop may take at a cost of 1 each.
    state().current_energy = 100;
    int near_misses = 0;
    for (int spin = 0; spin < 12 && near_misses < 3; ++spin) {
        // Two chips and the symbol beside them: the last reel mostly stops slowly, just past the pair.
        force(8);
        const double tapped = engine::clock::time();
        game.tap("m_spin");
        ASSERT_TRUE(screen().machine().is_spinning());
        // Asked right after the tap, while the last reel is under way, since the motion knows by
        // then how it will stop.
        const bool slow = screen().machine().reels().back()->motion().is_slow_stop();
        game.run_until([] { return !screen().machine().is_spinning(); }, 10);
        EXPECT_LE(engine::clock::time() - tapped, 3.5) << (slow ? "a near miss" : "a plain spin");
        near_misses += slow;
        // The next tap would be refused while this result is being paid.
        settle();
    }
    // Without one slow stop the limit above would have been tested on plain spins only.
    EXPECT_GT(near_misses, 0);
}

TEST_F(slot_window, one_result_at_a_time_and_an_energy_prize_shows_when_its_payout_does) {
    open();
    force(4);
    const int energy = state().current_energy;
    game.tap("m_spin");
    // A refused start must also leave the energy alone, which the next check covers: only one
    // charge of 1 and one prize of 3 are in the balance.
    EXPECT_FALSE(screen().machine().start_spin(false)) << "refused while the reels show the last result";
    EXPECT_EQ(state().current_energy, energy - 1 + 3) << "the energy prize is in the round already";
    EXPECT_EQ(screen().machine().current_energy(), energy - 1) << "but not on the screen yet";
    settle();
    // The charge of 1 and the prize of 3 make +2, now on the screen as well as in the round.
    EXPECT_EQ(screen().machine().current_energy(), energy + 2);

    // With the energy to cover a factor above 1, the factor button steps up; the spin charges and pays by it.
    state().current_energy = 500;
    // The state was written directly, so the machine goes on showing its old energy, and choosing
    // factors by it, until told to read again.
    screen().machine().refresh_energy();
    game.tap("m_factor");
    const int factor = screen().machine().current_factor();
    ASSERT_GT(factor, 1) << screen().machine().current_energy() << " " << screen().machine().is_claiming_reward
                         << screen().machine().has_unclaimed_reward() << screen().is_gathering_rewards();
    // This combination pays one gold for each step of the factor: at X2 the spin takes 500 to 498
    // energy and adds 2 gold.
    force(3);
    const std::int64_t gold = common().gold;
    game.tap("m_spin");
    EXPECT_EQ(state().current_energy, 500 - factor);
    EXPECT_EQ(common().gold, gold + factor);
    game.tap("m_factor");
    EXPECT_EQ(screen().machine().current_factor(), factor) << "the factor cannot change a known result";
    game.run_until([] { return !screen().machine().has_unclaimed_reward(); }, 10);
    collect_popups();
    settle();
    // Compared again after the popup was collected, since gold granted there a second time would
    // show only now.
    EXPECT_EQ(common().gold, gold + factor) << "the popup only shows the gold";
}

TEST_F(slot_window, a_tap_spins_at_any_factor_the_energy_pays_and_the_thresholds_only_choose_the_factor) {
    open();
    // Sets the round's energy and the machine's copy together; writing only the state would leave
    // the factor button working with the old figure.
    const auto set_energy = [](int energy) {
        state().current_energy = energy;
        screen().machine().refresh_energy();
    };
    const auto choose_three = [&] {
        set_energy(500);
        // The button steps through five factors, so five taps are enough to come round to X3 from
        // any of them.
        for (int tap = 0; tap < 5 && screen().machine().current_factor() != 3; ++tap)
            game.tap("m_factor");
        ASSERT_EQ(screen().machine().current_factor(), 3);
    };
    // The built-in factors 1, 2, 3, 5 and 10 are chosen from 0, 10, 30, 60 and 150 energy.
    choose_three();
    // Below the 30 at which X3 may be chosen, but above the 3 that the spin costs, so the chosen
    // factor stands and 27 becomes 24.
    set_energy(27);
    provider().set_predefined_rolls(12, 9);
    game.tap("m_spin");
    EXPECT_TRUE(screen().machine().is_spinning()) << "27 energy pay a spin at X3";
    EXPECT_EQ(state().current_energy, 24);
    settle();
    EXPECT_EQ(screen().machine().current_factor(), 3);

    // Two energy cannot pay X3, and is also below the 10 that X2 is chosen from, so the machine
    // falls back to X1. The tap that finds this out does not spin.
    set_energy(2);
    game.tap("m_spin");
    EXPECT_FALSE(screen().machine().is_spinning());
    EXPECT_EQ(screen().machine().current_factor(), 1) << "the refused tap shows its X1 on the button";
    EXPECT_EQ(state().current_energy, 2);

    // Auto-spin steps down to the factor that the energy left may choose.
    choose_three();
    // Auto-spin pays 3 and has 24 left, which lies between the thresholds of X2 and X3, 10 and 30,
    // so it steps down to X2.
    set_energy(27);
    ASSERT_TRUE(screen().machine().start_spin(true));
    game.run_until([] { return screen().machine().current_factor() != 3; }, 10);
    EXPECT_EQ(screen().machine().current_factor(), 2);
    // The swelling is checked twice on this node: larger than 1.05 just after the step, and back
    // at exactly 1 a second later.
    const engine::node face = screen().self().find("m_factor/m_factor_value");
    game.run(0.1);
    EXPECT_EQ(engine::label(screen().self().find("m_factor_tooltip_value")).text(), "X3 → X2")
        << "a step that the player did not ask for reads from the old factor";
    EXPECT_GT(face.scale().x, 1.05f) << "and the button's factor swells";
    game.run(1);
    EXPECT_FLOAT_EQ(face.scale().x, 1);
    // Without this the machine would go on starting spins, and settle might not find it at rest.
    screen().machine().stop_auto_spin();
    settle();
}

TEST_F(slot_window, a_claimed_task_shows_what_it_paid_and_its_energy_flies_into_the_label_once_the_tasks_close) {
    open();
    const int energy = state().current_energy;
    game.tap("m_tasks");
    game.run(1);
    game.tap("task_enter_game/m_claim_button");
    EXPECT_EQ(state().current_energy, energy + 4) << "paid in the frame of the tap";
    const engine::label claimed = window<slot_tasks_popup>()->self().find("task_enter_game/m_claimed");
    EXPECT_TRUE(claimed.is_active_in_scene());
    EXPECT_EQ(claimed.text(), "+4");
    const engine::label label = screen().self().find("m_machine/m_energy_value");
    game.run(1);
    EXPECT_EQ(label.text(), std::to_string(energy)) << "the label waits under the tasks";
    // Counts the active icons only, because the flight's parent node may hold inactive ones as
    // well.
    const auto flying = [] {
        int shown = 0;
        for (const engine::node& icon : screen().self().find("m_energy_flight/m_spawn_parent").children())
            shown += icon.is_active() ? 1 : 0;
        return shown;
    };
    EXPECT_EQ(flying(), 0);
    game.tap("m_close");
    game.run_until([] { return !is_window_shown<slot_tasks_popup>(); }, 5);
    game.run(0.3);
    EXPECT_EQ(flying(), 4) << "an icon for each energy, from the tasks button";
    // The icons are in the air and the label still shows the old figure; it rises once they have
    // had time to arrive.
    EXPECT_EQ(label.text(), std::to_string(energy));
    game.run(2);
    EXPECT_EQ(label.text(), std::to_string(energy + 4));

    // A window that closes before the flight leaves nothing held back when it opens again.
    provider().advance_task("spend_gold", 50);
    game.tap("m_tasks");
    game.run(1);
    game.tap("task_spend_gold/m_claim_button");
    // The first tap closes the tasks and the second the slot window, before the icons can land.
    game.tap("m_close");
    game.tap("m_close");
    game.run_until([] { return !screen().is_shown(); }, 5);
    open();
    // Both claims count, 4 and 2. If the amount held back for the flight outlived the window, the
    // reopened machine would show less.
    EXPECT_EQ(screen().machine().current_energy(), energy + 6);
}

TEST_F(slot_window, a_milestone_set_passes_in_one_quick_tap_for_each_of_its_popups) {
    open();
    // The first milestone gives energy, an express warp and power crystals: three popups.
    const std::int64_t points = provider().get_rewards_data().front().event_points;
    // The first call adds the points to the round, the second brings the window's bar up to them.
    // The milestone's button is reached through the window, so both are needed.
    provider().add_event_chips(points);
    screen().top_up_bitchips(points);
    game.run(3);
    game.tap("m_reward_button");
    // A quick player taps a fifth of a second after a popup's button can be reached.
    int taps = 0;
    double seconds = 0;
    // The bounds of 8 taps and 20 seconds end the loop when a popup ignores its taps; the checks
    // after it then fail.
    while (screen().is_gathering_rewards() && taps < 8 && seconds < 20) {
        std::optional<engine::robot::control> answer;
        for (const char* name : {"m_gather_btn", "m_ok"})
            if (!answer)
                answer = playtest::driver::find(name);
        // With no button to press, one frame passes and is counted, so the total includes the gaps
        // between popups.
        if (!answer) {
            game.driver().step();
            seconds += c_frame;
            continue;
        }
        game.run(0.2);
        // Looked up again after the fifth of a second, because the popup may be moving or gone.
        // The tap goes to where the button is now.
        if (const auto still = playtest::driver::find(answer->name)) {
            game.driver().tap(still->point);
            ++taps;
        }
        seconds += 0.2 + 2 * c_frame;
    }
    EXPECT_FALSE(screen().is_gathering_rewards());
    EXPECT_EQ(taps, 3) << "each popup answers its first tap";
    // Three taps cost 3 × (0.2 + 2/60) = 0.7 seconds, which leaves 0.3 for all the waiting between
    // popups.
    EXPECT_LT(seconds, 1.0) << "and the next comes in at once, not after the last one has gone";
}

TEST_F(slot_window, a_prize_popup_hears_a_tap_where_its_button_will_rest_from_the_first_frame_of_its_growing_in) {
    open();
    const auto popup = window<slot_wheel_reward_popup>();
    // Returns with the popup in its first growing frames and hands back the showing, so that the
    // caller can tap at an exact frame and later wait for the end.
    const auto show = [&] {
        coroutine shown = coroutines::execute(popup->show_and_wait("energy", 5, false, false));
        for (int frame = 0; frame < 60 && !popup->is_growing_in(); ++frame)
            game.driver().step();
        EXPECT_TRUE(popup->is_growing_in());
        return shown;
    };
    // Gives the popup 30 frames, half a second, to begin closing. When it does, the showing is
    // awaited to its end so the next one starts afresh; otherwise the popup stays open and can
    // still be tapped.
    const auto collected_soon = [&](const coroutine& shown) {
        for (int frame = 0; frame < 30 && !popup->is_closing(); ++frame)
            game.driver().step();
        if (!popup->is_closing())
            return false;
        game.run_until([&] { return !shown.is_running(); }, 5);
        return true;
    };
    // Where the button rests, and a point of the window beside it.
    coroutine shown = show();
    game.run(0.5);
    // Measured once the popup has finished growing, this is the point that a player's finger aims
    // at, whatever the button's place in the frames before.
    const engine::vec2 rest = playtest::driver::find("m_gather_btn")->point;
    // Half a button's height above it, on the prize's amount.
    const engine::vec2 beside = {rest.x, rest.y - 100};
    game.driver().tap(rest);
    ASSERT_TRUE(collected_soon(shown));

    // The window grows in from 0.7 of its size: in its first frames the button lies above that point.
    for (int frames_in = 0; frames_in <= 10; ++frames_in) {
        shown = show();
        for (int frame = 0; frame < frames_in; ++frame)
            game.driver().step();
        game.driver().tap(rest);
        EXPECT_TRUE(collected_soon(shown)) << "a tap " << frames_in << " frames into the growing in";
    }
    shown = show();
    game.driver().tap(beside);
    EXPECT_FALSE(collected_soon(shown)) << "a tap on the window beside the button is not the button's";
    // The tap beside left the popup open, so this one answers the same showing.
    game.driver().tap(rest);
    EXPECT_TRUE(collected_soon(shown));
}

TEST_F(slot_window, the_rules_give_what_chips_and_coins_pay_from_the_round_table) {
    open();
    game.tap("m_help");
    ASSERT_TRUE(screen().is_rules_shown());
    const std::string chips = engine::label(screen().self().find("m_rules_chips")).text();
    EXPECT_THAT(chips, testing::HasSubstr("One coin: 2,500, two: 5,000, three: 40,000"));
    EXPECT_THAT(chips, testing::HasSubstr("One Bit Chip: 500, two: 1,000, three: 3,500"));
    // Not a sum of the single prizes: two coins at 5,000 and one chip at 500 would make 5,500.
    EXPECT_THAT(chips, testing::HasSubstr("two coins and a Bit Chip: 7,500"));
    EXPECT_THAT(chips, testing::HasSubstr("no match still pays 100."));
    game.tap("m_rules_close");
    EXPECT_FALSE(screen().is_rules_shown());
}

TEST_F(slot_window, the_safe_takes_one_key_a_tap_round_after_round_and_shows_the_chips_that_were_paid) {
    open();
    // The second pass shows that the safe is set up anew, with three moves again and its cells
    // closed.
    for (int round = 0; round < 2; ++round) {
        force(1);
        const int chips = state().current_bitchips;
        game.tap("m_spin");
        // The spin pays at the tap, so the safe's chips are known before it appears. Opening cells
        // only reveals them.
        const int paid = state().current_bitchips - chips;
        game.run_until([] { return screen().minigame_node().is_active_in_scene(); }, 10);
        game.run(0.5);
        EXPECT_EQ(screen().minigame().moves_left(), 3);
        game.tap("m_cell_4");
        EXPECT_EQ(screen().minigame().moves_left(), 2) << "round " << round;
        EXPECT_FALSE(game.can_tap("m_cell_4")) << "an opened cell takes no more taps";
        game.tap("m_cell_0");
        game.tap("m_cell_8");
        EXPECT_EQ(screen().minigame().moves_left(), 0);
        // The safe may pay nothing, and then there is no prize to collect; waiting for one would
        // be in vain.
        if (paid > 0) {
            game.run_until([] { return screen().is_minigame_reward_shown(); }, 10);
            game.tap("m_reward_gather");
        }
        settle();
        EXPECT_EQ(state().current_bitchips, chips + paid) << "nothing more than the spin paid";
        EXPECT_FALSE(screen().minigame_node().is_active());
    }
}

// Made and shown in one frame, the window would stall it: made on the tap that opens it, it is neither shown nor drawn
// in that frame and is drawn unseen before it is shown. The safe's prize is not made with it but once it is up, and
// shows the chips that the safe paid and takes the tap that collects them.
TEST_F(slot_window, made_on_a_tap_it_comes_over_frames_of_its_own_and_its_safe_prize_is_made_once_it_is_up) {
    // Begins the showing without running a frame, so the checks that follow see the window as the
    // opening tap's frame leaves it.
    coroutines::execute(window<slot_event_controller>()->show_and_wait());
    slot_event_controller& made = screen();
    EXPECT_FALSE(made.is_active()) << "not drawn in the frame that makes it";
    EXPECT_FALSE(made.self().find("m_reward_popup")) << "the prize is not made with the window";
    int frames = 0;
    // Seen at last; from its first frame on the screen, unseen, it counts as shown.
    const auto seen = [&] { return made.is_active() && made.self().opacity() > 0; };
    for (; frames < 20 && !seen(); ++frames) {
        game.driver().step();
        if (made.is_active())
            EXPECT_TRUE(made.is_shown()) << frames;
        // Drawn by hand after each step, so that the window passes through its unseen drawing here
        // as well.
        game.driver().runtime().draw();
    }
    EXPECT_TRUE(made.is_shown());
    EXPECT_GE(frames, 3) << "saving the opening, its drawing unseen and its showing each take a frame";
    game.run(1);
    // Kept until the end of the test: the amount is read from this same node, so the prize that
    // was made early is the one that is filled in and shown.
    const engine::node prize = made.self().find("m_reward_popup");
    ASSERT_TRUE(prize) << "made once the window is up";
    EXPECT_FALSE(prize.is_active());

    std::int64_t paid = 0;
    // A safe can turn out empty, so up to five spins are tried until one pays.
    for (int round = 0; round < 5 && paid == 0; ++round) {
        force(1);
        const std::int64_t chips = state().current_bitchips;
        game.tap("m_spin");
        paid = state().current_bitchips - chips;
        game.run_until([] { return screen().minigame_node().is_active_in_scene(); }, 10);
        game.run(0.5);
        for (const char* cell : {"m_cell_4", "m_cell_0", "m_cell_8"})
            game.tap(cell);
        // Only an empty safe is settled here. A paying one stays open for its prize to be examined
        // after the loop.
        if (paid == 0)
            settle();
    }
    ASSERT_GT(paid, 0);
    game.run_until([] { return screen().is_minigame_reward_shown(); }, 10);
    EXPECT_EQ(engine::label(prize.find("m_reward_value")).text(), NumberExtensions::ToSpaceSeparatedString(paid));
    game.tap("m_reward_gather");
    settle();
    EXPECT_FALSE(screen().is_minigame_reward_shown());
    EXPECT_FALSE(screen().minigame_node().is_active());
}

TEST_F(slot_window, a_spin_whose_reels_were_still_turning_when_the_scene_went_does_not_hold_back_the_next) {
    open();
    force(9);
    game.tap("m_spin");
    ASSERT_TRUE(screen().machine().is_spinning());
    // A copy, not a reference, so it still holds the values from the moment of the spin when the
    // state has moved on.
    const slots_state paid = state();
    // As a change of world takes the scene with its windows while the round lives on.
    screen().self().destroy();
    game.run(0.5);
    open();
    EXPECT_EQ(state().current_bitchips, paid.current_bitchips) << "it was paid when it was taken";
    EXPECT_TRUE(screen().machine().start_spin(false)) << "the new window takes the next spin";
    // Exactly one more roll than at the copy: the lost spin was already counted, and reopening did
    // not roll again.
    EXPECT_EQ(state().slot_rolls_count, paid.slot_rolls_count + 1);
}

TEST_F(slot_window, reports_what_spins_wheels_and_milestones_gave_under_the_event_slot) {
    // Reads the journal and turns each entry with this token into one line of "name=value " pairs.
    // The parameters keep the order they have in the file, so the expected texts depend on that
    // order and end in a space. Balances that vary and the type are left out.
    const auto reported = [this](const std::string& token) {
        std::vector<std::string> found;
        std::istringstream lines(game.folder.read("journal.jsonl"));
        for (std::string line; std::getline(lines, line);)
            if (const auto entry = nlohmann::ordered_json::parse(line); entry.value("token", "") == token) {
                std::string values;
                for (const auto& [name, value] : entry["parameters"].items())
                    if (name != "hard_balance" && name != "cc_balance" && name != "type")
                        values += name + "=" + value.get<std::string>() + " ";
                found.push_back(values);
            }
        return found;
    };
    open();
    // The spin at factor 1 takes 50 to 49, and the prize of 3 then makes 52. The two reports carry
    // these two balances.
    state().current_energy = 50;
    force(4);
    spin_and_settle();
    settle();
    EXPECT_THAT(reported("hy6rzf"),
                testing::Contains("get_spent=get object_name=spin energy_delta=3 energy_balance=52 "));
    EXPECT_THAT(reported("hy6rzf"), testing::Contains("get_spent=spent action_name=roll object_name=4 energy_delta=1 "
                                                      "energy_balance=49 "))
        << "the balance after the charge, before the prize";

    provider().set_predefined_wheel_rolls(1, 1);
    force(2);
    game.tap("m_spin");
    game.run_until([] { return is_window_shown<slot_wheel_controller>(); }, 10);
    // The wheel can close before its prize is gathered, so the loop goes on until both are over,
    // ten rounds of collecting at most.
    for (int tries = 0; tries < 10 && (is_window_shown<slot_wheel_controller>() || screen().is_gathering_rewards());
         ++tries)
        collect_popups();
    settle();
    EXPECT_THAT(
        reported("hd5vxe"),
        testing::Contains("get_spent=get action_group=event slot action_name=- object_name=crypto wheel hard=1 "));

    // Adds far more than one step of points, so that a milestone is ready and its rewards can be
    // reported.
    provider().add_event_chips(100'000);
    screen().top_up_bitchips(100'000);
    game.run(2);
    game.tap("m_reward_button");
    collect_popups();
    settle();
    EXPECT_THAT(reported("tk8wvz"), testing::Contains("get_spent=get action_group=event slot action_name=- "
                                                      "object_name=reward crypto_coins=2 "));
    EXPECT_THAT(reported("ry4cbm"), testing::Contains("get_spent=get action_group=event slot action_name=- "
                                                      "object_name=reward booster_name=time_warp_express boosters=1 "));
}

TEST_F(slot_window, closing_waits_for_auto_spin_and_a_round_that_ends_closes_the_window_after_its_payout) {
    open();
    // Holding the button for a second starts auto-spin, where a tap starts a single one.
    game.driver().hold(game.driver().find("m_spin")->point, 1);
    game.run(0.2);
    ASSERT_TRUE(screen().machine().is_auto_spinning());
    game.tap("m_close");
    EXPECT_FALSE(screen().machine().is_auto_spinning()) << "the first press only stops auto-spin";
    EXPECT_TRUE(screen().is_shown());
    settle();
    game.tap("m_close");
    game.run(2);
    EXPECT_FALSE(screen().is_shown());

    // A task's "go" that leaves the window ends its showing, as a close does.
    const engine::flow showing = coroutines::execute(window<slot_event_controller>()->show_and_wait());
    game.run(1);
    screen().request_location("time_warp");
    game.run(1);
    EXPECT_FALSE(screen().is_shown());
    EXPECT_FALSE(showing.is_running());

    open();
    force(2);
    game.tap("m_spin");
    // Moves the start back by a whole duration, so the round ends now, while the wheel that was
    // just won has yet to be shown.
    state().start_time -= state().duration_sec();
    game.run(3);
    EXPECT_TRUE(screen().is_shown()) << "the wheel is shown to its end";
    collect_popups();
    game.run_until([] { return !screen().is_shown(); }, 20);
}

TEST_F(slot_window, a_tasks_go_to_spin_gives_way_to_the_machine_and_one_that_goes_nowhere_keeps_the_tasks) {
    open();
    game.tap("m_tasks");
    // This task cannot be advanced at the machine, so its button has no place to lead to and the
    // popup has to stay.
    game.tap("task_spend_gold/m_go_button");
    EXPECT_TRUE(is_window_shown<slot_tasks_popup>()) << "gold is spent elsewhere";
    screen().request_location("make_spins");
    game.run(1);
    EXPECT_FALSE(is_window_shown<slot_tasks_popup>());
    EXPECT_TRUE(screen().is_shown());
    EXPECT_TRUE(game.can_tap("m_spin"));
}

/// A new player of the slot event.
class slot_window_tutorial : public slot_window {
protected:
    // False leaves the slot tutorial unfinished and the round's scripted rolls on.
    slot_window_tutorial() : slot_window(false) {}

    /// Spins, and takes what the spins bring, until `done`.
    void spin_until(const std::function<bool()>& done) {
        // Gives up after 120 passes of half a second, a minute of game time, and the assertion at
        // the end then reports where the tutorial stood.
        for (int tries = 0; tries < 120 && !done(); ++tries) {
            game.run(0.5);
            if (done())
                break;
            // Opens one cell a pass, the first that still takes a tap, so the safe has half a
            // second to react before the next.
            if (screen().minigame_node().is_active())
                for (int cell = 0; cell < slot_minigame_controller::c_cell_count; ++cell)
                    if (const std::string name = "m_cell_" + std::to_string(cell); game.can_tap(name)) {
                        game.tap(name);
                        break;
                    }
            for (const char* control : {"m_ok", "m_gather_btn", "m_reward_gather", "m_run_btn"})
                if (game.can_tap(control))
                    game.tap(control);
            // Taps spin only when nothing is pending, because a tap during a payout would not
            // start one.
            if (!screen().is_gathering_rewards() && !screen().machine().has_unclaimed_reward() &&
                !screen().machine().is_claiming_reward && game.can_tap("m_spin"))
                game.tap("m_spin");
        }
        ASSERT_TRUE(done()) << "step " << screen().tutorial().running_step() << " stage "
                            << slot_tutorials_controller::current_stage() << " reward "
                            << screen().progress_bar().is_reward_avialble() << " main " << screen().is_main_screen();
    }
};

TEST_F(slot_window_tutorial, the_factor_looks_locked_through_the_scripted_spins_and_a_tap_says_why) {
    open();
    const engine::node lock = screen().self().find("m_factor/m_factor_lock");
    const engine::node reason = screen().self().find("m_factor_tooltip_reason");
    // The lock comes from the scripted rolls, so the rest of this test means something only while
    // the next roll is one of them.
    ASSERT_TRUE(provider().is_next_roll_predefined());
    EXPECT_TRUE(lock.is_active_in_scene());
    // Enough energy for any factor, which leaves the scripted spins as the reason for the refusal.
    state().current_energy = 500;
    screen().factor_button().click();
    game.run(0.5);
    EXPECT_EQ(screen().machine().current_factor(), 1);
    EXPECT_TRUE(reason.is_active_in_scene());
    EXPECT_GT(screen().factor_tooltip_opacity(), 0.9f);

    provider().set_allow_predefined_rolls(false);
    game.run(0.1);
    EXPECT_FALSE(lock.is_active_in_scene()) << "the lesson's spins are over";
    screen().factor_button().click();
    game.run(0.1);
    EXPECT_EQ(screen().machine().current_factor(), 2);
    EXPECT_FALSE(reason.is_active_in_scene());
    // Reads a plain "X2", without an arrow, as the player chose this step.
    EXPECT_EQ(engine::label(screen().self().find("m_factor_tooltip_value")).text(), "X2");
}

/// When the claim of the lesson's task comes: as soon as its button shows, in the half second in which the lesson
/// blocks input, once the lesson points at it, or in an earlier session of a save whose lesson stayed on the claim.
enum class claim_moment { as_it_shows, during_the_block, in_the_step, in_an_earlier_session };

// The test body below runs once for each moment, and branches on it only up to the claim; what
// follows is the same for all four.
class slot_tutorial_claim : public slot_window_tutorial, public testing::WithParamInterface<claim_moment> {};

TEST_P(slot_tutorial_claim, leads_on_to_the_spin_and_is_paid_once) {
    const auto step = [] { return screen().tutorial().running_step(); };
    // Entering the round is the task that the lesson claims; its first level pays this.
    const std::string task = big_events_constants::c_task_enter_game_id;
    // Taken from the round's own table, so the check holds when the reward is changed. The task
    // has to be in that table.
    const int task_energy = std::ranges::find(provider().get_tasks_data(), task, [](const auto& entry) {
                                return entry.first;
                            })->second.energy.front();
    const auto claims = [] { return provider().task_rewards_gathered(); };
    int energy = 0;
    if (GetParam() == claim_moment::in_an_earlier_session) {
        // Recreates the old save: the stage is set and the task claimed directly on the provider,
        // before the window opens and the lesson resumes.
        big_events_api::instance().set_event_tutor_stage(big_event::slot, 1);
        energy = state().current_energy;
        ASSERT_TRUE(provider().claim_task_reward(task).granted);
        energy += task_energy;
        open();
    } else {
        open();
        game.run_until([step] { return step() == 2; });
        game.run(1);
        game.tap("m_tasks");
        // Read before the claim, so the reward added below accounts for the whole difference.
        energy = state().current_energy;
        game.run_until([this] { return game.can_tap("m_claim_button"); });
        if (GetParam() == claim_moment::during_the_block) {
            // A quarter of a second lands in the middle of the half-second block, which the next
            // check confirms.
            game.run(0.25);
            EXPECT_TRUE(screen().tutorial().is_blocking_input());
        } else if (GetParam() == claim_moment::in_the_step) {
            game.run_until([step] { return step() == 3; });
            game.run(0.5);
        }
        // In the step's own case the comparison is with -1 and passes, since the lesson was
        // already awaited at step 3. In the other two it checks that step 3 has not come yet, as
        // the tap would otherwise test the wrong moment.
        ASSERT_NE(step(), GetParam() == claim_moment::in_the_step ? -1 : 3) << "the tap comes at its moment";
        game.driver().tap(playtest::driver::find("m_claim_button")->point);
        EXPECT_EQ(claims(), 1);
        collect_popups();
        game.tap("m_close");
        energy += task_energy;
    }
    // Reaching step 4 shows that the lesson does not stay waiting for a claim that has already
    // been made.
    game.run_until([step] { return step() == 4; });
    EXPECT_EQ(state().current_energy, energy) << "the task paid once";
    EXPECT_EQ(claims(), 1);
    game.tap("m_spin");
    game.run_until([] { return slot_tutorials_controller::current_stage() == 3; });
}

// The cases are numbered in this order from 0, so a failure ending in /2 is the claim in the step.
INSTANTIATE_TEST_SUITE_P(every_moment, slot_tutorial_claim,
                         testing::Values(claim_moment::as_it_shows, claim_moment::during_the_block,
                                         claim_moment::in_the_step, claim_moment::in_an_earlier_session));

TEST_F(slot_window_tutorial, leads_a_new_player_through_the_round_by_taps) {
    open();
    // Each tap waits for the step that asks for it, because the lesson moves on by itself between
    // them.
    game.run_until([] { return screen().tutorial().running_step() == 2; });
    game.run(1);
    game.tap("m_tasks");
    game.run_until([] { return screen().tutorial().running_step() == 3; });
    game.tap("m_claim_button");
    collect_popups();
    game.tap("m_close");
    game.run_until([] { return screen().tutorial().running_step() == 4; });
    game.tap("m_spin");
    // A tap in the lesson must count as a single spin, not as the hold that starts auto-spin.
    EXPECT_FALSE(screen().machine().is_auto_spinning());
    // The round's scripted spins bring the safe; the player spins on until it comes.
    spin_until([] { return screen().minigame_node().is_active(); });
    game.run_until([] { return screen().tutorial().running_step() == 5; }, 20);
    game.run(1);
    // Three cells use up the safe's three moves, after which its prize is shown.
    for (const char* cell : {"m_cell_1", "m_cell_3", "m_cell_5"})
        game.tap(cell);
    game.run_until([] { return screen().is_minigame_reward_shown(); }, 10);
    game.run(0.5);
    game.tap("m_reward_gather");
    settle();
    spin_until([] { return screen().tutorial().running_step() == 6; });
    // Several milestones may be ready by now, so the index is compared around a single press.
    const int claimed = state().last_clamed_reward_index;
    game.tap("m_reward_button");
    collect_popups();
    EXPECT_EQ(state().last_clamed_reward_index, claimed + 1) << "one milestone a press";
    EXPECT_EQ(slot_tutorials_controller::current_stage(), 5);
    // Collects what is left, one milestone a press; the step awaited next comes with nothing to
    // claim.
    while (screen().progress_bar().is_reward_avialble()) {
        game.tap("m_reward_button");
        collect_popups();
    }
    game.run_until([] { return screen().tutorial().running_step() == 7; }, 20);
    game.tap("m_reward_button");
    game.tap("m_close");
    game.run_until([] { return screen().tutorial().running_step() == 9; }, 20);
    game.tap("m_shop");
    game.run(1);
    EXPECT_TRUE(slot_tutorials_controller::is_finished());
    game.tap("m_close");

    // On their own now: auto-spin, a bigger factor, the wheel, and back again after leaving.
    provider().set_allow_predefined_rolls(false);
    game.driver().hold(game.driver().find("m_spin")->point, 1);
    game.run(6);
    EXPECT_GE(state().slot_rolls_count, 2);
    // A prize of the wheel that auto-spin met waits for its taps before the stop button is in front again.
    for (int wait = 0; wait < 40 && !game.can_tap("m_stop") && screen().machine().is_auto_spinning(); ++wait) {
        for (const char* control : {"m_run_btn", "m_gather_btn", "m_ok", "m_reward_gather"})
            if (game.can_tap(control))
                game.tap(control);
        game.run(0.5);
    }
    // Auto-spin may have ended on its own, and then there is no stop button to press.
    if (game.can_tap("m_stop"))
        game.tap("m_stop");
    // The condition is tested ahead of the spin tap in each pass, so this collects what is pending
    // and ends once the machine is free.
    spin_until([] {
        return !screen().machine().has_unclaimed_reward() && !screen().machine().is_claiming_reward &&
               !screen().is_gathering_rewards();
    });
    state().current_energy = 300;
    game.tap("m_factor");
    EXPECT_EQ(screen().machine().current_factor(), 2);
    force(15);
    game.tap("m_spin");
    game.run(0.7);
    game.run(3.5);
    settle();
    game.tap("m_help");
    game.tap("m_rules_close");
    force(2);
    const int wheels = state().wheel_rolls_count;
    game.tap("m_spin");
    game.run_until([] { return is_window_shown<slot_wheel_controller>(); }, 10);
    // Spins the wheel and gathers its prize through the same taps. The wheel's count is compared
    // afterwards, so exactly one turn must have been made.
    spin_until([] { return !is_window_shown<slot_wheel_controller>() && !screen().is_gathering_rewards(); });
    EXPECT_EQ(state().wheel_rolls_count, wheels + 1);
    game.tap("m_close");
    game.run_until([] { return !screen().is_shown(); });
    // Read with the window closed and nothing pending, so the figure after the restart can be
    // compared directly.
    const int energy = state().current_energy;
    restart_and_open();
    EXPECT_EQ(screen().machine().current_energy(), energy);
    EXPECT_FALSE(screen().tutorial().self().is_active()) << "the tutorial is not played twice";
}

} // namespace
} // namespace orvanta

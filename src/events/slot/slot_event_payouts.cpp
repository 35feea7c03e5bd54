/*
 * Plays the show for a spin's outcome, from the machine's request to the moment the board is free
 * again. The request starts a coroutine that raises the gathering flag where needed, waits for the
 * payout of the outcome's kind, and lowers the flags however it ends. Chips end in show_chips,
 * which sets the total and then moves the progress bar, whether they come from the reels, the safe
 * or the wheel. Amounts and totals are read from the outcome and the provider, and no flow here
 * adds to the balance.
 */
#include "events/slot/slot_event_controller.h"

#include "engine/clock.h"
#include "engine/log.h"
#include "events/big/slot_progress_bar.h"
#include "events/big/wheel_controller.h"
#include "events/slot/slot_machine_controller.h"
#include "events/slot/slot_minigame_controller.h"
#include "events/slot/slot_reward_panel.h"
#include "foundation/reactive/coroutines.h"
#include "foundation/text/number_text.h"
#include "foundation/ui/controllers_holder.h"
#include "services/ui/reward_receive_controller.h"

#include <memory>

// Everything that a spin gave was credited and saved when it was taken; these flows only show it, so a kill at any
// moment of them neither loses nor repeats anything.
namespace orvanta::slot {

namespace {

/// A chip payout waits for its first chip to land; a stream that never lands (the panel was hidden) waits no longer.
constexpr float c_longest_wait_for_first_chip_s = 4;
constexpr float c_safe_moment_s = 0.5f;

// Strength follows the combination and not the order of ids: 9, 10 and 13 share one trigger
// although 11 and 12 lie between them. Ids without a case, such as 6, 7 and 8, get the weakest.
const char* machine_trigger_of(int combination_id) {
    switch (combination_id) {
    case 9:
    case 10:
    case 13: return "Coin2";
    case 11:
    case 12:
    case 14: return "Coin3";
    case 15: return "Coin4";
    default: return "Coin1";
    }
}

} // namespace

void slot_event_controller::celebrate_chip_win(int combination_id) {
    m_machine_animator.trigger(machine_trigger_of(combination_id));
    play_combination_sound(combination_id);
}

void slot_event_controller::play_combination_sound(int combination_id) {
    // 13 has to be caught here, before the 9 to 14 range below would give it the better sound. Ids
    // outside 6 to 15 play nothing.
    if ((combination_id >= 6 && combination_id <= 8) || combination_id == 13)
        play_clip(m_small_combination_sound, false);
    else if (combination_id >= 9 && combination_id <= 14)
        play_clip(m_good_combination_sound, false);
    else if (combination_id == 15)
        play_clip(m_big_win_sound, false);
}

// The outcome arrives by reference but the coroutine takes it by value, because the flow goes on
// after the event's callback has returned.
void slot_event_controller::slot_machine_apply_reward_request(const spin_outcome& outcome) {
    start(slot_machine_apply_reward(outcome));
}

engine::task<> slot_event_controller::slot_machine_apply_reward(spin_outcome outcome) {
    // Every kind except a chip win raises the gathering flag, even an outcome of none, which
    // lowers it again almost at once.
    const bool holds_spins = outcome.kind != slot_combination::add_bitchip;
    if (holds_spins)
        m_is_gathering_rewards = true;
    // Runs on each way out, an exception included. Without it is_claiming_reward could stay set
    // and is_board_busy would keep answering true. The flags go down first, so the energy refresh
    // and the notifications already see a free board.
    const engine::scope_guard done([this, holds_spins] {
        m_slot_machine->is_claiming_reward = false;
        if (holds_spins)
            m_is_gathering_rewards = false;
        m_slot_machine->refresh_energy();
        update_notifications();
    });
    co_await show_payout(outcome);
}

engine::task<> slot_event_controller::show_game_reward(reward_collection rewards) {
    co_await window<reward_receive_controller>()->show_and_wait(rewards, false);
}

engine::task<> slot_event_controller::show_chips(std::int64_t chips) {
    // The state already contains these chips, so the label takes the full total and must not have
    // the amount added to it. The amount goes to the progress bar alone.
    if (const slots_data_provider* provider = data_provider())
        m_chips_value.set_text(NumberExtensions::ToSpaceSeparatedString(provider->state().current_bitchips));
    co_await m_progress_bar->top_up_progress(chips);
}

engine::task<> slot_event_controller::show_payout(spin_outcome outcome) {
    // Shared with the panel's callback, because the wait below can give up before a chip lands; a
    // late landing then still writes to a living flag and not to a finished coroutine's local.
    const auto first_chip_landed = std::make_shared<bool>(false);
    m_reward_panel->set_reward(outcome.kind, outcome.value, outcome.combination_id,
                               [first_chip_landed] { *first_chip_landed = true; });
    switch (outcome.kind) {
    case slot_combination::add_gold: {
        // The zoom returns its own length, so the reward window opens only when the animation has
        // had its time.
        co_await engine::wait_seconds(m_slot_machine->play_zoom_animation());
        co_await show_game_reward({.mind_crystals = static_cast<int>(outcome.value)});
        break;
    }
    case slot_combination::add_timewarp: {
        co_await engine::wait_seconds(m_slot_machine->play_zoom_animation());
        co_await show_game_reward({.quick_time_warps = static_cast<int>(outcome.value)});
        break;
    }
    case slot_combination::add_energy:
        m_machine_animator.trigger("Energy");
        play_clip(m_get_energy_sound, false);
        co_await engine::wait_seconds(1.15);
        // The gain appears 1.15 s into the animation and the payout ends 1.35 s later, 2.5 s in
        // all.
        m_slot_machine->show_energy_gain(outcome.value);
        co_await engine::wait_seconds(1.35);
        break;
    case slot_combination::add_bitchip: {
        celebrate_chip_win(outcome.combination_id);
        // The panel's start delay is added to the limit, so the four seconds are not used up
        // before the stream begins.
        const double given_up_at = engine::clock::time() + c_longest_wait_for_first_chip_s +
                                   slot_reward_panel::c_bitcoins_tweens_start_delay_big_win;
        co_await engine::wait_until(
            [first_chip_landed, given_up_at] { return *first_chip_landed || engine::clock::time() >= given_up_at; });
        co_await show_chips(outcome.value);
        break;
    }
    case slot_combination::run_hacker_minigame: co_await run_hacker_minigame(outcome); break;
    case slot_combination::run_wheel_minigame: co_await run_wheel_minigame(outcome); break;
    case slot_combination::none: break;
    }
}

engine::task<> slot_event_controller::run_hacker_minigame(spin_outcome outcome) {
    // The three hackers have their moment on the machine before the safe comes.
    m_machine_animator.trigger("Safe");
    co_await engine::wait_seconds(c_safe_moment_s);
    // Makes the safe if it is not there yet; the node passed to the transition and the controller
    // used below depend on it.
    minigame();
    // Started and not awaited, so the transition runs beside this flow. The game begins only after
    // the timeout has passed and the safe's node has become active.
    start(play_minigame_transition(data_provider()->get_item_icon(slots_model::c_hacker_id), m_minigame_node));
    co_await engine::wait_seconds(c_show_minigame_timeout);
    co_await engine::wait_until([this] { return m_minigame_node.is_active(); });
    // The cells and chips were fixed by the spin and are handed to the safe; the result decides
    // only what is shown next.
    const std::int64_t chips =
        co_await m_slot_minigame->run_minigame_with_factor(outcome.factor, outcome.safe_cells, outcome.safe_chips);
    if (chips > 0) {
        make_reward_popup();
        m_reward_popup->show(chips);
        co_await engine::next_frame();
        // Waits for the collect press, not for the popup to vanish, so the safe is hidden and the
        // chips are counted while the card is still leaving.
        co_await engine::wait_until([this] { return m_reward_popup->is_closing(); });
        m_minigame_node.set_active(false);
        co_await show_chips(chips);
    } else {
        // A safe that gave nothing skips the prize popup and closes straight away.
        m_minigame_node.set_active(false);
    }
}

engine::task<> slot_event_controller::run_wheel_minigame(spin_outcome outcome) {
    const auto wheel = popup<slot_wheel_controller>();
    popup<slot_wheel_reward_popup>();
    play_clip(m_transition_sound, false);
    m_minigame_transition_icon.set_source(data_provider()->get_item_icon(slots_model::c_casino_id));
    m_minigame_transition_popup.set_active(true);
    co_await engine::wait_seconds(c_show_minigame_timeout);
    // The transition is hidden before the wheel starts, so it does not cover the play.
    m_minigame_transition_popup.set_active(false);
    // The wheel stops on the sector that the spin decided, and shows its prize; both were paid with the spin.
    const auto [item_id, amount] = co_await wheel->play(outcome.factor);
    // Only energy and chips have something to update on this board. Time warps and gold pass
    // without a further step, and an unknown id is logged while the flow still ends normally.
    if (item_id == slots_model::c_energy_id) {
        m_slot_machine->show_energy_gain(amount);
    } else if (item_id == slots_model::c_bitchip_id) {
        m_tweener->spawn_tweens(0.5f);
        // Gives the flying chips a second before the total changes.
        co_await engine::wait_seconds(1);
        co_await show_chips(amount);
    } else if (item_id != "time_warp" && item_id != "time_warp_express" && item_id != "gold") {
        engine::log::error("Slot wheel: unexpected item id = " + item_id);
    }
}

} // namespace orvanta::slot

/*
 * Shows the result of one landing, from the board's request to the moment when the next roll may
 * follow. apply_reward() frames the whole showing, show_payout() picks the flow for the tile kind,
 * and each flow waits for its icons or popups before it moves a counter. The flows await one
 * another in a chain, so the roll is marked resolved only after the last animation, or when the
 * chain breaks. Each coroutine takes the outcome by value, because a reference could outlive its
 * object across a wait.
 */
#include "events/dice/dice_event_controller.h"

#include "engine/log.h"
#include "events/big/slot_progress_bar.h"
#include "events/big/wheel_controller.h"
#include "events/dice/dice_game_controller.h"
#include "events/dice/dice_gift_popup.h"
#include "events/dice/dice_mini_slot_controller.h"
#include "events/dice/dice_reward_popup.h"
#include "events/dice/dice_reward_tweener.h"
#include "foundation/reactive/coroutines.h"
#include "foundation/text/number_text.h"
#include "foundation/ui/controllers_holder.h"
#include "foundation/util/math.h"
#include "services/ui/reward_receive_controller.h"

#include <algorithm>

// Everything that a roll gave was credited and saved when it was taken; these flows only show it, so a kill at any
// moment of them neither loses nor repeats anything.
namespace orvanta::dice {

namespace {

// Gives one icon per unit, at least 1 and at most the given limit: 3 gives 3, 250 with a limit of
// 10 gives 10, and 0 still gives 1. Clamping comes before the cast, so a huge amount cannot wrap.
int icon_count(std::int64_t amount, int most) {
    return static_cast<int>(std::clamp<std::int64_t>(amount, 1, most));
}

} // namespace

// The event handler cannot wait, so the flow is started on its own, with its own copy of the
// outcome.
void dice_event_controller::dice_game_controller_apply_reward_request(const roll_outcome& outcome) {
    start(apply_reward(outcome));
}

engine::task<> dice_event_controller::apply_reward(roll_outcome outcome) {
    m_is_gathering_rewards = true;
    // However the showing ends (it fails, or the window is hidden), the roll is resolved and the round saved, so
    // that the next roll may follow and nothing stays held back on the counter.
    const engine::scope_guard done([this] {
        // Runs on a normal end, after an exception, and also when the suspended coroutine is
        // destroyed, since the guard is a local of its frame.
        m_dice_game_controller->is_claiming_reward = false;
        // The provider is asked for anew, as the board may hold another round, or none, by the
        // time the showing ends. Marking comes before saving, so that the saved round has the roll
        // resolved.
        if (dice_data_provider* provider = data_provider()) {
            provider->mark_roll_resolved();
            provider->save_state();
        }
        m_is_gathering_rewards = false;
        refresh_chips_text();
        update_notifications();
    });
    try {
        co_await show_payout(outcome);
    } catch (const std::exception& fault) {
        // The fault stops here: the player loses an animation, and the guard then releases the
        // board as after a normal showing.
        engine::log::error(std::string("dice window: the payout of a roll failed to show: ") + fault.what());
    }
}

engine::task<> dice_event_controller::show_payout(roll_outcome outcome) {
    switch (outcome.type) {
    case dice_roll_type::add_ether: co_await show_tile_chips(outcome); break;
    case dice_roll_type::add_dice: co_await show_tile_dice(outcome); break;
    case dice_roll_type::add_gold: co_await show_gold(outcome); break;
    case dice_roll_type::add_gift: co_await show_gift(outcome); break;
    case dice_roll_type::run_lucky_wheel: co_await run_lucky_wheel(outcome); break;
    case dice_roll_type::run_mini_slot: co_await run_mini_slot(outcome); break;
    // Nothing is shown, but apply_reward() still resolves the roll.
    case dice_roll_type::none: break;
    }
}

// The text takes the new total at once, while the caller waits for the bar to fill.
engine::task<> dice_event_controller::show_chips(std::int64_t chips) {
    refresh_chips_text();
    co_await m_progress_bar->top_up_progress(chips);
}

engine::task<> dice_event_controller::show_tile_chips(roll_outcome outcome) {
    // The burst is sized by the tile's own value, whatever the factor.
    const int count = get_reward_animation_tween_count(data_provider()->tile_etherchip_values(), outcome.tile_value,
                                                       c_max_etherchip_tile_reward_animation_tween_count);
    // With tile values {10, 20, 50, 100, 200}, a tile of 50 has two larger ones after it and sends
    // 10 - 2 * 2 = 6 icons. The last argument is the fixed edge limit of 6.
    co_await m_etherchip_field_tweener->spawn_tweens_and_wait(
        data_provider()->get_item_icon(dice_model::c_etherchip_id),
        m_dice_game_controller->get_tile_center_position(outcome.to_index), count,
        c_max_etherchip_edge_tile_reward_animation_tween_count);
    // The bar is topped up by the paid value, not by the tile's own value that sized the burst.
    co_await show_chips(outcome.value);
}

// Dice are sized by their paid amount and not by rank in a table: 8 dice give 8 for the first
// count and 6 for the edge count. The counter rises only after the flight.
engine::task<> dice_event_controller::show_tile_dice(roll_outcome outcome) {
    co_await m_dices_field_tweener->spawn_tweens_and_wait(
        data_provider()->get_item_icon(dice_model::c_dice_id),
        m_dice_game_controller->get_tile_center_position(outcome.to_index),
        icon_count(outcome.value, c_max_dice_tile_reward_animation_tween_count),
        icon_count(outcome.value, c_max_dice_edge_tile_reward_animation_tween_count));
    m_dice_game_controller->show_dice_gain(outcome.value);
}

engine::task<> dice_event_controller::show_prize(std::string item_id, std::int64_t amount, bool allow_ad,
                                                 std::string ad_description, bool allow_animation) {
    // The landing may come before make_board_parts() has reached this popup, so it is made here if
    // needed.
    make_reward_popup();
    m_dice_reward_popup->set_reward(item_id, amount, allow_ad, std::move(ad_description), allow_animation);
    m_dice_reward_popup_node.set_active(true);
    co_await engine::next_frame();
    // Returns as soon as the popup starts to close, so that a caller can send icons off during the
    // closing. The second test ends the wait if the popup is hidden in some other way.
    co_await engine::wait_until(
        [this] { return m_dice_reward_popup->is_closing() || !m_dice_reward_popup_node.is_active(); });
}

engine::task<> dice_event_controller::show_gold(roll_outcome outcome) {
    co_await show_prize(dice_model::c_gold_id, outcome.value, false, "", false);
    // No icons follow gold, so the flow stays until the popup is gone; otherwise the roll would be
    // resolved while it is still closing.
    co_await engine::wait_while([this] { return m_dice_reward_popup_node.is_active(); });
}

engine::task<> dice_event_controller::show_gift(roll_outcome outcome) {
    reward_collection rewards;
    // An amount beyond the range of int stops at its limit instead of wrapping.
    const int amount = math::saturating_cast<int>(outcome.gift_amount);
    // The box opens on the picture of what it holds.
    std::string_view held;
    switch (outcome.gift_kind) {
    case gift_tile_reward_type::express_time_warp:
        rewards.quick_time_warps = amount;
        held = dice_model::c_timewarp_id;
        break;
    case gift_tile_reward_type::gold:
        rewards.mind_crystals = amount;
        held = dice_model::c_gold_id;
        break;
    case gift_tile_reward_type::crypto_coin:
        rewards.power_crystals = amount;
        held = "crypto_coin";
        break;
    // With no gift kind the set stays empty: the box opens without a picture, and the receive
    // popup below is skipped.
    case gift_tile_reward_type::none: break;
    }
    make_gift();
    {
        // The inner block ends the guard's life before the receive popup opens, so the box is
        // hidden by then. It is also hidden when the wait fails.
        const engine::scope_guard closed([gift = m_dice_gift_popup] { gift.set_active(false); });
        co_await m_gift_popup->open_and_wait(held.empty() ? std::string()
                                                          : data_provider()->get_item_reward_icon(held));
    }
    if (rewards.has_any_reward())
        co_await window<reward_receive_controller>()->show_and_wait(rewards, false);
}

engine::task<> dice_event_controller::show_popup_chips(std::int64_t chips) {
    const std::string icon = data_provider()->get_item_icon(dice_model::c_etherchip_id);
    // The mini slot's chips come here too and are ranked among the wheel's values. With {100, 500,
    // 1000}, a prize of 600 ranks as 500, one below the largest, and sends 8 - 2 = 6 icons.
    co_await m_etherchip_tweener->spawn_tweens_and_wait(
        icon, icon,
        get_reward_animation_tween_count(data_provider()->wheel_etherchip_values(), chips,
                                         c_max_etherchip_popup_reward_animation_tween_count));
    co_await show_chips(chips);
}

engine::task<> dice_event_controller::show_popup_dice(std::int64_t dice) {
    co_await m_dices_tweener->spawn_tweens_and_wait(
        data_provider()->get_item_reward_icon(dice_model::c_dice_id),
        data_provider()->get_item_icon(dice_model::c_dice_id),
        get_reward_animation_tween_count(data_provider()->wheel_dice_values(), dice,
                                         c_max_dice_popup_reward_animation_tween_count));
    m_dice_game_controller->show_dice_gain(dice);
}

engine::task<> dice_event_controller::run_lucky_wheel(roll_outcome outcome) {
    const auto wheel = popup<slot_wheel_controller>();
    popup<slot_wheel_reward_popup>();
    play_clip(m_transition_sound, false);
    m_minigame_transition_icon.set_source(data_provider()->get_item_icon(dice_model::c_lucky_wheel_id));
    m_minigame_transition_popup.set_active(true);
    {
        // The transition panel is hidden when this block ends, before the wheel starts to play,
        // and also if the flow is cut off during the wait.
        const engine::scope_guard closed([panel = m_minigame_transition_popup] { panel.set_active(false); });
        co_await engine::wait_seconds(c_show_minigame_timeout);
    }
    // The wheel stops on the cell that the roll decided, and shows its prize; both were paid with the roll.
    const auto [item_id, amount] = co_await wheel->play(outcome.factor);
    // Dice can come under either of two ids. A time warp or gold ends the flow with no flight; any
    // other id is only logged, and the roll is resolved as usual.
    if (item_id == "energy" || item_id == dice_model::c_dice_id)
        co_await show_popup_dice(amount);
    else if (item_id == dice_model::c_etherchip_id)
        co_await show_popup_chips(amount);
    else if (item_id != dice_model::c_timewarp_id && item_id != "time_warp_express" && item_id != dice_model::c_gold_id)
        engine::log::error("Lucky wheel: unexpected item id = " + item_id);
}

engine::task<> dice_event_controller::run_mini_slot(roll_outcome outcome) {
    // Must come before the next line, which passes on the node that this call sets.
    make_mini_slot();
    // The transition is started and not awaited, so it runs beside this flow. The timeout and the
    // wait for the node to become active then keep the drum from starting before it is on screen.
    start(play_minigame_transition(data_provider()->get_item_icon(dice_model::c_mini_slot_id), m_mini_slot_node));
    co_await engine::wait_seconds(c_show_minigame_timeout);
    co_await engine::wait_until([this] { return m_mini_slot_node.is_active(); });
    // Covers the exits by failure or cancellation; on the normal path the node is hidden earlier,
    // after the prize, and the guard's second call changes nothing.
    const engine::scope_guard closed([drum = m_mini_slot_node] { drum.set_active(false); });
    // The drum stops on the amount and the multiplier that the roll decided and paid.
    const auto [item_id, amount] = co_await m_mini_slot_popup->set_rewards_and_wait(outcome.factor);
    co_await show_prize(item_id, amount, true, "mini slot", true);
    // The prize popup is closing by now, and the drum has to go before the chips fly, or it would
    // still be up during their flight.
    m_mini_slot_node.set_active(false);
    if (item_id == dice_model::c_etherchip_id)
        co_await show_popup_chips(amount);
    else
        engine::log::error("Mini slot: unexpected item id = " + item_id);
}

} // namespace orvanta::dice

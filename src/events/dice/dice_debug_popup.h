#pragma once

#include "engine/widgets.h"
#include "events/big/big_event_debug_popup.h"

namespace orvanta::dice {

class dice_data_provider;

/// What the dice debug popup asks of the dice window beside its `i_slots_holder`.
class i_dice_debug_window {
public:
    virtual ~i_dice_debug_window() = default;

    /// Ends the window's showing now, without the interstitial of a close by the player.
    virtual void close_at_once() = 0;
    /// Takes the live round at once.
    virtual void reinit_dice_game_controller() = 0;
    /// The board's developer overlay of the tiles' counters, on or off.
    virtual void toggle_dice_board_debug() = 0;
};

/// The developer's popup of the dice window, opened by its debug button in a developer build only. It forces the tile
/// of the next rolls, the cell of the next lucky wheels and the amount and multiplier of the next mini slots, adds or
/// clears chips and dice, resets the tasks and the tutorial, deletes the whole round and switches the board's
/// counters on and off.
///
/// - the overrides: what to force in one dropdown, how many times in the next (index + 1)
/// - every list of what to force has one leading line, which forces nothing; the line `k` after it forces the
///   position `k - 1` of its table
class dice_debug_popup final : public big_event_debug_popup {
public:
    static constexpr auto c_template = "ui/devtools/dice_debug";

    /// The window gives its round each time it takes one.
    void init(slot::i_slots_holder& holder, dice_data_provider& data_provider, i_dice_debug_window& window);

    engine::dropdown roll_id() const { return m_predefined_dice_roll_id; }
    engine::dropdown rolls_count() const { return m_predefined_dice_rolls_count; }
    engine::dropdown wheel_roll_id() const { return m_predefined_wheel_roll_id; }
    engine::dropdown wheel_rolls_count() const { return m_predefined_wheel_rolls_count; }
    engine::dropdown mini_slot_roll_id() const { return m_predefined_mini_slot_roll_id; }
    engine::dropdown mini_slot_rolls_count() const { return m_predefined_mini_slot_rolls_count; }
    engine::dropdown mini_slot_wheel_roll_id() const { return m_predefined_mini_slot_wheel_roll_id; }
    engine::dropdown mini_slot_wheel_rolls_count() const { return m_predefined_mini_slot_wheel_rolls_count; }

private:
    void build_content() override;
    void add_option_lists();
    void delete_all_dice_data();

    engine::button m_set_rolls_btn = bind("m_set_rolls_btn");
    engine::dropdown m_predefined_dice_roll_id = bind("m_predefined_dice_roll_id");
    engine::dropdown m_predefined_dice_rolls_count = bind("m_predefined_dice_rolls_count");
    engine::button m_set_wheel_rolls_btn = bind("m_set_wheel_rolls_btn");
    engine::dropdown m_predefined_wheel_roll_id = bind("m_predefined_wheel_roll_id");
    engine::dropdown m_predefined_wheel_rolls_count = bind("m_predefined_wheel_rolls_count");
    engine::button m_set_mini_slot_btn = bind("m_set_mini_slot_btn");
    engine::dropdown m_predefined_mini_slot_roll_id = bind("m_predefined_mini_slot_roll_id");
    engine::dropdown m_predefined_mini_slot_rolls_count = bind("m_predefined_mini_slot_rolls_count");
    engine::button m_set_mini_slot_wheel_rolls_btn = bind("m_set_mini_slot_wheel_rolls_btn");
    engine::dropdown m_predefined_mini_slot_wheel_roll_id = bind("m_predefined_mini_slot_wheel_roll_id");
    engine::dropdown m_predefined_mini_slot_wheel_rolls_count = bind("m_predefined_mini_slot_wheel_rolls_count");
    dice_data_provider* m_data_provider = nullptr;
    i_dice_debug_window* m_window = nullptr;
};

} // namespace orvanta::dice

#pragma once

#include "events/big/big_event_state.h"
#include "events/dice/dice_model.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace orvanta {
struct dice_game_data;
}

namespace orvanta::dice {

/// What a gift tile gives. Stored as its number.
enum class gift_tile_reward_type { none, express_time_warp, gold, crypto_coin };

/// One position of the board, with the counters of the draw.
struct dice_game_tile_state {
    /// The tile table's id.
    int id = 0;
    /// Rolls since a tile of this kind and value was landed on, up to the table's `guarantee`.
    int guarantee = 0;
    /// Rolls left in which tiles of this kind and value stay out of the draw.
    int pass = 0;
    dice_roll_type type = dice_roll_type::none;
    dice_tile_rarity rarity = dice_tile_rarity::common;

    RECORD_FIELDS(dice_game_tile_state, id, guarantee, pass, type, rarity)
};

/// The saved round of the dice event, under "dice_event_save_data". `current_energy` is the dice held.
class dice_state : public big_event_state_base {
public:
    static constexpr auto c_event_id = "dice";

    /// For the reader.
    dice_state() = default;
    /// A new round on the board of `tiles`. A player in a core-event world has that world assigned for
    /// "reward_in_event".
    dice_state(int start_dice, std::int64_t start_time, std::int64_t duration_h, const dice_game_data& tiles);

    /// The event's chips: milestone progress and leaderboard score.
    int current_etherchips = 0;
    /// Rolls taken, scripted and forced ones included.
    int dice_rolls_count = 0;
    int mini_slot_rolls_count = 0;
    /// The pair of the last random mini slot.
    int last_mini_slot_reward_index = -1;
    int last_mini_slot_factor_index = -1;
    gift_tile_reward_type last_gift_tile_reward_type = gift_tile_reward_type::none;
    int last_gift_tile_reward_type_streak = 0;
    /// In board order; position 0 is the start.
    std::vector<dice_game_tile_state> dice_game_tile_states;
    int current_tile_id = 0;
    int current_tile_index = 0;

    // Not saved
    /// Where the pawn stood before the last roll.
    int previous_tile_index = 0;

    static constexpr big_event_type c_type = big_event_type::dice;

    std::string_view event_id() const override { return c_event_id; }
    int& chips() override { return current_etherchips; }
    int chips() const override { return current_etherchips; }

    int board_size() const { return static_cast<int>(dice_game_tile_states.size()); }
    /// Null when the board has no tile of that id.
    const dice_game_tile_state* get_tile_state(int id) const;
    /// The board position of the first tile of that id; -1 when there is none.
    int get_tile_index(int id) const;
    /// The steps from the pawn's tile to the first tile of that id; -1 when there is none.
    int get_dice_value_needed_to_reach_tile(int id) const;
    /// Moves the pawn to the first tile of that id. Nothing when the board has none.
    void set_current_tile(int id);
    /// One board position per tile of the table, in its order, with counters at 0.
    void initialize_tile_states(const dice_game_data& tiles);
    /// After a random roll: the kind landed on is guaranteed again only after its count, and blocked for its pass;
    /// the others count towards their guarantee (unless this roll was guaranteed) and out of their pass.
    void update_guarantee_and_pass_values_for_current_tile_result(bool was_guaranteed, const dice_game_data& tiles);

    BIG_EVENT_STATE_FIELDS(dice_state, current_etherchips, dice_rolls_count, mini_slot_rolls_count,
                           last_mini_slot_reward_index, last_mini_slot_factor_index, last_gift_tile_reward_type,
                           last_gift_tile_reward_type_streak, dice_game_tile_states, current_tile_id,
                           current_tile_index)
};

} // namespace orvanta::dice

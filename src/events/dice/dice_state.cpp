/*
 * Keeps the board of a round: where the pawn is and the counters that steer the draw. Lookups turn
 * a tile's id into a position in `dice_game_tile_states`, and the pawn's move and the distance to
 * a tile build on that position. The counters are worked out from the tile the pawn is on, so
 * after a roll `set_current_tile` has to run before they are updated.
 */
#include "events/dice/dice_state.h"

#include "app/config/big_event_params.h"

#include <algorithm>

namespace orvanta::dice {

dice_state::dice_state(int start_dice, std::int64_t start_time, std::int64_t duration_h, const dice_game_data& tiles) {
    current_energy = start_dice;
    this->start_time = start_time;
    this->duration_h = duration_h;
    initialize_tile_states(tiles);
}

const dice_game_tile_state* dice_state::get_tile_state(int id) const {
    const auto found = std::ranges::find(dice_game_tile_states, id, &dice_game_tile_state::id);
    return found == dice_game_tile_states.end() ? nullptr : &*found;
}

int dice_state::get_tile_index(int id) const {
    const auto found = std::ranges::find(dice_game_tile_states, id, &dice_game_tile_state::id);
    return found == dice_game_tile_states.end() ? -1 : static_cast<int>(found - dice_game_tile_states.begin());
}

int dice_state::get_dice_value_needed_to_reach_tile(int id) const {
    const int index = get_tile_index(id);
    // A tile behind the pawn is reached across the start: on 20 tiles, from position 18 to
    // position 3 is (3 + 20 - 18) % 20 = 5 steps. The pawn's own tile gives 0, not a full round.
    return index < 0 ? -1 : (index + board_size() - current_tile_index) % board_size();
}

void dice_state::set_current_tile(int id) {
    const int index = get_tile_index(id);
    if (index < 0)
        return;
    previous_tile_index = current_tile_index;
    current_tile_id = id;
    current_tile_index = index;
}

void dice_state::initialize_tile_states(const dice_game_data& tiles) {
    dice_game_tile_states.clear();
    for (const auto& [key, tile] : tiles.dice_game_tile_data)
        dice_game_tile_states.push_back(
            {.id = tile.id, .type = get_dice_tile_type(tile.type), .rarity = get_dice_tile_rarity(tile.id)});
    current_tile_id = 0;
    current_tile_index = previous_tile_index = 0;
}

void dice_state::update_guarantee_and_pass_values_for_current_tile_result(bool was_guaranteed,
                                                                          const dice_game_data& tiles) {
    const dice_game_tile_state* landed = get_tile_state(current_tile_id);
    if (!landed)
        return;
    const tile_data* landed_entry = tiles.get_tile_data_by_id(landed->id);
    const int landed_value = landed_entry ? landed_entry->value : 0;
    const dice_roll_type landed_type = landed->type;
    for (dice_game_tile_state& tile : dice_game_tile_states) {
        const tile_data* entry = tiles.get_tile_data_by_id(tile.id);
        // A tile that the table has lost can neither be due nor blocked.
        if (!entry) {
            tile.guarantee = tile.pass = 0;
            continue;
        }
        // Tiles of one type and value count as one, so landing on one of them resets them all. The
        // pass is not counted down in the same roll: a pass of 2 blocks the next two rolls.
        if (tile.type == landed_type && entry->value == landed_value) {
            tile.guarantee = 0;
            tile.pass = std::max(entry->pass, 0);
            continue;
        }
        // A guaranteed roll holds these counters still, while the passes below run down all the
        // same. With 3 in the table a counter goes 1, 2, 3 and then stays at 3 until such a tile
        // is landed on.
        if (!was_guaranteed) {
            if (entry->guarantee <= 0)
                tile.guarantee = 0;
            else if (tile.guarantee < entry->guarantee)
                ++tile.guarantee;
        }
        if (entry->pass < 0)
            tile.pass = 0;
        else if (tile.pass > 0)
            --tile.pass;
    }
}

} // namespace orvanta::dice

/*
 * Records at which spin a combination last came, and moves the cells opened in the current safe
 * into the round's total. A combination keeps one record, since a repeat overwrites its number.
 */
#include "events/slot/slots_state.h"

#include <algorithm>

namespace orvanta::slot {

slots_state::slots_state(int start_energy, std::int64_t start_time, std::int64_t duration_h) {
    this->start_time = start_time;
    this->duration_h = duration_h;
    current_energy = start_energy;
}

void slots_state::update_combination_spin_index(int combination_id) {
    const int index = slot_rolls_count + session_slot_rolls_count;
    const auto found = std::ranges::find(slot_combinations, combination_id, &slot_combination_record::combination_id);
    if (found == slot_combinations.end())
        slot_combinations.push_back({combination_id, index});
    else
        found->get_on_spins_count = index;
}

int slots_state::get_combination_last_spin_index(int combination_id) const {
    const auto found = std::ranges::find(slot_combinations, combination_id, &slot_combination_record::combination_id);
    // A record made while both spin counters were 0 also holds 0, so the result alone does not
    // tell it from a missing one.
    return found == slot_combinations.end() ? 0 : found->get_on_spins_count;
}

void slots_state::apply_session_minigame_unlocked_cells() {
    if (session_minigame_unlocked_cells_count <= 0)
        return;
    minigame_unlocked_cells_count += session_minigame_unlocked_cells_count;
    // Zeroing makes a second call add nothing.
    session_minigame_unlocked_cells_count = 0;
}

} // namespace orvanta::slot

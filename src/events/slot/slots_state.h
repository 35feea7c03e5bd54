#pragma once

#include "events/big/big_event_state.h"

#include <string>
#include <string_view>
#include <vector>

namespace orvanta::slot {

/// A combination that has come, and the spin at which it came last.
struct slot_combination_record {
    int combination_id = 0;
    int get_on_spins_count = 0;

    RECORD_FIELDS(slot_combination_record, combination_id, get_on_spins_count)
};

/// The saved round of the slot event, under "slot_event_save_data".
class slots_state : public big_event_state_base {
public:
    /// For the reader.
    slots_state() = default;
    /// A new round. A player in a core-event world has that world assigned for "reward_in_event".
    slots_state(int start_energy, std::int64_t start_time, std::int64_t duration_h);

    /// The event's chips: milestone progress and leaderboard score.
    int current_bitchips = 0;
    /// Spins that have been taken, paid in full.
    int slot_rolls_count = 0;
    int minigame_plays_count = 0;
    int minigame_unlocked_cells_count = 0;
    /// `minigame_plays_count` when a cell last held nothing.
    int minigame_nothing_at_game_index = 0;
    std::vector<slot_combination_record> slot_combinations;
    /// The symbols of the last spin, which the reels show when the window opens.
    std::vector<std::string> previous_drum_combination = {"gold", "time_warp", "energy"};

    // Not saved
    /// Cells opened in the safe being decided.
    int session_minigame_unlocked_cells_count = 0;
    /// Spins of this run whose result the reels have not yet shown (0 or 1).
    int session_slot_rolls_count = 0;

    static constexpr big_event_type c_type = big_event_type::slot;

    std::string_view event_id() const override { return "slot"; }
    int& chips() override { return current_bitchips; }
    int chips() const override { return current_bitchips; }

    /// Records that the combination came at the spin being taken.
    void update_combination_spin_index(int combination_id);
    /// 0 for one that has never come.
    int get_combination_last_spin_index(int combination_id) const;
    void apply_session_minigame_unlocked_cells();

    BIG_EVENT_STATE_FIELDS(slots_state, current_bitchips, slot_rolls_count, minigame_plays_count,
                           minigame_unlocked_cells_count, minigame_nothing_at_game_index, slot_combinations,
                           previous_drum_combination)
};

} // namespace orvanta::slot

#pragma once

#include "app/save/leaderboard_state.h"
#include "foundation/data/record.h"

#include <optional>
#include <vector>

namespace orvanta {

enum class slot_leaderboard_cycle_availability { undecided, enabled, disabled };

/// The leaderboard of one round, saved inside the round.
struct slot_leaderboard_event_state {
    slot_leaderboard_cycle_availability availability_this_cycle = slot_leaderboard_cycle_availability::undecided;
    /// The generated board; none until it is made.
    std::optional<tavrun::leaderboard::leaderboard_state> state;
    /// By bot id.
    std::vector<int> bot_display_numbers;
    int last_known_rank = -1;
    /// 1: the rank went up (a smaller number); -1: down.
    int last_rank_change_direction = 0;

    RECORD_FIELDS(slot_leaderboard_event_state, availability_this_cycle, state, bot_display_numbers, last_known_rank,
                  last_rank_change_direction)
};

} // namespace orvanta

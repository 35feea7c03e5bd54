#pragma once

#include "app/save/common_data.h"
#include "economy/event_schedule.h"

#include <optional>

/// What happens to the save documents when a core event is over. The popups are the main screen's.
namespace orvanta::event_settlement {

/// For the events that ended while the game was closed: notes the reward that is owed, deletes their worlds and moves
/// a player who was in one to world 0. Call it before the economy is made.
void settle_at_start();
/// The same for one event that has just ended while the player is in a main world.
void settle_from_outside(int world_index);

/// Null when the configuration has no such event or tier. Tiers count from 1.
const event_rank_reward* find_rank_reward(int world_index, int tier);
/// Credits and reports the reward of the latest rank, and does not save. Nothing when that rank wins nothing.
std::optional<event_rank_reward> pay_rank_reward(const common_data::event_progress& progress);

} // namespace orvanta::event_settlement

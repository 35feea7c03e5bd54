#pragma once

#include "app/config/big_event_params.h"
#include "engine/task.h"

#include <string>
#include <string_view>
#include <vector>

namespace orvanta {

struct reward_set_outcome;
struct granted_item;
namespace slot {
class i_slots_holder;
}

/// Showing a reward set once it has been credited and saved: first a prize popup for each of the round's own items,
/// in the set's order, then the game's reward popup for everything else at once.
namespace reward_sets {

engine::task<> show(slot::i_slots_holder* holder, reward_set_outcome outcome, std::string action_name,
                    std::string object_name);

/// Reports the gold, power crystals and warps of a set that has been shown, under the event's action group.
void report_game_items(const std::string& action_group, const std::vector<granted_item>& items,
                       const std::string& action_name, const std::string& object_name);

/// How a store pack is shown, which the shop's granting credited in the commit of its payment: what that granting
/// gave, once, with a booster that began or ended while the player paid, or without a round that ended meanwhile.
/// Not granted when no delivery of the product is waiting to be shown.
reward_set_outcome as_delivered(std::string_view product_id);

} // namespace reward_sets
} // namespace orvanta

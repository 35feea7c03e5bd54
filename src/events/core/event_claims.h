#pragma once

#include "foundation/ui/reward_collection.h"

#include <optional>

/// What the player can do with the goals and rewards of the current event world. Each checks that it is allowed,
/// changes the documents, reports and saves. Goals and rewards go by their place in the world's lists.
namespace orvanta::event_claims {

/// Pays the points of a finished goal and puts a new goal in its place.
bool claim_goal(int index);
/// Puts a new goal in the place of a special goal that has run out.
bool remove_expired_goal(int index);

/// Not while a finished goal would be lost.
bool can_refresh_goals();
/// Replaces the goals that cannot be claimed, once the price has been paid.
void refresh_goals();

bool can_claim_reward(int index);
/// Grants the reward and returns it as the reward popup shows it.
std::optional<reward_collection> claim_reward(int index);
/// Claimed or not.
int unlocked_rewards_count();

} // namespace orvanta::event_claims

#pragma once

#include "foundation/reactive/subscriptions.h"

/// What the core events take from the economy: the leaderboard of the event world that is entered. They tell it the
/// player's ranks and how many rewards the points have unlocked.
namespace orvanta::core_events {

/// Subscribes for as long as `set` lives.
void listen_to_economy(subscriptions& set);

} // namespace orvanta::core_events

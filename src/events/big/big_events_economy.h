#pragma once

#include "foundation/reactive/subscriptions.h"

/// What the slot and dice events take from the economy: the progress of their tasks and the core event that runs.
/// They also say which of them is current.
namespace orvanta::big_events {

/// Subscribes for as long as `set` lives.
void listen_to_economy(subscriptions& set);

} // namespace orvanta::big_events

#pragma once

#include "foundation/reactive/subscriptions.h"

/// What the smart offers take from the economy: levels bought in a main world unlock them, frames drive their
/// timers, store purchases move their chain on. They also say whether they are switched on.
namespace orvanta::smart_offers {

/// Subscribes for as long as `set` lives.
void listen_to_economy(subscriptions& set);

} // namespace orvanta::smart_offers

#pragma once

#include "foundation/reactive/subscriptions.h"

/// What analytics and attribution report of the economy's facts.
namespace orvanta::measurement {

/// Subscribes for as long as `set` lives.
void listen_to_economy(subscriptions& set);

} // namespace orvanta::measurement

#pragma once

#include "foundation/reactive/subscriptions.h"

/// The player's achievements on the device's game services.
namespace orvanta::achievements {

/// Completes each achievement that the economy reports; subscribes for as long as `set` lives.
void listen_to_economy(subscriptions& set);

} // namespace orvanta::achievements

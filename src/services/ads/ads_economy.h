#pragma once

#include "foundation/reactive/subscriptions.h"

/// What the ads take from the economy: a return whose income nobody offers to double starts the interstitials' cooldown
/// afresh.
namespace orvanta::ad_service {

/// Subscribes for as long as `set` lives.
void listen_to_economy(subscriptions& set);

} // namespace orvanta::ad_service

#pragma once

#include "foundation/reactive/subscriptions.h"

/// What the friends' service takes from the economy: worlds opened, the tasks that invited friends complete, and
/// incomes to send when the game goes to the background. It also says whether friends have left rewards.
namespace orvanta::social {

/// Subscribes for as long as `set` lives.
void listen_to_economy(subscriptions& set);

} // namespace orvanta::social

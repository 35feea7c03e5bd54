#pragma once

#include "engine/task.h"

namespace orvanta {

/// Signs the player in, then learns the country and the state of the promotions from the web service. Start-up starts
/// it and does not wait: the answers may come when the game is already being played.
engine::task<> request_location_async();

} // namespace orvanta

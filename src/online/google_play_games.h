#pragma once

#include "engine/task.h"

#include <string>

/// The device's game services. Without a signed-in player, as on a desktop, nothing here has an effect.
namespace orvanta::google_play_games {

bool is_authenticated();
/// Returns the secret with which the player signs in to an account; empty without a player.
engine::task<std::string> authenticate_and_request_server_side_access(bool manual_auth);

void show_achievements_ui();
void complete_basic_achievement(const std::string& id);

} // namespace orvanta::google_play_games

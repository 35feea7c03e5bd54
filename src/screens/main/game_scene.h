#pragma once

#include "engine/node.h"

/// The scene in which a world is played.
namespace orvanta::game_scene {

inline constexpr auto c_template = "ui/main/game_scene";

/// Puts the holder of the windows and the main screen on an instance of the template.
void populate(const engine::node& root);

} // namespace orvanta::game_scene

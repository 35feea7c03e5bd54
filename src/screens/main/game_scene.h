#pragma once

#include "engine/node.h"

/// The scene in which a world is played.
namespace orvanta::game_scene {

inline constexpr auto c_template = "ui/main/game_scene";

/// Puts the holder of the windows and the main screen on an instance of the template.
void populate(const engine::node& root);

/// Starts compiling the templates that the scene and the first frames of its main screen make, in the order in
/// which they are made, so that none of them stalls the frame that makes it.
void compile_ahead();

} // namespace orvanta::game_scene

#pragma once

#include "engine/geometry.h"
#include "engine/node.h"

#include <vector>

namespace engine::input {

/// A finger or the left mouse button. A very quick tap begins and ends in the same frame.
struct touch {
    int id = 0;
    /// On the canvas.
    vec2 position;
    bool began = false;
    bool ended = false;
};

/// Everything that touches the screen in this frame, oldest first, whether or not a control takes it.
const std::vector<touch>& touches();

/// The control or blocker that a press at this point of the canvas would reach.
node control_at(vec2 point);

/// Shows `control` once more inside `layer`, above whatever dims it. The copy follows the control and passes presses
/// on to it. Destroy the returned node to let the control sink back.
node lift(const node& control, const node& layer);

} // namespace engine::input

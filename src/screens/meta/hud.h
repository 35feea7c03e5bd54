#pragma once

#include "engine/node.h"

/// What frames the businesses: the currencies in the header, the side buttons, the toast and the tutorial.
namespace orvanta::hud {

inline constexpr auto c_indicators_template = "ui/hud/indicators";

/// The main screen must be on the scene already.
void populate(const engine::node& scene);

} // namespace orvanta::hud

#pragma once

#include "app/save/event_goal.h"

#include <string>

/// The pictures that the windows of the core events share, as resource paths.
namespace orvanta::event_pictures {

inline constexpr int c_tiers = 10;

std::string of_goal(const event_goal& goal);
std::string of_reward(event_goal_reward::type kind);
/// A tier without a cup is logged and gives the empty path.
std::string cup(int tier);

} // namespace orvanta::event_pictures

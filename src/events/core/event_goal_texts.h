#pragma once

#include "app/save/event_goal.h"

#include <string>

/// What a core event's goals and rewards are called on the screen, in the player's language.
namespace orvanta::event_goal_texts {

/// A goal to level a business up names that business of the current world.
std::string get_desc(const event_goal& goal);
std::string get_localized_name(const event_goal_reward& reward);

} // namespace orvanta::event_goal_texts

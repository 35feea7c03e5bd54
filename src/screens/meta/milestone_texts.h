#pragma once

#include "economy/world_tables.h"

#include <string>

/// How the milestones of the current world are named and described. An index that is no business's means all of them.
namespace orvanta::milestone_texts {

std::string business_name(int index);
std::string business_icon(int index);
std::string multiplier(double factor);

std::string get_current_unlock_description(int business_index, const world_tables::level_t& milestone);
/// Empty when nothing is left to say: it multiplies nothing, and its crystals are paid.
std::string get_current_group_milestone_description(const world_tables::all_levels_reward& milestone);
bool are_crystals_pending(const world_tables::all_levels_reward& milestone);

} // namespace orvanta::milestone_texts

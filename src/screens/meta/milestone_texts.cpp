/*
 * Builds the texts and icons for milestones from the current world's businesses and the
 * localization tables. The descriptions are put together in steps: goal names the level and the
 * business, goal_and_effect wraps that in a sentence about the multiplier, and the group's version
 * may add crystals. All lookups of a business go through find_business, whose null result stands
 * for all businesses.
 */
#include "screens/meta/milestone_texts.h"

#include "app/save/application.h"
#include "economy/logic.h"
#include "foundation/localization/localization.h"
#include "foundation/text/number_text.h"

#include <utility>

namespace orvanta::milestone_texts {
namespace {

constexpr double c_least_described_multiplier = 1.01;

// With 10 businesses, 0 to 9 give a pointer, while -1 and 10 give null. The pointer leads into the
// current world's own table, so use it at once and do not keep it.
const logic::disaster* find_business(int index) {
    const auto& businesses = logic::current().m_disasters;
    return index >= 0 && index < std::ssize(businesses) ? &businesses[index] : nullptr;
}

std::string goal(int level, int business_index) {
    return localization::format("MILESTONE_GOAL_X", level, business_name(business_index));
}

std::string goal_and_effect(const std::string& reached, logic::multiplier_type type, int affected, double factor) {
    // Any type other than speed is worded as profit.
    return localization::format(type == logic::multiplier_type::speed ? "UNLOCK_DESC_SPEED_X" : "UNLOCK_DESC_PROFIT_X",
                                reached, business_name(affected) + " " + multiplier(factor));
}

} // namespace

std::string business_name(int index) {
    const auto* business = find_business(index);
    return localization::localize(business ? business->localization_id : "ALL");
}

std::string business_icon(int index) {
    const auto* business = find_business(index);
    return business ? business->icon : "art/icons/all_businesses";
}

std::string multiplier(double factor) {
    return "x" + helpers::to_general_text(factor);
}

std::string get_current_unlock_description(int business_index, const logic::level_t& milestone) {
    return goal_and_effect(goal(milestone.m_level, business_index), milestone.m_multiplier_type,
                           milestone.m_affected_disaster_index, milestone.m_multiplier);
}

std::string get_current_group_milestone_description(const logic::all_levels_reward& milestone) {
    // A factor of 1 changes nothing and is left out, while 2 is described; the bound sits slightly
    // above 1.
    const bool multiplies = milestone.m_multiplier > c_least_described_multiplier;
    std::string text = goal(milestone.m_level, logic::all_levels_reward::c_every_business);
    if (multiplies)
        text =
            goal_and_effect(text, milestone.m_multiplier_type, milestone.m_affected_disaster, milestone.m_multiplier);
    if (!are_crystals_pending(milestone))
        return multiplies ? text : "";

    // Only the first crystals after a bare goal get the dash: amounts 5 and 2 read "goal - 5, 2",
    // but "goal and effect, 5, 2" after a multiplier. The exchange turns the dash into a comma
    // once it is used, and a zero amount leaves it for the next.
    const char* separator = multiplies ? ", " : " - ";
    for (const auto& [amount, key] : {std::pair{milestone.m_power_crystals, "POWER_CRYSTALS_COUNTED"},
                                      {milestone.m_mind_crystals, "MIND_CRYSTALS_COUNTED"}})
        if (amount != 0)
            text += std::exchange(separator, ", ") + localization::counted(key, amount);
    return text;
}

bool are_crystals_pending(const logic::all_levels_reward& milestone) {
    // With 50 as the highest level rewarded, the milestone at 50 is paid and the one at 100 is
    // pending.
    return application::world().max_reward_level_reached < milestone.m_level;
}

} // namespace orvanta::milestone_texts

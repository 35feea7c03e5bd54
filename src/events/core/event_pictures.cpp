/*
 * Turns goal types, reward types and cup tiers into resource paths. Of the three functions,
 * of_goal alone reads live data, the current economy, so the economy must exist when it is called;
 * the other two depend on their argument alone.
 */
#include "events/core/event_pictures.h"

#include "economy/logic.h"
#include "foundation/util/debug.h"

namespace orvanta::event_pictures {

std::string of_goal(const event_goal& goal) {
    using enum event_goal::type;
    const logic& economy = logic::current();
    switch (goal.m_type) {
    case enter_event: return "art/icons/goal";
    case reach_level_in_business:
        // The index is checked at both ends before it is used: a goal with a negative index, or
        // one past the end of the list, gets the empty path.
        return goal.m_business_index >= 0 && goal.m_business_index < std::ssize(economy.m_disasters)
                   ? economy.m_disasters[goal.m_business_index].icon
                   : "";
    case money_upgrades_have: return "art/icons/upgrades";
    case investors_have:
    case investors_earn: return "art/icons/investors";
    case watch_ad: return "art/icons/play_ad";
    // A goal type without a picture of its own falls back to the economy's main sprite.
    default: return economy.m_main_current_sprite;
    }
}

std::string of_reward(event_goal_reward::type kind) {
    using enum event_goal_reward::type;
    switch (kind) {
    case cryptocoin: return "art/rewards/power_crystals";
    case megatoken: return "art/rewards/reality_crystals";
    case gold: return "art/rewards/mind_crystals";
    case timewarp_express: return "art/rewards/time_warp_express";
    case timewarp_1d: return "art/rewards/time_warp_1_day";
    case timewarp_7d: return "art/rewards/time_warp_7_day";
    case timewarp_14d: return "art/rewards/time_warp_14_day";
    case multiplier_x3: return "art/rewards/multiplier_3";
    case multiplier_x12: return "art/rewards/multiplier_12";
    case multiplier_x27: return "art/rewards/multiplier_27";
    default: return {};
    }
}

std::string cup(int tier) {
    // Tiers count from 1: tier 1 gives "art/rewards/cup_1" and tier 10 "art/rewards/cup_10", while
    // 0 and 11 fall through to the log.
    if (tier >= 1 && tier <= c_tiers)
        return fmt::format("art/rewards/cup_{}", tier);
    debug::error("get_cup_sprite_by_tier : sprite index does not exist!");
    return {};
}

} // namespace orvanta::event_pictures

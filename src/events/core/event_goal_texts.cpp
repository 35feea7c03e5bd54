/*
 * Maps goal and reward kinds to localized text; the business names come from the logic of the
 * current world, so the same goal index can read differently in another world.
 */
#include "events/core/event_goal_texts.h"

#include "economy/logic.h"
#include "foundation/localization/localization.h"
#include "shop/offers/offer_terms.h"

namespace orvanta::event_goal_texts {

using localization::localize;

// The text tells the kind of goal but not its target value, so the amount to reach has to be shown
// separately.
std::string get_desc(const event_goal& goal) {
    using type = event_goal::type;
    switch (goal.m_type) {
    case type::enter_event: return localize("ENTER_EVENT");
    case type::money_in_business: return localize("ACCUMULATE_CURRENCIES");
    case type::reach_level_in_business: {
        const auto& businesses = logic::current().m_disasters;
        // An index outside the list leaves the name blank, so the text is the word for owning
        // followed by a space.
        const bool is_known = goal.m_business_index >= 0 && goal.m_business_index < std::ssize(businesses);
        return localize("OWN") + " " + (is_known ? localize(businesses[goal.m_business_index].localization_id) : "");
    }
    case type::money_spend: return localize("SPEND_MONEY_IN_EVENT");
    case type::money_upgrades_have: return localize("MONEY_UPGRADE_HAVE_IN_EVENT");
    case type::investors_have: return localize("INVESTORS_HAVE_IN_EVENT");
    case type::watch_ad: return localize("WATCH_ADD_IN_EVENT");
    case type::claim_money: return localize("MONEY_CLAIM");
    case type::investors_earn: return localize("CLAIM_INVESTORS");
    // Falls back to the name of the enum value, which is not localized: a goal of kind `none`
    // reads "none".
    default: return event_goal::name_of(goal.m_type);
    }
}

std::string get_localized_name(const event_goal_reward& reward) {
    using type = event_goal_reward::type;
    switch (reward.m_type) {
    case type::cryptocoin: return localize("POWER_CRYSTALS");
    case type::megatoken: return localize("REALITY_CRYSTALS");
    case type::timewarp_express: return localize("TIME_WARP_EXPRESS");
    // The currency names follow the popup fields that grant in event_claims fills: gold appears as
    // mind crystals, cryptocoin as power crystals and megatokens as reality crystals.
    case type::gold: return localize("MIND_CRYSTALS");
    case type::timewarp_1d: return time_warp_title(1);
    case type::timewarp_7d: return time_warp_title(7);
    case type::timewarp_14d: return time_warp_title(14);
    case type::multiplier_x3: return multiplier_title(3);
    case type::multiplier_x12: return multiplier_title(12);
    case type::multiplier_x27: return multiplier_title(27);
    default: return {};
    }
}

} // namespace orvanta::event_goal_texts

/*
 * Decides whether a goal is reached, either from the present state of the world or from the goal's
 * own counters, which the economy feeds through the handlers below.
 */
#include "events/core/event_goal.h"

#include "app/save/application.h"
#include "foundation/text/number_text.h"

namespace orvanta {

bool event_goal::is_finished() const {
    const world_data& world = application::world();
    switch (m_type) {
    case type::enter_event: return true;
    // Compares the money held now, so spending it can make a finished goal unfinished again; the
    // counters for spent and earned money are separate.
    case type::money_in_business: return world.money >= m_target_value;
    case type::reach_level_in_business:
        // An index outside the list counts as not reached instead of reading past its end.
        return m_business_index >= 0 && m_business_index < std::ssize(world.businesses) &&
               world.businesses[m_business_index].level >= m_target_value;
    case type::money_spend: return m_money_spend >= m_target_value;
    case type::money_upgrades_have: return static_cast<double>(world.activated_upgrades.size()) >= m_target_value;
    case type::investors_have: return world.investors >= m_target_value;
    // One ad is enough, whatever the target value says.
    case type::watch_ad: return is_watched_ads > 0;
    case type::claim_money: return m_money_earn >= m_target_value;
    case type::investors_earn: return m_investors_earn >= m_target_value;
    default: return false;
    }
}

void event_goal::on_money(double spent) {
    m_money_spend = helpers::clamped(m_money_spend + spent);
}

void event_goal::on_money_earn(double earned) {
    m_money_earn = helpers::clamped(m_money_earn + earned);
}

void event_goal::on_investors_earn(double earned) {
    m_investors_earn = helpers::clamped(m_investors_earn + earned);
}

} // namespace orvanta

/*
 * Measures one event goal against the current world. `current_value` picks an amount by the goal's
 * kind, from the world or from the goal's own counters, and the finish check, the bar and its text
 * all rest on it. The `on_` handlers feed those counters. No result is stored, so a goal on a
 * balance stops being finished when the balance falls below the target.
 */
#include "app/save/event_goal.h"

#include "app/save/application.h"
#include "app/time/network_time.h"
#include "foundation/data/record_mapping.h"
#include "foundation/text/number_text.h"
#include "foundation/util/math.h"

#include <algorithm>

namespace orvanta {

std::string event_goal::name_of(type kind) {
    return record_mapping::enum_name(static_cast<int>(kind), names_of(kind));
}

double event_goal::current_value() const {
    const world_data& world = application::world();
    switch (m_type) {
    case type::money_in_business: return world.money;
    // The index comes from the save, so both ends are checked before it is used; outside the list
    // the level counts as 0.
    case type::reach_level_in_business:
        return m_business_index >= 0 && m_business_index < std::ssize(world.businesses)
                   ? world.businesses[m_business_index].level
                   : 0;
    case type::money_spend: return m_money_spend;
    case type::money_upgrades_have: return static_cast<double>(world.activated_upgrades.size());
    case type::investors_have: return world.investors;
    case type::watch_ad: return is_watched_ads;
    case type::claim_money: return m_money_earn;
    case type::investors_earn: return m_investors_earn;
    default: return 0;
    }
}

// Leans on the order of the enum: a kind added between `enter_event` and `count` is measured at
// once and needs its own case in `current_value`. `business_earn` is kept out, as the default
// there would give 0.
bool event_goal::is_measured() const {
    return m_type > type::enter_event && m_type < type::count && m_type != type::business_earn;
}

bool event_goal::is_finished() const {
    // One ad is enough, whatever the target. Through the comparison below, a target of 0 would be
    // met before any ad was watched.
    if (m_type == type::watch_ad)
        return is_watched_ads > 0;
    return m_type == type::enter_event || (is_measured() && current_value() >= m_target_value);
}

float event_goal::get_progress_value() const {
    if (!is_measured())
        return is_finished() ? 1 : 0;
    // Without a span between start and target the bar is full. Otherwise, from 100 to 300, a
    // current value of 150 gives 0.25.
    return m_target_value <= m_init_value
               ? 1
               : static_cast<float>(math::linstep(m_init_value, m_target_value, current_value()));
}

std::string event_goal::get_progress_string() const {
    // Beyond the target the goal is simply done: it reads as full, never as 66/1.
    const auto both = [this](auto to_text) {
        return to_text(std::min(current_value(), m_target_value)) + "/" + to_text(m_target_value);
    };
    switch (m_type) {
    case type::enter_event: return "1/1";
    case type::watch_ad: return std::to_string(is_watched_ads) + "/1";
    case type::reach_level_in_business:
    case type::money_upgrades_have: return both(helpers::to_general_text);
    default: {
        // `none` and `business_earn` end here and get no text.
        if (!is_measured())
            return "";
        const helpers::number_and_name done = helpers::get_number_and_name(std::min(current_value(), m_target_value));
        const helpers::number_and_name target = helpers::get_number_and_name(m_target_value);
        // Two amounts of one size share their name, "1.5/3 million": with the name twice, a long one, as German
        // writes them, does not fit the bar.
        if (done.m_name == target.m_name)
            return helpers::with_name(done.m_number + "/" + target.m_number, target.m_name);
        return helpers::with_name(done.m_number, done.m_name) + "/" +
               helpers::with_name(target.m_number, target.m_name);
    }
    }
}

// Zero or negative once time is up: with an end of 1000, the goal is already expired at second
// 1000.
std::int64_t event_goal::special_time_left() const {
    return m_end_time - network_time::now_seconds();
}

void event_goal::on_money(double spent) {
    // The bound is put on the sum, not on the amount added, so it holds however many calls come.
    m_money_spend = helpers::clamped(m_money_spend + spent);
}

void event_goal::on_money_earn(double earned) {
    m_money_earn = helpers::clamped(m_money_earn + earned);
}

void event_goal::on_investors_earn(double earned) {
    m_investors_earn = helpers::clamped(m_investors_earn + earned);
}

} // namespace orvanta

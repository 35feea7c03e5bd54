#include "economy/logic.h"

#include "economy/shorthands.h"

#include <algorithm>

namespace orvanta {
namespace {

using namespace shorthands;

bool is_asked(logic::multiplier_type type, bool speed, bool profit) {
    return type == logic::multiplier_type::speed ? speed : profit;
}

} // namespace

bool logic::is_unlimited_level_allowed() const {
    return common().is_game_event();
}

int logic::get_max_level(int index) const {
    return m_levels.at(index).back().m_level;
}

bool logic::is_maximum_energy_level(int index, int level) const {
    return level >= get_max_level(index);
}

int logic::get_prev(int index, int level) const {
    const auto& milestones = m_levels.at(index);
    const auto reached = std::find_if(milestones.rbegin(), milestones.rend(),
                                      [level](const level_t& milestone) { return milestone.m_level <= level; });
    return reached == milestones.rend() ? 0 : reached->m_level;
}

const logic::level_t& logic::get_next_level(int index, int level) const {
    const auto& milestones = m_levels.at(index);
    if (is_maximum_energy_level(index, level))
        return milestones.back();
    return *std::ranges::find_if(milestones, [level](const level_t& milestone) { return milestone.m_level > level; });
}

int logic::get_next(int index, int level) const {
    return get_next_level(index, level).m_level;
}

double logic::get_unlock_multiplier(int index, int level) const {
    return get_next_level(index, level).m_multiplier;
}

int logic::get_minimum_business_level_in_current_world() const {
    const auto& businesses = world().businesses;
    return businesses.empty() ? 0 : std::ranges::min_element(businesses, {}, &world_data::business_desc::level)->level;
}

int logic::get_number_of_goals_reached() const {
    const int lowest = get_minimum_business_level_in_current_world();
    const auto open = std::ranges::find_if(m_all_levels_reward,
                                           [lowest](const auto& milestone) { return milestone.m_level > lowest; });
    return static_cast<int>(open - m_all_levels_reward.begin());
}

const logic::all_levels_reward* logic::get_the_reward_all_disasters_achieved() const {
    const int reached = get_number_of_goals_reached();
    return reached > 0 ? &m_all_levels_reward[reached - 1] : nullptr;
}

const logic::all_levels_reward* logic::get_group_milestone() const {
    const int reached = get_number_of_goals_reached();
    return reached < std::ssize(m_all_levels_reward) ? &m_all_levels_reward[reached] : nullptr;
}

bool logic::is_all_group_rewards_achieved() const {
    return !m_all_levels_reward.empty() && !get_group_milestone();
}

int logic::get_total_unlocks_reached_in_current_world() const {
    int count = get_number_of_goals_reached();
    for (int index = 0; index < std::ssize(m_levels); ++index) {
        for (const level_t& milestone : m_levels[index])
            count += milestone.m_level <= world().businesses.at(index).level;
    }
    return count;
}

double logic::get_accumulated_levels_multiplier(int index, bool speed, bool profit) const {
    const auto& businesses = world().businesses;
    if (!businesses.at(index).active)
        return 1;
    double product = 1;
    for (std::size_t source = 0; source < m_levels.size(); ++source) {
        const int level = businesses.at(source).level;
        for (const level_t& milestone : m_levels[source]) {
            const int target = milestone.m_affected_disaster_index;
            if ((target == index || target == level_t::c_every_business) && milestone.m_level <= level &&
                is_asked(milestone.m_multiplier_type, speed, profit))
                product *= milestone.m_multiplier;
        }
    }
    return product * get_accumulated_all_levels_multiplier_for_affected_disaster(speed, profit, index);
}

double logic::get_accumulated_all_levels_multiplier_for_affected_disaster(bool speed, bool profit, int index) const {
    const int lowest = get_minimum_business_level_in_current_world();
    double product = 1;
    for (const all_levels_reward& milestone : m_all_levels_reward) {
        if (milestone.m_affected_disaster == index && milestone.m_level <= lowest &&
            is_asked(milestone.m_multiplier_type, speed, profit))
            product *= milestone.m_multiplier;
    }
    return product;
}

double logic::get_accumulated_all_levels_multiplier_affecting_all_businesses(bool speed, bool profit) const {
    const int lowest = get_minimum_business_level_in_current_world();
    double product = 1;
    for (const all_levels_reward& milestone : m_all_levels_reward) {
        if (milestone.m_affected_disaster != all_levels_reward::c_every_business)
            continue;
        if (milestone.m_level > lowest)
            break;
        if (is_asked(milestone.m_multiplier_type, speed, profit))
            product *= milestone.m_multiplier;
    }
    return product;
}

} // namespace orvanta

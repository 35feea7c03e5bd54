/*
 * Answers which level milestones have been reached and what they multiply. Each business has its
 * own list in m_levels, while m_all_levels_reward holds group milestones measured against the
 * lowest level in the world; the searches rely on both being sorted by level. The products are
 * kept in one cache, which multipliers() compares with the current world and works out anew when
 * something differs. The accumulated multiplier methods all read from that cache.
 */
#include "economy/logic.h"

#include "economy/shorthands.h"

#include <algorithm>

namespace orvanta {
namespace {} // namespace

bool logic::is_unlimited_level_allowed() const {
    return common().is_game_event();
}

int logic::get_max_level(int index) const {
    // The last milestone sets the maximum, so each business needs at least one milestone. An index
    // out of range throws.
    return m_levels.at(index).back().m_level;
}

bool logic::is_maximum_energy_level(int index, int level) const {
    return level >= get_max_level(index);
}

int logic::get_prev(int index, int level) const {
    const auto& milestones = m_levels.at(index);
    // Searched from the end, so the first hit is the highest milestone reached. With milestones at
    // 10, 25 and 50, level 30 gives 25, level 25 gives 25 and level 5 gives 0.
    const auto reached = std::find_if(milestones.rbegin(), milestones.rend(),
                                      [level](const level_t& milestone) { return milestone.m_level <= level; });
    return reached == milestones.rend() ? 0 : reached->m_level;
}

const logic::level_t& logic::get_next_level(int index, int level) const {
    const auto& milestones = m_levels.at(index);
    // At or past the last milestone the last one is returned. This check also guarantees that the
    // search below finds something, so its result can be dereferenced.
    if (is_maximum_energy_level(index, level))
        return milestones.back();
    return *std::ranges::find_if(milestones, [level](const level_t& milestone) { return milestone.m_level > level; });
}

int logic::get_next(int index, int level) const {
    return get_next_level(index, level).m_level;
}

// The multiplier of the milestone still ahead, not the product of those already reached; at the
// maximum level it is that of the last one.
double logic::get_unlock_multiplier(int index, int level) const {
    return get_next_level(index, level).m_multiplier;
}

int logic::get_minimum_business_level_in_current_world() const {
    const auto& businesses = world().businesses;
    // Inactive businesses count too, so a single one at level 0 holds the whole group at 0.
    return businesses.empty() ? 0 : std::ranges::min_element(businesses, {}, &world_data::business_desc::level)->level;
}

int logic::get_number_of_goals_reached() const {
    const int lowest = get_minimum_business_level_in_current_world();
    // The number reached is also the index of the next milestone. With 10, 25 and 50 and a lowest
    // level of 30 it is 2: index 1 was reached last and index 2 comes next.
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
    // A world without group milestones has achieved none, although it has no open one either.
    return !m_all_levels_reward.empty() && !get_group_milestone();
}

int logic::get_total_unlocks_reached_in_current_world() const {
    int count = get_number_of_goals_reached();
    // With businesses at 12 and 30, each with milestones at 10 and 25, this adds 1 + 2 to the
    // group milestones. There must not be more milestone lists than businesses, or the lookup
    // throws.
    for (int index = 0; index < std::ssize(m_levels); ++index) {
        for (const level_t& milestone : m_levels[index])
            count += milestone.m_level <= world().businesses.at(index).level;
    }
    return count;
}

// Compares the inputs recorded when the cache was filled. A new input to the products has to be
// added here and in multipliers(), or stale values would be returned. The size check comes first
// because the loop indexes both lists together.
bool logic::multiplier_cache::is_for(const world_data& world, double start_effectiveness) const {
    if (!filled || businesses.size() != world.businesses.size() || upgrades != world.activated_upgrades ||
        investor_upgrades != world.activated_investor_upgrades ||
        start_dark_energy_effectiveness != start_effectiveness)
        return false;
    for (std::size_t index = 0; index < businesses.size(); ++index) {
        const auto& business = world.businesses[index];
        if (businesses[index] != std::pair(business.level, business.active))
            return false;
    }
    return true;
}

// The result refers to the one shared cache, so a later call may overwrite it after a level or
// upgrade has changed.
const logic::multiplier_cache& logic::multipliers() const {
    const world_data& current = world();
    if (m_multipliers.is_for(current, m_start_dark_energy_effectiveness))
        return m_multipliers;
    multiplier_cache& cache = m_multipliers;
    cache.businesses.clear();
    // Levels and active flags are recorded first, because the milestone products below are worked
    // out from this copy.
    for (const auto& business : current.businesses)
        cache.businesses.emplace_back(business.level, business.active);
    cache.upgrades = current.activated_upgrades;
    cache.investor_upgrades = current.activated_investor_upgrades;
    cache.start_dark_energy_effectiveness = m_start_dark_energy_effectiveness;
    work_out_milestone_multipliers(cache);
    work_out_upgrade_multipliers(cache);
    cache.filled = true;
    return cache;
}

/// Each product in two parts, [speed, profit]: a question for both multiplies them.
void logic::work_out_milestone_multipliers(multiplier_cache& cache) const {
    const auto part = [](multiplier_type type) { return type == multiplier_type::speed ? 0 : 1; };
    const std::size_t count = cache.businesses.size();
    cache.own_milestones.assign(count, {1, 1});
    cache.group_milestones.assign(count, {1, 1});
    cache.every_business_milestones = {1, 1};

    // Collected apart, since a later source may still add to it; it is multiplied in only after
    // all sources have been read.
    std::array<double, 2> for_every_business{1, 1};
    for (std::size_t source = 0; source < std::min(m_levels.size(), count); ++source) {
        for (const level_t& milestone : m_levels[source]) {
            if (milestone.m_level > cache.businesses[source].first)
                continue;
            // The target may be another business than the source. Indices that fit no business are
            // skipped.
            const int target = milestone.m_affected_disaster_index;
            if (target == level_t::c_every_business)
                for_every_business[part(milestone.m_multiplier_type)] *= milestone.m_multiplier;
            else if (target >= 0 && target < std::ssize(cache.own_milestones))
                cache.own_milestones[target][part(milestone.m_multiplier_type)] *= milestone.m_multiplier;
        }
    }

    const int lowest = get_minimum_business_level_in_current_world();
    bool every_business_open = false;
    // Order matters for milestones that affect every business. With a lowest level of 30 and such
    // milestones at 25, 40 and 30 in that order, only the first counts, as 40 is still open when
    // 30 is read. A milestone at 30 for a single business would count in any place.
    for (const all_levels_reward& milestone : m_all_levels_reward) {
        if (milestone.m_level > lowest) {
            every_business_open |= milestone.m_affected_disaster == all_levels_reward::c_every_business;
            continue;
        }
        const int target = milestone.m_affected_disaster;
        // Past the first open one, group milestones for every business no longer count.
        if (target == all_levels_reward::c_every_business && !every_business_open)
            cache.every_business_milestones[part(milestone.m_multiplier_type)] *= milestone.m_multiplier;
        else if (target >= 0 && target < std::ssize(cache.group_milestones))
            cache.group_milestones[target][part(milestone.m_multiplier_type)] *= milestone.m_multiplier;
    }

    // Inactive businesses end at 1 in both parts. An active one with {2, 3} and {1, 2} for every
    // business gets {2, 6}.
    for (std::size_t index = 0; index < count; ++index) {
        auto& own = cache.own_milestones[index];
        if (!cache.businesses[index].second)
            own = {1, 1};
        else
            own = {own[0] * for_every_business[0], own[1] * for_every_business[1]};
    }
}

// Group milestones that affect every business are left out here and have to be asked for
// separately. The active check is needed because group_milestones also holds products for inactive
// businesses.
double logic::multiplier_cache::levels(int index, bool speed, bool profit) const {
    if (!businesses.at(index).second)
        return 1;
    return part_of(own_milestones[index], speed, profit) * part_of(group_milestones[index], speed, profit);
}

double logic::get_accumulated_levels_multiplier(int index, bool speed, bool profit) const {
    return multipliers().levels(index, speed, profit);
}

double logic::get_accumulated_all_levels_multiplier_for_affected_disaster(bool speed, bool profit, int index) const {
    const multiplier_cache& cache = multipliers();
    // An index that fits no business gives the neutral 1, where levels() would throw.
    if (index < 0 || index >= std::ssize(cache.group_milestones))
        return 1;
    return multiplier_cache::part_of(cache.group_milestones[index], speed, profit);
}

double logic::get_accumulated_all_levels_multiplier_affecting_all_businesses(bool speed, bool profit) const {
    return multiplier_cache::part_of(multipliers().every_business_milestones, speed, profit);
}

} // namespace orvanta

/*
 * Turns levels, multipliers and boosts into the income, cycle length and upgrade price of each
 * business. The update_production_and_cost overloads fetch the multiplier cache and hand it to
 * update_production and update_cost, which write their results into the business; the advanced
 * variant does the same for a given list under assumed boosts. The purchase helpers use a cost
 * curve built from paid levels, and get_levels_to_buy caps what the upgrade mode asks for by the
 * levels left. Rates, costs and prices go through clamped before they are stored or returned.
 */
#include "economy/logic.h"

#include "economy/shorthands.h"
#include "foundation/text/number_text.h"
#include "foundation/util/math.h"

#include <algorithm>
#include <cmath>

namespace orvanta {
namespace {

using helpers::clamped;

// A nonzero end time marks a running boost. The multiplier proves nothing by itself, because
// draw_business_boosts fills it in ahead of time.
double own_boost(const world_data::business_desc& business) {
    return business.boost_end_time != 0 ? business.boost_multiplier : 1;
}

double cheat_multiplier(const logic& economy) {
    return economy.settings().developer_build ? std::max(1.0, application::system().cheats.multiplier) : 1;
}

} // namespace

double logic::get_duration(int index, double speed_multiplier) const {
    return duration_with(multipliers(), index, speed_multiplier);
}

// A duration of 12 with an own boost of 2 and a speed multiplier of 3 becomes 2 if the other
// factors are 1. The 0 that stands for no speed boost counts as 1, which keeps it out of the
// divisor.
double logic::duration_with(const multiplier_cache& cache, int index, double speed_multiplier) const {
    const auto& business = world().businesses.at(index);
    return business.duration / (own_boost(business) * std::max(speed_multiplier, 1.0) *
                                cache.levels(index, true, false) * cache.every_business(true, false));
}

bool logic::is_small_duration(int index, double speed_multiplier) const {
    return get_duration(index, speed_multiplier) < c_small_duration;
}

// Without a manager a business is never flowing, however short its duration. The cache is fetched
// at the first managed business and then reused.
std::vector<bool> logic::flowing_businesses(double speed_multiplier) const {
    const auto& businesses = world().businesses;
    std::vector<bool> flowing(businesses.size());
    const multiplier_cache* cache = nullptr;
    for (std::size_t index = 0; index < flowing.size(); ++index) {
        if (!businesses[index].has_manager)
            continue;
        if (!cache)
            cache = &multipliers();
        flowing[index] = duration_with(*cache, static_cast<int>(index), speed_multiplier) < c_small_duration;
    }
    return flowing;
}

bool logic::is_disaster_boosted(int index) const {
    return world().businesses.at(index).boost_end_time != 0;
}

void logic::update_production_and_cost() {
    const boosts active = running_boosts();
    const multiplier_cache& cache = multipliers();
    for (int index = 0; index < std::ssize(world().businesses); ++index) {
        auto& business = world().businesses[index];
        update_production(business, index, active, cache);
        update_cost(business, index, cache);
    }
}

void logic::update_production_and_cost(int index, bool update_cost_only) {
    auto& business = world().businesses.at(index);
    const multiplier_cache& cache = multipliers();
    if (!update_cost_only)
        update_production(business, index, running_boosts(), cache);
    update_cost(business, index, cache);
}

// Entries of the list supply manager and level for the rate, while durations and paid levels are
// read from the world at the same index, so the list must keep the world's order and not be
// longer. A false flag counts as no boost, even if one is running.
void logic::update_production_and_cost_advanced(std::vector<world_data::business_desc>& businesses,
                                                bool use_speed_boost, bool use_profit_boost, bool use_vip_pass) const {
    const boosts assumed{
        .speed = use_speed_boost ? c_speed_boost : 0,
        .profit = use_profit_boost ? static_cast<double>(common().ad_watch_boost) : 0,
        .vip = use_vip_pass ? static_cast<double>(settings().vip_pass_multiplier_one_time) : 0,
    };
    const multiplier_cache& cache = multipliers();
    for (int index = 0; index < std::ssize(businesses); ++index) {
        update_production(businesses[index], index, assumed, cache);
        update_cost(businesses[index], index, cache);
    }
}

// The profit multiplier only decides whether a boost counts; its amount is ad_watch_boost.
logic::boosts logic::running_boosts() const {
    return {
        .speed = get_effective_speed_multiplier(),
        .profit = get_effective_profit_multiplier() > 1 ? static_cast<double>(common().ad_watch_boost) : 0,
        .vip = get_additive_vip_permanent_multiplier(),
    };
}

void logic::update_production(world_data::business_desc& business, int index, const boosts& active,
                              const multiplier_cache& cache) const {
    // Speed shortens the cycles of a business. Once it earns continuously it has none, and speed raises its rate.
    const bool continuous = business.has_manager && duration_with(cache, index, active.speed) < c_small_duration;
    const double timed_boosts = (continuous ? active.speed : 0) + active.profit;

    // The own boost enters the rate only for a continuous business; otherwise it already shortens
    // the cycle in duration_with. Investors add a percentage: 50 of them at an effectiveness of 2
    // double the rate.
    const double rate = (continuous ? own_boost(business) : 1) * m_disasters.at(index).productivity *
                        get_crystals_upgrade_multiplier(index, true) * cache.upgrade_products.at(index) *
                        cache.levels(index, continuous, true) * cache.every_business(continuous, true) *
                        (1 + world().investors * cache.dark_energy_effectiveness / 100) * business.level;

    // Bought multipliers and boosts add up rather than multiply.
    const double bonus = std::max(1.0, world().permanent_multipliers + active.vip + timed_boosts);
    // With permanent multipliers of 3 and a profit boost of 2 the bonus is 5, not 6. With none at
    // all it is 1, so the base rate remains.
    business.production_in_sec =
        clamped(rate * bonus * get_current_event_click_boost_multiplier() * cheat_multiplier(*this));
    // The event rate leaves out the permanent, VIP, click and cheat multipliers. Outside an event
    // the field keeps its last value.
    if (common().is_game_event())
        business.event_production_in_sec = clamped(rate * std::max(1.0, timed_boosts));
}

// An initial cost of 10 with a coefficient of 2 and 3 paid levels gives 40. Zero and one paid
// level both give the initial cost.
void logic::update_cost(world_data::business_desc& business, int index, const multiplier_cache& cache) const {
    business.cost = clamped(business.get_initial_cost(common().world_index) *
                            std::pow(business.coefficient, std::max(0, paid_levels(cache, index) - 1)));
}

// The larger source wins; they do not add up. The pass speeds up only the main world, while its
// profit multiplier below is not tied to a world.
double logic::get_effective_speed_multiplier() const {
    const bool from_pass = is_permanent_no_ads_pass_active(common()) && common().is_main_world();
    return std::max(world().speed_multipliers, from_pass ? common().perm_no_ads_pass_speed_multiplier : 0);
}

double logic::get_effective_profit_multiplier() const {
    return std::max(world().profit_multipliers,
                    is_permanent_no_ads_pass_active(common()) ? common().perm_no_ads_pass_profit_multiplier : 0);
}

double logic::get_additive_vip_permanent_multiplier() const {
    const bool applies =
        is_vip_pass_active(common(), now()) && common().world_index == settings().vip_pass_world_index_to_apply;
    return applies ? static_cast<double>(common().vip_pass_multiplier_one_time) : 0;
}

double logic::get_speed_up_multiplier() const {
    return settings().speed_up_value * static_cast<double>(world().num_speed_up_boosters) + 1;
}

double logic::get_current_event_click_boost_multiplier() const {
    const bool active = common().is_game_event() && ask(m_sources.is_event_click_boost_active);
    return active ? m_event_click_boost_multiplier : 1;
}

double logic::get_nerf_multiplier() const {
    const auto divider = static_cast<double>(settings().world_1_production_divider);
    return common().world_index == 1 && divider > 0 ? 1 / divider : 1;
}

double logic::get_dark_energy_percentage_profit() const {
    return get_accumulated_dark_energy_effectiveness() / 100;
}

int logic::get_levels_count_for_cost_calculating(int index) const {
    return paid_levels(multipliers(), index);
}

// Extra levels must not raise the price: level 25 with 5 extra levels is priced as level 20.
int logic::paid_levels(const multiplier_cache& cache, int index) const {
    return std::max(0, world().businesses.at(index).level - cache.extra_levels_of(index));
}

// Sums the geometric series of the next levels. With the next level at 10 and a coefficient of 2,
// three levels cost 10 * (8 - 1) / (2 - 1) = 70, that is 10 + 20 + 40.
double logic::get_price_of_upgrade(double coefficient, double base_price, int index, int count) const {
    const double next_level = std::pow(coefficient, get_levels_count_for_cost_calculating(index)) * base_price;
    return clamped(next_level * ((std::pow(coefficient, count) - 1) / (coefficient - 1)));
}

double logic::get_price_of_upgrade(int index, int count) const {
    const auto& business = world().businesses.at(index);
    return get_price_of_upgrade(business.coefficient, business.get_initial_cost(common().world_index), index, count);
}

double logic::get_max_upgrades_available(double coefficient, double base_price, int index) const {
    return get_max_upgrades_available_by_cash(coefficient, base_price, index, world().money);
}

// Solves the series of get_price_of_upgrade for the count. With the next level at 10, a
// coefficient of 2 and cash of 75, the base 2 logarithm of 8.5 is about 3.09, so 3 levels are
// affordable.
double logic::get_max_upgrades_available_by_cash(double coefficient, double base_price, int index, double cash) const {
    const double next_level = std::pow(coefficient, get_levels_count_for_cost_calculating(index)) * base_price;
    return clamped(std::floor(std::log((coefficient - 1) * cash / next_level + 1) / std::log(coefficient)));
}

// The fixed modes answer without looking at the money. Next has no target past the last milestone,
// so there it falls through to the largest affordable count.
int logic::get_num_upgrades(int index, int level) const {
    const bool past_milestones = is_maximum_energy_level(index, level);
    if (past_milestones && !is_unlimited_level_allowed())
        return 0;
    using mode = world_data::upgrade_type_t;
    const mode chosen = world().upgrade_type;
    if (chosen == mode::x1 || chosen == mode::x10 || chosen == mode::x100)
        return chosen == mode::x1 ? 1 : chosen == mode::x10 ? 10 : 100;
    if (chosen == mode::Next && !past_milestones)
        return get_next(index, level) - level;
    const auto& business = world().businesses.at(index);
    return to_level_count(
        get_max_upgrades_available(business.coefficient, business.get_initial_cost(common().world_index), index));
}

int logic::get_levels_to_buy(int index) const {
    const int level = world().businesses.at(index).level;
    return std::min(get_num_upgrades(index, level), get_levels_left(index));
}

// Clamping the level first makes one above the cap leave 0, and keeps a negative one from pushing
// the subtraction past the int range. A cap of 100 at level 30 leaves 70.
int logic::get_levels_left(int index) const {
    const int cap = is_unlimited_level_allowed() ? std::numeric_limits<int>::max() : get_max_level(index);
    return cap - std::clamp(world().businesses.at(index).level, 0, cap);
}

// An affordable count can exceed the range of int, where a plain cast from double would be
// undefined.
int logic::to_level_count(double count) {
    return math::saturating_cast<int>(count);
}

void logic::fix_numbers() {
    world_data& saved = world();
    for (double* amount :
         {&saved.total_money, &saved.lifetime_money, &saved.session_money, &saved.money, &saved.maximum_money_achieved,
          &saved.profit_multipliers, &saved.speed_multipliers, &saved.permanent_multipliers, &saved.spent_investors,
          &saved.investors, &saved.pending_offline_duration, &saved.pending_offline_money, &saved.start_lifetime_money})
        *amount = clamp_nigatives(*amount);
    // Zero means that core_tick has no absence to pay for, so only negative times are replaced.
    if (saved.lost_focus_time < 0)
        saved.lost_focus_time = now();
    for (auto& business : saved.businesses) {
        business.production_in_sec = clamp_nigatives(business.production_in_sec);
        business.cost = clamp_nigatives(business.cost);
    }
}

void logic::clamp_accumulations() {
    world_data& saved = world();
    for (double* sum : {&saved.total_money, &saved.lifetime_money, &saved.session_money, &saved.money})
        *sum = clamped(*sum);
}

} // namespace orvanta

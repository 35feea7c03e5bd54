/*
 * Turns bought upgrades into multipliers and extra levels, and counts the upgrades still
 * affordable. `work_out_upgrade_multipliers` fills a cache from the bought ids, and the getters
 * after it answer through `multipliers()` without walking the upgrade tables again. The unbought
 * lists in that cache are sorted by price, which the counts and the badge rely on. The crystal
 * multipliers do not use the cache: they are computed from `world()` and `settings()` on each
 * call.
 */
#include "economy/logic.h"

#include "economy/shorthands.h"

#include <algorithm>
#include <tuple>
#include <utility>

namespace orvanta {
namespace {

using upgrade_data = logic::upgrade_data;
using upgrade_list = std::vector<upgrade_data>;
using kind = upgrade_data::type_t;

constexpr double c_reality_crystal_multiplier = 7;
constexpr int c_super_upgrade_count = 3;

/// Ids that the table does not have, as in a save from another version, are passed over.
void for_each_bought(const upgrade_list& upgrades, const std::vector<int>& bought, auto visit) {
    // An id listed twice is visited twice, so its upgrade would be applied twice.
    for (const int id : bought) {
        if (id >= 0 && id < std::ssize(upgrades))
            visit(upgrades[id]);
    }
}

void for_each_unbought(const upgrade_list& upgrades, const std::vector<int>& bought, auto visit) {
    std::vector<char> is_bought(upgrades.size());
    // The visitor is given no id, so it is recovered as the element's offset in the vector. This
    // works only while `for_each_bought` passes references into the list, not copies.
    for_each_bought(upgrades, bought, [&](const upgrade_data& upgrade) { is_bought[&upgrade - upgrades.data()] = 1; });
    for (int id = 0; id < std::ssize(upgrades); ++id) {
        if (!is_bought[id])
            visit(id, upgrades[id].m_price);
    }
}

std::vector<std::pair<double, int>> unbought_by_price(const upgrade_list& upgrades, const std::vector<int>& bought) {
    std::vector<std::pair<double, int>> unbought;
    for_each_unbought(upgrades, bought, [&](int id, double price) { unbought.emplace_back(price, id); });
    // Pairs compare by price, then by id, so the front is the cheapest upgrade, and the lowest id
    // among equally cheap ones.
    std::ranges::sort(unbought);
    return unbought;
}

/// How many of the cheapest pass `affordable`, which a dearer price never passes when a cheaper one fails.
int count_cheapest(const std::vector<std::pair<double, int>>& unbought, auto affordable) {
    // A binary search, so the list must be sorted: with prices 10, 20 and 50 and 30 to spend, the
    // result is 2.
    return static_cast<int>(std::ranges::partition_point(unbought, affordable, &std::pair<double, int>::first) -
                            unbought.begin());
}

double with_decimals(const logic& economy, double multiplier, bool use_decimal) {
    // Both the caller and the settings have to ask for it: 7 then becomes 7.77.
    return use_decimal && economy.settings().add_decimals_for_crystal_upgrade ? multiplier + 0.77 : multiplier;
}

double super_multiplier(const logic& economy, std::int64_t step, bool use_decimal) {
    const std::int64_t multipliers[] = {economy.settings().crystal_upgrade_0_x, economy.settings().crystal_upgrade_1_x,
                                        economy.settings().crystal_upgrade_2_x, economy.settings().crystal_upgrade_3_x};
    // Step 0 has its own multiplier, hence four entries for three upgrades. A step outside 0 to 3
    // reads entry 0, which keeps the index inside the array.
    const bool known = step >= 0 && step <= c_super_upgrade_count;
    return with_decimals(economy, static_cast<double>(multipliers[known ? step : 0]), use_decimal);
}

} // namespace

// Starts from fresh values, so a second run does not compound the first. `cache.businesses` and
// both bought lists must be filled in beforehand.
void logic::work_out_upgrade_multipliers(multiplier_cache& cache) const {
    const std::size_t count = cache.businesses.size();
    cache.upgrade_products.assign(count, 1);
    cache.extra_levels.assign(count, 0);
    double for_every_business = 1;
    double percent = m_start_dark_energy_effectiveness;
    // Shared by both upgrade tables. Multipliers multiply while dark energy adds: two upgrades of
    // 3 for every business give 9, two dark energy upgrades of 2 add 4 to the starting value.
    const auto apply = [&](const upgrade_data& upgrade) {
        const bool named = upgrade.m_disaster >= 0 && upgrade.m_disaster < static_cast<int>(count);
        if (upgrade.m_type == kind::multiplier_all)
            for_every_business *= upgrade.m_value;
        else if (upgrade.m_type == kind::multiplier_disaster && named)
            cache.upgrade_products[upgrade.m_disaster] *= upgrade.m_value;
        else if (upgrade.m_type == kind::dark_energy)
            percent += upgrade.m_value;
    };
    for_each_bought(m_all_energy_upgrades, cache.upgrades, apply);
    for_each_bought(m_all_dark_energy_upgrades, cache.investor_upgrades, apply);
    // The common factor is complete only after both passes. With a product of 3 and a common
    // factor of 2, a business gets 6 if its flag is set, and 1 if not, whatever was bought for it.
    for (std::size_t index = 0; index < count; ++index)
        cache.upgrade_products[index] =
            cache.businesses[index].second ? cache.upgrade_products[index] * for_every_business : 1;
    cache.dark_energy_effectiveness = percent;

    // Summed as doubles, so that adding up many upgrades cannot overflow an integer before the
    // final conversion.
    std::vector<double> levels(count, 0);
    for_each_bought(m_all_dark_energy_upgrades, cache.investor_upgrades, [&](const upgrade_data& upgrade) {
        if (upgrade.m_type == kind::level_up && upgrade.m_disaster >= 0 && upgrade.m_disaster < static_cast<int>(count))
            levels[upgrade.m_disaster] += to_level_count(upgrade.m_value);
    });
    for (std::size_t index = 0; index < count; ++index)
        cache.extra_levels[index] = to_level_count(levels[index]);

    cache.unbought_upgrades = unbought_by_price(m_all_energy_upgrades, cache.upgrades);
    cache.unbought_investor_upgrades = unbought_by_price(m_all_dark_energy_upgrades, cache.investor_upgrades);
}

double logic::get_accumulated_upgrades_multiplier(int index) const {
    return multipliers().upgrade_products.at(index);
}

double logic::get_accumulated_dark_energy_effectiveness() const {
    return multipliers().dark_energy_effectiveness;
}

int logic::get_accumulated_additional_energy_levels_from_de_upgrades(int index) const {
    return multipliers().extra_levels_of(index);
}

int logic::get_num_energy_upgrades_available() const {
    return count_cheapest(multipliers().unbought_upgrades,
                          [money = world().money](double price) { return price <= money; });
}

// Investors are an inclusive limit and `less_then_price` an exclusive one: with 100 investors and
// a limit of 50, an upgrade priced at 50 is not counted. Both tests can only turn from true to
// false as prices rise, as `count_cheapest` needs.
int logic::get_num_dark_energy_upgrades_available(double less_then_price) const {
    return count_cheapest(multipliers().unbought_investor_upgrades,
                          [&](double price) { return price <= world().investors && price < less_then_price; });
}

bool logic::has_upgrades_available(bool show_dark_energy_as_well) const {
    return get_num_energy_upgrades_available() > 0 ||
           (show_dark_energy_as_well && get_num_dark_energy_upgrades_available() > 0);
}

/// The badge also keeps track of the upgrade that an ad can pay for, and stays on while there is one.
int logic::count_energy_upgrades_for_badge() {
    // Only a strictly cheaper upgrade replaces the remembered one. The order inside `std::tie` has
    // to match the pair: price, then id.
    if (const auto& unbought = multipliers().unbought_upgrades;
        m_is_ads_upgrade_available && !unbought.empty() && unbought.front().first < m_cheapest_available_upgrade_price)
        std::tie(m_cheapest_available_upgrade_price, m_cheapest_available_upgrade_index) = unbought.front();
    m_can_ads_upgrade_be_generated = can_ads_upgrade_be_generated();
    if (m_can_ads_upgrade_be_generated)
        m_changes_notifier.register_force_notification_override(c_upgrades_energy_changes_notifier_name);
    else
        m_changes_notifier.remove_force_notification_override(c_upgrades_energy_changes_notifier_name);
    return get_num_energy_upgrades_available();
}

// The availability is updated last, after the energy is spent and the cached data reset, so that
// it is judged on the state after the purchase.
void logic::on_money_upgrade_bought(const upgrade_data& upgrade) {
    spend_energy(upgrade.m_price);
    reset_ads_upgrade_cached_data();
    update_ads_upgrade_availability();
}

// During a game event the boost alone decides, and `use_decimal` has no effect. Otherwise each
// business has its own reality crystal multiplier until all of them are upgraded; from then on the
// power crystal multiplier replaces it and is not multiplied on top.
double logic::get_crystals_upgrade_multiplier(int index, bool use_decimal) const {
    if (common().is_game_event()) {
        switch (world().event_boost) {
        case world_data::event_boost_t::golden_boost:
            return static_cast<double>(settings().event_boost_gold_multiplier);
        case world_data::event_boost_t::platinum_boost:
            return static_cast<double>(settings().event_boost_platinum_multiplier);
        default: return 1;
        }
    }
    return is_all_disasters_used_reality_crystal() ? get_power_crystals_upgrade_multiplier(use_decimal)
                                                   : get_reality_crystals_upgrade_multiplier(index, use_decimal);
}

double logic::get_reality_crystals_upgrade_multiplier(int index, bool use_decimal) const {
    const bool upgraded = world().businesses.at(index).megatoken_upgrades_count > 0;
    return upgraded ? with_decimals(*this, c_reality_crystal_multiplier, use_decimal) : 1;
}

double logic::get_power_crystals_upgrade_multiplier(bool use_decimal) const {
    return super_multiplier(*this, world().cryptocoin_upgrades, use_decimal);
}

double logic::get_next_power_crystals_upgrade_multiplier(bool use_decimal) const {
    const std::int64_t step = world().cryptocoin_upgrades;
    // At step 1 this reads entry 2. At step 3 nothing is left to buy, and the result is 1.
    return step >= 0 && step < c_super_upgrade_count ? super_multiplier(*this, step + 1, use_decimal) : 1;
}

bool logic::is_all_disasters_used_reality_crystal() const {
    // Also true when there are no businesses.
    return std::ranges::none_of(world().businesses,
                                [](const auto& business) { return business.megatoken_upgrades_count == 0; });
}

std::optional<std::int64_t> logic::get_next_super_upgrade_price() const {
    const std::int64_t prices[] = {settings().crystal_upgrade_1_price, settings().crystal_upgrade_2_price,
                                   settings().crystal_upgrade_3_price};
    const std::int64_t step = world().cryptocoin_upgrades;
    // `prices` starts at the first upgrade, so the current step indexes the next one: step 0 gives
    // `crystal_upgrade_1_price`, step 2 gives `crystal_upgrade_3_price`.
    return step >= 0 && step < c_super_upgrade_count ? std::optional(prices[step]) : std::nullopt;
}

bool logic::is_all_disasters_fully_upgraded_with_crystals() const {
    return world().cryptocoin_upgrades >= c_super_upgrade_count;
}

} // namespace orvanta

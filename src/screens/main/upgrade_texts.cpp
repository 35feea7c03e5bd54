/*
 * Turns an upgrade's table row into what a shop row shows: name, description, icon and price.
 * Names are found by a key built from the currency, the series and the upgrade's place within that
 * series, with a shared fallback where no such text exists. The caller picks a name key first and
 * passes it in when it asks for the offer.
 */
#include "screens/main/upgrade_texts.h"

#include "economy/logic.h"
#include "foundation/localization/localization.h"
#include "foundation/text/number_text.h"

#include <algorithm>

namespace orvanta::upgrade_texts {
namespace {

using kind = logic::upgrade_data::type_t;

const std::vector<logic::upgrade_data>& table_of(upgrade_id upgrade) {
    return upgrade.is_dark_energy ? logic::current().m_all_dark_energy_upgrades
                                  : logic::current().m_all_energy_upgrades;
}

bool is_for_one_business(const logic::upgrade_data& data) {
    return data.m_type == kind::multiplier_disaster || data.m_type == kind::level_up;
}

// Both kinds of one-business upgrade share the business's number as their series, so they are
// counted together in the name keys.
std::string series_of(const logic::upgrade_data& data) {
    if (is_for_one_business(data))
        return std::to_string(data.m_disaster);
    return data.m_type == kind::multiplier_all ? "ALL" : "DE";
}

// Number 2 of business 3 gives `UE_3_2` for energy and `UDE_3_2` for dark energy.
std::string key_of(upgrade_id upgrade, const std::string& series, std::ptrdiff_t number) {
    return fmt::format("{}_{}_{}", upgrade.is_dark_energy ? "UDE" : "UE", series, number);
}

std::string description_of(const logic::upgrade_data& data, bool is_dark_energy) {
    const std::string value = helpers::to_general_text(data.m_value);
    switch (data.m_type) {
    case kind::multiplier_disaster:
        return localization::format("UPGRADES_BECOME_MORE_POWER", business_name(data.m_disaster), value);
    case kind::multiplier_all:
        return localization::format(is_dark_energy ? "UPGRADES_MORE_POWER_ALL" : "UPGRADES_POWER_ALL", value);
    case kind::dark_energy: return localization::format("UPGRADES_DE_STRENGTH", value);
    case kind::level_up: return localization::format("UPGRADES_ADDING", value);
    }
    // Reached only by a type without a case above, which gets an empty description.
    return {};
}

std::string icon_of(const logic::upgrade_data& data) {
    if (is_for_one_business(data))
        return logic::current().m_disasters.at(data.m_disaster).icon;
    // Whatever is neither for one business nor for all of them gets the investors icon.
    return data.m_type == kind::multiplier_all ? "art/icons/all_businesses" : "art/icons/investors";
}

} // namespace

std::string name_key(upgrade_id upgrade) {
    const auto& table = table_of(upgrade);
    const std::string series = series_of(table.at(upgrade.index));
    // The number is how many earlier rows belong to the same series: with two before it, an
    // upgrade of business 3 gets 2, and the first gets 0. Inserting or reordering rows in the
    // table therefore shifts the names of later ones. `at` above has already thrown for an index
    // past the end, so the range is valid.
    const auto number = std::count_if(table.begin(), table.begin() + upgrade.index,
                                      [&](const auto& earlier) { return series_of(earlier) == series; });
    const std::string key = key_of(upgrade, series, number);
    return localization::has_key(key) ? key : fallback_name_key(upgrade);
}

// Takes the first name of the series, such as `UE_3_0`. Dark energy upgrades for one business all
// share `UDE_0_0`, whichever business they are for. The key is not checked for a text.
std::string fallback_name_key(upgrade_id upgrade) {
    const logic::upgrade_data& data = table_of(upgrade).at(upgrade.index);
    return key_of(upgrade, upgrade.is_dark_energy && is_for_one_business(data) ? "0" : series_of(data), 0);
}

// The name comes from the key passed in, not from `upgrade`, so the caller decides between the own
// name and the fallback. An index outside the table throws.
upgrade_offer offer(upgrade_id upgrade, const std::string& name_key) {
    const logic::upgrade_data& data = table_of(upgrade).at(upgrade.index);
    return {.icon = icon_of(data),
            .name = localization::localize(name_key),
            .description = description_of(data, upgrade.is_dark_energy),
            .price = data.m_price,
            .is_dark_energy = upgrade.is_dark_energy,
            .disaster_index = is_for_one_business(data) ? data.m_disaster : -1};
}

std::string business_name(int index) {
    return localization::localize(fmt::format("DN_{}", index));
}

} // namespace orvanta::upgrade_texts

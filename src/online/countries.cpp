/*
 * Returns the first tier whose list holds exactly this code: "DE" finds the tier of 195, "de"
 * gives null.
 */
#include "online/countries.h"

#include "foundation/text/strings.h"

#include <algorithm>

namespace orvanta {

const country_tier* find_country_tier(std::string_view country_code) {
    for (const country_tier& tier : c_country_tiers)
        if (std::ranges::count(strings::split(tier.codes, " "), country_code) > 0)
            return &tier;
    return nullptr;
}

} // namespace orvanta

#pragma once

#include <string_view>

namespace orvanta {

/// Countries in which a new player is worth the same to us.
struct country_tier {
    /// Separated by spaces.
    std::string_view codes;
    int sister_game_gold;
};

/// Invitations and promotions pay more in these countries than in the rest of the world.
inline constexpr country_tier c_country_tiers[] = {
    {"US", 305},
    {"GB DE CA AU NO DK SE CH NZ IS", 195},
    {"NL FR BE ES UA AT JP KR", 85},
    {"BR IE EE GR LT IT HU HR ZA LV SK SA RO PL MX PT CZ FI LU", 40},
};

/// Null for the rest of the world.
const country_tier* find_country_tier(std::string_view country_code);

} // namespace orvanta

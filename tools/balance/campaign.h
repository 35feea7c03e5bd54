#pragma once

#include <optional>
#include <vector>

namespace orvanta::balance {

inline constexpr double c_minute = 60;
inline constexpr double c_hour = 60 * c_minute;
inline constexpr double c_day = 24 * c_hour;

/// How somebody plays. All in seconds.
struct habit {
    double first_visit = 30 * c_minute;
    double visit = 5 * c_minute;
    /// From the start of one visit to the start of the next, round and round: noon, evening, night and morning.
    std::vector<double> gaps = {5 * c_hour, 4 * c_hour, 10 * c_hour, 5 * c_hour};
    /// A permanent multiplier, to see what boosts and crystals do to the pace.
    double multiplier = 1;
    double give_up_after = 730 * c_day;
};

/// What happened in one world, in seconds since the player entered it.
struct diary {
    struct entry {
        double time = 0;
        double lifetime_energy = 0;
    };

    std::optional<double> first_manager;
    std::optional<double> all_businesses;
    std::optional<double> first_doubling_prestige;
    std::optional<double> second_world;
    std::optional<double> third_world;
    std::optional<double> first_power_crystal;
    std::optional<double> game_over;
    /// The longest time without a new business, manager, upgrade or milestone in the first visit.
    double longest_early_wait = 0;
    /// The same over the whole game, where a prestige counts too, and nothing counts a second time.
    double longest_wait = 0;

    std::vector<entry> visits;
    std::vector<entry> prestiges;
};

/// Plays a main world from a fresh save to its game over, without ads, purchases or crystal upgrades. It needs a
/// running engine and a platform session that holds no saves.
diary play_main_world(int world_index, const habit& plays);

} // namespace orvanta::balance

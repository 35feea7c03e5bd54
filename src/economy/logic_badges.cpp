/*
 * Works out a number for each badge from the current state of the economy and registers the
 * counting functions by name with m_changes_notifier. The functions in the unnamed namespace only
 * read state, and yield 0 when there is nothing to act on. Most are plain counts, but
 * crystal_upgrades and prestige return a figure built to grow as the player's means grow. What
 * counts as affordable follows the checks made on buying, so a change to those belongs here too.
 */
#include "economy/logic.h"

#include "economy/questions.h"
#include "economy/shorthands.h"
#include "foundation/util/math.h"

#include <algorithm>
#include <cmath>

namespace orvanta {
namespace {

using business_desc = world_data::business_desc;

int count_affordable(const world_data& world, const std::vector<logic::villain>& managers, double funds,
                     bool business_desc::* hired) {
    // The pointer to member selects which hired flag to look at, so one count serves all kinds of
    // manager. A price equal to the funds is affordable, as it is when hiring.
    return static_cast<int>(std::ranges::count_if(managers, [&](const logic::villain& manager) {
        return manager.price <= funds && !(world.businesses.at(manager.disaster_id).*hired);
    }));
}

int energy_managers(const logic& economy) {
    const world_data& world = economy.world();
    return count_affordable(world, economy.m_villains, world.money, &business_desc::has_manager) +
           count_affordable(world, economy.m_mega_discount_villains, world.money, &business_desc::has_cheaper_manager);
}

int dark_energy_managers(const logic& economy) {
    const world_data& world = economy.world();
    const auto& fast = economy.m_fast_activate_villain;
    // Adds 1 to the sum below when true. The manager is tested for presence before his price is
    // read, and he is not offered in game events.
    const bool fast_on_sale =
        !economy.common().is_game_event() && !world.fast_upgrade && fast && fast->price <= world.investors;
    return fast_on_sale + count_affordable(world, economy.m_small_discount_villains, world.investors,
                                           &business_desc::has_small_cheaper_manager);
}

/// Grows with the crystals at hand, so that every new crystal that could be used brings the badge back.
int crystal_upgrades(const logic& economy) {
    const common_data& owned = economy.common();
    // Once all disasters have used their crystal, the badge turns to super upgrades, which are
    // paid from cryptocoins instead of megatokens. Without a next price it stays at 0.
    if (economy.is_all_disasters_used_reality_crystal()) {
        const auto price = economy.get_next_super_upgrade_price();
        const bool affordable = price && owned.cryptocoins >= *price;
        return affordable ? math::saturating_cast<int>(static_cast<double>(owned.cryptocoins)) : 0;
    }
    if (owned.megatokens < economy.settings().crystal_upgrade_0_price)
        return 0;
    const auto plain = std::ranges::count(economy.world().businesses, 0, &business_desc::megatoken_upgrades_count);
    // Five megatokens and three businesses without an upgrade give 15, and a sixth token gives 18.
    // With no such business left the product is 0, however many tokens there are.
    return math::saturating_cast<int>(static_cast<double>(owned.megatokens) * static_cast<double>(plain));
}

/// Shows once a prestige would double the dark energy, and again with each further doubling.
int prestige(const logic& economy) {
    constexpr double c_most_doublings = 9;
    const double gain = economy.get_dark_energy();
    const double investors = economy.world().investors;
    // A gain equal to the investors held is the first that doubles them.
    if (gain < 1 || gain < investors)
        return 0;
    // The floor avoids a division by zero for a player without investors. A gain of 400 over 100
    // investors is 2 doublings and returns 3. A gain of 1 over none would be about 23 doublings,
    // and the cap makes it 10.
    const double doublings = std::log2(gain / std::max(1e-7, investors));
    return 1 + static_cast<int>(std::min(doublings, c_most_doublings));
}

int event_claims(const logic& economy) {
    if (!economy.common().is_game_event())
        return 0;
    const world_data& world = economy.world();
    const auto rewards = std::ranges::count_if(world.event_goal_rewards, [&](const event_goal_reward& reward) {
        // A reward counts from the moment its points are reached until it is claimed. Finished
        // goals are added on top.
        return !reward.m_claimed && reward.m_point_to_unlock <= world.event_points;
    });
    return static_cast<int>(rewards + std::ranges::count_if(world.event_goals, &event_goal::is_finished));
}

int boosters(const logic& economy) {
    const common_data& owned = economy.common();
    const std::int64_t count = owned.time_warps_1d + owned.time_warps_7d + owned.time_warps_14d +
                               owned.permanent_multiplier_to_use_x3 + owned.permanent_multiplier_to_use_x12 +
                               owned.permanent_multiplier_to_use_x27 + owned.num_speed_up_to_use;
    return math::saturating_cast<int>(static_cast<double>(count));
}

int free_time_warp(const logic& economy) {
    // Gives 1 even if both kinds are available, unlike the sum over worlds below.
    return economy.is_ad_time_warp_available() || economy.is_free_gift_time_warp_available();
}

int worlds_to_unlock(const logic& economy) {
    return economy.is_world_available_to_unlock(1) + economy.is_world_available_to_unlock(2);
}

} // namespace

void logic::register_badges() {
    const auto watch = [this](const char* name, auto count) {
        // The counting function is copied into the callback, while the economy is reached through
        // this, so counts follow the state at the time of the call.
        m_changes_notifier.register_name(name, [this, count] { return count(*this); }, std::less<>(), std::greater<>());
    };
    watch("villains_energy", energy_managers);
    watch("villains_dark_energy", dark_energy_managers);
    watch(c_upgrades_energy_changes_notifier_name, [](logic& self) { return self.count_energy_upgrades_for_badge(); });
    watch("upgrades_dark_energy", [](const logic& self) { return self.get_num_dark_energy_upgrades_available(); });
    watch("upgrades_crystals", crystal_upgrades);
    watch("time_travel", prestige);
    watch("event_goal_and_rewards", event_claims);
    watch("boosters", boosters);
    if (settings().social_enable)
        watch("social_rewards", [](const logic&) { return economy_questions::instance().friends_rewards(); });
    watch("free_time_warp", free_time_warp);
    // Registers the name with a count fixed at 0.
    watch("shop", [](const logic&) { return 0; });
    watch("universes", worlds_to_unlock);
}

bool logic::has_managers_available() const {
    // Looks at managers paid with money; those paid with investors do not count.
    return energy_managers(*this) > 0;
}

} // namespace orvanta

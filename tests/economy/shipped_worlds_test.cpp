/*
 * Checks the tables of the three main worlds as they ship, then lets the balance player play
 * through them. The table tests look for order, effect, texts and pictures, and the simulated
 * games check that a world can be finished and that the first one keeps its early pace. Each test
 * enters its world afresh, with a game object alive around it, and reads the economy that this
 * returns.
 */
#include "app/save/application.h"
#include "balance/campaign.h"
#include "balance/player.h"
#include "economy/logic.h"
#include "foundation/localization/localization.h"
#include "support/test_game.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

namespace orvanta {
namespace {

using balance::c_day, balance::c_minute;
using kind = logic::upgrade_data::type_t;

// A multiplier has to exceed this to count as having an effect, so a plain 1 in a table fails.
constexpr double c_smallest_multiplier = 1.0001;

// The parameter is the index of the world. It also picks the expectations that differ between
// worlds.
class main_world : public testing::TestWithParam<int> {
protected:
    support::bare_game game;
};

// Searches for a neighbouring pair that does not rise, so the order must be strict: 10, 20, 20
// fails at the second 20. A list with fewer than two entries passes.
template <class Milestones>
bool ascend(const Milestones& milestones) {
    return std::ranges::adjacent_find(milestones, std::greater_equal(), &Milestones::value_type::m_level) ==
           milestones.end();
}

TEST_P(main_world, has_sound_businesses_and_milestones) {
    const logic& economy = balance::enter_afresh(GetParam());
    // These are assertions because the code below indexes ten businesses and reads the last
    // milestone.
    ASSERT_EQ(economy.m_disasters.size(), 10u);
    ASSERT_TRUE(ascend(economy.m_all_levels_reward));
    EXPECT_EQ(economy.m_all_levels_reward.back().m_level, GetParam() == 0 ? 5000 : 3000);
    for (const auto& milestone : economy.m_all_levels_reward)
        EXPECT_TRUE(milestone.m_multiplier > c_smallest_multiplier || milestone.m_mind_crystals ||
                    milestone.m_power_crystals);

    for (int index = 0; index < 10; ++index) {
        SCOPED_TRACE(index);
        const logic::disaster& business = economy.m_disasters[index];
        EXPECT_EQ(business.localization_id, "DN_" + std::to_string(index));
        EXPECT_TRUE(localization::has_key(business.localization_id));
        EXPECT_NE(business.icon, "");
        // Managers stand in the same order as their businesses, so one index serves both lists.
        EXPECT_EQ(economy.m_villains.at(index).disaster_id, index);
        EXPECT_TRUE(ascend(economy.m_levels[index]));
        EXPECT_GE(economy.get_max_level(index), economy.m_all_levels_reward.back().m_level);
        // A double ends near 1.8e308. The limit leaves room above the dearest price, so that it
        // stays a finite number.
        EXPECT_LT(economy.get_price_of_upgrade(index, economy.get_max_level(index)), 1e307);
        for (const auto& milestone : economy.m_levels[index])
            EXPECT_GT(milestone.m_multiplier, c_smallest_multiplier);
    }
}

TEST_P(main_world, has_named_upgrades_and_managers) {
    const logic& economy = balance::enter_afresh(GetParam());
    for (const auto& [prefix, upgrades] :
         {std::pair("UE_", economy.m_all_energy_upgrades), std::pair("UDE_", economy.m_all_dark_energy_upgrades)}) {
        // The window shows only the first few that are not bought.
        EXPECT_TRUE(std::ranges::is_sorted(upgrades, {}, &logic::upgrade_data::m_price));
        // Text keys are numbered within a family, in table order: the third upgrade of business 1
        // is "UE_1_2", the first for all businesses "UE_ALL_0". Inserting a row therefore shifts
        // the keys of the later ones in its family.
        std::map<std::string, int> counts;
        for (const auto& upgrade : upgrades) {
            const bool adds = upgrade.m_type == kind::dark_energy;
            const std::string family = upgrade.m_disaster >= 0 ? std::to_string(upgrade.m_disaster)
                                       : adds                  ? "DE"
                                                               : "ALL";
            const std::string key = prefix + family + "_" + std::to_string(counts[family]++);
            EXPECT_TRUE(localization::has_key(key)) << key;
            // Dark energy upgrades add an amount, so anything above 0 has an effect, while the
            // others multiply.
            EXPECT_GT(upgrade.m_value, adds ? 0 : c_smallest_multiplier) << key;
            EXPECT_GT(upgrade.m_price, 0) << key;
        }
    }

    // Asserted because the list below dereferences it.
    ASSERT_TRUE(economy.m_fast_activate_villain);
    EXPECT_EQ(economy.m_mega_discount_villains.empty(), GetParam() == 2) << "they have no effect there";
    for (const auto& managers : {economy.m_villains, economy.m_mega_discount_villains,
                                 economy.m_small_discount_villains, std::vector{*economy.m_fast_activate_villain}}) {
        for (const auto& manager : managers)
            EXPECT_TRUE(localization::has_key(manager.localization_id) && !manager.icon.empty()) << manager.name;
    }

    // Attribution waits for the purchase of these.
    const std::vector<std::string> reported[] = {{"UE_ALL_0", "UE_1_12", "UE_2_9", "UE_3_24", "UE_4_10", "UE_7_9",
                                                  "UE_8_4", "VN_5", "V2N_1", "V2N_3", "V2N_6", "V2N_8"},
                                                 {"UE_DE_1"},
                                                 {}};
    for (const std::string& key : reported[GetParam()])
        EXPECT_TRUE(localization::has_key(key)) << key;
}

// A player who looks in once a week needs few visits, which keeps this quick. The balance tool measures the real pace.
TEST_P(main_world, can_be_finished) {
    // With a visit every 7 days, giving up after 2500 days allows about 357 visits.
    const auto played = balance::play_main_world(GetParam(), {.gaps = {7 * c_day}, .give_up_after = 2500 * c_day});
    EXPECT_TRUE(played.game_over);
}

INSTANTIATE_TEST_SUITE_P(shipped, main_world, testing::Values(0, 1, 2));

TEST(first_world, fits_the_tutorials) {
    const support::bare_game game;
    const logic& economy = balance::enter_afresh(0);
    EXPECT_EQ(economy.m_disasters[1].cost, 60);
    const logic::disaster& first = economy.m_disasters[0];
    // One run pays productivity times duration. Runs come whole, so at a cost of 4 and 3 a run the
    // player holds 6 after two runs, and that sum must also cover the first upgrade.
    const double run = first.productivity * first.duration;
    EXPECT_GE(std::ceil(first.cost / run) * run, economy.get_price_of_upgrade(0, 1));

    EXPECT_EQ(economy.get_max_level(9), 9750);
    // The money that buys level 5 of the last business must already be worth an investor.
    EXPECT_GE(economy.calculate_investors_by_money(economy.get_price_of_upgrade(9, 5)), 1);
}

TEST(first_world, meets_its_early_landmarks) {
    const support::bare_game game;
    const auto played = balance::play_main_world(0, {.give_up_after = 14 * c_day});
    constexpr double c_never = 1e9;
    EXPECT_LE(played.first_manager.value_or(c_never), 3 * c_minute);
    EXPECT_LE(played.longest_early_wait, c_minute);
    EXPECT_LE(played.first_doubling_prestige.value_or(c_never), 2 * c_day);
    EXPECT_LE(played.all_businesses.value_or(c_never), 3 * c_day);
    EXPECT_LE(played.second_world.value_or(c_never), 7 * c_day);
    EXPECT_TRUE(played.first_power_crystal);
    EXPECT_LE(played.longest_wait, 3 * c_day);
}

} // namespace
} // namespace orvanta

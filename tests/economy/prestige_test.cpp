/*
 * Covers what carries over when a run or a world ends: dark energy and its investors, the
 * investors' offer, the pay for finishing a world, and the prices of further worlds. The tests set
 * up businesses and balances directly, call reset, core_tick or unlock_world, and then compare the
 * live documents, in places also the stored world.
 */
#include "economy/small_world.h"

namespace orvanta {
namespace {

using prestige = small_world;

// Follows two claims. The first income is worth 10. Three times as much on top makes four times
// the total, which is worth 20, and taking off the 10 already claimed leaves 10 again. The 4
// investors spent in between still count as claimed; otherwise the second claim would be 14.
TEST_F(prestige, pays_only_for_income_that_has_not_been_claimed) {
    own(1, 30, true);
    world().activated_upgrades = {0};
    economy().earn(4.4444444444444444e12);
    EXPECT_NEAR(economy().get_dark_energy(), 10, 1e-9);

    economy().reset(0, false);
    // Reads the stored world, so the reset must have saved its result as well as changed the live
    // one.
    EXPECT_NEAR(stored_world().investors, 10, 1e-9);
    EXPECT_EQ(world().money, 0);
    EXPECT_TRUE(world().activated_upgrades.empty());
    EXPECT_FALSE(business(1).active || business(1).has_manager);
    EXPECT_EQ(economy().get_dark_energy(), 0);

    economy().buy_dark_energy_upgrade(0);
    economy().earn(3 * 4.4444444444444444e12);
    EXPECT_NEAR(economy().get_dark_energy(), 10, 1e-9);

    own(0, 40);
    // With true as the second argument the businesses and the money stay, while the session's
    // income still goes back to zero. The first argument is added to the investors: 6 left after
    // the upgrade, 10 claimed and 3 extra make 19.
    economy().reset(3, true);
    EXPECT_NEAR(world().investors, 6 + 10 + 3, 1e-9);
    EXPECT_EQ(business(0).level, 40);
    EXPECT_GT(world().money, 0);
    EXPECT_EQ(world().session_money, 0);
    EXPECT_EQ(economy().get_dark_energy(), 0);
}

TEST_F(prestige, opens_the_investors_offer_once_a_run_and_never_the_first_time) {
    economy().reset(0, false);
    EXPECT_EQ(common().investors_offer_end_time, 0);
    economy().reset(0, false);
    const std::int64_t end = now() + c_hour;
    EXPECT_EQ(common().investors_offer_end_time, end);
    EXPECT_EQ(common().investors_offer_version, 1);

    // By now the offer's hour is long over, yet the next reset must not open another: the end time
    // stays as it was until this_run is cleared.
    skip(2 * c_day);
    common().investors_offer_available = 0;
    economy().reset(0, false);
    EXPECT_EQ(common().investors_offer_end_time, end);
    logic::this_run() = {};
    economy().reset(0, false);
    EXPECT_EQ(common().investors_offer_version, 2);
}

using game_over = small_world;

TEST_F(game_over, marks_the_world_finished_and_pays_less_each_time) {
    // The payments match 100 divided by the number of the finish and rounded down: 100, 50, 33.
    for (const int gold : {100, 50, 33}) {
        own(0, 100);
        own(1, 119);
        EXPECT_FALSE(economy().is_game_over());
        own(1, 120);
        // is_game_over works out the answer from the levels; the flag in the world and w0_fnsh are
        // checked after this tick.
        economy().core_tick();
        EXPECT_TRUE(world().is_game_over);
        EXPECT_TRUE(common().w0_fnsh);
        EXPECT_FALSE(common().w1_fnsh || common().ach_finish);

        common().gold = 0;
        world().investors = 5;
        economy().reset_from_settings(true);
        EXPECT_EQ(common().gold, gold);
        EXPECT_EQ(world().investors, 0);
        EXPECT_FALSE(stored_world().is_game_over);
    }
    // ach_finish needs the flags of the three worlds together, so it was still false in the loop
    // with w0_fnsh alone.
    common().w1_fnsh = common().w2_fnsh = true;
    economy().core_tick();
    EXPECT_TRUE(common().ach_finish);

    // The same levels that finish an ordinary world do not finish an event.
    enter(10);
    own(0, 100);
    own(1, 120);
    EXPECT_FALSE(economy().is_game_over());
}

using worlds = small_world;

TEST_F(worlds, cost_energy_and_then_crystals) {
    constexpr std::int64_t c_release = 1'636'811'939;
    // Pairs how long before c_release the game was first opened with the price. The lower bounds
    // belong to their step: exactly 20 days cost 20, one second less costs 40. A negative head
    // start, for a game first opened after c_release, costs 100.
    const std::pair<std::int64_t, int> prices[] = {{20 * c_day, 20}, {20 * c_day - 1, 40}, {12 * c_day - 1, 60},
                                                   {7 * c_day, 60},  {7 * c_day - 1, 100}, {-500 * c_day, 100}};
    for (const auto& [head_start, price] : prices) {
        common().first_open_time = c_release - head_start;
        EXPECT_EQ(economy().get_third_world_price_in_power_crystals(), price);
    }

    EXPECT_FALSE(economy().is_any_world_available_to_unlock());
    world().money = 3e14;
    common().cryptocoins = 105;
    // World 1 takes 1e14 energy. World 2 takes 100 crystals, the price left by the last pair
    // above. The second request for world 1 must charge nothing, or the energy would end at 1e14.
    for (const int index : {1, 2, 1})
        economy().unlock_world(index);
    EXPECT_EQ(world().money, 2e14);
    EXPECT_EQ(common().cryptocoins, 5);
    EXPECT_THAT(common().unlocked_worlds, testing::ElementsAre(0, 1, 2));

    world().cryptocoins_created = 1;
    EXPECT_DOUBLE_EQ(economy().get_price_of_power_crystals_to_create(2), 1e33 * 991 * 991);
}

} // namespace
} // namespace orvanta

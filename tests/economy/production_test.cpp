/*
 * Checks what businesses produce and what buying levels, upgrades and managers costs and changes.
 * The tests own levels or set multipliers directly in the shared documents, let the economy work
 * out production or make a purchase, and compare against products written out by hand. Two tests
 * guard results that are kept between calls, the row's offer and the multiplier products, by
 * comparing them with freshly worked out ones after a chain of changes. The last tests cover the
 * limits of a purchase and its saving.
 */
#include "economy/small_world.h"

#include <cmath>
#include <functional>
#include <vector>

namespace orvanta {
namespace {

using production = small_world;

TEST_F(production, multiplies_milestones_upgrades_and_investors) {
    own(0, 100);
    own(1, 25);
    // The ids 99 and -1 belong to no upgrade here and must change nothing: the expected products
    // below have no factor for them.
    world().activated_upgrades = {0, 1, 2, 99, -1};
    world().activated_investor_upgrades = {1};
    world().investors = 100;
    // The upgrades and investors were set after own, so production has to be worked out again
    // before it is read.
    economy().update_production_and_cost();

    // Both get the shared milestone (2), the shared upgrade (2) and 100 investors at 3% (4).
    EXPECT_DOUBLE_EQ(business(0).production_in_sec, 100 * 1 * 16 * 3);
    // The second also has its own milestone, one from its neighbour, one from the group and a dark-energy upgrade.
    EXPECT_DOUBLE_EQ(business(1).production_in_sec, 25 * 20 * 16 * 5 * 3 * 7 * 5);
    // The second argument is the speed multiplier, and 0 leaves the duration as it is. Business 0
    // goes from 1 s to 0.125 s by its own speed of 4 and the group's 2; business 1 goes from 10 s
    // to 2.5 s by the group's 2 and the multiplier 2 passed in.
    EXPECT_DOUBLE_EQ(economy().get_duration(0, 0), 1.0 / 4 / 2);
    EXPECT_DOUBLE_EQ(economy().get_duration(1, 2), 10.0 / 2 / 2);
    EXPECT_EQ(economy().get_total_unlocks_reached_in_current_world(), 3 + 1 + 2);

    // The product would go far beyond this number, so production must stop at exactly 1e307 and
    // not run on to infinity.
    world().investors = 1e307;
    economy().update_production_and_cost();
    EXPECT_EQ(business(1).production_in_sec, 1e307);
}

/// The row reads its offer in every frame and has it worked out again only when what it depends on changes: each
/// change here moves the offer, and the row must see it in the same frame as a press would.
TEST_F(production, shows_the_offer_that_a_press_buys_after_each_change_that_moves_it) {
    own(1, 30);
    world().upgrade_type = mode::x1;
    world().money = 1e6;
    // The changes build on one another and their order matters: the second restores the money that
    // the first took away, and the later modes start from the level bought by the third.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"too little to spend", [] { world().money = 1; }},
        {"enough again", [] { world().money = 1e6; }},
        {"a level bought", [] { ASSERT_TRUE(economy().upgrade(1)); }},
        {"ten at a time", [] { world().upgrade_type = mode::x10; }},
        {"up to the next milestone", [] { world().upgrade_type = mode::Next; }},
        {"as many as there is money for", [] { world().upgrade_type = mode::Max; }},
        {"more to spend on as many", [] { world().money = 1e9; }},
        {"the discount manager", [] { business(1).has_cheaper_manager = true; }},
        {"levels given by the investors", [] { world().activated_investor_upgrades = {0}; }},
        {"one at a time again", [] { world().upgrade_type = mode::x1; }},
        {"at the cap", [] { own(1, 120); }},
    };
    // Has the offer worked out once before the first change, so that there is an older result
    // which a change could wrongly leave in place.
    level_offer shown = level_offer::for_business(1);
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        const level_offer before = shown;
        change();
        shown = level_offer::for_business(1);
        // Worked out for the press itself, and compared exactly, since the player must pay the
        // very price that the row shows.
        const level_offer bought = economy().tap_offer(1);
        EXPECT_EQ(shown.levels, bought.levels);
        EXPECT_EQ(shown.price, bought.price);
        EXPECT_EQ(shown.can_buy, bought.can_buy);
        EXPECT_EQ(shown.maxed, bought.maxed);
        // Keeps the test meaningful: if a change left the offer as it was, an outdated offer would
        // pass the comparisons above unnoticed.
        EXPECT_TRUE(shown.levels != before.levels || shown.price != before.price || shown.can_buy != before.can_buy ||
                    shown.maxed != before.maxed)
            << "the change moves the offer";
    }
}

// A continuous business has its speed turned into production. At level 25 without a manager it
// makes 25; with one, the milestone's speed of 4 and the boost of 2 make it 200. Further
// multipliers are added to the boost before multiplying: 25 * 4 * (3 + 2 + 2) = 700.
TEST_F(production, turns_continuous_only_with_a_manager_and_a_short_cycle) {
    world().speed_multipliers = 2;
    own(0, 25);
    EXPECT_DOUBLE_EQ(business(0).production_in_sec, 25);
    own(0, 25, true);
    EXPECT_DOUBLE_EQ(business(0).production_in_sec, 25 * 4 * 2);

    world().permanent_multipliers = 3;
    world().profit_multipliers = 2;
    own(0, 25, true);
    EXPECT_DOUBLE_EQ(business(0).production_in_sec, 25 * 4 * (3 + 2 + 2));

    // 3.6 s divided by the speeds 4 and 2 gives a cycle of 0.45 s, which is too long to be
    // continuous, unlike the 0.125 s before. The speeds then stay out of production, leaving 25 *
    // 5 = 125. The duration is set before own, which works production out again.
    business(0).duration = 0.45 * 8;
    own(0, 25, true);
    EXPECT_DOUBLE_EQ(business(0).production_in_sec, 25 * (3 + 2));
}

TEST_F(production, stops_after_one_cycle_without_a_manager) {
    own(1, 1, true);
    EXPECT_TRUE(economy().run(0));
    // Refused because the cycle started by the first call is still in progress.
    EXPECT_FALSE(economy().run(0));
    play(10.5);
    // In 10.5 s the unmanaged business 0 pays 1 for a single cycle, although its cycle lasts just
    // 1 s. Business 1 completes one cycle of 10 s at 20 a second, which is 200, and its manager
    // starts the next.
    EXPECT_DOUBLE_EQ(world().money, 1 + 200);
    EXPECT_FALSE(business(0).in_progress);
    EXPECT_TRUE(business(1).in_progress);
}

TEST_F(production, follows_the_crystal_upgrades) {
    // A function and not a value, so that each check below reads the multipliers anew after the
    // change before it.
    const auto multipliers = [] {
        return std::pair(economy().get_crystals_upgrade_multiplier(0, true),
                         economy().get_crystals_upgrade_multiplier(1, true));
    };
    using testing::DoubleEq, testing::Pair;
    business(0).megatoken_upgrades_count = 1;
    EXPECT_THAT(multipliers(), Pair(DoubleEq(7.77), 1));
    // Once both businesses have an upgrade, business 0 rises as well, from 7.77 to 17.77, without
    // a further one of its own.
    business(1).megatoken_upgrades_count = 1;
    EXPECT_THAT(multipliers(), Pair(DoubleEq(17.77), DoubleEq(17.77)));
    EXPECT_EQ(economy().get_next_power_crystals_upgrade_multiplier(false), 77);
    world().cryptocoin_upgrades = 3;
    EXPECT_THAT(multipliers(), Pair(DoubleEq(7777.77), DoubleEq(7777.77)));
    EXPECT_EQ(economy().get_next_power_crystals_upgrade_multiplier(true), 1);

    // The crystal upgrades bought above are still in the document, but in an event they count for
    // nothing. There the multiplier comes from the event boost: 1 without one, 28 with the
    // platinum boost.
    common().world_index = 10;
    EXPECT_THAT(multipliers(), Pair(1, 1));
    world().event_boost = world_data::event_boost_t::platinum_boost;
    EXPECT_THAT(multipliers(), Pair(28, 28));
}

/// Every product of milestones and upgrades that production is made of, with what it makes, and the upgrades that the
/// badges count.
std::vector<double> worked_out(logic& economy) {
    std::vector<double> values{economy.get_accumulated_dark_energy_effectiveness(),
                               static_cast<double>(economy.get_num_energy_upgrades_available()),
                               static_cast<double>(economy.get_num_dark_energy_upgrades_available())};
    for (const bool speed : {false, true}) {
        for (const bool profit : {false, true})
            values.push_back(economy.get_accumulated_all_levels_multiplier_affecting_all_businesses(speed, profit));
    }
    // Production and cost are fields that this call fills in, so it must come before they are read
    // below.
    economy.update_production_and_cost();
    // The small world has two businesses. The values go in by a fixed order, so that two lists can
    // be compared place by place.
    for (int index = 0; index < 2; ++index) {
        for (const bool speed : {false, true}) {
            for (const bool profit : {false, true}) {
                values.push_back(economy.get_accumulated_levels_multiplier(index, speed, profit));
                values.push_back(
                    economy.get_accumulated_all_levels_multiplier_for_affected_disaster(speed, profit, index));
            }
        }
        const auto& business = application::world().businesses.at(index);
        values.insert(values.end(),
                      {economy.get_accumulated_upgrades_multiplier(index),
                       static_cast<double>(economy.get_accumulated_additional_energy_levels_from_de_upgrades(index)),
                       economy.get_duration(index, economy.get_effective_speed_multiplier()),
                       business.production_in_sec, business.cost});
    }
    return values;
}

// After each change the products are read twice, first as the economy has kept them and then after
// forget_multipliers has made it start afresh. A difference means that some change did not reach a
// kept product.
TEST_F(production, worked_out_products_follow_every_change_of_what_they_are_made_of) {
    const auto enter_other_world = [] {
        common().world_index = 0;
        world() = {};
        // Replaces just the tables of world 0, through the base class, with milestones that differ
        // from those of the small world. Products kept from there would show up as wrong after the
        // return to world 1.
        static_cast<world_tables&>(logic::enter_world()) = load({{"levels/0", "level,multiplier\n25,s9\n50,ALL_3\n"}});
        common().world_index = 1;
        economy().new_game();
        own(0, 25, true);
    };
    const struct {
        const char* change;
        std::function<void()> make;
    } changes[] = {
        {"a level bought", [] { economy().upgrade(0); }},
        {"levels bought up to the group milestones", [] { economy().upgrade_num(0, 30, true); }},
        {"a business bought", [] { economy().activate(1); }},
        {"levels of another business", [] { economy().upgrade_num(1, 40, true); }},
        {"an upgrade", [] { economy().buy_energy_upgrade(0); }},
        {"an upgrade for every business", [] { economy().buy_energy_upgrade(1); }},
        {"a dark energy upgrade", [] { economy().buy_dark_energy_upgrade(1); }},
        {"free levels", [] { economy().buy_dark_energy_upgrade(0); }},
        {"a manager", [] { economy().hire_villain(economy().m_villains[0]); }},
        {"boosts starting",
         [] {
             economy().on_speed_boosted();
             economy().on_profit_boosted(false, 0);
             economy().on_disaster_boosted(0, 60);
         }},
        {"boosts ending", [] { tick_after(c_day); }},
        {"a prestige", [] { economy().reset(0, false); }},
        {"a change of world", enter_other_world},
        {"a reload",
         [] {
             // Saves, then raises the level by 60 and works out the products, so that what is kept
             // belongs to the higher level. Putting the stored world back lowers the level without
             // any call to the economy, which must notice it all the same.
             application::instance().save();
             economy().upgrade_num(0, 60, true);
             worked_out(economy());
             world() = stored_world();
         }},
    };
    // One level below the milestone at 25, so that the first change, a single level, already moves
    // a multiplier.
    own(0, 24);
    world().upgrade_type = mode::x1;
    for (const auto& [change, make] : changes) {
        // Topped up in every round because the changes spend both balances and a prestige clears
        // the money. Levels, upgrades and boosts are carried over from round to round.
        world().money = 1e12;
        world().investors = 1e6;
        // Fills the kept products before the change; without this there might be nothing outdated
        // to catch.
        worked_out(economy());
        make();
        const std::vector<double> kept = worked_out(economy());
        economy().forget_multipliers();
        EXPECT_EQ(kept, worked_out(economy())) << "after " << change;
    }
}

using buying = small_world;

TEST_F(buying, takes_the_levels_of_the_mode_at_their_price) {
    const struct {
        mode chosen;
        int level;
        double money;
        int reached;
    } cases[] = {
        {mode::x10, 1, 1e9, 11}, {mode::x10, 1, 20, 1},  {mode::x100, 60, 1e9, 100}, {mode::Next, 25, 1e9, 50},
        {mode::Max, 1, 14, 4},   {mode::Max, 1, 4.2, 1}, {mode::Max, 1, 1e307, 100}, {mode::x1, 100, 1e9, 100},
    };
    for (const auto& [chosen, level, money, reached] : cases) {
        own(0, level);
        world().upgrade_type = chosen;
        world().money = money;
        double price = 0;
        // Adds up 4 * 1.07^level for the levels passed, starting with the present one. Where
        // nothing is bought the loop does not run and the money must stay whole.
        for (int paid = level; paid < reached; ++paid)
            price += 4 * std::pow(1.07, paid);

        EXPECT_EQ(economy().upgrade(0), reached > level);
        EXPECT_EQ(business(0).level, reached);
        EXPECT_NEAR(world().money, money - price, 1e-6);
    }
}

TEST_F(buying, a_new_business_falls_back_to_one_level) {
    world().upgrade_type = mode::x10;
    // One short of the price of the first level, which is refused without falling back any
    // further. With 60 the business opens at level 1, although x10 is chosen.
    world().money = 59;
    EXPECT_FALSE(economy().activate(1));
    world().money = 60;
    EXPECT_TRUE(economy().activate(1));
    EXPECT_TRUE(business(1).active);
    EXPECT_EQ(business(1).level, 1);
    EXPECT_EQ(world().money, 0);
}

TEST_F(buying, pays_the_crystals_of_a_group_milestone_once) {
    for (int round = 0; round < 2; ++round) {
        own(0, 100);
        // Business 0 stands at 100, so business 1 sets the lowest level, and going to 35 passes
        // the group milestones up to 30. In the second round they are passed again after a reset,
        // and the unchanged totals show that max_reward_level_reached outlives it.
        economy().upgrade_num(1, 35, true);
        EXPECT_EQ(common().gold, 5 + 2);
        EXPECT_EQ(common().cryptocoins, 3);
        EXPECT_EQ(stored_world().max_reward_level_reached, 30);
        economy().reset(0, false);
    }
    game.run(1);
    EXPECT_TRUE(game.shows("7 Mind Crystals")) << game.describe_screen();
}

// The upgrade lifts business 1 from 5 to 15, but the price still follows the 5 levels that were
// not given for free. It costs 4 of the 10 investors, and the two refused purchases leave the
// remaining 6 untouched.
TEST_F(buying, free_levels_leave_the_price_alone) {
    own(1, 5);
    const double price = economy().get_price_of_upgrade(1, 1);
    world().investors = 10;
    EXPECT_TRUE(economy().buy_dark_energy_upgrade(0));
    EXPECT_FALSE(economy().buy_dark_energy_upgrade(0));
    EXPECT_FALSE(economy().buy_dark_energy_upgrade(1));
    EXPECT_EQ(business(1).level, 15);
    EXPECT_EQ(economy().get_price_of_upgrade(1, 1), price);
    EXPECT_EQ(world().investors, 6);
    EXPECT_EQ(world().spent_investors, 4);
}

TEST_F(buying, has_no_cap_in_an_event_and_never_overflows_the_level) {
    enter(10);
    own(0, 100);
    world().upgrade_type = mode::Next;
    // Enough for seven levels; the extra 1 keeps rounding from losing the last of them and does
    // not pay for an eighth.
    world().money = economy().get_price_of_upgrade(0, 7) + 1;
    EXPECT_TRUE(economy().upgrade(0));
    EXPECT_EQ(business(0).level, 107);

    // With a coefficient this close to 1 the price hardly grows, and 1e300 would pay for more than
    // 1e14 levels. The count has to be limited before it becomes an int; at the largest int a
    // further purchase is refused.
    business(0).coefficient = 1 + 1e-12;
    world().money = 1e300;
    EXPECT_TRUE(economy().upgrade(0));
    EXPECT_EQ(business(0).level, std::numeric_limits<int>::max());
    EXPECT_FALSE(economy().upgrade(0));
}

TEST_F(buying, is_saved_within_a_second) {
    play(1.5);
    const std::function<bool()> purchases[] = {
        [] { return economy().upgrade(0); },
        [] { return economy().buy_energy_upgrade(0); },
        [] { return economy().hire_villain(economy().m_villains[1]); },
    };
    world().money = 1000;
    for (const auto& purchase : purchases) {
        ASSERT_TRUE(purchase());
        // A little over the second within which a purchase must reach the stored world.
        play(1.1);
        EXPECT_EQ(stored_world().money, world().money);
    }
    // After the restart the level and the manager can come only from what was saved.
    game.kill();
    game.start();
    EXPECT_EQ(business(0).level, 2);
    EXPECT_TRUE(business(1).has_manager);
}

} // namespace
} // namespace orvanta

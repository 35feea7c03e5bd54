#include "app/config/config.h"
#include "app/context/context.h"
#include "app/save/application.h"
#include "app/time/network_time.h"
#include "economy/logic.h"
#include "engine/per_run.h"
#include "foundation/text/time_text.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <map>

namespace orvanta {
namespace {

using namespace std::chrono_literals;
using mode = world_data::upgrade_type_t;

/// Two businesses with round numbers. The first pays 2 per level in a second; the second costs 100, then 200, 400...
const std::map<std::string, std::string> c_tables{
    {"disasters/data", "coefficient,duration,cost,productivity,name_localization_id,sprite\n"
                       "1.5,1,10,2,DN_0,\n2,4,100,50,DN_1,\n"},
    {"levels/0", "level,multiplier\n10,3\n20,s2\n"},
    {"levels/1", "level,multiplier\n5,2\n8,2\n"},
    {"levels/all", "level,reward\n5,4mc\n"},
};

/// The rules of that world over documents, settings and a clock of the test's own: no game is started.
class economy_alone : public testing::Test {
protected:
    economy_alone() {
        settings.developer_build = false;
        settings.speed_boost_h = 1;
        common.world_index = 0;
        common.tutorial = false;
        rules.new_game();
    }

    void TearDown() override {
        // The rules tell what happened as facts, which nobody hears here: nothing of the game is ever made.
        EXPECT_EQ(game_made(), made_before);
    }

    /// Whether the game's documents, its settings and its clock have been made in this process.
    static std::array<bool, 3> game_made() {
        return {engine::per_run_made<application>(), engine::per_run_made<context>(),
                engine::per_run_made<network_time>()};
    }

    static world_tables tables() {
        return data_helper::load_world_tables(0, false, [](const std::string& path, bool) {
            const auto found = c_tables.find(path.substr(data_helper::world_path(0, "").size()));
            return found == c_tables.end() ? std::string() : found->second;
        });
    }

    logic::sources given() {
        return {
            .world = &world,
            .common = &common,
            .settings = &settings,
            .date_now = [this] { return clock; },
            .frame_seconds = [this] { return frame; },
            .pass_frame = [this](float seconds) { clock += std::chrono::milliseconds(std::lround(seconds * 1000)); },
            .save_all = [this] { ++saves; }};
    }

    /// Ticks frames of a quarter of a second for that long.
    void play(std::chrono::milliseconds span) {
        for (auto frames = span / 250ms; frames > 0; --frames)
            rules.core_tick();
    }

    const std::array<bool, 3> made_before = game_made();
    world_data world;
    common_data common;
    config settings;
    engine::date_time clock = std::chrono::sys_days{2026y / 3 / 1} + 12h;
    float frame = 0.25f;
    int saves = 0;
    logic rules{given(), tables()};
};

TEST_F(economy_alone, reads_nothing_of_the_game_to_price_produce_and_boost) {
    EXPECT_EQ(rules.tap_offer(1).price, 100);
    world.businesses[0].level = 10;
    rules.update_production_and_cost();
    ASSERT_TRUE(rules.run(0));
    for (int frame = 0; frame < 5; ++frame)
        rules.produce(0.25);
    EXPECT_DOUBLE_EQ(world.money, 60);

    ASSERT_TRUE(rules.is_speed_boost_available());
    rules.on_speed_boosted();
    EXPECT_EQ(world.speed_multipliers_end_time, rules.now() + 3600) << "the given settings' hour on the given clock";
    EXPECT_EQ(rules.now(), helpers::to_long_in_seconds(clock));
    EXPECT_EQ(saves, 2);
    EXPECT_DOUBLE_EQ(rules.get_dark_energy(), std::sqrt(60 / rules.get_dark_energy_multiplier()));
    EXPECT_EQ(game_made(), made_before);
}

TEST_F(economy_alone, buys_levels_at_the_prices_of_its_table) {
    ASSERT_EQ(world.businesses.size(), 2u);
    EXPECT_EQ(world.businesses[0].level, 1);
    EXPECT_FALSE(world.businesses[1].active);
    EXPECT_GT(saves, 0) << "a new game is saved through the hook";

    world.money = 100;
    world.upgrade_type = mode::x1;
    ASSERT_TRUE(rules.upgrade(0));
    EXPECT_EQ(world.businesses[0].level, 2);
    EXPECT_DOUBLE_EQ(world.money, 100 - 15);

    // Ten more would cost 22.5 * (1.5^10 - 1) / 0.5: too dear, and an owned business gets no single level instead.
    world.upgrade_type = mode::x10;
    EXPECT_FALSE(rules.upgrade(0));
    EXPECT_EQ(world.businesses[0].level, 2);

    // One that is not owned yet is had with one level when the batch is too dear.
    world.money = 150;
    ASSERT_TRUE(rules.activate(1));
    EXPECT_TRUE(world.businesses[1].active);
    EXPECT_EQ(world.businesses[1].level, 1);
    EXPECT_DOUBLE_EQ(world.money, 50);

    // Max buys what the money affords: 200 + 400 of 700.
    world.money = 700;
    world.upgrade_type = mode::Max;
    ASSERT_TRUE(rules.upgrade(1));
    EXPECT_EQ(world.businesses[1].level, 3);
    EXPECT_DOUBLE_EQ(world.money, 100);
}

TEST_F(economy_alone, pays_each_cycle_on_its_own_clock_and_a_milestone_once) {
    world.businesses[0].level = 10;
    rules.update_production_and_cost();
    const engine::date_time start = clock;
    ASSERT_TRUE(rules.run(0));
    play(1s);
    EXPECT_EQ(clock - start, 1s) << "each frame moves the given clock";
    EXPECT_EQ(world.money, 0) << "a cycle pays in the frame after its last second";
    play(250ms);
    // Ten levels of 2, times the milestone at 10.
    EXPECT_DOUBLE_EQ(world.money, 10 * 2 * 3);
    EXPECT_FALSE(world.businesses[0].in_progress);

    // A manager keeps it running: four more cycles of five frames.
    world.businesses[0].has_manager = world.businesses[0].in_progress = true;
    play(5s);
    EXPECT_DOUBLE_EQ(world.money, 5 * 60);
    EXPECT_DOUBLE_EQ(world.lifetime_money, 5 * 60);

    // A speed boost of the given settings' hour runs out on the given clock.
    rules.on_speed_boosted();
    clock += 1h;
    play(250ms);
    EXPECT_EQ(world.speed_multipliers, 2);
    play(1s);
    EXPECT_EQ(world.speed_multipliers, 0);

    // The group milestone at 5 pays its crystals when the last business gets there, and only once.
    world.money = 1e6;
    world.upgrade_type = mode::x1;
    world.businesses[0].level = 4;
    ASSERT_TRUE(rules.activate(1));
    for (int level = 1; level < 5; ++level)
        ASSERT_TRUE(rules.upgrade(1));
    const std::int64_t gold = common.gold;
    ASSERT_TRUE(rules.upgrade(0));
    EXPECT_EQ(common.gold, gold + 4);
    world.businesses[0].level = 4;
    ASSERT_TRUE(rules.upgrade(0));
    EXPECT_EQ(common.gold, gold + 4);
}

TEST_F(economy_alone, a_prestige_pays_dark_energy_for_its_lifetime_income_and_starts_over) {
    world.businesses[0].level = 20;
    world.businesses[1].active = true;
    world.businesses[1].level = 6;
    world.money = 5e5;
    // A hundred dark energy's worth.
    world.lifetime_money = 1e4 * rules.get_dark_energy_multiplier();
    const double gain = rules.get_dark_energy();
    EXPECT_DOUBLE_EQ(gain, 100);

    rules.reset(0, false);
    EXPECT_DOUBLE_EQ(world.investors, gain);
    EXPECT_EQ(world.num_investor_claims, 1);
    EXPECT_EQ(common.num_investor_claims, 1);
    EXPECT_EQ(world.money, 0);
    EXPECT_EQ(world.businesses[0].level, 1);
    EXPECT_FALSE(world.businesses[1].active);
    EXPECT_DOUBLE_EQ(rules.get_dark_energy(), 0) << "the income already paid for pays nothing again";

    // Dark energy adds to production: two percent each at first.
    rules.update_production_and_cost();
    const double per_second = world.businesses[0].production_in_sec;
    EXPECT_DOUBLE_EQ(per_second, 2 * 3);
}

/// What the row shows and what a press of it buys are the same offer, in each case where the two used to differ.
TEST_F(economy_alone, a_press_buys_what_the_row_offers) {
    struct case_t {
        const char* name;
        int business;
        int level;
        bool active;
        mode chosen;
        double money;
        int levels;
        double price;
        bool can_buy;
        bool maxed;
    };
    const case_t cases[] = {
        {"not owned, batch too dear", 1, 0, false, mode::x10, 150, 1, 100, true, false},
        {"not owned, max affords none", 1, 0, false, mode::Max, 50, 1, 100, false, false},
        {"owned, too dear", 0, 1, true, mode::x10, 20, 10, 15 * (std::pow(1.5, 10) - 1) / 0.5, false, false},
        {"max affords none", 0, 1, true, mode::Max, 10, 1, 15, false, false},
        {"max", 0, 1, true, mode::Max, 40, 2, 15 + 22.5, true, false},
        {"near the cap", 1, 6, true, mode::x10, 1e9, 2, 6400 + 12800, true, false},
        {"at the cap", 1, 8, true, mode::x1, 1e9, 0, 0, false, true},
    };
    for (const case_t& row : cases) {
        SCOPED_TRACE(row.name);
        world.businesses[row.business].level = row.level;
        world.businesses[row.business].active = row.active;
        world.upgrade_type = row.chosen;
        world.money = row.money;
        rules.update_production_and_cost();
        const level_offer offer = rules.tap_offer(row.business);
        EXPECT_EQ(offer.levels, row.levels);
        if (!row.maxed)
            EXPECT_NEAR(offer.price, row.price, 1e-9 * row.price);
        EXPECT_EQ(offer.can_buy, row.can_buy);
        EXPECT_EQ(offer.maxed, row.maxed);

        const bool bought = row.active ? rules.upgrade(row.business) : rules.activate(row.business);
        EXPECT_EQ(bought, offer.can_buy);
        EXPECT_EQ(world.businesses[row.business].level, row.level + (bought ? offer.levels : 0));
        EXPECT_DOUBLE_EQ(world.money, row.money - (bought ? offer.price : 0));
    }
}

} // namespace
} // namespace orvanta

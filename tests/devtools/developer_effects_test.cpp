/*
 * Switches cheats on in a small_world and expects an effect just where counts() is true, so one
 * test body serves both builds. The tests write to the shared application::system().cheats, and
 * production and rank are read only after the economy's update call has run.
 */
#include "economy/small_world.h"
#include "engine/clock.h"

namespace orvanta {
namespace {

using namespace std::chrono;

constexpr sys_days c_first_tuesday = 2023y / October / 3;

/// What the cheats switch on counts in a developer build, and in no other.
class developer_tools_effects : public small_world {
protected:
    // The rules of the build, which are the developer's in a developer build.
    developer_tools_effects() : small_world({.remote_config = "{}"}) { common().tutorial_basic_event_start_time = 1; }

    static system_data::cheats_t& cheats() { return application::system().cheats; }
    static bool counts() { return is_built_for_developers(); }
};

TEST_F(developer_tools_effects, the_profit_multiplier_counts_only_in_a_developer_build) {
    own(1, 1, true);
    const double plain = business(1).production_in_sec;
    cheats().multiplier = 1000;
    economy().update_production_and_cost();
    EXPECT_DOUBLE_EQ(business(1).production_in_sec, counts() ? 1000 * plain : plain);
    // A multiplier below one is expected to leave production at plain in a developer build too, so
    // counts() is not asked here.
    cheats().multiplier = 0.1;
    economy().update_production_and_cost();
    EXPECT_DOUBLE_EQ(business(1).production_in_sec, plain);
}

TEST_F(developer_tools_effects, the_device_clock_replaces_the_game_clock_only_in_a_developer_build) {
    // A date years back keeps the game clock far from the device clock, so a gap under a minute
    // shows that the device clock was read.
    set_date(sys_days(2020y / May / 5));
    cheats().use_local_time = true;
    const bool on_device_clock = abs(network_time::instance().get_time() - engine::clock::utc_now()) < 1min;
    EXPECT_EQ(on_device_clock, counts());
}

TEST_F(developer_tools_effects, a_forced_core_event_and_rank_count_only_in_a_developer_build) {
    // No event runs by the schedule at that hour.
    set_date(c_first_tuesday + 15h);
    cheats().forced_event = 13;
    // Started 10 seconds ago with a length of 60, the event has 50 seconds left and is running
    // when asked for.
    cheats().forced_event_start_time = now() - 10;
    cheats().forced_event_duration_s = 60;
    const auto running = economy().get_current_event();
    EXPECT_EQ(running && running->world_index == 13, counts());

    cheats().forced_event = -1;
    set_date(c_first_tuesday + 17h);
    enter(11);
    cheats().forced_event_rank = 77;
    economy().update_event_leaderboard_rank_SLOW();
    ASSERT_TRUE(logic::find_event_progress(11));
    EXPECT_EQ(logic::find_event_progress(11)->latest_rank == 77, counts());
}

} // namespace
} // namespace orvanta

#pragma once

#include "app/config/config.h"
#include "app/save/application.h"
#include "app/time/network_time.h"
#include "economy/logic.h"
#include "support/test_game.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>

namespace orvanta {

/// An economy of two businesses with round numbers, which a test ticks itself, under the plain rules unless the test
/// asks for others.
class small_world : public testing::Test {
protected:
    using tables = std::map<std::string, std::string>;
    using mode = world_data::upgrade_type_t;

    static constexpr std::int64_t c_hour = 3600;
    static constexpr std::int64_t c_day = 24 * c_hour;

    explicit small_world(support::game_setup setup = {.remote_config = support::plain_rules()})
        : game(std::move(setup)) {
        enter();
    }

    /// The small world's tables, with some of them replaced.
    static world_tables load(tables changed = {}) {
        changed.merge(tables{
            {"disasters/data", "coefficient,duration,cost,productivity,name_localization_id,sprite\n"
                               "1.07,1,4,1,DN_0,business_0\n1.15,10,60,20,DN_1,none\n"},
            {"levels/0", "level,multiplier\n25,s4\n50,ALL_2\n100,1_3\n"},
            {"levels/1", "level,multiplier\n25,5\n120,s2\n"},
            {"levels/all", "level,reward\n10,5mc\n10,s2\n20,1_7\n20,3pc\n30,2gold\n100,11\n"},
            {"energy_upgrades", "name,profit,price\n0,3,250\nALL,2,1.5 million\nDE,1,2 Decillion\n"},
            {"dark_energy_upgrades", "name,profit,price\n1,plus10,4\n1,5,100\n"},
            {"villains/regular", "name,name_localization_id,disaster_id,price,sprite\nA,VN_0,0,100,\nB,VN_1,1,500,\n"},
        });
        return data_helper::load_world_tables(0, false, [&](const std::string& path, bool) {
            return changed[path.substr(data_helper::world_path(0, "").size())];
        });
    }

    /// The rules then take this for the world of that index.
    static void enter(int world_index = 0) {
        common().world_index = 0;
        world() = {};
        static_cast<world_tables&>(logic::enter_world()) = load();
        common().world_index = world_index;
        economy().new_game();
        common().tutorial = false;
    }

    static logic& economy() { return logic::current(); }
    static world_data& world() { return application::world(); }
    static common_data& common() { return application::common(); }
    static config& settings() { return config::current(); }
    static world_data::business_desc& business(int index) { return world().businesses.at(index); }
    static world_data stored_world() { return world_data::load(common().world_index); }

    static void own(int index, int level, bool managed = false) {
        business(index).active = true;
        business(index).level = level;
        business(index).has_manager = business(index).in_progress = managed;
        economy().update_production_and_cost();
    }

    static std::int64_t now() { return network_time::now_seconds(); }
    static void skip(std::int64_t seconds) { network_time::instance().tick_delta_time2(static_cast<double>(seconds)); }
    static void set_date(std::chrono::sys_seconds date) { skip(date.time_since_epoch().count() - now()); }
    /// Moves the game clock and ticks once.
    static void tick_after(std::int64_t seconds) {
        skip(seconds);
        economy().core_tick();
    }
    /// Returns what the time away paid.
    static double stay_away(std::int64_t seconds) {
        world().money = 0;
        world().lost_focus_time = now();
        // The tick adds its frame to the clock, which must not tip the time away over a whole second.
        network_time::instance().tick_delta_time2(-engine::clock::delta());
        tick_after(seconds);
        return world().money;
    }
    void play(double seconds) {
        for (const double end = engine::clock::time() + seconds; engine::clock::time() < end;) {
            game.run(1.0 / engine::clock::target_frame_rate());
            economy().core_tick();
        }
    }

    support::saved_game game;
};

} // namespace orvanta

#include "app/save/application.h"
#include "app/time/network_time.h"
#include "economy/logic.h"
#include "economy/shorthands.h"
#include "engine/qt/stage.h"
#include "engine/scenes.h"
#include "engine/widgets.h"
#include "events/big/big_event_event_controller_base.h"
#include "events/big/big_events_api.h"
#include "events/dice/dice_event_controller.h"
#include "events/slot/slot_event_controller.h"
#include "foundation/localization/localization.h"
#include "foundation/reactive/coroutines.h"
#include "foundation/text/number_text.h"
#include "foundation/text/time_text.h"
#include "foundation/ui/controllers_holder.h"
#include "support/event_windows.h"
#include "support/test_game.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace orvanta {
namespace {

using big_event = big_events_api::big_event_type;
using shorthands::world;

constexpr std::int64_t c_a_day_in = 1'704'196'800 + 86400;

using event_case = support::event_window_case;

/// The main screen under an event's window, which hides it whole.
class covered_screen : public testing::TestWithParam<event_case> {
protected:
    covered_screen() {
        big_events_api::instance().set_event_tutor_finished(GetParam().type);
        world().businesses[1].active = true;
        world().businesses[1].level = 1;
        logic::current().update_production_and_cost();
        game.run(1);
    }
    void open() {
        coroutines::execute(GetParam().screen().show_and_wait());
        game.run(1);
        ASSERT_TRUE(GetParam().screen().is_shown());
        ASSERT_NE(engine::detail::stage::current().cover(), nullptr);
    }
    /// Taps the window's close and steps to the first frame in which it hides nothing.
    void close() {
        const auto control = playtest::driver::find("m_close");
        ASSERT_TRUE(control);
        game.driver().tap(control->point);
        for (int frame = 0; frame < 60 && engine::detail::stage::current().cover(); ++frame)
            game.driver().step();
        ASSERT_EQ(engine::detail::stage::current().cover(), nullptr);
    }
    static std::string text_of(std::string_view path) {
        return engine::label(engine::scenes::current_root().find(path)).text();
    }

    support::played_game game{{.remote_config = GetParam().remote_config,
                               .engine = {.date = engine::date_time(std::chrono::seconds(c_a_day_in))}},
                              [] {
                                  support::skip_tutorials();
                                  logic::enter_world();
                                  support::skip_tutorials();
                              }};
};

// What changes while the window is up does not show under it, and shows in the first frame that it goes.
TEST_P(covered_screen, shows_in_the_first_frame_after_the_window_what_changed_under_it) {
    struct case_t {
        const char* name;
        std::function<std::string()> seen;
        std::function<void()> change;
        std::function<std::string()> due;
    };
    const auto text = [](const char* path) { return [path] { return text_of(path); }; };
    const case_t cases[] = {
        {"a level bought in the window", text("business_1/m_level"), [] { world().businesses[1].level = 7; },
         [] { return "7/" + std::to_string(logic::current().get_next(1, 7)); }},
        {"money got in the window",
         [] {
             return engine::button(engine::scenes::current_root().find("business_1/m_upgrade_button")).is_interactable()
                        ? "can buy"
                        : "cannot";
         },
         [] { world().money = 1e12; }, [] { return std::string("can buy"); }},
        {"the buy mode, changed under the window", text("m_upgrade_type_button/caption"),
         [] { world().upgrade_type = world_data::upgrade_type_t::x10; },
         [] { return localization::localize("BUY_MODE_X10"); }},
        {"a speed boost lengthened in the window", text("m_speed_boost/m_active_timer"),
         [] { world().speed_multipliers_end_time = network_time::now_seconds() + 5000; },
         [] { return helpers::formatted_time{}.of(world().speed_multipliers_end_time - network_time::now_seconds()); }},
    };
    world().money = 0;
    logic::current().on_speed_boosted();
    game.run(1);
    for (const case_t& each : cases) {
        SCOPED_TRACE(each.name);
        open();
        const std::string before = each.seen();
        each.change();
        ASSERT_NE(before, each.due());
        game.run(0.5);
        EXPECT_EQ(each.seen(), before) << "it rests under the window";
        close();
        EXPECT_EQ(each.seen(), each.due());
        game.run(1);
    }
}

// A boost that begins while the window is up lights its button, with its time, as soon as the window goes.
TEST_P(covered_screen, lights_a_side_button_whose_boost_began_under_the_window) {
    world().speed_multipliers_end_time = 0;
    game.run(0.5);
    const engine::node button = engine::scenes::current_root().find("m_speed_boost");
    ASSERT_FALSE(button.get_bool("lit"));
    open();
    logic::current().on_speed_boosted();
    game.run(2);
    close();
    EXPECT_TRUE(button.is_active());
    EXPECT_TRUE(button.get_bool("lit"));
    EXPECT_EQ(text_of("m_speed_boost/m_active_timer"),
              helpers::formatted_time{}.of(world().speed_multipliers_end_time - network_time::now_seconds()));
}

// The economy goes on under the window as without it: a business run by a manager earns as much in the same time.
TEST_P(covered_screen, earns_under_the_window_what_it_earns_without_it) {
    world().money = 1e6;
    ASSERT_TRUE(logic::current().hire_villain(logic::current().m_villains[0]));
    game.run(2);
    const auto earned_in = [&](double seconds) {
        const double before = world().money;
        game.run(seconds);
        return world().money - before;
    };
    const double uncovered = earned_in(6);
    ASSERT_GT(uncovered, 0);
    open();
    const double covered = earned_in(6);
    EXPECT_NEAR(covered, uncovered, uncovered * 1e-9);
}

INSTANTIATE_TEST_SUITE_P(events, covered_screen, testing::ValuesIn(support::c_event_windows),
                         support::event_window_name);

} // namespace
} // namespace orvanta

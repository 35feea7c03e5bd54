/*
 * Covers the main screen with an event's window and checks that the screen rests while it is
 * hidden, that the economy does not, and that the screen is right again in the first frame in
 * which it can be seen. The fixture's open and close move between the two states, which the
 * stage's cover() tells apart. The tests change the world directly or through logic in either
 * state and compare the labels on screen with texts worked out from the rules. The last test does
 * this with random actions, using row_disagrees as its measure for each row in view.
 */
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

#include <algorithm>
#include <cmath>
#include <functional>
#include <random>
#include <string>

namespace orvanta {
namespace {

using big_event = big_events_api::big_event_type;
using shorthands::world;

// In seconds, and fixed, so that each run of the tests begins at the same moment of the game's
// clock.
constexpr std::int64_t c_a_day_in = 1'704'196'800 + 86400;

using event_case = support::event_window_case;

/// Scrolls the list there inside the next frame, after the rows have had their update, as a glide would.
engine::task<> jump_in_the_next_frame(engine::scroll_view list, float distance) {
    // The list is a parameter by value because the coroutine goes on after the statement that
    // started it has ended; a reference could dangle by then.
    co_await engine::next_frame();
    list.set_scrolled(distance);
}

/// The main screen under an event's window, which hides it whole.
class covered_screen : public testing::TestWithParam<event_case> {
protected:
    // The game is a member, so it has started and entered its world before this body runs. The
    // second business is made active by hand, and the figures derived from its level follow only
    // once update_production_and_cost has been called.
    covered_screen() {
        big_events_api::instance().set_event_tutor_finished(GetParam().type);
        world().businesses[1].active = true;
        world().businesses[1].level = 1;
        logic::current().update_production_and_cost();
        game.run(1);
    }
    // An ASSERT here leaves only this function. The test that called it goes on, with the failure
    // recorded.
    void open() {
        // Started without waiting for it to end, so that the test can go on while the window is
        // up.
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
        // Steps one frame at a time and stops at the first without a cover, because the tests look
        // at exactly that frame; running on for a fixed time would miss it. The limit of 60 frames
        // ends the wait if the window never goes.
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
                                  // Entering a new world starts the tutorial again, so skipping it
                                  // once before is not enough.
                                  support::skip_tutorials();
                              }};
};

// What changes while the window is up does not show under it, and shows in the first frame that it goes.
TEST_P(covered_screen, shows_in_the_first_frame_after_the_window_what_changed_under_it) {
    // The fields are functions because they are asked at different times: seen before the change,
    // under the window and after it, and due only after the change. The due text of a running
    // timer also moves on with the clock.
    struct case_t {
        const char* name;
        std::function<std::string()> seen;
        std::function<void()> change;
        std::function<std::string()> due;
    };
    // Makes a function that reads the label at the path anew at each call, so that a case can name
    // a path instead of spelling out a lambda.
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
    // Without money the upgrade button starts as "cannot", and the boost started next gives the
    // timer a text that the last case can lengthen.
    world().money = 0;
    logic::current().on_speed_boosted();
    game.run(1);
    for (const case_t& each : cases) {
        SCOPED_TRACE(each.name);
        open();
        const std::string before = each.seen();
        each.change();
        // The change must make a difference to the text. If the old and the new text were equal,
        // the checks below would pass whatever the screen did.
        ASSERT_NE(before, each.due());
        game.run(0.5);
        EXPECT_EQ(each.seen(), before) << "it rests under the window";
        close();
        // No frame may run between close and this line, since it is the first uncovered frame that
        // has to be right.
        EXPECT_EQ(each.seen(), each.due());
        game.run(1);
    }
}

// A boost that begins while the window is up lights its button, with its time, as soon as the window goes.
TEST_P(covered_screen, lights_a_side_button_whose_boost_began_under_the_window) {
    // With an end time of 0 no boost is running, so the button has to be unlit before the window
    // opens.
    world().speed_multipliers_end_time = 0;
    game.run(0.5);
    // The same node is asked again after the window has gone, so the button has to change in
    // place.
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
    // Lets the hired manager get the business going before the first measurement.
    game.run(2);
    // Takes the money at its own start, so the second in which open() lets the window come up does
    // not count towards the covered six seconds.
    const auto earned_in = [&](double seconds) {
        const double before = world().money;
        game.run(seconds);
        return world().money - before;
    };
    const double uncovered = earned_in(6);
    ASSERT_GT(uncovered, 0);
    open();
    const double covered = earned_in(6);
    // The two sums are differences of growing doubles and may differ by rounding. The tolerance is
    // relative: for 1000 earned it allows 0.000001.
    EXPECT_NEAR(covered, uncovered, uncovered * 1e-9);
}

/// What a row in view shows against what its business is now; empty when they agree.
std::string row_disagrees(int index) {
    // Works out each text from the rules and the world and compares it with the label in the row.
    // It does not stop at the first mismatch but strings them together, as in: the level: "6/10",
    // not "7/10"; so that one failure tells all that is wrong with the row.
    const logic& rules = logic::current();
    const world_data::business_desc& business = world().businesses[index];
    const engine::node row = engine::scenes::current_root().find(fmt::format("business_{}", index));
    const level_offer offer = rules.tap_offer(index);
    const auto shown = [&](std::string_view path) { return engine::label(row.find(path)).text(); };
    std::string wrong;
    const auto expect = [&](std::string_view what, const std::string& seen, const std::string& due) {
        if (seen != due)
            wrong += fmt::format("{}: \"{}\", not \"{}\"; ", what, seen, due);
    };
    // A business not yet bought is checked for its price alone; the other texts are those of an
    // owned one.
    if (!business.active) {
        const auto [digits, name] = helpers::get_number_and_name(offer.price);
        // An amount without a name for its size is shown as digits with a space behind them, and
        // the comparison is exact, so the space counts. The income below follows the same rule.
        expect("the price", shown("m_buy_price2"), name.empty() ? digits + " " : helpers::with_name(digits, name));
        return wrong;
    }
    const int next = rules.get_next(index, business.level);
    // The level stands before the next goal, as in "7/10". When get_next gives a number below the
    // level there is no goal ahead, and the level stands alone.
    expect("the level", shown("m_level"),
           next < business.level ? std::to_string(business.level) : fmt::format("{}/{}", business.level, next));
    const double cycle = rules.get_duration(index, rules.get_effective_speed_multiplier());
    // A managed business whose cycle is shorter than the limit shows its income for a second and a
    // full bar. Others show the income of a whole run: 5 in a second over a duration of 4 makes
    // 20.
    const bool per_second = business.has_manager && cycle < logic::c_small_duration;
    const auto [income, name] =
        helpers::get_number_and_name(business.production_in_sec * (per_second ? 1 : business.duration));
    expect("the income", shown("m_production_long2"),
           (name.empty() ? income + " " : helpers::with_name(income, name)) +
               (per_second ? " " + localization::localize("PER_SECOND") : ""));
    // The part of the cycle that has passed: 3 seconds of 4 fill 0.75. The clamp keeps a timer
    // that has run past its cycle at a full bar.
    const float fill = per_second ? 1 : static_cast<float>(std::clamp(business.timer / cycle, 0.0, 1.0));
    // Compared as text with four decimals, so that a difference in the last bits of a float does
    // not count.
    expect("the bar", fmt::format("{:.4f}", engine::slider(row.find("m_progress_slider")).value()),
           fmt::format("{:.4f}", fill));
    // At the top level there is nothing left to buy, so the levels, the price and the button are
    // not compared.
    if (offer.maxed)
        return wrong;
    expect("the levels", shown("m_upgrade_multiplier"), "x" + std::to_string(offer.levels));
    expect("the price", shown("m_upgrade_price2/m_number"), helpers::get_number_and_name(offer.price).m_number);
    const bool can_buy = engine::button(row.find("m_upgrade_button")).is_interactable();
    expect("the buy button", can_buy ? "on" : "off", offer.can_buy ? "on" : "off");
    return wrong;
}

// Whatever happens to the businesses, in view or out of it, under the window or not, every row that can be seen shows
// its business as it is in each frame: its level, income and cycle, the levels that a press buys, their price and
// whether it can.
TEST_P(covered_screen, every_row_in_view_shows_its_business_as_it_is_now) {
    for (world_data::business_desc& business : world().businesses)
        business.level = 0;
    world().businesses[0].active = true;
    world().businesses[0].level = 1;
    world().money = 1e4;
    // The levels were written past the rules, so the derived figures must be worked out again
    // before the screen shows them.
    logic::current().update_production_and_cost();
    game.run(1);
    const engine::scroll_view list(engine::scenes::current_root().find("m_businesses"));
    const int count = static_cast<int>(world().businesses.size());
    // A fixed seed, so that a failure reported with its action number can be reached again by the
    // same steps.
    std::mt19937 random(47);
    // Gives 0 to below - 1, so below must be at least 1.
    const auto pick = [&](int below) { return std::uniform_int_distribution<int>(0, below - 1)(random); };
    // Follows whether the window is up, since close needs one to close and open needs there to be
    // none.
    bool up = false;
    int checked = 0;
    for (int action = 0; action < 300; ++action) {
        const int index = pick(count);
        std::string done;
        // Of the 12 outcomes 11 has no case of its own: nothing is done then, and only frames go
        // by.
        switch (pick(12)) {
        case 0:
            // From 1 up to 1e39, so that prices move in and out of reach.
            world().money = std::pow(10.0, pick(40));
            done = "money set";
            break;
        case 1:
            world().upgrade_type = static_cast<world_data::upgrade_type_t>(pick(5));
            done = "the buy mode";
            break;
        case 2:
            world().money += 1e40;
            if (!world().businesses[index].active)
                logic::current().activate(index);
            else
                logic::current().upgrade(index);
            done = "bought by the rules";
            break;
        case 3:
            logic::current().upgrade_num(index, 1 + pick(30), true);
            done = "free levels";
            break;
        case 4: {
            logic& rules = logic::current();
            if (const int kind = pick(3); kind == 0) {
                // A bare flag in the world: the costs take it in only through the update that
                // follows.
                world().businesses[index].has_small_cheaper_manager = true;
                rules.update_production_and_cost();
                done = "a discount";
            } else if (kind == 1) {
                world().investors += 1e300;
                rules.buy_dark_energy_upgrade(pick(static_cast<int>(rules.m_all_dark_energy_upgrades.size())));
                done = "an investor upgrade";
            } else {
                world().money += 1e40;
                rules.buy_energy_upgrade(pick(static_cast<int>(rules.m_all_energy_upgrades.size())));
                done = "an upgrade";
            }
            break;
        }
        case 5:
            // A place in hundredths of the range: 25 scrolls a quarter of the way down, 100 to the
            // end.
            list.set_scrolled(static_cast<float>(pick(101)) / 100 * list.range());
            done = "scrolled";
            break;
        case 6:
            // Unlike the case above, the list moves after the rows have had their update for the
            // frame, so a row that comes into view by it must be right without another update.
            engine::start(jump_in_the_next_frame(list, static_cast<float>(pick(101)) / 100 * list.range()));
            done = "scrolled within a frame";
            break;
        case 7:
            // A milestone's reward may have come up over the window.
            while (playtest::driver::find("m_ok"))
                game.tap("m_ok");
            if (up)
                close();
            else
                open();
            up = !up;
            done = up ? "the window opened" : "the window closed";
            break;
        case 8:
            if (const auto control = playtest::driver::find(fmt::format("business_{}/m_upgrade_button", index))) {
                game.driver().tap(control->point);
                done = "a tap on the row";
            }
            break;
        case 9:
            if (pick(2)) {
                world().money += 1e40;
                logic::current().hire_villain(logic::current().m_villains.at(static_cast<std::size_t>(index)));
                done = "a manager";
            } else {
                world().profit_multipliers = 2;
                // Ends a second later without further action, so the rows must also follow a
                // change that comes from the clock alone.
                world().profit_multipliers_end_time = network_time::now_seconds() + 1;
                logic::current().update_production_and_cost();
                done = "a boost that runs out";
            }
            break;
        case 10:
            logic::current().run(index);
            done = "a run";
            break;
        default: break;
        }
        // In the first frame after it, and some frames later.
        for (const int frames : {1, pick(30)}) {
            // The first pass looks at the very next frame, the second after 0 to 29 more. At 0 the
            // same frame is simply looked at again.
            for (int frame = 0; frame < frames; ++frame)
                game.driver().step();
            // Under the window the rows rest and may be out of date. What changed there is checked
            // once the window has gone.
            if (engine::detail::stage::current().cover())
                continue;
            for (int row = 0; row < count; ++row) {
                const engine::node node = engine::scenes::current_root().find(fmt::format("business_{}", row));
                // The row's top as seen from the top of the list. A row at 500 with a height of
                // 100 and the list scrolled by 620 has its top at -120 and its foot at -20, so it
                // is out of view; scrolled by 550 it still shows 50 and is checked.
                const float top = node.position().y - list.scrolled();
                if (!node.is_active_in_scene() || top + node.size().y < 0 || top > list.size().y)
                    continue;
                ++checked;
                EXPECT_EQ(row_disagrees(row), "")
                    << "business " << row << " after " << done << ", action " << action << ", frame " << frames;
            }
        }
    }
    // Guards against a run in which rows were hardly ever in view and the loop compared next to
    // nothing.
    EXPECT_GT(checked, 1000) << "rows were seen";
}

// Runs each test above once for each event window in the table.
INSTANTIATE_TEST_SUITE_P(events, covered_screen, testing::ValuesIn(support::c_event_windows),
                         support::event_window_name);

} // namespace
} // namespace orvanta

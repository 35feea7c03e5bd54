#include "app/config/config.h"
#include "devtools/cheats_controller.h"
#include "economy/logic.h"
#include "economy/shorthands.h"
#include "engine/scenes.h"
#include "events/big/big_events_api.h"
#include "events/slot/slot_debug_popup.h"
#include "events/slot/slot_event_controller.h"
#include "events/slot/slot_machine_controller.h"
#include "events/slot/slots_data_provider.h"
#include "foundation/reactive/coroutines.h"
#include "foundation/ui/controllers_holder.h"
#include "support/test_game.h"

#include <gtest/gtest.h>

namespace orvanta {
namespace {

using namespace slot;
using big_event = big_events_api::big_event_type;
using shorthands::common;

/// 2024-01-03 12:00 UTC, a day into the round that the built-in schedule starts on Tuesday at noon.
constexpr std::int64_t c_a_day_in = 1'704'196'800 + 86400;

slots_data_provider& provider() {
    slots_data_provider* live = big_events_api::instance().get_slot_data_provider();
    if (!live)
        throw std::runtime_error("no slot round");
    return *live;
}

slot_event_controller& screen() {
    return *window<slot_event_controller>();
}

engine::node on_screen(std::string_view path) {
    return engine::scenes::current_root().child(path);
}

/// A player past the first tutorials, a day into a slot round, with the slot window open.
class developer_tools_slot_debug : public testing::Test {
protected:
    developer_tools_slot_debug() {
        support::skip_tutorials();
        logic::enter_world();
        big_events_api::instance().set_event_tutor_finished(big_event::slot);
        provider().set_allow_predefined_rolls(false);
        game.run(1);
        coroutines::execute(window<slot_event_controller>()->show_and_wait());
        game.run(1);
    }

    /// Chooses the line of a dropdown by two taps.
    void choose(const std::string& dropdown, int option) {
        game.tap(dropdown);
        game.tap(dropdown + "/m_option_" + std::to_string(option));
    }
    /// Scrolls the popup to the added button and taps it.
    void press(const std::string& caption) {
        const std::string name = "m_debug_" + caption;
        engine::scroll_view(on_screen("m_debug_list")).reveal(on_screen(name));
        game.run(0.3);
        game.tap(name);
    }
    void spin_and_collect() {
        game.tap("m_spin");
        for (int second = 0; second < 30; ++second) {
            game.run(0.5);
            for (const char* control : {"m_reward_gather", "m_gather_btn", "m_ok", "m_run_btn"})
                if (game.can_tap(control))
                    game.tap(control);
            if (!screen().machine().has_unclaimed_reward() && !screen().machine().is_claiming_reward &&
                !screen().is_gathering_rewards())
                return;
        }
        FAIL() << "the spin did not settle";
    }

    support::saved_game game{{.remote_config = R"({"use_slot_event": true, "show_offer_on_start": false})",
                              .engine = {.date = engine::date_time(std::chrono::seconds(c_a_day_in))}}};
};

TEST_F(developer_tools_slot_debug, forces_the_next_spins_and_wheels) {
    if (!is_built_for_developers())
        GTEST_SKIP() << "a developer build's";
    game.tap("m_debug_btn");
    ASSERT_TRUE(is_window_shown<slot_debug_popup>());
    // Combination 3 pays gold; the count's fifth line is five spins.
    choose("m_combination_id", 3);
    choose("m_combinations_count", 4);
    game.tap("m_set_rolls_btn");

    const auto wheel_lines = window<slot_debug_popup>()->wheel_combination_id().options();
    ASSERT_EQ(wheel_lines.size(), provider().get_wheel_mini_game_data().size() + 1);
    const slot_crypto_wheel_param& second_cell = provider().get_wheel_mini_game_data()[1];
    EXPECT_EQ(wheel_lines[2], second_cell.reward_id + " x" + std::to_string(second_cell.reward_value));
    choose("m_wheel_combination_id", 2);
    choose("m_wheel_combinations_count", 1);
    game.tap("m_set_wheel_rolls_btn");
    game.tap("m_close");
    ASSERT_FALSE(is_window_shown<slot_debug_popup>());

    for (int spin = 0; spin < 5; ++spin) {
        const std::int64_t gold = common().gold;
        spin_and_collect();
        EXPECT_EQ(common().gold, gold + 1) << "spin " << spin;
        EXPECT_EQ(provider().state().previous_drum_combination, std::vector<std::string>(3, "gold")) << spin;
    }
    spin_and_collect();
    EXPECT_NE(provider().state().previous_drum_combination, std::vector<std::string>(3, "gold"))
        << "the sixth spin is drawn again";
    // Two wheels stop on the second sector.
    EXPECT_EQ(provider().decide_wheel_reward_index(), 1);
    EXPECT_EQ(provider().decide_wheel_reward_index(), 1);
}

TEST_F(developer_tools_slot_debug, adds_chips_and_energy_and_resets_the_round) {
    if (!is_built_for_developers())
        GTEST_SKIP() << "a developer build's";
    game.tap("m_debug_btn");
    struct chips_case {
        int option;
        int added;
    };
    for (const auto& [option, added] : {chips_case{2, 100}, chips_case{0, 1}, chips_case{4, 10'000}}) {
        const int chips = provider().state().current_bitchips;
        choose("m_bitchips_count", option);
        game.tap("m_add_bitchips_btn");
        EXPECT_EQ(provider().state().current_bitchips, chips + added) << option;
    }

    const int energy = provider().state().current_energy;
    press("Add 10 Energy");
    EXPECT_EQ(provider().state().current_energy, energy + 10);
    EXPECT_EQ(screen().machine().current_energy(), energy + 10);
    press("Set Energy to Zero");
    EXPECT_EQ(provider().state().current_energy, 0);

    provider().advance_task("make_spins", 3);
    ASSERT_FALSE(provider().state().task_states.empty());
    press("Reset all tasks progress");
    EXPECT_TRUE(provider().state().task_states.empty());
    press("Reset tutorial state");
    EXPECT_FALSE(big_events_api::instance().was_event_tutor_finished(big_event::slot));
    press("Set tutorial finished");
    EXPECT_TRUE(big_events_api::instance().was_event_tutor_finished(big_event::slot));

    press("Toggle slot debug");
    EXPECT_TRUE(screen().machine().is_debug_enabled());
    game.tap("m_close");
    game.run(0.1);
    EXPECT_EQ(engine::label(on_screen("m_debug_row_0/m_id")).text(), "ID = 1");
    EXPECT_EQ(engine::label(on_screen("m_debug_row_14/m_id")).text(), "ID = 15");
    EXPECT_EQ(engine::label(on_screen("m_debug_row_15/m_guarantee")).text(), "G = -");
    game.tap("m_debug_btn");
    press("Toggle slot debug");
    EXPECT_FALSE(screen().machine().is_debug_enabled());

    // Deleting the round closes the window and puts it on a fresh round at once.
    const slots_data_provider* before = &provider();
    ASSERT_GT(before->state().current_bitchips, 0);
    press("DELETE ALL SLOT DATA");
    game.run(1);
    EXPECT_FALSE(screen().is_shown());
    EXPECT_FALSE(is_window_shown<slot_debug_popup>());
    EXPECT_NE(&provider(), before);
    EXPECT_EQ(provider().state().current_bitchips, 0);
    EXPECT_EQ(big_events_api::instance().get_event_play_count(big_event::slot), 1);
    EXPECT_EQ(screen().data_provider(), &provider());
}

TEST_F(developer_tools_slot_debug, the_cheats_that_reset_the_round_put_the_window_on_the_new_one) {
    if (!is_built_for_developers())
        GTEST_SKIP() << "a developer build's";
    const slots_data_provider* before = &provider();
    provider().add_event_chips(500);
    screen().close_at_once();
    game.run(1);
    coroutines::execute(window<cheats_controller>()->show_and_wait());
    game.run(0.5);
    // "Reset all Slot event data", then "Force start slot event".
    for (const char* row : {"m_row_62", "m_row_57"}) {
        engine::scroll_view(on_screen("m_list")).reveal(on_screen(row));
        game.run(0.3);
        game.tap(row);
        game.tap("m_close");
        coroutines::execute(window<slot_event_controller>()->show_and_wait());
        game.run(1);
        EXPECT_NE(screen().data_provider(), before) << row;
        EXPECT_EQ(screen().data_provider(), &provider()) << row;
        EXPECT_EQ(provider().state().current_bitchips, 0) << row;
        before = &provider();
        provider().add_event_chips(500);
        screen().close_at_once();
        game.run(1);
        coroutines::execute(window<cheats_controller>()->show_and_wait());
        game.run(0.5);
    }
}

class release_build_slot_window : public developer_tools_slot_debug {};

TEST_F(release_build_slot_window, has_no_debug_button) {
    if (is_built_for_developers())
        GTEST_SKIP() << "a release build's";
    ASSERT_TRUE(screen().is_shown());
    EXPECT_FALSE(game.can_tap("m_debug_btn"));
    EXPECT_FALSE(is_window_shown<slot_debug_popup>());
}

} // namespace
} // namespace orvanta

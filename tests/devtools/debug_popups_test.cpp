/*
 * Drives the debug popups of the slot and dice events through their buttons and dropdowns, and
 * checks that what is chosen there reaches the live round. The fixtures start a saved game a day
 * into a round, finish the event's tutorial and open a window or popup; the tests then tap
 * controls and compare the round's state before and after. Slot tests work on the real window,
 * while most dice tests put fake_dice_window behind the popup and look at what it was told.
 * Several cheats replace the round, so provider() and round() look up the live one on each call.
 * Tests that need a developer build, or a release build, skip themselves in the other.
 */
#include "app/config/config.h"
#include "devtools/cheats_controller.h"
#include "economy/logic.h"
#include "economy/shorthands.h"
#include "engine/scenes.h"
#include "events/big/big_events_api.h"
#include "events/big/i_slots_holder.h"
#include "events/dice/dice_data_provider.h"
#include "events/dice/dice_debug_popup.h"
#include "events/dice/dice_event_controller.h"
#include "events/dice/dice_game_controller.h"
#include "events/slot/slot_debug_popup.h"
#include "events/slot/slot_event_controller.h"
#include "events/slot/slot_machine_controller.h"
#include "events/slot/slots_data_provider.h"
#include "foundation/reactive/coroutines.h"
#include "foundation/ui/controllers_holder.h"
#include "gallery/gallery.h"
#include "support/test_game.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace orvanta {
namespace {

using namespace slot;
using big_event = big_events_api::big_event_type;
using shorthands::common;

/// 2024-01-03 12:00 UTC, a day into the round that the built-in schedule starts on Tuesday at noon.
constexpr std::int64_t c_a_day_in = 1'704'196'800 + 86400;

// Looks the round up on each call, because the reset cheats put another object in its place; a
// reference kept across such a cheat would be to the old round. Without a round it throws, which
// fails the running test with a message instead of dereferencing null.
slots_data_provider& provider() {
    slots_data_provider* live = big_events_api::instance().data_provider<slot::slots_data_provider>();
    if (!live)
        throw std::runtime_error("no slot round");
    return *live;
}

slot_event_controller& screen() {
    return *window<slot_event_controller>();
}

// The path is resolved at the moment of the call, so nodes that appear later, such as the lines of
// an opened dropdown, have to be asked for after they exist.
engine::node on_screen(std::string_view path) {
    return engine::scenes::current_root().child(path);
}

/// Scrolls a debug popup to the dropdown, opens it and taps its line.
void choose_line(support::test_game& game, const std::string& dropdown, int option) {
    // The dropdown may lie outside the visible part of the list, so it is scrolled into view
    // before the tap.
    engine::scroll_view(on_screen("m_debug_list")).reveal(on_screen(dropdown));
    game.tap(dropdown);
    // Lines count from 0: option 3 of "m_combination_id" is "m_combination_id/m_option_3".
    const std::string line = dropdown + "/m_option_" + std::to_string(option);
    // The opened list scrolls by itself as well, so the line needs its own reveal, and then a
    // moment to come to rest before the tap.
    engine::scroll_view(on_screen(dropdown + "/m_options")).reveal(on_screen(line));
    game.run(0.3);
    game.tap(line);
}

/// Scrolls a debug popup to the button that the code added with that caption, and taps it.
void press_button(support::test_game& game, const std::string& caption) {
    // The button's node is named after its caption: "Add 10 Energy" is "m_debug_Add 10 Energy".
    // Changing a caption in a popup therefore means changing it in the tests too.
    const std::string name = "m_debug_" + caption;
    engine::scroll_view(on_screen("m_debug_list")).reveal(on_screen(name));
    game.run(0.3);
    game.tap(name);
}

/// A player past the first tutorials, a day into a slot round, with the slot window open.
class developer_tools_slot_debug : public testing::Test {
protected:
    // The game is a member and is already running when this body starts. The tutorial is marked as
    // finished before the window opens, so that it does not get in the way of the taps.
    developer_tools_slot_debug() {
        support::skip_tutorials();
        logic::enter_world();
        big_events_api::instance().set_event_tutor_finished(big_event::slot);
        // Turned off so that the round's own prepared rolls do not mix with the tests. Rolls
        // forced through the popup still work, as the tests below show.
        provider().set_allow_predefined_rolls(false);
        game.run(1);
        // Starts the opening and does not wait for it; the second of game time that follows lets
        // it finish.
        coroutines::execute(window<slot_event_controller>()->show_and_wait());
        game.run(1);
    }

    void choose(const std::string& dropdown, int option) { choose_line(game, dropdown, option); }
    void press(const std::string& caption) { press_button(game, caption); }
    // Spins once, then taps whichever reward button can be tapped until nothing is left to
    // collect. FAIL leaves only this helper, so the calling test still runs on to its own checks.
    void spin_and_collect() {
        game.tap("m_spin");
        // Each pass runs half a second, so the thirty passes give the spin 15 seconds of game
        // time.
        for (int second = 0; second < 30; ++second) {
            game.run(0.5);
            for (const char* control : {"m_reward_gather", "m_gather_btn", "m_ok", "m_run_btn"})
                if (game.can_tap(control))
                    game.tap(control);
            // All three have to be clear: no reward waiting, none being claimed and none still
            // being gathered. Otherwise the next spin could start on top of this one's reward.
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
    // The counts also start from 0 on screen, so option 4 is the fifth line, five spins.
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
        // Read again before each spin, as each one has to add exactly 1 gold to what the last one
        // left.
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
    // Options 2, 0 and 4 add 100, 1 and 10'000. The amounts pile up from pass to pass, so each
    // pass compares with the count it started from.
    for (const auto& [option, added] : {chips_case{2, 100}, chips_case{0, 1}, chips_case{4, 10'000}}) {
        const int chips = provider().state().current_bitchips;
        choose("m_bitchips_count", option);
        game.tap("m_add_bitchips_btn");
        EXPECT_EQ(provider().state().current_bitchips, chips + added) << option;
    }

    const int energy = provider().state().current_energy;
    press("Add 10 Energy");
    EXPECT_EQ(provider().state().current_energy, energy + 10);
    // The machine shows a number of its own, so the popup has to update both it and the round's
    // state.
    EXPECT_EQ(screen().machine().current_energy(), energy + 10);
    press("Set Energy to Zero");
    EXPECT_EQ(provider().state().current_energy, 0);

    // Gives the reset something to clear; the assertion makes sure that the list was not empty
    // already.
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
    // Rows count from 0 and ids from 1, so row 14 shows id 15.
    EXPECT_EQ(engine::label(on_screen("m_debug_row_0/m_id")).text(), "ID = 1");
    EXPECT_EQ(engine::label(on_screen("m_debug_row_14/m_id")).text(), "ID = 15");
    EXPECT_EQ(engine::label(on_screen("m_debug_row_15/m_guarantee")).text(), "G = -");
    game.tap("m_debug_btn");
    press("Toggle slot debug");
    EXPECT_FALSE(screen().machine().is_debug_enabled());

    // Deleting the round closes the window and puts it on a fresh round at once.
    const slots_data_provider* before = &provider();
    // The chips added above must still be there, or the zero after the deletion would prove
    // nothing.
    ASSERT_GT(before->state().current_bitchips, 0);
    press("DELETE ALL SLOT DATA");
    game.run(1);
    EXPECT_FALSE(screen().is_shown());
    EXPECT_FALSE(is_window_shown<slot_debug_popup>());
    EXPECT_NE(&provider(), before);
    EXPECT_EQ(provider().state().current_bitchips, 0);
    // The fresh round counts as the first play, not as a second one on top of the deleted round.
    EXPECT_EQ(big_events_api::instance().get_event_play_count(big_event::slot), 1);
    EXPECT_EQ(screen().data_provider(), &provider());
}

TEST_F(developer_tools_slot_debug, the_cheats_that_reset_the_round_put_the_window_on_the_new_one) {
    if (!is_built_for_developers())
        GTEST_SKIP() << "a developer build's";
    // Chips make the reset visible: without them the zero expected below would hold even if
    // nothing had been reset.
    provider().add_event_chips(500);
    screen().close_at_once();
    game.run(1);
    coroutines::execute(window<cheats_controller>()->show_and_wait());
    game.run(0.5);
    // "Reset all Slot event data", then "Force start slot event".
    for (const char* row : {"m_row_62", "m_row_57"}) {
        // The rows are found by their position in the cheats list, so a cheat added or removed
        // above them shifts the numbers used here.
        engine::scroll_view(on_screen("m_list")).reveal(on_screen(row));
        game.run(0.3);
        game.tap(row);
        game.tap("m_close");
        coroutines::execute(window<slot_event_controller>()->show_and_wait());
        game.run(1);
        EXPECT_EQ(screen().data_provider(), &provider()) << row;
        EXPECT_EQ(provider().state().current_bitchips, 0) << row;
        // Puts things back as the loop expects them for the next row: chips in the round, the slot
        // window closed and the cheats list open.
        provider().add_event_chips(500);
        screen().close_at_once();
        game.run(1);
        coroutines::execute(window<cheats_controller>()->show_and_wait());
        game.run(0.5);
    }
}

/// The dice window as the popup sees it: what it was told, and nothing else.
class fake_dice_window final : public i_slots_holder, public dice::i_dice_debug_window {
public:
    // Adds up what the popup reports, so shown_dice and shown_chips are totals of the changes and
    // not the number the player owns.
    void top_up_energy(int energy_value, item_source) override { shown_dice += energy_value; }
    void top_up_bitchips(std::int64_t delta) override { shown_chips += delta; }
    int current_energy() const override { return 0; }
    void set_energy(int energy_value) override { set_dice = energy_value; }
    void request_location(std::string) override {}
    void update_notifications() override {}
    float get_checkout_booster_multiplier() override { return 1; }
    void redeem_checkout_booster_offer() override {}
    void on_task_analytics(std::string, std::string, int) override {}
    void on_energy_analytics(std::string, int, std::string, std::string) override {}
    void on_reward_analytics(int, bool) override {}

    void close_at_once() override { ++closed; }
    // Notes which round is live at the moment of the call. The test can then tell that the popup
    // had replaced the round before it told the window.
    void reinit_dice_game_controller() override {
        ++reinits;
        reinit_round = big_events_api::instance().data_provider<dice::dice_data_provider>();
    }
    void toggle_dice_board_debug() override { ++toggles; }

    std::int64_t shown_dice = 0;
    std::int64_t shown_chips = 0;
    // Starts at -1 so that a call with 0 can be told from no call at all.
    int set_dice = -1;
    int closed = 0;
    int reinits = 0;
    int toggles = 0;
    const dice::dice_data_provider* reinit_round = nullptr;
};

/// A player past the first tutorials, a day into a dice round.
TEST_F(developer_tools_slot_debug, a_task_row_adds_one_or_a_hundred_to_its_task) {
    if (!is_built_for_developers())
        GTEST_SKIP() << "a developer build's";
    // Taken before the taps; 1 and 100 then make 101 more, whatever the task had at the start.
    const int before = provider().get_task_status("soft_upgrade").current_value;
    game.tap("m_tasks");
    game.tap("task_soft_upgrade/m_plus1_button");
    game.tap("task_soft_upgrade/m_plus100_button");
    EXPECT_EQ(provider().get_task_status("soft_upgrade").current_value, before + 101);
    EXPECT_TRUE(game.can_tap("task_soft_upgrade/m_claim_button")) << "the row shows the level that was reached";
    // Killing and starting the game drops what was only in memory, so the 101 found afterwards
    // must come from the save.
    game.kill();
    game.start();
    support::skip_tutorials();
    logic::enter_world();
    EXPECT_EQ(provider().get_task_status("soft_upgrade").current_value, before + 101) << "saved with the frame";
}

// The shortcuts leave a task's name the width that the longest names need: German ones, on a tall screen.
TEST(developer_tools_task_rows, leave_the_names_whole_in_german_on_a_tall_screen) {
    if (!is_built_for_developers())
        GTEST_SKIP() << "a developer build's";
    gallery::sitting game({.engine = {.width = 442, .height = 960}, .language = localization::language_name::german});
    // Exhibits are picked by name and others are passed over, so a renamed task exhibit has to be
    // renamed here as well. An empty result from present means that it found nothing to report.
    for (const gallery::exhibit& shown : gallery::exhibits())
        if (shown.name == "slot_tasks" || shown.name == "dice_tasks")
            EXPECT_THAT(gallery::present(game, shown), testing::IsEmpty()) << shown.name;
}

class developer_tools_dice_debug_base : public testing::Test {
protected:
    developer_tools_dice_debug_base() {
        support::skip_tutorials();
        logic::enter_world();
        big_events_api::instance().set_event_tutor_finished(big_event::dice);
        round().set_allow_predefined_rolls(false);
        game.run(1);
    }

    // Asks for the live round on each call, for the same reason as provider() does for slots, and
    // throws when there is none.
    static dice::dice_data_provider& round() {
        dice::dice_data_provider* live = big_events_api::instance().data_provider<dice::dice_data_provider>();
        if (!live)
            throw std::runtime_error("no dice round");
        return *live;
    }
    static engine::ref<dice::dice_debug_popup> popup() { return window<dice::dice_debug_popup>(); }
    void open() {
        popup()->init(stand_in, round(), stand_in);
        coroutines::execute(popup()->show_and_wait());
        game.run(1);
    }
    void choose(const std::string& dropdown, int option) { choose_line(game, dropdown, option); }
    void press(const std::string& caption) { press_button(game, caption); }
    /// The board position of the first tile of that kind.
    static int position_of(dice::dice_roll_type type) {
        // The entries are pairs of a key and a tile, so the position is counted along the
        // iterators and does not rely on the key.
        const auto& tiles = round().get_dice_game_data().dice_game_tile_data;
        for (std::size_t position = 0; position < tiles.size(); ++position)
            if (dice::get_dice_tile_type(tiles.begin()[static_cast<std::ptrdiff_t>(position)].second.type) == type)
                return static_cast<int>(position);
        throw std::runtime_error("no such tile");
    }
    /// One roll from five tiles before that position.
    static dice::roll_outcome roll_towards(int position) {
        dice::dice_state& state = round().state();
        // Adding the board size keeps the sum from going below zero: on a board of 40 tiles,
        // position 0 starts from 35 and position 12 from 7. Five tiles are within reach of one
        // roll, so a forced roll can land on the target.
        state.current_tile_index = (position + state.board_size() - 5) % state.board_size();
        // The state holds both the index and the id of the current tile, and they have to name the
        // same one.
        state.current_tile_id = state.dice_game_tile_states[static_cast<std::size_t>(state.current_tile_index)].id;
        // Filled up on each call, so that a roll cannot fail for want of dice however often the
        // tests repeat it.
        state.current_energy = 100;
        const dice::roll_outcome outcome = round().roll(1);
        // Closes this roll before the next is asked for; the loops below call this helper several
        // times in a row.
        round().mark_roll_resolved();
        return outcome;
    }

    // Declared before the game, so it is destroyed after it. The popup lives in the game and was
    // given this object, which must not go first.
    fake_dice_window stand_in;
    support::saved_game game{{.remote_config = R"({"use_dice_event": true, "show_offer_on_start": false})",
                              .engine = {.date = engine::date_time(std::chrono::seconds(c_a_day_in))}}};
};

/// The same, with the dice debug popup open over a stand-in of the window.
class developer_tools_dice_debug : public developer_tools_dice_debug_base {
protected:
    // Opens the popup directly and not through the window's debug button, which is why the tests
    // of this fixture need no developer build.
    developer_tools_dice_debug() { open(); }
};

TEST_F(developer_tools_dice_debug, lists_the_rounds_tables_after_the_leading_line) {
    const auto& tiles = round().get_dice_game_data().dice_game_tile_data;
    const std::vector<std::string> tile_lines = popup()->roll_id().options();
    ASSERT_EQ(tile_lines.size(), tiles.size() + 1);
    const tile_data& first = tiles.front().second;
    EXPECT_TRUE(tile_lines[1].starts_with("0 - ")) << tile_lines[1];
    EXPECT_EQ(tile_lines[1].find(" x-1"), std::string::npos);
    // A value of -1 means that the tile has no amount, and the line then must not end in one. A
    // value of 50 would have to end in " x50".
    EXPECT_EQ(tile_lines[1].ends_with(" x" + std::to_string(first.value)), first.value != -1) << tile_lines[1];
    EXPECT_EQ(popup()->wheel_roll_id().options().size(), round().get_wheel_mini_game_data().size() + 1);
    const mini_slot_data& mini_slot = round().get_dice_mini_slot_data();
    EXPECT_EQ(popup()->mini_slot_roll_id().options().at(1),
              "0 - " + std::to_string(mini_slot.value_reward_data.front().award_value));
    // The number in the text counts from 0: with six multipliers the last line starts with "5 -
    // x".
    EXPECT_EQ(popup()->mini_slot_wheel_roll_id().options().back(),
              fmt::format("{} - x{}", mini_slot.value_multiplier_data.size() - 1,
                          mini_slot.value_multiplier_data.back().award_value));
}

TEST_F(developer_tools_dice_debug, forces_the_next_rolls_wheels_and_mini_slots) {
    // Three rolls to the first tile.
    choose("m_predefined_dice_roll_id", 1);
    choose("m_predefined_dice_rolls_count", 2);
    game.tap("m_set_rolls_btn");
    for (int roll = 0; roll < 3; ++roll)
        EXPECT_EQ(roll_towards(0).to_index, 0) << roll;

    // The mini slot's amount alone, then its multiplier alone.
    const int mini_slot = position_of(dice::dice_roll_type::run_mini_slot);
    choose("m_predefined_dice_roll_id", mini_slot + 1);
    choose("m_predefined_dice_rolls_count", 1);
    game.tap("m_set_rolls_btn");
    choose("m_predefined_mini_slot_roll_id", 2);
    choose("m_predefined_mini_slot_rolls_count", 0);
    game.tap("m_set_mini_slot_btn");
    choose("m_predefined_mini_slot_wheel_roll_id", 1);
    game.tap("m_set_mini_slot_wheel_rolls_btn");
    const dice::roll_outcome forced = roll_towards(mini_slot);
    ASSERT_EQ(forced.type, dice::dice_roll_type::run_mini_slot);
    EXPECT_EQ(forced.mini_slot_reward_index, 1);
    EXPECT_EQ(forced.mini_slot_factor_index, 0);

    const int wheel = position_of(dice::dice_roll_type::run_lucky_wheel);
    // Two rolls to the mini slot were set and one was made. Setting the wheel's tile replaces the
    // one left over, which would otherwise send this roll to the mini slot.
    choose("m_predefined_dice_roll_id", wheel + 1);
    choose("m_predefined_dice_rolls_count", 0);
    game.tap("m_set_rolls_btn");
    choose("m_predefined_wheel_roll_id", 3);
    game.tap("m_set_wheel_rolls_btn");
    const dice::roll_outcome turned = roll_towards(wheel);
    ASSERT_EQ(turned.type, dice::dice_roll_type::run_lucky_wheel);
    EXPECT_EQ(turned.wheel_cell, 2);

    // The leading line forces nothing, and takes the place of an override that was pending.
    choose("m_predefined_dice_roll_id", 1);
    choose("m_predefined_dice_rolls_count", 2);
    game.tap("m_set_rolls_btn");
    choose("m_predefined_dice_roll_id", 0);
    game.tap("m_set_rolls_btn");
    // A free roll can still land on the first tile by chance, so the test does not ask for zero
    // hits. Had the three forced rolls stayed pending, all three would have landed there.
    int on_the_first_tile = 0;
    for (int roll = 0; roll < 3; ++roll)
        on_the_first_tile += roll_towards(0).to_index == 0 ? 1 : 0;
    EXPECT_LT(on_the_first_tile, 3);
}

TEST_F(developer_tools_dice_debug, adds_and_clears_chips_and_dice_and_deletes_the_round) {
    const int chips = round().state().current_etherchips;
    press("Add 100 Etherchips");
    EXPECT_EQ(round().state().current_etherchips, chips + 100);
    // Adding chips goes to the round and to the window, while clearing them changes the round
    // alone, so the window's total stays at 100 below.
    EXPECT_EQ(stand_in.shown_chips, 100);
    press("Set Etherchips to Zero");
    EXPECT_EQ(round().state().current_etherchips, 0);
    EXPECT_EQ(stand_in.shown_chips, 100) << "the progress bar is not told";

    const int dice = round().state().current_energy;
    press("Add 10 Dices");
    EXPECT_EQ(round().state().current_energy, dice + 10);
    EXPECT_EQ(stand_in.shown_dice, 10);
    press("Set Dices to Zero");
    // Checks what the window was told, not the round's state; the -1 it starts with shows that the
    // call was made.
    EXPECT_EQ(stand_in.set_dice, 0);

    round().advance_task("make_spins", 3);
    press("Reset all tasks progress");
    EXPECT_TRUE(round().state().task_states.empty());
    press("Reset tutorial state");
    EXPECT_FALSE(big_events_api::instance().was_event_tutor_finished(big_event::dice));
    press("Set tutorial finished");
    EXPECT_TRUE(big_events_api::instance().was_event_tutor_finished(big_event::dice));
    press("Toggle dice algo board debug");
    EXPECT_EQ(stand_in.toggles, 1);

    const dice::dice_data_provider* before = &round();
    // The chips were set to zero above, so new ones are needed for the deletion to have something
    // to clear.
    round().add_event_chips(500);
    press("DELETE ALL DICE DATA");
    game.run(1);
    EXPECT_FALSE(is_window_shown<dice::dice_debug_popup>());
    // The window is closed once and told once to take up a round; the pointer it noted must be set
    // before it is read below.
    EXPECT_EQ(stand_in.closed, 1);
    ASSERT_EQ(stand_in.reinits, 1);
    ASSERT_TRUE(stand_in.reinit_round);
    EXPECT_NE(stand_in.reinit_round, before) << "the window took a fresh round";
    EXPECT_EQ(stand_in.reinit_round->state().current_etherchips, 0);
    // The play count stays at 1, so the replaced round is not counted beside the fresh one.
    EXPECT_EQ(big_events_api::instance().get_event_play_count(big_event::dice), 1);
}

/// The dice window itself, a day into a dice round.
class developer_tools_dice_window : public developer_tools_dice_debug_base {
protected:
    developer_tools_dice_window() {
        coroutines::execute(window<dice::dice_event_controller>()->show_and_wait());
        game.run(1);
    }
    static dice::dice_event_controller& dice_screen() { return *window<dice::dice_event_controller>(); }
};

TEST_F(developer_tools_dice_window, opens_its_debug_popup_which_deletes_the_round_and_switches_the_board_counters) {
    if (!is_built_for_developers())
        GTEST_SKIP() << "a developer build's";
    ASSERT_TRUE(dice_screen().is_shown());
    game.tap("m_debug_btn");
    ASSERT_TRUE(is_window_shown<dice::dice_debug_popup>());
    press("Toggle dice algo board debug");
    EXPECT_TRUE(dice_screen().board().is_board_debug_enabled());

    const dice::dice_data_provider* before = &round();
    round().add_event_chips(500);
    press("DELETE ALL DICE DATA");
    game.run(1);
    // The window is hidden but its object stays, which is why its provider can still be compared
    // with the fresh round while it is closed.
    EXPECT_FALSE(dice_screen().is_shown());
    EXPECT_NE(&round(), before);
    EXPECT_EQ(dice_screen().data_provider(), &round()) << "the window took the fresh round at once";
    EXPECT_EQ(round().state().current_etherchips, 0);

    // "Reset all dice event data", then "Force start dice event": the window plays the new round.
    round().add_event_chips(500);
    coroutines::execute(window<cheats_controller>()->show_and_wait());
    game.run(0.5);
    for (const char* row : {"m_row_72", "m_row_67"}) {
        // Both rows are tapped in one visit to the list, so the forced start works on the round
        // that the reset has just left. As with slots, the row numbers depend on the order of the
        // list.
        engine::scroll_view(on_screen("m_list")).reveal(on_screen(row));
        game.run(0.3);
        game.tap(row);
    }
    game.tap("m_close");
    coroutines::execute(window<dice::dice_event_controller>()->show_and_wait());
    game.run(1);
    EXPECT_EQ(dice_screen().data_provider(), &round());
    EXPECT_EQ(round().state().current_etherchips, 0);
}

// The same set-up under another suite name, for a test that runs only in a release build.
class release_build_dice_window : public developer_tools_dice_window {};

TEST_F(release_build_dice_window, has_no_debug_button) {
    if (is_built_for_developers())
        GTEST_SKIP() << "a release build's";
    // Makes sure that the window is open, since a closed one would also have no button to tap.
    ASSERT_TRUE(dice_screen().is_shown());
    EXPECT_FALSE(game.can_tap("m_debug_btn"));
}

class release_build_slot_window : public developer_tools_slot_debug {};

TEST_F(release_build_slot_window, has_no_debug_button) {
    if (is_built_for_developers())
        GTEST_SKIP() << "a release build's";
    ASSERT_TRUE(screen().is_shown());
    EXPECT_FALSE(game.can_tap("m_debug_btn"));
    EXPECT_FALSE(is_window_shown<slot_debug_popup>());
    game.tap("m_tasks");
    // The go button shows that the task row is there, so the two checks after it mean that the
    // shortcuts are missing and not the whole row.
    EXPECT_TRUE(game.can_tap("task_soft_upgrade/m_go_button"));
    EXPECT_FALSE(game.can_tap("task_soft_upgrade/m_plus1_button"));
    EXPECT_FALSE(game.can_tap("task_soft_upgrade/m_plus100_button"));
}

} // namespace
} // namespace orvanta

/*
 * Drives the dice window by taps and stepped frames, and compares what it shows with the round
 * behind it. The rule under most checks is that a roll is charged and paid in the frame of its
 * tap, while the pawn's hops and the payout only show it afterwards. Hiding, destroying or killing
 * the window midway may therefore change no balance. The helpers open the window, tap through
 * payouts until the board is free, and steer the pawn to a wanted kind of tile. A derived fixture
 * leaves the event's tutorial unfinished and follows its steps.
 */
#include "app/save/application.h"
#include "economy/logic.h"
#include "economy/shorthands.h"
#include "engine/widgets.h"
#include "events/big/big_events_api.h"
#include "events/big/enter_big_event_controller.h"
#include "events/big/slot_offer_popups.h"
#include "events/big/slot_progress_bar.h"
#include "events/big/slot_shop_popup.h"
#include "events/big/wheel_controller.h"
#include "events/dice/dice_event_controller.h"
#include "events/dice/dice_game_controller.h"
#include "events/dice/dice_tile_view.h"
#include "events/dice/dice_tutorials_controller.h"
#include "foundation/reactive/coroutines.h"
#include "foundation/ui/controllers_holder.h"
#include "support/test_game.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <set>
#include <vector>

namespace orvanta {
namespace {

using namespace dice;
using big_event = big_events_api::big_event_type;
using shorthands::common;

// The expected count starts at the maximum and drops by two for each larger value on the board,
// down to two. With tiles 25, 100, 200 and 400 and a maximum of 10, 100 has two larger values and
// gives 10 - 4 = 6. A value between tiles counts as the tile below it, so 150 also gives 6; one
// below them all counts as the smallest, so 10 gives 4. With six tiles and a maximum of 8, the
// smallest would fall to -2 and is held at 2, which is also the answer for no tiles.
TEST(dice_window_bursts, fly_fewer_icons_for_smaller_values_and_never_fewer_than_two) {
    struct each {
        std::vector<int> values;
        std::int64_t value;
        int maximum;
        int icons;
    };
    const std::vector<int> chip_tiles = {25, 100, 200, 400};
    for (const each& row : std::vector<each>{{chip_tiles, 25, 10, 4},
                                             {chip_tiles, 100, 10, 6},
                                             {chip_tiles, 200, 10, 8},
                                             {chip_tiles, 400, 10, 10},
                                             {chip_tiles, 150, 10, 6},
                                             {chip_tiles, 10, 10, 4},
                                             {chip_tiles, 2000, 10, 10},
                                             {{500, 1000}, 500, 8, 6},
                                             {{1, 2, 3, 4, 5, 6}, 1, 8, 2},
                                             {{}, 300, 8, 2}})
        EXPECT_EQ(dice_event_controller::get_reward_animation_tween_count(row.values, row.value, row.maximum),
                  row.icons)
            << row.value;
}

/// 2024-01-03 12:00 UTC, a day into the round that the built-in schedule starts on Tuesday at noon.
constexpr std::int64_t c_a_day_in = 1'704'196'800 + 86400;

/// A player past the first tutorials, on the main screen, a day into a dice round.
class dice_window : public testing::Test {
protected:
    // The tutorial fixture passes false. The flag is a member because a test that restarts the
    // game calls prepare again and needs the same choice.
    explicit dice_window(bool tutorial_done = true) : m_tutorial_done(tutorial_done) { prepare(); }

    void prepare() {
        support::skip_tutorials();
        logic::enter_world();
        if (m_tutorial_done) {
            big_events_api::instance().set_event_tutor_finished(big_event::dice);
            provider().set_allow_predefined_rolls(false);
        }
        game.run(1);
    }
    // Asked anew on each call, so it stays right across a restart; it throws when no round is
    // live, which lets the helpers use the result unchecked.
    static dice_data_provider& provider() {
        dice_data_provider* live = big_events_api::instance().data_provider<dice::dice_data_provider>();
        if (!live)
            throw std::runtime_error("no dice round");
        return *live;
    }
    // The live state and not a copy: some tests write to it to empty the dice or to end the round.
    static dice_state& state() { return provider().state(); }
    // Looks the window up each time, so that after a destroyed window the next call works on its
    // successor.
    static dice_event_controller& screen() { return *window<dice_event_controller>(); }

    // Showing runs as a coroutine that is not waited for here; the second of frames that follows
    // lets it finish. A failed assertion leaves only this helper, and the calling test goes on.
    void open() {
        coroutines::execute(window<dice_event_controller>()->show_and_wait());
        game.run(1);
        ASSERT_TRUE(screen().is_shown());
    }
    // The four flags cover different phases: a roll not yet shown to its end, a hopping pawn, a
    // tile being paid, and rewards being gathered. The board is free only when none of them holds.
    static bool settled() {
        return !provider().is_roll_in_progress() && !screen().board().is_moving() &&
               !screen().board().is_claiming_reward && !screen().is_gathering_rewards();
    }
    /// Taps on through what a landing shows until the board is free again.
    void collect_and_settle() {
        // Each pass runs half a second, so the limit is 30 seconds of game time.
        for (int second = 0; second < 60 && !settled(); ++second) {
            game.run(0.5);
            // Which button is up depends on the payout on the screen, so each is tapped only if it
            // can be.
            for (const char* control : {"m_gather_btn", "m_ok", "m_run_btn"})
                if (game.can_tap(control))
                    game.tap(control);
        }
        ASSERT_TRUE(settled()) << "rolling " << provider().is_roll_in_progress() << " moving "
                               << screen().board().is_moving() << " claiming " << screen().board().is_claiming_reward
                               << " gathering " << screen().is_gathering_rewards();
    }
    /// The board position 2 to 12 steps ahead of the pawn whose tile pays `kind`, if any.
    static std::optional<int> reachable(dice_roll_type kind) {
        const int size = provider().board_size();
        for (int steps = dice_data_provider::c_min_steps; steps <= dice_data_provider::c_max_steps; ++steps) {
            // The ring wraps: on 24 tiles, 7 steps from tile 20 lead to (20 + 7) % 24 = 3. The
            // nearest match is returned.
            const int index = (state().current_tile_index + steps) % size;
            if (const tile_data* tile = provider().tile_at(index); tile && get_dice_tile_type(tile->type) == kind)
                return index;
        }
        // Callers treat this as "roll anyway", since a roll moves the pawn and brings other tiles
        // into reach.
        return std::nullopt;
    }
    /// Rolls until the pawn has landed on a tile of that kind once; returns the roll that did.
    roll_outcome land_on(dice_roll_type kind) {
        for (int tries = 0; tries < 20; ++tries) {
            // Worked out again on each try, because the last roll moved the pawn.
            const std::optional<int> target = reachable(kind);
            if (target)
                provider().set_predefined_rolls(*target, 1);
            const int rolls = state().dice_rolls_count;
            game.tap("m_go");
            EXPECT_EQ(state().dice_rolls_count, rolls + 1) << "taken in the frame of the tap";
            // Must be copied before the board settles, since the roll counts as unresolved only
            // until its showing is over.
            const roll_outcome taken = *provider().unresolved_roll();
            collect_and_settle();
            if (taken.type == kind)
                return taken;
        }
        // A fatal assertion cannot be used in a function that returns a value, so the failure is
        // recorded and an empty outcome returned.
        ADD_FAILURE() << "never landed on " << static_cast<int>(kind);
        return {};
    }

    // Declared before the flag and built before the constructor's body, so the game already runs
    // when prepare is called.
    support::saved_game game{{.remote_config = R"({"use_dice_event": true, "show_offer_on_start": false})",
                              .engine = {.date = engine::date_time(std::chrono::seconds(c_a_day_in))}}};
    bool m_tutorial_done;
};

// Made and shown in one frame, the window would stall it: made on the tap that opens it, it is neither shown nor drawn
// in that frame, its ring of tiles comes in a frame of its own, and it is drawn unseen before it is shown, every tile
// bound by then and showing what the round pays.
TEST_F(dice_window, made_on_a_tap_it_comes_over_frames_of_its_own_with_every_tile_bound_before_it_is_drawn) {
    coroutines::execute(window<dice_event_controller>()->show_and_wait());
    dice_event_controller& made = screen();
    EXPECT_FALSE(made.is_active()) << "not drawn in the frame that makes it";
    EXPECT_TRUE(made.board().tiles().empty());
    // Counts the single frames stepped until the window is both active and no longer fully
    // transparent; the limit of 10 ends the loop if that never comes.
    int frames = 0;
    // Seen at last; from its first frame on the screen, unseen, it counts as shown.
    const auto seen = [&] { return made.is_active() && made.self().opacity() > 0; };
    for (; frames < 10 && !seen(); ++frames) {
        game.driver().step();
        // Checked in every frame in which the window is active, including those where its opacity
        // is still zero: the ring must be complete from the first of them.
        if (made.is_active()) {
            EXPECT_EQ(made.board().tiles().size(), static_cast<std::size_t>(provider().board_size())) << frames;
            EXPECT_TRUE(made.is_shown()) << frames;
        }
        game.driver().runtime().draw();
    }
    EXPECT_TRUE(made.is_shown());
    EXPECT_GE(frames, 3) << "its tiles, its drawing unseen and its showing each take a frame";
    game.run(1);
    for (int i = 0; i < provider().board_size(); ++i) {
        const tile_data* entry = provider().tile_at(i);
        // A tile shows its value times the board's current factor, so 25 at a factor of 2 reads
        // "50". A position without an entry or with a negative value shows no text, while zero
        // shows "0".
        EXPECT_EQ(made.board().tiles().at(static_cast<std::size_t>(i))->shown_value(),
                  entry && entry->value >= 0 ? std::to_string(entry->value * made.board().current_factor()) : "")
            << i;
    }
    EXPECT_TRUE(made.board().tiles().at(static_cast<std::size_t>(state().current_tile_index))->is_highlighted());
    const int rolls = state().dice_rolls_count;
    game.tap("m_go");
    EXPECT_EQ(state().dice_rolls_count, rolls + 1);
    collect_and_settle();
}

TEST_F(dice_window, a_roll_is_paid_before_the_pawn_moves_and_a_kill_neither_refunds_nor_repeats_it) {
    open();
    const int dice = state().current_energy;
    game.tap("m_go");
    ASSERT_TRUE(provider().is_roll_in_progress());
    // A roll costs one die, and a landing on a dice tile pays at once. From 30 dice, a landing
    // that pays 5 leaves 30 - 1 + 5 = 34, and any other landing leaves 29.
    EXPECT_EQ(
        state().current_energy,
        dice - 1 +
            (provider().unresolved_roll()->type == dice_roll_type::add_dice ? provider().unresolved_roll()->value : 0))
        << "charged and paid in the frame of the tap";
    // Noted after the tap and before the kill, so they already hold the payout; the new run must
    // load exactly these.
    const int chips = state().current_etherchips;
    const int tile = state().current_tile_index;
    const int energy = state().current_energy;

    game.kill();
    game.start();
    prepare();
    EXPECT_EQ(state().current_energy, energy);
    EXPECT_EQ(state().current_etherchips, chips);
    EXPECT_EQ(state().current_tile_index, tile);
    open();
    EXPECT_FALSE(provider().is_roll_in_progress()) << "a new run owes no showing";
    game.tap("m_go");
    // One roll from before the kill and one from after it: the count was saved too.
    EXPECT_EQ(state().dice_rolls_count, 2);
    collect_and_settle();
}

// While the pawn hops or its tile is paid no roll can start: the button is greyed and takes no tap, and it is ready
// again as soon as the board is free, so no tap on it is lost without a sign.
TEST_F(dice_window, the_roll_button_is_greyed_while_the_pawn_moves_and_ready_once_it_is_free) {
    open();
    ASSERT_TRUE(screen().go_button().is_interactable());
    game.tap("m_go");
    ASSERT_TRUE(screen().board().is_moving());
    EXPECT_FALSE(screen().go_button().is_interactable()) << "greyed while the pawn hops";
    EXPECT_FALSE(game.can_tap("m_go"));
    const int rolls = state().dice_rolls_count;
    collect_and_settle();
    // The button follows the board with its own update, so it is given a moment after the board
    // comes free.
    game.run(0.1);
    EXPECT_TRUE(screen().go_button().is_interactable()) << "ready once the board is free";
    game.tap("m_go");
    EXPECT_EQ(state().dice_rolls_count, rolls + 1) << "the next tap rolls";
    collect_and_settle();
}

TEST_F(dice_window, every_kind_of_tile_shows_what_the_roll_paid_and_then_lets_the_next_roll_go) {
    open();
    for (const dice_roll_type kind :
         {dice_roll_type::add_ether, dice_roll_type::add_dice, dice_roll_type::add_gold, dice_roll_type::add_gift,
          dice_roll_type::run_lucky_wheel, dice_roll_type::run_mini_slot}) {
        // Noted before the first roll, so a wheel or mini slot run counts whether that roll lands
        // on it by itself or land_on brings it about.
        const int wheels = state().wheel_rolls_count;
        const int mini_slots = state().mini_slot_rolls_count;
        const std::int64_t gold = common().gold;
        const int chips = state().current_etherchips;
        game.tap("m_go");
        const roll_outcome first = *provider().unresolved_roll();
        // Read right after the tap, when the payout is already booked. The values must be the same
        // once the showing is over.
        const int chips_paid = state().current_etherchips;
        const std::int64_t gold_paid = common().gold;
        collect_and_settle();
        EXPECT_EQ(state().current_etherchips, chips_paid) << "the showing pays nothing more";
        EXPECT_EQ(common().gold, gold_paid);
        // The first roll may land on any kind of tile, so it is only certain that nothing was
        // taken away.
        EXPECT_GE(chips_paid, chips);
        EXPECT_GE(gold_paid, gold);
        if (first.type != kind)
            land_on(kind);
        EXPECT_EQ(screen().chips_text().empty(), false);
        if (kind == dice_roll_type::run_lucky_wheel)
            EXPECT_GT(state().wheel_rolls_count, wheels);
        if (kind == dice_roll_type::run_mini_slot)
            EXPECT_GT(state().mini_slot_rolls_count, mini_slots);
        // Whatever the landing opened must be gone, or it would cover the board for the next roll.
        EXPECT_FALSE(screen().gift_node().is_active());
        EXPECT_FALSE(screen().mini_slot_node().is_active());
        EXPECT_FALSE(is_window_shown<slot_wheel_controller>());
    }
}

TEST_F(dice_window, the_gift_box_opens_on_the_picture_of_what_it_holds) {
    open();
    std::set<gift_tile_reward_type> kinds;
    // A gift's content is not chosen here, only the tile, so the loop goes on until the set holds
    // three different kinds or 40 rolls are spent.
    for (int tries = 0; tries < 40 && kinds.size() < 3; ++tries) {
        const std::optional<int> target = reachable(dice_roll_type::add_gift);
        if (target)
            provider().set_predefined_rolls(*target, 1);
        game.tap("m_go");
        const roll_outcome taken = *provider().unresolved_roll();
        if (taken.type == dice_roll_type::add_gift) {
            // The picture has to be checked while the box is open; collect_and_settle below taps
            // it away.
            game.run_until([] { return screen().gift_node().is_active(); }, 10);
            const std::string held = taken.gift_kind == gift_tile_reward_type::gold          ? "gold"
                                     : taken.gift_kind == gift_tile_reward_type::crypto_coin ? "crypto_coin"
                                                                                             : "time_warp";
            EXPECT_EQ(engine::image(screen().gift_node().child("m_prize")).source(),
                      provider().get_item_reward_icon(held))
                << held;
            kinds.insert(taken.gift_kind);
        }
        collect_and_settle();
    }
    EXPECT_EQ(kinds.size(), 3u) << "every kind of gift was opened";
}

TEST_F(dice_window, a_window_hidden_while_the_pawn_moves_finishes_the_roll_at_its_next_opening) {
    open();
    game.tap("m_go");
    ASSERT_TRUE(provider().is_roll_in_progress());
    const int tile = state().current_tile_index;
    // The round ends its showing: the flows of the window end with it.
    screen().self().set_active(false);
    game.run(1);
    EXPECT_FALSE(screen().board().is_moving()) << "nothing stays moving";
    open();
    game.run(1);
    // No tap was needed: opening the window again is enough to resolve the roll left over from the
    // last showing.
    EXPECT_FALSE(provider().is_roll_in_progress());
    // The state moved to the target tile at the tap, so finishing the showing must not move it a
    // second time.
    EXPECT_EQ(state().current_tile_index, tile);
    game.tap("m_go");
    EXPECT_EQ(state().dice_rolls_count, 2) << "the next roll may follow";
    collect_and_settle();
}

TEST_F(dice_window, a_roll_cut_short_by_a_change_of_scene_is_shown_by_the_new_window_and_holds_back_nothing) {
    // The scene goes while the pawn hops, or while the landing's payout is on the screen.
    for (const dice_roll_type kind : {dice_roll_type::add_ether, dice_roll_type::add_gift,
                                      dice_roll_type::run_mini_slot, dice_roll_type::run_lucky_wheel}) {
        // After 0.2 seconds the pawn is still hopping; after 4 seconds the payout is up.
        for (const double shown_for : {0.2, 4.0}) {
            open();
            const std::optional<int> target = reachable(kind);
            // With no such tile within reach, this pass is spent on an ordinary roll that moves
            // the pawn on.
            if (!target) {
                game.tap("m_go");
                collect_and_settle();
                continue;
            }
            provider().set_predefined_rolls(*target, 1);
            game.tap("m_go");
            ASSERT_TRUE(provider().is_roll_in_progress());
            // A copy, not a reference, so that it keeps the values from the moment of the tap
            // while the live state goes on.
            const dice_state paid = state();
            game.run(shown_for);
            // As a change of world takes the scene with its windows while the round lives on.
            screen().self().destroy();
            game.run(0.5);
            open();
            collect_and_settle();
            EXPECT_EQ(state().current_etherchips, paid.current_etherchips) << "it was paid when it was taken";
            EXPECT_EQ(state().current_energy, paid.current_energy);
            game.tap("m_go");
            EXPECT_EQ(state().dice_rolls_count, paid.dice_rolls_count + 1)
                << "the new window takes the next roll after kind " << static_cast<int>(kind) << " at " << shown_for;
            collect_and_settle();
        }
    }
}

TEST_F(dice_window, closing_waits_for_auto_rolling_and_a_round_that_ends_closes_the_window_after_its_payout) {
    open();
    // Holding the button starts auto-rolling, whereas a tap makes a single roll.
    game.driver().hold(game.driver().find("m_go")->point, 1);
    game.run(0.2);
    ASSERT_TRUE(screen().board().is_auto_moving());
    game.tap("m_close");
    EXPECT_FALSE(screen().board().is_auto_moving()) << "the first press only stops auto-rolling";
    EXPECT_TRUE(screen().is_shown());
    collect_and_settle();
    game.tap("m_close");
    game.run(2);
    EXPECT_FALSE(screen().is_shown());

    open();
    game.tap("m_go");
    // Moving the start back by the round's whole length ends it at once, with the clock left alone
    // and the pawn still on its way.
    state().start_time -= state().duration_sec();
    game.run(1);
    EXPECT_TRUE(screen().is_shown()) << "the landing is shown to its end";
    // The loop does its own tapping because collect_and_settle asks for the provider, which throws
    // once no round is live. It waits for at most 20 seconds.
    for (int second = 0; second < 40 && screen().is_shown(); ++second) {
        game.run(0.5);
        for (const char* control : {"m_gather_btn", "m_ok", "m_run_btn"})
            if (game.can_tap(control))
                game.tap(control);
    }
    EXPECT_FALSE(screen().is_shown());
}

TEST_F(dice_window, with_no_dice_a_tap_on_roll_offers_more_and_a_hold_does_nothing) {
    open();
    state().current_energy = 0;
    state().energy_from_iap = 0;
    // The state was written behind the window's back, so the number it shows is set to match.
    screen().set_energy(0);
    game.run(0.5);
    game.driver().hold(game.driver().find("m_go")->point, 1);
    game.run(1.5);
    EXPECT_FALSE(screen().board().is_auto_moving());
    EXPECT_FALSE(is_window_shown<slot_shop_popup>() || is_window_shown<slot_trigger_offer_popup>());
    game.tap("m_go");
    game.run(1);
    // Which of the offers comes up is left open; one of the three is enough.
    EXPECT_TRUE(is_window_shown<slot_shop_popup>() || is_window_shown<slot_trigger_offer_popup>() ||
                is_window_shown<slot_checkout_booster_popup>());
    EXPECT_EQ(state().dice_rolls_count, 0);
}

/// A new player of the dice event.
class dice_window_tutorial : public dice_window {
protected:
    // Leaves the event's tutorial unfinished and the setting for predefined rolls as the game made
    // it.
    dice_window_tutorial() : dice_window(false) {}

    // Rolls and taps payouts away until the condition holds, for at most 600 passes of half a
    // second, or 300 seconds.
    void roll_until(const std::function<bool()>& done) {
        for (int tries = 0; tries < 600 && !done(); ++tries) {
            game.run(0.5);
            // Asked again after the frames have run, so that no further tap goes out once the
            // awaited step is reached.
            if (done())
                break;
            for (const char* control : {"m_ok", "m_gather_btn", "m_run_btn"})
                if (game.can_tap(control))
                    game.tap(control);
            // Rolls only on a free board, so a payout still on the screen is never mixed with a
            // new roll.
            if (settled() && game.can_tap("m_go"))
                game.tap("m_go");
        }
        ASSERT_TRUE(done()) << "step " << screen().tutorial().running_step() << " stage "
                            << dice_tutorials_controller::current_stage() << " reward "
                            << screen().progress_bar().is_reward_avialble() << " main " << screen().is_main_screen();
    }
};

TEST_F(dice_window_tutorial, a_claim_tapped_before_its_step_points_at_it_leads_on_to_the_roll) {
    open();
    game.run_until([] { return screen().tutorial().running_step() == 2; });
    game.run(1);
    game.tap("m_tasks");
    game.run_until([this] { return game.can_tap("m_claim_button"); });
    // The case depends on the claim button being ready before the tutorial's step 3 points at it,
    // so that is made sure of first.
    ASSERT_NE(screen().tutorial().running_step(), 3);
    const int dice = state().current_energy;
    game.driver().tap(playtest::driver::find("m_claim_button")->point);
    EXPECT_EQ(provider().task_rewards_gathered(), 1);
    // The payment is measured and not assumed; the later check of dice + paid then proves that the
    // tutorial did not pay it again.
    const int paid = state().current_energy - dice;
    EXPECT_GT(paid, 0);
    game.tap("m_close");
    game.run_until([] { return screen().tutorial().running_step() == 4; });
    EXPECT_EQ(state().current_energy, dice + paid) << "paid once";
    EXPECT_EQ(dice_tutorials_controller::current_stage(), 2);
}

TEST_F(dice_window_tutorial, leads_a_new_player_through_the_round_by_taps) {
    open();
    game.run_until([] { return screen().tutorial().running_step() == 2; });
    game.run(1);
    game.tap("m_tasks");
    game.run_until([] { return screen().tutorial().running_step() == 3; });
    game.tap("m_claim_button");
    collect_and_settle();
    game.tap("m_close");
    game.run_until([] { return screen().tutorial().running_step() == 4; });
    EXPECT_FALSE(game.can_tap("m_factor")) << "only the go button takes taps";
    game.tap("m_go");
    EXPECT_FALSE(screen().board().is_auto_moving());
    EXPECT_EQ(state().dice_rolls_count, 1);
    // How many rolls this takes depends on where the pawn lands, so the condition is the step and
    // not a count.
    roll_until([] { return screen().tutorial().running_step() == 5; });
    const int claimed = state().last_clamed_reward_index;
    game.tap("m_reward_button");
    collect_and_settle();
    EXPECT_EQ(state().last_clamed_reward_index, claimed + 1) << "one milestone a press";
    // Each press claims one milestone, so the rest are cleared one by one before step 6 is
    // awaited.
    while (screen().progress_bar().is_reward_avialble()) {
        game.tap("m_reward_button");
        collect_and_settle();
    }
    game.run_until([] { return screen().tutorial().running_step() == 6; }, 20);
    game.tap("m_reward_button");
    game.run(1);
    game.tap("m_close");
    game.run_until([] { return screen().tutorial().running_step() == 8; }, 20);
    game.tap("m_shop");
    game.run(1);
    // Opening the shop completes the tutorial; closing the windows is no longer part of it.
    EXPECT_TRUE(dice_tutorials_controller::is_finished());
    game.tap("m_close");
    game.run(1);
    // The first close was for the shop; this one is for the event window itself.
    game.tap("m_close");
    game.run_until([] { return !screen().is_shown(); });
    EXPECT_FALSE(screen().tutorial().self().is_active()) << "the tutorial is not played twice";
}

} // namespace
} // namespace orvanta

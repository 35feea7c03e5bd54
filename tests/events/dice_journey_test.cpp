#include "app/save/application.h"
#include "economy/logic.h"
#include "economy/shorthands.h"
#include "events/big/big_events_api.h"
#include "events/big/enter_big_event_controller.h"
#include "events/big/slot_leaderboard_popups.h"
#include "events/big/slot_progress_bar.h"
#include "events/dice/dice_data_provider.h"
#include "events/dice/dice_event_controller.h"
#include "events/dice/dice_game_controller.h"
#include "events/dice/dice_tutorials_controller.h"
#include "foundation/localization/localization.h"
#include "foundation/text/time_text.h"
#include "foundation/ui/controllers_holder.h"
#include "services/ui/tutorial/overlays.h"
#include "support/test_game.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <set>
#include <string_view>

namespace orvanta {
namespace {

using big_event_type = big_events_api::big_event_type;
using dice::dice_roll_type;
using shorthands::common;

/// A player past the first lessons, on the shipped settings, in which the slot's and the dice's rounds take turns.
/// From here on the test gives only time and taps, and steers the dice where a player's luck would take long.
class dice_journey : public testing::Test {
protected:
    static big_events_api& events() { return big_events_api::instance(); }
    static dice::dice_data_provider& round() {
        dice::dice_data_provider* live = events().data_provider<dice::dice_data_provider>();
        if (!live)
            throw std::runtime_error("no dice round");
        return *live;
    }
    static dice::dice_event_controller& screen() { return *window<dice::dice_event_controller>(); }

    /// Closes the other popups that come by themselves, such as the offers of a start, until it shows.
    void wait_for_text(std::string_view key) {
        const std::string text = localization::localize(key);
        for (int tries = 0; !game.shows(text); ++tries) {
            if (tries == 60)
                throw std::runtime_error("never shown: " + text + "\n" + game.describe_screen());
            game.run(0.5);
            if (!is_window_shown<enter_dice_event_controller>() && !is_window_shown<enter_slot_event_controller>() &&
                game.can_tap("m_close"))
                game.tap("m_close");
        }
    }
    /// Taps on through the popups of a reward set or a landing.
    void collect(std::initializer_list<std::string_view> answers = {"m_gather_btn", "m_ok", "m_run_btn"}) {
        for (int quiet = 0; quiet < 5; ++quiet) {
            game.run(0.5);
            for (const std::string_view answer : answers) {
                if (game.can_tap(answer)) {
                    game.tap(answer);
                    quiet = 0;
                    break;
                }
            }
        }
    }
    void come_back() {
        game.start();
        collect({"m_close", "m_ok"});
    }
    static bool board_is_free() {
        return is_window_shown<dice::dice_event_controller>() && !round().is_roll_in_progress() &&
               !screen().board().is_moving() && !screen().is_gathering_rewards();
    }
    /// A roll, with everything that its landing shows taken.
    void roll() {
        game.tap("m_go");
        for (int second = 0; second < 60 && !board_is_free(); ++second)
            collect();
        ASSERT_TRUE(board_is_free()) << game.describe_screen();
    }
    /// Steers the next roll onto a tile of that kind, when one is within reach.
    static void steer(dice_roll_type kind) {
        for (int steps = dice::dice_data_provider::c_min_steps; steps <= dice::dice_data_provider::c_max_steps;
             ++steps) {
            const int index = (round().state().current_tile_index + steps) % round().board_size();
            if (const tile_data* tile = round().tile_at(index); tile && dice::get_dice_tile_type(tile->type) == kind) {
                round().set_predefined_rolls(index, 1);
                return;
            }
        }
    }
    /// Closes what is open over the main screen, the window last.
    void leave_the_window() {
        for (int taps = 0; taps < 6 && is_window_shown<dice::dice_event_controller>(); ++taps) {
            if (game.can_tap("m_close"))
                game.tap("m_close");
            game.run(1);
        }
        ASSERT_FALSE(is_window_shown<dice::dice_event_controller>()) << game.describe_screen();
    }
    /// Once the step's message has come in.
    void expect_hand_on_its_control() {
        game.run(0.5);
        EXPECT_EQ(support::hand_off_its_control(), "") << "step " << screen().tutorial().running_step();
        EXPECT_EQ(support::tutorial_step_amiss(game, "dice", screen().tutorial().running_step(), "dice_hand"), "");
    }
    void open_the_window_from_the_side() {
        game.tap("m_dice_event");
        game.run(1.5);
    }
    /// To the start of the next round of that event, six hours before it first.
    void away_to_the_next_round_of(big_event_type type) {
        for (int weeks = 0; weeks < 3; ++weeks) {
            if (const std::int64_t left = events().current_event_time_left_sec(); left > 0)
                game.away(static_cast<double>(left + 60));
            game.away(static_cast<double>(events().current_event_time_to_start_sec() - 6 * helpers::c_hour));
            game.restart();
            if (logic::get_scheduled_big_event_type_to_announce() == type)
                return;
            game.away(static_cast<double>(events().current_event_time_to_start_sec() + helpers::c_hour));
        }
        FAIL() << "no round of that event in three weeks";
    }

    support::played_game game{{.settings = R"({"stand_ins": {"store": {"ask": true}}})"},
                              [] { support::skip_tutorials(); }};
};

TEST_F(dice_journey, a_lesson_left_at_a_step_plays_that_step_again_and_one_skipped_never_shows) {
    away_to_the_next_round_of(big_event_type::dice);
    game.away(6.0 * helpers::c_hour + 60);
    wait_for_text("DICE_ENTER_TEXT");
    // After a start the round's banner leads in again.
    const auto enter = [this] {
        game.run(2);
        if (game.can_tap("m_go_to_button"))
            game.tap("m_go_to_button");
        else
            open_the_window_from_the_side();
        game.run(1);
    };
    enter();
    game.run_until([] { return screen().tutorial().running_step() == 2; }, 10);
    game.kill();
    come_back();

    // Left at the prizes' step: no milestone is ready, so it begins at once on the next opening.
    events().set_event_tutor_stage(big_event_type::dice, 4);
    enter();
    game.run_until([] { return screen().tutorial().running_step() == 6; }, 10);
    expect_hand_on_its_control();
    game.kill();
    come_back();
    EXPECT_EQ(dice::dice_tutorials_controller::current_stage(), 4) << "nothing of the step left is saved";

    events().set_event_tutor_stage(big_event_type::dice, -1);
    enter();
    EXPECT_TRUE(dice::dice_tutorials_controller::is_finished());
    EXPECT_FALSE(screen().tutorial().self().is_active());
    EXPECT_TRUE(game.can_tap("m_go")) << "no step holds the board";
    EXPECT_EQ(engine::image(hand::instance()->self().child("m_image")).source().find("dice_hand"), std::string::npos);
}

TEST_F(dice_journey, a_player_meets_the_board_by_taps_and_keeps_every_prize_through_kills) {
    away_to_the_next_round_of(big_event_type::dice);
    wait_for_text("DICE_ANNOUNCE_TEXT");
    EXPECT_FALSE(game.can_tap("m_go_to_button")) << "nothing to enter yet";
    game.tap("m_close");

    // The round begins while the player is away, and its banner leads in on the return.
    game.away(6.0 * helpers::c_hour + 60);
    ASSERT_EQ(events().current_event_type(), big_event_type::dice);
    wait_for_text("DICE_ENTER_TEXT");
    game.run(0.5);
    EXPECT_EQ(support::hand_off_its_control(), "") << "the way in";
    game.tap("m_go_to_button");
    game.run(1);
    ASSERT_TRUE(is_window_shown<dice::dice_event_controller>()) << game.describe_screen();

    // The tutorial: the tasks and a claim, a roll, a milestone, the prizes and the shop.
    game.run_until([] { return screen().tutorial().running_step() == 2; }, 10);
    expect_hand_on_its_control();
    game.tap("m_tasks");
    game.run_until([] { return screen().tutorial().running_step() == 3; }, 10);
    expect_hand_on_its_control();
    const int dice_before_task = round().state().current_energy;
    game.tap("m_claim_button");
    collect();
    EXPECT_GT(round().state().current_energy, dice_before_task) << "the task paid its dice";
    game.tap("m_close");
    game.run_until([] { return screen().tutorial().running_step() == 4; }, 10);
    expect_hand_on_its_control();
    roll();
    for (int rolls = 0; rolls < 30 && screen().tutorial().running_step() != 5; ++rolls)
        if (game.can_tap("m_go"))
            roll();
    game.run_until([] { return screen().tutorial().running_step() == 5; }, 20);
    expect_hand_on_its_control();
    game.tap("m_reward_button");
    collect();
    while (screen().progress_bar().is_reward_avialble()) {
        game.tap("m_reward_button");
        collect();
    }
    game.run_until([] { return screen().tutorial().running_step() == 6; }, 20);
    expect_hand_on_its_control();
    game.tap("m_reward_button");
    game.run(1);
    game.tap("m_close");
    game.run_until([] { return screen().tutorial().running_step() == 8; }, 20);
    expect_hand_on_its_control();
    game.tap("m_shop");
    game.run(1);
    ASSERT_TRUE(dice::dice_tutorials_controller::is_finished());
    EXPECT_EQ(engine::image(hand::instance()->self().child("m_image")).source().find("dice_hand"), std::string::npos)
        << "the usual hand is back";
    game.tap("m_close");
    game.run(1);
    ASSERT_TRUE(is_window_shown<dice::dice_event_controller>());

    // Rolls at every factor, and every kind of tile.
    round().state().current_energy = 2000;
    round().mark_dirty();
    game.run(1);
    std::set<int> factors;
    for (std::size_t each = 0; each < round().model().factors.size(); ++each) {
        factors.insert(screen().board().current_factor());
        const int dice = round().state().current_energy;
        const int charged = screen().board().current_factor();
        game.tap("m_go");
        EXPECT_LE(round().state().current_energy,
                  dice - charged +
                      round().unresolved_roll()->value * (round().unresolved_roll()->type == dice_roll_type::add_dice))
            << "charged by the factor";
        EXPECT_EQ(round().unresolved_roll()->factor, charged);
        for (int second = 0; second < 60 && !board_is_free(); ++second)
            collect();
        game.tap("m_factor");
    }
    EXPECT_EQ(factors.size(), round().model().factors.size());
    while (screen().board().current_factor() != 1)
        game.tap("m_factor");
    std::set<dice_roll_type> landed;
    for (int rolls = 0; rolls < 80 && landed.size() < 6; ++rolls) {
        for (const dice_roll_type kind :
             {dice_roll_type::add_ether, dice_roll_type::add_dice, dice_roll_type::add_gold, dice_roll_type::add_gift,
              dice_roll_type::run_lucky_wheel, dice_roll_type::run_mini_slot})
            if (!landed.contains(kind)) {
                steer(kind);
                break;
            }
        game.tap("m_go");
        landed.insert(round().unresolved_roll()->type);
        for (int second = 0; second < 60 && !board_is_free(); ++second)
            collect();
    }
    EXPECT_EQ(landed.size(), 6u) << "every kind of tile";

    // Leave and come back: the pawn stands where it landed, also after a kill in the middle of a roll.
    game.tap("m_go");
    const int tile = round().state().current_tile_index;
    const int rolls = round().state().dice_rolls_count;
    game.run(0.4);
    game.kill();
    come_back();
    EXPECT_EQ(round().state().current_tile_index, tile);
    EXPECT_EQ(round().state().dice_rolls_count, rolls) << "neither refunded nor repeated";

    // Every kind of pack of the shop, from the side button.
    open_the_window_from_the_side();
    game.tap("m_shop");
    const std::int64_t gold = common().gold;
    game.tap("dice_pack_1/m_buy_button");
    collect();
    EXPECT_EQ(round().shop_item_today_purchases_count("dice_pack_1"), 1);
    const int before_ad = round().state().current_energy;
    game.tap("dice_pack_2/m_buy_button");
    game.run(3.5);
    game.tap("ad_done");
    collect();
    EXPECT_GT(round().state().current_energy, before_ad) << "the ad's pack";
    common().gold += 200;
    const std::int64_t gold_before = common().gold;
    game.tap("dice_pack_3/m_buy_button");
    collect();
    EXPECT_LT(common().gold, gold_before) << "the gold pack costs gold";
    const int before_store = round().state().current_energy;
    game.tap("dice_pack_5/m_buy_button");
    game.tap("store_confirm");
    collect();
    const int store_dice = round().state().current_energy - before_store;
    EXPECT_GT(store_dice, 0) << "granted with its payment";
    game.kill();
    come_back();
    EXPECT_EQ(round().state().current_energy, before_store + store_dice) << "once";
    EXPECT_GE(common().gold, gold);

    // Out of dice, the trigger offer.
    open_the_window_from_the_side();
    round().state().current_energy = 0;
    round().state().energy_from_iap = 0;
    round().mark_dirty();
    game.run(1);
    game.tap("m_go");
    wait_for_text("DICE_OFFER_TITLE");
    game.tap("m_buy_button");
    game.tap("store_confirm");
    collect();
    EXPECT_GT(round().state().current_energy, 0);
    EXPECT_FALSE(round().get_active_trigger_offer_pack()) << "its purchase ends the offer";

    // The last day: the booster opens by itself and leads to the shop.
    leave_the_window();
    game.away(static_cast<double>(events().current_event_time_left_sec() - 20 * helpers::c_hour));
    collect({"m_close", "m_ok"});
    open_the_window_from_the_side();
    game.run(3);
    game.tap("m_redeem_button");
    game.run(1);
    EXPECT_TRUE(game.can_tap("dice_pack_5/m_buy_button")) << game.describe_screen();
    leave_the_window();

    // The round ends while the window is open: it closes by itself after the last landing.
    game.away(static_cast<double>(events().current_event_time_left_sec() - 30));
    collect({"m_close", "m_ok"});
    open_the_window_from_the_side();
    game.tap("m_go");
    for (int second = 0; second < 80 && is_window_shown<dice::dice_event_controller>(); ++second)
        collect();
    EXPECT_FALSE(is_window_shown<dice::dice_event_controller>());
    EXPECT_EQ(events().data_provider<dice::dice_data_provider>(), nullptr) << "the round is over";

    // The next week is the slot's; its round ends while the game is closed, and the dice's comes after it.
    away_to_the_next_round_of(big_event_type::slot);
    game.away(6.0 * helpers::c_hour + 60);
    EXPECT_EQ(events().current_event_type(), big_event_type::slot);
    // The dice round's result comes first, and only once.
    for (int tries = 0; tries < 60 && !is_window_shown<slot_leaderboard_reward_popup>(); ++tries) {
        game.run(0.5);
        if (!is_window_shown<slot_leaderboard_reward_popup>() && game.can_tap("m_close"))
            game.tap("m_close");
    }
    ASSERT_TRUE(is_window_shown<slot_leaderboard_reward_popup>()) << game.describe_screen();
    game.tap("m_collect");
    game.run(1);
    EXPECT_FALSE(events().has_pending_leaderboard_reward(big_event_type::dice));
    wait_for_text("SLOT_ENTER_TEXT");
    EXPECT_TRUE(game.can_tap("m_go_to_button")) << "a first entry of the casino leads in";
    away_to_the_next_round_of(big_event_type::dice);
    game.away(6.0 * helpers::c_hour + 60);
    EXPECT_EQ(events().current_event_type(), big_event_type::dice);
    EXPECT_TRUE(round().is_new()) << "a fresh round";

    // This round ends while the game is closed: the next start concludes it.
    round().state().current_etherchips = 500;
    round().save_state();
    const double past_its_end = static_cast<double>(events().current_event_time_left_sec() + 60);
    game.quit();
    game.start(past_its_end);
    game.run(2);
    EXPECT_EQ(events().data_provider<dice::dice_data_provider>(), nullptr) << "concluded at the start";
    EXPECT_FALSE(dice::dice_data_provider::does_state_exist()) << "its saved round is gone";
}

} // namespace
} // namespace orvanta

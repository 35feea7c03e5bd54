/*
 * Drives dice_data_provider through whole rolls and checks what each one charges, pays, counts,
 * saves and logs. A test sets fields of round.state() directly, scripts or draws a roll, then
 * compares the returned roll_outcome with the changed state and the credited currencies. The
 * charge and the prize are both booked inside roll(), minigames included; mark_roll_resolved()
 * only ends the wait for the pawn, and until it is called the next roll is refused. Rule tests run
 * on a round_bench, while tests of saving and reporting run in a saved_game that can be killed and
 * started again.
 */
#include "app/save/application.h"
#include "app/time/network_time.h"
#include "economy/rewards_mediator.h"
#include "events/big/big_event_kinds.h"
#include "events/dice/dice_data_provider.h"
#include "events/round_bench.h"
#include "foundation/data/serializer.h"
#include "platform/preferences.h"
#include "support/test_game.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace orvanta::dice {
namespace {

using ids = data::rewards_mediator;

/// 2024-01-09 12:00 UTC, a Tuesday noon, when the built-in schedule starts a dice round.
constexpr std::int64_t c_round_start = 1'704'196'800 + 7 * 86400;

// Looked up on each call rather than kept, so a reading taken after game.start() is of the
// restarted game's data.
common_data& common() {
    return application::common();
}

// Used for the first round and again after each restart, where the provider must pick up the saved
// round instead of beginning a new one.
std::unique_ptr<dice_data_provider> open_round() {
    return std::make_unique<dice_data_provider>(dice_model::load(), network_time::now_seconds());
}

/// A roll that lands on that board position from the start tile.
roll_outcome roll_to(dice_data_provider& round, int board_index, int factor) {
    // Going back to the start tile makes the board index equal to the number of steps. The index
    // must therefore lie between 2 and 12, the reach of one throw. Index and id are set together
    // so that they name the same tile.
    round.state().current_tile_index = 0;
    round.state().current_tile_id = 0;
    round.set_predefined_rolls(board_index, 1);
    roll_outcome outcome = round.roll(factor);
    // Stands in for the window telling that the pawn has landed. Without it the next call would be
    // refused with roll_unresolved, so a test of an unfinished roll must call round.roll() itself.
    round.mark_roll_resolved();
    return outcome;
}

/// A round of the shipped model on the built-in tables at its start, on a bench of the test's own: no game is started.
class dice_round : public testing::Test {
protected:
    /// On the remote values `remote`, a JSON object.
    explicit dice_round(const std::string& remote = "{}") {
        // The schedule and the remote values are put in place first, because the provider is built
        // from the bench's sources.
        bench.schedule->start = c_round_start;
        bench.remote(remote);
        round = std::make_unique<dice_data_provider>(dice_model::load(), c_round_start, bench.sources());
    }

    // The qualified name is needed: inside the class a plain roll_to finds this member, which
    // hides the free function.
    roll_outcome roll_to(int board_index, int factor = 1) { return dice::roll_to(*round, board_index, factor); }
    /// What the wallet was credited so far.
    std::int64_t gold() const { return bench.credited_of(ids::c_gold_id); }
    std::int64_t warps() const { return bench.credited_of(ids::c_time_warp_express_id); }
    std::int64_t coins() const { return bench.credited_of(ids::c_crypto_coin_id); }

    // Declared before the round so that it is destroyed after it; the provider is built on this
    // bench's sources.
    support::round_bench bench{big_event_kind_of(big_event_type::dice), c_round_start};
    std::unique_ptr<dice_data_provider> round;
};

/// The same round in the game, for what takes the game: a kill, the attribution journal, remote values.
class dice_round_in_game : public testing::Test {
protected:
    // The game is started in the initialiser list, so it is already running when the body opens
    // the round on it.
    explicit dice_round_in_game(std::string remote_config = "{}") : game({.remote_config = std::move(remote_config)}) {
        round = open_round();
    }

    roll_outcome roll_to(int board_index, int factor = 1) { return dice::roll_to(*round, board_index, factor); }

    // Must stay above the round: members are built in this order and destroyed in reverse, so the
    // round goes while the game still exists.
    support::saved_game game;
    std::unique_ptr<dice_data_provider> round;
};

TEST_F(dice_round, the_tutorial_script_lands_where_it_says_pays_its_minigames_and_leaves_the_counters_alone) {
    // The built-in script plays only with this switch on. Rolls given through
    // set_predefined_rolls(), as in roll_to(), are used without it.
    round->set_allow_predefined_rolls(true);
    const std::vector<int> tiles = {4, 9, 15, 21, 2, 13, 17, 23, 9, 15};
    // Each step count leads from one tile to the next on a ring of 24: the start tile 1 + 3 is
    // tile 4, and 21 + 5 = 26 wraps to tile 2.
    const std::vector<int> steps = {3, 5, 6, 6, 5, 11, 4, 6, 10, 6};
    std::vector<int> landed, walked;
    std::vector<std::pair<int, int>> mini_slots;
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        const roll_outcome outcome = round->roll(1);
        ASSERT_TRUE(outcome.rolled());
        landed.push_back(outcome.tile_id);
        walked.push_back(outcome.steps);
        // The path needs the board size to wrap past the last position; its last element must be
        // the position where the roll landed.
        ASSERT_EQ(outcome.path(round->board_size()).back(), outcome.to_index);
        if (outcome.type == dice_roll_type::run_mini_slot)
            mini_slots.emplace_back(outcome.mini_slot_reward_index, outcome.mini_slot_factor_index);
        if (outcome.type == dice_roll_type::run_lucky_wheel)
            EXPECT_EQ(outcome.wheel_cell, 3);
        round->mark_roll_resolved();
    }
    EXPECT_EQ(landed, tiles);
    EXPECT_EQ(walked, steps);
    EXPECT_EQ(mini_slots, (std::vector<std::pair<int, int>>{{1, 1}, {3, 0}}));
    // Scripted rolls bypass the bookkeeping of a drawn one, which would leave a pass count behind
    // on the tiles of the type it landed on.
    for (const dice_game_tile_state& tile : round->state().dice_game_tile_states)
        EXPECT_TRUE(tile.guarantee == 0 && tile.pass == 0) << "tile " << tile.id;

    // Chips 25 + 100 x 3 + 400 + 200 + 25 + 200 + 500 x 1 + 400; dice 100 - 10, + 4 from the wheel, + 2 from a tile.
    const dice_state& state = round->state();
    EXPECT_EQ(state.current_etherchips, 2050);
    EXPECT_EQ(state.current_energy, 96);
    EXPECT_EQ(state.dice_rolls_count, 10);
    EXPECT_EQ(state.wheel_rolls_count, 1);
    EXPECT_EQ(state.mini_slot_rolls_count, 2);
    EXPECT_EQ(round->get_task_status("make_spins").current_value, 10);
    EXPECT_FALSE(round->is_next_roll_predefined());
}

TEST_F(dice_round, every_tile_pays_the_factor_charged_into_the_right_account) {
    struct paid {
        const char* what;
        int board_index;
        // A cell or pair of -1 belongs to a case whose tile does not run that minigame. The loop
        // still hands it to the setters, but no expectation rests on it.
        int wheel_cell = -1;
        std::pair<int, int> mini_slot = {-1, -1};
        int chips = 0, dice = 0, gold = 0, warps = 0;
    };
    // Factor 5, from the start tile; the shipped board's positions 2 to 8 are tiles 3 to 9.
    const paid cases[] = {
        {.what = "chips", .board_index = 2, .chips = 400 * 5},
        {.what = "dice", .board_index = 4, .dice = 2 * 5},
        {.what = "gold", .board_index = 5, .gold = 5},
        {.what = "wheel of chips", .board_index = 6, .wheel_cell = 5, .chips = 1000 * 5},
        {.what = "wheel of dice", .board_index = 6, .wheel_cell = 3, .dice = 4 * 5},
        {.what = "wheel of warps", .board_index = 6, .wheel_cell = 4, .warps = 5},
        {.what = "wheel of gold", .board_index = 6, .wheel_cell = 1, .gold = 5},
        {.what = "mini slot", .board_index = 8, .mini_slot = {2, 1}, .chips = 250 * 5 * 3},
    };
    round->state().current_energy = 1000;
    for (const paid& expected : cases) {
        SCOPED_TRACE(expected.what);
        round->set_predefined_wheel_rolls(expected.wheel_cell, 1);
        round->set_predefined_mini_slot_rolls(expected.mini_slot.first, 1);
        round->set_predefined_mini_slot_wheel_rolls(expected.mini_slot.second, 1);
        // This has to be a copy. A reference would follow the roll and make each difference below
        // zero. Differences are used because the cases share one round, whose balances keep
        // growing.
        const dice_state before = round->state();
        const std::int64_t gold = this->gold(), warps = this->warps();
        const roll_outcome outcome = roll_to(expected.board_index, 5);
        ASSERT_TRUE(outcome.rolled());
        EXPECT_EQ(outcome.factor, 5);
        EXPECT_EQ(round->state().current_etherchips - before.current_etherchips, expected.chips);
        // The charge equals the factor, whatever the prize. The dice tile gives 2 x 5 - 5 = 5
        // more, the wheel of dice 4 x 5 - 5 = 15 more, and the other cases end 5 dice lower.
        EXPECT_EQ(round->state().current_energy - before.current_energy, expected.dice - 5);
        EXPECT_EQ(this->gold() - gold, expected.gold);
        EXPECT_EQ(this->warps() - warps, expected.warps);
    }
}

TEST_F(dice_round_in_game, reports_the_dice_a_roll_charged_with_the_balance_before_its_prize) {
    // Reads the journal as one JSON object a line and flattens the parameters of the matching
    // entries into text. An entry with that token must hold its parameters as strings, or
    // get<std::string>() throws.
    const auto reported_energy = [this] {
        std::vector<std::string> found;
        std::istringstream lines(game.folder.read("journal.jsonl"));
        for (std::string line; std::getline(lines, line);)
            if (const auto entry = nlohmann::ordered_json::parse(line); entry.value("token", "") == "hy6rzf") {
                std::string values;
                // The ordered JSON type keeps the parameters in the order they were written, so
                // the expected texts depend on that order. Each pair adds a trailing space, which
                // is why those texts end in one.
                for (const auto& [name, value] : entry["parameters"].items())
                    if (name != "type")
                        values += name + "=" + value.get<std::string>() + " ";
                found.push_back(values);
            }
        return found;
    };
    round->state().current_energy = 50;
    // Position 4 is tile 5, two dice a unit of factor.
    ASSERT_EQ(roll_to(4, 1).value, 2);
    game.run(0.1);
    EXPECT_THAT(reported_energy(),
                testing::Contains("get_spent=spent action_name=roll object_name=5 energy_delta=1 energy_balance=49 "))
        << "the balance after the charge, before the prize";
    // The prize is a second entry with its own balance: 50 - 1 = 49 in the first, then 49 + 2 = 51
    // here. Contains lets other entries stand beside them and does not check their order.
    EXPECT_THAT(reported_energy(),
                testing::Contains("get_spent=get object_name=throw energy_delta=2 energy_balance=51 "));
}

TEST_F(dice_round, a_gift_gives_one_kind_times_the_factor_and_never_the_same_rare_kind_twice) {
    round->state().current_energy = 1000;
    // Starts as none so that the first gift has nothing to repeat.
    gift_tile_reward_type last = gift_tile_reward_type::none;
    int express_streak = 0;
    for (int gift = 0; gift < 40; ++gift) {
        const std::int64_t gold = this->gold(), warps = this->warps(), coins = this->coins();
        const roll_outcome outcome = roll_to(7, 2);
        ASSERT_EQ(outcome.type, dice_roll_type::add_gift);
        // Listed in the order of the gift kinds' enum values, since the kind is used as an index
        // here and in the ranges below. Reordering either side breaks the match.
        const std::int64_t paid[] = {this->warps() - warps, this->gold() - gold, this->coins() - coins};
        // The subtraction is unsigned: a kind of value 0 wraps to a huge number, so the bound
        // check stops the test before the arrays are indexed.
        const auto kind = static_cast<std::size_t>(outcome.gift_kind) - 1;
        ASSERT_LT(kind, 3u);
        EXPECT_EQ(paid[kind], outcome.gift_amount);
        // Two zeros among three differences mean that exactly one account was credited.
        EXPECT_EQ(std::ranges::count(paid, 0), 2);
        // Least and greatest amount for one unit of factor. At factor 2 that allows exactly 2
        // warps, 2 to 4 gold, or 4 to 6 coins.
        const std::pair<int, int> range[] = {{1, 1}, {1, 2}, {2, 3}};
        EXPECT_GE(outcome.gift_amount, 2 * range[kind].first);
        EXPECT_LE(outcome.gift_amount, 2 * range[kind].second);
        // Gold and coins may not follow themselves. Time warps may, but the streak counted below
        // must not pass two.
        if (outcome.gift_kind != gift_tile_reward_type::express_time_warp)
            EXPECT_NE(outcome.gift_kind, last);
        express_streak = outcome.gift_kind == gift_tile_reward_type::express_time_warp ? express_streak + 1 : 0;
        EXPECT_LE(express_streak, 2);
        last = outcome.gift_kind;
    }
}

TEST_F(dice_round, a_due_tile_of_the_highest_priority_wins_and_freezes_the_other_guarantees) {
    dice_state& state = round->state();
    // Within reach of the start tile: a due lucky wheel (priority 7) at position 6 and a due gift (8) at 7.
    state.dice_game_tile_states.at(6).guarantee = 20;
    state.dice_game_tile_states.at(7).guarantee = 70;
    state.dice_game_tile_states.at(2).guarantee = 50;
    const roll_outcome outcome = round->roll(1);
    EXPECT_EQ(outcome.tile_id, 8);
    // Winning resets every gift tile on the board, not only the one landed on: the guarantee drops
    // to 0 and the pass count starts at 8.
    for (const dice_game_tile_state& tile : state.dice_game_tile_states)
        if (tile.type == dice_roll_type::add_gift)
            EXPECT_TRUE(tile.guarantee == 0 && tile.pass == 8) << "tile " << tile.id;
    // The wheel was due as well and lost on priority alone. It keeps its 20, so it is still due on
    // a later roll.
    EXPECT_EQ(state.dice_game_tile_states.at(6).guarantee, 20);
    EXPECT_EQ(state.dice_game_tile_states.at(2).guarantee, 50);
}

TEST_F(dice_round, blocked_tiles_stay_out_of_the_draw_until_every_tile_in_reach_is_blocked) {
    // The draw is random, so one landing on position 10 would prove little; twenty in a row leave
    // hardly any room for luck.
    for (int trial = 0; trial < 20; ++trial) {
        dice_state& state = round->state();
        state.current_tile_index = 0;
        // The previous trial's roll leaves counters behind, so each trial clears them before it
        // sets its own.
        for (dice_game_tile_state& tile : state.dice_game_tile_states)
            tile.pass = tile.guarantee = 0;
        // Positions 2 to 12 are all that one throw can reach from the start. A pass count above
        // zero blocks a tile, which leaves position 10 as the only candidate.
        for (int position = 2; position <= 12; ++position)
            state.dice_game_tile_states.at(position).pass = position == 10 ? 0 : 3;
        EXPECT_EQ(round->roll(1).to_index, 10);
        round->mark_roll_resolved();
    }
    dice_state& state = round->state();
    state.current_tile_index = 0;
    // With no candidate left in reach the draw must still produce a legal throw instead of failing
    // or refusing, so only the range of the landing is checked.
    for (dice_game_tile_state& tile : state.dice_game_tile_states)
        tile.pass = 3;
    const roll_outcome outcome = round->roll(1);
    EXPECT_GE(outcome.to_index, 2);
    EXPECT_LE(outcome.to_index, 12);
}

TEST_F(dice_round, a_roll_that_cannot_be_taken_changes_nothing) {
    // Compares the whole state as JSON, so a change to any serialised field shows up, not just to
    // the balance. Gold is checked apart because it lies outside the round's state.
    const auto refused = [&](int factor) {
        const std::string before = serializer::to_string_json(round->state());
        const std::int64_t gold = this->gold();
        const roll_refusal refusal = round->roll(factor).refusal;
        EXPECT_EQ(serializer::to_string_json(round->state()), before);
        EXPECT_EQ(this->gold(), gold);
        return refusal;
    };
    round->state().current_energy = 40;
    // 40 dice would cover a factor of 3, so the refusal can only come from 3 not being among the
    // offered factors.
    EXPECT_EQ(refused(3), roll_refusal::bad_factor);
    round->state().current_energy = 4;
    // The reverse case: 5 is an offered factor, but 4 dice cannot pay for it.
    EXPECT_EQ(refused(5), roll_refusal::not_enough_dice);
    round->state().current_energy = 0;
    EXPECT_EQ(refused(1), roll_refusal::not_enough_dice);

    round->state().current_energy = 40;
    const roll_outcome taken = round->roll(1);
    ASSERT_TRUE(taken.rolled());
    // Enough dice remain and the factor is valid; the roll is refused only because the one before
    // has not been resolved.
    EXPECT_EQ(refused(1), roll_refusal::roll_unresolved);
    // A window shown again finishes the roll that it had left.
    ASSERT_NE(round->unresolved_roll(), nullptr);
    EXPECT_EQ(round->unresolved_roll()->to_index, taken.to_index);
    round->mark_roll_resolved();
    EXPECT_EQ(round->unresolved_roll(), nullptr);
    EXPECT_TRUE(round->roll(1).rolled());
}

TEST_F(dice_round, the_factor_steps_down_to_what_the_dice_pay_and_the_button_skips_what_they_cannot) {
    // Factors 1, 2, 5, 10, 20 from 1, 20, 50, 100, 200 dice.
    round->state().current_energy = 60;
    // The button moves to the next factor whose threshold is met, or back to the first. With 60
    // dice it goes from X1 to X2 and from X2 to X5; X10 needs 100, so from X5 it returns to X1.
    EXPECT_EQ(round->next_factor_index(0), 1);
    EXPECT_EQ(round->next_factor_index(1), 2);
    EXPECT_EQ(round->next_factor_index(2), 0);
    // This one searches downwards from the given factor: X20 needs 200 and X10 needs 100, so 60
    // dice end at X5, index 2.
    EXPECT_EQ(round->affordable_factor_index(4), 2);
    round->state().current_energy = 3;
    // X2 needs 20 dice, so with 3 the button stays where it is and the downward search ends at X1.
    EXPECT_EQ(round->next_factor_index(0), 0);
    EXPECT_EQ(round->affordable_factor_index(4), 0);

    // The threshold chooses the factor; the roll asks only for its dice: 95 dice roll at X10, which needs 100 to be
    // chosen, and are charged 10.
    round->state().current_energy = 95;
    const roll_outcome at_ten = roll_to(5, 10);
    ASSERT_TRUE(at_ten.rolled());
    EXPECT_EQ(at_ten.factor, 10);
    // Position 5 pays gold on the shipped board, so this is 0 and 95 - 10 = 85 dice remain. The
    // other branches keep the sum right should the position give dice, directly or from a wheel.
    const std::int64_t won = at_ten.type == dice_roll_type::add_dice ? at_ten.value
                             : at_ten.wheel_item_id == "energy"      ? at_ten.wheel_amount
                                                                     : 0;
    EXPECT_EQ(round->state().current_energy, 85 + won);
}

TEST(dice_model_factors, every_list_with_a_first_factor_of_one_and_a_threshold_for_each_factor_is_kept) {
    struct case_ {
        std::vector<int> factors, thresholds;
        bool usable;
    };
    // Besides a leading 1 and lists of equal length, each factor must be above zero and no
    // threshold negative; empty lists are refused. A threshold may be smaller than its factor, as
    // in {1, 5, 10} from {0, 2, 3}.
    for (const case_& list : std::vector<case_>{{{1, 5, 10}, {0, 5, 10}, true},
                                                {{1, 5, 10}, {0, 2, 3}, true},
                                                {{1, 2, 5, 10, 20}, {1, 20, 50, 100, 200}, true},
                                                {{1}, {0}, true},
                                                {{2, 5}, {0, 5}, false},
                                                {{1, 5}, {0}, false},
                                                {{1, 0}, {0, 5}, false},
                                                {{1, 5}, {0, -1}, false},
                                                {{}, {}, false}}) {
        dice_model model;
        model.factors = list.factors;
        model.min_dices_for_factors = list.thresholds;
        EXPECT_EQ(model.has_usable_factors(), list.usable)
            << fmt::format("{} from {}", fmt::join(list.factors, ","), fmt::join(list.thresholds, ","));
    }
}

TEST_F(dice_round, thresholds_below_their_factors_offer_each_factor_once_the_dice_reach_it) {
    dice_model model = dice_model::load();
    model.factors = {1, 5, 10};
    model.min_dices_for_factors = {0, 5, 10};
    ASSERT_TRUE(model.has_usable_factors());
    // The fixture's round goes first and its save is deleted after it, so that the second provider
    // on the same store begins a new round with the changed model. From here on round is null.
    round.reset();
    bench.store.delete_key(big_event_kind_of(big_event_type::dice).state_save_key);
    dice_data_provider small(model, c_round_start, bench.sources());
    small.state().current_energy = 3;
    EXPECT_EQ(small.next_factor_index(0), 0) << "3 dice keep X1";
    small.state().current_energy = 10;
    std::vector<int> cycle;
    // The index is carried from press to press, starting at X1. With 10 dice all three thresholds
    // are met, so the cycle is X5, X10, back to X1, then X5 again.
    for (int index = 0, i = 0; i < 4; ++i)
        cycle.push_back(small.factor_at(index = small.next_factor_index(index)));
    EXPECT_EQ(cycle, (std::vector<int>{5, 10, 1, 5}));
    small.state().current_energy = 7;
    EXPECT_EQ(small.factor_at(small.affordable_factor_index(2)), 5) << "X10 with 7 dice steps down to X5";
    small.state().current_energy = 3;
    EXPECT_EQ(small.factor_at(small.affordable_factor_index(2)), 1);
}

class dice_round_with_payer_tables : public dice_round {
protected:
    dice_round_with_payer_tables() : dice_round(R"({"use_dice_payer_configs": true})") {}
};

TEST_F(dice_round_with_payer_tables, bought_dice_play_the_payer_tables_until_they_are_spent) {
    // Looks the tile up anew on each call, because the provider changes tables between rolls and a
    // kept pointer could show the old one. Tile 2 weighs 47 in the ordinary table and 1023 in the
    // payer table, which tells them apart.
    const auto weight_of_tile_2 = [&] { return round->get_dice_game_data().get_tile_data_by_id(2)->probability; };
    EXPECT_EQ(weight_of_tile_2(), 47);
    slot_shop_pack pack{.description = "dice_pack_4", .type = "iap"};
    pack.rewards["energy"] = 3;
    ASSERT_TRUE(round->grant_store_pack(pack, false).granted);
    EXPECT_EQ(weight_of_tile_2(), 1023);
    // Bought dice are spent before the others: the round holds more than the 3 bought, yet a roll
    // at factor 2 leaves energy_from_iap at 3 - 2 = 1. One is enough to keep the payer table.
    ASSERT_TRUE(round->roll(2).rolled());
    round->mark_roll_resolved();
    EXPECT_EQ(round->state().energy_from_iap, 1);
    EXPECT_EQ(weight_of_tile_2(), 1023);
    ASSERT_TRUE(round->roll(1).rolled());
    EXPECT_EQ(round->state().energy_from_iap, 0);
    EXPECT_EQ(weight_of_tile_2(), 47);
}

/// A mini slot whose rarest pair, the fourth amount with the third multiplier, comes one time in five.
class dice_round_with_a_likely_rare_mini_slot : public dice_round {
protected:
    // Entries of 0 percent keep the lists at full length, so the rare pair keeps its indices 3 and
    // 2. Only the first and last entries can be drawn, each last one at 45 percent: 0.45 x 0.45 is
    // about 0.2.
    dice_round_with_a_likely_rare_mini_slot()
        : dice_round(R"({"dice_mini_slot_params": {"dice_mini_slot_params": {
              "value_reward": [{"award": 50, "percentage": 55}, {"award": 100, "percentage": 0},
                               {"award": 250, "percentage": 0}, {"award": 500, "percentage": 45}],
              "value_multiplier": [{"award": 1, "percentage": 55}, {"award": 3, "percentage": 0},
                                   {"award": 5, "percentage": 45}]}}})") {}
};

TEST_F(dice_round_with_a_likely_rare_mini_slot, the_mini_slot_never_gives_its_rarest_pair_twice_in_a_row) {
    round->state().current_energy = 1000;
    int rare_after_other = 0;
    for (int slot = 0; slot < 200; ++slot) {
        // Every other time the last pair is made the rare one.
        if (slot % 2 == 0) {
            // Overwrites the remembered pair so that the rule is put to the test on 100 of the 200
            // slots, instead of only when chance brings the rare pair up.
            round->state().last_mini_slot_reward_index = 3;
            round->state().last_mini_slot_factor_index = 2;
        }
        // Has to be read before the roll, which replaces the remembered pair with its own.
        const bool after_rare =
            round->state().last_mini_slot_reward_index == 3 && round->state().last_mini_slot_factor_index == 2;
        const roll_outcome outcome = roll_to(8);
        const std::pair pair{outcome.mini_slot_reward_index, outcome.mini_slot_factor_index};
        ASSERT_TRUE(pair == std::pair(0, 0) || pair == std::pair(0, 2) || pair == std::pair(3, 0) ||
                    pair == std::pair(3, 2));
        EXPECT_FALSE(after_rare && pair == std::pair(3, 2)) << "mini slot " << slot;
        // Counts the rare pairs drawn where they are allowed. If there were none, the check above
        // would pass without having tested anything, hence the final expectation that some
        // occurred.
        rare_after_other += !after_rare && pair == std::pair(3, 2);
        EXPECT_EQ(outcome.mini_slot_chips, (pair.first == 3 ? 500 : 50) * (pair.second == 2 ? 5 : 1));
    }
    EXPECT_GT(rare_after_other, 0);
}

// Kills

/// What a kill may leave of a round and of the documents: all of a roll, or none of it.
struct account {
    int dice = 0, chips = 0, rolls = 0;
    std::int64_t gold = 0;

    // Takes dice, chips and rolls from the round but gold from the game's common data, so
    // comparing two accounts also shows whether both were saved together. A new field must be
    // filled here too, as the defaulted comparison includes it.
    static account of(const dice_data_provider& round) {
        return {round.state().current_energy, round.state().current_etherchips, round.state().dice_rolls_count,
                common().gold};
    }
    bool operator==(const account&) const = default;
};

TEST_F(dice_round_in_game, a_roll_killed_before_the_pawn_lands_is_charged_and_paid_once_and_the_next_roll_may_follow) {
    const account before = account::of(*round);
    // Gold at factor 2. The window never shows it: the run ends in the roll's frame.
    round->state().current_tile_index = 0;
    // Rolls without roll_to(), which would mark the roll resolved; here it must still be open when
    // the game is killed.
    round->set_predefined_rolls(5, 1);
    ASSERT_TRUE(round->roll(2).rolled());
    const account after = account::of(*round);
    // All of this must hold as soon as roll() returns: 2 dice charged, one roll counted and 2 gold
    // paid. The game is not run before the kill, so roll() itself has to have saved it.
    EXPECT_EQ(after, (account{before.dice - 2, before.chips, before.rolls + 1, before.gold + 2}));
    // The second restart shows that loading a round with an unfinished roll neither pays the prize
    // again nor changes what is saved.
    for (int start = 0; start < 2; ++start) {
        game.kill();
        game.start();
        round = open_round();
        EXPECT_FALSE(round->is_new());
        EXPECT_EQ(account::of(*round), after);
        EXPECT_EQ(round->state().current_tile_index, 5);
    }
    // The roll was never marked resolved, yet a new one is accepted: the wait for the pawn does
    // not outlast a restart.
    EXPECT_TRUE(round->roll(1).rolled());
}

TEST_F(dice_round_in_game, dice_bought_while_the_pawn_moves_survive_the_window_saving_the_round) {
    ASSERT_TRUE(round->roll(1).rolled());
    // Read after the roll, as is the gold below, so that the roll's own charge and prize stay out
    // of the sums and only the purchase is measured.
    const int rolled = round->state().current_energy;
    slot_shop_pack pack{.description = "dice_pack_5", .type = "iap"};
    pack.rewards["energy"] = 20;
    pack.rewards["gold"] = 55;
    const std::int64_t gold = common().gold;
    ASSERT_TRUE(round->grant_store_pack(pack, false).granted);
    // The window is hidden before the pawn lands, and saves the round as it goes.
    round->save_state();
    round->mark_roll_resolved();
    game.run(0.1);
    game.kill();
    game.start();
    round = open_round();
    // The save made by the window must carry the 20 bought dice and not an older balance. They
    // also stay marked as bought, since the only roll was charged before the purchase.
    EXPECT_EQ(round->state().current_energy, rolled + 20);
    EXPECT_EQ(round->state().energy_from_iap, 20);
    EXPECT_EQ(round->state().dice_rolls_count, 1);
    EXPECT_EQ(common().gold, gold + 55);
}

// Configuration

struct bad_config_case {
    // Becomes the test's name through the generator at the end, so it must be unique and hold only
    // letters, digits and underscores.
    const char* what;
    const char* remote_config;
    /// A line that the log must hold.
    const char* logged;
};

class dice_round_on_bad_config : public testing::TestWithParam<bad_config_case> {};

/// A full ring of payer tiles, but not those of the board.
const std::string& payer_tiles_of_other_ids() {
    // Static because the case table keeps only a pointer from c_str(): the text has to live until
    // the tests have run.
    static const std::string text = [] {
        std::string tiles;
        // Ids 31 to 54 make 24 tiles, a full ring, so the table is refused for its ids and not for
        // its size.
        for (int id = 31; id < 55; ++id)
            tiles += fmt::format(R"({}"tile_{}": {{"id": {}, "type": "ether", "probability": 1, "value": 25}})",
                                 tiles.empty() ? "" : ",", id, id);
        return R"({"use_dice_payer_configs": true, "dice_event_tile_payer_params": {"dice_event_tile_params": {)" +
               tiles + "}}}";
    }();
    return text;
}

TEST_P(dice_round_on_bad_config, is_logged_and_plays_the_built_in_table_or_a_random_roll) {
    // Capturing starts before the provider is built, so that messages logged while it reads the
    // configuration are caught along with those of the rolls.
    testing::internal::CaptureStderr();
    support::round_bench bench(big_event_kind_of(big_event_type::dice), c_round_start);
    bench.schedule->start = c_round_start;
    bench.remote(GetParam().remote_config);
    dice_data_provider round(dice_model::load(), c_round_start, bench.sources());
    // Needed for the case with a bad script, which would otherwise never be consulted. The other
    // cases play the built-in script first.
    round.set_allow_predefined_rolls(true);
    round.state().current_energy = 1000;
    // Marks enough dice as bought to last all 30 rolls at factor 1, so the case that turns the
    // payer tables on would use them throughout.
    round.state().energy_from_iap = 1000;

    // The sizes of the built-in tables: whichever one the case spoils, the round must end up with
    // 24 tiles, 6 wheel cells and 3 multipliers.
    EXPECT_EQ(round.board_size(), 24);
    EXPECT_EQ(round.get_dice_game_data().dice_game_tile_data.size(), 24u);
    EXPECT_EQ(round.get_wheel_mini_game_data().size(), 6u);
    EXPECT_EQ(round.get_dice_mini_slot_data().value_multiplier_data.size(), 3u);
    // Thirty rolls run past the end of a script, 10 rolls built in or 4 in the bad one, so both
    // scripted and drawn rolls are checked.
    for (int roll = 0; roll < 30; ++roll) {
        const roll_outcome outcome = round.roll(1);
        ASSERT_TRUE(outcome.rolled());
        EXPECT_GE(outcome.steps, dice_data_provider::c_min_steps);
        EXPECT_LE(outcome.steps, dice_data_provider::c_max_steps);
        EXPECT_EQ(round.state().dice_game_tile_states.at(outcome.to_index).id, outcome.tile_id);
        round.mark_roll_resolved();
    }
    // Reading the captured text also ends the capture, so it is done once, after the last roll.
    EXPECT_NE(testing::internal::GetCapturedStderr().find(GetParam().logged), std::string::npos);
}

TEST(dice_round_with_a_wheel_of_unknown_prizes, pays_nothing_for_them_but_counts_the_wheel) {
    testing::internal::CaptureStderr();
    support::round_bench bench(big_event_kind_of(big_event_type::dice), c_round_start);
    bench.schedule->start = c_round_start;
    // Both cells hold the same unknown prize, so the outcome does not depend on the draw. A wheel
    // of two cells is accepted, unlike the one of seven among the bad configurations.
    bench.remote(R"({"dice_lucky_wheel_params": {"dice_lucky_wheel_params": [
        {"probability": 50, "reward_id": "banana", "reward_value": 7},
        {"probability": 50, "reward_id": "banana", "reward_value": 7}]}})");
    dice_data_provider round(dice_model::load(), c_round_start, bench.sources());
    round.state().current_energy = 10;
    const dice_state before = round.state();
    // Position 6 is tile 7, a lucky wheel.
    round.set_predefined_rolls(6, 1);
    const roll_outcome outcome = round.roll(1);
    ASSERT_EQ(outcome.type, dice_roll_type::run_lucky_wheel);
    EXPECT_EQ(outcome.wheel_item_id, "banana");
    EXPECT_EQ(round.state().wheel_rolls_count, before.wheel_rolls_count + 1);
    EXPECT_EQ(round.state().current_energy, before.current_energy - 1) << "the charge only";
    EXPECT_EQ(round.state().current_etherchips, before.current_etherchips);
    EXPECT_THAT(bench.credited, testing::IsEmpty()) << "nor gold, nor warps, nor anything else";
    EXPECT_NE(testing::internal::GetCapturedStderr().find("Lucky wheel: unexpected item id = banana"),
              std::string::npos);
}

// Each case spoils one table in one way. The chances of the seven cells and of the seven
// multipliers still add up to 100, so their number is what gets them refused. The scripted rolls
// parse, but name tiles that cannot be reached, such as 77 on a ring of 24, and random rolls
// replace them.
INSTANTIATE_TEST_SUITE_P(
    dice_round_on_bad_config, dice_round_on_bad_config,
    testing::Values(bad_config_case{"a_board_shorter_than_its_ring",
                                    R"({"dice_event_tile_params": {"dice_event_tile_params": {
                            "tile_1": {"id": 1, "type": "ether", "probability": 1, "value": 25}}}})",
                                    "Invalid dice_event_tile_params config"},
                    bad_config_case{"a_text_that_does_not_parse", R"({"dice_event_tile_params": "{tile_1: 4"})",
                                    "Invalid dice_event_tile_params config"},
                    bad_config_case{"payer_tiles_that_are_not_those_of_the_board", payer_tiles_of_other_ids().c_str(),
                                    "payer tiles are not those of the board"},
                    bad_config_case{"a_wheel_of_seven_cells",
                                    R"({"dice_lucky_wheel_params": {"dice_lucky_wheel_params": [
                            {"probability": 10, "reward_id": "gold", "reward_value": 1},
                            {"probability": 10, "reward_id": "gold", "reward_value": 1},
                            {"probability": 10, "reward_id": "gold", "reward_value": 1},
                            {"probability": 10, "reward_id": "gold", "reward_value": 1},
                            {"probability": 10, "reward_id": "gold", "reward_value": 1},
                            {"probability": 10, "reward_id": "gold", "reward_value": 1},
                            {"probability": 40, "reward_id": "gold", "reward_value": 1}]}})",
                                    "Invalid dice_lucky_wheel_params config"},
                    bad_config_case{"seven_multipliers",
                                    R"({"dice_mini_slot_params": {"dice_mini_slot_params": {
                            "value_reward": [{"award": 50, "percentage": 100}],
                            "value_multiplier": [{"award": 1, "percentage": 10}, {"award": 2, "percentage": 10},
                                {"award": 3, "percentage": 10}, {"award": 4, "percentage": 10},
                                {"award": 5, "percentage": 10}, {"award": 6, "percentage": 10},
                                {"award": 7, "percentage": 40}]}}})",
                                    "Invalid dice_mini_slot_params config"},
                    bad_config_case{"scripted_rolls_to_no_tile_and_out_of_reach",
                                    R"({"dice_event_predefined_combinations": {"dice_event_predefined_combinations": {
                            "dice": [77, 1, 0, -4], "mini_slot": [{"id_value": 9, "id_coef": 0}],
                            "lucky_wheel": [12]}}})",
                                    "scripted roll 1 to tile 77 cannot be thrown"}),
    [](const testing::TestParamInfo<bad_config_case>& info) { return std::string(info.param.what); });

} // namespace
} // namespace orvanta::dice

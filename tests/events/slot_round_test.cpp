/*
 * Plays slot rounds through spins, prizes, shop, tasks, saving and expiry, checking both the state
 * in memory and what later runs load. slot_round starts a saved game with the clock a day into a
 * round, and can commit a frame, restart or kill the run. slot_round_alone builds one provider on
 * a bench that supplies schedule, remote values, wallet and clock; the fixtures derived from it
 * differ in their remote values. The spin helpers force a combination, spin and claim at once,
 * because an unclaimed result refuses the next spin. Changes must be committed with end_frame
 * before a kill if the next run is to see them.
 */
#include "app/config/config.h"
#include "app/save/application.h"
#include "app/time/network_time.h"
#include "economy/logic.h"
#include "economy/rewards_mediator.h"
#include "economy/shorthands.h"
#include "events/big/big_event_kinds.h"
#include "events/big/big_events_api.h"
#include "events/big/saved_round_end.h"
#include "events/round_bench.h"
#include "events/slot/slots_data_provider.h"
#include "platform/preferences.h"
#include "support/test_game.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <limits>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <tuple>

namespace orvanta {
namespace {

using namespace slot;
using big_event = big_events_api::big_event_type;
using shorthands::common;
using testing::ElementsAre;

/// 2024-01-03 12:00 UTC, a day into the round that the built-in schedule starts on Tuesday at noon.
constexpr std::int64_t c_round_start = 1'704'196'800;
constexpr std::int64_t c_a_day_in = c_round_start + 86400;
// The round lasts 144 hours, six days. The next one starts seven days after this one did, so a day
// without any round lies between them.
constexpr std::int64_t c_round_end = c_round_start + 144 * 3600;

// `remote` is the inside of a JSON object, without its braces. The comma is added only when there
// is something to join, so an empty `remote` still gives valid JSON.
support::game_setup slot_setup(const std::string& remote = "", std::int64_t at = c_a_day_in) {
    return {.remote_config = R"({"use_slot_event": true)" + (remote.empty() ? "" : ", " + remote) + "}",
            .engine = {.date = engine::date_time(std::chrono::seconds(at))}};
}

/// One spin of that combination.
spin_outcome spin_once(slots_data_provider& round, int combination_id, int factor) {
    round.set_predefined_rolls(combination_id, 1);
    spin_outcome outcome = round.spin(factor);
    // Claimed at once, so that a test can call this repeatedly: until the claim, another spin is
    // refused with result_unclaimed.
    round.claim_spin_result();
    return outcome;
}

/// A player past the tutorials, in the first world, a day into a slot round.
class slot_round : public testing::Test {
protected:
    // The member `game` is constructed before this body runs, so prepare() already has a running
    // game to work on.
    slot_round() : game(slot_setup()) { prepare(); }

    // Has to run again after every start. Entering the world can already make the round, so a test
    // that needs the moment before that must not come through here.
    void prepare() {
        support::skip_tutorials();
        logic::enter_world();
        big_events_api::instance().set_event_tutor_finished(big_event::slot);
    }
    // Starts a new run with the clock moved by `seconds_later`, which may be negative to set it
    // back. References and pointers taken from the old run must not be used afterwards.
    void restart(double seconds_later = 0) {
        game.restart(seconds_later);
        prepare();
    }
    // Unlike restart(), loses whatever the last end_frame() did not commit, so what is read
    // afterwards comes from the disk.
    void kill_and_start() {
        game.kill();
        game.start();
        prepare();
    }
    /// Commits the frame: what was saved in it reaches the disk.
    void end_frame() { game.driver().step(); }

    // Looked up afresh on each call, since every run has its own provider. With no round the
    // exception fails the test with a message, where dereferencing null would crash the whole
    // binary.
    static slots_data_provider& provider() {
        slots_data_provider* live = big_events_api::instance().data_provider<slot::slots_data_provider>();
        if (!live)
            throw std::runtime_error("no slot round");
        return *live;
    }
    static slots_state& state() { return provider().state(); }

    static spin_outcome spin_to(int combination_id, int factor = 1) {
        return spin_once(provider(), combination_id, factor);
    }

    support::saved_game game;
};

/// A slot round a day in, on a bench of the test's own: no game is started.
class slot_round_alone : public testing::Test {
protected:
    /// On the remote values `remote`, the inside of a JSON object.
    explicit slot_round_alone(const std::string& remote = "") {
        // The schedule must start at the same moment as the provider built below, and the remote
        // values must be set before the model is loaded, or the tests' parameters would not be in
        // it.
        bench.schedule->start = c_round_start;
        bench.remote("{" + remote + "}");
        m_round = std::make_unique<slots_data_provider>(
            slots_model::load(big_event_kind_of(big_event::slot).model_path), c_round_start, bench.sources());
    }

    slots_data_provider& provider() { return *m_round; }
    slots_state& state() { return m_round->state(); }
    spin_outcome spin_to(int combination_id, int factor = 1) { return spin_once(*m_round, combination_id, factor); }
    /// What the wallet was credited so far.
    std::int64_t gold() const { return bench.credited_of(data::rewards_mediator::c_gold_id); }

    // Declared before m_round, so it is constructed first and destroyed last: the provider is
    // built on the bench's sources and must not outlive them.
    support::round_bench bench{big_event_kind_of(big_event::slot), c_a_day_in};

private:
    std::unique_ptr<slots_data_provider> m_round;
};

// Each case spins at factor 2, commits, kills the run and compares what the next run loads.
// Combination 99 pays nothing, yet its spin costs energy and counts like the others.
TEST_F(slot_round, a_spin_pays_all_it_wins_in_the_frame_that_decides_it) {
    struct paid {
        int combination_id;
        slot_combination kind;
        std::int64_t gold, warps, energy, chips;
    };
    // The built-in values: gold 1, energy 3, a warp 1, three chips 3500; times the factor 2.
    const paid cases[] = {
        {3, slot_combination::add_gold, 2, 0, 0, 0},     {4, slot_combination::add_energy, 0, 0, 6, 0},
        {5, slot_combination::add_timewarp, 0, 2, 0, 0}, {9, slot_combination::add_bitchip, 0, 0, 0, 7000},
        {99, slot_combination::add_bitchip, 0, 0, 0, 0},
    };
    for (const paid& expected : cases) {
        SCOPED_TRACE(expected.combination_id);
        // Copied as plain values, because the objects they come from belong to the run that is
        // about to be killed.
        const std::int64_t gold = common().gold;
        const std::int64_t warps = common().quick_warps_available;
        const int energy = state().current_energy;
        const int chips = state().current_bitchips;
        const int spins = state().slot_rolls_count;

        const spin_outcome outcome = spin_to(expected.combination_id, 2);
        ASSERT_TRUE(outcome.spun());
        EXPECT_EQ(outcome.kind, expected.kind);
        EXPECT_EQ(outcome.factor, 2);
        // The factor is also the price: combination 4 takes 2 energy and gives 3 times 2, so the
        // player ends 4 above where he began.
        EXPECT_EQ(outcome.energy_after, energy - 2 + expected.energy);
        end_frame();
        kill_and_start();

        EXPECT_EQ(common().gold, gold + expected.gold);
        EXPECT_EQ(common().quick_warps_available, warps + expected.warps);
        EXPECT_EQ(state().current_energy, energy - 2 + expected.energy);
        EXPECT_EQ(state().current_bitchips, chips + expected.chips);
        EXPECT_EQ(state().slot_rolls_count, spins + 1);
        // The task keeps a counter of its own; it has to survive the kill in step with
        // slot_rolls_count.
        EXPECT_EQ(provider().get_task_status("make_spins").current_value, spins + 1);
        EXPECT_EQ(state().previous_drum_combination, outcome.symbols);
    }
}

// Everything that a spin changes reaches the preferences in the call, so the frame's one commit holds all of it or,
// after a kill, none of it.
TEST_F(slot_round, a_spin_is_written_whole_before_anything_shows_it) {
    platform::preferences_store& store = platform::preferences();
    // This first spin and its commit give a settled save to compare with, so the differences below
    // come from the second spin alone.
    spin_to(9);
    end_frame();
    const std::string round_before = store.get_string(big_event_kind_of(big_event_type::slot).state_save_key);
    const std::string common_before = store.get_string("common_data_json");
    // Gold lies in the common data and the spin in the round's save, so this combination has to
    // change both strings.
    spin_to(3);
    EXPECT_NE(store.get_string(big_event_kind_of(big_event_type::slot).state_save_key), round_before);
    EXPECT_NE(store.get_string("common_data_json"), common_before) << "the gold";
    // Checked before the frame ends: the new strings can already be read from the store, but
    // nothing of them is on the disk yet.
    EXPECT_FALSE(store.is_committed());
    end_frame();
    EXPECT_TRUE(store.is_committed());
    kill_and_start();
    EXPECT_TRUE(provider().spin(1).spun()) << "the reels of the last run are not waited for";
}

TEST_F(slot_round_alone, a_spin_waits_for_the_last_result_and_for_energy_to_pay_its_factor) {
    state().current_energy = 3;
    provider().set_predefined_rolls(9, 9);
    ASSERT_TRUE(provider().spin(1).spun());
    // A copy, not a reference, so that the refused spins below can be compared with it. One energy
    // is spent by now and 2 are left, so the next refusal is due to the unclaimed result and not
    // to the energy.
    const slots_state before = state();
    EXPECT_EQ(provider().spin(1).refusal, spin_refusal::result_unclaimed);
    provider().claim_spin_result();
    EXPECT_EQ(provider().spin(5).refusal, spin_refusal::not_enough_energy);
    // With 2 energy left a factor of 7 could not be paid either; the answer bad_factor shows that
    // a wrong factor is reported ahead of the missing energy.
    EXPECT_EQ(provider().spin(7).refusal, spin_refusal::bad_factor) << "not one of the factors";
    state().current_energy = 0;
    EXPECT_EQ(provider().spin(1).refusal, spin_refusal::not_enough_energy);
    // A refused spin must leave no trace: neither the count nor the chips move.
    EXPECT_EQ(state().slot_rolls_count, before.slot_rolls_count);
    EXPECT_EQ(state().current_bitchips, before.current_bitchips);

    // X3 is chosen from 30 energy on, but a spin at X3 needs only the 3 it costs.
    state().current_energy = 27;
    const spin_outcome at_three = provider().spin(3);
    ASSERT_TRUE(at_three.spun());
    EXPECT_EQ(at_three.factor, 3);
    EXPECT_EQ(state().current_energy, 24);
    EXPECT_THAT(bench.reports->lines, testing::Contains("energy spent 3 left 24 roll 9"))
        << "the energy left after the charge, before any prize";
}

// Both mini-games are settled inside spin(): the outcome already holds the opened cells and the
// wheel's sector, and the prizes are credited before any of it is played on screen.
TEST_F(slot_round_alone, the_safe_and_the_wheel_are_decided_and_paid_with_their_spin) {
    const int chips = state().current_bitchips;
    const spin_outcome safe = spin_to(1, 2);
    ASSERT_EQ(safe.kind, slot_combination::run_hacker_minigame);
    ASSERT_EQ(safe.safe_cells.size(), 3u) << "the built-in safe has three keys";
    int found = 0;
    for (const int cell : safe.safe_cells) {
        EXPECT_THAT((std::set<int>{0, 2500, 7500, 5000, 10000, 15000}), testing::Contains(cell))
            << "a cell shows its plain value";
        found += cell;
    }
    // The cells hold values without the factor, which is applied once to their sum. Cells of 2500,
    // 0 and 5000 find 7500, and at factor 2 the safe pays 15000.
    EXPECT_EQ(safe.safe_chips, 2 * found) << "the factor multiplies what the cells found";
    EXPECT_EQ(state().current_bitchips, chips + safe.safe_chips);
    EXPECT_EQ(state().minigame_plays_count, 1);
    EXPECT_EQ(state().minigame_unlocked_cells_count, 3);

    // The built-in wheel: energy 2, gold 1, chips 10,000, energy 4, a warp, chips 20,000.
    const std::int64_t gold = this->gold();
    // Sector indexes count from zero, so 1 is the gold sector: 1 gold times the factor 2 credits
    // 2.
    provider().set_predefined_wheel_rolls(1, 1);
    const spin_outcome wheel = spin_to(2, 2);
    EXPECT_EQ(wheel.wheel_sector, 1);
    EXPECT_EQ(provider().get_wheel_reward_index(), 1) << "the wheel shows the sector that was paid";
    EXPECT_EQ(wheel.wheel_item_id, "gold");
    EXPECT_EQ(this->gold(), gold + 2);
    // ElementsAre allows nothing else in the list, so the chips of the safe opened earlier must
    // not turn up among these goods.
    EXPECT_THAT(bench.reported_goods, ElementsAre(granted_item{"gold", 2})) << "reported as the wheel's";
    EXPECT_EQ(state().wheel_rolls_count, 1);

    // The six sectors have the indexes 0 to 5, so 6 is the first that does not exist.
    provider().set_predefined_wheel_rolls(6, 1);
    EXPECT_THAT(spin_to(2).wheel_sector, testing::AllOf(testing::Ge(0), testing::Lt(6)))
        << "a forced sector past the wheel falls to the draw";
}

TEST_F(slot_round_alone, the_first_spin_of_a_round_leaves_out_every_combination_that_must_pass) {
    // The combinations that a round's first spin may still draw. The draw is random, so the test
    // repeats it and checks membership, not one expected result.
    const std::set<int> never_excluded = {7, 8, 9, 10, 11, 13, 14};
    for (int draw = 0; draw < 60; ++draw) {
        // Both are cleared before each draw, so that all sixty count as a first spin; otherwise
        // only the first pass would test the rule.
        state().slot_combinations.clear();
        state().session_slot_rolls_count = 0;
        EXPECT_THAT(never_excluded, testing::Contains(provider().get_spin_data().combination_id));
    }
}

// slot_combination_id_to_items returns the three symbols and the kind of prize. Where the third
// symbol is drawn at random, the layouts are checked over forty draws.
TEST_F(slot_round_alone, reels_show_their_combination_with_a_pair_on_the_first_two) {
    const slots_model& model = provider().model();
    EXPECT_THAT(slots_data_provider::slot_combination_id_to_items(12, model).first,
                ElementsAre("coins", "coins", "bitchip"));
    EXPECT_THAT(slots_data_provider::slot_combination_id_to_items(11, model).first,
                ElementsAre("bitchip", "bitchip", "coins"));
    const std::set<std::string> plain = {"energy", "time_warp", "gold", "hacker", "casino"};
    for (int draw = 0; draw < 40; ++draw) {
        EXPECT_THAT(
            slots_data_provider::slot_combination_id_to_items(8, model).first,
            testing::AnyOf(ElementsAre("bitchip", "bitchip", "energy"), ElementsAre("bitchip", "bitchip", "casino")));
        EXPECT_THAT(slots_data_provider::slot_combination_id_to_items(14, model).first,
                    testing::AnyOf(ElementsAre("coins", "coins", "hacker"), ElementsAre("coins", "coins", "gold")));
        // Combination 6 is the blank. Its kind is add_bitchip like that of the chip prizes, so the
        // kind alone does not tell whether a spin won anything.
        const auto [nothing, kind] = slots_data_provider::slot_combination_id_to_items(6, model);
        EXPECT_EQ(kind, slot_combination::add_bitchip);
        // A set drops duplicates, so a size of 3 means that no symbol appears twice.
        EXPECT_EQ(std::set<std::string>(nothing.begin(), nothing.end()).size(), 3u);
        for (const std::string& symbol : nothing)
            EXPECT_TRUE(plain.contains(symbol)) << symbol;
        const auto small = slots_data_provider::slot_combination_id_to_items(10, model).first;
        EXPECT_NE(small[0], small[1]) << "three different symbols are never laid out as a pair";
    }
}

// Three combinations of zero weight, which can therefore come up only through their guarantee, and
// never by the draw. Two share the priority 7, so that a tie has to be settled.
class slot_guarantees : public slot_round_alone {
protected:
    slot_guarantees()
        : slot_round_alone(R"("slot_event_combination_params": {"slot_event_combination_params": {
            "gold": {"probability": 0, "id": 3, "priority": 5, "value": 1, "guarantee": 2, "pass": 0},
            "warp": {"probability": 0, "id": 5, "priority": 7, "value": 1, "guarantee": 2, "pass": 0},
            "energy": {"probability": 0, "id": 4, "priority": 7, "value": 1, "guarantee": 2, "pass": 0}}})") {}
};

TEST_F(slot_guarantees, the_higher_priority_wins_and_on_a_tie_the_earlier_one) {
    // Calls get_spin_data() directly and sets the counters by hand, which tests the choice alone.
    // With everything left out, the blank combination 6 remains.
    EXPECT_EQ(provider().get_spin_data().combination_id, 6) << "all are left out on the first spin";
    provider().claim_spin_result();
    state().slot_combinations.clear();
    state().slot_rolls_count = 1;
    EXPECT_EQ(provider().get_spin_data().combination_id, 6) << "nothing weighs anything and nothing is due";
    provider().claim_spin_result();
    state().slot_combinations.clear();
    // At a count of 2 the guarantee of all three is due. Gold drops out with priority 5 against 7.
    // Warp then beats energy because it stands earlier in the table, although energy has the lower
    // id, 4 against 5.
    state().slot_rolls_count = 2;
    EXPECT_EQ(provider().get_spin_data().combination_id, 5);
}

// Scripts for the reels, the safe and the wheel, each with its own list. 77 and 9 are bad on
// purpose: no such combination exists, and the safe has only five values.
class slot_scripts : public slot_round_alone {
protected:
    slot_scripts()
        : slot_round_alone(R"("slot_event_predefined_combinations": {"slot_event_predefined_combinations":
            {"slot": [1, 77], "cryptosafe": [0, 9, 2], "crypto_wheel": [0]}})") {
        // The base constructor has already made the round, so the switch can be set on it here,
        // before the first spin.
        provider().set_allow_predefined_rolls(true);
    }
};

TEST_F(slot_scripts, play_first_and_a_bad_entry_falls_through_to_the_draw) {
    const spin_outcome safe = provider().spin(1);
    provider().claim_spin_result();
    ASSERT_EQ(safe.combination_id, 1);
    // In the safe's script 0 means an empty cell and other entries count the values from one. The
    // list 0, 9, 2 thus gives an empty cell, a bad entry and 7500; the middle cell is not checked,
    // as its content is not fixed.
    EXPECT_EQ(safe.safe_cells.at(0), 0) << "a scripted empty cell";
    EXPECT_EQ(safe.safe_cells.at(2), 7500) << "the second value";
    EXPECT_EQ(state().minigame_nothing_at_game_index, 0);
    const spin_outcome second = provider().spin(1);
    EXPECT_NE(second.combination_id, 77) << "a combination that the table lacks is drawn instead";
    provider().claim_spin_result();
    // The bad entry is used up as well. If it stayed at the head of the list, the script would
    // never end.
    EXPECT_FALSE(provider().is_next_roll_predefined());
}

// Twelve keys for nine cells. With one value of 100 and no weight on empty cells the payout is
// exact: nine cells of 100 make 900 at factor 1.
class slot_safe_of_many_keys : public slot_round_alone {
protected:
    slot_safe_of_many_keys()
        : slot_round_alone(R"("slot_hack_game_params": {"slot_hack_game_params": {"key_for_player": 12,
            "bitchip_value": [100], "bitchip_probability": [100], "nothing": 0, "change_probability": 0}})") {}
};

TEST_F(slot_safe_of_many_keys, opens_no_more_cells_than_the_safe_has) {
    const spin_outcome safe = spin_to(1);
    EXPECT_EQ(safe.safe_cells.size(), 9u) << "more keys than cells would leave the safe waiting for ever";
    EXPECT_EQ(safe.safe_chips, 900);
}

// A wheel of seven sectors where six belong. The probabilities still add up to 100, six times 10
// plus 40, so it is the length alone that rules the table out.
class slot_long_wheel : public slot_round_alone {
protected:
    slot_long_wheel()
        : slot_round_alone(R"("slot_crypto_wheel_params": {"slot_crypto_wheel_params": [
            {"probability": 10, "reward_id": "gold", "reward_value": 1}, {"probability": 10, "reward_id": "gold", "reward_value": 1},
            {"probability": 10, "reward_id": "gold", "reward_value": 1}, {"probability": 10, "reward_id": "gold", "reward_value": 1},
            {"probability": 10, "reward_id": "gold", "reward_value": 1}, {"probability": 10, "reward_id": "gold", "reward_value": 1},
            {"probability": 40, "reward_id": "gold", "reward_value": 1}]})") {}
};

TEST_F(slot_long_wheel, is_replaced_by_the_built_in_one) {
    const auto& cells = provider().get_wheel_mini_game_data();
    ASSERT_EQ(cells.size(), 6u);
    // Every sector of the remote table holds gold, so a bitchip here can only come from the
    // built-in wheel.
    EXPECT_EQ(cells.at(2).reward_id, "bitchip");
}

// Energy from the shop is counted in full even when the cap leaves no room for it: at the cap, 10
// bought units add nothing to current_energy but 10 to energy_from_iap. Energy from the game
// leaves that count alone.
TEST_F(slot_round_alone, energy_is_capped_and_bought_energy_counted_apart) {
    const int cap = provider().model().max_energy;
    state().current_energy = cap;
    provider().add_energy(10, item_source::shop_iap);
    EXPECT_EQ(state().current_energy, cap);
    EXPECT_EQ(state().energy_from_iap, 10);
    provider().add_energy(5, item_source::game);
    EXPECT_EQ(state().energy_from_iap, 10);
}

// Uses no fixture, because each case needs a game of its own with another clock. The limit is
// strict: exactly 172800 seconds before the end no round is offered, one second earlier it is, and
// in the world of index 10 it is not even then.
TEST(slot_entry, first_needs_more_than_two_days_left_in_a_main_world) {
    const std::int64_t two_days = 172800;
    for (const auto& [at, world_index, expected] : {std::tuple{c_round_end - two_days, 0, big_event::undefined},
                                                    std::tuple{c_round_end - two_days - 1, 0, big_event::slot},
                                                    std::tuple{c_round_end - two_days - 1, 10, big_event::undefined}}) {
        SCOPED_TRACE(at);
        support::saved_game game(slot_setup("", at));
        // Entering the world would make the round already.
        support::skip_tutorials();
        common().world_index = world_index;
        EXPECT_EQ(big_events_api::instance().current_event_type(), expected);
    }
    // A minute before the end, far inside the two days that keep newcomers out; the finished
    // tutorial is what lets this player in.
    support::saved_game game(slot_setup("", c_round_end - 60));
    support::skip_tutorials();
    logic::enter_world();
    big_events_api::instance().set_event_tutor_finished(big_event::slot);
    EXPECT_EQ(big_events_api::instance().current_event_type(), big_event::slot) << "a player who met it before";
}

// The round must count its play and its enter_game task when it is made, and neither again when a
// later run loads it.
TEST_F(slot_round, made_from_the_main_screen_is_saved_and_counted_once) {
    big_events_api& events = big_events_api::instance();
    ASSERT_TRUE(events.inc_task_progress("soft_upgrade", 3));
    EXPECT_EQ(events.get_event_play_count(big_event::slot), 1);
    end_frame();
    kill_and_start();
    EXPECT_FALSE(provider().is_new());
    EXPECT_EQ(provider().get_task_status("soft_upgrade").current_value, 3);
    EXPECT_EQ(provider().get_task_status("enter_game").current_value, 1);
    EXPECT_EQ(big_events_api::instance().get_event_play_count(big_event::slot), 1);

    // Two to the power of 40 is far beyond an int. The second call adds to a counter already at
    // its maximum, where a plain addition would overflow.
    big_events_api::instance().inc_task_progress("spend_gold", std::int64_t{1} << 40);
    big_events_api::instance().inc_task_progress("spend_gold", std::int64_t{1} << 40);
    EXPECT_EQ(provider().get_task_status("spend_gold").current_value, std::numeric_limits<int>::max())
        << "a huge spend saturates";
}

TEST_F(slot_round, the_first_start_of_a_day_reports_the_task_level_that_it_reaches) {
    ASSERT_EQ(provider().get_task_status("enter_game").current_value, 1) << "the new round counted itself";
    end_frame();
    // The round has to be loaded and not newly made, since inc_task_progress_if_not_new only
    // counts for a round that existed before this start.
    restart();
    ASSERT_TRUE(big_events_api::instance().inc_task_progress_if_not_new("enter_game"));
    EXPECT_EQ(provider().get_task_status("enter_game").current_value, 2);
    int reported = 0;
    // The journal holds one JSON object per line. value() supplies a default for a missing key, so
    // entries without parameters or a token are passed over instead of throwing.
    std::istringstream lines(game.folder.read("journal.jsonl"));
    for (std::string line; std::getline(lines, line);) {
        const nlohmann::json entry = nlohmann::json::parse(line);
        const nlohmann::json& sent = entry.value("parameters", nlohmann::json::object());
        // The comparison is a bool, so each matching line adds 1. The level is sent as text, hence
        // "2" and not the number.
        reported += entry.value("token", "") == "mw2kjx" && sent.value("task name", "") == "enter_game" &&
                    sent.value("task_level", "") == "2";
    }
    EXPECT_EQ(reported, 1) << "the level it reached is reported as a spin's would be";
}

TEST_F(slot_round, counts_the_gold_that_payments_take_and_the_power_crystals_earned_once_each) {
    common().add_gold(50);
    ASSERT_TRUE(common().spend_gold(20));
    // This refused payment must not reach the task: the counter stays at the 20 that were really
    // taken.
    ASSERT_FALSE(common().spend_gold(100));
    common().add_cryptocoin(7);
    EXPECT_EQ(provider().get_task_status("spend_gold").current_value, 20) << "what was taken, not what was asked";
    EXPECT_EQ(provider().get_task_status("earn_cryptocoin").current_value, 7);

    end_frame();
    restart();
    ASSERT_TRUE(common().spend_gold(5));
    // 20 from the last run and 5 from this one. A listener counting twice would give 30, and a
    // missing one 20.
    EXPECT_EQ(provider().get_task_status("spend_gold").current_value, 25) << "a new run counts it once too";
}

TEST_F(slot_round, counts_what_the_economy_reports_once_for_each_purchase_in_every_run) {
    // Sets the money and investors before each purchase, so that price plays no part, and ends
    // with the reset that collects investors. A failed ASSERT_TRUE leaves only this lambda and not
    // the test; the counts compared afterwards would then show it.
    const auto buy_upgrades_and_prestige = [](int upgrade) {
        logic& rules = logic::current();
        application::world().money = 1e300;
        application::world().investors = 1e300;
        ASSERT_TRUE(rules.buy_energy_upgrade(upgrade));
        ASSERT_TRUE(rules.buy_dark_energy_upgrade(upgrade));
        rules.reset(0, true);
    };
    // Puts the three counters in one tuple, so that a single comparison shows which of them is
    // off.
    const auto counts = [] {
        return std::tuple(provider().get_task_status("soft_upgrade").current_value,
                          provider().get_task_status("currency_options_investors").current_value,
                          provider().get_task_status("pick_up_investors_times").current_value);
    };
    buy_upgrades_and_prestige(0);
    EXPECT_EQ(counts(), std::tuple(1, 1, 1));
    end_frame();
    // A new run listens afresh, and no listener of the last one is left to count twice.
    restart();
    // Another upgrade than in the first run. Each counter must go from 1 to 2; a 3 would mean that
    // two listeners heard the same purchase.
    buy_upgrades_and_prestige(1);
    EXPECT_EQ(counts(), std::tuple(2, 2, 2));
}

TEST_F(slot_round, follows_a_longer_schedule_and_ends_under_a_shorter_one) {
    spin_to(9);
    // A reference into the configuration in use, so the assignments below change the schedule for
    // the running game. Nothing follows them until reconcile_cycles_after_duration_change() is
    // called.
    auto& schedule = config::current().events_schedule.big_events_schedule.at(0);
    big_events_api& events = big_events_api::instance();
    schedule.duration_h = 168;
    events.reconcile_cycles_after_duration_change();
    EXPECT_EQ(state().duration_h, 168);
    EXPECT_EQ(events.get_type_record(big_event::slot).last_seen_duration_h, 168);

    // The round is 24 hours old, so a length of 12 hours puts its end in the past: the provider
    // goes, the save is erased and the start is recorded as concluded.
    schedule.duration_h = 12;
    events.reconcile_cycles_after_duration_change();
    EXPECT_EQ(events.data_provider<slot::slots_data_provider>(), nullptr) << "a day in, twelve hours are over";
    EXPECT_FALSE(slots_data_provider::does_state_exist());
    EXPECT_EQ(events.get_type_record(big_event::slot).concluded_cycle_start_time, c_round_start);
}

TEST_F(slot_round, ends_concluded_and_a_new_cycle_starts_afresh) {
    spin_to(9);
    end_frame();
    // Moves the clock from a day in to ten seconds past the end.
    restart(c_round_end - c_a_day_in + 10);
    big_events_api& events = big_events_api::instance();
    EXPECT_EQ(events.data_provider<slot::slots_data_provider>(), nullptr);
    EXPECT_FALSE(slots_data_provider::does_state_exist());
    EXPECT_EQ(events.get_type_record(big_event::slot).concluded_cycle_start_time, c_round_start);
    // One more day: 144 and 24 hours make the seven days from one start to the next, so the clock
    // is now ten seconds into the new round.
    restart(86400);
    EXPECT_EQ(provider().state().start_time, c_round_start + 7 * 86400);
    EXPECT_EQ(provider().state().current_bitchips, 0);
}

TEST_F(slot_round, saved_keeps_its_end_in_memory_until_it_or_its_schedule_changes) {
    spin_to(9);
    end_frame();
    const std::string key = big_event_kind_of(big_event_type::slot).state_save_key;
    const std::int64_t hours = big_event_state_base::get_schedule_duration_h("slot");
    // Finds nothing to erase, but this call is also what puts the end into memory, which the next
    // check reads.
    EXPECT_FALSE(slots_data_provider::try_capture_and_erase_expired_state());
    EXPECT_EQ(saved_round_end::remembered(key), c_round_end);
    EXPECT_FALSE(saved_round_end::may_have_ended(key, c_round_end - 1, hours))
        << "nothing changed: the JSON is not read";
    // The end itself no longer belongs to the round. From that second on the answer is only "may
    // have", and the save has to be read to be sure.
    EXPECT_TRUE(saved_round_end::may_have_ended(key, c_round_end, hours));

    // The round saved again, as another start would: its end is read afresh.
    state().start_time -= 3600;
    provider().save_state();
    // A day in is well before the old end and the new one alike. The answer is still true, because
    // saving made the remembered end stale; it takes a fresh read to settle it.
    EXPECT_TRUE(saved_round_end::may_have_ended(key, c_a_day_in, hours));
    EXPECT_FALSE(slots_data_provider::try_capture_and_erase_expired_state());
    EXPECT_EQ(saved_round_end::remembered(key), c_round_end - 3600);

    // A longer schedule lengthens the saved round; a shorter one, a day in, has ended it.
    auto& schedule = config::current().events_schedule.big_events_schedule.at(0);
    schedule.duration_h = 168;
    EXPECT_FALSE(slots_data_provider::try_capture_and_erase_expired_state());
    // The start is now an hour earlier and the length 168 hours, so the end lies 167 hours after
    // c_round_start.
    EXPECT_EQ(saved_round_end::remembered(key), c_round_start - 3600 + 168 * 3600);
    schedule.duration_h = 12;
    // Twelve hours from the earlier start end 11 hours after c_round_start, and the clock stands
    // at 24. The save is erased, and the remembered end must go with it.
    EXPECT_TRUE(slots_data_provider::try_capture_and_erase_expired_state());
    EXPECT_FALSE(slots_data_provider::does_state_exist());
    EXPECT_EQ(saved_round_end::remembered(key), std::nullopt);
}

TEST_F(slot_round, a_damaged_field_costs_only_itself_and_the_rest_of_the_round_is_kept) {
    // The extremes of the type are used as damaged times: adding the round's length to a start at
    // c_most would overflow.
    constexpr std::int64_t c_most = std::numeric_limits<std::int64_t>::max();
    constexpr std::int64_t c_least = std::numeric_limits<std::int64_t>::min();
    spin_to(9);
    // The pack and the bought energy put values other than zero into the save; fields that start
    // at zero could not show a loss.
    ASSERT_TRUE(provider().buy_shop_pack("slot_pack_1").granted);
    provider().add_energy(40, item_source::shop_iap);
    provider().save_state();
    end_frame();
    const int chips = state().current_bitchips;
    const int energy = state().current_energy;
    const struct {
        const char* field;
        nlohmann::json value;
    } damages[] = {
        {"wheel_rolls_count", "many"},
        {"offers_availability_this_cycle", 7},
        {"task_states", {{{"task_id", "enter_game"}, {"current_value", "one"}}}},
        {"leaderboard", {{"player_score", nlohmann::json::array()}}},
        {"duration_h", c_most},
        {"trigger_offer", {{"cooldown_end_time_s", c_least}, {"generated_time", c_most}}},
        {"start_time", c_least + 1},
        {"start_time", c_most},
    };
    // Each pass damages the save that the pass before left repaired, so chips, energy and
    // purchases must come through all the repairs in a row.
    for (const auto& damage : damages) {
        end_frame();
        nlohmann::json round = nlohmann::json::parse(platform::preferences().get_string("slot_event_save_data"));
        round[damage.field] = damage.value;
        // Writes the string straight into the preferences, past the provider, and the frame is
        // then committed because a kill would drop it.
        platform::preferences().set_string("slot_event_save_data", round.dump());
        end_frame();
        kill_and_start();
        EXPECT_FALSE(provider().is_new()) << damage.field;
        EXPECT_EQ(state().start_time, c_round_start) << damage.field;
        EXPECT_EQ(state().duration_h, 144) << damage.field;
        EXPECT_EQ(state().current_bitchips, chips) << damage.field;
        EXPECT_EQ(state().current_energy, energy) << damage.field << ": no start energy again";
        EXPECT_EQ(state().energy_from_iap, 40) << damage.field;
        EXPECT_EQ(provider().shop_item_today_purchases_count("slot_pack_1"), 1) << damage.field;
        EXPECT_FALSE(state().is_out_dated(network_time::now_seconds())) << damage.field;
        // The save as it was found is kept under a key of its own, so a repair does not destroy
        // what it replaced.
        EXPECT_FALSE(platform::preferences().get_string("slot_event_save_data_before_repair").empty()) << damage.field;
    }
}

TEST_F(slot_round, every_round_that_ended_stays_ended_when_the_clock_goes_back) {
    constexpr std::int64_t c_week = 7 * 86400;
    // Each run has an instance of its own.
    const auto events = []() -> big_events_api& { return big_events_api::instance(); };
    // Round A and the round a week later are played to their ends.
    for (const std::int64_t start : {c_round_start, c_round_start + c_week}) {
        // restart() takes a distance and not a date, so it is worked out from the present clock
        // each time.
        restart(static_cast<double>(start + 86400 - network_time::now_seconds()));
        ASSERT_EQ(provider().state().start_time, start);
        spin_to(9);
        end_frame();
        restart(static_cast<double>(start + 144 * 3600 + 10 - network_time::now_seconds()));
        ASSERT_EQ(events().data_provider<slot::slots_data_provider>(), nullptr);
    }
    // Set back into A, and then into the second round: neither is played again.
    for (const std::int64_t start : {c_round_start, c_round_start + c_week}) {
        // The distance is negative here. Going from the second round's end back to the first day
        // of A is 12 days and 10 seconds.
        restart(static_cast<double>(start + 86400 - network_time::now_seconds()));
        // Round A is the harder case: a later round has concluded since, so a check for equality
        // with the last concluded start would let A be played again.
        EXPECT_EQ(events().current_event_type(), big_event::undefined) << start;
        EXPECT_EQ(events().data_provider<slot::slots_data_provider>(), nullptr) << start;
    }
    restart(static_cast<double>(c_round_start + 2 * c_week + 86400 - network_time::now_seconds()));
    EXPECT_EQ(provider().state().start_time, c_round_start + 2 * c_week) << "the next round plays";
}

TEST_F(slot_round, that_has_run_out_ends_when_the_main_screen_asks_for_an_unpaid_result) {
    spin_to(9);
    end_frame();
    // The time passes without a new start, so no loading code gets the chance to end the round;
    // the ASSERT_NE below makes sure that it is still open.
    game.away(static_cast<double>(c_round_end - c_a_day_in + 10));
    game.finish(network_time::instance().sync_time());
    big_events_api& events = big_events_api::instance();
    ASSERT_NE(events.get_type_record(big_event::slot).concluded_cycle_start_time, c_round_start);
    // The result is ignored on purpose: what matters is that asking ends the round that has run
    // out.
    events.has_any_pending_leaderboard_reward();
    EXPECT_EQ(events.get_type_record(big_event::slot).concluded_cycle_start_time, c_round_start);
    EXPECT_FALSE(slots_data_provider::does_state_exist());
}

TEST_F(slot_round, that_ends_under_an_open_window_stays_readable_and_is_never_written_back) {
    spin_to(9);
    // Kept across the end of the round, as an open window would keep it. Once the round is over
    // the events object returns null, so the provider could not be looked up again.
    slots_data_provider* shown = &provider();
    const int chips = shown->state().current_bitchips;
    end_frame();
    // A day in, a schedule of twelve hours has ended the round.
    config::current().events_schedule.big_events_schedule.at(0).duration_h = 12;
    big_events_api& events = big_events_api::instance();
    events.reconcile_cycles_after_duration_change();
    ASSERT_EQ(events.data_provider<slot::slots_data_provider>(), nullptr);
    // A window that still shows the round (its wheel turning as the clock ran out) reads it and saves it.
    EXPECT_EQ(shown->state().current_bitchips, chips);
    // Must write nothing: a finished round put back into the preferences could be found there by
    // the next start.
    shown->save_state();
    end_frame();
    EXPECT_FALSE(slots_data_provider::does_state_exist());
}

TEST_F(slot_round_alone, that_has_ended_sells_nothing_more_in_its_shop) {
    slots_data_provider* shown = &provider();
    bench.gold = 1000;
    // Only the clock moves, one second past the end, and nothing else tells the provider. The shop
    // has to notice by itself that the round is over.
    bench.now = c_round_end + 1;
    ASSERT_TRUE(shown->has_round_ended());
    const int energy = shown->state().current_energy;
    // The free, the ad and the gold pack: none of them is credited to a round that is over, nor paid for.
    for (const char* pack : {"slot_pack_1", "slot_pack_2", "slot_pack_3"})
        EXPECT_FALSE(shown->buy_shop_pack(pack).granted) << pack;
    // A refusal has to be complete: no gold taken, nothing credited to the wallet and no energy
    // added.
    EXPECT_EQ(bench.gold, 1000);
    EXPECT_TRUE(bench.credited.empty());
    EXPECT_EQ(shown->state().current_energy, energy);
}

} // namespace
} // namespace orvanta

/*
 * Runs one set of checks over both the slot and the dice event, to hold them to the same rules for
 * energy, chips, saving, the wheel, reports and the shop. A table of function pointers hides how a
 * round is made and played, and the fixture builds a live round from it over a bench that stands
 * in for clock, store, wallet and schedule. The tests change the bench or the round and then read
 * both, so a round that ignored its sources would show.
 */
#include "app/save/application.h"
#include "engine/per_run.h"
#include "events/big/big_event_data_provider_base.h"
#include "events/big/big_event_kinds.h"
#include "events/big/big_events_api.h"
#include "events/dice/dice_data_provider.h"
#include "events/round_bench.h"
#include "events/slot/slots_data_provider.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>

namespace orvanta {
namespace {

using big_event = big_events_api::big_event_type;

/// 2024-01-02 12:00 UTC, a Tuesday noon, when the built-in schedule starts a round.
constexpr std::int64_t c_round_start = 1'704'196'800;
constexpr std::int64_t c_a_day_in = c_round_start + 86400;

/// What the shared round's tests need of each event: how a play (a spin, a roll) of factor 1 is taken, a live round
/// and one that is only shown, over the sources given.
struct round_kind {
    // Selects the event's entry in big_event_kind_of, from which the tests take its model path,
    // save key, item names and test name.
    big_event type;
    /// True when the play was taken.
    bool (*play)(big_event_data_provider_base& round);
    std::unique_ptr<big_event_data_provider_base> (*display_only)(big_event_round_sources sources);
    std::unique_ptr<big_event_data_provider_base> (*live)(std::int64_t start, big_event_round_sources sources);
};

// The lambdas capture nothing, which lets them convert to the plain function pointers of
// round_kind. The casts in play are to references, so a round of the wrong kind throws
// std::bad_cast instead of passing as a refused play.
const round_kind c_kinds[] = {
    {.type = big_event::slot,
     .play =
         [](big_event_data_provider_base& round) {
             return dynamic_cast<slot::slots_data_provider&>(round).spin(1).spun();
         },
     .display_only = [](big_event_round_sources sources) -> std::unique_ptr<big_event_data_provider_base> {
         return std::make_unique<slot::slots_data_provider>(
             slot::slots_model::load(big_event_kind_of(big_event::slot).model_path), std::move(sources));
     },
     .live = [](std::int64_t start, big_event_round_sources sources) -> std::unique_ptr<big_event_data_provider_base> {
         return std::make_unique<slot::slots_data_provider>(
             slot::slots_model::load(big_event_kind_of(big_event::slot).model_path), start, std::move(sources));
     }},
    {.type = big_event::dice,
     .play =
         [](big_event_data_provider_base& round) {
             return dynamic_cast<dice::dice_data_provider&>(round).roll(1).rolled();
         },
     .display_only = [](big_event_round_sources sources) -> std::unique_ptr<big_event_data_provider_base> {
         return std::make_unique<dice::dice_data_provider>(
             dice::dice_model::load(big_event_kind_of(big_event::dice).model_path), std::move(sources));
     },
     .live = [](std::int64_t start, big_event_round_sources sources) -> std::unique_ptr<big_event_data_provider_base> {
         return std::make_unique<dice::dice_data_provider>(
             dice::dice_model::load(big_event_kind_of(big_event::dice).model_path), start, std::move(sources));
     }},
};

/// A round of the kind a day in, on a bench of the test's own: no game is started.
class a_round_of_each_kind : public testing::TestWithParam<round_kind> {
protected:
    // This body runs after the members are initialised, so m_live already exists when the
    // schedule's start is set; the round gets the same start as an argument of live().
    a_round_of_each_kind() { bench.schedule->start = c_round_start; }

    static const big_event_kind& kind() { return big_event_kind_of(GetParam().type); }
    big_event_data_provider_base& round() { return *m_live; }
    bool is_saved() { return bench.is_saved(); }

    // Declared before m_live, and must stay so: members are made in order of declaration and
    // destroyed in reverse, so the bench is ready when its sources are taken and outlives the
    // round.
    support::round_bench bench{kind(), c_a_day_in};

private:
    const std::unique_ptr<big_event_data_provider_base> m_live = GetParam().live(c_round_start, bench.sources());
};

TEST_P(a_round_of_each_kind, energy_and_chips_stay_within_their_bounds_and_each_change_marks_the_round_changed) {
    big_event_data_provider_base& live = round();
    // Saving first clears the dirty mark, so that the change below is what sets it again.
    live.save_state();
    ASSERT_FALSE(live.is_dirty());

    // The amount is beyond 32 bits on purpose. Cut down to int, -8589934588 would become +4 and
    // add energy, and its positive twin below would become -4; the sum has to be bounded before it
    // is narrowed.
    live.add_energy(-std::int64_t{std::numeric_limits<int>::max()} * 4, item_source::shop_iap);
    EXPECT_EQ(live.base_state().current_energy, 0);
    EXPECT_EQ(live.base_state().energy_from_iap, 0);
    EXPECT_TRUE(live.is_dirty()) << "a change of energy is saved";

    live.save_state();
    // Starting from 0, the whole refill comes from the shop, so the bought share reaches the cap
    // together with the energy itself.
    live.add_energy(std::int64_t{std::numeric_limits<int>::max()} * 4, item_source::shop_iap);
    EXPECT_EQ(live.base_state().current_energy, live.energy_cap());
    EXPECT_EQ(live.base_state().energy_from_iap, live.energy_cap());
    EXPECT_TRUE(live.is_dirty());

    // Unlike energy, chips are held to no cap of the event: they stop at 0 and at the largest int.
    live.add_event_chips(-std::int64_t{std::numeric_limits<int>::max()} * 4);
    EXPECT_EQ(live.current_chips(), 0);
    live.add_event_chips(std::int64_t{std::numeric_limits<int>::max()} * 4);
    EXPECT_EQ(live.current_chips(), std::numeric_limits<int>::max());
}

TEST_P(a_round_of_each_kind, knows_its_energy_by_each_name_that_its_tables_give_it_and_by_no_other_event_s) {
    // The dice's tables may name their energy "dice"; to the slot that is nobody's energy.
    const bool dice = GetParam().type == big_event::dice;
    EXPECT_TRUE(round().is_energy_item("energy"));
    EXPECT_EQ(round().is_energy_item("dice"), dice);
    // The chip item belongs to the same event, yet must not be taken for energy.
    EXPECT_FALSE(round().is_energy_item(kind().names.chip_item_id));
}

TEST_P(a_round_of_each_kind, an_erased_round_is_left_clean_and_neither_written_nor_played_again) {
    big_event_data_provider_base& live = round();
    live.add_energy(5, item_source::game);
    ASSERT_TRUE(live.is_dirty());
    // A saved copy and an unsaved change both exist here, so the erasing has to remove the one and
    // drop the other.
    ASSERT_TRUE(is_saved());

    live.erase_state();
    EXPECT_FALSE(live.is_dirty()) << "nothing is left to save";
    EXPECT_FALSE(is_saved());
    live.save_state();
    live.save_if_dirty();
    EXPECT_FALSE(is_saved()) << "an erased round stays erased";
    // Read before the attempt, to show that a refused play costs no energy even though the object
    // is still in memory.
    const int energy = live.base_state().current_energy;
    EXPECT_FALSE(GetParam().play(live));
    EXPECT_EQ(live.base_state().current_energy, energy);
    EXPECT_FALSE(is_saved());
}

TEST_P(a_round_of_each_kind, a_round_that_is_only_shown_is_neither_played_nor_saved) {
    const std::unique_ptr<big_event_data_provider_base> shown = GetParam().display_only(bench.sources());
    ASSERT_FALSE(shown->is_live());
    // A round that is only shown still takes energy in memory. With at least 1 in hand, the
    // refusal below can't be put down to an empty balance.
    shown->add_energy(10, item_source::game);
    const int energy = shown->base_state().current_energy;
    ASSERT_GE(energy, 1);

    // The fixture's live round shares this store, so its key is cleared first; anything found
    // there afterwards would have been written by the shown round.
    bench.store.delete_key(kind().state_save_key);
    EXPECT_FALSE(GetParam().play(*shown));
    EXPECT_EQ(shown->base_state().current_energy, energy) << "nothing was charged";
    shown->save_state();
    EXPECT_FALSE(is_saved());
}

TEST_P(a_round_of_each_kind, the_developer_wheel_override_counts_cells_from_0_for_as_many_wheels_as_asked) {
    big_event_data_provider_base& live = round();
    // Cell 1 is asked for below, so the wheel needs two cells or more.
    ASSERT_GE(live.get_wheel_mini_game_data().size(), 2U);
    // The first argument is the cell, the second the number of wheels it holds for. Cell 0 is a
    // real choice here and must not be read as "no override".
    live.set_predefined_wheel_rolls(0, 30);
    for (int wheel = 0; wheel < 30; ++wheel)
        ASSERT_EQ(live.decide_wheel_reward_index(), 0) << "wheel " << wheel;
    live.set_predefined_wheel_rolls(1, 2);
    EXPECT_EQ(live.decide_wheel_reward_index(), 1);
    EXPECT_EQ(live.decide_wheel_reward_index(), 1);
}

TEST_P(a_round_of_each_kind, reports_its_window_opened_once_with_whether_the_tutorial_is_still_ahead) {
    // Changed after the round was made, so the report has to go by the schedule as it stands when
    // the window opens.
    bench.schedule->finished_tutorial = false;
    round().mark_event_window_opened();
    round().mark_event_window_opened();
    EXPECT_THAT(bench.reports->lines, testing::ElementsAre("open tutorial"));
}

TEST_P(a_round_of_each_kind, reads_its_settings_clock_and_wallet_from_what_it_is_handed) {
    const std::int64_t start = round().round_start_time();
    big_event_round_sources given = bench.sources();
    bench.gold = 20;
    big_event_settings settings = given.settings();
    slot_shop_pack pack{.description = "gold_pack", .type = "hard", .hard_price = 7, .limit_daily = 1};
    pack.rewards["energy"] = 1;
    pack.rewards["gold"] = 3;
    const std::vector<slot_shop_pack> shop = {pack};
    // The settings hold a pointer to this local vector, and the lambda below refers to the local
    // settings; both are declared before the round and so outlive it.
    settings.shop = &shop;
    given.settings = [&settings] { return settings; };
    const std::unique_ptr<big_event_data_provider_base> live = GetParam().live(start, std::move(given));
    ASSERT_EQ(live->get_shop_data_with_all_optional_packs().size(), 1U) << "the shop of the settings handed over";
    const int energy = live->base_state().current_energy;

    ASSERT_TRUE(live->buy_shop_pack("gold_pack").granted);
    // 20 - 7 = 13. The 3 gold of the pack are not added here, because the bench lists credited
    // goods apart from its purse.
    EXPECT_EQ(bench.gold, 13) << "paid from the wallet handed over";
    ASSERT_EQ(bench.credited.size(), 1U) << "the game's goods go to the wallet, the round's energy to the round";
    EXPECT_EQ(bench.credited[0].item_id, "gold");
    EXPECT_EQ(bench.credited[0].amount, 3);
    EXPECT_EQ(live->base_state().current_energy, energy + 1);
    EXPECT_FALSE(engine::per_run_made<application>()) << "the game's own documents were not touched";

    EXPECT_FALSE(live->buy_shop_pack("gold_pack").granted) << "once a shop day";
    // A day on, the daily limit of 1 is free again and the second purchase leaves 13 - 7 = 6 gold.
    // After another day the limit allows a third, so the price of 7 alone refuses it.
    bench.now += 86400;
    EXPECT_EQ(live->shop_item_today_purchases_count("gold_pack"), 0) << "the shop day follows the round's clock";
    EXPECT_TRUE(live->buy_shop_pack("gold_pack").granted);
    bench.now += 86400;
    EXPECT_FALSE(live->buy_shop_pack("gold_pack").granted) << "6 gold is short of the price";
    EXPECT_EQ(bench.gold, 6);
    // The total runs across shop days and leaves out the refused attempts.
    EXPECT_EQ(live->shop_item_purchase_count("gold_pack"), 2);

    EXPECT_FALSE(live->has_round_ended());
    // Set to exactly start plus duration: the round counts as ended at that very second, not one
    // later.
    bench.now = live->round_start_time() + live->round_duration_sec();
    EXPECT_TRUE(live->has_round_ended()) << "the round ends by its own clock";
}

INSTANTIATE_TEST_SUITE_P(big_event_kinds, a_round_of_each_kind, testing::ValuesIn(c_kinds),
                         [](const testing::TestParamInfo<round_kind>& info) {
                             // The event's name becomes the suffix of the test names, so it must
                             // be unique among the kinds and hold only letters, digits and
                             // underscores, as GoogleTest requires.
                             return std::string(big_event_kind_of(info.param.type).name);
                         });

} // namespace
} // namespace orvanta

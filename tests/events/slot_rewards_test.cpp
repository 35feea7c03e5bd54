/*
 * Checks what a slot round grants, counts and saves, by calling the round directly, with no popup
 * open. One fixture starts a saved game and kills it between steps, so what is read afterwards
 * comes from the save. The other builds a round alone on a bench, with its own clock and settings,
 * for rules that need no save. In both, time moves only by later() or a restart, and limits,
 * cooldowns and the booster are tested on either side of their turning points.
 */
#include "app/config/big_event_params.h"
#include "app/save/application.h"
#include "app/time/network_time.h"
#include "economy/logic.h"
#include "economy/shorthands.h"
#include "events/big/big_event_kinds.h"
#include "events/big/big_events_api.h"
#include "events/round_bench.h"
#include "events/slot/slots_data_provider.h"
#include "foundation/data/serializer.h"
#include "platform/preferences.h"
#include "support/test_game.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace orvanta {
namespace {

using namespace slot;
using big_event = big_events_api::big_event_type;
using shorthands::common;
using testing::ElementsAre;

/// A day into the round that began on Tuesday 2024-01-02 at noon.
constexpr std::int64_t c_round_start = 1'704'196'800;

class slot_rewards : public testing::Test {
protected:
    // The extra settings are placed inside the same JSON object after a comma, so they must be
    // bare pairs without braces: "a": 1 becomes {"use_slot_event": true, "a": 1}.
    explicit slot_rewards(const std::string& remote = "", std::int64_t at = c_round_start + 86400)
        : game({.remote_config = R"({"use_slot_event": true)" + (remote.empty() ? "" : ", " + remote) + "}",
                .engine = {.date = engine::date_time(std::chrono::seconds(at))}}) {
        prepare();
    }
    // Needed after each start, not only the first: the constructor and kill_and_start() both end
    // with it.
    static void prepare() {
        support::skip_tutorials();
        logic::enter_world();
        big_events_api::instance().set_event_tutor_finished(big_event::slot);
    }
    // One frame is run and then the game is killed, so only what was saved by then is there
    // afterwards. References to the old round must not be used after this call.
    void kill_and_start() {
        game.driver().step();
        game.kill();
        game.start();
        prepare();
    }
    static slots_data_provider& round() {
        return *big_events_api::instance().data_provider<slot::slots_data_provider>();
    }
    /// Network time runs on.
    static void later(double seconds) { network_time::instance().tick_delta_time2(seconds); }

    support::saved_game game;
};

/// A slot round a day in, on a bench of the test's own: no game is started.
class slot_shop_alone : public testing::Test {
protected:
    slot_shop_alone() { bench.schedule->start = c_round_start; }

    // Made at the first call and not in the constructor, so that a derived fixture can still
    // change the bench's settings. Later calls return the same round.
    slots_data_provider& round() {
        if (!m_round)
            m_round = std::make_unique<slots_data_provider>(
                slots_model::load(big_event_kind_of(big_event::slot).model_path), c_round_start, bench.sources());
        return *m_round;
    }
    /// The round's clock runs on.
    void later(double seconds) { bench.now += static_cast<std::int64_t>(seconds); }

    support::round_bench bench{big_event_kind_of(big_event::slot), c_round_start + 86400};

private:
    // Declared after the bench and so destroyed before it, since the round was built from the
    // bench's sources.
    std::unique_ptr<slots_data_provider> m_round;
};

TEST_F(slot_rewards, a_milestone_is_credited_whole_and_saved_before_its_popups) {
    EXPECT_FALSE(round().claim_next_milestone_reward().granted) << "no chips yet";
    // Enough for the first milestone but short of the second, which lets the last check of this
    // test fail for want of chips.
    round().add_event_chips(100'000);
    const int energy = round().state().current_energy;
    const std::int64_t warps = common().quick_warps_available;
    const reward_set_outcome outcome = round().claim_next_milestone_reward();
    ASSERT_TRUE(outcome.granted);
    EXPECT_EQ(outcome.event_items, (std::vector<granted_item>{{"energy", 4}}));
    EXPECT_EQ(outcome.game_items.quick_time_warps, 1);
    EXPECT_EQ(outcome.game_items.power_crystals, 2);
    kill_and_start();
    // Indexes start at 0, so this is the first milestone, claimed once.
    EXPECT_EQ(round().last_claimed_reward_index(), 0);
    EXPECT_EQ(round().state().current_energy, energy + 4);
    EXPECT_EQ(common().quick_warps_available, warps + 1);
    EXPECT_FALSE(round().claim_next_milestone_reward().granted) << "the next needs 250,000";
}

TEST_F(slot_rewards, a_task_pays_each_level_once_and_only_when_it_is_reached) {
    EXPECT_EQ(round().claim_task_reward("watch_ad").granted, false) << "no record";
    round().inc_task_progress("watch_ad", 4);
    // -1 stands for nothing to gather; 4 is one short of the threshold.
    EXPECT_EQ(round().gather_next_task_reward("watch_ad"), -1) << "below the first threshold of 5";
    // 4 + 12 = 16 passes the thresholds of 5 and 15 together. Each claim still pays one level, so
    // two succeed and the third finds its level not reached.
    round().inc_task_progress("watch_ad", 12);
    EXPECT_EQ(round().claim_task_reward("watch_ad").event_items, (std::vector<granted_item>{{"energy", 2}}));
    EXPECT_TRUE(round().claim_task_reward("watch_ad").granted) << "16 reaches 15 as well";
    EXPECT_FALSE(round().claim_task_reward("watch_ad").granted);
    kill_and_start();
    // Two levels are paid, so the next is index 2, and that count has to survive the kill.
    EXPECT_EQ(round().get_task_status("watch_ad").next_reward_index, 2);
}

TEST_F(slot_rewards, a_task_row_shows_its_progress_between_levels) {
    // The number of levels gathered picks the stretch to show: with one gathered it runs from 5 to
    // 15. A value of 10 gives (10 - 5) / (15 - 5) = 0.5, and 20 is held at 1.
    const slot_task_config config{.threshold = {5, 15, 30, 50}, .energy = {1, 1, 1, 1}};
    const auto status = [&](int value, int gathered) {
        const slot_task_record record{.task_id = "t", .current_value = value, .rewards_gathared = gathered};
        return slot_task_status::of(&record, config);
    };
    EXPECT_FLOAT_EQ(status(10, 1).progress, 0.5f);
    EXPECT_FALSE(status(10, 1).has_reward);
    EXPECT_EQ(status(10, 1).target_value, 15);
    EXPECT_TRUE(status(20, 1).has_reward);
    EXPECT_FLOAT_EQ(status(20, 1).progress, 1);
    EXPECT_TRUE(status(60, 4).is_finished);
    // With all four gathered there is no next threshold, so the last one stays as the target.
    EXPECT_EQ(status(60, 4).target_value, 50);
    // A task without a record counts as not begun and aims at the first threshold.
    EXPECT_EQ(slot_task_status::of(nullptr, config).target_value, 5);
}

class slot_short_task : public slot_shop_alone {
protected:
    slot_short_task() {
        // Only hands the settings a pointer to the fixture's own tasks, and it is in place before
        // round() is first called.
        bench.changed_settings = [this](big_event_settings& settings) { settings.tasks = &m_tasks; };
    }

private:
    const ordered_map<slot_task_config> m_tasks = serializer::from_string_json<ordered_map<slot_task_config>>(
        R"({"watch_ad": {"threshold": [1, 2, 3], "energy": [5]}})");
};

TEST_F(slot_short_task, with_fewer_rewards_than_levels_pays_nothing) {
    // A value of 3 reaches all three levels, so the refusal comes from the single reward listed
    // for them and not from missing progress.
    round().inc_task_progress("watch_ad", 3);
    EXPECT_FALSE(round().claim_task_reward("watch_ad").granted);
    EXPECT_EQ(round().state().get_task_state("watch_ad")->rewards_gathared, 0);
}

TEST_F(slot_rewards, shop_packs_keep_their_limits_and_a_gold_pack_is_paid_here) {
    const reward_set_outcome free = round().buy_shop_pack("slot_pack_1");
    ASSERT_TRUE(free.granted);
    EXPECT_EQ(free.game_items.mind_crystals, 2);
    EXPECT_FALSE(round().buy_shop_pack("slot_pack_1").granted) << "once a day";
    kill_and_start();
    EXPECT_EQ(round().shop_item_today_purchases_count("slot_pack_1"), 1) << "saved with its gold";
    EXPECT_EQ(common().gold, 2);

    EXPECT_FALSE(round().buy_shop_pack("slot_pack_3").granted) << "80 gold are short";
    EXPECT_EQ(round().shop_item_purchase_count("slot_pack_3"), 0);
    // The free pack left 2 gold, so 102 are there, and the price of 80 leaves 22.
    common().add_gold(100);
    const int energy = round().state().current_energy;
    ASSERT_TRUE(round().buy_shop_pack("slot_pack_3").granted);
    EXPECT_EQ(common().gold, 22);
    EXPECT_EQ(round().state().current_energy, energy + 10);
    EXPECT_EQ(round().state().current_bitchips, 2500);
    EXPECT_FALSE(round().buy_shop_pack("slot_pack_5").granted) << "store packs come through the store";
}

TEST_F(slot_shop_alone, the_shop_day_turns_at_noon_utc) {
    const std::int64_t noon = c_round_start + 86400;
    // Two minutes apart, yet on different shop days, while the next pair lies almost a whole day
    // apart on the same one. Noon itself already belongs to the new day.
    EXPECT_FALSE(big_event_data_provider_base::is_same_day(noon - 60, noon + 60));
    EXPECT_TRUE(big_event_data_provider_base::is_same_day(noon + 60, noon + 86400 - 60));
    EXPECT_EQ(big_event_data_provider_base::get_last_shop_reset_time(noon - 1), noon - 86400);
    EXPECT_EQ(big_event_data_provider_base::get_last_shop_reset_time(noon), noon);
    // The trailing variant number is left out of the key, so variants of a pack share one name; an
    // id without the pack prefix is given it.
    EXPECT_EQ(round().get_shop_item_localization_key("slot_pack_4_1"), "SLOT_PACK_4");
    EXPECT_EQ(round().get_shop_item_localization_key("gold"), "SLOT_PACK_gold");
}

TEST_F(slot_rewards, a_shop_day_counted_stays_counted_when_the_clock_goes_back) {
    // The free pack, once a shop day: a clock set back to a day already counted opens nothing again.
    const struct {
        double clock_moved;
        bool given;
    } steps[] = {{0, true},      {0, false},          {86400, true},    {-86400, false},
                 {86400, false}, {-2 * 86400, false}, {3 * 86400, true}};
    // The moves add up. Counted from the first day, the purchases are tried on days 0, 0, 1, 0, 1,
    // -1 and 2, and only the first try on days 0, 1 and 2 is given, which makes the three
    // purchases at the end.
    for (const auto& step : steps) {
        later(step.clock_moved);
        EXPECT_EQ(round().buy_shop_pack("slot_pack_1").granted, step.given) << step.clock_moved;
        // A restart after each step makes the limit depend on the saved day and not on memory.
        kill_and_start();
    }
    EXPECT_EQ(round().shop_item_purchase_count("slot_pack_1"), 3);
}

TEST(slot_trigger_offer, tier_follows_the_last_price_paid) {
    // A price on a boundary belongs to the upper tier: 1.89 gives 1 and 1.9 gives 2. Only the last
    // entry counts, so 9.99 followed by 5.99 gives 2, and no payment at all gives 0.
    const std::pair<std::vector<float>, int> cases[] = {{{}, 0},   {{1.89f}, 1}, {{1.9f}, 2}, {{9.99f, 5.99f}, 2},
                                                        {{12}, 4}, {{100}, 5}};
    for (const auto& [prices, tier] : cases)
        EXPECT_EQ(big_event_data_provider_base::select_trigger_offer_tier_index(prices), tier);
}

class slot_offers : public slot_shop_alone {
protected:
    // Both settings are replaced before the round is made, so times and amounts below come from
    // this fixture and not from the game's own configuration.
    slot_offers() {
        bench.changed_settings = [this](big_event_settings& settings) {
            settings.trigger_offer = &m_offers;
            settings.checkout_booster = &m_booster;
        };
    }

private:
    const slot_trigger_offer_params m_offers = serializer::from_string_json<slot_trigger_offer_params>(
        R"({"active": true, "life_time": 300, "cd_after_lifetime": 600,
            "offers": [{"description": "slot_pack_1", "rewards": {"energy": 20}}]})");
    const slot_checkout_booster_params m_booster = serializer::from_string_json<slot_checkout_booster_params>(
        R"({"active": true, "multiplier": 2, "time_generation": 86400})");
};

TEST_F(slot_offers, a_trigger_offer_lasts_its_life_then_cools_down) {
    ASSERT_EQ(round().try_trigger_offer(), trigger_offer_result::generated);
    EXPECT_EQ(round().try_trigger_offer(), trigger_offer_result::already_active);
    // One second before the 300 are over the offer still stands; the next second ends it.
    later(299);
    EXPECT_NE(round().get_active_trigger_offer_pack(), nullptr);
    later(1);
    round().update_trigger_offer_expiry();
    EXPECT_EQ(round().get_active_trigger_offer_pack(), nullptr);
    // The cooldown of 600 seconds counts from the offer's end: 599 are too few, and one more lets
    // a new offer come.
    later(599);
    EXPECT_EQ(round().try_trigger_offer(), trigger_offer_result::unavailable);
    later(1);
    EXPECT_EQ(round().try_trigger_offer(), trigger_offer_result::generated);
    EXPECT_FALSE(round().is_checkout_booster_active()) << "four days are left";
}

TEST_F(slot_offers, on_the_last_day_boost_store_energy_but_bring_no_trigger_offer) {
    // Makes the round on its second day, so the same object then sees the clock move on.
    round();
    // Now five days after the start, which is within the booster's last 86400 seconds.
    later(4 * 86400.0);
    EXPECT_TRUE(round().is_checkout_booster_active());
    EXPECT_EQ(round().try_trigger_offer(), trigger_offer_result::unavailable);
    EXPECT_TRUE(round().try_consume_checkout_booster_auto_show());
    EXPECT_FALSE(round().try_consume_checkout_booster_auto_show()) << "once a run";
    reward_amounts pack;
    pack["energy"] = 5;
    pack["gold"] = 5;
    // Amounts keep the order in which they were added, so 0 is energy and 1 is gold. Only energy
    // is multiplied: 5 * 2 = 10, while gold stays at 5.
    const reward_amounts boosted = round().apply_checkout_booster(pack);
    EXPECT_EQ(boosted.at(0).second, 10);
    EXPECT_EQ(boosted.at(1).second, 5);
}

} // namespace
} // namespace orvanta

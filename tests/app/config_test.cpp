/*
 * Checks how the built-in texts, the remote configuration and the player's state combine into the
 * settings, and how those settings reach a running event. Most cases open a `support::saved_game`
 * with a remote text and read `config::current()`. The parametrised ones go further and open a
 * slot or dice round, to see which variant of a table it plays. The last two cases work on
 * `big_events_api` and on what it keeps in the preferences from one start to the next.
 */
#include "app/config/big_event_params.h"
#include "app/config/big_event_settings.h"
#include "app/config/feature_params.h"
#include "app/context/context.h"
#include "app/save/application.h"
#include "app/time/network_time.h"
#include "events/big/big_events_api.h"
#include "events/dice/dice_data_provider.h"
#include "events/slot/slots_data_provider.h"
#include "foundation/data/data_tree.h"
#include "platform/preferences.h"
#include "support/test_game.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <limits>
#include <string>

namespace orvanta {
namespace {

TEST(configuration, every_built_in_text_parses) {
    const support::saved_game game({.remote_config = "{}"});
    const config& settings = config::current();
// The included table is a list of macro calls. Here `JSON` and `BIG_EVENT` expand to a check and
// the other three kinds to nothing, so a row added to the table as either of those two is tested
// without a change here.
#define REMOTE(...)
#define REMOTE_AS(...)
#define BUILT_IN(...)
#define JSON(record, property, ...) EXPECT_NO_THROW(settings.property()) << #property;
#define BIG_EVENT(name, tables, ...) EXPECT_NO_THROW(settings.big_event(name)) << name;
#include "app/config/settings_table.inc"

    // The record is a temporary, yet the reference may be kept: the tables are shared, not part of
    // the record. A later case checks that two calls give the same address.
    const auto& slot = settings.big_event("slot").own_tables.as<slot_event_tables>();
    const auto& dice = settings.big_event("dice").own_tables.as<dice_event_tables>();
    EXPECT_EQ(settings.big_event("slot").milestones->at(11).event_points, 2'000'000);
    EXPECT_EQ(slot.combinations.payer->get_combination_by_id(15)->value, 40'000);
    // Position 1 is the second tile in the order of the text. Sorted by name, `tile_10` would come
    // before `tile_2` and take that position, so this also proves that the order of the text is
    // kept.
    EXPECT_EQ(dice.tiles.payer->dice_game_tile_data.at(1).second.probability, 1023) << "tile_2, not tile_10";
    EXPECT_EQ(dice.mini_slot.usual->dice_mini_slot_params.value_reward_data.at(3).award_value, 500);
    EXPECT_EQ(dice.gifts.express_time_warp.weight, 50);
    EXPECT_EQ(dice.gifts.gold.max, 2);
    EXPECT_EQ(settings.ads_investors_bonus_data().ads_investors_bonus_user_data.time_for_income, 300);
    EXPECT_FALSE(settings.free_reward_data().free_reward_user_data.active);
}

TEST(configuration, the_shipped_slot_event_reads_as_written) {
    const support::saved_game game;
    const config& settings = config::current();
    EXPECT_TRUE(settings.use_slot_event);
    EXPECT_TRUE(settings.use_dice_event) << "the two take turns week by week";
    const big_event_settings record = settings.big_event("slot");
    const auto& slot = record.own_tables.as<slot_event_tables>();
    EXPECT_EQ(record.milestones->size(), 16u);
    EXPECT_EQ(slot.wheel.usual->slot_crypto_wheel_params.at(0).reward_value, 3);
    EXPECT_EQ(slot.safe.usual->slot_hack_game_params.bitchip_value.at(0), 2000);
    EXPECT_EQ(slot.scripted->slot_event_predefined_combinations.slot.at(0), 1) << "the safe first";
    EXPECT_TRUE(record.trigger_offer->active);
    EXPECT_TRUE(record.checkout_booster->active);
    EXPECT_TRUE(record.leaderboard->active);
    EXPECT_TRUE(settings.big_event("dice").leaderboard->active);
    EXPECT_TRUE(settings.free_reward_data().free_reward_user_data.active_event_energy);
    EXPECT_EQ(record.shop->size(), 10u);
}

TEST(configuration, takes_good_remote_values_and_falls_back_on_bad_ones) {
    // Good and bad values share one text on purpose: a bad one must cost only its own setting.
    // `{`, `[` and `oops` cannot be parsed at all, while the gift's table is merely untidy.
    support::saved_game game(
        {.remote_config = R"({"quick_warps_hours": 5, "use_announcement_logic": false, "speed_up_price": 1,
        "ads_free_gift": "{\"ads_free_gift\": {\"life_time\": 9, \"manager\": null,}}", "ads_upgrade": "{", "disaster_boost": "[",
        "events_schedule": "oops", "no_ads_pass_perm": {"no_ads_pass_perm": {"active": true, "array_of_stages": []}}})"});
    const config& settings = config::current();
    EXPECT_EQ(settings.quick_warps_hours, 5);
    EXPECT_FALSE(settings.big_events_use_announcement_logic);
    EXPECT_EQ(settings.speed_up_price, 40) << "it has no remote key";
    // This table arrives as text inside the JSON, with a null and a trailing comma, and is read
    // all the same.
    EXPECT_EQ(settings.free_reward_data().free_reward_user_data.life_time, 9);
    EXPECT_EQ(settings.get_ads_upgrade_user_data().daily_limit, 10);
    EXPECT_EQ(settings.disaster_boost.values.at(0).probability, 100);
    EXPECT_EQ(settings.events_schedule.get_event_data("farm")->duration_h, 80);
    // The remote text asks for an active pass but gives it no stages, and the pass comes out
    // inactive.
    EXPECT_FALSE(settings.permanent_no_ads_pass_data().no_ads_pass_perm_data.active);
}

// Each big event's record holds its own switches and tables, under the keys that remote configuration uses.
TEST(configuration, each_big_event_reads_its_own_record_by_name) {
    // Most switches and times are overridden for one event and left alone for the other, so a key
    // read for the wrong event shows on both sides. The slot's notice becomes 7 while the dice
    // keep 43200 seconds, twelve hours; the dice's first start becomes 9 while the slot keeps
    // 172800 seconds, two days.
    support::saved_game game(
        {.remote_config = R"({"use_slot_event": false, "use_dice_event": true, "use_dice_payer_configs": true,
        "slot_notice_s": 7, "dice_first_start_min_time_s": 9})"});
    const config& settings = config::current();
    const big_event_settings slot = settings.big_event("slot");
    const big_event_settings dice = settings.big_event("dice");
    EXPECT_FALSE(slot.enabled);
    EXPECT_TRUE(dice.enabled);
    EXPECT_FALSE(slot.payer_tables);
    EXPECT_TRUE(dice.payer_tables);
    EXPECT_EQ(slot.notice_s, 7);
    EXPECT_EQ(dice.notice_s, 43200);
    EXPECT_EQ(slot.first_start_min_time_s, 172800);
    EXPECT_EQ(dice.first_start_min_time_s, 9);
    EXPECT_EQ(slot.shop, settings.big_event("slot").shop) << "read once";

    const slot_event_tables& slot_tables = slot.own_tables.as<slot_event_tables>();
    // The addresses are compared, not the contents, so parsing the same text a second time would
    // fail here.
    EXPECT_EQ(&slot_tables, &settings.big_event("slot").own_tables.as<slot_event_tables>()) << "read once";
    EXPECT_NE(slot_tables.combinations.usual, slot_tables.combinations.payer);
    EXPECT_EQ(dice.own_tables.as<dice_event_tables>().tiles.usual->dice_game_tile_data.size(), 24u);
    // A record asked for another event's type of tables answers with empty ones instead of
    // throwing. A caller whose event name and table type do not match therefore gets no error,
    // just no data.
    EXPECT_TRUE(slot.own_tables.as<dice_event_tables>().tiles.usual->dice_game_tile_data.empty()) << "not the slot's";

    // An unknown name still gives a complete record: switched off, with empty tables behind
    // pointers that can be followed. Code that walks through a record needs no null check for this
    // case.
    const big_event_settings unknown = settings.big_event("chess");
    EXPECT_FALSE(unknown.enabled);
    EXPECT_TRUE(unknown.shop->empty());
    EXPECT_TRUE(unknown.milestones->empty());
    EXPECT_FALSE(unknown.leaderboard->active);
    EXPECT_TRUE(unknown.own_tables.as<slot_event_tables>().wheel.payer->slot_crypto_wheel_params.empty());
    EXPECT_TRUE(unknown.tasks->empty());
    EXPECT_FALSE(unknown.trigger_offer->active);
}

/// One of the tables that every big event has: its remote key, and the one member of its text.
struct common_table {
    const char* key;
    // It need not match the key: the dice offers, booster and leaderboard have keys of their own
    // but keep the slot's member names inside.
    const char* root;
};

/// An event's common tables, in the order of their members.
struct common_tables {
    const char* event;
    // The cases below fill these by position. All six have the same type, so two of them swapped
    // would still compile and send a table under the wrong key.
    common_table shop, trigger_offer, checkout_booster, tasks, milestones, leaderboard;
};

// Each of an event's common tables comes from its own remote key.
TEST(configuration, each_big_event_reads_its_common_tables_under_its_own_keys) {
    for (const common_tables& the :
         {common_tables{"slot",
                        {"slot_shop", "slot_shop"},
                        {"slot_event_offers_params", "slot_event_offers_params"},
                        {"slot_event_offers_booster", "slot_event_offers_booster"},
                        {"slot_event_tasks_params", "slot_event_tasks_params"},
                        {"slot_event_reward_params", "slot_event_reward_params"},
                        {"slot_event_leaderboard_params", "slot_event_leaderboard_params"}},
          common_tables{"dice",
                        {"dice_shop", "dice_shop"},
                        {"dice_event_offers_params", "slot_event_offers_params"},
                        {"dice_event_offers_booster", "slot_event_offers_booster"},
                        {"dice_event_tasks_params", "dice_event_tasks_params"},
                        {"dice_event_reward_params", "dice_event_reward_params"},
                        {"dice_event_leaderboard_params", "slot_event_leaderboard_params"}}}) {
        SCOPED_TRACE(the.event);
        nlohmann::json remote;
        // Wraps a table the way the remote text carries it, key outside and member inside. The
        // dice booster, for example, becomes `{"dice_event_offers_booster":
        // {"slot_event_offers_booster": {...}}}`.
        const auto set = [&remote](const common_table& table, nlohmann::json member) {
            remote[table.key] = {{table.root, std::move(member)}};
        };
        set(the.shop, {{{"description", "only_pack"}, {"type", "free"}}});
        set(the.trigger_offer, {{"active", true}, {"life_time", 71}, {"offers", nlohmann::json::array()}});
        set(the.checkout_booster, {{"active", true}, {"multiplier", 3}, {"time_generation", 72}});
        set(the.tasks, {{"only_task", {{"threshold", {73}}, {"energy", {1}}}}});
        set(the.milestones, {{{"event_points", 74}, {"is_special", false}}});
        set(the.leaderboard, {{"active", true}, {"final_score", 75}});
        const support::saved_game game({.remote_config = remote.dump()});
        const big_event_settings record = config::current().big_event(the.event);
        // A size of one also shows that the remote list replaces the built-in one and is not added
        // to it. The case stops here otherwise, as the next line needs the first entry.
        ASSERT_EQ(record.shop->size(), 1u);
        EXPECT_EQ(record.shop->at(0).description, "only_pack");
        // The marks 71 to 75 differ from table to table, so a table that was read under a
        // neighbour's key shows up as a wrong number.
        EXPECT_EQ(record.trigger_offer->life_time, 71);
        EXPECT_EQ(record.checkout_booster->time_generation, 72);
        EXPECT_EQ(record.tasks->at(0).second.threshold, std::vector{73});
        EXPECT_EQ(record.milestones->at(0).event_points, 74);
        EXPECT_EQ(record.leaderboard->final_score, 75);
    }
}

/// One number of an event's own table, changed by remote configuration, and how a round reads it back.
struct own_table_case {
    // Becomes the last part of the test's name, so it must be unique among the cases and hold only
    // letters, digits and underscores.
    const char* what;
    const char* event;
    // A payer table has its own remote key but may be built from the usual table's text, so the
    // key can differ from the text's name.
    const char* key;
    /// The built-in text that the remote one changes.
    const char* file;
    // A JSON pointer from the top of the text, so it starts with the member that wraps the table.
    // For a payer table that member still has the usual table's name.
    const char* pointer;
    // Must differ from the built-in number at that place. Otherwise a remote table that was
    // ignored would pass, and the payer cases could not tell the two variants apart.
    int value;
    /// The payer variant: configuration allows the payer tables, and only a round of bought energy plays it.
    bool payer;
    // Opens a round in the running game and returns the number that it plays with. The argument
    // says whether its energy was bought.
    std::function<int(bool bought_energy)> read;
};

/// A new round of the shipped model, with some bought energy or none, read by `mark` and erased.
template <class Round, class Model>
std::function<int(bool)> round_mark(int (*mark)(Round&)) {
    // Returns a function instead of a number because the cases are listed when the tests are
    // registered, before any game is open. The model must be loaded inside the running test, once
    // the remote text is in place.
    return [mark](bool bought_energy) {
        Round round(Model::load(), network_time::now_seconds());
        // The round holds 10 energy, and either all 10 of it or none was bought. This has to be
        // set before `mark` asks for a table, since the bought part decides which variant is given
        // out.
        round.state().current_energy = 10;
        round.state().energy_from_iap = bought_energy ? 10 : 0;
        const int read = mark(round);
        // A case calls this twice in one game. The state is erased so that the second round does
        // not go on from the energy of the first.
        round.erase_state();
        return read;
    };
}

// Fixes the type of the round so that a lambda taking `auto&` can turn into a plain function
// pointer. If `Round` were left to be deduced, the compiler would not try that conversion. The
// lambdas must capture nothing for the same reason.
std::function<int(bool)> slot_mark(int (*mark)(slot::slots_data_provider&)) {
    return round_mark<slot::slots_data_provider, slot::slots_model>(mark);
}

std::function<int(bool)> dice_mark(int (*mark)(dice::dice_data_provider&)) {
    return round_mark<dice::dice_data_provider, dice::dice_model>(mark);
}

class a_remote_own_table : public testing::TestWithParam<own_table_case> {};

TEST_P(a_remote_own_table, reaches_the_round_in_the_variant_that_it_plays) {
    const own_table_case& the = GetParam();
    // The ordered kind of JSON keeps the members as they are written. The plain kind sorts them by
    // name, which would send `tile_10` ahead of `tile_2`.
    auto table = nlohmann::ordered_json::parse(config::built_in_text(the.file));
    // Only one number changes, so the rest of the table stays valid and gives the configuration no
    // other reason to reject it. With `/slot_crypto_wheel_params/0/reward_value`, for instance,
    // the first entry's reward becomes 77.
    table[nlohmann::ordered_json::json_pointer(the.pointer)] = the.value;
    nlohmann::ordered_json remote = {{the.key, table}};
    // The switch is written in both cases, as true or false, so the result does not depend on its
    // default. For the slot the key is `use_slot_payer_configs`.
    remote[fmt::format("use_{}_payer_configs", the.event)] = the.payer;
    const support::saved_game game({.remote_config = remote.dump()});
    // The payer tables need two things at once: the switch and bought energy. This branch takes
    // away the energy, the other one the switch, and both must lead back to the usual tables.
    if (the.payer) {
        EXPECT_EQ(the.read(true), the.value) << "bought energy plays the payer variant";
        EXPECT_NE(the.read(false), the.value) << "the usual one is played without";
    } else {
        EXPECT_EQ(the.read(false), the.value);
        EXPECT_EQ(the.read(true), the.value) << "configuration allows no payer variant";
    }
}

INSTANTIATE_TEST_SUITE_P(
    configuration, a_remote_own_table,
    testing::Values(
        own_table_case{"slot_combinations", "slot", "slot_event_combination_params", "slot_event_combination_params",
                       "/slot_event_combination_params/gold/value", 77, false, slot_mark([](auto& round) {
                           // The pointer finds this row by the name `gold` and the round finds it
                           // by the id 3. Both must go on meaning the same row, or the case reads
                           // a number that it did not change.
                           return round.get_slot_combinations_data().get_combination_by_id(3)->value;
                       })},
        own_table_case{
            "slot_payer_combinations", "slot", "slot_event_combination_payer_params", "slot_event_combination_params",
            "/slot_event_combination_params/gold/value", 77, true,
            slot_mark([](auto& round) { return round.get_slot_combinations_data().get_combination_by_id(3)->value; })},
        own_table_case{"slot_safe", "slot", "slot_hack_game_params", "slot_hack_game_params",
                       "/slot_hack_game_params/bitchip_value/0", 77, false,
                       slot_mark([](auto& round) { return round.get_slot_minigame_data().bitchip_value.at(0); })},
        own_table_case{"slot_payer_safe", "slot", "slot_hack_game_payer_params", "slot_hack_game_params",
                       "/slot_hack_game_params/bitchip_value/0", 77, true,
                       slot_mark([](auto& round) { return round.get_slot_minigame_data().bitchip_value.at(0); })},
        own_table_case{"slot_wheel", "slot", "slot_crypto_wheel_params", "slot_crypto_wheel_params",
                       "/slot_crypto_wheel_params/0/reward_value", 77, false,
                       slot_mark([](auto& round) { return round.get_wheel_mini_game_data().at(0).reward_value; })},
        own_table_case{"slot_payer_wheel", "slot", "slot_crypto_wheel_payer_params", "slot_crypto_wheel_params",
                       "/slot_crypto_wheel_params/0/reward_value", 77, true,
                       slot_mark([](auto& round) { return round.get_wheel_mini_game_data().at(0).reward_value; })},
        own_table_case{"slot_script", "slot", "slot_event_predefined_combinations",
                       "slot_event_predefined_combinations", "/slot_event_predefined_combinations/slot/0", 3, false,
                       slot_mark([](auto& round) {
                           // Predefined rolls are allowed before the first spin, so that it takes
                           // its result from entry 0 of the script, changed to 3 here, and not
                           // from chance.
                           round.set_allow_predefined_rolls(true);
                           return round.get_spin_data().combination_id;
                       })},
        own_table_case{"dice_tiles", "dice", "dice_event_tile_params", "dice_event_tile_params",
                       "/dice_event_tile_params/tile_2/probability", 77, false, dice_mark([](auto& round) {
                           // The id 2 belongs to the member `tile_2` that the pointer changes; it
                           // is not a position in the list.
                           return round.get_dice_game_data().get_tile_data_by_id(2)->probability;
                       })},
        own_table_case{"dice_payer_tiles", "dice", "dice_event_tile_payer_params", "dice_event_tile_payer_params",
                       "/dice_event_tile_params/tile_2/probability", 77, true, dice_mark([](auto& round) {
                           return round.get_dice_game_data().get_tile_data_by_id(2)->probability;
                       })},
        own_table_case{"dice_lucky_wheel", "dice", "dice_lucky_wheel_params", "dice_lucky_wheel_params",
                       "/dice_lucky_wheel_params/0/reward_value", 77, false,
                       dice_mark([](auto& round) { return round.get_wheel_mini_game_data().at(0).reward_value; })},
        own_table_case{"dice_payer_lucky_wheel", "dice", "dice_lucky_wheel_payer_params", "dice_lucky_wheel_params",
                       "/dice_lucky_wheel_params/0/reward_value", 77, true,
                       dice_mark([](auto& round) { return round.get_wheel_mini_game_data().at(0).reward_value; })},
        own_table_case{"dice_mini_slot", "dice", "dice_mini_slot_params", "dice_mini_slot_params",
                       "/dice_mini_slot_params/value_reward/0/award", 77, false, dice_mark([](auto& round) {
                           // The text calls this number `award` and the struct `award_value`, so
                           // the pointer and the reading differ in name only.
                           return round.get_dice_mini_slot_data().value_reward_data.at(0).award_value;
                       })},
        own_table_case{"dice_payer_mini_slot", "dice", "dice_mini_slot_payer_params", "dice_mini_slot_params",
                       "/dice_mini_slot_params/value_reward/0/award", 77, true, dice_mark([](auto& round) {
                           return round.get_dice_mini_slot_data().value_reward_data.at(0).award_value;
                       })},
        own_table_case{"dice_script", "dice", "dice_event_predefined_combinations",
                       "dice_event_predefined_combinations", "/dice_event_predefined_combinations/dice/0", 6, false,
                       dice_mark([](auto& round) {
                           // As with the slot, the switch must come before the first roll. Entry 0
                           // of the script is set to 6, so the roll has to land on tile 6.
                           round.set_allow_predefined_rolls(true);
                           return round.roll(1).tile_id;
                       })}),
    [](const testing::TestParamInfo<own_table_case>& info) { return std::string(info.param.what); });

// The service is asked again twelve hours after the last fetch of this version, and at once by a new version.
TEST(configuration, an_edited_remote_file_counts_once_the_minimum_fetch_interval_has_passed) {
    support::saved_game game({.remote_config = R"({"quick_warps_hours": 5})"});
    // Asks for the current configuration at each call, so that no value from before a restart is
    // compared.
    const auto hours = [] { return config::current().quick_warps_hours; };
    game.setup.remote_config = R"({"quick_warps_hours": 6})";
    // `restart` moves the clock forward by the seconds given. Eleven hours and then one more make
    // exactly twelve, so the second restart also checks that the interval counts as over at its
    // very end.
    game.restart(11 * 3600);
    EXPECT_EQ(hours(), 5) << "fetched eleven hours ago";
    game.restart(3600);
    EXPECT_EQ(hours(), 6) << "twelve hours after the last fetch";

    game.setup.remote_config = R"({"quick_warps_hours": 7})";
    game.restart(60);
    EXPECT_EQ(hours(), 6);
    // Puts another version's name on the last fetch, which makes the running version look newly
    // installed. Only a minute has passed since the last restart, so the interval alone would
    // still hold the fetch back.
    platform::preferences().set_string("remote_config_last_fetch_app_version", "an earlier version");
    game.restart(60);
    EXPECT_EQ(hours(), 7) << "a new version fetches at once";
    // The fetch by the new version has to record both its time and its version. Without either of
    // them, this restart a minute later would fetch again and read 8.
    game.setup.remote_config = R"({"quick_warps_hours": 8})";
    game.restart(60);
    EXPECT_EQ(hours(), 7) << "and then waits its twelve hours";
}

TEST(configuration, limits_the_ad_upgrades_by_what_the_player_has_paid_for) {
    support::saved_game game({.remote_config = R"({"ads_upgrade": {"ads_upgrade": {"non_payer": {"daily_limit": 1},
        "payer_without_no_ads": {"daily_limit": 2}, "payer_with_no_ads": {"daily_limit": 3}}}})"});
    // The group is worked out at each call from the player's purchases and pass, so the changes
    // below count without a restart.
    const auto daily_limit = [] { return config::current().get_ads_upgrade_user_data().daily_limit; };
    application::common().is_perm_no_ads_pass_purchased = true;
    EXPECT_EQ(daily_limit(), 1) << "a pass alone makes no payer";
    application::common().is_perm_no_ads_pass_purchased = false;
    // One recorded purchase makes a payer. The limits then follow: 1 without a purchase, even with
    // the pass; 2 with a purchase only; 3 with both.
    application::common().purchases.push_back(4.99f);
    EXPECT_EQ(daily_limit(), 2);
    application::common().is_perm_no_ads_pass_purchased = true;
    EXPECT_EQ(daily_limit(), 3);
}

TEST(catalogue, seven_products_change_their_purpose_with_the_smart_offers) {
    for (const bool smart : {false, true}) {
        const support::saved_game game(
            {.remote_config =
                 smart ? R"({"system_offers": {"system_offers": {"active": true, "lifetime_offers": 5}}})" : "{}"});
        // The number of products is the same in both turns: the smart offers give existing
        // products another purpose and add none.
        EXPECT_EQ(context::current().m_purchases.size(), 93u);
        application::common().offer_version = -1;
        const purchase_item* offer =
            context::current().find_purchase(application::instance().current_offer_name().value());
        ASSERT_TRUE(offer);
        EXPECT_EQ(offer->m_price_value, 2.99f);
        EXPECT_EQ(offer->m_product,
                  smart ? purchase_item::product::smart_offer_standard : purchase_item::product::pack);
        EXPECT_EQ(offer->m_base_id, smart ? "" : "com.pellwyn.orvanta.pack1");
        // A product may have no pack, so the pointer is tested before it is followed, and a
        // missing pack counts as 0 crystals.
        EXPECT_EQ(offer->m_pack ? offer->m_pack->m_crystals : 0, smart ? 0 : 135);
    }
}

TEST(big_event_records, a_mechanic_that_goes_live_late_waits_for_the_next_round) {
    using enum big_events_api::big_event_type;
    using enum big_events_api::big_event_mechanic;
    support::saved_game game(
        {.remote_config = R"({"dice_event_leaderboard_params": {"slot_event_leaderboard_params": {"active": true}}})"});
    // Taken before the restart, next to the moment when the live mechanics are recorded. The
    // offsets below are measured from that moment, not from the time after the restart.
    const std::int64_t now = network_time::now_seconds();
    big_events_api::instance().ensure_live_mechanics_recorded();
    slot_leaderboard_cycle_history history;
    history.set_pending_reward(4, {}, {});
    // Saved before the restart and consumed after it, so the rank of 4 has to come back from
    // storage.
    big_events_api::instance().save_leaderboard_history(dice, history);
    game.restart(500);

    big_events_api& events = big_events_api::instance();
    // The answer has three states. Only the dice leaderboard was switched on, so for the slot
    // there is no record to decide from and the result is empty, which is not the same as false.
    EXPECT_EQ(events.try_decide_mechanic_availability(slot, leaderboard, now, 100, 50), std::nullopt);
    // With 100 and 50 given, a round that began 49 seconds before the record gets the mechanic and
    // one that began 50 seconds before does not. A round that begins after the record gets it
    // however short it is, as the 10 below shows.
    EXPECT_EQ(events.try_decide_mechanic_availability(dice, leaderboard, now - 49, 100, 50), true);
    EXPECT_EQ(events.try_decide_mechanic_availability(dice, leaderboard, now - 50, 100, 50), false);
    EXPECT_EQ(events.try_decide_mechanic_availability(dice, leaderboard, now + 1, 10, 50), true);
    EXPECT_EQ(events.try_consume_pending_leaderboard_reward(dice).value().pending_final_rank, 4);
    // Consuming a reward also removes it, so it cannot be paid twice.
    EXPECT_FALSE(events.has_any_pending_leaderboard_reward());
}

TEST(big_event_records, a_saved_round_moves_with_the_hour_of_the_schedule) {
    const support::saved_game game({.remote_config = "{}"});
    big_events_api& events = big_events_api::instance();
    platform::preferences_store& store = platform::preferences();
    const auto start_of_slot_round = [&] {
        return data_tree::from_json(store.get_string("slot_event_save_data")).find("start_time")->integer;
    };
    // Changes the hour in the live configuration and then runs the realignment by hand, in place
    // of a restart with another schedule.
    const auto schedule_at = [&](int hours) {
        config::current().events_schedule.big_events_schedule.at(0).utc_hours = hours;
        events.realign_saved_start_times_with_schedule();
    };
    store.set_string("slot_event_save_data", R"({"start_time": 1000, "enter_banner_shown": true})");
    store.set_string("dice_event_save_data", "{");

    schedule_at(12);
    EXPECT_EQ(start_of_slot_round(), 1000) << "the first start only learns the hour";
    // The second call with the same hour must change nothing. From 12 to 14 the start moves once
    // by two hours, 1000 + 7200 = 8200, because the first call has already stored 14 as the known
    // hour.
    schedule_at(14);
    schedule_at(14);
    EXPECT_EQ(start_of_slot_round(), 1000 + 2 * 3600);
    schedule_at(13);
    // The shift is counted from the last known hour, 14, and may go backwards: 8200 - 3600 = 4600.
    EXPECT_EQ(start_of_slot_round(), 1000 + 3600);
    // Moving the start rewrites the stored round, and its other fields have to come through
    // unchanged.
    EXPECT_TRUE(data_tree::from_json(store.get_string("slot_event_save_data")).find("enter_banner_shown")->as_bool());
    EXPECT_EQ(store.get_string("dice_event_save_data"), "{") << "an unreadable round is left alone";
    EXPECT_EQ(store.get_int("BIG_EVENTS_LAST_KNOWN_UTC_HOURS"), 13);

    // The stored hour has to be checked before any arithmetic. Taking the lowest integer from 13
    // overflows at once, the highest one overflows when the difference is turned into seconds, and
    // 2 to the power of 40 overflows nowhere but would move the round by millions of years.
    for (const std::int64_t absurd :
         {std::int64_t{1} << 40, std::numeric_limits<std::int64_t>::max(), std::numeric_limits<std::int64_t>::min()}) {
        store.set_int("BIG_EVENTS_LAST_KNOWN_UTC_HOURS", absurd);
        schedule_at(13);
        EXPECT_EQ(start_of_slot_round(), 1000 + 3600) << "a stored hour of " << absurd << " moves nothing";
        // The absurd hour is replaced by the real one, so the next change of schedule is measured
        // from a sound value.
        EXPECT_EQ(store.get_int("BIG_EVENTS_LAST_KNOWN_UTC_HOURS"), 13);
    }
}

} // namespace
} // namespace orvanta

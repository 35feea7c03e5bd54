/*
 * Runs one randomised trial of the game against damaged data and returns the problems found as
 * texts. A first stage builds a rich, valid save in a folder, then damages one aspect chosen by
 * the seed: stored text, an older save file, remote values, server answers, the clock, the write
 * lock or an event record. That stage must come first, because it also leaves behind the remote
 * values, the start date and the checks that are still due. The second stage writes the settings
 * and remote files, starts the game several times on the same folder, taps controls at random and
 * compares the state with those pending checks. One seed drives the choice of damage and the
 * random picks, so a trial can be repeated from its number.
 */
#include "bad_input/trial.h"

#include "app/config/config.h"
#include "app/save/application.h"
#include "app/save/stored_record.h"
#include "app/time/network_time.h"
#include "bad_input/damage.h"
#include "bad_input/parsers.h"
#include "economy/logic.h"
#include "engine/log.h"
#include "engine/resources.h"
#include "events/big/big_event_kinds.h"
#include "events/big/big_events_api.h"
#include "events/dice/dice_data_provider.h"
#include "events/slot/slots_data_provider.h"
#include "foundation/data/encryption_helper.h"
#include "foundation/text/strings.h"
#include "online/social_service.h"
#include "online/web_api.h"
#include "platform/services/store_service.h"
#include "platform/session.h"
#include "playtest/game_driver.h"
#include "screens/main/disasters_controller.h"
#include "shop/purchaser.h"
#include "shop/purchasing.h"
#include "shop/smart_offers/smart_offers_data_provider.h"
#include "startup/wiring.h"
#include "web_service/server.h"

#include <fmt/ranges.h>
#include <httplib.h>
#include <nlohmann/json.hpp>
#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <regex>
#include <set>

namespace bad_input {
namespace {

using namespace orvanta;
using platform::preferences;

// The first session gets all 24 taps, a start from m_later_jumps gets 24 / 4 = 6, and the closing
// session gets none.
constexpr int c_taps = 24;
// Limit for engine::clock::real_time() in wait_for_main_screen; a session that reaches it counts
// as not started.
constexpr double c_seconds_to_start = 30;
constexpr double c_year = 365.0 * helpers::c_day;
// Seconds, used for the device's clock and for the server's. From 1 January 2024, 54 years of 365
// days back is 14 January 1970, just after the Unix epoch; 200 years back is well before it, and
// 7970 years on still falls short of the year 10000.
constexpr double c_clock_jumps[] = {-60,          -helpers::c_day, -c_year,
                                    -54 * c_year, -200 * c_year,   40 * helpers::c_day,
                                    c_year,       80 * c_year,     7970 * c_year};
// How many values one trial spoils, from a single one to 30; spoil_remote_values triples the
// number, so it makes 3 to 90 draws.
constexpr std::size_t c_values_to_spoil[] = {1, 4, 12, 30};
/// Later starts, each this far from the true date: back and forth again.
const std::vector<std::vector<double>> c_clock_sequences = {
    {-c_year, 0},
    {10 * c_year, 0, 10 * c_year},
    {-helpers::c_day, -2 * helpers::c_day, 0},
    {80 * c_year, -c_year},
    // Five starts over two shop days, set back a day and on again: no daily limit opens twice for a day.
    {-helpers::c_day, 0, -helpers::c_day, 0, -helpers::c_day},
    // The round of the event two weeks on, after it, and back into this one: no round is played twice.
    {14 * helpers::c_day, 20 * helpers::c_day, 0, 14 * helpers::c_day}};
constexpr const char* c_pack = "sack";
// The service and the game's settings must both get this key, and the requests are signed with it;
// with different keys the signed requests would not count as signed.
constexpr const char* c_key = "hostile key";
constexpr std::size_t c_hostile_requests = 60;

using big_event_type = big_events_api::big_event_type;
/// Rounds start on Tuesdays at noon and last six days: the dice's in the week of the true date, 1 January 2024, and
/// the slot's in the next. These land two days into one.
constexpr std::chrono::hours c_into_the_dice_round{2 * 24};
constexpr std::chrono::hours c_into_the_slot_round{9 * 24};
// Small negatives, ordinary numbers and limits. The int maximum still fits 32 bits, while the two
// 64-bit limits do not, so code that narrows them or adds to the largest one meets overflow.
constexpr std::int64_t c_absurd_numbers[] = {-1,
                                             -1000,
                                             7,
                                             100'000,
                                             std::numeric_limits<int>::max(),
                                             std::numeric_limits<std::int64_t>::min(),
                                             std::numeric_limits<std::int64_t>::max()};

/// Requests of the web service as the game makes them, for a hostile client to spoil.
constexpr std::pair<const char*, const char*> c_requests[] = {
    {"profile/nick", R"({"user_id":"ada","nick":"Ada"})"},
    {"friends/init", R"({"user_id":"bob","parent_id":"ada"})"},
    {"friends/state", R"({"user_id":"ada","gold_percent":"0.1","gold_percent_2":"0.03","income_percent":"0.1",)"
                      R"("income_percent_2":"0.03"})"},
    {"stats/income", R"({"user_id":"bob","total_gold":1000,"total_income_w_0":"5","total_income_w_1":"0",)"
                     R"("total_income_w_2":"1E+300"})"},
    {"stats/task-completed", R"({"user_id":"bob","task_id":"task_0"})"},
    {"rewards/accept", R"({"user_id":"ada","rewards_token":"reward-1"})"},
    {"okx-verify", R"({"user_id":"ada","okx_user_id":"123456789012345678"})"},
    {"okx-claim", R"({"user_id":"ada","task_id":1})"},
    {"claim", R"({"user_id":"ada","game":"g","event":"e"})"},
};

/// Another program that holds the saves' write lock for as long as it lives.
class saves_lock {
public:
    // BEGIN IMMEDIATE takes SQLite's write lock at once instead of at the first write, so other
    // connections cannot write from here on. If another connection is already writing, the call
    // fails and is_held() stays false.
    explicit saves_lock(const std::string& file) {
        sqlite3_open(file.c_str(), &m_database);
        m_held = sqlite3_exec(m_database, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    // A copy would close the same connection a second time.
    saves_lock(const saves_lock&) = delete;
    saves_lock& operator=(const saves_lock&) = delete;
    // Closing the connection rolls back its open transaction, which has written nothing, and so
    // frees the lock.
    ~saves_lock() { sqlite3_close(m_database); }

    // play_session tries the purchase only when this is true, since without the lock the purchase
    // would prove nothing.
    bool is_held() const { return m_held; }

private:
    sqlite3* m_database = nullptr;
    bool m_held = false;
};

// Well-formed answers by endpoint, which spoil_answers damages before the service gives them out.
// The one for "friends/state" is kept apart as c_friends_answer, since make_good_save stores it as
// well.
constexpr std::pair<const char*, const char*> c_good_answers[] = {
    {"lookup", R"({"status":"success","data":{"country_code":"DE"}})"},
    {"status", R"({"status":"success","data":{"need_reward":"yes"}})"},
    {"okx-status", R"({"status":"success","data":{"claimed_tasks":[0],"country":"DE","depAmt":150.5,"volMonth":0.5}})"},
    {"rewards/accept", R"({"status":"success"})"},
};

/// Every business runs, and has a manager and an upgrade.
void build_up_world() {
    // Fills the current world, so make_good_save can call it again after it has switched
    // common.world_index to a second one.
    logic& rules = logic::enter_world();
    world_data& world = application::world();
    world.money = world.total_money = world.lifetime_money = 1e24;
    world.investors = 500;
    world.activated_upgrades = world.activated_investor_upgrades = {0, 1};
    for (world_data::business_desc& business : world.businesses) {
        business.level = business.max_level_reached = 30;
        business.active = true;
        // Indices 0, 3, 6 and so on get no manager while 1, 2, 4 and 5 do, so the save holds both
        // cases.
        business.has_manager = business.index % 3 != 0;
    }
    // Comes after the levels, upgrades and investors are set, so that the figures it works out
    // belong to them, and before the save, so that they are stored with them.
    rules.update_production_and_cost();
    application::instance().save();
}

// One object is one trial. The damaging methods act at once on the stored data or leave their
// wishes in members (m_settings, m_seconds_away, m_later_jumps, m_lock_saves, the m_check_ ones),
// and play_session acts on these. A new kind of damage has to set such members and be added to the
// table in prepare.
class trial {
public:
    trial(std::uint64_t seed, const std::string& folder) : m_damage(seed), m_folder(folder) { m_engine.seed = seed; }

    // The table has 13 entries and kind is taken modulo 13, so any 13 successive seeds go through
    // all of it. Seed 20 gives 20 % 13 = 7, which is spoil_clock. Stored values stand there three
    // times and so get 3 of 13 trials.
    void prepare(std::size_t kind) {
        constexpr void (trial::* c_kinds[])() = {
            &trial::spoil_stored_values, &trial::spoil_stored_values, &trial::spoil_stored_values,
            &trial::spoil_stored_bytes,  &trial::spoil_legacy_file,   &trial::spoil_remote_values,
            &trial::spoil_answers,       &trial::spoil_clock,         &trial::move_clock_back_and_forth,
            &trial::lock_saves,          &trial::attack_service,      &trial::spoil_stored_numbers,
            &trial::spoil_event_record,
        };
        // Half of the saves are in a week of the slot or the dice event, with a round played.
        m_round = m_damage.pick(std::array{big_event_type::undefined, big_event_type::undefined, big_event_type::slot,
                                           big_event_type::dice});
        // The true date is moved first and then copied to the engine's date. Both must move,
        // because play_session goes back to m_true_date after the first start and would otherwise
        // leave the week of the round.
        if (m_round != big_event_type::undefined)
            m_engine.date = m_true_date +=
                m_round == big_event_type::slot ? c_into_the_slot_round : c_into_the_dice_round;
        // Made after the date is set, since it takes its date from m_engine. It lives only until
        // the end of this method, so the game that play starts later is a fresh one that has to
        // load everything from the folder.
        playtest::driver workshop(m_engine);
        platform::open_session({.data_dir = m_folder});
        connect_layers();
        make_good_save(workshop);
        (this->*c_kinds[kind % std::size(c_kinds)])();
        // The damage was written after the last save of the good state, so it is committed here,
        // before the folder is opened anew.
        preferences().commit();
    }

    // Also returns the problems that the preparation noted. If the first session does not reach
    // the main screen, the later ones are left out.
    std::vector<std::string> play() {
        // The temporary stream closes at the end of the statement, so the file is complete before
        // a session reads it.
        std::ofstream(m_folder + "/settings.json") << m_settings;
        // The deep value goes in as text before the last character, so {"a":"1"} becomes
        // {"a":"1","deep":...}. This relies on the text ending in the closing brace and on the
        // object having a member already, because a comma is put first.
        std::string remote = m_remote.to_json(true);
        if (m_deep_remote)
            remote.insert(remote.size() - 1, ",\"deep\":" + damage::deep_value());
        std::ofstream(m_folder + "/remote.json") << remote;
        if (!play_session(c_taps))
            return m_problems;
        for (const double jump : m_later_jumps) {
            // The jumps do not add up: play_session has already set the date back to the true one
            // plus an hour. With {-c_year, 0} the first of these starts is a year back and the
            // second is on the true date.
            m_engine.date += std::chrono::seconds(static_cast<std::int64_t>(jump));
            play_session(c_taps / 4);
        }
        // A last start on the true date without taps. It shows whether what the earlier sessions
        // saved can still be loaded, and it is the later start at which a purchase made under the
        // lock must be granted.
        play_session(0);
        return m_problems;
    }

    const std::string& story() const { return m_damage.story(); }

private:
    void make_good_save(playtest::driver& workshop) {
        application::instance().initialize_save_data();
        // Collected for spoil_remote_values, which lays the shipped values over them and draws
        // from the result.
        config::current().add_defaults(m_remote_defaults);
        // Frames are stepped until the time has been set, because now_seconds() below, and the
        // stamps made from it, depend on it.
        for (engine::start(network_time::instance().sync_time()); !network_time::instance().is_set();)
            workshop.step();
        build_up_world();

        const std::int64_t now = network_time::now_seconds();
        common_data& common = application::common();
        common.tutorial = common.investors_tutorial = common.event_tutorial = common.social_tutorial = false;
        common.tutorial_name.clear();
        common.tutorial_step = 7;
        common.sessions_count = 9;
        common.gold = common.cryptocoins = common.megatokens = 500;
        common.quick_warps_available = common.time_warps_1d = 2;
        common.unlocked_worlds = {0, 1};
        common.first_open_time = now - helpers::c_day;
        // An hour ago, so the tutorial event has just begun; play_a_round moves this back to 30
        // days for a save with a big event.
        common.tutorial_basic_event_start_time = now - helpers::c_hour;
        // A key listed twice has twice the share of picks. With no round, second world or smart
        // offer the list ends with six entries, two of them for world 0. A key belongs here only
        // if it holds a stored document, because spoil_stored_values parses what it reads.
        m_keys = {"system_data_json", "common_data_json", "common_data_json", "world_data_json_0", "world_data_json_0"};
        if (m_round != big_event_type::undefined)
            play_a_round(workshop, now);

        // A pick of 0 is false here and leaves the save in world 0 alone.
        if (const int other = m_damage.pick(
                std::array{0, 1, application::tutorial_basic_event_index, application::tutorial_basic_event_index})) {
            // World 0 can be replaced in memory because build_up_world has already saved it. From
            // here the save holds two worlds.
            common.world_index = other;
            application::world() = {};
            build_up_world();
            m_keys.insert(m_keys.end(), 3, fmt::format("world_data_json_{}", other));
            // Sometimes the player is back in world 0, so the damage can hit a world that is
            // stored but not current. World 0 has to be loaded again, since memory holds the other
            // one.
            if (m_damage.below(3) == 0) {
                common.world_index = 0;
                application::world() = world_data::load(0);
            }
        }
        // Writes the common data, which has changed since build_up_world last saved, and the world
        // now current.
        application::instance().save();
        m_damage.note(fmt::format("in world {}", common.world_index));

        m_remote = data_tree::from_json(engine::resources::text("data/remote_config").value());
        set_remote("social_enable", "true");
        // Drawn only for a save with a round, since the switches concern the tables of the two
        // events.
        if (m_round != big_event_type::undefined && m_damage.below(2) == 0) {
            m_damage.note("with the payers' tables");
            set_remote("use_slot_payer_configs", "true");
            set_remote("use_dice_payer_configs", "true");
        }
        social_service::instance().set_can_have_children(true);
        // The sample answer has to parse, or value() throws and the trial ends here.
        stored_record::save("friends_state_cash", friends_state::parse(c_friends_answer).value());
        m_keys.push_back("friends_state_cash");
        if (m_damage.below(2) == 0)
            add_smart_offer(now);
    }

    /// Plays some spins or rolls of the round, claims what comes, and leaves records of earlier rounds: one that
    /// concluded, and a leaderboard result not yet taken.
    void play_a_round(playtest::driver& workshop, std::int64_t now) {
        common_data& common = application::common();
        common.tutorial_basic_event_start_time = now - 30 * helpers::c_day;
        // As the start that made the round would have: that day's entry is counted by the new round.
        common.last_enter_game_time = now;
        config& settings = config::current();
        settings.use_slot_event = settings.use_dice_event = true;
        big_events_api& events = big_events_api::instance();
        const bool dice = m_round == big_event_type::dice;
        const std::string name = dice ? "dice" : "slot";
        // Everything that both events share goes through this base pointer; only the play itself
        // needs the provider's own type.
        big_event_data_provider_base* round =
            dice ? static_cast<big_event_data_provider_base*>(events.data_provider<dice::dice_data_provider>())
                 : events.data_provider<slot::slots_data_provider>();
        // The problem is kept for play to return, and the rest of the preparation goes on with no
        // event keys in m_keys and an empty m_number_keys.
        if (!round)
            return m_problems.push_back("no round of the " + name + " event to play");
        if (m_damage.below(2) == 0)
            events.set_event_tutor_finished(m_round);
        // One to 12 plays. The roll is marked resolved or the spin claimed before the next play,
        // so that none is left open, and a milestone is then claimed if one is due.
        for (std::size_t play = 1 + m_damage.below(12); play > 0; --play) {
            if (dice) {
                events.data_provider<dice::dice_data_provider>()->roll(1);
                events.data_provider<dice::dice_data_provider>()->mark_roll_resolved();
            } else {
                events.data_provider<slot::slots_data_provider>()->spin(1);
                events.data_provider<slot::slots_data_provider>()->claim_spin_result();
            }
            round->claim_next_milestone_reward();
        }
        round->get_live_leaderboard();
        events.ensure_live_mechanics_recorded();
        const std::int64_t start = round->base_state().start_time;
        // The round made here and its day are the first entries of the sets that
        // check_round_counts compares with. Without them this round would count as one too many.
        m_starts_seen.insert(start);
        m_days_seen.insert(helpers::day_number(helpers::to_datetime(now)));
        // An event comes round every two weeks, so 14 days before this start is the start of its
        // previous round.
        events.mark_cycle_concluded(m_round, start - 14 * helpers::c_day);
        slot_leaderboard_cycle_history history;
        history.push_bot_number_set({3, 1, 4, 1, 5});
        ordered_map<int> reward;
        reward["gold"] = 5;
        // This is the prize that check_event_record expects to be still owed after the history has
        // been spoilt.
        history.set_pending_reward(2, reward, {});
        events.save_leaderboard_history(m_round, history);
        round->save_state();
        for (int frame = 0; frame < 5; ++frame)
            workshop.step();

        const std::string round_key =
            big_event_kind_of(dice ? big_event_type::dice : big_event_type::slot).state_save_key;
        // Without a stored round the damaging methods would have nothing to parse, so the event's
        // keys are added only after this test.
        if (!preferences().has_key(round_key))
            return m_problems.push_back("the round of the " + name + " event was not saved");
        // Named as the big events' records name them.
        m_keys.insert(m_keys.end(), {round_key, round_key, round_key, "BIG_EVENT_TYPE_RECORD_" + name,
                                     "BIG_EVENT_LEADERBOARD_HISTORY_" + name});
        // These hold bare numbers and not JSON, so they stay out of m_keys. An empty list tells
        // spoil_stored_numbers that there is no round.
        m_number_keys = {"BIG_EVENT_PLAY_COUNT_" + name, "BIG_EVENT_TUTOR_STATUS_" + name,
                         "BIG_EVENTS_LAST_KNOWN_UTC_HOURS"};
        m_damage.note("in a round of the " + name + " event");
    }

    void add_smart_offer(std::int64_t now) {
        using namespace smart_offers;
        // The lifetime of 3600 seconds agrees with the state below, whose offer runs from now to
        // now + 3600.
        set_remote("system_offers", R"({"system_offers": {"active": true, "lifetime_offers": 3600, "offers_cd": 60}})");
        const smart_offers_state state{
            .is_initialized = true,
            .next_offer_id = "trader",
            .runtime_state = smart_offers_runtime_state::active,
            .active_offer_state = {{"pair_2", smart_offer_type::one_plus_one, now, now + 3600, "paid"}},
            .previous_offer_id = "starter"};
        stored_record::save("smart_offers_save_data", state);
        m_keys.push_back("smart_offers_save_data");
    }

    void set_remote(const std::string& key, const std::string& text) {
        // The old member goes first, so a key is never in remote.json twice. The new one is a text
        // even when it holds JSON, and it moves to the end.
        std::erase_if(m_remote.children, [&](const data_tree& each) { return each.name == key; });
        m_remote.children.push_back({.type = data_tree::kind::text, .name = key, .text = text});
    }

    // The text must be valid JSON, or from_json throws format_error. Values are changed in the
    // tree, while deepen works on the finished text.
    std::string with_spoilt_values(const std::string& json, std::size_t count) {
        data_tree tree = data_tree::from_json(json);
        m_damage.spoil_values(tree, count);
        return damage::deepen(tree.to_json(true));
    }

    void spoil_stored_values() {
        const std::string key = m_damage.pick(m_keys);
        m_damage.note(key);
        preferences().set_string(key,
                                 with_spoilt_values(preferences().get_string(key), m_damage.pick(c_values_to_spoil)));
    }

    /// A counter of the big events: absurd, or a text where a number belongs. Without a round, a stored document.
    void spoil_stored_numbers() {
        if (m_number_keys.empty())
            return spoil_stored_values();
        const std::string key = m_damage.pick(m_number_keys);
        // A quarter of the time the type is wrong and not the size: the text "12" looks like a
        // number but is stored as a string.
        if (m_damage.below(4) == 0) {
            m_damage.note(key + " is a text");
            return preferences().set_string(key, "12");
        }
        const std::int64_t number = m_damage.pick(c_absurd_numbers);
        m_damage.note(fmt::format("{} = {}", key, number));
        preferences().set_int(key, number);
    }

    /// One to four values of the round or of the result history, which stays well-formed JSON: the rest of it is kept,
    /// no fresh round takes its place, and the prize owed is still owed.
    void spoil_event_record() {
        if (m_round == big_event_type::undefined)
            return spoil_stored_values();
        // The round's key is spelled out below, while play_a_round takes it from state_save_key.
        // The two have to agree, or there would be no stored round to parse.
        const std::string name = m_round == big_event_type::dice ? "dice" : "slot";
        const std::string key =
            m_damage.below(2) == 0 ? name + "_event_save_data" : "BIG_EVENT_LEADERBOARD_HISTORY_" + name;
        data_tree tree = data_tree::from_json(preferences().get_string(key));
        // Done without with_spoilt_values, which would also pass the text through deepen; here
        // only one to four values may change.
        m_damage.spoil_values(tree, 1 + m_damage.below(4));
        preferences().set_string(key, tree.to_json(true));
        m_damage.note(key + ", its values");
        m_check_event_record = key;
        // m_check_entries stays false, because the spoilt value may be the very count of daily
        // entries.
        m_check_round_counts = true;
    }

    /// A round or history spoilt in its values was mended, not set aside: its round goes on, its prize is owed.
    void check_event_record() {
        // The game keeps a document that it gives up on under its key with "_unreadable" added, so
        // that key shows that the record was not mended.
        if (preferences().has_key(m_check_event_record + "_unreadable"))
            m_problems.push_back(m_check_event_record + " was set aside for a spoilt value");
        if (m_check_event_record.starts_with("BIG_EVENT_LEADERBOARD_HISTORY_") &&
            !big_events_api::instance().has_pending_leaderboard_reward(m_round))
            m_problems.push_back("the prize owed in a spoilt history is lost");
        // Checked once only: the taps that follow may take the prize, and a later session would
        // then miss it wrongly.
        m_check_event_record.clear();
    }

    /// However the clock goes, a round is made once for each start that the schedule gives, and the daily entry is
    /// counted once for each day (unless a spoilt round holds another count).
    void check_round_counts() {
        big_events_api& events = big_events_api::instance();
        const std::int64_t now = network_time::now_seconds();
        // Recorded before the return below, so a day outside this event's round also counts as
        // seen.
        m_days_seen.insert(helpers::day_number(helpers::to_datetime(now)));
        if (events.current_event_type() != m_round)
            return;
        // A set, so coming back to a start adds nothing. With jumps of 14, 20, 0 and 14 days the
        // round of the preparation and the one two weeks on give two starts, and a third round
        // made would be a problem.
        m_starts_seen.insert(logic::get_big_event_start_time(network_time::instance().get_time()));
        if (const int made = events.get_event_play_count(m_round); made > std::ssize(m_starts_seen))
            m_problems.push_back(
                fmt::format("{} rounds were made for {} starts of the schedule", made, m_starts_seen.size()));
        // Only move_clock_back_and_forth turns on m_check_entries, since there the round's own
        // counts are untouched.
        if (big_event_data_provider_base* round = events.get_current_data_provider(); round && m_check_entries)
            if (const int entered = round->get_task_status(big_events_constants::c_task_enter_game_id).current_value;
                entered > std::ssize(m_days_seen))
                m_problems.push_back(
                    fmt::format("the daily entry counted {} times in {} days", entered, m_days_seen.size()));
    }

    void spoil_stored_bytes() {
        const std::string key = m_damage.pick(m_keys);
        m_damage.note(key);
        const std::string text = m_damage.spoil_bytes(preferences().get_string(key));
        preferences().set_string(key, text);
        try {
            // Parsed only to see whether it throws. Bytes can change and still leave valid JSON,
            // and then the game has nothing to set aside.
            data_tree::from_json(text);
        } catch (const format_error&) {
            // Only these two are sure to be read.
            if (!text.empty() && (key == "common_data_json" || key == "system_data_json"))
                m_check_kept = [=] { return preferences().get_string(key + "_unreadable") == text; };
        }
    }

    // Puts the common data or the current world back into its older form, an enciphered XML file,
    // and damages one of three layers: the values (0), the XML text (1) or the enciphered bytes
    // (2). Whichever layer is hit, the file must still exist after the next start, except for an
    // event's world.
    void spoil_legacy_file() {
        const bool is_common = m_damage.below(2) == 0;
        const int world = application::common().world_index;
        const std::string file = is_common ? common_data::path(false) : world_data::path(world, false);
        data_tree tree = is_common ? record_mapping::write(application::common(), "common_data")
                                   : record_mapping::write(application::world(), "world_data");
        // With the stored document gone, the file is the only source left for this data.
        preferences().delete_key(is_common ? "common_data_json" : fmt::format("world_data_json_{}", world));
        m_damage.note(std::filesystem::path(file).filename());

        const std::size_t layer = m_damage.below(3);
        if (layer == 0)
            m_damage.spoil_values(tree, m_damage.pick(c_values_to_spoil));
        std::string xml = layer == 1 ? m_damage.spoil_bytes(tree.to_xml(true)) : tree.to_xml(true);
        // The cipher takes only whole characters.
        std::ranges::replace_if(xml, [](unsigned char byte) { return byte >= 0x80; }, '?');
        const std::string enciphered = encryption_helper::encrypt(xml);
        std::ofstream(file, std::ios::binary) << (layer == 2 ? m_damage.spoil_bytes(enciphered) : enciphered);
        // An event's files go when the event is over.
        if (is_common || !application::common().is_game_event())
            m_check_kept = [file] { return std::filesystem::exists(file); };
    }

    void spoil_remote_values() {
        for (const data_tree& shipped : m_remote.children)
            m_remote_defaults[shipped.name] =
                shipped.type == data_tree::kind::text ? shipped.text : shipped.to_json(true);
        // In half of the trials all whole numbers get the same absurd value; in the others single
        // entries are damaged.
        if (m_damage.below(2) == 0)
            return set_every_remote_number(m_damage.pick(std::array{"0", "-1", "-5000", "100000000"}));
        // A key can be drawn again. It then starts from its original text in m_remote_defaults,
        // and set_remote lets the last result stand.
        for (std::size_t count = 3 * m_damage.pick(c_values_to_spoil); count > 0; --count) {
            const auto [key, text] = m_damage.pick(m_remote_defaults);
            m_damage.note(key);
            const bool is_json =
                text.starts_with('{') || text == "true" || text == "false" || strings::to_integer(text);
            // A bare value such as 5 is not an object to walk through, so it is wrapped as [5],
            // spoilt and unwrapped: if that gives [-1], the text set is -1. An empty list has
            // nothing to unwrap and is skipped. Plain words, and now and then JSON too, are
            // damaged by bytes.
            if (!is_json || m_damage.below(6) == 0)
                set_remote(key, m_damage.spoil_bytes(text));
            else if (text.starts_with('{'))
                set_remote(key, with_spoilt_values(text, 2));
            else if (const std::string listed = with_spoilt_values('[' + text + ']', 1); listed.size() > 2)
                set_remote(key, listed.substr(1, listed.size() - 2));
        }
        if (m_damage.below(8) == 0) {
            m_damage.note("a remote value nested far too deeply");
            // Only a flag: play puts the value in when it writes remote.json.
            m_deep_remote = true;
        }
    }

    void set_every_remote_number(const std::string& number) {
        m_damage.note("every remote number is " + number);
        // Matches the whole part of a number that follows a colon. With "-1", "a": 12 becomes "a":
        // -1 and "b": 0.5 becomes "b": -1.5. Numbers in a list have no colon before them and stay.
        const std::regex member(R"(:\s*-?\d+)");
        for (const auto& [key, text] : m_remote_defaults) {
            if (strings::to_integer(text))
                set_remote(key, number);
            else if (text.starts_with('{'))
                set_remote(key, std::regex_replace(text, member, ": " + number));
        }
    }

    void spoil_answers() {
        // Held in a member because the server must outlive the preparation and answer while the
        // game is played.
        m_service.emplace(web_service::options{});
        const auto spoil = [this](const char* endpoint, const char* answer) {
            m_damage.note(endpoint);
            // Three of the seven codes are 200, so that the spoilt body often gets past a check of
            // the status and reaches the parser.
            m_service->force_answer(endpoint, m_damage.pick(std::array{200, 200, 200, 204, 302, 404, 500}),
                                    m_damage.below(3) == 0 ? m_damage.spoil_bytes(answer)
                                                           : with_spoilt_values(answer, 1 + m_damage.below(4)));
        };
        spoil("friends/state", c_friends_answer);
        for (const auto& [endpoint, answer] : c_good_answers)
            spoil(endpoint, answer);
        preferences().set_int("cross_promo_collected_okx", 5);

        // The server's clock is moved while the device keeps its own, so the two disagree by the
        // jump.
        const std::int64_t server_time =
            network_time::now_seconds() + static_cast<std::int64_t>(m_damage.pick(c_clock_jumps));
        m_service->set_time(server_time);
        m_damage.note(fmt::format("server time {}", server_time));
        // Sends the game's web requests and its time request to the local server. Doubled braces
        // are fmt's way to write one brace, and {0} puts the same address in twice.
        m_settings =
            fmt::format(R"({{"web_api": {{"address": "{0}"}}, "time": {{"address": "{0}/"}}}})", m_service->address());
    }

    void spoil_clock() {
        const double jump = m_damage.pick(c_clock_jumps);
        const bool while_closed = m_damage.below(2) == 0;
        m_damage.note(fmt::format("the clock moves by {} s while {}", jump, while_closed ? "closed" : "away"));
        // While closed, the first start simply has another date. While away, the jump takes the
        // place of the three hours that play_session spends away halfway through its taps.
        if (while_closed)
            m_engine.date += std::chrono::seconds(static_cast<std::int64_t>(jump));
        else
            m_seconds_away = jump;
    }

    // With a jump of 40 days and the sequence {-c_year, 0}, the starts are 40 days on, a year
    // back, on the true date and, from play's closing session, on the true date again. The stamps
    // and counts are compared after each one that reaches the main screen.
    void move_clock_back_and_forth() {
        m_later_jumps = m_damage.pick(c_clock_sequences);
        const double jump = m_damage.pick(c_clock_jumps);
        m_engine.date += std::chrono::seconds(static_cast<std::int64_t>(jump));
        m_damage.note(fmt::format("the clock moves by {} s; later starts are {} s from the true date", jump,
                                  fmt::join(m_later_jumps, ", ")));
        m_check_stamps = true;
        m_check_round_counts = m_check_entries = m_round != big_event_type::undefined;
    }

    void lock_saves() {
        m_damage.note("another program holds the saves locked while a pack is bought");
        m_settings = R"({"stand_ins": {"store": {"ask": false}}})";
        // Only asked for here: prepare still has to commit, which the lock would prevent, so
        // play_session takes it.
        m_lock_saves = true;
    }

    void attack_service() {
        m_service.emplace(web_service::options{.secret_key = c_key});
        m_settings =
            fmt::format(R"({{"web_api": {{"address": "{}", "secret_key": "{}"}}}})", m_service->address(), c_key);
        for (std::size_t count = 0; count < c_hostile_requests; ++count) {
            const auto [endpoint, request] = m_damage.pick(c_requests);
            data_tree members = data_tree::from_json(request);
            m_damage.spoil_values(members, 1 + m_damage.below(3));
            const data_tree* id = members.find("user_id");
            // The spoiling may have removed the id or turned it into another type; the token is
            // then made for an empty name.
            const std::string user = id && id->type == data_tree::kind::text ? id->text : "";
            // Mostly signed, as a player with a key of the game would sign.
            std::string body = members.to_json(true);
            // Only an object can take the two extra members. One request in four goes out
            // unsigned.
            if (m_damage.below(4) != 0 && members.type == data_tree::kind::object) {
                // The hash covers the body without hash and token, so it is worked out before they
                // are added. It is taken over what nlohmann::json dumps, which is compact and has
                // its keys sorted, not over the text as sent.
                const std::string hash = codec::to_hex(codec::hmac_sha256(c_key, nlohmann::json::parse(body).dump()));
                members.children.push_back({.type = data_tree::kind::text, .name = "hash", .text = hash});
                members.children.push_back(
                    {.type = data_tree::kind::text, .name = "token", .text = web_api::generate_token(user, c_key)});
                body = members.to_json(true);
            }
            // Called directly and not over HTTP, so the body reaches the service just as it was
            // built; deepen comes after the signing.
            m_service->answer(endpoint, damage::deepen(body));
        }
        m_damage.note(fmt::format("{} hostile requests", c_hostile_requests));
        if (httplib::Client(m_service->address()).Get("/")->status != 200)
            m_problems.push_back("the web service does not answer after hostile requests");
    }

    /// Buys a pack while the saves cannot be written, and remembers what the store was paid for.
    void buy_while_locked(playtest::driver& game) {
        // The waits here end after 600 frames, so a store that never gets ready becomes a problem
        // in the list and not a hang.
        for (int frame = 0; frame < 600 && !purchaser::instance().is_initialized(); ++frame)
            game.step();
        engine::start(purchasing::buy_product(std::string(helpers::c_product_prefix) + c_pack));
        const auto& store = platform::store_service::instance();
        for (int frame = 0; frame < 600 && store.unconfirmed_deliveries().empty(); ++frame)
            game.step();
        if (store.unconfirmed_deliveries().empty())
            return m_problems.push_back("the pack could not be bought");
        // The id ties this purchase to the later session, where check_locked_purchase looks for
        // the same one.
        m_locked_purchase = store.unconfirmed_deliveries().front().transaction_id;
        game.run(2);
    }

    /// A purchase that the saves could not take must be granted at a later start, and confirmed.
    void check_locked_purchase(playtest::driver& game) {
        const auto& store = platform::store_service::instance();
        const auto is_held = [&] {
            return std::ranges::any_of(store.unconfirmed_deliveries(),
                                       [&](const auto& each) { return each.transaction_id == m_locked_purchase; });
        };
        for (int frame = 0; frame < 600 && is_held(); ++frame)
            game.step();
        // Both are needed. A delivery that is confirmed but has no granted record was paid for and
        // lost, and one that is still unconfirmed was never finished.
        if (is_held() || !preferences().has_key("granted_transaction_" + m_locked_purchase))
            m_problems.push_back("the pack bought while the saves were locked is lost");
    }

    /// Whatever the clock does, the time that a main world counts from never moves back. An event's world may be
    /// started afresh.
    void check_stamp() {
        // Saved first, so that the stored stamp read below is the one this session leaves.
        application::instance().save();
        const int index = application::common().world_index;
        if (index >= application::events_start_index)
            return;
        const auto stored = stored_record::load<world_data>(fmt::format("world_data_json_{}", index));
        // A world not seen before starts at 0, so its first stamp is compared with that.
        std::int64_t& highest = m_highest_stamps[index];
        if (stored && stored->lost_focus_time < highest)
            m_problems.push_back(fmt::format("world {} counts its time away from {}, after {}", index,
                                             stored->lost_focus_time, highest));
        // Keeps the maximum even after a step back: stamps of 100, 80 and 90 give two problems,
        // because both later ones lie below 100.
        highest = std::max(highest, stored ? stored->lost_focus_time : 0);
    }

    /// Returns whether the game started. A second session is on the true date again.
    bool play_session(int taps) {
        const platform::options options{m_folder, m_folder + "/settings.json", m_folder + "/remote.json"};
        // Declared before the game and so destroyed after it: the lock also covers whatever the
        // game tries to write as it closes.
        std::optional<saves_lock> lock;
        // The exchange clears the request, so only the first session runs under the lock.
        if (std::exchange(m_lock_saves, false))
            lock.emplace(m_folder + "/preferences.db");
        // This session takes the prepared options and leaves the true date plus an hour for the
        // next. The seed is kept, while the other options go back to their defaults.
        playtest::game_driver game(
            options, std::exchange(m_engine, {.date = m_true_date + std::chrono::hours(1), .seed = m_engine.seed}));
        const bool started = wait_for_main_screen(game);
        if (!started)
            m_problems.push_back("the main screen does not come");
        // Emptied as it is called, so it runs once, right after the first load and even if the
        // main screen did not come.
        if (m_check_kept && !std::exchange(m_check_kept, {})())
            m_problems.push_back("the damaged save was not kept");
        // Has to come before the taps, which could take the prize that it looks for.
        if (started && !m_check_event_record.empty())
            check_event_record();

        game.run(1);
        if (started && lock && lock->is_held())
            buy_while_locked(game);
        else if (started && !m_locked_purchase.empty())
            check_locked_purchase(game);
        for (int tap = 0; started && tap < taps; ++tap) {
            // After half of the taps, 12 of 24 or 3 of 6, the game is left for m_seconds_away and
            // comes back; the rest is played on the changed time.
            if (tap == taps / 2)
                game.away(m_seconds_away);
            if (const auto controls = engine::robot::controls(); !controls.empty())
                game.tap(m_damage.pick(controls).point);
            game.run(0.35);
        }
        check_balances();
        if (started && m_check_stamps)
            check_stamp();
        if (started && m_check_round_counts)
            check_round_counts();
        // A fault that repeats within a session or in a later one is listed once.
        for (const std::string& fault : engine::log::take_faults())
            if (std::ranges::count(m_problems, fault) == 0)
                m_problems.push_back(fault);
        return started;
    }

    static bool wait_for_main_screen(playtest::driver& game) {
        // Steps frames until the main screen says that the game is ready. On each 120th frame the
        // last control in view is tapped, to get past a page that waits for an answer.
        while (engine::clock::real_time() < c_seconds_to_start) {
            game.step();
            if (const auto screen = disasters_controller::instance(); screen && screen->m_game_initialized)
                return true;
            // A remote value can bring up the terms.
            if (const auto controls = engine::clock::frame() % 120 == 0 ? engine::robot::controls()
                                                                        : std::vector<engine::robot::control>();
                !controls.empty())
                game.tap(controls.back().point);
        }
        return false;
    }

    void check_balances() {
        const common_data& common = application::common();
        const world_data& world = application::world();
        const std::pair<const char*, double> balances[] = {{"energy", world.money},
                                                           {"investors", world.investors},
                                                           {"gold", common.gold},
                                                           {"power crystals", common.cryptocoins},
                                                           {"reality crystals", common.megatokens}};
        // Both tests are needed: NaN is not less than zero, and a negative amount can be finite. A
        // huge but finite balance passes.
        for (const auto& [name, amount] : balances)
            if (!std::isfinite(amount) || amount < 0)
                m_problems.push_back(fmt::format("the balance of {} is {}", name, amount));
    }

    damage m_damage;
    std::string m_folder;
    // Options for the next session only; play_session uses them up and puts new ones in their
    // place.
    engine::runtime_options m_engine;
    // The date that later starts are measured from. It begins as the engine's default date, and
    // only prepare moves it, for a save in an event's week.
    engine::date_time m_true_date = engine::runtime_options().date;
    big_event_type m_round = big_event_type::undefined;
    /// The stored texts, the bigger ones more than once.
    std::vector<std::string> m_keys;
    std::vector<std::string> m_number_keys;
    std::string m_settings = "{}";
    data_tree m_remote;
    // Original texts by key. The damage is written to m_remote, so this map can be walked or drawn
    // from while values are set.
    std::map<std::string, std::string> m_remote_defaults;
    bool m_deep_remote = false;
    std::optional<web_service::server> m_service;
    double m_seconds_away = 3 * helpers::c_hour;
    std::vector<double> m_later_jumps;
    bool m_check_stamps = false;
    bool m_check_round_counts = false;
    /// The round's own counts are as the game made them, not spoilt.
    bool m_check_entries = false;
    std::string m_check_event_record;
    std::set<std::int64_t> m_days_seen;
    std::set<std::int64_t> m_starts_seen;
    // The highest lost_focus_time found so far, by world index, kept across the sessions of the
    // trial.
    std::map<int, std::int64_t> m_highest_stamps;
    bool m_lock_saves = false;
    // Empty until a pack was bought under the lock; after that it makes later sessions look for
    // the grant.
    std::string m_locked_purchase;
    // Set when the damaged original must survive the first start; it returns true if it did.
    std::function<bool()> m_check_kept;
    std::vector<std::string> m_problems;
};

} // namespace

std::vector<std::string> run_trial(std::uint64_t seed, const std::string& folder,
                                   const std::function<void(const std::string&)>& tell) {
    trial game(seed, folder);
    // The seed also serves as the kind, so counting seeds upwards covers all kinds of damage in
    // turn.
    game.prepare(seed);
    // Told before the game is played, so that the story is already out if the play crashes or
    // hangs.
    tell(game.story());
    return game.play();
}

} // namespace bad_input

/*
 * Turns remote configuration into typed settings and falls back to built-in values where a remote
 * one cannot be used. add_defaults() comes first, because it publishes the current field values as
 * defaults; initialize() then overwrites those fields, empties the record cache and applies the
 * developer changes. JSON settings of the table stay text until an accessor needs them; parsed()
 * then reads the record and keeps it in m_parsed under the address of its text. big_event() joins
 * plain switches with pointers into that cache, so its tables are valid until the next
 * initialize(). The rows of settings_table.inc drive most of this, expanded with different macros
 * at each inclusion.
 */
#include "app/config/config.h"

#include "app/config/big_event_params.h"
#include "app/config/big_event_settings.h"
#include "app/config/feature_params.h"
#include "app/config/remote_config.h"
#include "app/context/context.h"
#include "app/identity/user_id.h"
#include "app/save/application.h"
#include "build_settings.h"
#include "engine/resources.h"
#include "foundation/data/serializer.h"
#include "foundation/data/value_range.h"
#include "foundation/text/strings.h"
#include "foundation/util/debug.h"

#include <algorithm>
#include <array>
#include <map>
#include <string>

namespace orvanta {
namespace {

// These three keys also serve as the names of the built-in files, so a key and its file have to be
// renamed together.
constexpr auto c_schedule_key = "events_schedule";
constexpr auto c_attribution_filter_key = "interstitials_attribution_filter";
constexpr auto c_disaster_boost_key = "disaster_boost";

void read_remote(bool& field, const char* key) {
    field = remote_config::get_bool_value(key);
}
// The check runs on a local copy, so a number out of range leaves the field with the value it
// already had.
void read_remote(std::int64_t& field, const char* key) {
    std::int64_t value = remote_config::get_long_value(key);
    if (value_range::limit_all(value, value_range::c_small_limit))
        debug::error("the remote value of {} is out of range; its default is used", key);
    else
        field = value;
}
// The text is stored unchecked. For a JSON setting of the table, a malformed text shows up at the
// first call of its accessor, not here.
void read_remote(std::string& field, const char* key) {
    field = remote_config::get_string_value(key);
}

/// The members of an exchange task set may be written in any case.
void respell_task_sets(data_tree& whole) {
    // The loops go down exactly three levels: the root's tables, their task sets, the members of
    // each set. A member that differs from a field name only in ASCII case takes the field's own
    // spelling, so this has to run before the record is read.
    for (data_tree& table : whole.children)
        for (data_tree& task_set : table.children)
            for (data_tree& member : task_set.children)
                for (const std::string& name : record_mapping::field_names<okx_task_set>())
                    if (strings::ascii_lower(member.name) == strings::ascii_lower(name))
                        member.name = name;
}

// Gives nothing when the text is malformed, holds a number out of range or fails the record's own
// is_valid(). The first two are logged here with their reason; a failed is_valid() is reported
// only by the caller.
template <class Record>
std::optional<Record> try_parse(const std::string& text) {
    try {
        data_tree tree = data_tree::from_json(text);
        tree.require(data_tree::kind::object);
        // A member written as null counts as absent from here on.
        tree.drop_null_members();
        if constexpr (std::same_as<Record, okx_tasks_data>)
            respell_task_sets(tree);
        auto record = record_mapping::read_new<Record>(tree);
        // Thrown to the handler below, so that a number out of range ends the same way as a syntax
        // error.
        if (value_range::limit_all(record, value_range::c_small_limit))
            throw format_error("a number is out of range");
        // Checked only for records that declare is_valid(). A dice board of 23 tiles, for example,
        // may parse well and is still refused here, because the ring needs 24.
        if constexpr (requires { record.is_valid(); })
            if (!record.is_valid())
                return std::nullopt;
        return record;
    } catch (const format_error& failure) {
        debug::error("JSON parsing failed: {}", failure.what());
        return std::nullopt;
    }
}

// One column per kind of reward, indexed by tier less one. Places that an initializer leaves out
// are zero, so {3, 2, 1} pays tiers 1 to 3 and nothing from tier 4 on.
struct tier_columns {
    std::array<int, 10> d7_warps;
    std::array<int, 10> d1_warps;
    std::array<int, 10> express_warps;
    std::array<int, 10> cryptocoins;
};

constexpr tier_columns c_tutorial_tiers{
    {3, 2, 1}, {0, 0, 0, 3, 2, 3}, {0, 0, 0, 0, 0, 0, 3, 2, 1}, {250, 150, 100, 75, 50, 35, 25, 15, 10, 5}};
// Pays cryptocoins only; the three warp columns are all zero.
constexpr tier_columns c_exchange_tiers{.cryptocoins = {2500, 2000, 1500, 1000, 500, 250, 100, 25, 19, 3}};
constexpr tier_columns c_usual_tiers{
    {3, 2, 1}, {0, 0, 0, 3, 2, 1}, {0, 0, 0, 0, 0, 0, 3, 2, 1}, {750, 350, 250, 150, 100, 50, 35, 20, 15, 5}};
constexpr std::pair<const char*, tier_columns> c_tiers_by_event[] = {{"exchange basic", c_tutorial_tiers},
                                                                     {"exchange", c_exchange_tiers},
                                                                     {"game", c_usual_tiers},
                                                                     {"farm", c_usual_tiers},
                                                                     {"casino", c_usual_tiers},
                                                                     {"auction", c_usual_tiers}};

} // namespace

config& config::current() {
    return context::current().m_config;
}

// A file that cannot be found reads as an empty JSON object, which still meets the demand for an
// object at the root.
std::string config::built_in_text(const char* file) {
    return engine::resources::text(std::string("data/config/") + file).value_or("{}");
}

template <class Record>
Record config::parse(const std::string& text, const char* key, const char* file) {
    if (auto record = try_parse<Record>(text))
        return std::move(*record);
    if (std::string_view(key) == c_schedule_key)
        debug::error("FAILED TO READ EVENTS SCHEDULE CONFIG");
    else
        debug::error("Invalid {} config, using defaults", key);
    // The built-in text passes the same checks as the remote one. It has to satisfy them,
    // is_valid() included, since value() throws on an empty optional.
    return try_parse<Record>(built_in_text(file)).value();
}

// The template's body is in this source file, so other files can link only against instantiations
// made here. Records of the table get theirs through parsed(); these three have no such row.
template config::events_schedule_config config::parse(const std::string&, const char*, const char*);
template config::attribution_config config::parse(const std::string&, const char*, const char*);
template config::disaster_boost_t config::parse(const std::string&, const char*, const char*);

// `text` has to be a field of this object, not a temporary, because its address is the cache key.
// Changing the text alone does not bring a new parse; the old record is returned until m_parsed is
// cleared.
template <class Record>
const Record& config::parsed(const std::string& text, const char* key, const char* file) const {
    auto& cached = m_parsed[&text];
    // The shared pointer to const void still destroys the right type, as make_shared records it.
    // The cast below relies on one address being asked for with one Record type only.
    if (!cached)
        cached = std::make_shared<Record>(parse<Record>(text, key, file));
    return *static_cast<const Record*>(cached.get());
}

#define REMOTE(...)
#define REMOTE_AS(...)
#define BUILT_IN(...)
#define JSON(record, property, field, key, file)                                                                       \
    const record& config::property() const {                                                                           \
        return parsed<orvanta::record>(field, key, file);                                                              \
    }
#include "app/config/settings_table.inc"

template <class Tables>
const Tables& config::own_tables(const void* key) const {
    // This reference has to survive the parsed() calls below, which add entries to the same map.
    // std::map keeps references valid on insertion; a container that moves its elements would not.
    auto& cached = m_parsed[key];
    if (!cached) {
        auto tables = std::make_shared<Tables>();
#define REMOTE(...)
#define REMOTE_AS(...)
#define BUILT_IN(...)
#define JSON(...)
// The rows of all events pass through here, and `if constexpr` drops those whose record is another
// type, which may have no such member.
#define EVENT_TABLE(tables_, member, record, field, key_, file)                                                        \
    if constexpr (std::same_as<Tables, tables_>)                                                                       \
        tables->member = &parsed<orvanta::record>(field, key_, file);
#define EVENT_BUILT_IN(tables_, member, value)                                                                         \
    if constexpr (std::same_as<Tables, tables_>)                                                                       \
        tables->member = value;
#include "app/config/settings_table.inc"
        // Stored only once every row has been filled in, so an exception on the way leaves the
        // slot empty and the next call starts again. The record points at other entries of
        // m_parsed, which are cleared together with it.
        cached = std::move(tables);
    }
    return *static_cast<const Tables*>(cached.get());
}

// Each pointer leads to the member inside the cached record, not to a copy. A setting without a
// row for this event keeps pointing at its empty table.
template <class Tables>
void config::read_common_tables(big_event_settings& event) const {
#define REMOTE(...)
#define REMOTE_AS(...)
#define BUILT_IN(...)
#define JSON(...)
#define BIG_EVENT_TABLE(tables_, setting, record, field, key, file)                                                    \
    if constexpr (std::same_as<Tables, tables_>)                                                                       \
        event.setting = &parsed<orvanta::record>(field, key, file).root();
#include "app/config/settings_table.inc"
}

namespace {

std::map<std::string, std::string, std::less<>>& borrowed_big_event_settings() {
    // The transparent comparison lets find() take a string_view without building a string.
    static std::map<std::string, std::string, std::less<>> borrowed;
    return borrowed;
}

} // namespace

void config::borrow_big_event_settings_for_tests(std::string_view event_name, std::string_view as) {
    borrowed_big_event_settings().insert_or_assign(std::string(event_name), std::string(as));
}

big_event_settings config::big_event(std::string_view event_name) const {
    struct row {
        std::string_view name;
        // A plain function pointer is enough because the lambdas capture nothing, and it allows
        // the table of rows to be constexpr.
        big_event_settings (*make)(const config& settings);
    };
    static constexpr row c_rows[] = {
#define REMOTE(...)
#define REMOTE_AS(...)
#define BUILT_IN(...)
#define JSON(...)
#define BIG_EVENT(name, tables_, enabled_, payer_tables_, notice_s_, first_start_min_time_s_)                          \
    {name, [](const config& settings) {                                                                                \
         big_event_settings event{.enabled = settings.enabled_,                                                        \
                                  .payer_tables = settings.payer_tables_,                                              \
                                  .notice_s = settings.notice_s_,                                                      \
                                  .first_start_min_time_s = settings.first_start_min_time_s_,                          \
                                  .own_tables =                                                                        \
                                      big_event_own_tables(settings.own_tables<tables_>(&settings.enabled_))};         \
         settings.read_common_tables<tables_>(event);                                                                  \
         return event;                                                                                                 \
     }},
#include "app/config/settings_table.inc"
    };
    // The replacement is made once: a borrowed name is not looked up for a further borrowing. The
    // view then refers to a string held by the static map, which outlives this call.
    const auto borrowed = borrowed_big_event_settings().find(event_name);
    if (borrowed != borrowed_big_event_settings().end())
        event_name = borrowed->second;
    for (const auto& [name, make] : c_rows)
        if (name == event_name)
            return make(*this);
    debug::error("config: no settings for the big event \"{}\"; it stays off", event_name);
    return {};
}

// Each row shrinks to its switch, so the answer needs no table to be parsed.
bool config::has_big_events() const {
#define REMOTE(...)
#define REMOTE_AS(...)
#define BUILT_IN(...)
#define JSON(...)
#define BIG_EVENT(name, tables, enabled, ...) enabled,
    const bool switches[] = {
#include "app/config/settings_table.inc"
    };
    return std::ranges::any_of(switches, std::identity{});
}

bool is_built_for_developers() {
    return build_settings::c_developer_build;
}

void config::add_defaults(std::map<std::string, std::string>& defaults) {
    fill_default_event_rank_rewards();
    for (const char* key : {c_schedule_key, c_attribution_filter_key, c_disaster_boost_key})
        defaults[key] = built_in_text(key);
    // Reads the text that the loop above has just stored, so the schedule is usable before any
    // remote value arrives.
    events_schedule = serializer::from_string_json<events_schedule_config>(defaults[c_schedule_key]);

// The field's own name is the remote key here, so renaming such a field also changes the key;
// REMOTE_AS rows keep the two apart.
#define REMOTE(type, field, value) defaults[#field] = fmt::format("{}", field);
#define REMOTE_AS(type, field, key, value) defaults[key] = fmt::format("{}", field);
#define BUILT_IN(...)
#define JSON(record, property, field, key, file) defaults[key] = field;
#define BIG_EVENT_TABLE(tables, setting, record, field, key, file) defaults[key] = field;
#define EVENT_TABLE(tables, member, record, field, key, file) defaults[key] = field;
#include "app/config/settings_table.inc"
}

void config::initialize() {
#define REMOTE(type, field, value) read_remote(field, #field);
#define REMOTE_AS(type, field, key, value) read_remote(field, key);
#define BUILT_IN(...)
#define JSON(record, property, field, key, file) read_remote(field, key);
#define BIG_EVENT_TABLE(tables, setting, record, field, key, file) read_remote(field, key);
#define EVENT_TABLE(tables, member, record, field, key, file) read_remote(field, key);
#include "app/config/settings_table.inc"

    // The texts have changed but their addresses have not, so without this the accessors would go
    // on returning records of the old texts. References and pointers taken from the cache earlier
    // end here.
    m_parsed.clear();
    read_structured_settings();
    developer_build_increased_speed = developer_build_no_run_all = developer_build_show_reset = false;
    // The override can only switch developer mode off, never on. It is applied before the two uses
    // of the flag below.
    developer_build &= !force_no_developer_build;
    if (developer_build)
        shorten_durations_for_developers();
    // Depends on developer_build and developer_ids, so it has to follow both the reading of the
    // table and the override.
    application::instance().m_is_developer = is_developer_id(user_id::instance().m_value);
    m_initialized = true;
}

bool config::is_developer_id(std::string_view user_id) const {
    if (!developer_build || user_id.empty())
        return false;
    const std::vector<std::string> listed = strings::split(developer_ids, ", \t\n");
    return std::ranges::find(listed, user_id) != listed.end();
}

// The key is passed as the file name too. These records are parsed at once and stored by value,
// outside m_parsed.
void config::read_structured_settings() {
    const auto read = []<class Record>(Record& record, const char* key) {
        record = parse<Record>(remote_config::get_string_value(key), key, key);
    };
    read(events_schedule, c_schedule_key);
    read(interstitials_attribution_filter, c_attribution_filter_key);
    read(disaster_boost, c_disaster_boost_key);
    // A schedule that parses well but lists no big events still gets one entry: 144 hours, or six
    // days, from 12:00 UTC on day 2.
    if (events_schedule.big_events_schedule.empty())
        events_schedule.big_events_schedule = {
            {.day_of_week = 2, .utc_hours = 12, .duration_h = c_big_events_default_duration_h}};
    // An empty list becomes one entry with probability 100; its multiplier of 2 and duration of 60
    // s are the defaults of the struct.
    if (disaster_boost.values.empty())
        disaster_boost.values = {{.probability = 100}};
}

// Writes over the fields directly, so it has to run after the remote values are read, or they
// would replace these.
void config::shorten_durations_for_developers() {
    free_reward_duration_s = 300;
    free_gift_time_warp_pause_s = 120;
    // At one reward every 60 s, 1860 s leaves room for 31 reward periods.
    vip_pass_duration_s = ad_removal_pass_duration_s = 1860;
    vip_pass_reward_period_s = 60;
    investor_packs_duration_s = investor_packs_cooldown_s = 60;
    offer_duration_in_sec = offer_pause_in_sec = 60;
    min_friends_state_update_period_sec = 10;
    min_flush_incomes_timeout_sec = 5;
}

void config::fill_default_event_rank_rewards() {
    // Emptied first, so that a repeated call does not list the events twice.
    events_rewards.events.clear();
    for (const auto& [name, tiers] : c_tiers_by_event) {
        auto& event = events_rewards.events.emplace_back();
        event.event_name = name;
        // Tiers count from 1 while the columns count from 0. For "game", i = 3 gives tier 4 with 3
        // d1_warps and 150 cryptocoins.
        for (int i = 0; i < std::ssize(tiers.cryptocoins); ++i)
            event.rewards.push_back({.d7_warps = tiers.d7_warps[i],
                                     .d1_warps = tiers.d1_warps[i],
                                     .express_warps = tiers.express_warps[i],
                                     .cryptocoins = tiers.cryptocoins[i],
                                     .cup_tier = i + 1});
    }
}

std::int64_t config::social_reward_gold_by_task(int task_id) const {
    const std::array rewards = {social_reward_1_gold, social_reward_2_gold, social_reward_3_gold, social_reward_4_gold,
                                social_reward_5_gold};
    // Task ids count from 0: task 0 pays social_reward_1_gold and task 4 social_reward_5_gold,
    // while -1 or 5 pays nothing.
    return task_id >= 0 && task_id < std::ssize(rewards) ? rewards[task_id] : 0;
}

const event_schedule_data* config::events_schedule_config::get_event_data(const std::string& event_id) const {
    // Looped events are searched first, so they win when both lists name the event. The result
    // points into the schedule's own vector and is lost when the schedule is replaced.
    for (const auto* schedule : {&looped_events_schedule, &big_events_schedule})
        for (const event_schedule_data& entry : *schedule)
            if (std::ranges::count(entry.world_names, event_id) > 0)
                return &entry;
    return nullptr;
}

} // namespace orvanta

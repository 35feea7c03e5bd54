/*
 * Supplies readers that take arbitrary bytes, hand them to the program's parsers and swallow the
 * exceptions with which those may refuse them. Other exceptions leave the reader, as do those from
 * steps that must not fail, such as reading back what was just written. Each row of `c_parsers`
 * joins a name, a reader and a function that makes good examples in the layout which that reader
 * splits. The tables in use and the web service are statics, so one process carries them from
 * input to input.
 */
#include "bad_input/parsers.h"

#include "app/config/big_event_settings.h"
#include "app/config/config.h"
#include "app/save/application.h"
#include "app/time/server_time_service.h"
#include "economy/world_tables.h"
#include "engine/resources.h"
#include "events/big/big_event_leaderboard.h"
#include "events/dice/dice_model.h"
#include "events/leaderboard/leaderboard_models.h"
#include "events/slot/slots_model.h"
#include "foundation/data/encryption_helper.h"
#include "foundation/data/serializer.h"
#include "online/friends_state.h"
#include "online/web_api.h"
#include "platform/json_guard.h"
#include "web_service/server.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <map>

namespace bad_input {

const char* const c_friends_answer =
    R"({"status":"success","data":{"has_rewards":true,"gold":5,"income_w_0":1.5,"income_w_1":2.5,"income_w_2":3.5,)"
    R"("rewards_token":"t","friends_count":1,"friends_of_friends_count":2,"total_gold_earned":5,)"
    R"("total_income_earned":7.5,"total_income_earned_w_0":1.5,"total_income_earned_w_1":2.5,)"
    R"("total_income_earned_w_2":3.5,"completed_tasks":{"task_0":1},"friends":[{"user_id":"bob","avatar_id":"a_default",)"
    R"("nick_name":"Bob","gold_earned_to_player":5,"income_earned_to_player":7.5,"completed_tasks":["task_0"]}]}})";

namespace {

using namespace orvanta;

// Swallows `Expected` and what derives from it; another exception goes on to the caller. An
// `optional` that the action was to fill then stays as it was.
template <class Expected, class Action>
void expecting(Action action) {
    try {
        action();
    } catch (const Expected&) {
    }
}

world_data example_world() {
    world_data world{.businesses = {{.level = 3}}, .activated_upgrades = {1, 2}, .money = 1e200};
    world.event_goals.resize(1);
    world.event_goal_rewards.resize(1);
    world.event_leaderboard_state.emplace().m_actor_states.resize(1);
    return world;
}

common_data example_common() {
    common_data common{.purchases = {4.99f}};
    common.events_progresses.resize(1);
    return common;
}

// Save documents

/// Whatever has been read must be readable again once it has been saved, also when its fields had to be mended.
template <class Document>
void read_and_save(const data_tree& tree) {
    std::optional<Document> document;
    expecting<format_error>([&] { document = record_mapping::read_new<Document>(tree); });
    // This stands outside `expecting`: a document accepted once must be accepted again, so a
    // `format_error` here reaches the caller.
    if (document)
        serializer::from_string_json<Document>(serializer::to_string_json(*document, true));
    record_mapping::mends noted;
    expecting<format_error>([&] { document = record_mapping::read_new<Document>(tree, &noted); });
    if (document)
        serializer::from_string_json<Document>(serializer::to_string_json(*document, true));
}

// The parser is a template argument, so each instance is a plain function that fits a row of
// `c_parsers`. One tree is read as three kinds of document, whichever of them it came from, so
// records also meet fields that are not theirs.
template <data_tree (*Parse)(std::string_view)>
void read_documents(std::string_view bytes) {
    std::optional<data_tree> tree;
    expecting<format_error>([&] { tree = Parse(bytes); });
    if (!tree)
        return;
    read_and_save<system_data>(*tree);
    read_and_save<common_data>(*tree);
    read_and_save<world_data>(*tree);
}

std::vector<std::string> json_examples() {
    return {serializer::to_string_json(system_data{}, true), serializer::to_string_json(example_common(), true),
            serializer::to_string_json(example_world(), true)};
}

std::vector<std::string> xml_examples() {
    return {serializer::to_string_xml(system_data{}, true), serializer::to_string_xml(example_common(), true),
            serializer::to_string_xml(example_world(), true)};
}

void read_packed(std::string_view bytes) {
    expecting<std::exception>([&] { encryption_helper::decrypt(bytes); });
    expecting<std::exception>([&] { helpers::string_compression::decompress(bytes); });
}

std::vector<std::string> packed_examples() {
    // The text has characters of two, three and four bytes in UTF-8, and a repeated phrase that
    // gives the compression something to shorten.
    const std::string text = "<a>Ünï 猫 \U0001F680 and more and more and more</a>";
    return {encryption_helper::encrypt(text), helpers::string_compression::compress(text)};
}

// Tables. The first line of an input names the one table of a small world that the rest replaces.

using table_texts = std::map<std::string, std::string>;

table_texts& tables_in_use() {
    static table_texts s_tables;
    return s_tables;
}

std::optional<std::string> first_rows(const std::string& path, bool decipher) {
    auto text = data_helper::read_resource(path, decipher);
    // Some tables refer to every business, so that one stays whole.
    if (std::size_t end = 0; text && path.find("disasters") == std::string::npos) {
        // Keeps what stands before the fourth line break: of a table with ten lines, the first
        // four. In a shorter one `end` becomes `npos` and the loop stops, since `npos + 1` would
        // wrap to 0; `substr` then keeps the whole text.
        for (int row = 0; row < 4 && end != std::string::npos; ++row)
            end = text->find('\n', end + 1);
        text = text->substr(0, end);
    }
    if (text)
        tables_in_use()[path] = *text;
    return text;
}

const table_texts& small_world() {
    // Loading calls `first_rows` for the tables it wants, and that fills the shared map; the comma
    // then yields a copy of it. This happens once, on the first call, before `read_table` has put
    // anything else there.
    static const table_texts s_world = (data_helper::load_world_tables(0, true, first_rows), tables_in_use());
    return s_world;
}

void read_table(std::string_view bytes) {
    // For `a\nxyz` the name is `a` and the table's text `xyz`. Without a line break the whole
    // input is the name and the text is empty; the second `min` keeps `substr` from starting past
    // the end, which would throw.
    const std::size_t line_end = std::min(bytes.find('\n'), bytes.size());
    // Starting from the small world again removes what the previous input replaced.
    tables_in_use() = small_world();
    tables_in_use()[std::string(bytes.substr(0, line_end))] = bytes.substr(std::min(line_end + 1, bytes.size()));
    expecting<table_error>([] {
        data_helper::load_world_tables(0, true, [](const std::string& path, bool) {
            const auto found = tables_in_use().find(path);
            return found == tables_in_use().end() ? std::nullopt : std::optional(found->second);
        });
    });
}

std::vector<std::string> table_examples() {
    std::vector<std::string> examples;
    for (const auto& [path, text] : small_world())
        examples.push_back(path + '\n' + text);
    return examples;
}

// Remote settings. The first byte of an input chooses the setting.

struct json_setting {
    std::string config::* text;
    void (*parse)(const config&);
};

/// A big event's tables have no accessors of their own: its record reads them all.
void read_big_events(const config& settings) {
#define REMOTE(...)
#define REMOTE_AS(...)
#define BUILT_IN(...)
#define JSON(...)
#define EVENT_TABLE(...)
#define BIG_EVENT(name, ...) settings.big_event(name);
#include "app/config/settings_table.inc"
}

// The array is built from the settings table itself, so a new JSON row there joins without a
// change here. The order of the rows gives the numbers that a first byte chooses.
constexpr json_setting c_json_settings[] = {
#define REMOTE(...)
#define REMOTE_AS(...)
#define BUILT_IN(...)
#define JSON(record, property, field, key, file) {&config::field, [](const config& settings) { settings.property(); }},
#define BIG_EVENT_TABLE(tables, setting, record, field, key, file) {&config::field, read_big_events},
#define EVENT_TABLE(tables, member, record, field, key, file) {&config::field, read_big_events},
#include "app/config/settings_table.inc"
};

const config& built_in_config() {
    static const config s_config;
    return s_config;
}

/// Those that the start reads whole, the big events' schedule among them: each with its key.
constexpr std::pair<const char*, void (*)(const std::string&, const char*)> c_structured_settings[] = {
    {"events_schedule",
     [](const std::string& text, const char* key) { config::parse<config::events_schedule_config>(text, key, key); }},
    {"interstitials_attribution_filter",
     [](const std::string& text, const char* key) { config::parse<config::attribution_config>(text, key, key); }},
    {"disaster_boost",
     [](const std::string& text, const char* key) { config::parse<config::disaster_boost_t>(text, key, key); }},
};

void read_setting(std::string_view bytes) {
    if (bytes.empty())
        return;
    // With 20 JSON settings and 3 structured ones, byte 21 gives the second structured one, and
    // byte 25 wraps round to JSON setting 2, counted from 0. The cast matters because a plain
    // `char` may be negative.
    const std::size_t chosen =
        static_cast<unsigned char>(bytes[0]) % (std::size(c_json_settings) + std::size(c_structured_settings));
    if (chosen >= std::size(c_json_settings)) {
        const auto& [key, parse] = c_structured_settings[chosen - std::size(c_json_settings)];
        return parse(std::string(bytes.substr(1)), key);
    }
    const json_setting& setting = c_json_settings[chosen];
    // A copy, so the other settings keep their built-in texts and the next input starts afresh.
    // `expecting` is not used here, so an exception from an accessor reaches the caller.
    config settings = built_in_config();
    settings.*setting.text = bytes.substr(1);
    setting.parse(settings);
}

std::vector<std::string> setting_examples() {
    std::vector<std::string> examples;
    // The size before the push is the row's number, and the second loop counts on from the first,
    // as `read_setting` does. So the first byte of an example leads back to its own setting.
    for (const json_setting& setting : c_json_settings)
        examples.push_back(static_cast<char>(examples.size()) +
                           data_tree::from_json(built_in_config().*setting.text).to_json(true));
    for (const auto& [key, parse] : c_structured_settings)
        examples.push_back(static_cast<char>(examples.size()) + config::built_in_text(key));
    return examples;
}

// The data tables of the slot and dice events. The first byte of an input chooses the table.

/// What has been read must read the same way again once it has been written.
template <class Table>
std::optional<Table> read_event_table(std::string_view bytes) {
    std::optional<Table> table;
    // This first read may refuse the bytes, which gives `nullopt`; a `format_error` from the one
    // below goes to the caller.
    expecting<format_error>([&] { table = serializer::from_string_json<Table>(std::string(bytes)); });
    if (table)
        serializer::from_string_json<Table>(serializer::to_string_json(*table, true));
    return table;
}

void read_slots_model(std::string_view bytes) {
    const auto model = read_event_table<slot::slots_model>(bytes);
    if (!model)
        return;
    for (const auto& item : model->slot_items)
        model->get_item_icon(item.item_id);
    for (const int amount : {-1, 0, 1, 1000})
        model->get_energy_sprite(amount);
    for (const int rank : {-1, 0, 1, 2, 100})
        model->get_rank_background(rank);
}

void read_leaderboard_visuals(std::string_view bytes) {
    const auto visuals = read_event_table<slot_leaderboard_visuals>(bytes);
    engine::color color;
    for (const int rank : {-1, 0, 1, 2, 3, 100})
        if (visuals) {
            visuals->get_rank_icon(rank);
            visuals->try_get_rank_avatar_frame_color(rank, color);
        }
}

constexpr std::pair<const char*, void (*)(std::string_view)> c_event_tables[] = {
    {slot::slots_model::c_asset_path, read_slots_model},
    {dice::dice_model::c_asset_path, [](std::string_view bytes) { read_event_table<dice::dice_model>(bytes); }},
    {slot_leaderboard_visuals_provider::c_asset_path, read_leaderboard_visuals},
    {"data/leaderboards_models_registry",
     [](std::string_view bytes) { read_event_table<tavrun::leaderboard::leaderboards_models_registry>(bytes); }},
};

void read_event_tables(std::string_view bytes) {
    if (!bytes.empty())
        c_event_tables[static_cast<unsigned char>(bytes[0]) % std::size(c_event_tables)].second(bytes.substr(1));
}

std::vector<std::string> event_table_examples() {
    std::vector<std::string> examples;
    // A resource that cannot be read still adds an example, `{}`, so the size stays equal to the
    // row number that the first byte stands for.
    for (const auto& [path, read] : c_event_tables)
        examples.push_back(static_cast<char>(examples.size()) + engine::resources::text(path).value_or("{}"));
    return examples;
}

// Answers of web servers

void read_answer(std::string_view bytes) {
    const std::string text(bytes);
    // Called without `expecting`, so an exception from it reaches the caller, unlike those of the
    // two time readers below.
    friends_state::parse(text);
    expecting<std::exception>([&] { http_server_time_service::parse_timestamp(text); });
    // The date reader gets the first line, and the rest with its line break as a second text: the
    // last example gives the date and `\n30`. Without a line break the second text is empty.
    const std::size_t line_end = std::min(text.find('\n'), text.size());
    expecting<std::exception>(
        [&] { http_date_server_time_service::parse_time(text.substr(0, line_end), text.substr(line_end), ""); });
}

std::vector<std::string> answer_examples() {
    return {c_friends_answer, R"({"timestamp":1704110400000})", "Mon, 01 Jan 2024 12:00:00 GMT\n30"};
}

// Outside JSON that the guard lets through must survive every walk: a copy, a print and its end.

void read_outside_json(std::string_view bytes) {
    if (platform::json_guard::is_too_deep(bytes))
        return;
    // With exceptions turned off, bad text gives a discarded value, which can be copied and
    // printed as well. `replace` is needed because printing a string that is not valid UTF-8
    // throws by default.
    const nlohmann::json parsed = nlohmann::json::parse(bytes, nullptr, false);
    const nlohmann::json copy = parsed;
    copy.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::vector<std::string> outside_json_examples() {
    return {R"({"social_enable": [[[true]]], "list": {"a": [1, "\"]"]}})", "[[[[[[[[[[]]]]]]]]]]"};
}

// Requests of our web service. The first byte of an input chooses the endpoint; an object is signed as a player
// with the key would sign it, so that its values reach the rules.

constexpr const char* c_endpoints[] = {
    "profile",        "profile/avatar",       "profile/nick", "friends/init", "friends/state",
    "rewards/accept", "stats/task-completed", "stats/income", "lookup",       "status",
    "claim",          "okx-verify",           "okx-status",   "okx-claim"};
constexpr const char* c_service_key = "fuzz key";

void send_request(std::string_view bytes) {
    // The server lives as long as the process, so what earlier inputs stored can affect the
    // answers to later ones.
    static web_service::server s_service({.secret_key = c_service_key});
    if (bytes.empty())
        return;
    const char* endpoint = c_endpoints[static_cast<unsigned char>(bytes[0]) % std::size(c_endpoints)];
    std::string body(bytes.substr(1));
    // Text that is too deep or not JSON becomes a value that is not an object, and is sent as it
    // came, without a new signature.
    if (nlohmann::json members =
            platform::json_guard::is_too_deep(body) ? nlohmann::json() : nlohmann::json::parse(body, nullptr, false);
        members.is_object() && members.contains("user_id") && members["user_id"].is_string()) {
        // The signature covers the object without these two. Both dumps use the same settings, so
        // the other members have the same bytes when signed and when sent.
        members.erase("hash");
        members.erase("token");
        const std::string canonical = members.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        members["hash"] = codec::to_hex(codec::hmac_sha256(c_service_key, canonical));
        members["token"] = web_api::generate_token(members["user_id"].get<std::string>(), c_service_key);
        body = members.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }
    s_service.answer(endpoint, body);
}

std::vector<std::string> request_examples() {
    // The first bytes 7, 4, 13 and 3 choose `stats/income`, `friends/state`, `okx-claim` and
    // `friends/init`. An endpoint inserted ahead of these in `c_endpoints` would shift the
    // numbers.
    return {"\x07{\"user_id\":\"bob\",\"total_gold\":1000,\"total_income_w_0\":\"5\",\"total_income_w_1\":\"0\","
            "\"total_income_w_2\":\"1E+300\"}",
            "\x04{\"user_id\":\"ada\",\"gold_percent\":\"0.1\",\"gold_percent_2\":\"0.03\"}",
            "\x0d{\"user_id\":\"ada\",\"task_id\":1}", "\x03{\"user_id\":\"bob\",\"parent_id\":\"ada\"}"};
}

constexpr parser c_parsers[] = {
    {"json", read_documents<data_tree::from_json>, json_examples},
    {"xml", read_documents<data_tree::from_xml>, xml_examples},
    {"packed", read_packed, packed_examples},
    {"table", read_table, table_examples},
    {"setting", read_setting, setting_examples},
    {"event_table", read_event_tables, event_table_examples},
    {"answer", read_answer, answer_examples},
    {"outside_json", read_outside_json, outside_json_examples},
    {"request", send_request, request_examples},
};

} // namespace

std::span<const parser> parsers() {
    return c_parsers;
}

} // namespace bad_input

#include "online/cross_promo_config.h"

#include "app/config/config.h"
#include "engine/per_run.h"
#include "foundation/data/record_mapping.h"
#include "foundation/text/strings.h"
#include "foundation/util/debug.h"
#include "online/countries.h"
#include "platform/settings.h"

namespace orvanta {
namespace {

constexpr const char* c_all_country_code = "ALL";

template <class Row>
using country_table = std::map<std::string, Row>;

template <class Row>
std::optional<country_table<Row>> parse_table(std::string_view json, std::string_view key, Row (*read_row)(const data_tree&)) {
    try {
        const data_tree whole = data_tree::from_json(json);
        const data_tree* rows = whole.find(key);
        if (!rows)
            throw format_error("it is missing");
        rows->require(data_tree::kind::object);
        country_table<Row> table;
        for (const data_tree& row : rows->children)
            table[row.name] = read_row(row);
        return table;
    } catch (const format_error& failure) {
        debug::error("cross_promo: cannot read the table \"{}\": {}", key, failure.what());
        return std::nullopt;
    }
}

cross_promo_okx_task read_task_set(const data_tree& row) {
    row.require(data_tree::kind::object);
    data_tree lowered = row;
    for (data_tree& member : lowered.children)
        member.name = strings::ascii_lower(member.name);

    cross_promo_okx_task set;
    record_mapping::read_member(lowered, "tasks", set.Tasks);
    record_mapping::read_member(lowered, "rewards", set.Rewards);
    record_mapping::read_member(lowered, "available", set.Available);
    record_mapping::read_member(lowered, "suspended", set.Suspended);
    return set;
}

/// A table of the remote configuration. The side button asks every frame, so a text is parsed only once.
template <class Row>
struct remote_table {
    std::string text;
    std::optional<country_table<Row>> rows;
};

/// Nothing when there is no usable remote table, and the built-in values hold.
template <class Row>
std::optional<Row> remote_row(const std::string& text, std::optional<country_table<Row>> (*parse)(std::string_view),
                              const std::string& country_code, Row unlisted) {
    auto& table = engine::per_run<remote_table<Row>>();
    if (table.text != text)
        table = {text, text.empty() ? std::nullopt : parse(text)};
    if (!table.rows)
        return std::nullopt;

    auto found = country_code.empty() ? table.rows->end() : table.rows->find(country_code);
    if (found == table.rows->end())
        found = table.rows->find(c_all_country_code);
    return found == table.rows->end() ? unlisted : found->second;
}

} // namespace

std::optional<country_table<int>> cross_promo_json_helper::parse_vn_rewards_by_country(std::string_view json) {
    return parse_table(json, "country", record_mapping::read_new<int>);
}

std::optional<country_table<cross_promo_okx_task>> cross_promo_json_helper::parse_okx_tasks_by_country(std::string_view json) {
    return parse_table(json, "okx_task", read_task_set);
}

namespace cross_promo_config {

int get_vn_reward_by_country_code(const std::string& country_code) {
    const country_tier* tier = find_country_tier(country_code);
    return remote_row(config::current().cross_promo_vorrinth_rewards_raw,
                      cross_promo_json_helper::parse_vn_rewards_by_country, country_code, default_gold_award)
        .value_or(tier ? tier->sister_game_gold : default_gold_award);
}

cross_promo_okx_task get_okx_task_by_country_code(const std::string& country_code) {
    // Offered nowhere until the remote configuration says so.
    const cross_promo_okx_task built_in{.Tasks = {5, 100, 15000}, .Rewards = {55, 220, 330}};
    return remote_row(config::current().cross_promo_okx_rewards_raw,
                      cross_promo_json_helper::parse_okx_tasks_by_country, country_code, cross_promo_okx_task{})
        .value_or(built_in);
}

int get_okx_reward_by_country_code(const std::string& country_code, int stage) {
    const cross_promo_okx_task set = get_okx_task_by_country_code(country_code);
    return set.Available && stage >= 0 && stage < std::ssize(set.Rewards) ? set.Rewards[stage] : 0;
}

std::string get_okx_cross_promo_link(const std::string& country_code) {
    const bool is_usa = country_code == "US";
    const std::string& remote = is_usa ? config::current().okx_link_to_the_program_usa : config::current().okx_link_to_the_program;
    const std::string address = platform::settings::text("cross_promo/exchange/address");
    if (!remote.empty() || address.empty())
        return remote;
    const std::string channel = platform::settings::text(is_usa ? "cross_promo/exchange/channel_usa" : "cross_promo/exchange/channel");
    return fmt::format("{0}/campaigns/deposit-and-trade?channelid={1}&channelId={1}", address, strings::url_encode(channel));
}

std::string get_vorrinth_cross_promo_tracker_link(const std::string& user) {
    const auto setting = [](const std::string& name) { return platform::settings::text("cross_promo/sister_game/" + name); };
    if (setting("address").empty())
        return {};
    return fmt::format("{}/{}?campaign={}&idfv=&gps_adid=&game_id={}", setting("address"), setting("tracker_token"),
                       strings::url_encode(setting("campaign")), strings::url_encode(user));
}

} // namespace cross_promo_config
} // namespace orvanta

/*
 * Looks up rewards and exchange tasks by country in the current config, and builds the links to
 * the two promotions. The lookups share one fallback: the country's own row, then the row for all
 * countries, then a default from the caller. The links depend on the platform settings and come
 * out empty when no address is configured, except that the config can supply the exchange link
 * whole.
 */
#include "online/cross_promo_config.h"

#include "app/config/config.h"
#include "foundation/text/strings.h"
#include "online/web_api.h"
#include "platform/settings.h"

#include <fmt/core.h>

namespace orvanta::cross_promo_config {
namespace {

constexpr const char* c_all_country_code = "ALL";

// In a table with US and ALL, "US" gets its own row, while "FR" and an empty code get the ALL row.
// Without an ALL row they get `unlisted`.
template <class Row>
Row row_for(const std::map<std::string, Row>& table, const std::string& country_code, Row unlisted) {
    auto found = country_code.empty() ? table.end() : table.find(country_code);
    if (found == table.end())
        found = table.find(c_all_country_code);
    return found == table.end() ? unlisted : found->second;
}

} // namespace

int get_vn_reward_by_country_code(const std::string& country_code) {
    return row_for(config::current().cross_promo_vorrinth_rewards_by_country().country, country_code,
                   default_gold_award);
}

okx_task_set get_okx_task_by_country_code(const std::string& country_code) {
    return row_for(config::current().cross_promo_daz_rewards_by_country().okx_task, country_code, {});
}

int get_okx_reward_by_country_code(const std::string& country_code, int stage) {
    const okx_task_set set = get_okx_task_by_country_code(country_code);
    // With three rewards, stages 0 to 2 pay and stage 3 gives 0, as does the -1 that stands for
    // the whole event.
    return set.Available && stage >= 0 && stage < std::ssize(set.Rewards) ? set.Rewards[stage] : 0;
}

std::string get_okx_cross_promo_link(const std::string& country_code) {
    const bool is_usa = country_code == "US";
    const std::string& remote =
        is_usa ? config::current().okx_link_to_the_program_usa : config::current().okx_link_to_the_program;
    const std::string address = platform::settings::text("cross_promo/exchange/address");
    // A link from the config wins over the one built below. If the address is missing too, this
    // returns the empty text.
    if (!remote.empty() || address.empty())
        return remote;
    const std::string channel =
        platform::settings::text(is_usa ? "cross_promo/exchange/channel_usa" : "cross_promo/exchange/channel");
    // The channel is encoded once and fills both spellings of the parameter.
    return fmt::format("{0}/campaigns/deposit-and-trade?channelid={1}&channelId={1}", address,
                       strings::url_encode(channel));
}

// The hash is made from the plain user id, while the link carries that id url-encoded.
std::string get_vorrinth_cross_promo_tracker_link(const std::string& user) {
    const auto setting = [](const std::string& name) {
        return platform::settings::text("cross_promo/sister_game/" + name);
    };
    if (setting("address").empty())
        return {};
    // Signed, so that nobody else can report an install for this player.
    return fmt::format("{}/{}?campaign={}&idfv=&gps_adid=&game_id={}&hash={}", setting("address"),
                       setting("tracker_token"), strings::url_encode(setting("campaign")), strings::url_encode(user),
                       web_api::generate_hash({{"game_id", user}}, web_api::secret_key()));
}

} // namespace orvanta::cross_promo_config

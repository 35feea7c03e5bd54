/*
 * Sends the promotion requests and turns the replies into statuses, a country code or an exchange
 * account. Each request carries the user id and a token generated from it. The lookup and status
 * replies must be whole JSON but are then searched as text for fixed markers, while the exchange
 * account is parsed into a record. Results travel together with the raw answer, so callers can
 * still see its error.
 */
#include "online/cross_promo_api.h"

#include "foundation/data/record_mapping.h"
#include "foundation/util/debug.h"

#include <algorithm>
#include <cctype>

namespace orvanta::cross_promo_api {
namespace {

web_api::member token_of(const std::string& user, std::string_view gap = "  ") {
    return {"token", web_api::generate_token(user, web_api::secret_key()), gap};
}

engine::task<answer> post_about_event(std::string endpoint, std::string user, std::string event_id,
                                      std::string game_id) {
    return web_api::post(endpoint,
                         {{"user_id", user}, {"game", game_id, ""}, {"event", event_id, " "}, token_of(user)});
}

bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

bool is_whole_json(const answer& got) {
    return got.error.empty() && web_api::read_json(got.text);
}

// The text "country_code":"DE" gives DE. The marker has no space after the colon, so a reply with
// one gives an empty code. An empty or one-letter value also does, because the closing quote falls
// within the two characters and is not alphanumeric.
std::string read_country(std::string_view body) {
    constexpr std::string_view c_marker = R"("country_code":")";
    const auto position = body.find(c_marker);
    if (position == std::string_view::npos)
        return {};
    const std::string code(body.substr(position + c_marker.size(), 2));
    return std::ranges::all_of(code, [](unsigned char c) { return std::isalnum(c); }) ? code : "";
}

// The first match wins, so need_reward outranks a "claimed" in the same body. A quoted value, as
// in "need_reward":"305", means a reward is waiting; a plain false means there is none yet.
cross_promo_status read_status(std::string_view body) {
    if (contains(body, R"("need_reward":false)"))
        return cross_promo_status::started;
    if (contains(body, R"("need_reward":")"))
        return cross_promo_status::can_claim;
    return contains(body, R"("claimed")") ? cross_promo_status::collected : cross_promo_status::not_started;
}

exchange_status read_exchange_status(std::string_view body) {
    // An unverified account comes with a state that is present but blank, which tells it apart
    // from a failed read, where there is no state.
    if (contains(body, "not-verified"))
        return {cross_promo_status::started, cross_promo_okx_state{}};
    try {
        if (const auto data = web_api::read_data(body))
            return {cross_promo_status::verified, record_mapping::read_new<cross_promo_okx_state>(*data)};
    } catch (const format_error& failure) {
        debug::error("cross_promo_api: {}", failure.what());
    }
    // Reached when the body holds no data or its record is malformed; the defaults report the
    // error status.
    return {};
}

} // namespace

engine::task<answer_with<std::string>> lookup(std::string user, std::string event_id, std::string game_id) {
    const answer got = co_await post_about_event("lookup", user, event_id, game_id);
    co_return {got, is_whole_json(got) ? read_country(got.text) : ""};
}

engine::task<answer_with<cross_promo_status>> status(std::string user, std::string event_id, std::string game_id) {
    const answer got = co_await post_about_event("status", user, event_id, game_id);
    // A failed or broken reply becomes error and not not_started, so it is not taken for a player
    // without progress.
    co_return {got, is_whole_json(got) ? read_status(got.text) : cross_promo_status::error};
}

engine::task<answer> claim(std::string user, std::string event_id, std::string game_id) {
    return post_about_event("claim", user, event_id, game_id);
}

engine::task<answer> okx_verify(std::string okx_user_id, std::string user) {
    return web_api::post("okx-verify", {{"user_id", user}, {"okx_user_id", okx_user_id, " "}, token_of(user)});
}

engine::task<answer_with<exchange_status>> status_multi(std::string user) {
    const std::vector<web_api::member> members = {{"user_id", user}, token_of(user, " ")};
    const answer got = co_await web_api::post("okx-status", members);
    // Only the request's error is checked here, since read_exchange_status deals with unreadable
    // bodies itself.
    co_return {got, got.error.empty() ? read_exchange_status(got.text) : exchange_status{}};
}

engine::task<answer> okx_claim_task(std::string user, int task_id) {
    return web_api::post("okx-claim", {{"user_id", user}, {"task_id", task_id, " "}, token_of(user)});
}

} // namespace orvanta::cross_promo_api

/*
 * Builds the profile and friends requests and sends them through post_signed, which adds the user
 * id, token and hash that they share. Most functions hand back its task unchanged. The two that
 * fetch data wait for the answer, return early on an error, and otherwise parse the text into a
 * typed result.
 */
#include "online/social_api.h"

namespace orvanta::social_api {
namespace {

// The order matters: user_id goes in front, the hash is taken over user_id and the request's own
// members, and then token and hash are appended. The hash therefore covers neither the token nor
// itself, and a member added after it would be left out of it.
engine::task<answer> post_signed(std::string endpoint, std::string user, std::vector<web_api::member> members) {
    const std::string key = web_api::secret_key();
    members.insert(members.begin(), {"user_id", user});
    const std::string hash = web_api::generate_hash(members, key);
    members.push_back({"token", web_api::generate_token(user, key)});
    members.push_back({"hash", hash});

    answer got = co_await web_api::post(endpoint, members);
    // The error is copied into the text for whoever logs or searches it, and stays set, so callers
    // can still test it.
    if (!got.error.empty())
        got.text += " ; " + got.error;
    co_return got;
}

// Gives nothing for a missing key, a null, a list or an object; other kinds, such as a number,
// come back as text.
std::optional<std::string> text_member(const data_tree& data, std::string_view key) {
    using enum data_tree::kind;
    const data_tree* found = data.find(key);
    if (!found || found->type == null || found->type == list || found->type == object)
        return std::nullopt;
    return found->as_text();
}

} // namespace

engine::task<answer_with<profile>> get_user_avatar_id_and_nick(std::string user) {
    answer_with<profile> got{co_await post_signed("profile", user, {})};
    if (!got.error.empty())
        co_return got;
    // When the text holds no readable data, the result keeps both members empty and the status
    // stays as the request left it.
    if (const auto data = web_api::read_data(got.text))
        got.result = {text_member(*data, "avatar_id"), text_member(*data, "nick")};
    co_return got;
}

engine::task<answer> set_user_avatar(std::string user, std::string avatar_id) {
    return post_signed("profile/avatar", user, {{"avatar_id", avatar_id}});
}

engine::task<answer> set_user_nick(std::string user, std::string nick_name) {
    return post_signed("profile/nick", user, {{"nick", nick_name}});
}

engine::task<answer> init_friend_state(std::string user, std::string parent_user_id) {
    return post_signed("friends/init", user, {{"parent_id", parent_user_id}});
}

engine::task<answer> notify_task_completed(std::string user, std::string task_id) {
    return post_signed("stats/task-completed", user, {{"task_id", task_id}});
}

engine::task<answer> notify_total_income(std::string user, std::int64_t total_gold, std::array<double, 3> incomes) {
    return post_signed("stats/income", user,
                       {{"total_gold", total_gold},
                        {"total_income_w_0", web_api::income_text(incomes[0])},
                        {"total_income_w_1", web_api::income_text(incomes[1])},
                        {"total_income_w_2", web_api::income_text(incomes[2])}});
}

engine::task<answer_with<std::optional<friends_state>>> get_friends_state(std::string user, shares asked) {
    const std::vector<web_api::member> percents = {
        {"gold_percent", web_api::percent_text(asked.gold_percent_t1)},
        {"gold_percent_2", web_api::percent_text(asked.gold_percent_t2)},
        {"income_percent", web_api::percent_text(asked.income_percent_t1)},
        {"income_percent_2", web_api::percent_text(asked.income_percent_t2)},
    };
    answer_with<std::optional<friends_state>> got{co_await post_signed("friends/state", user, percents)};
    if (!got.error.empty())
        co_return got;

    got.result = friends_state::parse(got.text);
    // Replaces the status of the request: an answer that arrived but could not be parsed counts as
    // a failure, so a true status here means that there is a state.
    got.status = got.result.has_value();
    if (!got.status)
        got.text = "Friends state parsing error!";
    co_return got;
}

engine::task<answer> accept_reward(std::string user, std::string reward_token) {
    return post_signed("rewards/accept", user, {{"rewards_token", reward_token}});
}

} // namespace orvanta::social_api

#include "web_service/accounts.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace web_service {
namespace {

constexpr int c_worlds = 3;
constexpr std::size_t c_exchange_id_length = 18;
/// Two deposits, then a monthly volume.
constexpr std::array<double, 3> c_stage_thresholds = {5, 100, 15000};
constexpr int c_volume_stage = 2;
/// The game has a handful of tasks with short names.
constexpr std::size_t c_longest_task_id = 64;
constexpr std::size_t c_most_tasks = 100;

/// Beyond what any game reports, and still safe to add up over many friends and to round.
constexpr double c_most_gold = 1e12;
constexpr double c_most_income = 1e300;

[[noreturn]] void malformed(const std::string& key) {
    throw std::invalid_argument(key + " is not a number that a game sends");
}

/// The game sends its incomes as texts. Only a text that is all a plain number within the bounds is taken.
double number_in_text(const json& request, const std::string& key, double highest) {
    const json& given = request.at(key);
    if (!given.is_string())
        malformed(key);
    const auto& text = given.get_ref<const std::string&>();
    double value = 0;
    const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (failure != std::errc() || end != text.data() + text.size() || !(value >= 0 && value <= highest))
        malformed(key);
    return value;
}

/// A JSON number, taken only when it is whole and within the bounds.
std::int64_t whole_number(const json& request, const std::string& key, std::int64_t highest) {
    const json& given = request.at(key);
    if (!given.is_number_integer() || given < 0 || given > highest)
        malformed(key);
    return given.get<std::int64_t>();
}

} // namespace

void accounts::earnings::add(const earnings& other, double gold_share, double income_share) {
    gold += std::floor(other.gold * gold_share);
    for (int world = 0; world < c_worlds; ++world)
        income[world] += other.income[world] * income_share;
}

json accounts::profile(const std::string& user, const json&) {
    return {{"avatar_id", m_players[user].avatar_id}, {"nick", m_players[user].nick}};
}

json accounts::set_avatar(const std::string& user, const json& request) {
    m_players[user].avatar_id = request.at("avatar_id");
    return {};
}

json accounts::set_nick(const std::string& user, const json& request) {
    m_players[user].nick = request.at("nick");
    return {};
}

json accounts::register_friend(const std::string& user, const json& request) {
    const std::string parent = request.at("parent_id");
    if (parent.empty() || parent == user || m_players[parent].parent == user)
        throw refusal("bad parent");
    if (!m_players[user].parent.empty())
        throw refusal("already registered");
    m_players[user].parent = parent;
    m_players[parent].children.insert(user);
    return {};
}

json accounts::complete_task(const std::string& user, const json& request) {
    const std::string task = request.at("task_id");
    std::set<std::string>& done = m_players[user].tasks;
    if (task.size() > c_longest_task_id || (done.size() >= c_most_tasks && !done.contains(task)))
        throw refusal("no such task");
    if (!done.insert(task).second)
        throw refusal("task already completed");
    return {};
}

json accounts::report_income(const std::string& user, const json& request) {
    // A world reports 0 after its game over, which takes nothing back.
    earnings& earned = m_players[user].earned;
    const auto gold = static_cast<double>(whole_number(request, "total_gold", static_cast<std::int64_t>(c_most_gold)));
    std::array<double, c_worlds> incomes{};
    for (int world = 0; world < c_worlds; ++world)
        incomes[world] = number_in_text(request, "total_income_w_" + std::to_string(world), c_most_income);
    // Nothing changes unless the whole report is good.
    earned.gold = std::max(earned.gold, gold);
    for (int world = 0; world < c_worlds; ++world)
        earned.income[world] = std::max(earned.income[world], incomes[world]);
    return {};
}

json accounts::friends_state(const std::string& user, const json&) {
    player& inviter = m_players[user];
    earnings total;
    json friends = json::array();
    std::map<std::string, int> completions;
    std::size_t friends_of_friends = 0;

    for (const std::string& id : inviter.children) {
        const player& invited = m_players[id];
        earnings share;
        share.add(invited.earned, m_options.gold_share, m_options.income_share);
        for (const std::string& further : invited.children)
            share.add(m_players[further].earned, m_options.gold_share_2, m_options.income_share_2);
        total.add(share, 1, 1);
        friends_of_friends += invited.children.size();
        for (const std::string& task : invited.tasks)
            ++completions[task];
        friends.push_back({{"user_id", id},
                           {"avatar_id", invited.avatar_id},
                           {"nick_name", invited.nick},
                           {"gold_earned_to_player", std::llround(share.gold)},
                           {"income_earned_to_player", share.all_income()},
                           {"completed_tasks", invited.tasks}});
    }

    inviter.rewards_token = "reward-" + std::to_string(++m_tokens_issued);
    inviter.offered.gold = std::max(total.gold, inviter.paid.gold);
    json data = {{"rewards_token", inviter.rewards_token},
                 {"gold", std::llround(inviter.offered.gold - inviter.paid.gold)},
                 {"friends", friends},
                 {"friends_count", friends.size()},
                 {"friends_of_friends_count", friends_of_friends},
                 {"completed_tasks", completions},
                 {"total_gold_earned", std::llround(total.gold)},
                 {"total_income_earned", total.all_income()}};
    for (int world = 0; world < c_worlds; ++world) {
        inviter.offered.income[world] = std::max(total.income[world], inviter.paid.income[world]);
        data["income_w_" + std::to_string(world)] = inviter.offered.income[world] - inviter.paid.income[world];
        data["total_income_earned_w_" + std::to_string(world)] = total.income[world];
    }
    data["has_rewards"] = inviter.offered.gold > inviter.paid.gold || inviter.offered.income != inviter.paid.income;
    return data;
}

json accounts::accept_rewards(const std::string& user, const json& request) {
    player& inviter = m_players[user];
    if (inviter.rewards_token.empty() || request.at("rewards_token") != inviter.rewards_token)
        throw refusal("unknown rewards token");
    inviter.paid = inviter.offered;
    inviter.rewards_token.clear();
    return {};
}

json accounts::lookup(const std::string&, const json&) {
    return {{"country_code", m_options.country}};
}

json accounts::promotion_status(const std::string& user, const json& request) {
    const player& asking = m_players[user];
    if (asking.claimed_sister_game)
        return {{"state", "claimed"}};
    if (asking.has_sister_game)
        return {{"need_reward", request.at("event")}};
    return {{"state", "new"}};
}

json accounts::claim_promotion(const std::string& user, const json&) {
    player& asking = m_players[user];
    if (!asking.has_sister_game || asking.claimed_sister_game)
        throw refusal("there is no reward");
    asking.claimed_sister_game = true;
    return {};
}

void accounts::install_sister_game(const std::string& user) {
    m_players[user].has_sister_game = true;
}

json accounts::link_exchange_account(const std::string& user, const json& request) {
    const std::string account = request.at("okx_user_id");
    if (account.size() != c_exchange_id_length || account.find_first_not_of("0123456789") != std::string::npos)
        throw refusal("OKX upstream error");
    for (const auto& [id, other] : m_players)
        if (id != user && other.exchange_account == account)
            throw refusal("user already linked");
    m_players[user].exchange_account = account;
    return {};
}

json accounts::exchange_status(const std::string& user, const json&) {
    const player& asking = m_players[user];
    if (asking.exchange_account.empty())
        return {{"state", "not-verified"}};
    return {{"claimed_tasks", asking.claimed_stages},
            {"country", m_options.country},
            {"depAmt", m_options.deposit},
            {"volMonth", m_options.volume}};
}

json accounts::claim_exchange_task(const std::string& user, const json& request) {
    player& asking = m_players[user];
    const auto stage = static_cast<int>(whole_number(request, "task_id", std::ssize(c_stage_thresholds) - 1));
    const double reached = stage == c_volume_stage ? m_options.volume : m_options.deposit;
    if (asking.exchange_account.empty() || reached < c_stage_thresholds.at(stage))
        throw refusal("the task is not done");
    if (!asking.claimed_stages.insert(stage).second)
        throw refusal("the reward has already been received");
    return {};
}

} // namespace web_service

#pragma once

#include "web_service/server.h"

#include <nlohmann/json.hpp>

#include <array>
#include <map>
#include <set>
#include <stdexcept>
#include <string>

namespace web_service {

using json = nlohmann::json;

/// A request that is understood and turned down. The game looks for certain words in some of these messages.
struct refusal : std::runtime_error {
    using runtime_error::runtime_error;
};

/// What the service knows of its players. Each endpoint takes the id of a player whose signature has been checked and
/// the request, and returns the answer's "data".
class accounts {
public:
    explicit accounts(options chosen) : m_options(std::move(chosen)) {}

    // Profile and friends
    json profile(const std::string& user, const json& request);
    json set_avatar(const std::string& user, const json& request);
    json set_nick(const std::string& user, const json& request);
    json register_friend(const std::string& user, const json& request);
    json complete_task(const std::string& user, const json& request);
    json report_income(const std::string& user, const json& request);
    json friends_state(const std::string& user, const json& request);
    json accept_rewards(const std::string& user, const json& request);

    // Our sister game
    json lookup(const std::string& user, const json& request);
    json promotion_status(const std::string& user, const json& request);
    json claim_promotion(const std::string& user, const json& request);
    void install_sister_game(const std::string& user);

    // The exchange
    json link_exchange_account(const std::string& user, const json& request);
    json exchange_status(const std::string& user, const json& request);
    json claim_exchange_task(const std::string& user, const json& request);

private:
    struct earnings {
        double gold = 0;
        std::array<double, 3> income{};

        void add(const earnings& other, double gold_share, double income_share);
        double all_income() const { return income[0] + income[1] + income[2]; }
    };

    struct player {
        std::string nick;
        std::string avatar_id;

        std::string parent;
        std::set<std::string> tasks;
        earnings earned;

        std::set<std::string> children;
        /// Totals since the first friend: what was paid, and what will have been once the token is accepted.
        earnings paid;
        earnings offered;
        std::string rewards_token;

        bool has_sister_game = false;
        bool claimed_sister_game = false;
        std::string exchange_account;
        std::set<int> claimed_stages;
    };

    options m_options;
    std::map<std::string, player> m_players;
    int m_tokens_issued = 0;
};

} // namespace web_service

#pragma once

#include "online/friends_state.h"
#include "online/web_api.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

/// The web service's requests about profiles and friends. Each is signed with a token and a hash.
namespace orvanta::social_api {

using web_api::answer;
using web_api::answer_with;

struct profile {
    std::optional<std::string> avatar_id;
    std::optional<std::string> nick;
};

/// The inviter's part of what friends (tier 1) and their friends (tier 2) earn, as fractions.
struct shares {
    double gold_percent_t1 = 0;
    double gold_percent_t2 = 0;
    double income_percent_t1 = 0;
    double income_percent_t2 = 0;
};

// Profile
engine::task<answer_with<profile>> get_user_avatar_id_and_nick(std::string user);
engine::task<answer> set_user_avatar(std::string user, std::string avatar_id);
engine::task<answer> set_user_nick(std::string user, std::string nick_name);

// The invited player
engine::task<answer> init_friend_state(std::string user, std::string parent_user_id);
engine::task<answer> notify_task_completed(std::string user, std::string task_id);
engine::task<answer> notify_total_income(std::string user, std::int64_t total_gold, std::array<double, 3> incomes);

// The inviter
engine::task<answer_with<std::optional<friends_state>>> get_friends_state(std::string user, shares asked);
engine::task<answer> accept_reward(std::string user, std::string reward_token);

} // namespace orvanta::social_api

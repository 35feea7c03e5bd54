#pragma once

#include "foundation/data/record.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvanta {

/// What an invited friend can do to earn the inviter gold.
namespace social_tasks {

inline constexpr int tutorial_finished = -1;
inline constexpr int world_0_unlock_ico = 0;
inline constexpr int world_1_unlock_last = 1;
inline constexpr int world_2_unlock_last = 2;
inline constexpr int make_innap = 3;
inline constexpr int event_finish_first_place = 4;
inline constexpr int tasks_count = 5;

/// Its name for attribution; empty for an unknown id.
std::string task_desc(int task_id);
/// Its name for the web service: "task_0".
std::string task_key(int task_id);

} // namespace social_tasks

enum class social_task_status {
    unfinished,
    /// Reported, and not yet confirmed by the web service.
    completed_pending,
    completed,
};

struct friend_data {
    std::string user_id;
    std::string avatar_id;
    std::string nick_name;
    int gold_earned_to_player = 0;
    double income_earned_to_player = 0;
    std::vector<std::string> completed_tasks;

    RECORD_FIELDS(friend_data, user_id, avatar_id, nick_name, gold_earned_to_player, income_earned_to_player,
                  completed_tasks)
};

/// The inviter's friends, as the web service last described them.
struct friends_state {
    /// A share of the friends' gold and income is waiting.
    bool has_reward = false;
    int gold = 0;
    double income_w_0 = 0;
    double income_w_1 = 0;
    double income_w_2 = 0;
    /// Claims the share. Empty once this state has been paid.
    std::string rewards_token;
    std::vector<friend_data> friends;
    std::map<std::string, int> completed_tasks_count;
    int friends_count = 0;
    int friends_of_friends_count = 0;
    int total_gold_earned = 0;
    double total_income_earned = 0;
    double total_income_earned_w_0 = 0;
    double total_income_earned_w_1 = 0;
    double total_income_earned_w_2 = 0;

    /// Reads the service's answer. One that is incomplete is logged and gives nothing.
    static std::optional<friends_state> parse(std::string_view answer);

    /// How many friends have completed the task.
    int completions(int task_id) const;

    RECORD_FIELDS(friends_state, has_reward, gold, income_w_0, income_w_1, income_w_2, rewards_token, friends,
                  completed_tasks_count, friends_count, friends_of_friends_count, total_gold_earned,
                  total_income_earned, total_income_earned_w_0, total_income_earned_w_1, total_income_earned_w_2)
};

/// One row of the friends list.
struct friend_profile {
    std::string avatar_id;
    /// Written by another player: show it as plain text.
    std::string name;
    int gold_earned = 0;
    double soft_earned = 0;
    /// With the gold for the invitation and for the friend's tasks.
    std::int64_t total_gold_earned = 0;
};

/// An income that came from outside, brought into the range of the game's numbers.
double clamp_income(double income);

} // namespace orvanta

/*
 * Turns the web service's answer about an inviter's friends into a friends_state, and translates
 * task ids into their names. parse unwraps the answer, read_state insists on the required members,
 * maps them and clamps the incomes, and a format_error on the way is logged and becomes an empty
 * optional. The income limit is shared with the code that pays incomes into worlds.
 */
#include "online/friends_state.h"

#include "foundation/data/record_mapping.h"
#include "foundation/util/debug.h"
#include "online/web_api.h"

#include <algorithm>

namespace orvanta {
namespace {

// Two values at this limit add up to 2e307, which a double still holds, so top_up_world_income can
// add first and clamp the sum afterwards.
constexpr double c_largest_income = 1e307;

// Ordered by task id, starting at -1: id -1 picks index 0 and id 4 picks index 5. A new task needs
// its name at the matching place.
constexpr const char* c_task_names[] = {
    "tutorial finished",   "world_0_unlock_ico", "world_1_unlock_last",
    "world_2_unlock_last", "make_innap",         "event_finish_first_place",
};

// Spelled as in the answer, not as in the struct: has_rewards here is has_reward there.
constexpr const char* c_required_members[] = {
    "has_rewards",
    "gold",
    "income_w_0",
    "income_w_1",
    "income_w_2",
    "friends_count",
    "friends_of_friends_count",
    "total_gold_earned",
    "total_income_earned",
    "total_income_earned_w_0",
    "total_income_earned_w_1",
    "total_income_earned_w_2",
};

friends_state read_state(const data_tree& data) {
    for (const char* key : c_required_members)
        if (!data.find(key))
            throw format_error(std::string(key) + " is missing");

    // The service has names of its own for two of the members.
    auto state = record_mapping::read_new<friends_state>(data);
    record_mapping::read_member(data, "has_rewards", state.has_reward);
    if (const data_tree* tasks = data.find("completed_tasks"); tasks && !tasks->children.empty())
        record_mapping::read(*tasks, state.completed_tasks_count);

    for (double* income :
         {&state.income_w_0, &state.income_w_1, &state.income_w_2, &state.total_income_earned,
          &state.total_income_earned_w_0, &state.total_income_earned_w_1, &state.total_income_earned_w_2})
        *income = clamp_income(*income);
    for (friend_data& each : state.friends)
        each.income_earned_to_player = clamp_income(each.income_earned_to_player);
    return state;
}

} // namespace

std::string social_tasks::task_desc(int task_id) {
    return task_id >= tutorial_finished && task_id < tasks_count ? c_task_names[task_id - tutorial_finished] : "";
}

std::string social_tasks::task_key(int task_id) {
    return "task_" + std::to_string(task_id);
}

std::optional<friends_state> friends_state::parse(std::string_view answer) {
    const auto data = web_api::read_data(answer);
    if (!data) {
        debug::error("friends_state: the answer has no data");
        return std::nullopt;
    }
    try {
        return read_state(*data);
    } catch (const format_error& failure) {
        debug::error("friends_state: {}", failure.what());
        return std::nullopt;
    }
}

int friends_state::completions(int task_id) const {
    const auto found = completed_tasks_count.find(social_tasks::task_key(task_id));
    return found == completed_tasks_count.end() ? 0 : found->second;
}

double clamp_income(double income) {
    // Written this way round so that a NaN gives 0.
    return income > 0 ? std::min(income, c_largest_income) : 0;
}

} // namespace orvanta

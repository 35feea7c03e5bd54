#pragma once

#include "economy/event_schedule.h"

#include <functional>
#include <utility>

namespace orvanta {

/// What the rules ask of the features above them. Each feature fills its answers in at start; an answer that nobody
/// has filled in is what the game without that feature would say.
struct economy_questions {
    static economy_questions& instance();

    std::function<big_event_type()> current_big_event_type;
    /// The smart offers replace the older special offers while they are switched on.
    std::function<bool()> are_smart_offers_on;
    std::function<bool()> has_rewards_from_friends;
    /// Of the current event world's rewards, claimed or not.
    std::function<int()> unlocked_event_rewards;
    /// The player's rank in the event world's leaderboard now and at its end; -1 without a leaderboard.
    std::function<std::pair<int, int>()> event_ranks;

    // The answers, or what they are without the feature.

    big_event_type big_event() const { return current_big_event_type ? current_big_event_type() : big_event_type{}; }
    bool is_big_event_available() const { return big_event() != big_event_type::undefined; }
    bool smart_offers_on() const { return are_smart_offers_on && are_smart_offers_on(); }
    bool friends_rewards() const { return has_rewards_from_friends && has_rewards_from_friends(); }
    int event_rewards_unlocked() const { return unlocked_event_rewards ? unlocked_event_rewards() : 0; }
    std::pair<int, int> ranks() const { return event_ranks ? event_ranks() : std::pair(-1, -1); }
};

} // namespace orvanta

/*
 * Connects the economy to the leaderboard and the event rewards in two ways: events that reset or
 * set up the board, and questions whose answers are worked out when asked.
 */
#include "events/core/core_events_economy.h"

#include "economy/facts.h"
#include "economy/questions.h"
#include "events/core/event_claims.h"
#include "events/core/leader_board_proxi.h"

namespace orvanta::core_events {

void listen_to_economy(subscriptions& set) {
    const economy_facts& facts = economy_facts::instance();
    // Each world starts without a leaderboard; an event world's goals set one up.
    facts.on_world_opened.subscribe(set, [] { leader_board_proxi::instance() = {}; });
    facts.on_event_goals_set_up.subscribe(set, [](const event_goals_set_up& goals) {
        leader_board_proxi::instance().init(goals.most_points, goals.hours);
    });
    // The answers are assigned, not subscribed, so they are not tied to `set` and stay in place
    // after it is gone.
    economy_questions& questions = economy_questions::instance();
    questions.event_ranks = [] {
        leader_board_proxi& board = leader_board_proxi::instance();
        // A statement of its own fixes the order: the current rank is worked out before the final
        // one.
        const int rank = board.current_player_rank();
        return std::pair(rank, board.final_player_rank());
    };
    questions.unlocked_event_rewards = event_claims::unlocked_rewards_count;
}

} // namespace orvanta::core_events

/*
 * Connects the economy's facts to the friends' service and answers the economy's question about
 * waiting rewards.
 */
#include "online/social_economy.h"

#include "app/save/application.h"
#include "economy/facts.h"
#include "economy/questions.h"
#include "online/social_service.h"

namespace orvanta::social {

void listen_to_economy(subscriptions& set) {
    const economy_facts& facts = economy_facts::instance();
    // A start is passed on just for event worlds; other worlds are reported through the unlock
    // below.
    facts.on_world_started.subscribe(set, [](const world_started& started) {
        if (started.is_event)
            social_service::instance().notify_world_opened(started.world_index);
    });
    facts.on_world_unlocked.subscribe(set, [](const world_unlocked& unlocked) {
        social_service::instance().notify_world_opened(unlocked.world_index);
    });
    // The first three tasks of an invited friend are the last businesses of the three main worlds.
    facts.on_business_unlocked.subscribe(set, [](const business_unlocked& unlocked) {
        // The world index doubles as the task id: the last business of world 1 completes task 1.
        // Event worlds are excluded because their index names no such task.
        if (unlocked.is_last && !application::common().is_game_event())
            social_service::instance().notify_task_completed(application::common().world_index);
    });
    // With false, the incomes are sent but pending tasks are not reported again.
    facts.on_focus_lost.subscribe(set, [] { social_service::instance().flush_incomes_and_pending_tasks(false); });
    economy_questions::instance().has_rewards_from_friends = [] {
        return social_service::instance().has_rewards_from_friends();
    };
}

} // namespace orvanta::social

/*
 * Connects the economy's facts to the current slot or dice round: a milestone, an upgrade,
 * investor spending or a prestige adds one to its task, and an announced core event passes on its
 * world index. It also answers the economy's question of which event type is current.
 */
#include "events/big/big_events_economy.h"

#include "economy/facts.h"
#include "economy/questions.h"
#include "events/big/big_events_api.h"

namespace orvanta::big_events {
namespace {

void count(const char* task_id) {
    // The result is dropped: a fact that finds no round to hear it is not counted later.
    big_events_api::instance().inc_task_progress(task_id);
}

} // namespace

void listen_to_economy(subscriptions& set) {
    using namespace big_events_constants;
    const economy_facts& facts = economy_facts::instance();
    facts.on_group_milestone_reached.subscribe(set, [] { count(c_task_unlock_all_id); });
    facts.on_investors_spent.subscribe(set, [] { count(c_task_currency_options_investors_id); });
    facts.on_energy_upgrade_bought.subscribe(set, [] { count(c_task_soft_upgrade_id); });
    facts.on_prestige_paid.subscribe(set, [] { count(c_task_pick_up_investors_times_id); });
    facts.on_core_event_announced.subscribe(set, [](const core_event_announced& announced) {
        big_events_api::instance().notify_current_event_world_id(announced.world_index);
    });
    economy_questions::instance().current_big_event_type = [] {
        return big_events_api::instance().current_event_type();
    };
}

} // namespace orvanta::big_events

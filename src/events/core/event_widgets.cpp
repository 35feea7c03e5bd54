/*
 * Keeps small event displays current by reading the schedule and the world data again on each
 * update, with nothing pushed to them. The two countdowns differ in the moment they look up and
 * share the formatting of the base class. The progress preview makes its marks once, when it is
 * constructed, and afterwards changes just their state, so the event world has to be loaded before
 * event_strip spawns it.
 */
#include "events/core/event_widgets.h"

#include "app/save/application.h"
#include "app/time/network_time.h"
#include "economy/logic.h"
#include "events/core/click_boost_controller.h"
#include "events/core/event_claims.h"
#include "foundation/localization/localization.h"

#include <algorithm>

namespace orvanta {

// Both sides of the subtraction are in seconds, and the current time is network time.
void event_time_text_controller::show_time_left(std::string_view label_key, engine::date_time until) {
    const std::string left = helpers::seconds_to_formated_time(helpers::to_long(until) - network_time::now_seconds());
    m_text.set_text(m_add_end_time_lable ? localization::localize(label_key) + " " + left : left);
}

void event_end_time_text_controller::update() {
    if (const auto running = logic::current().get_current_event())
        show_time_left("EVENT_ENDS_IN", running->end_time);
}

// One reading of the clock serves both to build the schedule and to search it, so the event found
// lies ahead of the same moment.
void event_start_time_text_controller::update() {
    const engine::date_time now = network_time::instance().get_time();
    if (const auto next = logic::get_future_event(now, logic::current().build_events_schedule_around_date(now)))
        show_time_left("EVENT_BEGINS_IN", next->start_time);
}

// The node is active when the two truth values agree. For outside_events the right side is false,
// so inside an event world true == false hides it.
void event_dependent_visibility_controller::update() {
    m_controlled.set_active(application::common().is_game_event() == (m_type == type::inside_events));
}

event_progress_preview_controller::event_progress_preview_controller() {
    attach<event_end_time_text_controller>("m_end_time");
    attach<world_dependent_color_controller>("m_card", world_dependent_color_controller::type::business_bar_color);
    // One mark for each reward that the world has now; three rewards give the orders 0, 1 and 2.
    for (int order = 0; order < std::ssize(application::world().event_goal_rewards); ++order)
        m_items.emplace_back(bind("m_item_template").clone()).set("order", order);
}

void event_progress_preview_controller::update() {
    const world_data& world = application::world();
    m_points.set_text(std::to_string(world.event_points));
    // The marks were counted at construction and the world's list is read afresh, so the shorter
    // of the two sets the limit and neither is indexed past its end.
    for (int order = 0; order < std::min(std::ssize(m_items), std::ssize(world.event_goal_rewards)); ++order) {
        // Reaching the threshold exactly is enough: 100 points unlock a reward at 100. Whether it
        // can be claimed is a separate question, left to event_claims.
        m_items[order].set("unlocked", world.event_points >= world.event_goal_rewards[order].m_point_to_unlock);
        m_items[order].set("ready", event_claims::can_claim_reward(order));
    }
}

void event_strip::populate(const engine::node& strip) {
    engine::spawn<event_progress_preview_controller>(event_progress_preview_controller::c_template, strip);
    engine::spawn<click_boost_controller>(click_boost_controller::c_template, strip);
}

} // namespace orvanta

/*
 * Keeps one lasting component for the run and lets the engine's callbacks drive it. At its start
 * it registers the one-time events, counts and saves the session, and then checks for a new
 * calendar day. Each frame it turns the first touch into events on the current context's queue,
 * and late_update is called on that queue afterwards. Changes of focus and of pause meet in
 * on_focus, which renews the reminders.
 */
#include "startup/game_entry.h"

#include "app/context/context.h"
#include "app/save/application.h"
#include "app/time/network_time.h"
#include "economy/logic.h"
#include "engine/input.h"
#include "engine/per_run.h"
#include "engine/scenes.h"
#include "events/big/big_events_api.h"
#include "foundation/data/csv_data.h"
#include "foundation/text/strings.h"
#include "foundation/util/debug.h"
#include "services/measurement/analytics.h"
#include "services/measurement/mmp.h"
#include "services/notifications.h"

#include <algorithm>
#include <clocale>

namespace orvanta {
namespace {

// Payers pass at once. Others need three sessions and more than c_day since the first opening; at
// exactly c_day the strict comparison still says no.
bool is_committed_player() {
    const common_data& common = application::common();
    return logic::is_user_payer() ||
           (common.sessions_count >= 3 && network_time::now_seconds() - helpers::c_day > common.first_open_time);
}

/// A row without thresholds fires for committed players.
void register_one_time_events() {
    for (const csv_row& row : CSVReader::Read("data/one_time_events", false)) {
        const auto number = [&](const char* column) { return std::stoi(row.at(column)); };
        // A row with sessions filled in must also have numbers in index and minutes, because
        // std::stoi throws on empty text.
        if (row.at("sessions").empty())
            mmp::register_one_time_event(row.at("key"), row.at("token"), is_committed_player);
        else
            mmp::register_one_time_event(number("index"), row.at("key"), row.at("token"), number("sessions"),
                                         number("minutes"));
    }
}

// Only a day later than the latest one seen counts: a clock set back to a day already counted counts nothing.
void count_daily_entry() {
    std::int64_t& last_entry = application::common().last_enter_game_time;
    const std::int64_t now = network_time::now_seconds();
    if (helpers::day_number(helpers::to_datetime(now)) > helpers::day_number(helpers::to_datetime(last_entry)))
        big_events_api::instance().inc_task_progress_if_not_new(big_events_constants::c_task_enter_game_id);
    // The later time is kept. After a start on day 101, one with the clock at day 99 leaves 101
    // stored, so coming back to day 101 does not count again.
    last_entry = std::max(last_entry, now);
}

} // namespace

void main::create_once() {
    application::instance().m_screen_safe_area = engine::screen::safe_area();
    // The toolkit hands the device's locale to the C library; numbers must read and print alike everywhere.
    std::setlocale(LC_NUMERIC, "C");
    std::setlocale(LC_TIME, "C");
    // The safe area and the locale are set on every call, but the node is made only while the
    // per-run slot is empty.
    if (auto& instance = engine::per_run<engine::ref<main>>(); !instance)
        instance = engine::make_node("main", engine::scenes::lasting_root()).add<main>();
}

void main::on_start() {
    analytics::log_event("game_loaded");
    register_one_time_events();
    // Raised before the save, so the stored count includes this session. When 2 becomes 3 here,
    // is_committed_player can begin to hold for a player who has not paid.
    ++application::common().sessions_count;
    application::common().save();
    debug::log("MAIN CALL");
    if (config::current().special_offer_test)
        analytics::log_event("special_offer_test");
    count_daily_entry();
}

void main::on_update() {
    if (engine::input::touches().empty())
        return;
    const engine::input::touch& first = engine::input::touches().front();
    events& queue = context::current().m_events;
    if (first.began)
        queue.add_event(events::begin_touch_event(first.position));
    if (first.ended)
        queue.add_event(events::end_touch_event(first.position));
    // Sent in every frame with a touch, also after a begin or an end. A tap that begins and ends
    // within one frame queues begin, end and touching, in that order.
    queue.add_event(events::touching_event(first.position));
}

void main::on_after_update() {
    context::current().m_events.late_update();
}

void main::on_focus(bool focus, bool from_pause) {
    debug::log("main: focus from pause:{}", strings::title_case(from_pause));
    // Leaving may be reported both as lost focus and as a pause. The first report turns focused
    // from true to false and goes on; the second finds false already stored and returns, so the
    // reminders are gathered once.
    if (std::exchange(focused, focus) == focus)
        return debug::log("main: focus return");
    debug::log("main: focused:{}", strings::title_case(focus));
    // Comes before gather, since clearing afterwards would take away the new reminders too.
    notifications::instance().clear();
    application::instance().add_developer_debug_message("notifications: clear");
    if (!focus) {
        debug::log("main: gathering notifications...");
        notifications::instance().gather();
    }
}

} // namespace orvanta

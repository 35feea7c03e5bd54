/*
 * Schedules reminders through the platform's notification service, once the player's permission is
 * known. initialize settles m_has_permission, which starts as false and gates both scheduling and
 * cancelling, so a push before that schedules nothing. Reminders are not stored here: gather
 * signals on_gather, and its listeners are expected to push theirs. A refusal is remembered in the
 * preferences, so the question is not put again.
 */
#include "services/notifications.h"

#include "app/save/application.h"
#include "engine/per_run.h"
#include "foundation/text/time_text.h"
#include "foundation/util/debug.h"
#include "platform/preferences.h"
#include "platform/services/notification_service.h"

namespace orvanta {
namespace {

using platform::notification_service;

constexpr const char* c_channel_id = "Orvanta";
constexpr const char* c_denied_key = "dont_request_notifications_permission";
// Beyond it a date would overflow, and nobody is waiting.
constexpr std::chrono::years c_longest_delay{100};

} // namespace

notifications& notifications::instance() {
    return engine::per_run<notifications>();
}

engine::task<> notifications::initialize() {
    debug::log("NOTIFICATION: initialize");
    try {
        notification_service::instance().initialize({c_channel_id, c_channel_id, "Generic notifications"});
        // Read before the refusal mark is looked at, so a permission that the device reports as
        // granted counts even after an earlier refusal.
        m_has_permission = notification_service::instance().is_allowed();
    } catch (const std::exception& failure) {
        debug::error("NOTIFICATION: initialization exception: {}", failure.what());
        co_return;
    }
    if (m_has_permission)
        debug::log("NOTIFICATION: has permission");
    else if (platform::preferences().has_key(c_denied_key))
        debug::log("NOTIFICATION: permission request is not allowed");
    else
        co_await request_permission();
}

engine::task<> notifications::request_permission() {
    debug::log("NOTIFICATION: Request User Permission");
    try {
        m_has_permission = co_await notification_service::instance().request_permission();
    } catch (const std::exception& failure) {
        // No refusal is stored on this path, so the next initialize may ask again.
        debug::error("NOTIFICATION: permission request exception: {}", failure.what());
        co_return;
    }
    debug::log("NOTIFICATION: permission {}", m_has_permission ? "granted" : "denied");
    if (!m_has_permission) {
        // Only the presence of the key is tested, so the value has no meaning.
        platform::preferences().set_int(c_denied_key, 1);
        co_await engine::next_frame();
    }
}

void notifications::push(std::chrono::duration<double> delay, const std::string& body, const std::string& title) const {
    if (!application::system().notifications.data())
        return;
    // Accepts from 1 second up to, but not including, 100 years; 0.5 seconds is skipped, and so is
    // a NaN, which fails both comparisons. The check has to precede the rounding below, since a
    // huge double would not fit into whole microseconds.
    const bool is_sensible = delay >= std::chrono::seconds(1) && delay < c_longest_delay;
    debug::log("{} {} in {:.1f} s", is_sensible ? "PUSHED" : "SKIPPED", body, delay.count());
    if (!is_sensible || !m_has_permission)
        return;
    const engine::date_time fire_time = engine::clock::utc_now() + std::chrono::round<std::chrono::microseconds>(delay);
    debug::log("notification.FireTime: {}", helpers::to_date_text(fire_time));
    notification_service::instance().schedule({.channel_id = c_channel_id,
                                               .title = title,
                                               .body = body,
                                               .small_icon = "icon_0",
                                               .large_icon = "icon_1",
                                               .fire_time = fire_time});
}

void notifications::clear() const {
    debug::log("NOTIFICATIONS CLEAR");
    if (m_has_permission)
        notification_service::instance().cancel_all();
}

void notifications::on_enabled_or_disabled() const {
    // Clearing comes first, so that gathering again does not schedule the same reminders twice.
    clear();
    if (application::system().notifications.data())
        gather();
}

} // namespace orvanta

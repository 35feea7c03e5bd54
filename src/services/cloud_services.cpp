/*
 * Brings up the cloud suite in order: dependency check, analytics settings, remote configuration,
 * and last the per-run flag that `is_initialized` reads. A failed dependency check is logged and
 * the start goes on. Database timestamps in milliseconds are turned into dates here too.
 */
#include "services/cloud_services.h"

#include "app/config/remote_config.h"
#include "engine/per_run.h"
#include "foundation/text/time_text.h"
#include "foundation/util/debug.h"
#include "platform/services/analytics_service.h"
#include "platform/services/cloud_database.h"

#include <algorithm>

namespace orvanta::cloud_services {
namespace {

struct state {
    bool initialized = false;
};

} // namespace

engine::task<> yield_initialize(std::chrono::seconds analytics_session_timeout, platform::remote_defaults defaults) {
    if (!co_await platform::cloud_database::instance().check_dependencies())
        debug::error("cloud_services: the dependency check failed");
    platform::cloud_database::instance().set_verbose_log(true);
    platform::analytics_service::instance().set_collection_enabled(true);
    platform::analytics_service::instance().set_session_timeout(analytics_session_timeout);
    co_await remote_config::yield_initialize(std::move(defaults));
    // Set after the await, so it stays false while the remote configuration is still loading.
    engine::per_run<state>().initialized = true;
}

bool is_initialized() {
    return engine::per_run<state>().initialized;
}

engine::date_time database_timestamp_to_datetime(std::int64_t milliseconds) {
    // The limits are in seconds, hence the factor 1000. A timestamp outside them becomes the
    // nearer limit instead of a date beyond the calendar.
    const auto within_calendar =
        std::clamp(milliseconds, helpers::c_earliest_second * 1000, helpers::c_latest_second * 1000);
    return helpers::unix_epoch + std::chrono::milliseconds(within_calendar);
}

} // namespace orvanta::cloud_services

/*
 * Fetches the remote values once at start-up and then answers typed lookups by key straight from
 * the platform's service. `yield_initialize` must finish before `is_ready` turns true, and it
 * records the outcome in a shared `fetch_state`. The app version of the last successful fetch is
 * kept in the preferences and decides how soon the next fetch may go out.
 */
#include "app/config/remote_config.h"

#include "build_settings.h"
#include "engine/per_run.h"
#include "platform/preferences.h"
#include "platform/services/remote_config_service.h"

namespace orvanta::remote_config {
namespace {

constexpr auto c_last_fetch_app_version_key = "remote_config_last_fetch_app_version";
// 12 hours: 12 x 3,600 x 1,000 ms.
constexpr std::uint64_t c_release_minimum_fetch_interval_ms = 43'200'000;
constexpr std::chrono::milliseconds c_fetch_timeout(3000);

struct fetch_state {
    bool m_ready = false;
    bool m_fetch_failed = false;
};

platform::remote_config_service& service() {
    return platform::remote_config_service::instance();
}

} // namespace

engine::task<> yield_initialize(remote_config::defaults_map defaults) {
    // The interval is worked out before the fetch, while the preferences still hold the version of
    // the previous successful one.
    co_await service().configure(c_fetch_timeout, std::chrono::milliseconds(get_minimum_fetch_interval_ms()));
    co_await service().set_defaults(std::move(defaults));
    const bool fetched = co_await service().fetch();
    if (fetched) {
        // Stored only on success, so after a failed first fetch of a new version the interval
        // stays 0 and the next launch can try again at once.
        platform::preferences().set_string(c_last_fetch_app_version_key, std::string(build_settings::c_version));
        co_await service().activate();
    }
    // Set last and in one go, so whoever sees `m_ready` also sees the final `m_fetch_failed`.
    engine::per_run<fetch_state>() = {.m_ready = true, .m_fetch_failed = !fetched};
}

bool is_ready() {
    return engine::per_run<fetch_state>().m_ready;
}
bool has_fetch_failed() {
    return engine::per_run<fetch_state>().m_fetch_failed;
}

bool has_fetched_for_current_app_version() {
    return platform::preferences().get_string(c_last_fetch_app_version_key) == build_settings::c_version;
}

std::uint64_t get_minimum_fetch_interval_ms() {
    return has_fetched_for_current_app_version() ? c_release_minimum_fetch_interval_ms : 0;
}

bool get_bool_value(const std::string& key) {
    return service().get_bool(key);
}
std::int64_t get_long_value(const std::string& key) {
    return service().get_long(key);
}
double get_double_value(const std::string& key) {
    return service().get_double(key);
}
std::string get_string_value(const std::string& key) {
    return service().get_string(key);
}

} // namespace orvanta::remote_config

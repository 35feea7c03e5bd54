/*
 * Keeps one game time for the run, fetched through the source given to `initialize` or, failing
 * that, read from the device clock. `sync_time` overwrites it and the tick methods add to it, so
 * between synchronisations it moves only as far as its callers push it.
 */
#include "app/time/network_time.h"

#include "app/config/config.h"
#include "app/save/application.h"
#include "app/time/server_time_service.h"
#include "engine/per_run.h"
#include "foundation/util/debug.h"
#include "platform/device.h"

namespace orvanta {

using namespace std::chrono;

network_time& network_time::instance() {
    return engine::per_run<network_time>();
}

engine::task<engine::date_time> network_time::ask_source() {
    // The local copy keeps the source alive across the wait, even if `initialize` replaces the
    // member meanwhile.
    const time_source source = m_server_time_service_interface;
    if (!source)
        throw std::runtime_error("no services");
    const engine::date_time time = co_await source->get_server_time_utc_async();
    if (!is_time_valid(time))
        throw std::runtime_error("invalid time");
    co_return time;
}

engine::task<> network_time::sync_time() {
    m_fetched = m_used_local_time = false;
    bool fetched = true;
    try {
        m_time = co_await ask_source();
        debug::log("SYNC_TIME: success: {}", helpers::to_long_in_seconds(m_time));
    } catch (const std::exception& failure) {
        debug::error("SYNC_TIME: failed: {}", failure.what());
        m_time = engine::clock::utc_now();
        fetched = false;
    }
    // Published only now, so that both flags stay down while the request is under way.
    m_fetched = fetched;
    m_used_local_time = !fetched;
    co_await engine::next_frame();
}

engine::date_time network_time::get_time() const {
    // The cheat changes only what is read: `m_time` goes on ticking and is back in use once the
    // cheat is off.
    const bool cheating = config::current().developer_build && application::system().cheats.use_local_time;
    return cheating ? engine::clock::utc_now() : m_time;
}

void network_time::tick_delta_time2(double seconds) {
    m_time += round<microseconds>(duration<double>(seconds));
}

engine::task<> network_time::tick_delta_time(double seconds) {
    tick_delta_time2(seconds);
    co_await engine::next_frame();
}

bool network_time::is_time_valid(engine::date_time time) {
    return time > sys_days(2000y / January / 1) && time < sys_days(2100y / January / 1);
}

bool internet_connection::valid() {
    return platform::device::is_reachable();
}

} // namespace orvanta

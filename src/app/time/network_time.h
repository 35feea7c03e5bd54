#pragma once

#include "engine/clock.h"
#include "engine/task.h"
#include "foundation/data/record.h"
#include "foundation/text/time_text.h"

#include <cstdint>
#include <memory>

namespace orvanta {

class server_time_service_interface;

/// The game clock, which every timer reads. It is set from a server at the start and on every return, or from the
/// device when none answers, and in between it moves with the economy's tick.
class network_time {
public:
    static network_time& instance();
    /// The game time in Unix seconds.
    static std::int64_t now_seconds() { return helpers::to_long_in_seconds(instance().get_time()); }

    void initialize(std::shared_ptr<server_time_service_interface> source) {
        m_server_time_service_interface = std::move(source);
    }
    /// Always ends, with exactly one of the two flags up.
    engine::task<> sync_time();
    bool is_fetched() const { return m_fetched; }
    bool is_used_local_time() const { return m_used_local_time; }
    /// False until the first synchronisation has ended; the time is then the first second of the year 1.
    bool is_set() const { return m_time != c_zero_date; }

    engine::date_time get_time() const;
    void tick_delta_time2(double seconds);
    // These add the time and wait a frame.
    engine::task<> tick_delta_time(double seconds);
    engine::task<> tick() { return tick_delta_time(1); }

    /// Whether a server's answer can be believed: after 2000 began and before 2100.
    static bool is_time_valid(engine::date_time time);

private:
    static constexpr engine::date_time c_zero_date{std::chrono::seconds(helpers::c_earliest_second)};

    engine::task<engine::date_time> ask_source();

    engine::date_time m_time = c_zero_date;
    bool m_fetched = false;
    bool m_used_local_time = false;
    std::shared_ptr<server_time_service_interface> m_server_time_service_interface;
};

/// A date that is stored as whole Unix seconds.
struct json_date_time {
    json_date_time() = default;
    json_date_time(engine::date_time time) : v(to_unix_time(time)) {}
    operator engine::date_time() const { return from_unix_time(v); }

    std::int64_t value() const { return v; }
    static engine::date_time from_unix_time(std::int64_t seconds) { return helpers::to_datetime(seconds); }
    static std::int64_t to_unix_time(engine::date_time time) { return helpers::to_long_in_seconds(time); }

    std::int64_t v = 0;
    RECORD_FIELDS(json_date_time, v)
};

namespace internet_connection {
/// Asks the device; nothing is sent.
bool valid();
} // namespace internet_connection

} // namespace orvanta

#pragma once

#include "engine/clock.h"

#include <chrono>
#include <cstdint>
#include <string>

/// Dates as Unix seconds, and durations as the player reads them. A negative duration reads as zero.
namespace orvanta::helpers {

inline constexpr engine::date_time unix_epoch{};
inline constexpr std::int64_t c_minute = 60;
inline constexpr std::int64_t c_hour = 60 * c_minute;
inline constexpr std::int64_t c_day = 24 * c_hour;
/// The first second of the year 1 and the last of 9999.
inline constexpr std::int64_t c_earliest_second = -62'135'596'800;
inline constexpr std::int64_t c_latest_second = 253'402'300'799;

/// Seconds beyond the calendar give its first or last second.
engine::date_time to_datetime(std::int64_t unix_seconds);
/// To the nearest second, a half to the even one.
std::int64_t to_long_in_seconds(engine::date_time time);
inline std::int64_t to_long(engine::date_time time) {
    return to_long_in_seconds(time);
}
/// Days since 1970, and the day of the year from 1.
std::int64_t day_number(engine::date_time time);
int day_of_year(engine::date_time time);
/// Milliseconds since local midnight.
int get_time_in_ms();

/// "12/31/2024 23:59:59", for records and logs.
std::string to_date_text(engine::date_time time);

std::string get_formated_string_00(std::int64_t value);
/// "2d 5h", "3h 12m", "45s"; without `use_dhms`, the clock form.
std::string seconds_to_formated_time(std::int64_t seconds, int num_values = 2, bool use_dhms = true);
/// "01:02:03".
std::string seconds_to_formated_time_no_dhms(std::chrono::seconds time_span, bool no_h_if_zero = false);
inline std::string timespan_to_hms_string(std::chrono::seconds time_span, bool no_h_if_zero = false) {
    return seconds_to_formated_time_no_dhms(time_span, no_h_if_zero);
}
/// "1h 02m 05s", "2d 0h 05m".
std::string seconds_to_padded_time(std::int64_t seconds, bool show_seconds_above_hour = true);
/// The two largest units of the padded time: "5d 22h", "1h 07m", "00m 59s".
std::string seconds_to_padded_countdown(std::int64_t seconds);

/// `seconds_to_formated_time` for a span shown in every frame: formatted again only when its second or the language
/// changes.
class formatted_time {
public:
    const std::string& of(std::int64_t seconds);

private:
    std::int64_t m_seconds = 0;
    int m_language = -1;
    std::string m_text;
};

} // namespace orvanta::helpers

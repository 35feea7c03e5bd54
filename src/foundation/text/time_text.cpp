/*
 * Converts between engine date-times and Unix seconds, and turns durations into text. The forms
 * with unit names split their total in duration_parts and differ in the number of groups, the key
 * table and the padding they ask text() for; the clock form divides for itself. Units too small
 * for the groups asked for are cut off, not rounded.
 */
#include "foundation/text/time_text.h"

#include "foundation/localization/localization.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

namespace orvanta::helpers {
namespace {

using namespace std::chrono;

// These values index the key tables and duration_parts::values alike, so the order must stay the
// same in all of them.
enum unit { in_days, in_hours, in_minutes, in_seconds };
using unit_keys = std::array<const char*, 4>;
constexpr unit_keys c_short_units = {"SHORT_DAY", "SHORT_HOUR", "SHORT_MINUTE", "SHORT_SECOND"};
constexpr unit_keys c_timer_units = {"TIMER_DAYS", "TIMER_HOURS", "TIMER_MIN", "TIMER_SEC"};

struct duration_parts {
    explicit duration_parts(std::int64_t total) {
        total = std::max<std::int64_t>(total, 0);
        // 93784 seconds give {1, 2, 3, 4}: one day, two hours, three minutes and four seconds.
        values = {total / c_day, total % c_day / c_hour, total % c_hour / c_minute, total % c_minute};
        // Stopping at in_seconds keeps the index in range and lets a total of 0 read as zero
        // seconds instead of an empty text.
        while (largest < in_seconds && values[largest] == 0)
            ++largest;
    }

    /// That many groups, from the largest unit down. A padded time gives minutes and seconds two digits each; days
    /// and hours are never written so.
    std::string text(int groups, const unit_keys& keys, bool padded) const {
        std::string joined;
        // A zero group after the first is still written, and groups past the seconds are ignored.
        for (int each = largest; each < std::min<int>(largest + groups, values.size()); ++each)
            joined += fmt::format("{}{:0{}}{}", joined.empty() ? "" : localization::space_between_times(), values[each],
                                  padded && each >= in_minutes ? 2 : 1, localization::localize(keys[each]));
        return joined;
    }

    std::array<std::int64_t, 4> values{};
    int largest = in_days;
};

} // namespace

engine::date_time to_datetime(std::int64_t unix_seconds) {
    return unix_epoch + seconds(std::clamp(unix_seconds, c_earliest_second, c_latest_second));
}

std::int64_t to_long_in_seconds(engine::date_time time) {
    return round<seconds>(time - unix_epoch).count();
}

std::int64_t day_number(engine::date_time time) {
    // Flooring puts the last second before 1970 in day -1; plain division would put it in day 0.
    return floor<days>(time - unix_epoch).count();
}

int day_of_year(engine::date_time time) {
    const sys_days day = floor<days>(time);
    return static_cast<int>((day - sys_days(year_month_day(day).year() / January / 1)).count()) + 1;
}

int get_time_in_ms() {
    const auto local = engine::clock::utc_now() + engine::clock::local_offset();
    return static_cast<int>(floor<milliseconds>(local - floor<days>(local)).count());
}

std::string to_date_text(engine::date_time time) {
    const auto day = floor<days>(time);
    const year_month_day date(day);
    // The fraction is dropped, so half a second before midnight still reads 23:59:59 of the same
    // day.
    const hh_mm_ss of_day(floor<seconds>(time - day));
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", unsigned(date.month()), unsigned(date.day()),
                       int(date.year()), of_day.hours().count(), of_day.minutes().count(), of_day.seconds().count());
}

std::string get_formated_string_00(std::int64_t value) {
    return fmt::format("{:02}", value);
}

std::string seconds_to_formated_time(std::int64_t total, int num_values, bool use_dhms) {
    if (!use_dhms)
        return seconds_to_formated_time_no_dhms(seconds(total), true);
    const duration_parts parts(total);
    // `num_values` counts only when hours are the largest unit: above 2 gives three groups, below
    // 2 gives one. Otherwise hours and minutes lose a second group that is zero, so 7205 seconds
    // read as hours alone. Days keep theirs even at zero.
    int groups = 2;
    if (parts.largest == in_hours && num_values != 2)
        groups = num_values > 2 ? 3 : 1;
    else if (parts.largest == in_hours || parts.largest == in_minutes)
        groups = parts.values[parts.largest + 1] == 0 ? 1 : 2;
    return parts.text(groups, c_short_units, false);
}

const std::string& formatted_time::of(std::int64_t seconds) {
    const int language = static_cast<int>(localization::language());
    // A language of -1 matches no real one, so the first call formats even for 0 seconds, which
    // m_seconds already holds. The returned reference shows the new text after a later call
    // reformats it.
    if (seconds != m_seconds || language != m_language) {
        m_text = seconds_to_formated_time(seconds);
        m_seconds = seconds;
        m_language = language;
    }
    return m_text;
}

std::string seconds_to_formated_time_no_dhms(seconds time_span, bool no_h_if_zero) {
    const std::int64_t total = std::max<std::int64_t>(time_span.count(), 0);
    const std::string within_hour = fmt::format("{:02}:{:02}", total % c_hour / c_minute, total % c_minute);
    // Hours are not wrapped into days: 90000 seconds give "25:00:00".
    return no_h_if_zero && total < c_hour ? within_hour : fmt::format("{:02}:{}", total / c_hour, within_hour);
}

std::string seconds_to_padded_time(std::int64_t total, bool show_seconds_above_hour) {
    const duration_parts parts(total);
    return parts.text(parts.largest == in_hours && !show_seconds_above_hour ? 2 : 3, c_timer_units, true);
}

std::string seconds_to_padded_countdown(std::int64_t total) {
    duration_parts parts(total);
    // Under an hour it counts minutes and seconds, down to "00m 00s".
    parts.largest = std::min<int>(parts.largest, in_minutes);
    return parts.text(2, c_timer_units, true);
}

} // namespace orvanta::helpers

/*
 * Turns numbers and remaining times into label text, and touches a label only when there is
 * something new to show. The notation, the layout and the clock come through the function pointers
 * of one shared record per run, each with a fallback while it is null. The number widgets remember
 * what they last showed, while the countdown asks its callback for the end moment at every tick.
 */
#include "foundation/ui/number_widgets.h"

#include "engine/clock.h"
#include "engine/per_run.h"
#include "foundation/localization/localization.h"
#include "foundation/text/number_text.h"
#include "foundation/text/time_text.h"

namespace orvanta {
namespace {

bool is_scientific() {
    const auto read = number_widget_sources::instance().scientific_notation;
    return read && read();
}

bool uses_new_numbers_format() {
    const auto read = number_widget_sources::instance().use_new_numbers_format;
    return !read || read();
}

std::int64_t now_seconds() {
    const auto read = number_widget_sources::instance().now_seconds;
    return read ? read() : helpers::to_long_in_seconds(engine::clock::utc_now());
}

} // namespace

number_widget_sources& number_widget_sources::instance() {
    return engine::per_run<number_widget_sources>();
}

// Compares with the state before the call but stores the new one either way, so ask once per
// update: a second call with the same number answers false. The first call is always a change,
// since the value starts empty. Notation and language count too, because they alter the text of an
// equal number.
bool detail::shown_number::changes_to(double number) {
    const shown_number before = *this;
    *this = {number, is_scientific(), static_cast<int>(localization::language())};
    return value != before.value || scientific != before.scientific || language != before.language;
}

void number_line_ui_controller::set_big_number(double number, std::string_view additional_ending) {
    // The number is checked first because that check also records it; an unchanged number with a
    // new ending still gets new text.
    if (!m_shown.changes_to(number) && additional_ending == m_ending)
        return;
    m_ending = additional_ending;
    const auto [digits, name] = helpers::get_number_and_name(number, m_shown.scientific);
    // Without a name, the blank stays before the ending.
    m_value.set_text((name.empty() ? digits + " " : helpers::with_name(digits, name)) + m_ending);
}

void number_with_name_ui_controller::set_big_number(double number) {
    if (!m_shown.changes_to(number))
        return;
    const auto [digits, name] = helpers::get_number_and_name(number, m_shown.scientific);
    m_number.set_text(m_shown.scientific ? helpers::with_name(digits, name) : digits);
    m_name.set_text(name);
    // In scientific notation the name is already part of the number's own text, so its separate
    // place is hidden.
    m_name_holder.set_active(!m_shown.scientific && !name.empty());
}

void number_format_visibility::on_create() {
    const bool is_new = uses_new_numbers_format();
    m_new_format_object.set_active(is_new);
    m_old_format_object.set_active(!is_new);
}

void countdown_timer_view::initialize(std::function<std::int64_t()> get_end_time_s_func, format_type format,
                                      bool show_seconds_above_hour) {
    m_get_end_time_s_func = std::move(get_end_time_s_func);
    m_format = format;
    m_show_seconds_above_hour = show_seconds_above_hour;
    start_timer();
}

void countdown_timer_view::start_timer() {
    m_update_timer = 0;
    m_is_running = true;
    update_timer();
}

void countdown_timer_view::update_timer() {
    if (!m_get_end_time_s_func)
        return;
    const std::int64_t now = now_seconds();
    // A moment that has passed gives 0, never a negative time: with an end of 100 and a clock of
    // 130, this is 130 - 130.
    const std::int64_t remaining = std::max(m_get_end_time_s_func(), now) - now;
    m_timer_text.set_text(m_format == format_type::padded
                              ? helpers::seconds_to_padded_time(remaining, m_show_seconds_above_hour)
                              : helpers::seconds_to_formated_time(remaining, 3, m_format == format_type::dhms));
    // Can stop the countdown but not restart it: if the end moves later after 0 was reached,
    // start_timer must be called again.
    m_is_running &= remaining > 0;
}

void countdown_timer_view::clear() {
    m_get_end_time_s_func = nullptr;
    m_update_timer = 0;
    m_is_running = false;
}

void countdown_timer_view::on_update() {
    if (m_is_running && (m_update_timer += engine::clock::delta()) >= c_update_tick_s) {
        // The part of the tick beyond a second is dropped, which adds no error to the text, as
        // that is worked out from the clock.
        m_update_timer = 0;
        update_timer();
    }
}

} // namespace orvanta

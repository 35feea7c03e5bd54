/*
 * Drives the developers' test scenes: one component logs the clock, focus and pause changes,
 * toggles an animation and asks a web service for the time, and another triggers a clip after a
 * delay. on_create starts the request without waiting for it, so m_time means something only once
 * ready is up.
 */
#include "devtools/test_scenes.h"

#include "app/time/network_time.h"
#include "foundation/data/serializer.h"
#include "foundation/reactive/button_extensions.h"
#include "foundation/text/strings.h"
#include "foundation/text/time_text.h"
#include "foundation/util/debug.h"
#include "platform/http.h"
#include "platform/settings.h"

#include <chrono>
#include <cstdio>
#include <exception>

namespace orvanta {

void test_assetbundles::on_create() {
    debug::log("test scene: the game clock says {}", helpers::to_long_in_seconds(network_time::instance().get_time()));
    if (m_particles)
        m_particles.set_emitting(true);
    if (m_start_rotation)
        button_extensions::listen(m_start_rotation, [this] { toggle(); });
    start(fetch_time());
}

void test_assetbundles::toggle() {
    const engine::animator animation(self());
    if (!animation)
        return debug::log("animator null!");
    // The flag holds the state before the tap, so the first tap plays "show" and the next "hide".
    // Without an animator the method has already returned and the flag stays.
    const char* clip = m_appeared ? "hide" : "show";
    animation.trigger(clip);
    debug::log("test scene: {} playing", animation.is_playing(clip) ? 1 : 0);
    m_appeared = !m_appeared;
}

void test_assetbundles::on_update() {
    // The particles stay under the object wherever it moves.
    if (m_particles)
        m_particles.set_position(self().map_to(m_particles.parent(), self().size() * 0.5f));
}

void test_assetbundles::on_focus_changed(bool focused) {
    debug::log("test scene: focus {}", focused);
}

void test_assetbundles::on_pause_changed(bool paused) {
    debug::log("test scene: pause {}", paused);
}

std::optional<engine::date_time> test_assetbundles::parse_datetime(std::string_view text) {
    const std::string plain = strings::replace_all(text, "+00:00", "");
    int year = 0;
    unsigned month = 0;
    unsigned day = 0;
    int hours = 0;
    int minutes = 0;
    double seconds = 0;
    char end = 0;
    // The seventh field catches anything left after the seconds. Exactly six means that the text
    // ended there, while a trailing "Z" makes seven and is refused.
    if (std::sscanf(plain.c_str(), "%4d-%2u-%2uT%2d:%2d:%lf%c", &year, &month, &day, &hours, &minutes, &seconds,
                    &end) != 6)
        return std::nullopt;
    const std::chrono::year_month_day date{std::chrono::year(year), std::chrono::month(month), std::chrono::day(day)};
    // Seconds up to 61 let a leap second through: 23:59:60 becomes midnight of the next day.
    if (!date.ok() || hours > 23 || minutes > 59 || seconds < 0 || seconds >= 61)
        return std::nullopt;
    return std::chrono::sys_days(date) + std::chrono::hours(hours) + std::chrono::minutes(minutes) +
           std::chrono::round<std::chrono::microseconds>(std::chrono::duration<double>(seconds));
}

engine::task<> test_assetbundles::fetch_time() {
    const std::string address = platform::settings::text("test_scenes/time_service");
    const platform::http::response answer = co_await platform::http::send({.url = address + "/api/timezone/UTC"});
    if (!answer.is_success() || answer.body.empty())
        co_return;
    try {
        const auto read = serializer::from_string_json<TimeClass>(answer.body);
        const std::optional<engine::date_time> time = parse_datetime(read.datetime);
        if (!time)
            throw std::runtime_error("not a date: " + read.datetime);
        // Stored before ready goes up, so that the flag never announces a time that is not there
        // yet.
        m_time = *time;
        ready = true;
    } catch (const std::exception& failure) {
        debug::error("test scene: the time service's answer cannot be read: {}", failure.what());
    }
}

void test::on_update() {
    timer += static_cast<float>(engine::clock::delta());
    const engine::animator animation(self());
    // The timer is not reset, so the check for the playing clip is what stops a new trigger in
    // every later frame while it plays.
    if (timer > c_switch_after_seconds && !m_controller.empty() && !animation.is_playing(m_controller))
        animation.trigger(m_controller);
}

} // namespace orvanta

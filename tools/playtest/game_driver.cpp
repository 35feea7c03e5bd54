/*
 * Plays an engine frame by frame and turns taps, drags and typing into robot input events. The
 * input methods step the engine after their events, so that a press and its release fall in
 * different frames. Without an observer, run() leaves a whole span to the runtime; with one, it
 * goes through step(), which also draws and reports real time counted from m_since.
 */
#include "playtest/game_driver.h"

#include "engine/clock.h"
#include "foundation/text/strings.h"
#include "startup/launch.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace playtest {

namespace robot = engine::robot;

// An observer must hear of single frames, so the span is rounded to whole ones: 0.15 seconds at 60
// frames a second make 9 steps.
void driver::run(double seconds) {
    if (!m_observer)
        return m_runtime.step_seconds(seconds);
    for (auto frames = std::llround(seconds * engine::clock::target_frame_rate()); frames > 0; --frames)
        step();
}

void driver::step() {
    if (!m_observer)
        return m_runtime.step();
    m_runtime.step();
    m_runtime.draw();
    const auto end = std::chrono::steady_clock::now();
    m_observer(std::chrono::duration<double, std::milli>(end - m_since).count());
    m_since = end;
}

void driver::time_frames(std::function<void(double)> observer) {
    m_observer = std::move(observer);
    m_since = std::chrono::steady_clock::now();
}

void driver::leave_out(std::chrono::steady_clock::time_point since) {
    // With the last frame ended at 100 ms, `since` at 110 and now at 130, the start moves to 120,
    // so the 10 ms before `since` still count. The maximum keeps time before that frame's end from
    // being taken off.
    m_since += std::chrono::steady_clock::now() - std::max(since, m_since);
}

void driver::draw(int frames) {
    for (; frames > 0; --frames) {
        step();
        m_runtime.draw();
    }
}

void driver::away(double seconds) {
    m_runtime.set_focus(false);
    m_runtime.move_date(std::chrono::round<std::chrono::microseconds>(std::chrono::duration<double>(seconds)));
    m_runtime.set_focus(true);
    step();
}

void driver::hold(engine::vec2 point, double seconds) {
    robot::press(point);
    step();
    run(seconds);
    robot::release(point);
    step();
}

void driver::drag(engine::vec2 from, engine::vec2 to) {
    constexpr int c_moves = 12;
    robot::press(from);
    for (int move = 1; move <= c_moves; ++move) {
        step();
        robot::move(from + (to - from) * (static_cast<float>(move) / c_moves));
    }
    // The finger comes to rest, so that the list stays where it was put.
    run(0.15);
    robot::release(to);
    step();
}

void driver::type(std::string_view text) {
    robot::type(text);
    step();
}

std::optional<robot::control> driver::find(std::string_view path) {
    const auto wanted = orvanta::strings::split(path, "/");
    for (const robot::control& control : robot::controls()) {
        auto next = wanted.begin();
        // Walks the control's path once, moving on at each wanted name: "a/b" matches "x/a/y/b".
        // The name check below refuses "a/b/c", where the match ends too early.
        for (const std::string& name : orvanta::strings::split(control.path, "/"))
            next += next != wanted.end() && *next == name;
        if (next == wanted.end() && control.name == wanted.back())
            return control;
    }
    return std::nullopt;
}

game_driver::game_driver(const platform::options& game_options, engine::runtime_options engine_options)
    : driver(std::move(engine_options)) {
    orvanta::launch(game_options);
    step();
}

platform::option size_option(engine::runtime_options& chosen) {
    namespace strings = orvanta::strings;
    return {"--size", "WxH", "of the window, as 540x960", [&](const std::string& value) {
                const auto side = [](const std::string& text) {
                    // The clamp makes the cast fit an int, while 8193 still fails the limit of
                    // 8192 below. Text that is no number becomes 0 and fails too.
                    return static_cast<int>(std::clamp<std::int64_t>(strings::to_integer(text).value_or(0), 0, 8193));
                };
                const auto sides = strings::split(value, "x");
                chosen.width = side(sides.front());
                chosen.height = side(sides.back());
                return sides.size() == 2 && std::min(chosen.width, chosen.height) > 0 &&
                       std::max(chosen.width, chosen.height) <= 8192;
            }};
}

} // namespace playtest

#pragma once

#include "engine/robot.h"
#include "engine/runtime.h"
#include "platform/options.h"

#include <chrono>
#include <functional>
#include <optional>
#include <string_view>

namespace playtest {

/// Hands on a stepped engine: time, and real input events in window pixels.
class driver {
public:
    explicit driver(engine::runtime_options options = {}) : m_runtime(std::move(options)) {}

    void run(double seconds);
    void step();
    void draw(int frames);
    /// From now on every frame is drawn too, and the observer hears how many real milliseconds it took, counted from
    /// the end of the frame before: what a caller did in between belongs to it. Empty stops.
    void time_frames(std::function<void(double)> observer);
    /// The time from then to now, after the last frame, is not counted: the caller was only looking about.
    void leave_out(std::chrono::steady_clock::time_point since);
    /// Loses focus, moves the date on, and regains focus.
    void away(double seconds);

    void tap(engine::vec2 point) { hold(point, 0); }
    void hold(engine::vec2 point, double seconds);
    void drag(engine::vec2 from, engine::vec2 to);
    void type(std::string_view text);

    /// The first reachable control whose path ends in that name. In "a/b", `a` may be any of its named ancestors.
    static std::optional<engine::robot::control> find(std::string_view path);

    engine::runtime& runtime() { return m_runtime; }

private:
    engine::runtime m_runtime;
    std::function<void(double)> m_observer;
    std::chrono::steady_clock::time_point m_since;
};

/// The whole game, from its launch. Destroying the driver leaves as closing the window does.
class game_driver : public driver {
public:
    game_driver(const platform::options& game_options, engine::runtime_options engine_options);
    ~game_driver() { runtime().set_focus(false); }
};

/// --size, for the tools that play without a window.
platform::option size_option(engine::runtime_options& chosen);

} // namespace playtest

#pragma once

#include "engine/clock.h"
#include "engine/event.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine {

struct runtime_options {
    std::string title = "Game";
    /// No window on the screen, no sound, and a clock that moves only in `step` and `move_date`.
    bool stepped = true;
    /// Where the stepped clock starts: 2024-01-01 12:00 UTC.
    date_time date{std::chrono::seconds(1'704'110'400)};
    std::optional<std::uint64_t> seed;
    int width = 540;
    int height = 960;
};

/// One run of the engine, from launch to exit. There is one at a time; a test may make another after it.
/// Its end destroys the scene, all flows and every `per_run` object.
class runtime {
public:
    explicit runtime(runtime_options options = {});
    runtime(const runtime&) = delete;
    runtime& operator=(const runtime&) = delete;
    ~runtime();

    /// Plays in real time until the window closes, a signal asks for the end or the game quits; then leaves.
    void run();

    /// One frame: input, updates, flows, after-update, deferred destruction, commit. Nothing is drawn.
    void step();
    /// Steps as many frames as fill that time.
    void step_seconds(double seconds);
    void draw();

    /// Going to the background commits at once; no frames run until the return.
    void set_focus(bool focused);
    /// Lets real time pass without a frame. A negative span only sets the device's date back.
    void move_date(std::chrono::microseconds span);
};

/// Sent at the end of every frame and on leaving: the moment to make this frame's saves durable.
const event<>& on_commit();
/// Sent just before: the last chance to save something with this frame.
const event<>& on_before_commit();

/// In real time, by how many seconds the frame drawn last finished after the end of the period in which it was due;
/// negative while frames keep their time.
double last_frame_late_by();

bool has_focus();
/// In real time the sound device opens on a thread when this is first called. The sound library loads some forty
/// libraries while it holds the loader's lock, which every new thread and a template's plugin wait for, so a game asks
/// for it once its start is over. Stepped, it opens once the first scene is made, where a driver is named.
void open_sound_device();
/// Whether the clock is stepped. Whatever answers in real time must then be finished before the next frame.
bool is_stepped();

/// Ends `runtime::run` after this frame.
void quit();
bool is_quitting();

} // namespace engine

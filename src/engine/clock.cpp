/*
 * Keeps scaled game time, real time and the date in one per-run state, read from the machine's
 * clocks or from a stepped reading that only move_clock advances. After start_clock has reset the
 * state and taken a first reading, begin_frame moves the stepped clock, takes a new reading and
 * derives the deltas from its distance to the last one. Delta, game time and the frame count
 * therefore stay the same within a frame, while the date and real time are read anew at each call
 * unless held.
 */
#include "engine/clock.h"

#include "engine/frame.h"
#include "engine/per_run.h"
#include "engine/runtime.h"

#include <algorithm>
#include <ctime>

namespace engine {
namespace {

using std::chrono::microseconds;

constexpr double c_longest_frame = 1.0 / 3;

struct reading {
    date_time date;
    double real_time = 0;
};

// Unlike the steady clock, this one goes on while the machine is suspended.
double seconds_since_boot() {
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

struct clock_state {
    // Held is checked before stepped, so moves made during a hold still add up and show once it is
    // released.
    reading now() const {
        if (held)
            return frame_start;
        if (stepped)
            return *stepped;
        return {std::chrono::floor<microseconds>(std::chrono::system_clock::now()), seconds_since_boot() - launch};
    }

    std::optional<reading> stepped;
    double launch = seconds_since_boot();
    bool held = false;
    reading frame_start;
    std::int64_t frame = 0;
    double time = 0;
    float delta = 0;
    float real_delta = 0;
    float time_scale = 1;
    int target_frame_rate = 59;
};

clock_state& state() {
    return per_run<clock_state>();
}

} // namespace

float clock::delta() {
    return state().delta;
}

double clock::time() {
    return state().time;
}

float clock::real_delta() {
    return state().real_delta;
}

double clock::real_time() {
    return state().now().real_time;
}

std::int64_t clock::frame() {
    return state().frame;
}

float clock::time_scale() {
    return state().time_scale;
}

void clock::set_time_scale(float scale) {
    state().time_scale = std::max(scale, 0.0f);
}

int clock::target_frame_rate() {
    return state().target_frame_rate;
}

void clock::set_target_frame_rate(int frames_per_second) {
    // At least 1, because begin_frame divides by it.
    state().target_frame_rate = std::max(frames_per_second, 1);
}

date_time clock::utc_now() {
    return state().now().date;
}

std::chrono::seconds clock::local_offset() {
    if (is_stepped())
        return {};
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return std::chrono::seconds(local.tm_gmtoff);
}

bool is_stepped() {
    return state().stepped.has_value();
}

void detail::start_clock(std::optional<date_time> stepped_from) {
    state() = {};
    if (stepped_from)
        state().stepped = reading{.date = *stepped_from};
    // Taken last, so that the first begin_frame measures from here and not from a zero reading.
    state().frame_start = state().now();
}

void detail::begin_frame() {
    // At 59 frames per second a step is 16950 microseconds, so 59 steps make 1000050.
    clock_state& clock = state();
    // Rounded up, so that a second's worth of frames is never just short of a second.
    move_clock(microseconds((1'000'000 + clock.target_frame_rate - 1) / clock.target_frame_rate));
    const reading now = clock.now();
    const double elapsed = now.real_time - clock.frame_start.real_time;
    // Clamped before scaling: after 2 seconds away at scale 0.5, delta is a sixth of a second
    // while real_delta is 2.
    const double scaled = std::min(elapsed, c_longest_frame) * clock.time_scale;
    clock.frame_start = now;
    clock.real_delta = static_cast<float>(elapsed);
    clock.delta = static_cast<float>(scaled);
    clock.time += scaled;
    ++clock.frame;
}

void detail::move_clock(microseconds span) {
    if (auto& stepped = state().stepped) {
        stepped->date += span;
        // A negative span sets the date back but leaves real time where it was, so the elapsed
        // time stays at zero or above.
        stepped->real_time += std::max(std::chrono::duration<double>(span).count(), 0.0);
    }
}

double detail::time_since_frame() {
    return state().now().real_time - state().frame_start.real_time;
}

double clock::seconds_into_frame() {
    // Nothing counts on the stepped clock, so that a test sees the same frames however fast its machine is.
    return state().stepped ? 0 : detail::time_since_frame();
}

void detail::hold_clock(bool held) {
    state().held = held;
}

} // namespace engine

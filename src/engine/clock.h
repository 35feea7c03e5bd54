#pragma once

#include <chrono>
#include <cstdint>

namespace engine {

/// A moment in UTC. Microseconds reach from year 1 to year 9999, which nanoseconds would not.
using date_time = std::chrono::sys_time<std::chrono::microseconds>;

/// The one clock. In tests it moves only when a frame is stepped or the date is set.
namespace clock {

/// Game time, in seconds: scaled, and a single frame never counts for more than a third of a second.
float delta();
double time();

/// Real time, in seconds: neither scaled nor clamped. It counts time away and never runs backwards.
float real_delta();
double real_time();

std::int64_t frame();
/// Real seconds since this frame began: how much of its time is spent. Always zero on the stepped clock.
double seconds_into_frame();

float time_scale();
void set_time_scale(float scale);
int target_frame_rate();
void set_target_frame_rate(int frames_per_second);

/// The device's date, which the player can change.
date_time utc_now();
/// Local time minus UTC; zero on the stepped clock.
std::chrono::seconds local_offset();

} // namespace clock
} // namespace engine

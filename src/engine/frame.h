#pragma once

#include "engine/clock.h"

#include <cstdint>
#include <optional>

namespace engine {
class mortal;
}

/// The steps of a frame, for the runtime alone.
namespace engine::detail {

/// Without a date the clock is the machine's.
void start_clock(std::optional<date_time> stepped_from);
void begin_frame();
void move_clock(std::chrono::microseconds span);
/// Real seconds since the last frame began.
double time_since_frame();
/// While held, the date and real time read as they did in the last frame.
void hold_clock(bool held);

/// Null lets the game seed the source itself.
void fix_random_seed(std::optional<std::uint64_t> seed);

void update_tweens();

void resume_flows();
void resume_end_of_frame_flows();
void end_flows_inside(const mortal& object);
void end_all_flows();

void open_audio();
/// In each frame, for what waits for the device to open.
void follow_audio();
void pause_audio(bool paused);

} // namespace engine::detail

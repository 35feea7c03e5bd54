#pragma once

#include "app/config/event_schedule.h"
#include "engine/clock.h"

namespace orvanta {

/// The kinds of big event. `undefined` while none runs.
enum class big_event_type { undefined, slot, dice };

/// A core event with its dates.
struct scheduled_event {
    engine::date_time start_time;
    engine::date_time end_time;
    int world_index = 0;
};

} // namespace orvanta

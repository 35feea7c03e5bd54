#pragma once

#include "app/config/event_schedule.h"
#include "engine/clock.h"

namespace orvanta {

/// A core event with its dates.
struct scheduled_event {
    engine::date_time start_time;
    engine::date_time end_time;
    int world_index = 0;
};

} // namespace orvanta

#pragma once

#include "foundation/data/record.h"
#include "foundation/ui/reward_collection.h"

#include <cstdint>
#include <string>
#include <vector>

namespace orvanta {

/// An event that comes every week, with its worlds taking turns.
struct event_schedule_data {
    /// Sunday is 0.
    int day_of_week = 0;
    std::int64_t utc_hours = 0;
    std::int64_t duration_h = 0;
    /// Only developers move a start by minutes, so this is not stored.
    std::int64_t minutes_shift = 0;
    std::vector<std::string> world_names;

    RECORD_FIELDS(event_schedule_data, day_of_week, utc_hours, duration_h, world_names)
};

/// What one tier of a core event's leaderboard pays.
struct event_rank_reward {
    int d14_warps = 0;
    int d7_warps = 0;
    int d1_warps = 0;
    int express_warps = 0;
    int cryptocoins = 0;
    int cup_tier = 0;

    /// Does not save.
    void apply_reward_to_save_data() const;
    reward_collection to_collection() const;
};

} // namespace orvanta

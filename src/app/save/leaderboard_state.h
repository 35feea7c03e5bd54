#pragma once

#include "foundation/data/record.h"

#include <string>
#include <vector>

namespace tavrun::leaderboard {

/// One rival on a generated leaderboard: the traits that it drew, and how far it has come.
struct leaderboard_actor_state {
    int m_id = 0;
    float m_score_factor = 0;
    float m_start_shift = 0;
    float m_speed_factor = 0;
    float m_min_processing_timeout_sec = 0;
    std::string m_profile_name;
    double m_last_processing_time = 0;
    int m_current_score = 0;
    int m_final_score = 0;

    RECORD_FIELDS(leaderboard_actor_state, m_id, m_score_factor, m_start_shift, m_speed_factor,
                  m_min_processing_timeout_sec, m_profile_name, m_last_processing_time, m_current_score, m_final_score)
};

/// The saved form of a generated leaderboard. Times are Unix seconds.
struct leaderboard_state {
    std::string m_event_id;
    double m_duration = 0;
    double m_start_time = 0;
    int m_max_score = 0;
    double m_last_update_time = 0;
    std::vector<leaderboard_actor_state> m_actor_states;
    /// The rivals are out of order.
    bool m_is_dirty = false;

    RECORD_FIELDS(leaderboard_state, m_event_id, m_duration, m_start_time, m_max_score, m_last_update_time,
                  m_actor_states, m_is_dirty)
};

} // namespace tavrun::leaderboard

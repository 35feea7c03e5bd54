#pragma once

#include "foundation/data/record.h"

#include <string>
#include <string_view>
#include <vector>

namespace tavrun::common {

struct float_range {
    float Min = 0;
    float Max = 0;

    /// Both ends can be drawn.
    float Evaluate() const;

    RECORD_FIELDS(float_range, Min, Max)
};

struct int_range {
    int Min = 0;
    int Max = 0;

    /// `Max` is never drawn.
    int Evaluate() const;

    RECORD_FIELDS(int_range, Min, Max)
};

} // namespace tavrun::common

namespace tavrun::leaderboard {

/// One way of playing an event, from which rivals are drawn.
struct leaderboard_actor_model_template {
    struct curve_key {
        float time = 0;
        float value = 0;

        RECORD_FIELDS(curve_key, time, value)
    };

    /// The curve's keys are joined by straight lines, so rising keys can never take a point away.
    /// It is level before the first key and after the last.
    float score_percent_at(float normalized_time) const;

    int m_weight = 0;
    /// Saved rivals find their profile by this name, so a shipped name must stay.
    std::string m_profile_name;
    /// Every step is a multiple of the gain, and waits until it is at least the minimum.
    int m_score_gain = 10;
    int m_minimum_score_step = 50;
    std::vector<curve_key> m_score_percent_per_normalized_time;
    /// The rival's share of the event's maximum score.
    common::float_range m_score_factor;
    common::float_range m_minimum_process_timeout_sec;
    common::float_range m_first_activity_timeout_normalized;
    common::float_range m_speed_factor;
    common::int_range m_start_score;

    RECORD_FIELDS(leaderboard_actor_model_template, m_weight, m_profile_name, m_score_gain, m_minimum_score_step,
                  m_score_percent_per_normalized_time, m_score_factor, m_minimum_process_timeout_sec,
                  m_first_activity_timeout_normalized, m_speed_factor, m_start_score)
};

/// The rivals that one kind of event can have.
struct leaderboard_template {
    /// By weight. Null when there are no profiles.
    const leaderboard_actor_model_template* draw_profile() const;
    const leaderboard_actor_model_template* find_profile(std::string_view name) const;

    std::string m_event_id;
    float m_global_score_factor = 1;
    std::vector<leaderboard_actor_model_template> m_actor_templates;

    RECORD_FIELDS(leaderboard_template, m_event_id, m_global_score_factor, m_actor_templates)
};

/// All templates, read once in a run from "data/leaderboards_models_registry".
struct leaderboards_models_registry {
    static const leaderboards_models_registry& instance();
    /// Whether this run has read them yet: an event round reads them ahead of its window.
    static bool is_read();

    /// Null for an unknown id.
    const leaderboard_template* get_leaderboard_model(std::string_view event_id) const;

    std::vector<leaderboard_template> m_leaderboard_templates;

    RECORD_FIELDS(leaderboards_models_registry, m_leaderboard_templates)
};

} // namespace tavrun::leaderboard

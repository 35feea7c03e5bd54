/*
 * Reads the rival templates from a JSON resource once in a run, then answers lookups in them and
 * makes the weighted and ranged draws. Lookups return pointers into the registry's own vectors, so
 * such a pointer holds only as long as the run's registry does. When the resource has no text the
 * list stays empty, and each id lookup then gives null.
 */
#include "events/leaderboard/leaderboard_models.h"

#include "engine/log.h"
#include "engine/per_run.h"
#include "engine/random.h"
#include "engine/resources.h"
#include "foundation/data/serializer.h"

#include <algorithm>
#include <cmath>

namespace tavrun::common {

float float_range::Evaluate() const {
    return engine::random::range(Min, Max);
}

int int_range::Evaluate() const {
    return engine::random::range(Min, Max);
}

} // namespace tavrun::common

namespace tavrun::leaderboard {
namespace {

struct loaded_registry : leaderboards_models_registry {
    loaded_registry() {
        engine::log::guarded("leaderboard templates", [this] {
            if (const auto text = engine::resources::text("data/leaderboards_models_registry"))
                m_leaderboard_templates =
                    orvanta::serializer::from_string_json<leaderboards_models_registry>(*text).m_leaderboard_templates;
        });
    }
};

} // namespace

float leaderboard_actor_model_template::score_percent_at(float normalized_time) const {
    const auto& keys = m_score_percent_per_normalized_time;
    if (keys.empty())
        return 0;
    // Needs keys sorted by time. The search finds the first key strictly later than the moment, so
    // a moment equal to a key's time takes that key as the left end, and the span divided by below
    // is above zero. Keys (0, 0) and (1, 100) give 25 at 0.25.
    const auto next = std::ranges::upper_bound(keys, normalized_time, {}, &curve_key::time);
    if (next == keys.begin())
        return next->value;
    const curve_key& last = *std::prev(next);
    if (next == keys.end())
        return last.value;
    return std::lerp(last.value, next->value, (normalized_time - last.time) / (next->time - last.time));
}

const leaderboard_actor_model_template* leaderboard_template::draw_profile() const {
    int total = 0;
    for (const auto& profile : m_actor_templates)
        total += profile.m_weight;
    // Weights 1 and 3 give a draw from 0 to 3: 0 picks the first profile, 1 to 3 the second.
    int drawn = engine::random::range(0, total);
    for (const auto& profile : m_actor_templates) {
        drawn -= profile.m_weight;
        if (drawn < 0)
            return &profile;
    }
    // With profiles present, this is reached only if no subtraction went below zero; the last one
    // then stands in.
    return m_actor_templates.empty() ? nullptr : &m_actor_templates.back();
}

const leaderboard_actor_model_template* leaderboard_template::find_profile(std::string_view name) const {
    const auto found = std::ranges::find(m_actor_templates, name, &leaderboard_actor_model_template::m_profile_name);
    return found == m_actor_templates.end() ? nullptr : &*found;
}

const leaderboards_models_registry& leaderboards_models_registry::instance() {
    return engine::per_run<loaded_registry>();
}

bool leaderboards_models_registry::is_read() {
    return engine::per_run_made<loaded_registry>();
}

const leaderboard_template* leaderboards_models_registry::get_leaderboard_model(std::string_view event_id) const {
    const auto found = std::ranges::find(m_leaderboard_templates, event_id, &leaderboard_template::m_event_id);
    return found == m_leaderboard_templates.end() ? nullptr : &*found;
}

} // namespace tavrun::leaderboard

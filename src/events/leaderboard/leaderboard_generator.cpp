/*
 * Plays a timed event's rivals by formula: each score follows its profile's curve over the event's
 * time, scaled by traits that are drawn once and kept in the state. `process` moves the rivals on
 * and marks the state dirty; `get_leaderboard` then sorts them and places the player. The view
 * only borrows the rivals from the state, so it depends on the generator that owns them. The same
 * curve, read at the event's end, gives the expected final scores.
 */
#include "events/leaderboard/leaderboard_generator.h"

#include "events/leaderboard/leaderboard_models.h"
#include "foundation/data/serializer.h"
#include "foundation/data/value_range.h"
#include "foundation/util/debug.h"
#include "foundation/util/math.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace tavrun::leaderboard {
namespace {

/// A saved rival can have any traits.
int score_sum(int score, int gained) {
    // The sum is made in 64 bits, so it can't overflow before it is clamped to the limit.
    constexpr std::int64_t c_limit = orvanta::value_range::c_small_limit;
    return static_cast<int>(std::clamp(std::int64_t{score} + gained, -c_limit, c_limit));
}

} // namespace

// Expects rivals sorted by falling current score, and keeps a span of them, not a copy. With
// rivals at 90, 70 and 50 and a player at 70, the first score not above the player's is at index
// 1, so the player takes row 1, rank 2, ahead of the tied rival. A player who beats nobody gets
// the row after the last rival.
void leaderboard::place_player(std::span<const leaderboard_actor_state> rivals, int player_score) {
    const auto first_beaten = [&](int leaderboard_actor_state::* score) {
        const auto found =
            std::ranges::find_if(rivals, [&](const auto& rival) { return rival.*score <= player_score; });
        return static_cast<int>(found - rivals.begin());
    };
    m_rivals = rivals;
    m_player_score = player_score;
    m_player_row = first_beaten(&leaderboard_actor_state::m_current_score);
    m_final_player_row = first_beaten(&leaderboard_actor_state::m_final_score);
}

leaderboard_user_record leaderboard::get_record(int row) const {
    if (row == m_player_row)
        return {row + 1, final_player_rank(), leaderboard_user_record::player_id, m_player_score};
    // The player's row isn't in the span, so rows below it are one ahead of their index: with the
    // player in row 1, row 2 reads rival 1.
    const leaderboard_actor_state& rival = m_rivals[row < m_player_row ? row : row - 1];
    return {.rank = row + 1, .id = rival.m_id, .score = rival.m_current_score};
}

leaderboard_generator::leaderboard_generator(double start_time, double duration, int max_score,
                                             const leaderboard_template& model, int actors_count)
    : m_model(&model) {
    m_state.m_event_id = model.m_event_id;
    m_state.m_duration = duration;
    m_state.m_start_time = start_time;
    m_state.m_max_score = max_score;
    m_state.m_last_update_time = start_time;
    // Start scores differ, and the first reading may come before any time has passed.
    m_state.m_is_dirty = true;
    for (int id = 0; id < actors_count; ++id) {
        const leaderboard_actor_model_template* profile = model.draw_profile();
        // When no profile can be drawn, the board has fewer rivals than asked for.
        if (!profile)
            break;
        leaderboard_actor_state& actor = m_state.m_actor_states.emplace_back();
        actor.m_id = id;
        actor.m_profile_name = profile->m_profile_name;
        actor.m_score_factor = profile->m_score_factor.Evaluate() * model.m_global_score_factor;
        actor.m_start_shift = profile->m_first_activity_timeout_normalized.Evaluate();
        actor.m_min_processing_timeout_sec = profile->m_minimum_process_timeout_sec.Evaluate();
        actor.m_speed_factor = profile->m_speed_factor.Evaluate();
        actor.m_current_score = profile->m_start_score.Evaluate();
        actor.m_last_processing_time = start_time;
    }
    prepare_actors();
}

// `m_state` is declared before `m_model` and so is ready first; the lookup must read the event id
// from the member, as the parameter has been moved from.
leaderboard_generator::leaderboard_generator(leaderboard_state state)
    : m_state(std::move(state)),
      m_model(leaderboards_models_registry::instance().get_leaderboard_model(m_state.m_event_id)) {
    prepare_actors();
}

leaderboard_generator leaderboard_generator::parse_from_json(std::string_view text) {
    return leaderboard_generator(orvanta::serializer::from_string_json<leaderboard_state>(text));
}

std::string leaderboard_generator::serialize() const {
    return orvanta::serializer::to_string_json(m_state);
}

void leaderboard_generator::prepare_actors() {
    int orphans = 0;
    for (leaderboard_actor_state& actor : m_state.m_actor_states) {
        // A rival without a profile is expected to end where it stands. Such rivals are counted
        // and reported in one message, not one each.
        actor.m_final_score = actor.m_current_score;
        if (const auto* profile = profile_of(actor))
            actor.m_final_score = score_sum(actor.m_current_score, score_until(actor, *profile, end_time()));
        else
            ++orphans;
    }
    if (orphans > 0)
        orvanta::debug::error("leaderboard {}: no profile for {} rivals", m_state.m_event_id, orphans);
}

const leaderboard_actor_model_template* leaderboard_generator::profile_of(const leaderboard_actor_state& actor) const {
    return m_model ? m_model->find_profile(actor.m_profile_name) : nullptr;
}

int leaderboard_generator::score_until(const leaderboard_actor_state& actor,
                                       const leaderboard_actor_model_template& profile, double time) const {
    const auto percent_at = [&](double moment) {
        // The subtraction stays in double, because a float can't tell nearby Unix seconds apart;
        // only the small fraction is narrowed.
        const auto normalized = static_cast<float>((moment - m_state.m_start_time) / m_state.m_duration);
        // Halfway through the event, a start shift of 0.1 and a speed factor of 2 read the curve
        // at 2 * (0.5 - 0.1) = 0.8.
        return profile.score_percent_at(actor.m_speed_factor * (normalized - actor.m_start_shift));
    };
    const float gained = (percent_at(time) - percent_at(actor.m_last_processing_time)) * actor.m_score_factor *
                         static_cast<float>(m_state.m_max_score);
    const int gain = std::max(profile.m_score_gain, 1);
    // Integer division cuts the rounded gain down to a whole multiple of the profile's gain: 300
    // with a gain of 70 becomes 4 * 70 = 280. The lower bound of 1 above prevents a division by
    // zero.
    return orvanta::math::saturating_cast<int>(std::nearbyint(gained)) / gain * gain;
}

void leaderboard_generator::process(int player_score, double now) {
    // Before the check of the time: two goals can be claimed within one second, and the rank decides the reward.
    m_player_score = player_score;
    if (now <= m_state.m_last_update_time)
        return;
    for (leaderboard_actor_state& actor : m_state.m_actor_states) {
        const auto* profile = profile_of(actor);
        if (!profile || now <= actor.m_last_processing_time + actor.m_min_processing_timeout_sec)
            continue;
        const int step = score_until(actor, *profile, now);
        // A step that is too small is not lost: the rival's last processing time stays as it was,
        // so the next call measures from the same moment and finds the gain accumulated.
        if (step < profile->m_minimum_score_step)
            continue;
        // The final score must come first, since it adds the gain still to come to the old score,
        // counted from the old processing time. After the two updates below, both starting points
        // have moved.
        actor.m_final_score = score_sum(actor.m_current_score, score_until(actor, *profile, end_time()));
        actor.m_current_score = score_sum(actor.m_current_score, step);
        actor.m_last_processing_time = now;
    }
    m_state.m_last_update_time = now;
    m_state.m_is_dirty = true;
}

const ILeaderboard& leaderboard_generator::get_leaderboard() {
    // Only rivals' scores affect the sort, so it is skipped until they change, while the player is
    // placed on each call. Equal scores fall back to the id, which keeps tied rivals in a fixed
    // order.
    if (m_state.m_is_dirty)
        std::ranges::sort(m_state.m_actor_states, {},
                          [](const auto& actor) { return std::pair(-actor.m_current_score, actor.m_id); });
    m_state.m_is_dirty = false;
    m_view.place_player(m_state.m_actor_states, m_player_score);
    return m_view;
}

} // namespace tavrun::leaderboard

/*
 * Animates the pawn with a state graph whose poses are computed by formula instead of being read
 * from clips. The play methods set triggers, `on_update` advances the graph and applies the pose,
 * and marks on the states report back when an idle loop ends or a landing strikes. Idle loops and
 * idle time decide when a special animation is due. Waiting tasks hold shared signals:
 * `on_disable` completes them, and `on_enable` makes a fresh one for the next showing.
 */
#include "events/dice/dice_pawn_controller.h"

#include "app/save/application.h"
#include "engine/clock.h"
#include "engine/random.h"
#include "foundation/sound/sound_manager.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace orvanta::dice {

namespace {

// The three specials use one name for both the state and its trigger.
constexpr auto c_special_1 = "Special1";
constexpr auto c_special_2 = "Special2";
constexpr auto c_special_3 = "Special3";
// These four are triggers only; their states have names of their own.
constexpr auto c_go = "Go";
constexpr auto c_common = "Comn";
constexpr auto c_rare = "Rare";
constexpr auto c_epic = "Epic";
// Marks placed on the states in `on_create` and told apart by name in its handler.
constexpr auto c_idle_loop_end = "idle_loop_end";
constexpr auto c_impact = "impact";
constexpr auto c_impact_sound = "impact_sound";

constexpr float c_idle_length = 3;
/// From the start of a landing to the moment the pawn meets the tile, with the board's default timing: a common or
/// rare landing starts 0.05 s before the last flight ends, an epic one 0.1 s before the last flight begins; then come
/// the pause on the tile and the landing itself.
constexpr float c_impact_common = 0.235f;
// The impact times serve twice: as the time of the impact mark and as the switch from falling to
// squashing in `pose_of`. Sound, wait and picture agree only while both use the same value.
constexpr float c_impact_epic = 0.66f;

constexpr float c_two_pi = 2 * std::numbers::pi_v<float>;

// A parabola that is 0 at both ends and 1 in the middle; u = 0.25 gives 0.75. Values outside 0 to
// 1 are clamped and give 0.
float arc(float u) {
    u = std::clamp(u, 0.0f, 1.0f);
    return 4 * u * (1 - u);
}

/// The pawn's pose in one state at a normalised time: stretch across and along, a turn in degrees, a lift in
/// design units, and a flash of light.
struct pawn_pose {
    // The defaults are the pawn at rest, so each state sets only what it changes.
    float scale_x = 1;
    float scale_y = 1;
    float degrees = 0;
    float lift = 0;
};

/// A squash that springs back: strongest at the impact and gone some tenths later.
float squash_after(float seconds_since) {
    if (seconds_since < 0)
        return 0;
    // Starts at 1 and swings through zero while it fades: 0.1 s after the impact it is about
    // -0.38, which turns the squash into a stretch.
    return std::exp(-seconds_since * 9) * std::cos(seconds_since * 28);
}

// Depends on its arguments alone and keeps nothing between frames. Any state not named in the
// branches is posed as a landing, with the common one as the default.
pawn_pose pose_of(const std::string& state, float t, float length) {
    pawn_pose pose;
    const float seconds = t * length;
    if (state == dice_pawn_controller::c_idle_state) {
        // One full sine per loop, so the end meets the start without a jump. At t = 0.25 the pawn
        // is 1.035 tall and 0.98 wide.
        const float breath = std::sin(t * c_two_pi);
        pose.scale_y = 1 + 0.035f * breath;
        pose.scale_x = 1 - 0.02f * breath;
    } else if (state == c_special_1) {
        // A twirl about its upright: the picture narrows to its edge and widens again, twice.
        pose.scale_x = std::max(std::abs(std::cos(t * 2 * c_two_pi)), 0.08f);
        pose.lift = 30 * arc(t);
    } else if (state == c_special_2) {
        // Three swings that fade out by the end: at t = 0.25 the turn is -14 * 0.75 = -10.5
        // degrees.
        pose.degrees = 14 * std::sin(t * 3 * c_two_pi) * (1 - t);
        pose.scale_y = 1 + 0.05f * std::sin(t * 6 * c_two_pi) * (1 - t);
    } else if (state == c_special_3) {
        // The hop fills the middle of the state, from t = 0.2 to 0.8, and peaks at a lift of 70 at
        // t = 0.5.
        const float hop = std::clamp((t - 0.2f) / 0.6f, 0.0f, 1.0f);
        pose.lift = 70 * arc(hop);
        // Grows during the crouch, is 0 in the air and fades after touching down. At t = 0.1 it is
        // 0.5, which makes the pawn 0.91 tall and 1.07 wide.
        const float squash = t < 0.2f ? t / 0.2f : (t > 0.8f ? (1 - t) / 0.2f : 0);
        pose.scale_y = 1 - 0.18f * squash + 0.08f * (hop > 0 && hop < 1 ? 1 : 0);
        pose.scale_x = 1 + 0.14f * squash;
    } else if (state == dice_pawn_controller::c_move_state) {
        // Crouch, then spring long while it flies.
        if (t < 0.4f) {
            pose.scale_y = 1 - 0.2f * std::sin(t / 0.4f * std::numbers::pi_v<float> / 2);
            pose.scale_x = 1 + 0.14f * std::sin(t / 0.4f * std::numbers::pi_v<float> / 2);
        } else {
            // Starts from the crouch's last values, 0.8 and 1.14, so the pose does not jump at t =
            // 0.4. From t = 0.7 on it holds 1.1 and 0.92, close to the falling pose of a landing.
            const float spring = std::min((t - 0.4f) / 0.3f, 1.0f);
            pose.scale_y = 0.8f + 0.3f * spring;
            pose.scale_x = 1.14f - 0.22f * spring;
        }
    } else {
        const bool epic = state == "land_epic";
        const float impact = epic ? c_impact_epic : c_impact_common;
        const float since = seconds - impact;
        // On the way down `seconds / impact` runs from 0 to 1, so at contact the twirl shows the
        // full width again and the tilt is back at 0.
        if (since < 0) {
            pose.scale_y = 1.08f;
            pose.scale_x = 0.92f;
            // An epic landing twirls on its way down; a rare one tilts.
            if (epic)
                pose.scale_x *= std::max(std::abs(std::cos(seconds / impact * 2 * c_two_pi)), 0.1f);
            if (state == "land_rare")
                pose.degrees = 20 * std::sin(seconds / impact * std::numbers::pi_v<float>);
        } else {
            // At contact the squash is 1, so an epic landing presses the pawn to 0.66 of its
            // height and 1.272 of its width.
            const float strength = epic ? 0.34f : state == "land_rare" ? 0.26f : 0.2f;
            const float squash = squash_after(since);
            pose.scale_y = 1 - strength * squash;
            pose.scale_x = 1 + strength * 0.8f * squash;
            // A small rebound from 0.15 to 0.5 s after contact; outside that span `arc` gives 0.
            if (epic)
                pose.lift = 26 * arc((since - 0.15f) / 0.35f);
        }
    }
    return pose;
}

bool sounds_on() {
    return application::system().sounds.data();
}

} // namespace

void dice_pawn_controller::on_create() {
    engine::state_animator& graph = m_pawn_animator;
    // The mark sits at the very end of the loop, so it reports completed loops for the special
    // schedule.
    graph.add_state({.name = c_idle_state,
                     .length = c_idle_length,
                     .loops = true,
                     .marks = {{.name = c_idle_loop_end, .time = c_idle_length}}});
    graph.add_state({.name = c_special_1, .length = 1.1f});
    graph.add_state({.name = c_special_2, .length = 1.2f});
    graph.add_state({.name = c_special_3, .length = 0.9f});
    graph.add_state({.name = c_move_state, .length = 0.3f});
    // The sound's mark comes 0.02 s before the impact, at 0.215 s here and at 0.64 s for an epic
    // landing.
    graph.add_state({.name = "land_common",
                     .length = 0.8f,
                     .marks = {{c_impact_sound, c_impact_common - 0.02f}, {c_impact, c_impact_common}}});
    graph.add_state({.name = "land_rare",
                     .length = 0.9f,
                     .marks = {{c_impact_sound, c_impact_common - 0.02f}, {c_impact, c_impact_common}}});
    graph.add_state({.name = "land_epic",
                     .length = 1.3f,
                     .marks = {{c_impact_sound, c_impact_epic - 0.02f}, {c_impact, c_impact_epic}}});
    // A special starts from idle by its trigger, and the way back needs none.
    for (const char* special : {c_special_1, c_special_2, c_special_3}) {
        graph.add_transition({.from = c_idle_state, .to = special, .trigger = special, .duration = 0.05f});
        graph.add_transition({.from = special, .to = c_idle_state, .duration = 0.05f});
    }
    // Unlike the specials, the move and the landings name no source state, so they are not tied to
    // idle.
    graph.add_transition({.to = c_move_state, .trigger = c_go});
    graph.add_transition({.to = "land_common", .trigger = c_common});
    graph.add_transition({.to = "land_rare", .trigger = c_rare});
    graph.add_transition({.to = "land_epic", .trigger = c_epic});
    for (const char* landing : {"land_common", "land_rare", "land_epic"})
        graph.add_transition({.from = landing, .to = c_idle_state, .duration = 0.1f});
    graph.e_mark.add([this](const std::string& mark) {
        if (mark == c_idle_loop_end)
            on_regular_idle_animation_completed();
        else if (mark == c_impact)
            on_landing_animation_impact();
        else if (mark == c_impact_sound)
            on_landing_animation_impact_sound();
    });
    // Counted in idle lengths: a multiplier of 4 gives 12 seconds.
    m_epic_idle_animation_interval =
        c_idle_length * static_cast<float>(m_epic_idle_animation_interval_duration_multiplier);
}

void dice_pawn_controller::on_enable() {
    reset_all_triggers();
    // A new signal is needed because `on_disable` leaves the old one done, which would end every
    // later wait at once.
    m_animation_cancellation = std::make_shared<signal>();
    reset_schedule();
    m_are_idle_special_animations_enabled = true;
}

void dice_pawn_controller::on_disable() {
    m_are_idle_special_animations_enabled = false;
    // Every wait of the pawn ends: a move that waited for its impact goes on from there.
    m_animation_cancellation->done = true;
    // Marked done before the sequence is stopped, so that its scope guard leaves the playing flag
    // to this method.
    if (m_idle_animation_special_cancellation)
        m_idle_animation_special_cancellation->done = true;
    m_idle_animation_special_cancellation.reset();
    m_special_sequence.stop();
    m_is_special_idle_sequence_playing = false;
    // Lets a landing that still waits for its impact finish, although the mark will not come now.
    complete_impact();
    reset_all_triggers();
    // The next showing then begins in idle and not halfway through a move or landing.
    m_pawn_animator.jump_to(c_idle_state);
}

void dice_pawn_controller::reset_schedule() {
    m_completed_idle_loops = 0;
    m_epic_idle_animation_elapsed_time = 0;
    // The upper end is exclusive, hence the + 1. If the maximum is below the minimum, the minimum
    // is used: 5 and 3 give range(5, 6), which is 5.
    m_idle_loops_before_special_3 =
        engine::random::range(m_min_idle_loops_before_special_3,
                              std::max(m_min_idle_loops_before_special_3, m_max_idle_loops_before_special_3) + 1);
}

void dice_pawn_controller::reset_special_triggers() {
    for (const char* special : {c_special_1, c_special_2, c_special_3})
        m_pawn_animator.reset_trigger(special);
}

void dice_pawn_controller::reset_all_triggers() {
    reset_special_triggers();
    for (const char* trigger : {c_go, c_common, c_rare, c_epic})
        m_pawn_animator.reset_trigger(trigger);
}

// Ends the wait of the current landing, if there is one. The waiting task holds its own pointer,
// so dropping the member here does not take the signal from it.
void dice_pawn_controller::complete_impact() {
    if (m_landing_animation_impact)
        m_landing_animation_impact->done = true;
    m_landing_animation_impact.reset();
}

engine::task<> dice_pawn_controller::play_move_animation() {
    // Comes first, so that no special competes with the move for the animator.
    pause_idle_special_animations();
    m_pawn_animator.reset_trigger(c_common);
    m_pawn_animator.reset_trigger(c_rare);
    m_pawn_animator.reset_trigger(c_epic);
    m_pawn_animator.reset_trigger(c_go);
    m_pawn_animator.set_trigger(c_go);
    // Copied, because `on_enable` replaces the member: a wait that read the member could miss the
    // end of its own showing and go on under the next.
    const std::shared_ptr<signal> cancelled = m_animation_cancellation;
    co_await engine::wait_until(
        [this, cancelled] { return cancelled->done || m_pawn_animator.is_active(c_move_state); });
}

// Starts the landing for the rarity and returns at the impact, not at the end of the animation.
engine::task<> dice_pawn_controller::play_landing_animation(dice_tile_rarity tile_rarity) {
    reset_special_triggers();
    for (const char* trigger : {c_common, c_rare, c_epic})
        m_pawn_animator.reset_trigger(trigger);
    // Kept for the sound mark, which arrives later and carries no rarity.
    m_pending_landing_rarity = tile_rarity;
    // An earlier landing is completed before its signal is replaced; otherwise its waiter would be
    // left without an impact.
    complete_impact();
    const auto impact = std::make_shared<signal>();
    m_landing_animation_impact = impact;
    m_pawn_animator.set_trigger(tile_rarity == dice_tile_rarity::epic   ? c_epic
                                : tile_rarity == dice_tile_rarity::rare ? c_rare
                                                                        : c_common);
    const std::shared_ptr<signal> cancelled = m_animation_cancellation;
    co_await engine::wait_until([impact, cancelled] { return impact->done || cancelled->done; });
}

void dice_pawn_controller::on_landing_animation_impact() {
    complete_impact();
}

void dice_pawn_controller::on_landing_animation_impact_sound() const {
    switch (m_pending_landing_rarity) {
    case dice_tile_rarity::epic: play(m_epic_landing_sound); break;
    case dice_tile_rarity::rare: play(m_rare_landing_sound); break;
    case dice_tile_rarity::common: play(m_common_landing_sound); break;
    }
}

void dice_pawn_controller::play_move_sound() const {
    play(m_move_sound);
}

void dice_pawn_controller::play(const engine::audio_clip& clip) const {
    if (m_sounds && clip && sounds_on())
        AudioSourceExtension::play_clip(*m_audio_source, clip);
}

// Stops a running special and forbids new ones until `resume_idle_special_animations` or
// `play_idle_animation`, or until the pawn is enabled again.
void dice_pawn_controller::pause_idle_special_animations() {
    m_are_idle_special_animations_enabled = false;
    if (m_idle_animation_special_cancellation)
        m_idle_animation_special_cancellation->done = true;
    m_idle_animation_special_cancellation.reset();
    m_special_sequence.stop();
    // Cleared here because the cancelled sequence does not clear it itself.
    m_is_special_idle_sequence_playing = false;
    reset_schedule();
    reset_special_triggers();
}

void dice_pawn_controller::resume_idle_special_animations() {
    // Both counts start afresh, so a special does not follow at once from idling before the pause.
    reset_schedule();
    m_are_idle_special_animations_enabled = true;
}

// Clears triggers and counts but does not switch the state; a running landing returns to idle by
// its own transition.
void dice_pawn_controller::play_idle_animation() {
    reset_all_triggers();
    reset_schedule();
    m_are_idle_special_animations_enabled = true;
}

// Runs at the end of each idle loop and starts a special when one is due, so specials begin
// between two breaths and not within one.
void dice_pawn_controller::on_regular_idle_animation_completed() {
    if (!m_are_idle_special_animations_enabled || m_is_special_idle_sequence_playing)
        return;
    ++m_completed_idle_loops;
    // With a threshold of 4, the fourth completed loop makes it due. Both kinds can be due
    // together and then play one after the other.
    const bool special_3_due = m_completed_idle_loops >= m_idle_loops_before_special_3;
    const bool epic_due = m_epic_idle_animation_elapsed_time >= m_epic_idle_animation_interval;
    if (!special_3_due && !epic_due)
        return;
    if (m_idle_animation_special_cancellation)
        m_idle_animation_special_cancellation->done = true;
    m_special_sequence.stop();
    m_idle_animation_special_cancellation = std::make_shared<signal>();
    m_special_sequence = start(play_special_sequence(special_3_due, epic_due, m_idle_animation_special_cancellation));
}

engine::task<> dice_pawn_controller::play_special_sequence(bool special_3_due, bool epic_due,
                                                           std::shared_ptr<signal> cancelled) {
    m_is_special_idle_sequence_playing = true;
    // A cancelled sequence must not clear the flag: whoever cancelled it has dealt with the flag,
    // and a newer sequence may already have set it.
    const engine::scope_guard done([this, cancelled] {
        if (!cancelled->done)
            m_is_special_idle_sequence_playing = false;
    });
    if (special_3_due) {
        m_completed_idle_loops = 0;
        m_idle_loops_before_special_3 =
            engine::random::range(m_min_idle_loops_before_special_3,
                                  std::max(m_min_idle_loops_before_special_3, m_max_idle_loops_before_special_3) + 1);
        co_await play_special(c_special_3, cancelled);
    }
    // Checked again after the wait, since the pawn may have been paused or hidden during the first
    // special.
    if (!cancelled->done && m_are_idle_special_animations_enabled && epic_due) {
        m_epic_idle_animation_elapsed_time = 0;
        // The first choice is random between the two; after that they take turns.
        const bool second = m_last_epic_idle_animation == epic_idle_animation_type::none
                                ? engine::random::range(0, 2) == 1
                                : m_last_epic_idle_animation == epic_idle_animation_type::special_1;
        m_last_epic_idle_animation = second ? epic_idle_animation_type::special_2 : epic_idle_animation_type::special_1;
        co_await play_special(second ? c_special_2 : c_special_1, cancelled);
    }
}

engine::task<> dice_pawn_controller::play_special(const char* trigger, std::shared_ptr<signal> cancelled) {
    reset_special_triggers();
    m_pawn_animator.set_trigger(trigger);
    // The animator is still in idle just after the trigger is set, so leaving idle is awaited
    // first. Without this the second wait would be over at once.
    co_await engine::wait_until(
        [this, cancelled] { return cancelled->done || !m_pawn_animator.is_current(c_idle_state); });
    co_await engine::wait_until(
        [this, cancelled] { return cancelled->done || m_pawn_animator.is_current(c_idle_state); });
}

void dice_pawn_controller::on_update() {
    // Only time spent in plain idle counts towards the epic interval, not moves, landings or
    // specials.
    if (m_are_idle_special_animations_enabled && !m_is_special_idle_sequence_playing &&
        m_pawn_animator.is_current(c_idle_state))
        m_epic_idle_animation_elapsed_time += engine::clock::delta();
    // The graph moves on before the pose is read, so the picture shows this frame's state.
    m_pawn_animator.update(engine::clock::delta());
    pose();
}

void dice_pawn_controller::pose() const {
    const std::string& state = m_pawn_animator.current_state();
    const pawn_pose now = pose_of(state, m_pawn_animator.normalized_time(), m_pawn_animator.length(state));
    m_body.set_scale(engine::vec2{now.scale_x, now.scale_y});
    m_body.set_rotation(now.degrees);
    m_body.set_offset(engine::y_up(0, now.lift));
    // The shadow shrinks as the pawn rises: a lift of 30 gives 0.85, and from a lift of 80 it
    // stays at 0.6.
    m_shadow.set_scale(1 - std::min(now.lift / 200, 0.4f));
}

} // namespace orvanta::dice

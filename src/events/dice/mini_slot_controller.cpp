/*
 * Spins a drum of faces, each showing an amount, and brings a target chosen beforehand to the
 * front. `set_rewards_and_wait` makes one face per item and hands over to `roll_to_item_and_wait`,
 * which works out the final angle first and then plays a sequence towards it. Each step goes
 * through `set_angle`, which lays out the faces, fades them by how far they face the viewer and,
 * during a roll, gives hidden ones new amounts. The roll ends in `land`, whether it runs out, is
 * killed or is skipped. `init` has to run before a roll, as it reads the normal volume and the
 * fade thresholds.
 */
#include "events/dice/mini_slot_controller.h"

#include "app/save/application.h"
#include "engine/random.h"
#include "events/big/big_event_provider_interfaces.h"
#include "events/dice/mini_slot_segment_controller.h"
#include "foundation/sound/sound_manager.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace orvanta::dice {
namespace {

constexpr float c_degrees = std::numbers::pi_v<float> / 180;
/// The picture's blur, in design units, for each unit of blur strength.
constexpr float c_blur_units_per_strength = 2.4f;

struct vec3 {
    float x = 0;
    float y = 0;
    float z = 0;

    float dot(const vec3& other) const { return x * other.x + y * other.y + z * other.z; }
    vec3 normalized() const {
        const float length = std::sqrt(dot(*this));
        // A vector of no length stays zero instead of being divided by zero.
        return length > 0 ? vec3{x / length, y / length, z / length} : vec3{};
    }
};

/// A direction of a face's own space, turned by the face's angle about the drum's axis (x, to the right; y is up and
/// z towards the viewer).
vec3 turned_about_x(vec3 local, float degrees) {
    // The outward axis (0, 0, 1) becomes (0, -sin, cos), so its z part is 1 for a face in front, 0
    // at 90 degrees and -1 at the back.
    const float c = std::cos(degrees * c_degrees);
    const float s = std::sin(degrees * c_degrees);
    return {local.x, local.y * c - local.z * s, local.y * s + local.z * c};
}

/// The drum is seen from straight ahead and far away: the direction to the viewer is the same from every face.
constexpr vec3 c_towards_viewer = {0, 0, 1};
/// A face's outward direction in its own space.
constexpr vec3 c_segment_outward_local_axis = {0, 0, 1};

// A plain function, so that it fits the `pick` parameter of `unique_random_item_index`. The result
// serves as an index and has to stay below `count`.
int pick_at_random(int count) {
    return engine::random::range(0, count);
}

} // namespace

// `fmod` keeps the sign of the angle, so a negative remainder is moved up by one turn: 450 becomes
// 90, and -90 becomes 270.
float mini_slot_controller::normalize_angle(float angle) {
    const float reduced = std::fmod(angle, c_circle_angle);
    return reduced < 0 ? reduced + c_circle_angle : reduced;
}

// The way forward only, so that the drum never turns back: from 300 to 60 is -240, which becomes
// 120.
float mini_slot_controller::get_positive_delta_angle(float from, float to) {
    return normalize_angle(to - from);
}

// Opacity rises in a straight line between the two cosines: with 0.2 hidden and 0.7 visible, a
// cosine of 0.45 gives 0.5. Equal thresholds would divide by zero and count as hidden.
float mini_slot_controller::alpha_for(float facing_cosine, float hidden_threshold, float visible_threshold) {
    if (visible_threshold == hidden_threshold)
        return 0;
    return std::clamp((facing_cosine - hidden_threshold) / (visible_threshold - hidden_threshold), 0.0f, 1.0f);
}

// Picks an item that neither neighbouring face shows. `candidates` is the caller's buffer, cleared
// and filled here, so that draws during a roll can reuse its memory. With no items the result is
// 0, which is no valid index, so callers check for an empty list first.
int mini_slot_controller::unique_random_item_index(const std::vector<int>& shown, int segment, int items_count,
                                                   std::vector<int>& candidates, int (*pick)(int count)) {
    const int segments = static_cast<int>(shown.size());
    if (items_count <= 0)
        return 0;
    if (segments == 0)
        return pick(items_count);
    // The faces form a ring: with {0, 1, 2, 3} shown, segment 0 has 3 before it and 1 after it,
    // which leaves 0 and 2 to pick from. Its own present item may come up again.
    const int previous = shown[(segment - 1 + segments) % segments];
    const int next = shown[(segment + 1) % segments];
    candidates.clear();
    for (int item = 0; item < items_count; ++item)
        if (item != previous && item != next)
            candidates.push_back(item);
    // With few items both neighbours may use them all up. Then only the one before counts: of two
    // items, with 0 before and 1 after, item 1 is taken.
    if (candidates.empty())
        for (int item = 0; item < items_count; ++item)
            if (item != previous)
                candidates.push_back(item);
    // A single item that the face before already shows has to repeat.
    if (candidates.empty())
        return pick(items_count);
    return candidates[pick(static_cast<int>(candidates.size()))];
}

void mini_slot_controller::on_create() {
    // A radius given by the template replaces the default.
    if (m_rotation_root.has("radius"))
        m_radius = static_cast<float>(m_rotation_root.get_number("radius"));
}

void mini_slot_controller::init(const i_resource_icon_provider* icons) {
    m_data_provider = icons;
    // This volume is what the sound fades up to and what `stop_audio_clip` restores, so it has to
    // be read while no roll is fading it.
    m_loop_sound_default_volume = m_audio_source.volume();
    // The angles become cosines once, here, because `alpha_for` compares cosines. A cosine falls
    // as a face turns away, so a wider end angle gives a lower threshold.
    m_segment_visible_dot_threshold = std::cos(m_fade_start_angle * c_degrees);
    m_segment_hidden_dot_threshold = std::cos(m_fade_end_angle * c_degrees);
}

// Faces that are already there are kept; only the difference is made or destroyed. Work is done at
// the back of the list, so that the number in a face's name stays equal to its index.
void mini_slot_controller::build_segments(int count) {
    count = std::max(count, 0);
    while (static_cast<int>(m_segments.size()) > count) {
        m_segments.back()->self().destroy();
        m_segments.pop_back();
    }
    while (static_cast<int>(m_segments.size()) < count) {
        const engine::node face = m_segment_template.clone(m_rotation_root);
        face.set_name("m_segment_" + std::to_string(m_segments.size()));
        face.set_active(true);
        m_segments.push_back(face.add<mini_slot_segment_controller>());
    }
}

// The angle of a face from the front; 0 is straight ahead. With 8 faces 45 degrees apart and no
// landing offset, face 2 comes to the front when the drum stands at 90. The count is at least 1,
// so an empty drum does not divide by zero.
float mini_slot_controller::segment_angle(int index) const {
    const int count = std::max(static_cast<int>(m_segments.size()), 1);
    return m_current_angle - m_landing_angle_offset -
           c_circle_angle / static_cast<float>(count) * static_cast<float>(index);
}

void mini_slot_controller::set_angle(float angle) {
    m_current_angle = angle;
    // Faces are laid round the drum's axis: up and down by the sine of their angle, squeezed by its cosine.
    const engine::vec2 middle = m_rotation_root.size() * 0.5f;
    for (int i = 0; i < static_cast<int>(m_segments.size()); ++i) {
        const float turned = segment_angle(i) * c_degrees;
        const engine::node face = m_segments[i]->self();
        // Faces on the back half have a negative cosine and are squeezed to no height; otherwise
        // they would show upside down over the front ones. At 60 degrees the height is 0.5 and the
        // width 0.9 + 0.05 = 0.95.
        const float squeeze = std::max(std::cos(turned), 0.0f);
        // Half the face's size is taken off because the position is that of its corner, while the
        // drum places its centre.
        face.set_position(middle + engine::vec2{0, m_radius * std::sin(turned)} - face.size() * 0.5f);
        face.set_scale({0.9f + 0.1f * squeeze, squeeze});
    }
    update_segments_visibility();
}

void mini_slot_controller::update_segments_visibility() {
    for (int i = 0; i < static_cast<int>(m_segments.size()); ++i) {
        // The dot product with the viewer's direction is the cosine of the face's angle, the
        // measure in which `init` keeps the thresholds.
        const vec3 outward = turned_about_x(c_segment_outward_local_axis, segment_angle(i)).normalized();
        const float alpha = alpha_for(outward.dot(c_towards_viewer.normalized()), m_segment_hidden_dot_threshold,
                                      m_segment_visible_dot_threshold);
        m_segments[i]->set_visibility(alpha, alpha > 0.01f);
        // Coming into view clears the mark, so the face may draw a new amount the next time it is
        // hidden. The mark keeps it to one draw for each time out of sight, though this runs at
        // every step of the roll.
        if (alpha > 0.01f) {
            if (i < static_cast<int>(m_segment_randomized_while_hidden.size()))
                m_segment_randomized_while_hidden[i] = false;
        } else if (m_is_randomizing_values) {
            try_randomize_hidden_segment_values(i);
        }
    }
}

void mini_slot_controller::try_randomize_hidden_segment_values(int segment_index) {
    // There is one face per item, so the target's item index is also its face index. The size
    // check covers `m_current_segment_item_indexes` as well, which is written below without one:
    // the two lists are sized and cleared together.
    if (segment_index == m_locked_target_item_index ||
        segment_index >= static_cast<int>(m_segment_randomized_while_hidden.size()) ||
        m_segment_randomized_while_hidden[segment_index] || m_current_item_values.empty())
        return;
    const int item = get_unique_random_item_index(segment_index);
    set_segment_view(segment_index, m_current_item_values[item]);
    // Recorded at once, so that a neighbour drawn next avoids this item.
    m_current_segment_item_indexes[segment_index] = item;
    m_segment_randomized_while_hidden[segment_index] = true;
}

int mini_slot_controller::get_unique_random_item_index(int segment_index) {
    return unique_random_item_index(m_current_segment_item_indexes, segment_index,
                                    static_cast<int>(m_current_item_values.size()), m_possible_random_item_indexes,
                                    pick_at_random);
}

void mini_slot_controller::reset_randomized_hidden_segments() {
    m_segment_randomized_while_hidden.assign(m_segment_randomized_while_hidden.size(), false);
}

void mini_slot_controller::set_segment_views(const std::vector<mini_slot_item>& items) {
    // Face i shows item i, the order that the landing angles count on.
    for (int i = 0; i < static_cast<int>(items.size()); ++i) {
        set_segment_view(i, items[i]);
        if (i < static_cast<int>(m_current_segment_item_indexes.size()))
            m_current_segment_item_indexes[i] = i;
    }
}

// Sets only what is seen. Callers that change the item also update
// `m_current_segment_item_indexes`, or neighbours would be compared with the old one.
void mini_slot_controller::set_segment_view(int segment_index, const mini_slot_item& item) {
    if (segment_index < 0 || segment_index >= static_cast<int>(m_segments.size()))
        return;
    const std::string icon = m_use_display_icons && m_data_provider ? m_data_provider->get_item_icon(item.id) : "";
    m_segments[segment_index]->set_values(icon, item.display_value);
}

engine::task<std::pair<std::string, std::int64_t>>
mini_slot_controller::set_rewards_and_wait(std::vector<mini_slot_item> items, int target_item_index,
                                           bool use_display_icons, bool auto_run, float auto_run_delay) {
    // One face for each amount, so that the face of item i is the one in front at its landing angle.
    build_segments(static_cast<int>(items.size()));
    m_current_segment_item_indexes.assign(m_segments.size(), 0);
    m_segment_randomized_while_hidden.assign(m_segments.size(), false);
    // A target outside the list goes to the nearest end: with 6 items, -1 becomes 0 and 9 becomes
    // 5. The inner `max` keeps the upper bound from falling below 0 for an empty list. This has to
    // come before the items are moved away.
    const int target = std::clamp(target_item_index, 0, std::max(static_cast<int>(items.size()) - 1, 0));
    m_current_item_values = std::move(items);
    m_use_display_icons = use_display_icons;
    reset_randomized_hidden_segments();
    set_segment_views(m_current_item_values);
    // Face 0 is in front at the start. This runs after the faces have their amounts, as it also
    // sets their opacity.
    set_angle(m_landing_angle_offset);
    if (m_current_item_values.empty())
        co_return std::pair<std::string, std::int64_t>();
    // A copy, because `dispose` may clear the list while this waits, and the result is still
    // returned afterwards.
    const mini_slot_item chosen = m_current_item_values[target];
    if (!auto_run)
        co_return std::pair(chosen.id, chosen.value);
    if (auto_run_delay > 0)
        co_await engine::wait_seconds(auto_run_delay);
    co_await roll_to_item_and_wait(static_cast<int>(m_current_item_values.size()), target);
    co_return std::pair(chosen.id, chosen.value);
}

engine::task<> mini_slot_controller::roll_to_item_and_wait(int items_count, int target_item_index) {
    // An earlier roll ends first, because its `on_kill` lands it: that moves `m_current_angle`,
    // read below, and clears the flags that this roll sets.
    m_roll_sequence.kill();
    const int count = std::max(items_count, 1);
    const int target = std::clamp(target_item_index, 0, count - 1);
    const float start = m_current_angle;
    const float end_of_acceleration = start + m_acceleration_degrees;
    const float end_of_constant = end_of_acceleration + static_cast<float>(m_constant_spin_rounds) * c_circle_angle;
    const float landing = normalize_angle(m_landing_angle_offset +
                                          c_circle_angle / static_cast<float>(count) * static_cast<float>(target));
    // Braking takes its whole rounds plus the rest of the way to the target. From 0, with 180
    // degrees of acceleration and 2 steady rounds, the steady part ends at 900. If the target lies
    // at 90 and braking has 1 round, the end is 900 + 360 + 270 = 1530, which is 90 again after 4
    // turns.
    const float final_angle = end_of_constant + static_cast<float>(m_deceleration_rounds) * c_circle_angle +
                              get_positive_delta_angle(normalize_angle(end_of_constant), landing);

    // No face is locked until braking starts, so the target's face changes its amounts like the
    // others at first.
    m_locked_target_item_index = -1;
    m_is_randomizing_values = true;
    reset_randomized_hidden_segments();
    set_blur(0);
    // A drum that is not active in the scene goes straight to its result, with no sound or
    // movement.
    if (!is_active_in_scene()) {
        land(final_angle, target);
        co_return;
    }

    // Silent before it starts, so that the loop fades in instead of beginning at full volume.
    m_audio_source.set_volume(0);
    play_audio_clip();
    const engine::node drum = self();
    // Makes the step function for one phase. The eased progress t from 0 to 1 is turned into an
    // angle between the phase's two ends.
    const auto turn = [this](float from, float to) {
        return [this, from, to](float t) { set_angle(from + (to - from) * t); };
    };
    const float blur_peak = m_spin_blur_strength;
    const float loud = m_loop_sound_default_volume;
    // The time from the start of the sequence at which braking begins, as `insert` below needs it:
    // 0.5 s of acceleration and 1 s of steady spin give 1.5 s.
    const float braking_starts = m_acceleration_duration + m_constant_spin_duration;
    // The phases meet in angle, but their speeds meet only through the tuning. `in_quad` ends at
    // twice its average speed, so 180 degrees in 0.5 s ends at 720 degrees per second, which a
    // steady spin of 2 rounds in 1 s carries on without a jerk. Check this when changing a
    // duration or a number of rounds.
    m_roll_sequence =
        engine::tween::sequence(drum)
            .append(engine::tween::run(drum, m_acceleration_duration, turn(start, end_of_acceleration))
                        .with_ease(engine::ease::in_quad))
            .join(engine::tween::run(drum, m_spin_blur_fade_in_duration,
                                     [this, blur_peak](float t) { set_blur(blur_peak * t); })
                      .with_ease(engine::ease::in_quad))
            .join(engine::tween::run(drum, m_loop_sound_fade_in_duration,
                                     [this, loud](float t) { m_audio_source.set_volume(loud * t); })
                      .with_ease(engine::ease::linear))
            .append(engine::tween::run(drum, m_constant_spin_duration, turn(end_of_acceleration, end_of_constant))
                        .with_ease(engine::ease::linear))
            .append_call([this, target] {
                // From here the target's face keeps its amount, also while it is out of sight.
                m_locked_target_item_index = target;
                // The list may have been cleared or replaced since the roll began, so the index is
                // checked again.
                if (target < static_cast<int>(m_current_item_values.size())) {
                    set_segment_view(target, m_current_item_values[target]);
                    if (target < static_cast<int>(m_current_segment_item_indexes.size()))
                        m_current_segment_item_indexes[target] = target;
                }
            })
            .append(engine::tween::run(drum, m_deceleration_duration, turn(end_of_constant, final_angle))
                        .with_ease(engine::ease::out_quart))
            .join(engine::tween::run(drum, m_deceleration_duration * m_spin_blur_fade_out_duration_multiplier,
                                     [this, blur_peak](float t) { set_blur(blur_peak * (1 - t)); })
                      .with_ease(engine::ease::out_quad))
            .insert(braking_starts + m_deceleration_duration * m_loop_sound_stop_progress,
                    engine::tween::sequence(drum)
                        .append(engine::tween::run(drum, m_loop_sound_stop_fade_duration,
                                                   [this, loud](float t) { m_audio_source.set_volume(loud * (1 - t)); })
                                    .with_ease(engine::ease::linear))
                        .append_call([this] { stop_audio_clip(); }))
            .on_complete([this, final_angle, target] { land(final_angle, target); })
            .on_kill([this, final_angle, target] { land(final_angle, target); });
    co_await m_roll_sequence;
}

// Puts the drum in its final state in one step, from any point of a roll. Running it twice with
// the same arguments gives the same result.
void mini_slot_controller::land(float final_angle, int target) {
    stop_audio_clip();
    // Has to come before `set_angle`, which would otherwise give the hidden faces new amounts once
    // more.
    m_is_randomizing_values = false;
    // Brought back to a single turn, so that the angle does not grow from roll to roll and lose
    // precision.
    set_angle(normalize_angle(final_angle));
    if (target < static_cast<int>(m_current_item_values.size())) {
        // Written here as well as at the start of braking, because a roll that is skipped or
        // killed early never gets to that step.
        set_segment_view(target, m_current_item_values[target]);
        if (target < static_cast<int>(m_current_segment_item_indexes.size()))
            m_current_segment_item_indexes[target] = target;
    }
    m_locked_target_item_index = -1;
    reset_randomized_hidden_segments();
    set_blur(0);
}

void mini_slot_controller::set_blur(float strength) {
    // `m_blur` keeps the strength, while the faces get design units: a strength of 5 becomes 5 *
    // 2.4 = 12.
    m_blur = strength;
    for (const auto& segment : m_segments)
        segment->set_blur(strength * c_blur_units_per_strength);
}

void mini_slot_controller::play_audio_clip() {
    // With sounds off nothing is played, but the roll still fades the volume of the silent source,
    // and `stop_audio_clip` puts it back.
    if (!application::system().sounds.data())
        return;
    m_audio_source.stop();
    m_audio_source.set_clip(m_loop_sound);
    m_audio_source.set_loop(true);
    m_audio_source.play();
}

void mini_slot_controller::stop_audio_clip() {
    m_audio_source.stop();
    // Restored only after the stop, so that the faded loop is not heard at full volume again.
    m_audio_source.set_volume(m_loop_sound_default_volume);
}

void mini_slot_controller::dispose() {
    // Killed before the lists are cleared, so that landing still finds the target's amount. The
    // faces themselves stay, and the next `build_segments` takes them over.
    m_roll_sequence.kill();
    stop_audio_clip();
    m_current_item_values.clear();
    m_current_segment_item_indexes.clear();
    m_segment_randomized_while_hidden.clear();
    m_possible_random_item_indexes.clear();
    m_is_randomizing_values = false;
    m_locked_target_item_index = -1;
    if (m_root)
        m_root.set_active(false);
}

} // namespace orvanta::dice

/*
 * Throws a burst of icons out from a point and flies them to a target node. Both spawn overloads
 * wait out the start delay, take icons from the pool, give each a flight plan and hand it to
 * animate(), which builds the whole timeline at once. The second overload first looks for the part
 * of the circle that lies on the screen and spreads the icons over that arc. Points are kept in
 * the tweener's own coordinates and mapped to a parent when an icon is placed. The caller resumes
 * when the first icon lands, while others may still be flying.
 */
#include "events/dice/dice_reward_tweener.h"

#include "app/save/application.h"
#include "engine/path.h"
#include "engine/random.h"
#include "engine/tween.h"
#include "events/dice/tweener_icon_pool.h"
#include "foundation/sound/sounder2.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace orvanta::dice {

/// Whether the first icon of a burst is there; a killed flight counts as there, so that no wait is left hanging.
struct dice_reward_tweener::arrival {
    bool arrived = false;
};

void dice_reward_tweener::on_create() {
    // Both spawn overloads take icons from this pool, so it has to exist before the first burst.
    m_tweener_icon_pool = bind("m_pool").add<tweener_icon_pool>();
}

bool dice_reward_tweener::is_inside(engine::vec2 point, engine::rect screen, float padding) {
    // The near edges count as inside and the far ones do not: for a screen from 0 to 100 with
    // padding 10, x fits from 10 up to but not including 90.
    return screen.x + padding <= point.x && point.x < screen.right() - padding && screen.y + padding <= point.y &&
           point.y < screen.bottom() - padding;
}

spread_area_data dice_reward_tweener::spread_area_for(engine::vec2 origin, float radius, float step,
                                                      engine::rect screen, float padding) {
    // Rounding up and then dividing the circle by the count makes the samples close it exactly, at
    // a step no wider than asked. A step of zero or less leaves a single sample.
    const int samples = step > 0 ? static_cast<int>(std::ceil(c_circle_radius_in_degrees / step)) : 1;
    const float sample_angle = c_circle_radius_in_degrees / static_cast<float>(samples);
    std::vector<bool> free(samples);
    for (int j = 0; j < samples; ++j)
        free[j] = is_inside(origin + engine::polar_y_up(radius, static_cast<float>(j) * sample_angle), screen, padding);
    if (std::ranges::all_of(free, [](bool each) { return each; }))
        return {};

    // Two laps, so that a run over sample 0 is seen whole; it counts where it begins in the first lap.
    int best_length = 0;
    // With 12 samples of which 10, 11, 0, 1 and 2 are free, the first lap finds a run of 3 at 0,
    // then the run from 10 continues into the second lap and wins with 5.
    int best_start = 0;
    int length = 0;
    int start = 0;
    const auto close_run = [&] {
        // The strict comparison keeps the earliest of equally long runs. Runs beginning in the
        // second lap are repeats and are dropped.
        if (length > best_length && start < samples) {
            best_length = length;
            best_start = start;
        }
        length = 0;
    };
    for (int k = 0; k < 2 * samples; ++k) {
        if (free[k % samples]) {
            if (length == 0)
                start = k;
            ++length;
        } else {
            close_run();
        }
    }
    // A run that reaches the end of the second lap has no blocked sample after it to close it.
    close_run();
    if (best_length == 0)
        return {true, c_adaptive_rect_default_start_angle, c_adaptive_rect_empty_arc_angle};
    return {true, static_cast<float>(best_start) * sample_angle, static_cast<float>(best_length) * sample_angle};
}

float dice_reward_tweener::spread_angle(int index, int count, const spread_area_data& area, engine::vec2 origin,
                                        float radius, engine::rect screen, float padding) {
    // The step is the circle divided by the count, not by count - 1, so the last icon does not
    // land on the first.
    if (!area.use_adaptive_arc)
        return c_circle_radius_in_degrees / static_cast<float>(std::max(count, 1)) * static_cast<float>(index);
    if (count == 2) {
        // A pair goes to opposite sides only if both points fit; otherwise it shares the arc like
        // any other count.
        const auto fits = [&](float first, float second) {
            return is_inside(origin + engine::polar_y_up(radius, first), screen, padding) &&
                   is_inside(origin + engine::polar_y_up(radius, second), screen, padding);
        };
        if (fits(c_arc_top_angle, c_arc_bottom_angle))
            return index == 0 ? c_arc_top_angle : c_arc_bottom_angle;
        if (fits(c_arc_left_angle, c_arc_right_angle))
            return index == 0 ? c_arc_left_angle : c_arc_right_angle;
    }
    // Also keeps a count of zero away from the division below.
    if (count <= 1)
        return area.start_angle + area.arc_angle * c_arc_slot_center_offset;
    // Each icon gets an equal slot of the arc and sits at the same fraction within it. Were the
    // offset 0.5, four icons on a 120 degree arc would stand 15, 45, 75 and 105 degrees from its
    // start.
    return area.start_angle +
           (static_cast<float>(index) + c_arc_slot_center_offset) / static_cast<float>(count) * area.arc_angle;
}

float dice_reward_tweener::scaled(float scale) const {
    // Without a canvas of positive height there is nothing to measure against, so the scale stays
    // as given.
    if (!m_use_resolution_independent_scale || !m_root_canvas || m_root_canvas.size().y <= 0)
        return scale;
    return scale * m_root_canvas.size().y / c_reference_height;
}

engine::vec2 dice_reward_tweener::centre_of(const engine::node& item) const {
    return item.bounds_in(self()).center();
}

engine::rect dice_reward_tweener::screen_area() const {
    return m_screen_area_rect_container.bounds_in(self());
}

engine::task<> dice_reward_tweener::wait_for(std::shared_ptr<arrival> first) {
    // The lambda holds its own share of the flag, which keeps it alive for the whole wait.
    co_await engine::wait_until([first] { return first->arrived; });
}

engine::task<> dice_reward_tweener::spawn_tweens_and_wait(std::string center_icon, std::string icon, int count) {
    if (m_start_delay > 0)
        co_await engine::wait_seconds(m_start_delay);
    if (count <= 0)
        co_return;
    // Measured after the delay, so the burst starts from where the centre icon is by then.
    const engine::vec2 origin = centre_of(m_center_icon_transform);
    // The moment the last icon ends its drift: with a spread of 0.3 s, a stagger of 0.1 s and 5
    // icons, 0.7 s. The centre icon stays in place until then.
    const float last_leaves = m_spread_duration + m_fly_stagger_delay * static_cast<float>(count - 1);
    animate(m_tweener_icon_pool->get(m_center_icon_spawn_parent_container, center_icon,
                                     self().map_to(m_center_icon_spawn_parent_container, origin),
                                     scaled(m_center_icon_scale)),
            {.origin = origin, .spread = false, .start_delay = last_leaves}, nullptr);
    // Only icon 0 reports. It has no stagger, so it is the first to set off for the target.
    const auto first = std::make_shared<arrival>();
    for (int i = 0; i < count; ++i)
        animate(m_tweener_icon_pool->get(m_spawn_parent_container, icon,
                                         self().map_to(m_spawn_parent_container, origin), scaled(m_icon_scale)),
                {.index = i,
                 .count = count,
                 .origin = origin,
                 .spread = true,
                 .angle = spread_angle(i, count, {}, origin, 0, {}, 0)},
                i == 0 ? first : nullptr);
    sounder2::instance().play(m_tween_appear_sound);
    co_await wait_for(first);
}

engine::task<> dice_reward_tweener::spawn_tweens_and_wait(std::string icon, engine::vec2 origin, int count,
                                                          int count_for_adaptive_spread) {
    if (m_start_delay > 0)
        co_await engine::wait_seconds(m_start_delay);
    // The caller's point is in root canvas coordinates; without a canvas it is taken as already
    // being in the tweener's.
    const engine::vec2 at = m_root_canvas ? m_root_canvas.map_to(self(), origin) : origin;
    // The arc is tested at the largest radius the random spread can draw.
    const float radius = m_spread_radius + std::abs(m_radius_randomness);
    const engine::rect screen = screen_area();
    const spread_area_data area =
        spread_area_for(at, radius, m_adaptive_spread_angle_step, screen, m_adaptive_spread_safe_padding);
    // A narrowed arc has less room, so the count is capped: 10 icons with a cap of 6 become 6,
    // while 4 stay 4. A cap of zero ends the burst without a wait.
    if (area.use_adaptive_arc)
        count = std::min(count, count_for_adaptive_spread);
    if (count <= 0)
        co_return;
    const auto first = std::make_shared<arrival>();
    for (int i = 0; i < count; ++i)
        animate(m_tweener_icon_pool->get(m_spawn_parent_container, icon, self().map_to(m_spawn_parent_container, at),
                                         scaled(m_icon_scale)),
                {.index = i,
                 .count = count,
                 .origin = at,
                 .spread = true,
                 .angle = spread_angle(i, count, area, at, radius, screen, m_adaptive_spread_safe_padding),
                 .with_middle = false},
                i == 0 ? first : nullptr);
    sounder2::instance().play(m_tween_appear_sound);
    co_await wait_for(first);
}

void dice_reward_tweener::animate(const engine::image& icon, const flight& plan,
                                  const std::shared_ptr<arrival>& reports) const {
    const engine::node space = self();
    // Every point is in the tweener's coordinates and placed into whatever parent the icon has at that moment.
    const auto place = [icon, space](engine::vec2 point) {
        // Half the size comes off so that the point marks the icon's middle, matching the middles
        // centre_of returns.
        icon.set_position(space.map_to(icon.parent(), point) - icon.size() * 0.5f);
    };
    const auto line = [place](engine::vec2 from, engine::vec2 to) {
        return [place, from, to](float t) { place(from + (to - from) * t); };
    };

    const engine::tween sequence = engine::tween::sequence(icon);
    // The time at which the flight to the target begins. It must equal the length of what has been
    // appended so far, since the inserts below are placed relative to it.
    float t0 = 0;
    engine::vec2 start = plan.origin;
    if (plan.spread) {
        const float radius = m_spread_radius + engine::random::range(-m_radius_randomness, m_radius_randomness);
        const float angle = plan.angle + engine::random::range(-m_angle_randomness, m_angle_randomness);
        const engine::vec2 out = plan.origin + engine::polar_y_up(radius, angle);
        sequence.append(
            engine::tween::run(icon, m_spread_duration, line(plan.origin, out)).with_ease(engine::ease::out_cubic));
        t0 = m_spread_duration;
        start = out;
        // Later icons creep outwards while they wait their turn. With radius 100 and stagger 0.1,
        // icon 3 moves from 100 to 110 over 0.3 s; icon 0 skips this step.
        const float drift = m_fly_stagger_delay * static_cast<float>(plan.index);
        if (drift > 0) {
            const engine::vec2 further = plan.origin + engine::polar_y_up(radius * (1 + m_fly_stagger_delay), angle);
            sequence.append(engine::tween::run(icon, drift, line(out, further)).with_ease(engine::ease::out_quad));
            t0 += drift;
            start = further;
        }
    } else if (plan.start_delay > 0) {
        sequence.append_pause(plan.start_delay);
        t0 = plan.start_delay;
    }

    // The target is read once, here; if it moves during the flight, the path does not follow.
    std::vector<engine::vec2> points = {start};
    if (plan.with_middle && m_transition_mid)
        points.push_back(centre_of(m_transition_mid));
    points.push_back(centre_of(m_transition_target));
    float length = 0;
    for (std::size_t i = 1; i < points.size(); ++i)
        length += std::hypot(points[i].x - points[i - 1].x, points[i].y - points[i - 1].y);
    // A speed of zero or less would break the division below.
    const float speed = m_fly_speed > 0 ? m_fly_speed : 1;
    // A length of 900 at speed 1500 takes 0.6 s before the random part, and never less than the
    // minimum. The length is that of the straight legs, so the speed along the curve is
    // approximate.
    const float d = std::max(m_min_fly_duration, length / speed + engine::random::range(-m_fly_duration_randomness,
                                                                                        m_fly_duration_randomness));
    // Moves the points away, so the length has to be summed before this.
    const auto path = std::make_shared<engine::catmull_rom_path>(std::move(points), 10);
    sequence.append(engine::tween::run(icon, d, [place, path](float t) {
                        place(path->at(t));
                    }).with_ease(engine::ease::in_out_quad));

    const engine::node target_parent = m_target_parent_container;
    // An empty sequence serves as a timed callback. The icon changes parent part way along the
    // path, and place() looks the parent up anew on each step.
    sequence.insert(t0 + d * m_icon_reparent_path_progress,
                    engine::tween::sequence(icon).on_complete([icon, target_parent] {
                        if (target_parent)
                            icon.set_parent_in_place(target_parent);
                    }));
    if (m_scale_to_fit_target_rect) {
        const engine::vec2 icon_size = icon.size();
        const engine::vec2 target_size = m_transition_target.size();
        if (icon_size.x > 0 && icon_size.y > 0) {
            // Shrinking takes the rest of the path after the start progress, at least the minimum
            // and at most the whole flight, and ends on arrival. With d = 1, progress 0.7 and
            // minimum 0.2 it lasts 0.3 s.
            const float e = std::min(std::max(m_min_scale_duration, d * (1 - m_scale_start_path_progress)), d);
            // The smaller ratio makes the icon fit both ways: 100 by 100 into 40 by 60 gives 0.4.
            const float fit = std::min(target_size.x / icon_size.x, target_size.y / icon_size.y);
            sequence.insert(t0 + d - e, engine::tween::scale(icon, fit, e).with_ease(engine::ease::in_out_quad));
        }
    }

    // The arrival sound plays on a voice of the icon's own, so that a burst's sounds overlap.
    const auto voice = std::make_shared<engine::audio_source>();
    const engine::audio_clip finish_sound = m_tween_finish_sound;
    // The lead starts the sound before the landing, but not before the flight itself begins.
    sequence.insert(std::max(t0, t0 + d - m_finish_sound_lead_time),
                    engine::tween::sequence(icon).on_complete([voice, finish_sound] {
                        // Read when the sound is due, so switching the setting during a flight
                        // takes effect.
                        if (!application::system().sounds.data())
                            return;
                        voice->stop();
                        AudioSourceExtension::play_clip(*voice, finish_sound);
                    }));
    // Reported at the landing, so the waiting caller need not sit through the fade.
    sequence.insert(t0 + d, engine::tween::sequence(icon).on_complete([reports] {
        if (reports)
            reports->arrived = true;
    }));
    sequence.append(engine::tween::fade(icon, 0, c_etherchip_tween_fade_time).with_ease(engine::ease::linear));

    // Back to the pool once, whether the flight ends or is killed.
    const auto returned = std::make_shared<bool>(false);
    // Checked again when the flight ends: if the pool is gone by then, the icon is destroyed
    // instead.
    const engine::ref<tweener_icon_pool> pool = m_tweener_icon_pool;
    const auto give_back = [icon, voice, returned, pool] {
        voice->stop();
        voice->set_clip({});
        // A second release would put the same icon in the pool twice, and two flights could then
        // move it at once.
        if (std::exchange(*returned, true))
            return;
        if (pool)
            pool->release(icon);
        else
            icon.destroy();
    };
    // A completed flight has already reported at its landing, so only the kill path sets the flag
    // here.
    sequence.on_complete(give_back).on_kill([give_back, reports] {
        if (reports)
            reports->arrived = true;
        give_back();
    });
}

} // namespace orvanta::dice

/*
 * Moves one reel through a spin: spin_to plans it, and update, called every frame, carries it from
 * the main phase through braking to an optional rollback and idle. Braking may start only at the
 * symbol chosen in spin_to, so that the column comes to rest on the target.
 */
#include "events/slot/slot_reel_motion.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace orvanta::slot {

namespace {

bool approximately_zero(float x) {
    // The relative bound is smaller than x itself, so the other one decides: only 0 and values
    // below about 9.4e-38 pass.
    return std::abs(x) < std::max(1e-6f * std::abs(x), 8 * std::numeric_limits<float>::min());
}

float curve_length(const engine::curve& shape) {
    return shape.keys.empty() ? 0 : shape.keys.back().time;
}

} // namespace

slot_reel_motion::slot_reel_motion(int views, int strip_length, float step, reel_tuning tuning)
    : m_column(views, strip_length, step, -(static_cast<float>(views) - 1.5f) * step),
      m_tuning(std::move(tuning)),
      m_strip_length(std::max(strip_length, 1)) {}

void slot_reel_motion::set_item(int symbol, const show& each) {
    m_state = state::idle;
    m_speed = 0;
    // The top is one before the payline symbol. A negative symbol puts the last one on the
    // payline: with 8 symbols the top is 6.
    m_column.set_top(symbol < 0 ? m_strip_length - 2 : symbol - 1, each);
}

void slot_reel_motion::spin_to(int target, float spin_duration, bool slow, float now, float random_a, float random_b) {
    m_slow = slow;
    m_state_start = now;
    const float a = slow ? m_tuning.stopping_acceleration_slow
                         : std::lerp(m_tuning.stopping_acceleration_min, m_tuning.stopping_acceleration_max, random_a);
    m_speed = 0;
    m_target = target;
    m_state = state::main_phase;
    const float v = m_tuning.max_moving_speed;
    // Braking distance in symbols. With a speed and braking of 1800 and a step of 200 it is 4.5:
    // braking starts with target + 4 at the top, and the braking is eased to 1800 * 4.5 / 5 =
    // 1620, which takes five whole symbols. A distance that is not finite falls back to one
    // symbol.
    const float d = v * v / (2 * a) / m_column.step();
    const int n = std::isfinite(d) ? std::max(1, static_cast<int>(std::floor(d))) : 1;
    m_braking_start = ((target + n) % m_strip_length + m_strip_length) % m_strip_length;
    m_corrected = std::isfinite(d) && d > 0 ? a * d / std::ceil(d) : a;
    const float factor = slow ? std::lerp(m_tuning.slow_time_factor_min, m_tuning.slow_time_factor_max, random_b)
                              : std::lerp(m_tuning.time_factor_min, m_tuning.time_factor_max, random_b);
    // The braking time v / a is taken off, so turning and braking together last about factor *
    // spin_duration unless the minimum applies.
    m_duration = std::max(m_tuning.min_rotation_duration, factor * spin_duration - v / a);
}

void slot_reel_motion::finish_braking(float now) {
    m_speed = 0;
    const engine::curve& settle = m_slow ? m_tuning.rollback_slow : m_tuning.rollback;
    if (settle.keys.size() >= 2) {
        m_state = state::rolling_back;
        m_state_start = now;
        m_duration = curve_length(settle);
    } else {
        m_column.place_at_rest();
        m_state = state::idle;
    }
}

bool slot_reel_motion::update(float now, float delta, bool linked_turning, const show& each) {
    const auto move = [&] {
        if (!approximately_zero(m_speed))
            m_column.move_down(m_speed * delta, each);
    };
    switch (m_state) {
    case state::idle: return false;
    case state::main_phase:
        m_speed = m_tuning.speed_curve(std::min(normalized(now), 1.0f)) * m_tuning.max_moving_speed;
        // After its time is up the reel keeps turning until the planned symbol comes to the top
        // and the linked reel has stopped.
        if (normalized(now) >= 1 && m_column.top_index() == m_braking_start && !linked_turning) {
            m_state = state::stopping;
            m_state_start = now;
            m_duration = m_tuning.max_moving_speed / m_corrected;
        }
        move();
        return false;
    case state::stopping: {
        const float floor = m_slow ? m_tuning.stopping_min_speed_slow : m_tuning.stopping_min_speed;
        const auto brake = [&] { m_speed = std::max(floor, m_speed - m_corrected * delta); };
        // Speed never brakes below the floor, so the column still creeps on to the target; within
        // one unit of the payline it is shifted exactly onto it.
        if (current_mid_index() == m_target && m_speed <= 5 * floor) {
            const float mid = m_column.position_at(1);
            if (mid < 1) {
                m_column.shift(-mid);
                m_corrected = 0;
                m_speed = 0;
                finish_braking(now);
                return true;
            }
            if (m_speed > floor)
                brake();
        } else {
            brake();
        }
        move();
        if (m_speed > 0 && !approximately_zero(m_corrected))
            return false;
        finish_braking(now);
        return true;
    }
    case state::rolling_back: {
        const engine::curve& settle = m_slow ? m_tuning.rollback_slow : m_tuning.rollback;
        if (normalized(now) < 1) {
            // The curve gives the offset from rest at the seconds passed. The stop was reported
            // when braking ended, so this phase returns false.
            m_column.place_at_rest(settle(now - m_state_start));
            return false;
        }
        m_column.place_at_rest();
        m_speed = 0;
        m_state = state::idle;
        return false;
    }
    }
    return false;
}

} // namespace orvanta::slot

#pragma once

#include "engine/reel.h"
#include "engine/tween.h"

#include <functional>

namespace orvanta::slot {

/// How a reel turns and stops. Speeds are design units a second, with one symbol `step` apart.
struct reel_tuning {
    float max_moving_speed = 4200;
    /// The main phase's speed, as a part of full speed, over the part of the phase that has passed.
    engine::curve speed_curve{{{0, 0.15f, 0, 3}, {0.25f, 1}, {1, 1}}};
    // A plain reel stops sharply, in about 0.4 s; a slow last reel takes about a second to creep onto its symbol,
    // and the whole spin, that suspense included, rests within 3.5 s of the tap.
    float stopping_acceleration_min = 10000;
    float stopping_acceleration_max = 12500;
    float stopping_acceleration_slow = 4200;
    float stopping_min_speed = 500;
    float stopping_min_speed_slow = 250;
    /// Ranges of the part of the spin's length that the main phase takes.
    float time_factor_min = 0.3f;
    float time_factor_max = 0.45f;
    float slow_time_factor_min = 0.45f;
    float slow_time_factor_max = 0.55f;
    float min_rotation_duration = 0.5f;
    /// The bounce after the stop: an offset over time; its last key's time is its length.
    engine::curve rollback{{{0, 0}, {0.09f, -34}, {0.22f, 0}}};
    engine::curve rollback_slow{{{0, 0}, {0.14f, -52}, {0.36f, 0}}};
};

/// One reel of the machine, without its look: it turns a column of views so that it comes to rest with the chosen
/// symbol on the payline. Positions are y up, the payline at 0 (see `engine::reel_column`).
class slot_reel_motion {
public:
    enum class state { idle, main_phase, stopping, rolling_back };
    using show = engine::reel_column::show;

    slot_reel_motion(int views, int strip_length, float step, reel_tuning tuning = {});

    /// At rest with `symbol` on the payline; -1 shows the strip from its last symbol.
    void set_item(int symbol, const show& each);
    /// Starts a spin that ends on `target`. `random_a` and `random_b`, 0 to 1, pick the deceleration and the length
    /// of the main phase from their ranges.
    void spin_to(int target, float spin_duration, bool slow, float now, float random_a, float random_b);
    /// One frame. `linked_turning` holds this reel back from braking while the reel it waits for has not stopped.
    /// Returns true in the frame in which the reel comes to a stop and starts to settle.
    bool update(float now, float delta, bool linked_turning, const show& each);

    state current_state() const { return m_state; }
    bool is_spinning() const { return m_state != state::idle; }
    bool is_stopping_or_stopped() const { return m_state != state::main_phase; }
    int current_mid_index() const { return m_column.middle_index(); }
    int target() const { return m_target; }
    float speed() const { return m_speed; }
    const engine::reel_column& column() const { return m_column; }
    int braking_start_index() const { return m_braking_start; }
    float corrected_deceleration() const { return m_corrected; }
    bool is_slow_stop() const { return m_slow; }

private:
    float normalized(float now) const { return m_duration > 0 ? (now - m_state_start) / m_duration : 1; }
    void finish_braking(float now);

    engine::reel_column m_column;
    reel_tuning m_tuning;
    int m_strip_length;
    state m_state = state::idle;
    float m_state_start = 0;
    float m_duration = 0;
    float m_speed = 0;
    int m_target = 0;
    int m_braking_start = 0;
    float m_corrected = 0;
    bool m_slow = false;
};

} // namespace orvanta::slot

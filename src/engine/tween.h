#pragma once

#include "engine/geometry.h"
#include "engine/node.h"
#include "engine/task.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {

/// Maps the part of the time that has passed to the part of the way that is covered.
using easing = std::function<float(float)>;

namespace ease {
float linear(float t);
float smooth(float t);
float in_quad(float t);
float out_quad(float t);
float in_out_quad(float t);
float in_cubic(float t);
float out_cubic(float t);
float in_out_cubic(float t);
float in_quart(float t);
float out_quart(float t);
float in_sine(float t);
float out_sine(float t);
float in_out_sine(float t);
float in_expo(float t);
float out_expo(float t);
float in_back(float t);
float out_back(float t);
float in_out_back(float t);
float out_elastic(float t);
float in_bounce(float t);
float out_bounce(float t);
} // namespace ease

/// A smooth line through keys, level before the first and after the last. It also serves as an easing.
struct curve {
    struct key {
        float time = 0;
        float value = 0;
        float in_slope = 0;
        float out_slope = 0;
    };
    std::vector<key> keys;

    float operator()(float time) const;
};

namespace detail {
struct tween_state;
}

/// A change over time. It plays from the next update on, ends with its node, and can be awaited.
class tween {
public:
    tween() = default;

    /// Calls `apply` with the eased progress, 0 to 1, for as long as `target` exists.
    static tween run(const node& target, float seconds, std::function<void(float)> apply);
    // These start from the value that the node has when they begin.
    static tween fade(const node& target, float opacity, float seconds);
    static tween move(const node& target, vec2 position, float seconds);
    static tween shift(const node& target, vec2 offset, float seconds);
    static tween resize(const node& target, vec2 size, float seconds);
    static tween scale(const node& target, float scale, float seconds);
    static tween rotate(const node& target, float degrees, float seconds);
    /// Moves the node through `points` along a smooth line that starts at its position when it begins; see
    /// `catmull_rom_path`.
    static tween path(const node& target, std::vector<vec2> points, float seconds, int subdivisions = 10);

    /// An empty tween, to which others are added.
    static tween sequence(const node& target);
    tween append(const tween& next) const;
    /// Plays beside the tween that was appended last.
    tween join(const tween& other) const;
    /// Plays `part` from `seconds` after the start of this sequence, beside whatever else plays then.
    tween insert(float seconds, const tween& part) const;
    tween append_pause(float seconds) const;
    tween append_call(std::function<void()> action) const;

    /// The default is `ease::out_quad`.
    tween with_ease(easing shape) const;
    tween with_delay(float seconds) const;
    /// -1 loops for ever. Every second pass of a yoyo runs backwards.
    tween with_loops(int count, bool yoyo = false) const;
    tween in_real_time() const;
    tween on_complete(std::function<void()> action) const;
    /// Called once when the tween stops before its end: by `kill`, `kill_all` or the end of its node.
    tween on_kill(std::function<void()> action) const;

    bool is_playing() const;
    /// Stops where it is, without completing.
    void kill() const;
    static void kill_all(const node& target);

    wait_until operator co_await() const {
        return wait_until([self = *this] { return !self.is_playing(); });
    }

private:
    template <class Value>
    static tween towards(const node& target, Value (node::*get)() const, void (node::*set)(Value) const, Value end,
                         float seconds);
    tween place(const tween& part, float start) const;

    std::shared_ptr<detail::tween_state> m_state;
};

} // namespace engine

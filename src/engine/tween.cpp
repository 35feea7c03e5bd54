/*
 * Plays timed changes of nodes. `tween::run` puts a shared state on a list, the chained setters
 * alter that state, and `update_tweens` adds the frame's time to it and calls `seek`, which turns
 * the time into a pass and a progress and hands the eased progress to `apply`. A sequence is a
 * tween with parts: `place` takes each part off the list's clock, and the sequence's own `seek`
 * drives it from then on. Finishing and stopping both clear `playing`, after which the next update
 * drops the state from the list.
 */
#include "engine/tween.h"

#include "engine/clock.h"
#include "engine/frame.h"
#include "engine/log.h"
#include "engine/path.h"
#include "engine/per_run.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

namespace engine {

namespace ease {

constexpr float c_overshoot = 1.70158f;

float linear(float t) {
    return t;
}
float smooth(float t) {
    return t * t * (3 - 2 * t);
}
float in_quad(float t) {
    return t * t;
}
float out_quad(float t) {
    return 1 - in_quad(1 - t);
}
float in_out_quad(float t) {
    return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
}
float in_cubic(float t) {
    return t * t * t;
}
float out_cubic(float t) {
    return 1 - in_cubic(1 - t);
}
float in_out_cubic(float t) {
    return t < 0.5f ? 4 * t * t * t : 1 - 4 * (1 - t) * (1 - t) * (1 - t);
}
float in_quart(float t) {
    return t * t * t * t;
}
float out_quart(float t) {
    return 1 - in_quart(1 - t);
}
float in_sine(float t) {
    return 1 - std::cos(t * std::numbers::pi_v<float> / 2);
}
float out_sine(float t) {
    return std::sin(t * std::numbers::pi_v<float> / 2);
}
// Without the check the curve would start at 2^-10, about 0.001, instead of 0.
float in_expo(float t) {
    return t <= 0 ? 0 : std::pow(2.0f, 10 * t - 10);
}
float out_expo(float t) {
    return 1 - in_expo(1 - t);
}
float in_out_sine(float t) {
    return (1 - std::cos(t * std::numbers::pi_v<float>)) / 2;
}
// Leaves the range 0 to 1 on purpose: at 0.5 it gives about -0.088, so a value first moves away
// from its end.
float in_back(float t) {
    return t * t * ((c_overshoot + 1) * t - c_overshoot);
}
float out_back(float t) {
    return 1 - in_back(1 - t);
}
float in_out_back(float t) {
    return t < 0.5f ? in_back(2 * t) / 2 : 1 - in_back(2 - 2 * t) / 2;
}

// Overshoots and swings back three times, each swing smaller.
float out_elastic(float t) {
    // At 1 the formula below gives about 1.0005, so the end is returned exactly.
    if (t <= 0 || t >= 1)
        return t <= 0 ? 0 : 1;
    constexpr float period = 2 * std::numbers::pi_v<float> / 3;
    return std::pow(2.0f, -10 * t) * std::sin((t * 10 - 0.75f) * period) + 1;
}

// A fall and three bounces, each a parabola half as wide as the one before.
float out_bounce(float t) {
    const float x = t * 2.75f;
    // `middle` is where the value between two touches is lowest and `top` is that lowest value.
    // Each arc meets 1 at its edges: at x = 2 the second gives 0.25 + 0.75.
    const auto arc = [x](float middle, float top) { return (x - middle) * (x - middle) + top; };
    return x < 1 ? arc(0, 0) : x < 2 ? arc(1.5f, 0.75f) : x < 2.5f ? arc(2.25f, 0.9375f) : arc(2.625f, 0.984375f);
}

float in_bounce(float t) {
    return 1 - out_bounce(1 - t);
}

} // namespace ease

float curve::operator()(float time) const {
    if (keys.empty())
        return 0;
    // The keys must be sorted by time. `next` is the first key later than `time`, so the span
    // below is above zero even when two keys share a time.
    const auto next = std::ranges::upper_bound(keys, time, {}, &key::time);
    if (next == keys.begin() || next == keys.end())
        return next == keys.begin() ? keys.front().value : keys.back().value;
    const key& from = *(next - 1);
    const float span = next->time - from.time;
    const float t = (time - from.time) / span;
    // Adds the slopes without moving the keys, as it is 0 at both ends. From (0, 0) to (2, 10) at
    // time 0.5, t is 0.25 and the smooth part 1.5625; an `out_slope` of 4 adds 2 * 0.5625, giving
    // 2.6875.
    const float slopes = t * (1 - t) * ((1 - t) * from.out_slope - t * next->in_slope);
    return std::lerp(from.value, next->value, ease::smooth(t)) + span * slopes;
}

namespace detail {

struct tween_state {
    struct part {
        float start;
        std::shared_ptr<tween_state> tween;
    };

    // An endless tween counts as one pass here, which is the room it gets in a sequence.
    float total_seconds() const { return delay + seconds * static_cast<float>(std::max(loops, 1)); }

    /// Shows the tween as it is `time` seconds after its start.
    void seek(float time) {
        if (time < delay || !playing)
            return;
        const bool finished = loops >= 0 && time >= total_seconds();
        // Delay 1, 2 seconds and 3 loops: at time 3.5 there are 1.25 passes, so pass 1 at progress
        // 0.25, which a yoyo turns into 0.75. At 7 it is finished: 3 passes, last pass 2, progress
        // exactly 1. A length of zero must not reach the division.
        const float passes =
            finished || seconds <= 0 ? static_cast<float>(std::max(loops, 1)) : (time - delay) / seconds;
        const int now_pass = finished ? std::max(loops, 1) - 1 : static_cast<int>(passes);
        const float progress = passes - static_cast<float>(now_pass);
        // Before a new pass begins, the parts are brought to their end, so that those not yet
        // finished still complete, and are then made ready to play again.
        if (std::exchange(pass, now_pass) != now_pass) {
            seek_parts(INFINITY);
            rewind_parts();
        }
        if (apply)
            apply(shape(yoyo && pass % 2 == 1 ? 1 - progress : progress));
        // Parts follow the plain progress; the easing acts on `apply` alone.
        seek_parts(finished ? INFINITY : progress * seconds);
        // `playing` is cleared before the callback, so a `kill` from inside it does nothing. If
        // `apply` or a part has already stopped this tween, the callback is not called.
        if (finished && std::exchange(playing, false) && on_complete)
            on_complete();
    }

    void seek_parts(float time) {
        // Checked for each part, because a part's callback may stop the whole sequence.
        for (const part& each : parts)
            if (playing)
                each.tween->seek(time - each.start);
    }

    void rewind_parts() {
        for (const part& each : parts) {
            each.tween->playing = true;
            each.tween->pass = 0;
            each.tween->rewind_parts();
        }
    }

    node target;
    float seconds = 0;
    std::function<void(float)> apply;
    easing shape = ease::out_quad;
    float delay = 0;
    int loops = 1;
    bool yoyo = false;
    bool real_time = false;
    std::function<void()> on_complete;
    std::function<void()> on_kill;
    std::vector<part> parts;
    // Start of the tween appended last, in seconds of the sequence; `join` places its tween there.
    float last_append = 0;

    float elapsed = 0;
    int pass = 0;
    bool playing = true;
    bool in_sequence = false;

    /// Stops it, and its parts, before their end.
    void stop() {
        // Makes a second call, also one from a callback below, return at once. Parts that have
        // completed are passed over in the same way and do not report a kill.
        if (!std::exchange(playing, false))
            return;
        for (const part& each : parts)
            each.tween->stop();
        if (on_kill)
            std::exchange(on_kill, {})();
    }
};

namespace {

struct tween_list {
    std::vector<std::shared_ptr<tween_state>> tweens;
};

} // namespace

void update_tweens() {
    auto& tweens = per_run<tween_list>().tweens;
    // Callbacks may add tweens and so reallocate the list, hence the index and the copied pointer.
    // Tweens added meanwhile wait for the next update.
    for (std::size_t i = 0, count = tweens.size(); i < count; ++i) {
        const auto each = tweens[i];
        if (!each->target)
            log::guarded("a tween", [&] { each->stop(); });
        // The sequence moves its parts itself; counting their time here as well would play them
        // twice.
        if (each->in_sequence)
            continue;
        each->elapsed += each->real_time ? clock::real_delta() : clock::delta();
        log::guarded("a tween", [&] { each->seek(each->elapsed); });
    }
    std::erase_if(tweens, [](const auto& each) { return !each->playing || each->in_sequence; });
}

} // namespace detail

tween tween::run(const node& target, float seconds, std::function<void(float)> apply) {
    tween made;
    made.m_state = std::make_shared<detail::tween_state>(
        detail::tween_state{.target = target, .seconds = seconds, .apply = std::move(apply)});
    per_run<detail::tween_list>().tweens.push_back(made.m_state);
    return made;
}

template <class Value>
tween tween::towards(const node& target, Value (node::*get)() const, void (node::*set)(Value) const, Value end,
                     float seconds) {
    // The start is read at the first call, after any delay, and kept for later loops, so each pass
    // covers the same way. At t = 1 the start has no weight and the end is met exactly.
    return run(target, seconds, [=, start = std::optional<Value>()](float t) mutable {
        if (!start)
            start = (target.*get)();
        (target.*set)(*start * (1 - t) + end * t);
    });
}

tween tween::fade(const node& target, float opacity, float seconds) {
    return towards(target, &node::opacity, &node::set_opacity, opacity, seconds);
}
tween tween::move(const node& target, vec2 position, float seconds) {
    return towards(target, &node::position, &node::set_position, position, seconds);
}
tween tween::shift(const node& target, vec2 offset, float seconds) {
    return towards(target, &node::offset, &node::set_offset, offset, seconds);
}
tween tween::resize(const node& target, vec2 size, float seconds) {
    return towards(target, &node::size, &node::set_size, size, seconds);
}
tween tween::scale(const node& target, float scale, float seconds) {
    return towards<vec2>(target, &node::scale, &node::set_scale, {scale, scale}, seconds);
}
tween tween::rotate(const node& target, float degrees, float seconds) {
    return towards(target, &node::rotation, &node::set_rotation, degrees, seconds);
}

tween tween::path(const node& target, std::vector<vec2> points, float seconds, int subdivisions) {
    return run(target, seconds,
               [=, points = std::move(points), line = std::optional<catmull_rom_path>()](float t) mutable {
                   // The line is built once, at the first call, since the node may still move
                   // before the tween begins.
                   if (!line) {
                       points.insert(points.begin(), target.position());
                       line.emplace(points, subdivisions);
                   }
                   target.set_position(line->at(t));
               });
}

tween tween::sequence(const node& target) {
    return run(target, 0, {});
}

// Appending 2 seconds and then 1 second puts them at 0 and 2; joining 5 seconds also starts at 2
// and stretches the sequence to 7, where the next append goes. The part's length is read now, so
// its delay and loops must be set before it is added.
tween tween::place(const tween& part, float start) const {
    part.m_state->in_sequence = true;
    m_state->parts.push_back({start, part.m_state});
    m_state->last_append = start;
    m_state->seconds = std::max(m_state->seconds, start + part.m_state->total_seconds());
    return *this;
}

tween tween::append(const tween& next) const {
    return place(next, m_state->seconds);
}
tween tween::join(const tween& other) const {
    return place(other, m_state->last_append);
}
tween tween::insert(float seconds, const tween& part) const {
    // Kept across `place`, so that a later `join` still goes beside the appended tween and not
    // beside this one.
    const float last_append = m_state->last_append;
    place(part, std::max(seconds, 0.0f));
    m_state->last_append = last_append;
    return *this;
}
tween tween::append_pause(float seconds) const {
    return append(run(m_state->target, seconds, {}));
}
tween tween::append_call(std::function<void()> action) const {
    // An empty sequence lasts 0 seconds, so it completes as soon as it is reached and adds no
    // time.
    return append(sequence(m_state->target).on_complete(std::move(action)));
}

tween tween::with_ease(easing shape) const {
    m_state->shape = std::move(shape);
    return *this;
}

tween tween::with_delay(float seconds) const {
    m_state->delay = seconds;
    return *this;
}

tween tween::with_loops(int count, bool yoyo) const {
    // A negative count never finishes; 0 plays one pass, like 1.
    m_state->loops = count;
    m_state->yoyo = yoyo;
    return *this;
}

tween tween::in_real_time() const {
    m_state->real_time = true;
    return *this;
}

tween tween::on_complete(std::function<void()> action) const {
    m_state->on_complete = std::move(action);
    return *this;
}

tween tween::on_kill(std::function<void()> action) const {
    m_state->on_kill = std::move(action);
    return *this;
}

bool tween::is_playing() const {
    // False as soon as the node is gone, even before an update has stopped the tween. A
    // default-made tween has no state and counts as not playing.
    return m_state && m_state->playing && m_state->target;
}

void tween::kill() const {
    if (m_state)
        m_state->stop();
}

void tween::kill_all(const node& target) {
    // A copy, because `on_kill` callbacks may start tweens and change the list during the loop.
    const auto tweens = per_run<detail::tween_list>().tweens;
    for (const auto& each : tweens)
        if (each->target == target)
            each->stop();
}

} // namespace engine

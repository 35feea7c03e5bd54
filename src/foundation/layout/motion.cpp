/*
 * Moves nodes by a coroutine, by updates and by pointer triggers. UI_ObjectShake runs ShakeLoop
 * from enable to disable, and each of its hops is two awaited tweens, up and back to the base
 * position. The other motions are worked out afresh at each update from the clock, a bar's fill or
 * the controls on the screen.
 */
#include "foundation/layout/motion.h"

#include "engine/animator.h"
#include "engine/clock.h"
#include "engine/input.h"
#include "engine/scenes.h"
#include "foundation/util/random_choice.h"

namespace orvanta {

using engine::vec2;

button_animation_helper::button_animation_helper() {
    engine::button(self()).on_pointer().add([clips = engine::animator(self())](const engine::pointer_event& event) {
        using phase = engine::pointer_event::phase;
        if (event.what != phase::move)
            clips.trigger(event.what == phase::down ? "down" : "up");
    });
}

void UI_ObjectShake::on_enable() {
    _basePosition = target.offset();
    _routine = start(ShakeLoop());
}

void UI_ObjectShake::on_disable() {
    // The loop stops before its tween is killed, so that it cannot start another, and the node
    // goes home last, when neither moves it any more.
    _routine.stop();
    _move.kill();
    target.set_offset(_basePosition);
}

engine::task<> UI_ObjectShake::ShakeLoop() {
    co_await Wait(helpers::random(0.0f, std::max(maxInterval, 0.01f)));
    while (target) {
        co_await Wait(helpers::random(minInterval, std::max(minInterval, maxInterval)));
        float height = helpers::random(minAmplitude, maxAmplitude);
        float slowness = 1;
        // With the defaults and a first height of 10, the hops reach 10, 6 and 3.6, and the rises
        // take 0.08, 0.1 and 0.125 seconds before randomizing.
        for (int hop = 0; hop < bounces; ++hop) {
            co_await Animate(_basePosition + engine::y_up(0, height), RandomizeDuration(moveDuration * slowness),
                             moveCurve);
            co_await Animate(_basePosition, RandomizeDuration(returnDuration * slowness), returnCurve);
            if (bounceGap > 0 && hop + 1 < bounces)
                co_await Wait(bounceGap);
            height *= damping;
            slowness *= speedDamping;
        }
        // Where a layout has put it meanwhile is where the next shake starts from.
        _basePosition = target.offset();
    }
}

engine::task<> UI_ObjectShake::Wait(float seconds) {
    if (useUnscaledTime)
        co_await engine::wait_real_seconds(seconds);
    else
        co_await engine::wait_seconds(seconds);
}

engine::task<> UI_ObjectShake::Animate(vec2 to, float seconds, engine::easing curve) {
    _move = engine::tween::shift(target, to, seconds).with_ease(curve ? curve : engine::ease::linear);
    co_await (useUnscaledTime ? _move.in_real_time() : _move);
}

float UI_ObjectShake::RandomizeDuration(float seconds) const {
    // A randomness of 0.2 turns 0.08 into anything from 0.064 to 0.096. The floor keeps a
    // randomness of 1 or more from giving zero or less.
    return durationRandomness > 0
               ? std::max(seconds * helpers::random(1 - durationRandomness, 1 + durationRandomness), 0.01f)
               : seconds;
}

void Rotate::on_update() {
    const float seconds = engine::clock::delta();
    self().set_rotation(std::fmod(self().rotation() - z * seconds, 360.0f));
    // Seen straight on, a turn out of the screen is a squeeze.
    m_tilt = m_tilt + vec2{x, y} * (seconds * math::pi / 180);
    // A tilt of 60 degrees in y halves the width, as its cosine is 0.5. A node that turns only in
    // z keeps its own scale.
    if (m_tilt != vec2())
        self().set_scale({std::cos(m_tilt.y), std::cos(m_tilt.x)});
}

void UIFillEndFollower::on_after_update() {
    if (!fillRect || !fillImage || !fxAnchor)
        return;
    fxAnchor.set_parent(fillRect);
    // A quarter-full bar 200 wide has its edge at 50; taking off half the effect's width centres
    // it there.
    const float edge = math::saturate(fillImage.fill()) * fillRect.size().x;
    fxAnchor.set_position({edge + xOffset - fxAnchor.size().x / 2, fxAnchor.position().y});
}

bool ParticleDropWhenCoveredByUI::Covered() const {
    const engine::rect box = area.bounds_in(engine::screen::canvas());
    const float left = box.x + inset, right = box.right() - inset, top = box.y + inset, bottom = box.bottom() - inset;
    const vec2 probes[] = {box.center(), {left, bottom}, {right, bottom}, {left, top}, {right, top}};
    // One probe under a control from outside the area is enough. A point with no control does not
    // count as covered.
    return std::ranges::any_of(probes, [this](vec2 probe) {
        const engine::node topmost = engine::input::control_at(probe);
        return topmost && !area.contains(topmost);
    });
}

} // namespace orvanta

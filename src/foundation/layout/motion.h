#pragma once

#include "engine/component.h"
#include "engine/tween.h"
#include "engine/widgets.h"

/// Components that give a node some motion of its own.
namespace orvanta {

/// Plays the clips "down" and "up" of its button, where it has them.
struct button_animation_helper : engine::component {
    button_animation_helper();
};

/// Makes a node hop now and then, each hop lower and slower than the one before.
class UI_ObjectShake : public engine::component {
public:
    engine::node target = self();
    float minInterval = 0.5f;
    float maxInterval = 1.5f;
    float moveDuration = 0.08f;
    float returnDuration = 0.15f;
    float durationRandomness = 0.2f;
    float minAmplitude = 4;
    float maxAmplitude = 10;
    int bounces = 3;
    float damping = 0.6f;
    float speedDamping = 1.25f;
    float bounceGap = 0.02f;
    engine::easing moveCurve = engine::ease::smooth;
    engine::easing returnCurve = engine::ease::smooth;
    bool useUnscaledTime = true;

private:
    void on_enable() override;
    void on_disable() override;
    engine::task<> ShakeLoop();
    engine::task<> Wait(float seconds);
    engine::task<> Animate(engine::vec2 to, float seconds, engine::easing curve);
    float RandomizeDuration(float seconds) const;

    engine::vec2 _basePosition;
    engine::flow _routine;
    engine::tween _move;
};

/// Turns a node steadily, in degrees a second: `z` anticlockwise in the screen, `x` and `y` out of it.
class Rotate : public engine::component {
public:
    float x = 0;
    float y = 0;
    float z = 0;

private:
    void on_update() override;

    engine::vec2 m_tilt;
};

/// Keeps an effect on the leading edge of a filling bar.
class UIFillEndFollower : public engine::component {
public:
    engine::node fillRect;
    engine::image fillImage;
    engine::node fxAnchor;
    float xOffset = 0;

private:
    void on_after_update() override;
};

/// Drops particles behind their siblings while some other control lies over their area, which is a TouchArea.
class ParticleDropWhenCoveredByUI : public engine::component {
public:
    bool Covered() const;

    engine::node area = self().parent();
    int delta = -10;
    float inset = 6;

private:
    void on_after_update() override { self().set("z", baseOrder + (Covered() ? delta : 0)); }

    double baseOrder = self().get_number("z");
};

} // namespace orvanta

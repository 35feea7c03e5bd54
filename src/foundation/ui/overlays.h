#pragma once

#include "foundation/ui/base_controller.h"

#include <functional>

namespace orvanta {

/// Fades its node in or out in half a second.
class image_fader_controller : public engine::component {
public:
    engine::task<> show() { return fade_to(1); }
    engine::task<> hide() { return fade_to(0); }

private:
    engine::task<> fade_to(float opacity);
};

/// Lies over its siblings while it is shown, and takes their taps. It starts hidden.
class ui_block : public base_controller {
public:
    ui_block() { hide(); }

    bool is_shown() const { return is_active(); }
    void show() const;
    void hide() const { set_active(false); }
};

/// Fades its child "m_image" in over its siblings, and out again. It starts hidden.
class tint : public base_controller {
public:
    tint() { set_active(false); }

    engine::task<> show(float duration, std::function<void()> on_ready = {}) {
        return fade(true, duration, std::move(on_ready));
    }
    engine::task<> hide(float duration, std::function<void()> on_ready = {}) {
        return fade(false, duration, std::move(on_ready));
    }

private:
    engine::task<> fade(bool in, float duration, std::function<void()> on_ready);

    engine::node m_image = bind("m_image");
};

/// Blurs the picture on its node; 0 is sharp.
class raw_image_blur : public engine::component {
public:
    raw_image_blur() { set_blur_strength(0); }

    void set_blur_strength(float strength) const { m_raw_image.set_blur(strength * c_units_per_strength); }
    float get_blur_strength() const { return m_raw_image.blur() / c_units_per_strength; }

private:
    static constexpr float c_units_per_strength = 4;

    engine::image m_raw_image = self();
};

} // namespace orvanta

/*
 * Runs the fades of full overlays and raises them above their siblings.
 */
#include "foundation/ui/overlays.h"

#include "engine/tween.h"

namespace orvanta {

engine::task<> image_fader_controller::fade_to(float opacity) {
    engine::tween::kill_all(self());
    co_await engine::tween::fade(self(), opacity, 0.5f);
}

void ui_block::show() const {
    set_active(true);
    self().set_as_last_sibling();
}

engine::task<> tint::fade(bool in, float duration, std::function<void()> on_ready) {
    if (in)
        set_active(true);
    self().set_as_last_sibling();
    engine::tween::kill_all(m_image);
    // A timed fade starts at the opposite end, 0 going in and 1 going out; with duration 0 it
    // starts at its goal, so nothing flashes.
    m_image.set_opacity(in == (duration > 0) ? 0 : 1);
    co_await engine::tween::fade(m_image, in ? 1 : 0, duration);
    set_active(in);
    if (on_ready)
        on_ready();
}

} // namespace orvanta

/*
 * A request only records the wanted state, and a single flow slides the button until what is shown
 * matches it.
 */
#include "shop/window/anchor_button_controller.h"

#include "engine/tween.h"

namespace orvanta {

void anchor_button_controller::request(bool shown) {
    m_is_active = shown;
    if (!m_animation.is_running() && shown != m_anchor_button.is_active())
        m_animation = start(follow_requests());
}

engine::task<> anchor_button_controller::follow_requests() {
    constexpr double c_show_delay = 0.5;
    // Checked again after each slide, so a `hide()` during the delay or the slide in is met by
    // sliding back out.
    while (m_is_active != m_anchor_button.is_active()) {
        if (m_is_active) {
            co_await engine::wait_real_seconds(c_show_delay);
            m_anchor_button.set_active(true);
            co_await engine::tween::shift(m_anchor_button, {m_anchor_button.size().x, 0}, c_anchor_animation_duration)
                .with_ease(engine::ease::out_back);
        } else {
            co_await engine::tween::shift(m_anchor_button, {}, c_anchor_animation_duration)
                .with_ease(engine::ease::linear);
            m_anchor_button.set_active(false);
        }
    }
}

void anchor_button_controller::reset() {
    // The flow stops first, as it could otherwise start another slide after the offset is zeroed.
    m_animation.stop();
    engine::tween::kill_all(m_anchor_button);
    m_anchor_button.set_active(false);
    m_anchor_button.set_offset({});
    m_is_active = false;
}

} // namespace orvanta

#pragma once

#include "foundation/ui/base_controller.h"

namespace orvanta {

/// The strip of an event world whose boost lasts for as long as the player keeps tapping, and then has to cool down.
class click_boost_controller : public base_controller {
public:
    static constexpr auto c_template = "ui/windows/click_boost";

    static bool is_available();
    /// Ends a running boost and starts the cool-down.
    static void on_focus_lost();

private:
    void on_start() override;
    void on_update() override;
    void on_focus_changed(bool focused) override;

    static void start_boost();
    void on_tap();
    void update_ui() const;

    engine::button m_click_button = bind("m_click_button");
    engine::button m_start_button = bind("m_start_button");
    engine::button m_hint_button = bind("m_hint_button");
    engine::slider m_slider = bind("m_slider");
    engine::node m_run_effect = bind("m_run_effect");
    engine::label m_timer_text = bind("m_timer_text");
    engine::image m_click_boost_image = bind("m_click_boost_image");
    /// Seconds since the last tap that showed an effect.
    float m_timer = 0;
};

} // namespace orvanta

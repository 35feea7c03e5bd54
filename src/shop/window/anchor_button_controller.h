#pragma once

#include "engine/component.h"
#include "engine/widgets.h"

namespace orvanta {

/// A button that slides in from the left edge to point at a row that is out of sight. Its template rests it one
/// width outside the screen.
class anchor_button_controller : public engine::component {
public:
    static constexpr float c_anchor_animation_duration = 0.2f;

    // A slide that is under way ends first, and then the last request is met.
    void show() { request(true); }
    void hide() { request(false); }
    /// At rest at once.
    void reset();

    engine::button m_anchor_button = bind("m_anchor_button");

private:
    void request(bool shown);
    engine::task<> follow_requests();

    bool m_is_active = false;
    engine::flow m_animation;
};

} // namespace orvanta

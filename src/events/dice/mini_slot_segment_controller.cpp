/*
 * Fills one face of the drum and keeps its icon and text centred as a pair. Setting new values
 * re-centres them at once, while fading and blurring leave the position alone.
 */
#include "events/dice/mini_slot_segment_controller.h"

#include <algorithm>

namespace orvanta::dice {

void mini_slot_segment_controller::set_values(std::string_view icon, std::string_view text) {
    m_icon.set_source(icon);
    m_value_text.set_text(text);
    center_visuals_horizontally();
}

void mini_slot_segment_controller::set_icon_visibility(float alpha, bool enabled) const {
    m_icon.set_active(enabled);
    m_icon.set_opacity(alpha);
}

void mini_slot_segment_controller::set_text_visibility(float alpha, bool enabled) const {
    m_value_text.set_active(enabled);
    m_value_text.set_opacity(alpha);
}

void mini_slot_segment_controller::set_blur(float radius) const {
    m_icon.set_blur(radius);
    m_face.set_blur(radius);
}

void mini_slot_segment_controller::center_visuals_horizontally() const {
    // Measuring starts from the initial position, so shifts from earlier values don't add up; the
    // forced layout lets the bounds below reflect the new icon and text.
    m_visuals_root.set_position(m_visuals_root_initial_local_position);
    engine::force_layout();
    const engine::node face = self();
    // The text covers its letters, not its whole box: a left-aligned label is as wide as its content.
    float low = 0;
    float high = 0;
    bool any = false;
    const auto cover = [&](float from, float to) {
        low = any ? std::min(low, from) : from;
        high = any ? std::max(high, to) : to;
        any = true;
    };
    // An icon without a source is left out, or its box would pull the text off centre.
    if (!m_icon.source().empty()) {
        const engine::rect box = m_icon.bounds_in(face);
        if (box.width > 0)
            cover(box.x, box.right());
    }
    if (!m_value_text.text().empty()) {
        const engine::rect box = m_value_text.bounds_in(face);
        const float width = m_value_text.has("contentWidth")
                                ? std::min(static_cast<float>(m_value_text.get_number("contentWidth")), box.width)
                                : box.width;
        if (width > 0)
            cover(box.x, box.x + width);
    }
    if (!any)
        return;
    const float centre = m_center_point.bounds_in(face).center().x;
    // If icon and text cover 10 to 130 and the face's middle is at 80, their own middle is 70 and
    // the shift is 10.
    const float shift = centre - (low + high) * c_visuals_center_multiplier;
    m_visuals_root.set_position(m_visuals_root_initial_local_position + engine::vec2{shift, 0});
}

} // namespace orvanta::dice

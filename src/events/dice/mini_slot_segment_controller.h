#pragma once

#include "engine/geometry.h"
#include "engine/widgets.h"
#include "foundation/ui/base_controller.h"

#include <string_view>

namespace orvanta::dice {

/// One face of the mini slot's drum: an icon and an amount, centred together over the face's middle.
///
/// Its template has "m_visuals" (which carries "m_icon" and "m_value"), the mark "m_center" and may have the face's
/// picture "m_face".
class mini_slot_segment_controller : public base_controller {
public:
    static constexpr float c_visuals_center_multiplier = 0.5f;

    /// Shows the picture (none for the empty text) and the text, and centres them.
    void set_values(std::string_view icon, std::string_view text);
    void set_icon_visibility(float alpha, bool enabled) const;
    void set_text_visibility(float alpha, bool enabled) const;
    void set_visibility(float alpha, bool enabled) const {
        set_icon_visibility(alpha, enabled);
        set_text_visibility(alpha, enabled);
    }
    /// Moves icon and text together sideways, so that the middle of what they cover lies over the face's middle.
    void center_visuals_horizontally() const;
    /// The blur of the turning drum, in design units.
    void set_blur(float radius) const;

    std::string text() const { return m_value_text.text(); }
    std::string icon() const { return m_icon.source(); }
    float alpha() const { return m_value_text.opacity(); }
    bool is_shown() const { return m_value_text.is_active(); }

private:
    void on_create() override { m_visuals_root_initial_local_position = m_visuals_root.position(); }

    engine::node m_visuals_root = bind("m_visuals");
    engine::node m_center_point = bind("m_center");
    engine::image m_icon = bind("m_icon");
    engine::image m_face = self().find("m_face");
    engine::label m_value_text = bind("m_value");
    engine::vec2 m_visuals_root_initial_local_position;
};

} // namespace orvanta::dice

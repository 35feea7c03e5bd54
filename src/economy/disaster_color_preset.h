#pragma once

#include "engine/geometry.h"

#include <string_view>

namespace orvanta {

/// The colours of a world, or of a business that crystals have upgraded.
struct disaster_color_preset {
    struct preset {
        engine::color m_color;
        bool m_override_color = true;
        bool m_override_alpha = true;

        engine::color get_modified_color(engine::color base) const;
    };

    preset m_level_progress_fill;
    preset m_level_progress_back;
    preset m_level_up_button;
    preset m_progress_fill;
    preset m_background_panel;
    preset m_bottom_panel_buttons;
    preset m_bottom_selected_panel_buttons;
    preset m_event_header;
    preset m_upgrades_managers_button_text;

    /// Reads a JSON resource of the form {"m_progress_fill": "#62ec96", ...}. "#rrggbb" keeps the alpha of what it is
    /// applied to and "#aarrggbb" replaces it; an entry that is left out changes nothing.
    static disaster_color_preset load(std::string_view path);
};

} // namespace orvanta

/*
 * Reads a set of optional colours from JSON and applies each over a base colour.
 */
#include "economy/disaster_color_preset.h"

#include "engine/resources.h"

#include <nlohmann/json.hpp>

#include <string>

namespace orvanta {

engine::color disaster_color_preset::preset::get_modified_color(engine::color base) const {
    engine::color result = m_override_color ? m_color : base;
    // Alpha is chosen apart from the colour, so "#rrggbb" can replace the colour and keep the
    // base's alpha.
    result.a = m_override_alpha ? m_color.a : base.a;
    return result;
}

disaster_color_preset disaster_color_preset::load(std::string_view path) {
    // A resource that is absent reads as an empty object, which leaves all colours alone;
    // malformed JSON throws.
    const auto colors = nlohmann::json::parse(engine::resources::optional_text(path).value_or("{}"));
    const auto read = [&colors](const char* key) -> preset {
        const std::string hex = colors.value(key, "");
        if (hex.empty())
            return {.m_override_color = false, .m_override_alpha = false};
        // The sizeof counts the closing null, so it is 8: "#rrggbb" has 7 characters and fails the
        // test, "#aarrggbb" has 9 and passes.
        return {.m_color = engine::color::from_hex(hex), .m_override_alpha = hex.size() > sizeof "#rrggbb"};
    };
    return {
        .m_level_progress_fill = read("m_level_progress_fill"),
        .m_level_progress_back = read("m_level_progress_back"),
        .m_level_up_button = read("m_level_up_button"),
        .m_progress_fill = read("m_progress_fill"),
        .m_background_panel = read("m_background_panel"),
        .m_bottom_panel_buttons = read("m_bottom_panel_buttons"),
        .m_bottom_selected_panel_buttons = read("m_bottom_selected_panel_buttons"),
        .m_event_header = read("m_event_header"),
        .m_upgrades_managers_button_text = read("m_upgrades_managers_button_text"),
    };
}

} // namespace orvanta

#include "screens/main/bottom_panel_button_controller.h"

#include "economy/logic.h"

namespace orvanta {

void bottom_panel_button_controller::select(bool selected) {
    const disaster_color_preset& colors = logic::current().m_world_color_preset;
    // The world's colour falls on the icon as well as on the caption.
    const auto& ink = selected ? colors.m_bottom_selected_panel_buttons : colors.m_bottom_panel_buttons;
    m_selected = selected;
    self().set("selected", selected);
    self().set("ink", ink.get_modified_color(self().get_color("ink")));
    self().set("tint", ink.get_modified_color(self().get_color("tint")));
}

} // namespace orvanta

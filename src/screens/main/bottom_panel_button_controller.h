#pragma once

#include "engine/component.h"
#include "engine/widgets.h"

namespace orvanta {

/// One button of the bottom bar. While its window is open it is wider and its icon larger.
class bottom_panel_button_controller : public engine::component {
public:
    void select(bool selected);
    /// Kept here as well, since the main screen asks in every frame.
    bool is_selected() const { return m_selected; }
    /// An unavailable button keeps its place in the bar, and shows nothing in it.
    void available(bool is_available) const { m_inner.set_active(is_available); }

    engine::button m_button = self();
    engine::node m_notification = bind("m_notification");

private:
    void on_start() override { select(self().get_bool("selected")); }

    engine::node m_inner = bind("m_inner");
    bool m_selected = false;
};

} // namespace orvanta

#pragma once

#include "engine/component.h"
#include "engine/widgets.h"

namespace orvanta {

/// One button of the bottom bar. While its window is open it is wider and its icon larger.
class bottom_panel_button_controller : public engine::component {
public:
    void select(bool selected);
    bool is_selected() const { return self().get_bool("selected"); }
    /// An unavailable button keeps its place in the bar, and shows nothing in it.
    void available(bool is_available) const { m_inner.set_active(is_available); }

    engine::button m_button = self();
    engine::node m_notification = bind("m_notification");

private:
    void on_start() override { select(is_selected()); }

    engine::node m_inner = bind("m_inner");
};

} // namespace orvanta

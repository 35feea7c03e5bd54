#pragma once

#include "foundation/ui/controllers_holder.h"
#include "foundation/ui/window_controller.h"

namespace orvanta {

/// Base of the panels that the bottom bar opens. Its template is a kit `Panel`.
class sliding_window : public window_controller {
public:
    static constexpr auto c_layer = controllers_holder::layer::panels;

    /// Deselects the bottom bar, slides out and then gives an interstitial its chance.
    engine::task<> hide();

protected:
    sliding_window() : window_controller(window_slide_animators) {}

    /// Drops the bindings of the last showing, and binds the close button.
    void restart_bindings();
    /// As the window begins to slide out.
    virtual void on_hiding() {}
    /// Once it has slid out, unless it was opened again on its way.
    virtual void on_hidden() {}

    engine::button m_close_button = bind("m_close");
};

} // namespace orvanta

#pragma once

#include "foundation/ui/window_controller.h"

#include <functional>
#include <string_view>

namespace orvanta {

/// A popup of short cuts to the other windows. The bottom bar has taken its place, and nothing opens it.
class menu_controller : public window_controller {
public:
    static constexpr auto c_template = "ui/meta/menu";

    /// Ends as soon as the popup is up.
    engine::task<> show();
    engine::task<> hide() { return disappear(); }
    engine::task<> hide_and_show_dark_energy();

private:
    /// The entry closes the menu.
    void bind_entry(std::string_view name, std::function<void()> action = {});
};

} // namespace orvanta

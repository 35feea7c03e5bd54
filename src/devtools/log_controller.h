#pragma once

#include "foundation/ui/window_controller.h"

#include <string>
#include <vector>

namespace orvanta {

/// A developer's window of the lines logged for it in this run. Each opening is a new window; the lines stay.
class log_controller : public window_controller {
public:
    static constexpr auto c_template = "ui/devtools/log";

    /// Keeps the line while the configuration's `show_log` is on.
    static void add_log(std::string value);
    /// The lines of this run, oldest first.
    static const std::vector<std::string>& texts();

    /// Lists the lines and waits for the close button, then destroys the window.
    engine::task<> show_and_wait();

    /// Opens a new log window over the game scene, when a developer may see it.
    static void open_for_developer();

private:
    engine::node m_item = bind("m_item");
    engine::button m_close_button = bind("m_close");
};

} // namespace orvanta

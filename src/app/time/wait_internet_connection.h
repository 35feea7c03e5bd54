#pragma once

#include "foundation/ui/window_controller.h"

namespace orvanta {

/// Blocks the game while there is no network. It has no button: only the network's return closes it.
class wait_internet_connection : public window_controller {
public:
    static constexpr auto c_template = "ui/startup/wait_internet_connection";
    static constexpr float c_min_close_timeout_sec = 1;

    engine::task<> show_and_wait_connection();
};

} // namespace orvanta

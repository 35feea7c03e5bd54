#pragma once

#include "foundation/ui/window_controller.h"

namespace orvanta {

/// Lets the player choose between the progress on this device and the cloud save that `application` has been handed.
class ask_server_or_local_controller : public window_controller {
public:
    static constexpr auto c_template = "ui/online/server_or_local";

    /// Choosing the cloud enters the first world anew. Keeping the device's progress uploads it, without a wait.
    engine::task<> show_and_wait();

private:
    engine::button m_on_use_server_data = bind("m_on_use_server_data");
    engine::button m_on_use_local_data = bind("m_on_use_local_data");
};

} // namespace orvanta

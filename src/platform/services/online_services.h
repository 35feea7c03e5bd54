#pragma once

#include "engine/task.h"
#include "platform/services/service.h"

#include <string>

namespace platform {

/// The engine's online services, which must be started before the store.
class online_services : public service<online_services> {
public:
    static std::unique_ptr<online_services> make_stand_in();

    /// Returns whether it worked.
    virtual engine::task<bool> initialize(std::string environment) = 0;
};

} // namespace platform

/*
 * An abstract sink for named events, reached through the `instance()` of its base; the parameters
 * of an event are an ordered list of typed values.
 */
#pragma once

#include "platform/services/service.h"

#include <chrono>
#include <string>

namespace platform {

/// Takes named events with parameters.
class analytics_service : public service<analytics_service> {
public:
    static std::unique_ptr<analytics_service> make_stand_in();

    virtual void set_collection_enabled(bool enabled) = 0;
    virtual void set_session_timeout(std::chrono::seconds timeout) = 0;
    virtual void set_user_id(const std::string& id) = 0;
    virtual void log_event(const std::string& name, const parameters& values) = 0;
};

} // namespace platform

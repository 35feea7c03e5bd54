#pragma once

#include "engine/clock.h"
#include "engine/task.h"
#include "platform/services/service.h"

#include <string>

namespace platform {

/// Its notifications come with an alert, a badge and a sound.
struct notification_channel {
    std::string id;
    std::string name;
    std::string description;
};

struct notification {
    std::string channel_id;
    std::string title;
    std::string body;
    std::string small_icon;
    std::string large_icon;
    engine::date_time fire_time;
};

/// The device's scheduler of local notifications. `initialize` and `request_permission` may throw.
class notification_service : public service<notification_service> {
public:
    static std::unique_ptr<notification_service> make_stand_in();

    virtual void initialize(const notification_channel& channel) = 0;
    virtual bool is_allowed() const = 0;
    virtual engine::task<bool> request_permission() = 0;

    virtual void schedule(const notification& planned) = 0;
    /// Both the scheduled and the displayed ones.
    virtual void cancel_all() = 0;
};

} // namespace platform

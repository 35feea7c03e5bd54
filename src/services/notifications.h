#pragma once

#include "engine/task.h"
#include "foundation/reactive/stream.h"

#include <chrono>
#include <string>

namespace orvanta {

/// The reminders that the device shows while the game is in the background.
class notifications {
public:
    static notifications& instance();

    /// Registers the channel and asks for permission, unless the player has refused it before.
    engine::task<> initialize();

    /// Does nothing when the player has switched reminders off, or for a delay below a second.
    void push(std::chrono::duration<double> delay, const std::string& body, const std::string& title = {}) const;
    void clear() const;
    void gather() const { on_gather.send(); }
    /// For the switch in the settings.
    void on_enabled_or_disabled() const;

    /// The moment to push whatever the player should be reminded of.
    empty_stream on_gather;

private:
    engine::task<> request_permission();

    bool m_has_permission = false;
};

} // namespace orvanta

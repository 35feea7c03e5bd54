#pragma once

#include "engine/task.h"
#include "platform/services/service.h"

#include <string>

namespace platform {

/// The device's own service for players and their achievements.
class game_services : public service<game_services> {
public:
    static std::unique_ptr<game_services> make_stand_in();

    virtual engine::task<> authenticate(bool manually) = 0;
    virtual bool is_authenticated() const = 0;
    /// The secret with which the player signs in to an account; empty without a player.
    virtual engine::task<std::string> request_auth_code() = 0;
    // Neither has an effect unless a player is signed in.
    virtual void unlock_achievement(const std::string& id) = 0;
    virtual void show_achievements() = 0;
};

} // namespace platform

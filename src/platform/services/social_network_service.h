#pragma once

#include "engine/event.h"
#include "engine/task.h"
#include "platform/services/service.h"

#include <optional>
#include <string>
#include <vector>

namespace platform {

struct social_access {
    std::string user_id;
    /// A secret: never log it.
    std::string token;
    std::vector<std::string> permissions;
};

struct social_reply {
    /// Empty on success.
    std::string error;
    /// JSON, or the bytes of a PNG picture.
    std::string body;
};

/// A social network: login, the player's profile, sharing and app events.
class social_network_service : public service<social_network_service> {
public:
    static std::unique_ptr<social_network_service> make_stand_in();

    virtual engine::task<> initialize() = 0;
    virtual bool is_initialized() const = 0;
    virtual void activate_app() = 0;
    virtual void set_advertiser_tracking(bool enabled) = 0;
    virtual void log_event(const std::string& name, const parameters& values) = 0;

    /// False when the login was cancelled or failed; an earlier one then still holds.
    virtual engine::task<bool> log_in() = 0;
    virtual void log_out() = 0;
    virtual std::optional<social_access> access() const = 0;

    virtual engine::task<social_reply> graph_get(std::string path) = 0;
    virtual engine::task<social_reply> send_app_request(std::string message) = 0;
    virtual engine::task<social_reply> share_link(std::string link, std::string title, std::string description) = 0;

    /// False while a screen of the service covers the game, then true.
    engine::event<bool> on_game_shown;
};

} // namespace platform

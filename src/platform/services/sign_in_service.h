#pragma once

#include "engine/task.h"
#include "platform/services/service.h"

#include <optional>
#include <string>

namespace platform {

struct account {
    std::string id;
    bool is_anonymous = true;
};

struct credential {
    /// Who vouches for the player: "game_services", "game_center" or "social_network".
    std::string provider;
    std::string secret;
};

/// Player accounts. Whatever fails gives nothing.
class sign_in_service : public service<sign_in_service> {
public:
    static std::unique_ptr<sign_in_service> make_stand_in();

    /// The service keeps it across launches.
    virtual std::optional<account> current_user() const = 0;
    virtual engine::task<std::optional<account>> sign_in_anonymously() = 0;
    virtual engine::task<std::optional<account>> sign_in_with(credential proof) = 0;
    virtual engine::task<std::optional<credential>> game_center_credential() = 0;

    /// A secret: never log it.
    virtual engine::task<std::optional<std::string>> identity_token() = 0;
    virtual engine::task<std::optional<std::string>> installation_id() = 0;
};

} // namespace platform

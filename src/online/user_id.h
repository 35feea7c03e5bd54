#pragma once

#include "app/save/system_data.h"
#include "engine/task.h"
#include "platform/services/sign_in_service.h"

#include <optional>
#include <string>

namespace orvanta {

/// Who the player is to the web service. The game keeps no copy of the id: the sign-in service hands back the same
/// account at every launch.
class user_id {
public:
    using type = user_id_kind;

    static user_id& instance();

    bool is_ready() const { return m_type != type::unknown; }

    /// The sign-in of every launch: the game services' player if there is one, else an anonymous account.
    /// After a failure the id stays empty.
    engine::task<> request_user_id(bool manual_auth);
    engine::task<> request_anonymous_firebase_user_id();

    // Other ways to an id
    engine::task<> request_unique_device_user_id();
    engine::task<> request_facebook_user_id();
    /// Links the account to the game center, and leaves the id as it is.
    engine::task<> request_firebase_user_id_2();
    /// There is no such sign-in on this platform: the player is left without an id.
    void request_apple_user_id();

    // The profile on the social network
    /// Leaves `m_value` and `m_type` alone.
    engine::task<> request_facebook_id_realname_picture(bool do_login);
    /// The path of the picture's file, which is downloaded once.
    engine::task<std::optional<std::string>> get_facebook_user_picture();

    std::string m_value;
    std::string m_facebook_id;
    std::string m_real_name;
    type m_type = type::unknown;
    std::optional<std::string> m_user_picture;
    std::optional<platform::account> m_firebase_user;

    /// Whether a login to the social network also signs in to an account, and whether that account then gives the id.
    bool m_firebase_auth = false;
    bool m_use_firebase_user_id = false;

private:
    void adopt(const platform::account& user, type obtained_by);
    engine::task<bool> sign_in_with_game_services(bool manual_auth);
    engine::task<> load_social_profile();
};

} // namespace orvanta

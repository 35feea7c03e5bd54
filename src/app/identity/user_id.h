#pragma once

#include "app/save/system_data.h"
#include "engine/task.h"
#include "platform/services/sign_in_service.h"

#include <memory>
#include <optional>
#include <string>

namespace orvanta {

/// The outside accounts that an id can also come from: the device's game services and the social network.
/// Start-up hands the real ones to `user_id`; until then there is no player of the game services and no login.
class identity_sources {
public:
    virtual ~identity_sources() = default;

    /// The secret with which the player signs in to an account; empty without a player.
    virtual engine::task<std::string> game_services_auth_code(bool manual_auth);

    // The social network. Each text is empty when there is none to be had.
    virtual bool is_logged_in() { return false; }
    /// Returns the user id.
    virtual engine::task<std::string> login();
    virtual std::string social_user_id() { return {}; }
    /// A secret: never log it.
    virtual std::string social_user_token() { return {}; }
    virtual engine::task<std::string> first_name();
    /// The bytes of a PNG file.
    virtual engine::task<std::optional<std::string>> profile_picture();
};

/// Who the player is to the web service. The game keeps no copy of the id: the sign-in service hands back the same
/// account at every launch.
class user_id {
public:
    using type = user_id_kind;

    static user_id& instance();
    void set_sources(std::unique_ptr<identity_sources> sources) { m_sources = std::move(sources); }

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
    std::unique_ptr<identity_sources> m_sources = std::make_unique<identity_sources>();

    void adopt(const platform::account& user, type obtained_by);
    engine::task<bool> sign_in_with_game_services(bool manual_auth);
    engine::task<> load_social_profile();
};

} // namespace orvanta

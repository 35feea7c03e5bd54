/*
 * Obtains the player's id from one of several sign-ins and keeps it, with its kind, in the shared
 * `user_id`. At launch `request_user_id` tries the game services first and falls back to an
 * anonymous account; both end in `adopt`. The social network has its own path, which can also load
 * a name and a picture and sign in to an account. Failures are logged and reported through empty
 * values or an unknown type, so callers check `is_ready`.
 */
#include "app/identity/user_id.h"

#include "app/config/config.h"
#include "app/save/application.h"
#include "engine/per_run.h"
#include "foundation/data/serializer.h"
#include "foundation/util/debug.h"
#include "platform/device.h"
#include "platform/services/analytics_service.h"

#include <filesystem>

namespace orvanta {
namespace {

platform::sign_in_service& accounts() {
    return platform::sign_in_service::instance();
}

// Logs only whether the token arrived, never the token itself.
engine::task<> request_and_log_firebase_token() {
    const bool arrived = (co_await accounts().identity_token()).has_value();
    debug::log("user_id: {}", arrived ? "the identity token arrived" : "there is no identity token");
}

} // namespace

// The empty code makes `sign_in_with_game_services` return false, which leads `request_user_id` to
// the anonymous account.
engine::task<std::string> identity_sources::game_services_auth_code(bool /*manual_auth*/) {
    co_return std::string();
}

engine::task<std::string> identity_sources::login() {
    co_return std::string();
}

engine::task<std::string> identity_sources::first_name() {
    co_return std::string();
}

engine::task<std::optional<std::string>> identity_sources::profile_picture() {
    co_return std::nullopt;
}

user_id& user_id::instance() {
    return engine::per_run<user_id>();
}

// Account, id and kind change together here, and the developer flag is worked out again because it
// depends on the id.
void user_id::adopt(const platform::account& user, type obtained_by) {
    m_firebase_user = user;
    m_value = user.id;
    m_type = obtained_by;
    application::instance().m_is_developer = config::current().is_developer_id(m_value);
    debug::log("user_id: signed in as {}", m_value);
}

engine::task<> user_id::request_user_id(bool manual_auth) {
    if (!co_await sign_in_with_game_services(manual_auth))
        co_await request_anonymous_firebase_user_id();
    // Started without being awaited, so the sign-in does not wait for the token.
    if (m_firebase_user)
        engine::start(request_and_log_firebase_token());
}

engine::task<bool> user_id::sign_in_with_game_services(bool manual_auth) {
    const std::string auth_code = co_await m_sources->game_services_auth_code(manual_auth);
    // Having no player is an ordinary case, so nothing is logged as an error.
    if (auth_code.empty())
        co_return false;

    auto user = accounts().current_user();
    // A current account that is not anonymous is kept, and the code goes unused. An anonymous one
    // does not count: the player signs in with the code instead.
    if (!user || user->is_anonymous)
        user = co_await accounts().sign_in_with({"game_services", auth_code});
    if (user)
        adopt(*user, type::google_play_games);
    else
        debug::error("user_id: the sign-in through the game services failed");
    co_return user.has_value();
}

engine::task<> user_id::request_anonymous_firebase_user_id() {
    auto user = accounts().current_user();
    // A new anonymous account is made only when there is no current account; otherwise each launch
    // would give the player another id.
    if (!user)
        user = co_await accounts().sign_in_anonymously();
    if (!user) {
        debug::error("user_id: the anonymous sign-in failed");
        co_return;
    }
    adopt(*user, type::anonymous);
    platform::analytics_service::instance().set_user_id(m_value);
}

engine::task<> user_id::request_unique_device_user_id() {
    // The cloud database does not allow these in a path.
    m_value = platform::device::id();
    // Drops the five characters wherever they stand: "a.b#c" becomes "abc".
    std::erase_if(m_value, [](char c) { return std::string_view(".#$[]").find(c) != std::string_view::npos; });
    m_type = type::unique_device_id;
    co_await engine::next_frame();
}

engine::task<> user_id::request_firebase_user_id_2() {
    const auto proof = co_await accounts().game_center_credential();
    // The order matters: `proof` may be dereferenced only after the first test. Both failures
    // share one message.
    if (!proof || !co_await accounts().sign_in_with(*proof))
        debug::error("user_id: the sign-in through the game center failed");
}

void user_id::request_apple_user_id() {
    // With the type unknown, `is_ready` turns false even if another sign-in had succeeded before.
    m_value.clear();
    m_type = type::unknown;
}

engine::task<> user_id::request_facebook_user_id() {
    if (m_sources->is_logged_in())
        m_facebook_id = m_sources->social_user_id();
    else
        m_facebook_id = co_await m_sources->login();

    m_value = m_facebook_id;
    // The kind follows from the id: an empty login gives unknown, which is what the `is_ready`
    // test below detects. The earlier id is already overwritten by then.
    m_type = m_value.empty() ? type::unknown : type::login_with_facebook;
    if (!is_ready()) {
        debug::error("user_id: the login to the social network failed");
        co_return;
    }
    co_await load_social_profile();

    // Without this flag the social id is final and no account is touched.
    if (!m_firebase_auth)
        co_return;
    m_firebase_user = co_await accounts().sign_in_with({"social_network", m_sources->social_user_token()});
    // If the account sign-in fails, `m_value` stays the social id. If it succeeds and the flag is
    // set, the account's id replaces it, while `m_type` remains `login_with_facebook`.
    if (m_firebase_user && m_use_firebase_user_id)
        m_value = m_firebase_user->id;
}

// Without `do_login` an existing session is used, and without a session nothing changes. A login
// that gives no id ends the work with `m_facebook_id` empty.
engine::task<> user_id::request_facebook_id_realname_picture(bool do_login) {
    if (do_login) {
        m_facebook_id = co_await m_sources->login();
        if (m_facebook_id.empty())
            co_return;
    }
    if (!m_sources->is_logged_in())
        co_return;
    m_facebook_id = m_sources->social_user_id();
    co_await load_social_profile();
}

engine::task<> user_id::load_social_profile() {
    // A missing picture leaves the previous path in place, whereas the name is overwritten even by
    // an empty one.
    if (auto picture = co_await get_facebook_user_picture())
        m_user_picture = std::move(picture);
    m_real_name = co_await m_sources->first_name();
}

engine::task<std::optional<std::string>> user_id::get_facebook_user_picture() {
    if (m_facebook_id.empty())
        co_return std::nullopt;
    const std::string file = platform::device::data_folder() + "/user_picture.png";
    // This overload reports errors through the code instead of throwing, so a path that cannot be
    // checked counts as absent and the download goes ahead.
    if (std::error_code unreadable; std::filesystem::exists(file, unreadable))
        co_return file;

    const auto picture = co_await m_sources->profile_picture();
    if (!picture) {
        debug::log("get_facebook_user_picture: there is no picture");
        co_return std::nullopt;
    }
    // A failed write must not break the login that asked for the picture, so it is logged and
    // answered like a missing picture.
    try {
        serializer::detail::write_file(file, *picture, false);
    } catch (const std::exception& failure) {
        debug::error("get_facebook_user_picture: {}", failure.what());
        co_return std::nullopt;
    }
    co_return file;
}

} // namespace orvanta

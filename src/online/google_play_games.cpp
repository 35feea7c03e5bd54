/*
 * Wraps the platform's game services so that achievements are left alone while nobody is signed
 * in, and signing in yields a server auth code.
 */
#include "online/google_play_games.h"

#include "foundation/text/strings.h"
#include "foundation/util/debug.h"
#include "platform/services/game_services.h"

namespace orvanta::google_play_games {

using platform::game_services;

bool is_authenticated() {
    return game_services::instance().is_authenticated();
}

engine::task<std::string> authenticate_and_request_server_side_access(bool manual_auth) {
    debug::log("is_authenticated(0):{}", strings::title_case(is_authenticated()));
    co_await game_services::instance().authenticate(manual_auth);
    debug::log("is_authenticated(2):{}", strings::title_case(is_authenticated()));
    // The outcome of authenticate is read from the service's state after the wait, so a sign-in
    // that failed or was declined ends here with an empty code.
    if (!is_authenticated())
        co_return "";
    co_return co_await game_services::instance().request_auth_code();
}

void show_achievements_ui() {
    if (is_authenticated())
        game_services::instance().show_achievements();
}

void complete_basic_achievement(const std::string& id) {
    if (is_authenticated())
        game_services::instance().unlock_achievement(id);
}

} // namespace orvanta::google_play_games

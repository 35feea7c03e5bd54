/*
 * Passes the economy's requests on to whatever the main screen and the game have registered for
 * this run. Each call looks its hook up anew, so a hook may be set, replaced or cleared between
 * calls.
 */
#include "economy/screen.h"

#include "app/time/network_time.h"
#include "app/time/wait_internet_connection.h"
#include "engine/per_run.h"
#include "foundation/ui/controllers_holder.h"

namespace orvanta::economy_screen {
namespace {

// Kept apart from `hooks`, so that replacing the screen's table leaves these two windows in place.
struct windows_of_run {
    std::function<engine::task<>()> connection;
    reward_window_opener rewards;
};

} // namespace

hooks& screen() {
    return engine::per_run<hooks>();
}

std::function<engine::task<>()>& connection_window() {
    return engine::per_run<windows_of_run>().connection;
}

reward_window_opener& reward_window() {
    return engine::per_run<windows_of_run>().rewards;
}

bool has_focus() {
    const auto& ask = screen().has_focus;
    // An unset hook answers true, so rules that wait for focus are not held up without a screen.
    return !ask || ask();
}

bool is_free() {
    const auto& ask = screen().is_free;
    return !ask || ask();
}

void show_unlock(int business_index, const std::string& text) {
    if (const auto& show = screen().show_unlock)
        show(business_index, text);
}

void show_rewards(const reward_collection& rewards, bool interstitial_after, std::function<void()> on_gathered) {
    // Both the popup layer and an opener are needed. The opener then takes over `on_gathered`;
    // otherwise it runs here, so the caller's next step is not lost.
    if (popups2::instance() && reward_window())
        reward_window()(rewards, interstitial_after, std::move(on_gathered));
    else if (on_gathered)
        on_gathered();
}

void show_game_over() {
    if (const auto& show = screen().show_game_over)
        show();
}

void show_investors_offer() {
    if (const auto& show = screen().show_investors_offer)
        show();
}

void show_permanent_no_ads_pass() {
    if (const auto& show = screen().show_permanent_no_ads_pass)
        show();
}

engine::task<> wait_for_connection() {
    if (popups2::instance() && connection_window())
        co_await connection_window()();
    else
        co_await engine::wait_until(internet_connection::valid);
}

} // namespace orvanta::economy_screen

/*
 * Opens the entry windows of the big events and the rewards of their leaderboards over the main
 * screen. A pass at the start and an endless loop both walk big_event_kinds(), filter the kinds
 * with the helpers below and end in show_big_event_banner. A second loop captures leaderboard
 * rewards and shows them. The two loops meet in the pending reward: while there is one, the banner
 * loop opens nothing, so the result of a round comes before the next entry window.
 */
#include "screens/main/disasters_controller.h"

#include "app/save/application.h"
#include "economy/logic.h"
#include "events/big/big_event_kinds.h"
#include "events/big/big_events_api.h"
#include "events/big/enter_big_event_controller.h"
#include "events/big/slot_leaderboard_popups.h"
#include "foundation/ui/controllers_holder.h"

namespace orvanta {
namespace {

using big_event_type = big_events_api::big_event_type;

constexpr double c_tick_seconds = 0.1;

bool is_switched_on(big_event_type type) {
    return logic::is_big_event_enabled(type);
}

bool is_current_or_announced(big_event_type type) {
    big_events_api& api = big_events_api::instance();
    return api.current_event_type() == type || api.is_event_announce_active(type);
}

/// Once a round while it runs, once a run while it is announced; and again while its first entry is still to come.
bool is_banner_wanted(big_event_type type) {
    big_events_api& api = big_events_api::instance();
    // With the banner already shown, a tutor stage of 0 or less still asks for it, but just for
    // the event that is running, not for one that is announced.
    return !api.was_enter_banner_shown(type) ||
           (api.get_event_tutor_stage(type) <= 0 && api.current_event_type() == type);
}

} // namespace

engine::task<> disasters_controller::show_big_event_banner(big_event_type type) {
    // The callers wait before they come here and the event may end meanwhile, so its state is
    // asked once more.
    if (!is_current_or_announced(type))
        co_return;
    big_events_api::instance().mark_enter_banner_shown();
    co_await show_big_event_entry(type);
}

engine::task<> disasters_controller::try_show_big_event_banners_on_start() {
    if (application::common().tutorial)
        co_return;
    for (const big_event_kind& kind : big_event_kinds()) {
        const big_event_type type = kind.type;
        // Stricter than the tick loop: a banner that was shown once is not repeated here for a
        // first entry still to come.
        if (!is_switched_on(type) || !is_current_or_announced(type) ||
            big_events_api::instance().was_enter_banner_shown(type))
            continue;
        co_await engine::wait_seconds(c_delay_before_showing_startup_popup);
        co_await main_screen_only();
        co_await show_big_event_banner(type);
    }
}

engine::task<> disasters_controller::tick_big_event_banners() {
    const auto main_screen_free = [this] {
        return is_main_screen_only() && !big_events_api::instance().has_any_pending_leaderboard_reward();
    };
    for (;;) {
        co_await engine::wait_seconds(c_tick_seconds);
        // The loop goes on ticking while the startup windows are up, but leaves the screen to
        // them.
        if (m_is_showing_startup_windows)
            continue;
        // The check may make the round of a week that began while the player was away, and the banner is a window:
        // neither goes in the frame in which the player is back, nor both in one frame.
        co_await engine::next_frame();
        for (const big_event_kind& kind : big_event_kinds()) {
            const big_event_type type = kind.type;
            big_events_api& api = big_events_api::instance();
            if (!is_switched_on(type) || api.has_any_pending_leaderboard_reward() || !is_current_or_announced(type) ||
                !is_banner_wanted(type) || is_big_event_window_shown(type))
                continue;
            co_await engine::wait_until(main_screen_free);
            co_await engine::next_frame();
            // Another window may have opened in the frame given up above, so the screen must be
            // found free a second time.
            co_await engine::wait_until(main_screen_free);
            co_await show_big_event_banner(type);
        }
    }
}

engine::task<> disasters_controller::tick_leaderboard_reward_activities() {
    for (;;) {
        co_await engine::wait_seconds(c_slot_leaderboard_activity_tick_interval);
        co_await show_pending_leaderboard_rewards();
    }
}

engine::task<> disasters_controller::show_pending_leaderboard_rewards() {
    // Awaited one after another, so a second reward waits until the window of the first is closed.
    for (const big_event_kind& kind : big_event_kinds())
        co_await try_show_pending_leaderboard_reward(kind.type);
}

engine::task<> disasters_controller::try_show_pending_leaderboard_reward(big_event_type type) {
    big_events_api& api = big_events_api::instance();
    // Captured before the wait for the main screen, so that has_any_pending_leaderboard_reward can
    // hold back the other windows from this moment on.
    api.ensure_leaderboard_reward_captured(type);
    if (!api.has_pending_leaderboard_reward(type))
        co_return;
    co_await main_screen_only();
    const auto popup = window<slot_leaderboard_reward_popup>();
    popup->init(type, big_events_api::instance().get_leaderboard_display_provider(type));
    co_await popup->show_and_wait();
}

bool disasters_controller::is_big_event_window_shown(big_event_type type) {
    return is_big_event_entry_shown(type) || is_big_event_window_open(type);
}

} // namespace orvanta

#include "screens/main/disasters_controller.h"

#include "app/save/application.h"
#include "economy/logic.h"
#include "events/big/big_events_api.h"
#include "events/big/enter_big_event_controller.h"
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
    return !api.was_enter_banner_shown(type) ||
           (api.get_event_tutor_stage(type) <= 0 && api.current_event_type() == type);
}

} // namespace

engine::task<> disasters_controller::show_big_event_banner(big_event_type type) {
    if (!is_current_or_announced(type))
        co_return;
    big_events_api::instance().mark_enter_banner_shown();
    co_await show_big_event_entry(type);
}

engine::task<> disasters_controller::try_show_big_event_banners_on_start() {
    if (application::common().tutorial)
        co_return;
    for (const big_event_type type : {big_event_type::slot, big_event_type::dice}) {
        if (!is_switched_on(type) || !is_current_or_announced(type) ||
            big_events_api::instance().was_enter_banner_shown(type))
            continue;
        co_await engine::wait_seconds(c_delay_before_showing_startup_popup);
        co_await main_screen_only();
        co_await show_big_event_banner(type);
    }
}

engine::task<> disasters_controller::tick_big_event_banners() {
    for (;;) {
        co_await engine::wait_seconds(c_tick_seconds);
        if (m_is_showing_startup_windows)
            continue;
        for (const big_event_type type : {big_event_type::slot, big_event_type::dice}) {
            big_events_api& api = big_events_api::instance();
            if (!is_switched_on(type) || api.has_any_pending_leaderboard_reward() || !is_current_or_announced(type) ||
                !is_banner_wanted(type) || is_big_event_window_shown(type))
                continue;
            co_await engine::wait_until([this] {
                return is_main_screen_only() && !big_events_api::instance().has_any_pending_leaderboard_reward();
            });
            co_await show_big_event_banner(type);
        }
    }
}

bool disasters_controller::is_big_event_window_shown(big_event_type type) {
    return is_big_event_entry_shown(type) || is_big_event_window_open(type);
}

} // namespace orvanta

/*
 * Brings up the main screen in a fixed order and shows the popups that belong to a launch.
 * new_logic settles events and enters the world; start_up reports, repairs and greets, makes the
 * rows and waits for a connection where needed before it lets the popups run. Popups are awaited
 * in turn so that they don't stack, while loops are started alongside. tick_activities and the
 * event loops begin after show_startup_windows has returned, and not at all once a core event has
 * triggered a change of world.
 */
#include "screens/main/disasters_controller.h"

#include "app/config/config.h"
#include "app/context/game_covers.h"
#include "app/save/application.h"
#include "app/time/network_time.h"
#include "economy/logic.h"
#include "events/big/big_events_api.h"
#include "events/core/event_settlement.h"
#include "events/core/feature_popups.h"
#include "foundation/text/strings.h"
#include "foundation/ui/controllers_holder.h"
#include "foundation/util/debug.h"
#include "platform/settings.h"
#include "screens/main/after_offline_controller.h"
#include "screens/main/game_over_controller.h"
#include "services/measurement/analytics.h"
#include "services/notifications.h"
#include "shop/smart_offers/smart_offers_api.h"

#include <utility>

namespace orvanta {
namespace {

void report_installer() {
    const std::string installer = platform::settings::text("device/installer");
    debug::log("installer: {}", installer);
    // Dots and spaces become underscores and letters go lower case, so "Some.App Store" is sent as
    // "installer_name_some_app_store".
    analytics::log_event("installer_name_" + strings::ascii_lower(strings::replace_all(
                                                 strings::replace_all(installer, ".", "_"), " ", "_")));
}

void report_damaged_documents() {
    constexpr std::pair<bool application::*, const char*> c_flags[] = {
        {&application::m_prev_loading_system, "prev_loading_system"},
        {&application::m_prev_loading_common, "prev_loading_common"},
        {&application::m_prev_loading_world, "prev_loading_world"},
        {&application::m_prev_corrupted_system, "prev_corrupted_system"},
        {&application::m_prev_corrupted_common, "prev_corrupted_common"},
        {&application::m_prev_corrupted_world, "prev_corrupted_world"},
    };
    // The exchange clears each flag as it is read, so a second call sends nothing until a flag is
    // raised again.
    for (const auto& [flag, name] : c_flags)
        if (std::exchange(application::instance().*flag, false))
            analytics::log_event(name);
}

/// Older versions counted "no multiplier" as 1.
void repair_old_world() {
    world_data& world = application::world();
    if (world.permanent_multipliers == 1)
        world.permanent_multipliers = 0;
}

void greet_player() {
    common_data& common = application::common();
    // Zero means the game was never opened before. A returning player who is in an event world
    // gets neither initialization.
    if (common.first_open_time == 0) {
        common.first_open_time = network_time::now_seconds();
        smart_offers_api::instance().initialize_for_new_player();
    } else if (!common.is_game_event()) {
        smart_offers_api::instance().initialize_for_old_player();
    }
}

} // namespace

// Events are settled and the cycles reconciled before enter_world, so the world is entered with
// that work already done.
void disasters_controller::new_logic() {
    event_settlement::settle_at_start();
    big_events_api::instance().reconcile_cycles_after_duration_change();
    big_events_api::instance().ensure_live_mechanics_recorded();
    logic::enter_world();
    listen_to_smart_offers();
}

engine::task<> disasters_controller::start_up() {
    report_installer();
    set_up_event_banners();
    repair_old_world();
    greet_player();
    bind_buttons();
    create_rows();

    logic& rules = logic::current();
    // Online at the launch, the main screen comes up in the frame that made its rows. A change of world ends its own
    // flow only in the next frame, and a change asked for before then would be lost.
    if (!internet_connection::valid() || application::instance().m_is_world_scene_loading)
        co_await rules.wait_internet();
    // Started, not awaited: it keeps running beside the rest of the start.
    start(rules.wait_internet_loop());
    m_game_initialized = true;
    build_windows_ahead();
    notifications::instance().on_gather.subscribe(m_subscriptions, [this] { gather_notifications(); });
    if (game_covers::instance().hide)
        game_covers::instance().hide();
    report_damaged_documents();

    rules.core_tick();
    if (application::world().pending_offline_money > 0) {
        // The rules stay paused while the popup is open and resume once it closes, before any
        // offer is tried.
        rules.m_paused = true;
        co_await window<after_offline_controller>()->show_and_wait(true);
        rules.m_paused = false;
        rest_unasked_offers();
    }
    co_await try_show_startup_offers();
    co_await try_show_startup_permanent_no_ads_pass_offer();
    co_await main_screen_only();
    co_await try_show_core_event_reward_popups();
    // The world is about to be replaced, so none of the loops below may start on this screen.
    if (m_core_event_world_change_triggered)
        co_return;

    start(tick_leaderboard_reward_activities());
    co_await show_startup_windows();
    start(tick_activities());
    start(tick_event_related_activities());
    start(tick_event_offer_activities());
    start(tick_big_event_banners());
}

engine::task<> disasters_controller::show_startup_windows() {
    co_await try_show_event_welcome();
    // A welcome that leads to a change of world leaves no room for further windows here.
    if (!application::instance().m_world_changing) {
        co_await show_pending_leaderboard_rewards();
        if (application::common().pending_event_world_index_to_reward == application::invalid_world_index)
            co_await try_show_core_event_enter_window();
        co_await try_show_big_event_banners_on_start();
        co_await try_show_rate_request();
    }
    // Not awaited, so an open game over popup doesn't keep the loops in start_up from starting.
    if (logic::current().is_game_over())
        engine::start(window<game_over_controller>()->show_and_wait());
    m_is_showing_startup_windows = false;
    co_await engine::next_frame();
}

engine::task<> disasters_controller::try_show_rate_request() {
    constexpr std::int64_t c_last_request = 75;
    common_data& common = application::common();
    const std::int64_t session = common.sessions_count;
    const bool is_learning = common.tutorial || common.event_tutorial || common.investors_tutorial;
    // Asks at sessions 25, 50 and 75 only. A session that falls in a tutorial is skipped, not made
    // up for later.
    if (is_learning || !common.show_rate_app || (session != 25 && session != 50 && session != c_last_request))
        co_return;
    // At session 25 or 50 the flag stays true; at 75 it turns false, which ends the requests for
    // good.
    common.show_rate_app = session != c_last_request;
    analytics::log_event(fmt::format("rate_app_shown_{}", session));
    // The player may have opened something during the delay, so the wait for a free moment comes
    // after it.
    co_await engine::wait_seconds(c_delay_before_showing_startup_popup);
    co_await player_is_free();
    co_await window<rate_app_controller>()->show_and_wait();
}

} // namespace orvanta

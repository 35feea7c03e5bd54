#include "events/big/big_event_event_controller_base.h"

#include "app/config/config.h"
#include "app/save/application.h"
#include "app/time/network_time.h"
#include "engine/clock.h"
#include "engine/log.h"
#include "engine/tween.h"
#include "events/big/big_event_provider_interfaces.h"
#include "foundation/reactive/coroutines.h"
#include "foundation/sound/sound_manager.h"
#include "foundation/text/time_text.h"
#include "foundation/ui/number_widgets.h"
#include "screens/main/adventures_tab.h"
#include "screens/main/disasters_controller.h"
#include "screens/main/upgrades_controller.h"

#include <string>

namespace orvanta {

namespace {

/// The player's own taps have nothing to do with this wait: a world that is being left must be gone first.
engine::task<> wait_for_main_world_loading_after_core_event_if_needed() {
    if (!application::common().is_game_event() || !application::common().has_game_event_finished())
        co_return;
    co_await engine::wait_until([] {
        const auto screen = disasters_controller::instance();
        return application::common().is_main_world() && screen && screen->is_main_screen_only();
    });
}

/// As if the player had pressed that bottom button on the main screen.
engine::task<> press_bottom_button(engine::ref<bottom_panel_button_controller> disasters_controller::* which,
                                   bool wait_for_main_world) {
    if (wait_for_main_world)
        co_await wait_for_main_world_loading_after_core_event_if_needed();
    if (const auto screen = disasters_controller::instance())
        ((*screen).*which)->m_button.click();
}

engine::task<> open_upgrades_on_investors() {
    co_await wait_for_main_world_loading_after_core_event_if_needed();
    co_await window<upgrades_controller>()->show(false, upgrades_controller::tab_name::tab_dark_energy);
}

} // namespace

big_event_event_controller_base::big_event_event_controller_base() = default;

std::string big_event_event_controller_base::format_event_countdown(std::int64_t time_left_sec) {
    return helpers::seconds_to_padded_time(time_left_sec, true);
}

void big_event_event_controller_base::refresh_on_show() {
    m_debug_btn.set_active(config::current().developer_build);
    m_factor_tooltip.set_opacity(0);
    m_update_timer = 0;
    update_timer();
    update_offers();
    m_countdown.stop();
    m_countdown = start(update_time_coroutine());
}

void big_event_event_controller_base::on_update() {
    if (m_update_timer < c_update_tick_s) {
        m_update_timer += engine::clock::delta();
        return;
    }
    m_update_timer = 0;
    update_shop_button_notification();
    update_offers();
}

engine::task<> big_event_event_controller_base::update_time_coroutine() {
    while (!m_event_timed_out) {
        co_await engine::wait_seconds(1);
        update_timer();
    }
}

void big_event_event_controller_base::update_timer() {
    const std::int64_t left = current_event_cycle_time_left_sec();
    m_event_timed_out = left <= 0;
    m_timer.set_text(format_event_countdown(left));
}

void big_event_event_controller_base::set_offer_button_visible(const engine::button& button, bool is_visible) {
    if (button.is_active() == is_visible)
        return;
    engine::tween::kill_all(button);
    if (is_visible) {
        button.set_opacity(0);
        button.set_active(true);
        engine::tween::fade(button, 1, c_offer_button_fade_duration);
    } else {
        engine::tween::fade(button, 0, c_offer_button_fade_duration).on_complete([button] {
            button.set_active(false);
        });
    }
}

void big_event_event_controller_base::refresh_offer_button(const engine::button& button, const engine::label& timer,
                                                           bool active, std::int64_t time_left,
                                                           bool& was_visible) const {
    // The countdown starts again only when the button comes back; one that stays keeps counting.
    if (active && !was_visible)
        if (const auto countdown = timer.get<countdown_timer_view>()) {
            const std::int64_t end = network_time::now_seconds() + time_left;
            countdown->initialize([end] { return end; }, countdown_timer_view::format_type::padded, false);
        }
    was_visible = active;
    set_offer_button_visible(button, active);
}

void big_event_event_controller_base::update_offers() {
    i_event_offers_data_provider* provider = offers_data_provider();
    if (!provider)
        return;
    provider->update_trigger_offer_expiry();
    refresh_offer_button(m_trigger_offer_button, m_trigger_offer_timer, provider->get_active_trigger_offer_pack(),
                         provider->get_trigger_offer_time_left_sec(), m_trigger_offer_button_was_visible);
    refresh_offer_button(m_checkout_booster_button, m_checkout_booster_timer, provider->is_checkout_booster_active(),
                         provider->get_checkout_booster_time_left_sec(), m_checkout_booster_button_was_visible);
    if (can_show_checkout_booster_popup(*provider)) {
        m_checkout_booster_popup_show_scheduled = true;
        start(show_checkout_booster_popup_delayed());
    }
}

bool big_event_event_controller_base::can_show_checkout_booster_popup(i_event_offers_data_provider& provider) const {
    return !m_checkout_booster_popup_show_scheduled && is_checkout_booster_popup_show_allowed() &&
           provider.is_checkout_booster_auto_show_available();
}

engine::task<> big_event_event_controller_base::show_checkout_booster_popup_delayed() {
    const engine::scope_guard unscheduled([this] { m_checkout_booster_popup_show_scheduled = false; });
    co_await engine::wait_seconds(c_checkout_booster_popup_delay_s);
    const auto booster_active = [this] {
        i_event_offers_data_provider* provider = offers_data_provider();
        return provider && provider->is_checkout_booster_active();
    };
    co_await engine::wait_until([&] { return is_checkout_booster_popup_show_allowed() || !booster_active(); });
    i_event_offers_data_provider* provider = offers_data_provider();
    if (provider && booster_active() && is_checkout_booster_popup_show_allowed() &&
        provider->try_consume_checkout_booster_auto_show())
        open_checkout_booster();
}

void big_event_event_controller_base::open_trigger_offer_or_shop() {
    i_event_offers_data_provider* provider = offers_data_provider();
    if (!provider)
        return;
    switch (provider->try_trigger_offer()) {
    case trigger_offer_result::generated:
    case trigger_offer_result::already_active: open_trigger_offer(); break;
    case trigger_offer_result::unavailable:
        provider->is_checkout_booster_active() ? open_checkout_booster() : open_shop();
        break;
    }
}

void big_event_event_controller_base::on_factor_changed(int factor) {
    m_hide_tooltip_coroutine.stop();
    m_factor_value.set_text("X" + std::to_string(factor));
    engine::tween::kill_all(m_factor_tooltip);
    engine::tween::fade(m_factor_tooltip, 1, 0.25f).on_complete([this] {
        m_hide_tooltip_coroutine = start(hide_tooltip_in_timeout());
    });
}

engine::task<> big_event_event_controller_base::hide_tooltip_in_timeout() {
    co_await engine::wait_seconds(c_factor_tooltip_seconds);
    engine::tween::fade(m_factor_tooltip, 0, 0.5f);
}

engine::task<> big_event_event_controller_base::play_minigame_transition(std::string mini_game_icon,
                                                                         engine::node mini_game_popup) {
    play_clip(m_transition_sound, false);
    m_minigame_transition_icon.set_source(mini_game_icon);
    m_minigame_transition_popup.set_active(true);
    m_minigame_transition_popup.set_opacity(0);
    engine::tween::fade(m_minigame_transition_popup, 1, 0.2f);
    co_await engine::wait_seconds(c_show_minigame_timeout);
    mini_game_popup.set_active(true);
    co_await engine::wait_seconds(c_show_minigame_transition_time - c_show_minigame_timeout);
    m_minigame_transition_popup.set_active(false);
}

void big_event_event_controller_base::play_clip(const engine::audio_clip& clip, bool looped) {
    m_sound_wait.stop();
    if (!application::system().sounds.data() || !clip)
        return;
    m_sound_wait = AudioSourceExtension::play_clip(m_audio_source, clip, looped);
}

bool big_event_event_controller_base::route_task(std::string_view task_id) {
    const auto screen = disasters_controller::instance();
    const auto then = [this](engine::task<> follow_up) {
        close_for_task();
        coroutines::execute(std::move(follow_up));
        return true;
    };
    const auto close_only = [this] {
        close_for_task();
        return true;
    };
    if (task_id == "watch_ad") {
        go_to_watch_ad_task_location();
        return !is_shown();
    }
    if (task_id == "time_warp")
        return close_only();
    if (task_id == "soft_upgrade")
        return then(press_bottom_button(&disasters_controller::m_upgrades_button, true));
    if (task_id == "currency_options_investors")
        return then(open_upgrades_on_investors());
    if (task_id == "earn_cryptocoin") {
        if (application::common().is_game_event())
            return false;
        return then(press_bottom_button(&disasters_controller::m_multivers_button, false));
    }
    if (task_id == "pick_up_investors_times")
        return then(press_bottom_button(&disasters_controller::m_time_travel_button, true));
    if (task_id == "unlock_all")
        return then(press_bottom_button(&disasters_controller::m_statistics_button, true));
    if (task_id == "reward_in_event") {
        if (application::common().world_index >= application::events_start_index)
            return close_only();
        const int event_world = screen ? screen->on_current_event_set.data() : -1;
        if (event_world < 0)
            return false;
        application::instance().m_event_last_placement_open = core_event_last_placement_open_name();
        m_subscriptions.pause_for_seconds(0.25f);
        screen->m_subscriptions.cancel();
        coroutines::execute(application::instance().change_world(event_world, true));
        return false;
    }
    // "make_spins" only closes the tasks popup, which the popup does itself; the rest go nowhere.
    return false;
}

} // namespace orvanta

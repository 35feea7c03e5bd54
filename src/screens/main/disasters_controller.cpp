/*
 * Carries the main screen through its life: on_create registers it and sets up its parts, on_start
 * begins the start-up task, and on_update ticks the economy. What the player sees is refreshed
 * apart from that, by a small component that calls update_ui and can rest while the ticking goes
 * on. on_focus notes when the player left and hands leaving and returning on to the logic. The
 * checks and waits at the end tell whether a popup would find the screen free.
 */
#include "screens/main/disasters_controller.h"

#include "app/config/config.h"
#include "app/save/application.h"
#include "app/time/network_time.h"
#include "economy/logic.h"
#include "engine/per_run.h"
#include "engine/scenes.h"
#include "events/core/event_widgets.h"
#include "events/core/feature_popups.h"
#include "foundation/localization/localization.h"
#include "foundation/reactive/button_extensions.h"
#include "foundation/sound/sounder2.h"
#include "foundation/ui/controllers_holder.h"
#include "foundation/ui/number_widgets.h"
#include "foundation/util/debug.h"
#include "screens/meta/side_buttons_manager.h"
#include "screens/meta/tutorial/tutorial.h"
#include "services/ads/ads.h"
#include "services/notifications.h"

#include <algorithm>
#include <array>
#include <utility>

namespace orvanta {

namespace {

/// The main screen's own texts, bars and payouts, which only show: they rest under a window that hides the screen.
class main_screen_looks : public engine::component {
public:
    // The resting belongs to this component alone. Were update_ui called from the screen's own
    // on_update, either the texts would be written under a covering window or the economy would
    // stop with them.
    explicit main_screen_looks(disasters_controller& screen) : m_screen(screen) { rest_while_covered(); }

private:
    void on_update() override { m_screen.update_ui(has_rested()); }

    // A plain reference, so this component must not outlive the screen.
    disasters_controller& m_screen;
};

} // namespace

engine::ref<disasters_controller> disasters_controller::instance() {
    return engine::per_run<engine::ref<disasters_controller>>();
}

void disasters_controller::on_create() {
    // Comes first, so that whatever the steps below set going can already find this screen through
    // instance().
    engine::per_run<engine::ref<disasters_controller>>() = this;
    fill_economy_screen();
    become_the_main_screen();
    m_energy = attach<number_with_name_ui_controller>("m_energy");
    // On what the screen shows, as its own node holds the windows too.
    m_scroll_rect.add<main_screen_looks>(*this);
    new_logic();
    set_up_bottom_bar();
    dress_for_world();
}

void disasters_controller::on_start() {
    // The start goes on as a task over later frames; on_update ticks the economy without waiting
    // for its end.
    start(start_up());
}

void disasters_controller::on_update() {
    logic::current().core_tick();
}

void disasters_controller::show() {
    m_subscriptions.cancel();
    set_active(true);
}

void disasters_controller::hide() {
    // This also ends the subscription made in set_up_event_banners, so the top banner no longer
    // follows the current event. What must last longer belongs in m_lifetime_subscriptions.
    m_subscriptions.cancel();
    set_active(false);
}

void disasters_controller::dress_for_world() const {
    const logic& rules = logic::current();
    engine::image(bind("m_world_background")).set_source(rules.m_background_sprite);
    // Shared under one name for the whole screen, so widgets need not know the world; a world
    // without a picture of its own gets the energy icon.
    engine::screen::share("coin",
                          rules.m_main_current_sprite.empty() ? "art/icons/energy" : rules.m_main_current_sprite);
    self().set("eventWorld", application::common().is_game_event());

    sounder2& sounds = sounder2::instance();
    const engine::audio_clip music(data_helper::world_path(application::common().world_index, "music"));
    sounds.register_as_music(music);
    sounds.play(music, true);
}

void disasters_controller::update_ui(bool after_rest) {
    const config& settings = config::current();
    const bool shop_has_free_warp =
        settings.use_ad_time_warp_instead_of_gift_time_warp || settings.show_free_gift_time_warp_in_shop;
    // Either setting is enough for the badge, but it goes while the button's own section is
    // selected.
    m_free_time_warp_lable_notification.set_active(shop_has_free_warp && !m_boosts_button->is_selected());
    if (const bool for_ad = logic::current().show_ad_time_warp_in_shop() && !logic::has_no_ads_pass();
        std::exchange(m_shown_warp_for_ad, for_ad) != for_ad)
        m_free_time_warp_lable_notification.set("forAd", for_ad);

    const common_data& common = application::common();
    m_indicators_holder.set_active(!common.tutorial);
    // The profile opens once the first lessons are over, whether or not the tutorial is still running.
    m_profile_button.set_interactable(!common.tutorial && common.tutorial_step > tutorial::hire_manager);
    side_buttons_manager::instance()->set_visibility(!application::common().tutorial);

    // The number of the buy mode is the index here, so the order must match that of the modes. The
    // remainder below keeps a number past the end inside the array: 5 would show the first caption
    // again.
    constexpr std::array c_mode_keys = {"BUY_MODE_X1", "BUY_MODE_X10", "BUY_MODE_X100", "BUY_MODE_NEXT",
                                        "BUY_MODE_MAX"};
    // The language is part of what is compared, or the caption would keep the old words after a
    // switch of language.
    const std::pair buy_mode{static_cast<int>(application::world().upgrade_type), localization::language()};
    if (std::exchange(m_shown_buy_mode, buy_mode) != buy_mode)
        m_upgrade_type_text.set_text(
            localization::localize(c_mode_keys[static_cast<std::size_t>(buy_mode.first) % c_mode_keys.size()]));
    show_payouts(after_rest);
}

void disasters_controller::set_up_event_banners() {
    if (!config::current().use_game_events)
        return;
    // Inside an event's world the strip takes the place of the banner, and nothing below is
    // subscribed.
    if (application::common().is_game_event())
        return event_strip::populate(bind("m_event_strip"));
    on_current_event_set.subscribe(m_subscriptions, [this](int world_index) {
        const bool running = world_index != application::invalid_world_index;
        if (running) {
            // Closing the banner counts for one event only: the next one to be set clears the
            // mark. The mark lives in the application because each change of world makes a new
            // screen, which would forget it.
            application::instance().m_top_event_banner_closed = false;
            m_event_top_banner.set("tint",
                                   logic::load_color_preset(world_index)
                                       .m_background_panel.get_modified_color(m_event_top_banner.get_color("tint")));
            engine::label(m_event_top_banner.child("m_world_name")).set_key(fmt::format("WORLD_NAME_{}", world_index));
            engine::image(m_event_top_banner.child("m_preview"))
                .set_source(data_helper::world_picture(world_index, "preview"));
        }
        // The banner invites to a world that does not exist yet; once it does, or when no event
        // runs, the banner is hidden.
        update_top_banner(running && !world_data::is_world_exists(world_index));
    });
    on_click(bind("m_top_banner_close_button"), [this] {
        application::instance().m_top_event_banner_closed = true;
        update_top_banner(false);
    });
}

void disasters_controller::update_top_banner(bool visible) {
    // The player's closing outranks the caller: after it, even a call with true leaves the banner
    // hidden until the mark is cleared.
    m_event_top_banner.set_active(visible && !application::instance().m_top_event_banner_closed);
}

void disasters_controller::on_focus(bool focus, bool from_pause) {
    debug::log("dis: focus from pause:{}", from_pause);
    // Loss of focus and pause both end up here, so one departure can be reported twice. Only the
    // first report counts; a second would run the logic's leaving or returning again.
    if (m_has_focus == focus)
        return debug::log("dis: focus return == {}", m_has_focus);
    debug::log("dis: focused:{}", focus);
    m_has_focus = focus;
    if (focus)
        return logic::current().on_focus_restored();

    // An earlier time away may still be unpaid, for want of a connection or of the time.
    std::int64_t& left_at = application::world().lost_focus_time;
    // Zero means that no absence is open. If one that began at 1000 is still unpaid when the
    // player leaves again at 5000, the earlier time stays, so the first stretch is not lost. As
    // left_at is a reference, the assignment writes to the world itself.
    if (left_at == 0)
        left_at = application::world().away_since_now();
    debug::log("dis: focus lost time: {}", left_at);
    application::system().last_open_time = network_time::now_seconds();
    // Called last, so that the logic finds both times already written.
    logic::current().on_lost_focus();
}

void disasters_controller::gather_notifications() const {
    // The time is read once, when the lambda is made, so all reminders count from the same moment.
    // An end at 1000 seen at 400 gives a delay of 600 s; one that has passed, or falls on this
    // very second, gives no reminder.
    const auto remind_at = [now = network_time::now_seconds()](std::int64_t time, const char* key) {
        if (now < time)
            notifications::instance().push(std::chrono::seconds(time - now), localization::localize(key));
    };
    remind_at(application::world().speed_multipliers_end_time, "NOTIFICATION_SPEED_BOOST_END");
    remind_at(application::world().profit_multipliers_end_time, "NOTIFICATION_SPEED_PROFIT_END");
    if (logic::current().is_legacy_free_reward_available())
        remind_at(application::common().free_gift_end_time_s, "NOTIFICATION_FREE_REWARD");
}

bool disasters_controller::is_main_screen_only() const {
    const logic& rules = logic::current();
    // A purchase or the rewards after an absence keep the screen busy by their own flags, even
    // while no background is active and no ad is being watched.
    return !background_controller::is_any_active() && !ads::instance().is_watching() && !rules.m_is_purchasing &&
           !rules.m_is_showing_post_offline_rewards;
}

bool disasters_controller::is_tutorial_step_active() const {
    return !application::common().tutorial_name.empty();
}

bool disasters_controller::is_reward_receive_popup_blocked() const {
    return is_window_shown<rate_app_controller>();
}

bool disasters_controller::is_any_main_window_opened() const {
    // An entry without a button is passed over before its is_shown is called.
    return std::ranges::any_of(m_main_windows, [](const main_window& each) { return each.button && each.is_shown(); });
}

engine::wait_until disasters_controller::main_screen_only() const {
    // The condition reads this screen each time it is checked, so the wait must not outlast the
    // screen.
    return engine::wait_until([this] { return is_main_screen_only(); });
}

engine::wait_until disasters_controller::player_is_free() const {
    // Both conditions are tested in the same check. Waiting for one and then for the other would
    // let a window open in between.
    return engine::wait_until([this] { return is_main_screen_only() && !is_tutorial_step_active(); });
}

} // namespace orvanta

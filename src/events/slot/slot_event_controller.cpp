#include "events/slot/slot_event_controller.h"

#include "app/config/config.h"
#include "app/save/application.h"
#include "app/time/network_time.h"
#include "engine/log.h"
#include "events/big/big_events_api.h"
#include "events/big/slot_leaderboard_popups.h"
#include "events/big/slot_offer_popups.h"
#include "events/big/slot_progress_bar.h"
#include "events/big/slot_rewards_popup.h"
#include "events/big/slot_shop_popup.h"
#include "events/big/slot_tasks_popup.h"
#include "events/big/wheel_controller.h"
#include "events/dice/dice_reward_tweener.h"
#include "events/slot/slot_debug_popup.h"
#include "events/slot/slot_live_provider.h"
#include "events/slot/slot_machine_controller.h"
#include "events/slot/slot_minigame_controller.h"
#include "events/slot/slot_reward_panel.h"
#include "events/slot/slot_tutorials_controller.h"
#include "foundation/layout/hold_buttons.h"
#include "foundation/localization/localization.h"
#include "foundation/reactive/coroutines.h"
#include "foundation/sound/sounder2.h"
#include "foundation/text/number_text.h"
#include "foundation/ui/controllers_holder.h"
#include "foundation/ui/number_widgets.h"
#include "services/ads/ads.h"
#include "services/measurement/mmp.h"

namespace orvanta::slot {

using tavrun::common::UI::HoldButton;

namespace {

constexpr float c_hold_for_auto_spin_s = 0.6f;

} // namespace

void slot_reward_popup::on_create() {
    m_gather_btn.on_click().add([this] {
        if (!m_is_closing)
            start(gather());
    });
}

void slot_reward_popup::show(std::int64_t value) {
    m_is_closing = false;
    m_value.set_text(NumberExtensions::ToSpaceSeparatedString(value));
    set_active(true);
    m_card.set_scale(0.7f);
    engine::tween::scale(m_card, 1, 0.3f).with_ease(engine::ease::out_back);
}

engine::task<> slot_reward_popup::gather() {
    m_is_closing = true;
    sounder2::instance().play_button_click();
    co_await ads::instance().watch_interstitial_if_needed_and_wait_async("crypto safe");
    engine::tween::scale(m_card, 0.6f, 0.25f).with_ease(engine::ease::in_back);
    engine::tween::fade(m_card, 0, 0.25f).on_complete([card = m_card] { card.set_opacity(1); });
    co_await engine::wait_seconds(c_close_timeout);
    set_active(false);
}

slot_event_controller::slot_event_controller() = default;

void slot_event_controller::on_create() {
    m_slot_machine = bind("m_machine").add<slot_machine_controller>();
    m_reward_panel = bind("m_reward_panel").add<slot_reward_panel>();
    m_tweener = bind("m_wheel_chips").add<slots_bitchip_tweener>();
    m_energy_flight = bind("m_energy_flight").add<dice::dice_reward_tweener>();
    m_energy_flight->init(self());
    m_energy_flight->set_target(bind("m_machine/m_energy_value"));
    m_progress_bar = bind("m_progress_bar").add<slot_progress_bar>();
    m_minigame_transition_popup.set_active(false);
    m_stop_button.set_active(false);
    m_trigger_offer_button.set_active(false);
    m_checkout_booster_button.set_active(false);
    m_trigger_offer_timer.add<countdown_timer_view>();
    m_checkout_booster_timer.add<countdown_timer_view>();

    const auto hold = m_spin_button.add<HoldButton>(c_hold_for_auto_spin_s);
    hold->OnFastClick.add([this] { fast_spin(); });
    hold->OnHoldClick.add([this] { hold_spin(); });
    m_stop_button.on_click().add([this] {
        sounder2::instance().play_button_click();
        m_slot_machine->stop_auto_spin();
        m_spin_button.set_active(true);
        m_stop_button.set_active(false);
        engine::log::info("Stop auto spin!");
    });
    m_factor_button.on_click().add([this] { on_factor_pressed([this] { m_slot_machine->next_factor(); }); });
    m_slot_machine->e_out_of_energy.add([this] {
        m_spin_button.set_active(true);
        m_stop_button.set_active(false);
    });
    m_slot_machine->e_apply_reward_request.add(
        [this](const spin_outcome& outcome) { slot_machine_apply_reward_request(outcome); });
    m_slot_machine->e_factor_changed.add([this](int factor) { on_factor_changed(factor); });
    m_slot_machine->e_spin_started.add([this] { m_reward_panel->clear_card(); });
    wire_popup_buttons();
    if (!m_is_init)
        reinit_slot_machine();
}

slot_minigame_controller& slot_event_controller::minigame() {
    if (!m_slot_minigame) {
        m_minigame_node = engine::instantiate(c_safe_template, bind("m_safe_place"));
        m_minigame_node.set_active(false);
        m_slot_minigame = m_minigame_node.add<slot_minigame_controller>();
    }
    return *m_slot_minigame;
}

void slot_event_controller::make_reward_popup() {
    if (!m_reward_popup)
        m_reward_popup =
            make_hidden_part<slot_reward_popup>(c_reward_popup_template, m_reward_popup_place, m_reward_popup_node);
}

slot_tutorials_controller& slot_event_controller::tutorial() {
    if (!m_tutorial) {
        m_tutorial_node = engine::instantiate(c_tutorial_template, bind("m_window"));
        m_tutorial_node.set_active(false);
        m_tutorial = m_tutorial_node.add<slot_tutorials_controller>(*this);
    }
    return *m_tutorial;
}

slots_data_provider* slot_event_controller::data_provider() const {
    return m_slot_machine ? m_slot_machine->data_provider() : nullptr;
}

void slot_event_controller::reset_state(bool force) {
    if (force)
        reinit_slot_machine();
    else
        m_is_init = false;
}

void slot_event_controller::reinit_slot_machine() {
    slots_data_provider* provider = live_slot_provider();
    m_slot_machine->init(provider);
    if (!provider) {
        engine::log::error("slot window: no live round, the window stays as it was");
        return;
    }
    m_progress_bar->init(*provider, *this);
    m_reward_panel->m_data_provider = provider;
    init_leaderboard();
    forget_ready_popups();
    m_chips_value.set_text(NumberExtensions::ToSpaceSeparatedString(provider->state().current_bitchips));
    m_initialised_for = provider;
    m_is_init = true;
}

engine::task<> slot_event_controller::show_and_wait() {
    m_subscriptions.cancel();
    wire_close_button();
    if (!m_is_init || m_initialised_for != live_slot_provider() || !data_provider())
        reinit_slot_machine();
    if (!data_provider()) {
        engine::log::error("slot window: no live round, refusing to open");
        co_return;
    }
    big_events_api::instance().mark_enter_banner_shown();
    m_keep_open = true;
    m_closed_for_task = false;
    m_event_timed_out = false;
    if (is_made_in_this_frame()) {
        // Made on this tap, it is not shown in this frame: the round saves that its window was opened in the next,
        // and the window is drawn unseen in the one after, so that no frame of the opening both makes and draws it.
        co_await engine::next_frame();
        data_provider()->mark_event_window_opened();
        co_await engine::next_frame();
        co_await draw_unseen_before_showing();
    }
    co_await appear();
    data_provider()->mark_event_window_opened();
    // Each in a frame of its own, not in the ones that build and grow in the window; a spin that needs one sooner
    // makes it then.
    minigame();
    if (!slot_tutorials_controller::is_finished()) {
        tutorial();
        m_tutorial_node.set_active(true);
    }
    co_await engine::next_frame();
    make_reward_popup();
    co_await engine::wait_until([this] { return !m_keep_open || m_event_timed_out; });
    stop_auto_spin_if_necessary();
    if (m_event_timed_out && m_keep_open) {
        // The round has ended: what is on the screen is shown to its end first. It is all saved already.
        co_await engine::wait_until([this] {
            return !m_slot_machine->has_unclaimed_reward() && !m_is_gathering_rewards &&
                   !m_slot_machine->is_claiming_reward && !m_minigame_transition_popup.is_active() &&
                   !m_minigame_node.is_active() && !is_window_shown<slot_wheel_controller>() &&
                   !is_window_shown<slot_wheel_reward_popup>();
        });
        co_await engine::wait_seconds(1);
        m_is_init = false;
    }
    if (m_tutorial_node)
        m_tutorial_node.set_active(false);
    co_await disappear();
    if (!std::exchange(m_closed_for_task, false))
        co_await ads::instance().watch_interstitial_if_needed_and_wait("event slot leave");
}

void slot_event_controller::stop_auto_spin_if_necessary() {
    if (!m_slot_machine->is_auto_spinning())
        return;
    m_slot_machine->stop_auto_spin();
    m_spin_button.set_active(true);
    m_stop_button.set_active(false);
}

bool slot_event_controller::allow_popups_buttons_press() const {
    return !m_slot_machine->is_spinning() && !m_is_gathering_rewards && !m_slot_machine->is_claiming_reward;
}

void slot_event_controller::fill_rules(engine::node rules) {
    const slots_data_provider* provider = data_provider();
    if (!provider)
        return;
    const slot_combinations_data& table = provider->get_slot_combinations_data();
    const auto pays = [&table](int combination_id) {
        const combination_info* combination = table.get_combination_by_id(combination_id);
        return helpers::to_formated_money_text(combination ? std::max(combination->value, 0) : 0);
    };
    // One, two and three chips, then coins, then the mixes, then three different symbols: ids 7-9, 13-15, 10-12, 6.
    engine::label(rules.find("m_rules_chips"))
        .set_text(localization::format("SLOT_RULES_CHIPS", pays(7), pays(8), pays(9), pays(13), pays(14), pays(15),
                                       pays(10), pays(11), pays(12), pays(6)));
}

void slot_event_controller::open_debug_popup() {
    const auto debug = window<slot_debug_popup>();
    debug->init(*this, *data_provider());
    open_popup(debug->show_and_wait());
}

void slot_event_controller::on_enable() {
    m_reward_panel->hide();
    refresh_on_show();
    update_notifications();
    // Tasks counted while the window is open (an ad watched from its shop) show on its badge at once.
    m_subscriptions.add(big_events_api::instance().e_on_tasks_progress_updated, [this] { update_notifications(); });
}

void slot_event_controller::fast_spin() {
    if (m_event_timed_out || m_is_gathering_rewards)
        return;
    sounder2::instance().play_button_click();
    if (!m_slot_machine->start_spin(false) && m_slot_machine->current_energy() < m_slot_machine->current_factor() &&
        allow_popups_buttons_press() && !m_slot_machine->has_unclaimed_reward())
        open_trigger_offer_or_shop();
    engine::log::info("Fast spin!");
}

void slot_event_controller::hold_spin() {
    if (m_event_timed_out || m_is_gathering_rewards)
        return;
    sounder2::instance().play_button_click();
    if (m_slot_machine->start_spin(true)) {
        m_spin_button.set_active(false);
        m_stop_button.set_active(true);
        engine::log::info("Auto spin!");
    }
}

bool slot_event_controller::is_any_popup_active() const {
    return is_shared_popup_shown() || m_reward_popup_node.is_active() || m_minigame_node.is_active();
}

bool slot_event_controller::is_factor_locked() const {
    return m_slot_machine && m_slot_machine->is_factor_scripted();
}

int slot_event_controller::current_factor() const {
    return m_slot_machine ? m_slot_machine->current_factor() : 1;
}

bool slot_event_controller::is_auto_playing() const {
    return m_slot_machine->is_auto_spinning();
}

bool slot_event_controller::is_checkout_booster_popup_show_allowed() const {
    return !is_any_popup_active() && !m_is_gathering_rewards && !m_slot_machine->is_claiming_reward &&
           !m_slot_machine->is_spinning() && !m_slot_machine->is_auto_spinning() &&
           !(m_tutorial && m_tutorial->is_blocking_input());
}

void slot_event_controller::top_up_energy(int /*energy_value*/, item_source /*source*/) {
    m_slot_machine->refresh_energy();
}

dice::dice_reward_tweener& slot_event_controller::energy_flight() {
    return *m_energy_flight;
}

void slot_event_controller::hold_back_energy(std::int64_t amount) {
    m_slot_machine->hold_back_energy(amount);
}

void slot_event_controller::show_energy_gain(std::int64_t amount) {
    m_slot_machine->show_energy_gain(amount);
}

void slot_event_controller::top_up_bitchips(std::int64_t delta) {
    coroutines::execute(show_chips(delta));
}

int slot_event_controller::current_energy() const {
    return m_slot_machine->current_energy();
}

void slot_event_controller::set_energy(int energy_value) {
    if (slots_data_provider* provider = data_provider()) {
        provider->state().current_energy = energy_value;
        provider->save_state();
    }
    m_slot_machine->refresh_energy();
}

void slot_event_controller::on_task_analytics(std::string status, std::string task_id, int task_level) {
    mmp::slot.on_task_progress(status, task_id, task_level);
}

void slot_event_controller::on_energy_analytics(std::string get_spend, int delta_energy, std::string action_name,
                                                std::string object_name) {
    mmp::slot.on_energy(get_spend, delta_energy, current_energy(),
                        action_name.empty() ? std::nullopt : std::optional(action_name), object_name);
}

void slot_event_controller::on_reward_analytics(int reward_index, bool is_unlock) {
    mmp::slot.on_reward_progress(reward_index, is_unlock);
}

} // namespace orvanta::slot

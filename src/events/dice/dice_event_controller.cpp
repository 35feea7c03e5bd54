#include "events/dice/dice_event_controller.h"

#include "app/config/config.h"
#include "engine/log.h"
#include "events/big/big_events_api.h"
#include "events/big/slot_offer_popups.h"
#include "events/big/slot_progress_bar.h"
#include "events/big/slot_rewards_popup.h"
#include "events/big/slot_tasks_popup.h"
#include "events/big/wheel_controller.h"
#include "events/dice/dice_game_controller.h"
#include "events/dice/dice_gift_popup.h"
#include "events/dice/dice_mini_slot_controller.h"
#include "events/dice/dice_reward_popup.h"
#include "events/dice/dice_reward_tweener.h"
#include "events/dice/dice_tutorials_controller.h"
#include "foundation/layout/hold_buttons.h"
#include "foundation/sound/sounder2.h"
#include "foundation/text/number_text.h"
#include "foundation/ui/controllers_holder.h"
#include "foundation/ui/number_widgets.h"
#include "services/ads/ads.h"
#include "services/measurement/mmp.h"

#include <algorithm>

namespace orvanta::dice {

using tavrun::common::UI::HoldButton;

namespace {

constexpr float c_hold_for_auto_move_s = 0.6f;

dice_data_provider* live_dice_provider() {
    return big_events_api::instance().data_provider<dice::dice_data_provider>();
}

} // namespace

dice_event_controller::dice_event_controller() = default;

void dice_event_controller::on_create() {
    m_dice_game_controller = m_board_node.add<dice_game_controller>();
    m_etherchip_tweener = bind("m_etherchip_tweener").add<dice_reward_tweener>();
    m_etherchip_field_tweener = bind("m_etherchip_field_tweener").add<dice_reward_tweener>();
    m_dices_tweener = bind("m_dices_tweener").add<dice_reward_tweener>();
    m_dices_field_tweener = bind("m_dices_field_tweener").add<dice_reward_tweener>();
    m_progress_bar = bind("m_progress_bar").add<slot_progress_bar>();
    m_minigame_transition_popup.set_active(false);
    m_stop_button.set_active(false);
    m_trigger_offer_button.set_active(false);
    m_checkout_booster_button.set_active(false);
    m_trigger_offer_timer.add<countdown_timer_view>();
    m_checkout_booster_timer.add<countdown_timer_view>();

    // Chips fly into the milestone bar, dice into the board's counter.
    const engine::node chips_target = bind("m_chips_target");
    const engine::node dice_target = bind("m_board/m_dice_value");
    m_etherchip_tweener->set_target(chips_target);
    m_etherchip_field_tweener->set_target(chips_target);
    m_dices_tweener->set_target(dice_target);
    m_dices_field_tweener->set_target(dice_target);

    const auto hold = m_go_button.add<HoldButton>(c_hold_for_auto_move_s);
    hold->OnFastClick.add([this] { on_go_btn_click(); });
    hold->OnHoldClick.add([this] { on_go_btn_hold(); });
    m_stop_button.on_click().add([this] {
        sounder2::instance().play_button_click();
        m_dice_game_controller->stop_auto_move();
        m_go_button.set_active(true);
        m_stop_button.set_active(false);
        engine::log::info("Stop auto spin!");
    });
    m_factor_button.on_click().add([this] { on_factor_pressed([this] { m_dice_game_controller->next_factor(); }); });
    m_dice_game_controller->e_out_of_dices.add([this] {
        m_go_button.set_active(true);
        m_stop_button.set_active(false);
    });
    m_dice_game_controller->e_apply_reward_request.add(
        [this](const roll_outcome& outcome) { dice_game_controller_apply_reward_request(outcome); });
    m_dice_game_controller->e_factor_changed.add([this](int factor) { on_factor_changed(factor); });
    wire_popup_buttons();
    if (!m_is_init)
        reinit_dice_game_controller();
}

dice_tutorials_controller& dice_event_controller::tutorial() {
    if (!m_tutorial) {
        m_tutorial_node = engine::instantiate(c_tutorial_template, m_root_canvas);
        m_tutorial_node.set_active(false);
        m_tutorial = m_tutorial_node.add<dice_tutorials_controller>(*this);
    }
    return *m_tutorial;
}

void dice_event_controller::make_gift() {
    if (!m_gift_popup)
        m_gift_popup = make_hidden_part<dice_gift_popup>(c_gift_template, m_gift_place, m_dice_gift_popup);
}

void dice_event_controller::make_mini_slot() {
    if (m_mini_slot_popup)
        return;
    m_mini_slot_popup =
        make_hidden_part<dice_mini_slot_controller>(c_mini_slot_template, m_mini_slot_place, m_mini_slot_node);
    if (m_is_init && data_provider())
        m_mini_slot_popup->init(data_provider());
}

void dice_event_controller::make_reward_popup() {
    if (m_dice_reward_popup)
        return;
    m_dice_reward_popup =
        make_hidden_part<dice_reward_popup>(c_reward_popup_template, m_reward_popup_place, m_dice_reward_popup_node);
    if (m_is_init && data_provider())
        m_dice_reward_popup->init(data_provider());
}

dice_data_provider* dice_event_controller::data_provider() const {
    return m_dice_game_controller ? m_dice_game_controller->data_provider() : nullptr;
}

void dice_event_controller::reset_state(bool force) {
    if (force)
        reinit_dice_game_controller();
    else
        m_is_init = false;
}

void dice_event_controller::reinit_dice_game_controller() {
    dice_data_provider* provider = live_dice_provider();
    m_dice_game_controller->init(provider);
    if (!provider) {
        engine::log::error("dice_event_controller.reinit_dice_game_controller - "
                           "m_dice_game_controller.data_provider is null, aborting reinit");
        return;
    }
    m_progress_bar->init(*provider, *this);
    if (m_mini_slot_popup)
        m_mini_slot_popup->init(provider);
    if (m_dice_reward_popup)
        m_dice_reward_popup->init(provider);
    for (const auto& tweener : {m_etherchip_tweener, m_etherchip_field_tweener, m_dices_tweener, m_dices_field_tweener})
        tweener->init(m_root_canvas);
    forget_ready_popups();
    refresh_chips_text();
    m_initialised_for = provider;
    m_is_init = true;
}

void dice_event_controller::toggle_dice_board_debug() {
    m_dice_game_controller->toggle_dice_board_debug();
}

void dice_event_controller::refresh_chips_text() {
    if (const dice_data_provider* provider = data_provider())
        m_chips_value.set_text(NumberExtensions::ToSpaceSeparatedString(provider->state().current_etherchips));
}

engine::task<> dice_event_controller::show_and_wait() {
    m_subscriptions.cancel();
    wire_close_button();
    if (!m_is_init || m_initialised_for != live_dice_provider() || !data_provider())
        reinit_dice_game_controller();
    if (!data_provider()) {
        engine::log::error(
            "dice_event_controller.show_and_wait - data_provider is null, refusing to open the dice event popup");
        co_return;
    }
    big_events_api::instance().mark_enter_banner_shown();
    m_keep_open = true;
    m_closed_for_task = false;
    m_event_timed_out = false;
    if (is_made_in_this_frame()) {
        // Made on this tap, it is not shown in this frame: the ring's tiles come in the next, the round saves that its
        // window was opened in the one after rather than as the window grows in, and the window is drawn unseen before
        // its showing, so that no frame of the opening does much of its work.
        co_await engine::next_frame();
        m_dice_game_controller->make_tiles();
        co_await engine::next_frame();
        data_provider()->mark_event_window_opened();
        co_await engine::next_frame();
        co_await draw_unseen_before_showing();
    }
    m_dice_game_controller->make_tiles();
    co_await appear();
    // A roll whose showing was cut short when the window was hidden is handed on again by the board now.
    data_provider()->mark_event_window_opened();
    // In a frame of its own, not in the one that builds and slides in the window.
    if (!dice_tutorials_controller::is_finished()) {
        tutorial();
        m_tutorial_node.set_active(true);
    }
    // The board's popups, each in a frame of its own; a landing that needs one sooner makes it then.
    for (const auto make : {&dice_event_controller::make_gift, &dice_event_controller::make_mini_slot,
                            &dice_event_controller::make_reward_popup}) {
        co_await engine::next_frame();
        (this->*make)();
    }
    co_await engine::wait_until([this] { return !m_keep_open || m_event_timed_out; });
    stop_auto_moving_if_necessary();
    if (m_event_timed_out && m_keep_open) {
        // The round has ended: what is on the screen is shown to its end first. It is all saved already.
        co_await engine::wait_until([this] {
            return !m_dice_game_controller->is_moving() && !m_is_gathering_rewards &&
                   !m_dice_game_controller->is_claiming_reward && !m_minigame_transition_popup.is_active() &&
                   !m_dice_reward_popup_node.is_active() && !m_mini_slot_node.is_active() &&
                   !m_dice_gift_popup.is_active() && !is_window_shown<slot_wheel_controller>() &&
                   !is_window_shown<slot_wheel_reward_popup>();
        });
        co_await engine::wait_seconds(1);
        m_is_init = false;
    }
    if (m_tutorial_node)
        m_tutorial_node.set_active(false);
    co_await disappear();
    if (!std::exchange(m_closed_for_task, false))
        co_await ads::instance().watch_interstitial_if_needed_and_wait("event dice leave");
}

void dice_event_controller::stop_auto_moving_if_necessary() {
    if (!m_dice_game_controller->is_auto_moving())
        return;
    m_dice_game_controller->stop_auto_move();
    m_go_button.set_active(true);
    m_stop_button.set_active(false);
}

bool dice_event_controller::is_factor_locked() const {
    return m_dice_game_controller && m_dice_game_controller->is_factor_scripted();
}

int dice_event_controller::current_factor() const {
    return m_dice_game_controller ? m_dice_game_controller->current_factor() : 1;
}

bool dice_event_controller::is_auto_playing() const {
    return m_dice_game_controller->is_auto_moving();
}

bool dice_event_controller::allow_popups_buttons_press() const {
    return !m_dice_game_controller->is_moving() && !m_is_gathering_rewards &&
           !m_dice_game_controller->is_claiming_reward;
}

void dice_event_controller::open_debug_popup() {
    const auto debug = window<dice_debug_popup>();
    debug->init(*this, *data_provider(), *this);
    open_popup(debug->show_and_wait());
}

void dice_event_controller::on_enable() {
    refresh_on_show();
    refresh_chips_text();
    update_notifications();
    m_subscriptions.add(big_events_api::instance().e_on_tasks_progress_updated, [this] { update_notifications(); });
}

void dice_event_controller::on_go_btn_click() {
    if (m_event_timed_out || m_is_gathering_rewards)
        return;
    sounder2::instance().play_button_click();
    if (!m_dice_game_controller->start_move(false) && m_dice_game_controller->current_dice_amount() <= 0 &&
        allow_popups_buttons_press())
        open_trigger_offer_or_shop();
    engine::log::info("Fast spin!");
}

void dice_event_controller::on_go_btn_hold() {
    if (m_event_timed_out || m_is_gathering_rewards)
        return;
    sounder2::instance().play_button_click();
    if (m_dice_game_controller->start_move(true)) {
        m_go_button.set_active(false);
        m_stop_button.set_active(true);
        engine::log::info("Auto spin!");
    }
}

bool dice_event_controller::is_any_popup_active() const {
    return is_shared_popup_shown() || m_dice_reward_popup_node.is_active() || m_mini_slot_node.is_active() ||
           m_dice_gift_popup.is_active();
}

bool dice_event_controller::is_checkout_booster_popup_show_allowed() const {
    return !is_any_popup_active() && !m_is_gathering_rewards && !m_dice_game_controller->is_claiming_reward &&
           !m_dice_game_controller->is_moving() && !m_dice_game_controller->is_auto_moving() &&
           !(m_tutorial && m_tutorial->is_blocking_input());
}

void dice_event_controller::top_up_energy(int /*energy_value*/, item_source /*source*/) {
    // The dice of a reward set are in the round already; the counter catches up with it.
    m_dice_game_controller->show_dice_gain(0);
}

dice_reward_tweener& dice_event_controller::energy_flight() {
    return *m_dices_tweener;
}

void dice_event_controller::hold_back_energy(std::int64_t amount) {
    m_dice_game_controller->hold_back_dices(amount);
}

void dice_event_controller::show_energy_gain(std::int64_t amount) {
    m_dice_game_controller->show_dice_gain(amount);
}

void dice_event_controller::top_up_bitchips(std::int64_t delta) {
    coroutines::execute(show_chips(delta));
}

int dice_event_controller::current_energy() const {
    return m_dice_game_controller->current_dice_amount();
}

void dice_event_controller::set_energy(int energy_value) {
    m_dice_game_controller->set_dices(energy_value);
}

void dice_event_controller::on_task_analytics(std::string status, std::string task_id, int task_level) {
    mmp::dice.on_task_progress(status, task_id, task_level);
}

void dice_event_controller::on_energy_analytics(std::string get_spend, int delta_energy, std::string action_name,
                                                std::string object_name) {
    mmp::dice.on_energy(get_spend, delta_energy, current_energy(),
                        action_name.empty() ? std::nullopt : std::optional(action_name), object_name);
}

void dice_event_controller::on_reward_analytics(int reward_index, bool is_unlock) {
    mmp::dice.on_reward_progress(reward_index, is_unlock);
}

int dice_event_controller::get_nearest_lower_or_equal_value_index(const std::vector<int>& values, std::int64_t value) {
    const auto above = std::ranges::upper_bound(values, value, {}, [](int each) { return std::int64_t{each}; });
    return std::max(0, static_cast<int>(above - values.begin()) - 1);
}

int dice_event_controller::get_reward_animation_tween_count(const std::vector<int>& values, std::int64_t value,
                                                            int maximum) {
    if (values.empty())
        return c_min_reward_animation_tween_count;
    const int index = get_nearest_lower_or_equal_value_index(values, value);
    const int after = static_cast<int>(values.size()) - 1 - index;
    return std::max(c_min_reward_animation_tween_count, maximum - c_reward_animation_tween_count_step * after);
}

} // namespace orvanta::dice

/*
 * Joins the slot machine, its reward panel, the hacker safe and the safe's prize popup into one
 * event window, mostly by answering the base window's questions from the machine's state. The
 * machine reports through events, and a finished spin's outcome is passed on to the payout flow.
 * Board parts are created first, then a live round is bound to them; several getters therefore
 * accept a machine that does not exist yet. The safe and its prize are made on demand, and whether
 * their nodes are active tells the window that a popup is open.
 */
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

void slot_reward_popup::on_create() {
    // A second press during the closing is ignored, or a second gather would run beside the first.
    m_gather_btn.on_click().add([this] {
        if (!m_is_closing)
            start(gather());
    });
}

void slot_reward_popup::show(std::int64_t value) {
    // The popup is reused for each prize, so the flag left by the previous closing must be lowered
    // before anyone waits on it.
    m_is_closing = false;
    m_value.set_text(NumberExtensions::ToSpaceSeparatedString(value));
    set_active(true);
    m_card.set_scale(0.7f);
    engine::tween::scale(m_card, 1, 0.3f).with_ease(engine::ease::out_back);
}

engine::task<> slot_reward_popup::gather() {
    // Raised before the first wait, for two reasons: it blocks further presses at once, and the
    // hacker payout, which waits for this flag, goes on without waiting for the interstitial or
    // the closing animation.
    m_is_closing = true;
    sounder2::instance().play_button_click();
    co_await ads::instance().watch_interstitial_if_needed_and_wait_async("crypto safe");
    engine::tween::scale(m_card, 0.6f, 0.25f).with_ease(engine::ease::in_back);
    engine::tween::fade(m_card, 0, 0.25f).on_complete([card = m_card] { card.set_opacity(1); });
    co_await engine::wait_seconds(c_close_timeout);
    set_active(false);
}

slot_event_controller::slot_event_controller() : big_event_event_controller_base(big_event_type::slot) {}

void slot_event_controller::create_board() {
    m_slot_machine = bind("m_machine").add<slot_machine_controller>();
    m_reward_panel = bind("m_reward_panel").add<slot_reward_panel>();
    m_tweener = bind("m_wheel_chips").add<slots_bitchip_tweener>();
    m_energy_flight = bind("m_energy_flight").add<dice::dice_reward_tweener>();
    m_energy_flight->init(self());
    m_energy_flight->set_target(bind("m_machine/m_energy_value"));
    // When energy runs out the stop button gives its place back to the spin button.
    m_slot_machine->e_out_of_energy.add([this] {
        m_spin_button.set_active(true);
        m_stop_button.set_active(false);
    });
    m_slot_machine->e_apply_reward_request.add(
        [this](const spin_outcome& outcome) { slot_machine_apply_reward_request(outcome); });
    m_slot_machine->e_factor_changed.add([this](int factor) { on_factor_changed(factor); });
    // A new spin clears the card of the previous reward.
    m_slot_machine->e_spin_started.add([this] { m_reward_panel->clear_card(); });
}

slot_minigame_controller& slot_event_controller::minigame() {
    if (!m_slot_minigame) {
        m_minigame_node = engine::instantiate(c_safe_template, bind("m_safe_place"));
        // The node stays hidden until the transition shows it. An active safe node counts as an
        // open popup and keeps the board from being at rest.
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

// Builds the two parts in different frames to spread the cost. Both makers do nothing when their
// part exists, so an earlier first use does not create it twice.
engine::task<> slot_event_controller::make_board_parts() {
    minigame();
    co_await engine::next_frame();
    make_reward_popup();
}

slot_tutorials_controller& slot_event_controller::tutorial() {
    return made_tutorial(m_tutorial, *this, c_tutorial_template);
}

// The provider the machine was last bound to, which can differ from the live one until
// bind_live_round runs. Null before the board is created.
slots_data_provider* slot_event_controller::data_provider() const {
    return m_slot_machine ? m_slot_machine->data_provider() : nullptr;
}

big_event_data_provider_base* slot_event_controller::live_round() const {
    return live_slot_provider();
}

big_event_data_provider_base* slot_event_controller::bind_live_round() {
    slots_data_provider* provider = live_slot_provider();
    // The machine is initialised even when no round is live, and then receives null.
    m_slot_machine->init(provider);
    if (provider)
        m_reward_panel->m_data_provider = provider;
    return provider;
}

// Covers the reels' movement and the payout after it. The payout flow lowers is_claiming_reward
// when it ends.
bool slot_event_controller::is_board_busy() const {
    return m_slot_machine->is_spinning() || m_slot_machine->is_claiming_reward;
}

bool slot_event_controller::is_board_popup_shown() const {
    return m_reward_popup_node.is_active() || m_minigame_node.is_active();
}

// Unlike is_board_busy, this also counts a reward not yet claimed and an open safe, but does not
// ask whether the reels are spinning.
bool slot_event_controller::is_board_at_rest() const {
    return !m_slot_machine->has_unclaimed_reward() && !m_slot_machine->is_claiming_reward &&
           !m_minigame_node.is_active();
}

bool slot_event_controller::start_play(bool automatic) {
    return m_slot_machine->start_spin(automatic);
}

// Energy equal to the factor is enough: 5 energy at factor 5 can play, 4 cannot. An unclaimed
// reward outweighs the shortage, so the player is not reported as short of energy while one waits.
bool slot_event_controller::lacks_energy_to_play() const {
    return m_slot_machine->current_energy() < m_slot_machine->current_factor() &&
           !m_slot_machine->has_unclaimed_reward();
}

void slot_event_controller::stop_board_auto_play() {
    m_slot_machine->stop_auto_spin();
}

void slot_event_controller::step_factor() {
    m_slot_machine->next_factor();
}

void slot_event_controller::fill_rules(engine::node rules) {
    const slots_data_provider* provider = data_provider();
    if (!provider)
        return;
    const slot_combinations_data& table = provider->get_slot_combinations_data();
    // A combination absent from the table, or one with a negative value, is shown as paying 0.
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
    // Must come before the popup is shown, because its content is built from this provider.
    debug->init(*this, *data_provider());
    open_popup(debug->show_and_wait());
}

void slot_event_controller::on_board_shown() {
    m_reward_panel->hide();
}

bool slot_event_controller::is_factor_locked() const {
    return m_slot_machine && m_slot_machine->is_factor_scripted();
}

// Falls back to 1 while there is no machine, so a multiplication by the factor changes nothing.
int slot_event_controller::current_factor() const {
    return m_slot_machine ? m_slot_machine->current_factor() : 1;
}

bool slot_event_controller::is_auto_playing() const {
    return m_slot_machine->is_auto_spinning();
}

// Neither argument is used: nothing is added here, the machine is only told to refresh its energy.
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

int slot_event_controller::current_energy() const {
    return m_slot_machine->current_energy();
}

// The state is written and saved before the refresh, so that the machine refreshes from the new
// value. Without a provider nothing is stored and only the refresh happens.
void slot_event_controller::set_energy(int energy_value) {
    if (slots_data_provider* provider = data_provider()) {
        provider->state().current_energy = energy_value;
        provider->save_state();
    }
    m_slot_machine->refresh_energy();
}

} // namespace orvanta::slot

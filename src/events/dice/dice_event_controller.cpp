/*
 * Joins the dice board to the shared event window: it builds the board and its flights, gives them
 * the live round and answers the base class's questions from the board's state. create_board()
 * comes first, as most methods here use the board controller without a check. A landing comes back
 * through the board's e_apply_reward_request, which starts the payout flow. The gift box, the mini
 * slot and the prize popup are made later, one by one, and the last two take the round either when
 * it is bound or when they are made, whichever comes later.
 */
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

namespace {

dice_data_provider* live_dice_provider() {
    return big_events_api::instance().data_provider<dice::dice_data_provider>();
}

} // namespace

dice_event_controller::dice_event_controller() : big_event_event_controller_base(big_event_type::dice) {}

void dice_event_controller::create_board() {
    m_dice_game_controller = m_board_node.add<dice_game_controller>();
    // Each currency has two flights with the same target: the field one starts at a tile of the
    // board, the other serves prizes shown in a popup.
    m_etherchip_tweener = bind("m_etherchip_tweener").add<dice_reward_tweener>();
    m_etherchip_field_tweener = bind("m_etherchip_field_tweener").add<dice_reward_tweener>();
    m_dices_tweener = bind("m_dices_tweener").add<dice_reward_tweener>();
    m_dices_field_tweener = bind("m_dices_field_tweener").add<dice_reward_tweener>();

    // Chips fly into the milestone bar, dice into the board's counter.
    const engine::node chips_target = bind("m_chips_target");
    const engine::node dice_target = bind("m_board/m_dice_value");
    m_etherchip_tweener->set_target(chips_target);
    m_etherchip_field_tweener->set_target(chips_target);
    m_dices_tweener->set_target(dice_target);
    m_dices_field_tweener->set_target(dice_target);

    // With no dice left the play button has to come back in place of the stop button, or an ended
    // automatic run would leave the player with nothing but stop.
    m_dice_game_controller->e_out_of_dices.add([this] {
        m_go_button.set_active(true);
        m_stop_button.set_active(false);
    });
    m_dice_game_controller->e_apply_reward_request.add(
        [this](const roll_outcome& outcome) { dice_game_controller_apply_reward_request(outcome); });
    m_dice_game_controller->e_factor_changed.add([this](int factor) { on_factor_changed(factor); });
}

dice_tutorials_controller& dice_event_controller::tutorial() {
    return made_tutorial(m_tutorial, *this, c_tutorial_template);
}

void dice_event_controller::make_gift() {
    if (!m_gift_popup)
        m_gift_popup = make_hidden_part<dice_gift_popup>(c_gift_template, m_gift_place, m_dice_gift_popup);
}

// Both make_board_parts() and a mini slot landing call this, in either order, so the first call
// makes the popup and later ones return at once.
void dice_event_controller::make_mini_slot() {
    if (m_mini_slot_popup)
        return;
    m_mini_slot_popup =
        make_hidden_part<dice_mini_slot_controller>(c_mini_slot_template, m_mini_slot_place, m_mini_slot_node);
    // A popup made after the round was bound has missed the init() in bind_live_round(), so it
    // gets the provider here. One made earlier is left to that method.
    if (m_is_init && data_provider())
        m_mini_slot_popup->init(data_provider());
}

void dice_event_controller::make_reward_popup() {
    if (m_dice_reward_popup)
        return;
    m_dice_reward_popup =
        make_hidden_part<dice_reward_popup>(c_reward_popup_template, m_reward_popup_place, m_dice_reward_popup_node);
    // The same catch-up as in make_mini_slot(): without it a prize popup made late would have no
    // provider.
    if (m_is_init && data_provider())
        m_dice_reward_popup->init(data_provider());
}

bool dice_event_controller::make_board() {
    // The ring's tiles.
    m_dice_game_controller->make_tiles();
    return true;
}

// One popup is made per frame, with a frame's pause before the first as well, so the cost is not
// paid in a single frame. A landing in between may make its popup itself; the step here then finds
// it made.
engine::task<> dice_event_controller::make_board_parts() {
    for (const auto make : {&dice_event_controller::make_gift, &dice_event_controller::make_mini_slot,
                            &dice_event_controller::make_reward_popup}) {
        co_await engine::next_frame();
        (this->*make)();
    }
}

// Gives the round that the board holds, which can differ from live_round() until bind_live_round()
// has run. It is null before the board is made, so callers that may run that early must check it.
dice_data_provider* dice_event_controller::data_provider() const {
    return m_dice_game_controller ? m_dice_game_controller->data_provider() : nullptr;
}

big_event_data_provider_base* dice_event_controller::live_round() const {
    return live_dice_provider();
}

big_event_data_provider_base* dice_event_controller::bind_live_round() {
    dice_data_provider* provider = live_dice_provider();
    // The board is given the provider even when it is null, so its init() has to accept null. The
    // popups and the flights are then left as they were.
    m_dice_game_controller->init(provider);
    if (!provider)
        return nullptr;
    // Popups not made yet are skipped; they take the provider when they are made.
    if (m_mini_slot_popup)
        m_mini_slot_popup->init(provider);
    if (m_dice_reward_popup)
        m_dice_reward_popup->init(provider);
    for (const auto& tweener : {m_etherchip_tweener, m_etherchip_field_tweener, m_dices_tweener, m_dices_field_tweener})
        tweener->init(m_root_canvas);
    return provider;
}

void dice_event_controller::toggle_dice_board_debug() {
    m_dice_game_controller->toggle_dice_board_debug();
}

bool dice_event_controller::is_factor_locked() const {
    return m_dice_game_controller && m_dice_game_controller->is_factor_scripted();
}

// Before the board exists the factor counts as 1, which leaves amounts unmultiplied.
int dice_event_controller::current_factor() const {
    return m_dice_game_controller ? m_dice_game_controller->current_factor() : 1;
}

bool dice_event_controller::is_auto_playing() const {
    return m_dice_game_controller->is_auto_moving();
}

// Covers the pawn's move and the claim after it, but not an open popup; is_board_at_rest() asks
// for that too. The claim flag is cleared at the end of apply_reward().
bool dice_event_controller::is_board_busy() const {
    return m_dice_game_controller->is_moving() || m_dice_game_controller->is_claiming_reward;
}

bool dice_event_controller::is_board_popup_shown() const {
    return m_dice_reward_popup_node.is_active() || m_mini_slot_node.is_active() || m_dice_gift_popup.is_active();
}

bool dice_event_controller::is_board_at_rest() const {
    return !m_dice_game_controller->is_moving() && !m_dice_game_controller->is_claiming_reward &&
           !is_board_popup_shown();
}

bool dice_event_controller::start_play(bool automatic) {
    return m_dice_game_controller->start_move(automatic);
}

bool dice_event_controller::lacks_energy_to_play() const {
    return m_dice_game_controller->current_dice_amount() <= 0;
}

void dice_event_controller::stop_board_auto_play() {
    m_dice_game_controller->stop_auto_move();
}

void dice_event_controller::step_factor() {
    m_dice_game_controller->next_factor();
}

void dice_event_controller::open_debug_popup() {
    // The window is passed twice, as the slots holder and as the debug window. A round must be
    // bound by now, since the provider is handed over by reference.
    const auto debug = window<dice_debug_popup>();
    debug->init(*this, *data_provider(), *this);
    open_popup(debug->show_and_wait());
}

void dice_event_controller::top_up_energy(int /*energy_value*/, item_source /*source*/) {
    // The dice of a reward set are in the round already; the counter catches up with it.
    m_dice_game_controller->show_dice_gain(0);
}

// Dice from outside the board fly with the popup's flight, not the field's, as they have no tile
// to start from.
dice_reward_tweener& dice_event_controller::energy_flight() {
    return *m_dices_tweener;
}

void dice_event_controller::hold_back_energy(std::int64_t amount) {
    m_dice_game_controller->hold_back_dices(amount);
}

void dice_event_controller::show_energy_gain(std::int64_t amount) {
    m_dice_game_controller->show_dice_gain(amount);
}

int dice_event_controller::current_energy() const {
    return m_dice_game_controller->current_dice_amount();
}

void dice_event_controller::set_energy(int energy_value) {
    m_dice_game_controller->set_dices(energy_value);
}

int dice_event_controller::get_nearest_lower_or_equal_value_index(const std::vector<int>& values, std::int64_t value) {
    // The search finds the first entry above the value, and the one before it is the answer. In
    // {10, 50, 100} the value 60 stops at index 2 and gives 1; the value 5 stops at 0, and the
    // resulting -1 is raised to 0. Among equal entries the last one wins. The list must be
    // ascending, and an empty one also gives 0, which is no valid index. The comparison is made in
    // 64 bits, so a large value is not cut.
    const auto above = std::ranges::upper_bound(values, value, {}, [](int each) { return std::int64_t{each}; });
    return std::max(0, static_cast<int>(above - values.begin()) - 1);
}

int dice_event_controller::get_reward_animation_tween_count(const std::vector<int>& values, std::int64_t value,
                                                            int maximum) {
    // For an empty list the sum below would count -1 entries after the index and give more icons
    // than the maximum.
    if (values.empty())
        return c_min_reward_animation_tween_count;
    const int index = get_nearest_lower_or_equal_value_index(values, value);
    const int after = static_cast<int>(values.size()) - 1 - index;
    // With {10, 50, 100, 500} and a maximum of 10, the value 500 gives 10 icons, 100 gives 8, 50
    // gives 6 and 10 gives 4. A longer list would reach zero or less, so the minimum holds it at
    // 2.
    return std::max(c_min_reward_animation_tween_count, maximum - c_reward_animation_tween_count_step * after);
}

} // namespace orvanta::dice

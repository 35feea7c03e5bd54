/*
 * Runs the popup that announces a big event or invites the player into the running one, and
 * forwards window and entry requests to the screens of the event's kind. show_and_wait resets the
 * state, shows the popup and sleeps until a flag ends the wait. The button and background handlers
 * clear one flag, while on_update sets the other when the schedule no longer supports the popup.
 * on_update also picks the visible half and the buttons, and has to run repeatedly while the popup
 * is open for the countdown to move.
 */
#include "events/big/enter_big_event_controller.h"

#include "app/save/application.h"
#include "economy/logic.h"
#include "economy/shorthands.h"
#include "events/big/big_event_kinds.h"
#include "foundation/localization/localization.h"
#include "foundation/reactive/coroutines.h"
#include "foundation/sound/sounder2.h"
#include "foundation/text/time_text.h"
#include "foundation/ui/controllers_holder.h"
#include "foundation/ui/main_screen.h"
#include "services/measurement/mmp.h"
#include "services/ui/tutorial/overlays.h"

namespace orvanta {
namespace {

constexpr float c_guard_seconds = 0.25f;
/// The fingertip rests on the go button's right end, beside its label, the hand coming from below.
constexpr engine::vec2 c_hand_offset{150, 10};

} // namespace

enter_big_event_controller_base::enter_big_event_controller_base() = default;

bool enter_big_event_controller_base::is_current() const {
    return big_events_api::instance().current_event_type() == event_type();
}

// A stage of 0 or less counts as a tutorial still to be done; the popup then hides its close
// button and ignores taps on the background.
bool enter_big_event_controller_base::tutor_available() const {
    return is_current() && big_events_api::instance().get_event_tutor_stage(event_type()) <= 0;
}

std::string enter_big_event_controller_base::timer_text(bool active, std::int64_t seconds) {
    return localization::localize(active ? "EVENT_ENDS_IN" : "EVENT_BEGINS_IN") + " " +
           helpers::seconds_to_padded_countdown(seconds);
}

engine::task<> enter_big_event_controller_base::show_and_wait() {
    const auto turn = co_await take_turn();
    // The background handler is added again on each showing, so those of the previous one are
    // cancelled first or they would pile up.
    m_subscriptions.cancel();
    m_need_wait = true;
    m_has_tutor = false;
    m_has_schedule_moved_to_other_event = false;
    m_was_announced = false;
    // Any state or second other than this pair makes the next on_update write the timer text.
    m_shown_timer = {false, -1};
    // Runs before the popup appears, so the right half, buttons and countdown are already set when
    // it comes into view.
    on_update();
    co_await appear();

    on_click(m_go_to_button, [this] { on_go(); });
    on_click(m_close_button, [this] { m_need_wait = false; });
    m_background->subscribe(m_subscriptions, [this] {
        // The first entry has only one way out.
        if (!tutor_available())
            m_need_wait = false;
    });
    co_await engine::wait_until([this] { return !m_need_wait || m_has_schedule_moved_to_other_event; });

    // Only a showing that began the tutorial hides the hand and sends the false report, which
    // pairs with the true one from on_update.
    if (m_has_tutor) {
        if (const auto pointer = hand::instance())
            pointer->hide();
        send_event_tutorial_analytics(false);
    }
    co_await disappear();
}

void enter_big_event_controller_base::on_go() {
    // The event can end between the last update and the click, so the state is checked again and a
    // late click does nothing.
    if (!is_current())
        return;
    m_need_wait = false;
    application::instance().m_event_last_placement_open = "popup";
    // Input is paused here and on the main screen, so a quick second tap does not set off another
    // action while the event window opens.
    m_subscriptions.pause_for_seconds(c_guard_seconds);
    if (const auto screen = main_screen::instance())
        screen->m_subscriptions.pause_for_seconds(c_guard_seconds);
    show_event_controller();
}

bool enter_big_event_controller_base::is_starting() const {
    // The announcement counts whole seconds, and ends with the last one before the start.
    const double to_start = logic::get_big_event_time_to_start(shorthands::date_now());
    // At 0.4 s to go the whole-second count is already 0 and the announcement is off, yet no event
    // is active; this covers that gap. At 1.0 s the announcement still holds, so the two ranges do
    // not overlap.
    return to_start >= 0 && to_start < 1 && logic::get_active_big_event_type() == big_event_type::undefined &&
           logic::get_scheduled_big_event_type_to_announce() == event_type();
}

void enter_big_event_controller_base::on_update() {
    big_events_api& api = big_events_api::instance();
    const bool active = is_current();
    const bool announced = api.is_event_announce_active(event_type());
    // Open at the start, the announced popup becomes the running one in place, and is the round's showing.
    if (!active && !announced && !(m_was_announced && is_starting()))
        m_has_schedule_moved_to_other_event = true;
    if (announced) {
        m_was_announced = true;
    } else if (active && m_was_announced && is_active() && api.get_current_data_provider()) {
        // Cleared so that the round is marked once per handover. Until a provider exists the flag
        // stays set and a later update tries again.
        m_was_announced = false;
        api.mark_enter_banner_shown();
    }
    m_active_root.set_active(active);
    m_anounce_root.set_active(!active);
    m_go_to_button.set_active(active);
    m_go_to_button.set_interactable(active);
    // An announcement can always be closed; a running event only once its tutorial stage is above
    // 0.
    m_close_button.set_active(!active || api.get_event_tutor_stage(event_type()) > 0);
    // m_has_tutor limits this to one start per showing, however often the update runs.
    if (active && !m_has_tutor && tutor_available() && is_active()) {
        m_has_tutor = true;
        send_event_tutorial_analytics(true);
        start(show_tutor_delayed());
    }
    // Written out again only when the second it shows turns.
    const std::int64_t seconds = active ? api.current_event_time_left_sec() : api.current_event_time_to_start_sec();
    // The exchange stores the new pair and compares the old one with it. The active flag is part
    // of the pair because the wording changes at the start even if the seconds happen to match.
    if (std::exchange(m_shown_timer, shown_timer{active, seconds}) != shown_timer{active, seconds})
        m_event_end_time.set_text(timer_text(active, seconds));
}

engine::task<> enter_big_event_controller_base::show_tutor_delayed() {
    co_await engine::wait_seconds(c_show_tutor_delay);
    if (const auto pointer = hand::instance())
        pointer->show(m_go_to_button, hand::cursor_direction::left_top, c_hand_offset);
}

// A type with no known kind opens nothing and the task simply finishes; the two queries below
// answer false for it.
engine::task<> open_big_event_window(big_events_api::big_event_type type) {
    if (const big_event_kind* kind = find_big_event_kind(type))
        co_await kind->screens.open_window();
}

bool is_big_event_window_open(big_events_api::big_event_type type) {
    const big_event_kind* kind = find_big_event_kind(type);
    return kind && kind->screens.is_window_open();
}

bool is_big_event_entry_shown(big_events_api::big_event_type type) {
    const big_event_kind* kind = find_big_event_kind(type);
    return kind && kind->screens.is_entry_shown();
}

engine::task<> show_big_event_entry(big_events_api::big_event_type type) {
    if (const big_event_kind* kind = find_big_event_kind(type))
        co_await kind->screens.show_entry();
}

void enter_big_event_controller_base::show_event_controller() {
    // The window opens in a coroutine of its own, so on_go returns without waiting and the popup
    // can close meanwhile.
    coroutines::execute(open_big_event_window(event_type()));
}

void enter_big_event_controller_base::send_event_tutorial_analytics(bool tutorial_state) {
    big_event_kind_of(event_type()).reports.on_tutorial(1, tutorial_state);
}

} // namespace orvanta

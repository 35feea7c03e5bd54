/*
 * Runs the window of a big event round: it binds the live round, shows the window until it is
 * closed or the round's time is up, and opens the shared popups over it. show_and_wait is the
 * spine, and other code ends it by clearing m_keep_open or setting m_event_timed_out rather than
 * by hiding the window. on_update and a one-second coroutine keep the timer, shop, offers and
 * buttons current meanwhile. Rewards are credited by the provider first, and the code here then
 * shows them. reinit_round has to succeed before anything that needs the round can work.
 */
#include "events/big/big_event_event_controller_base.h"

#include "app/config/config.h"
#include "app/save/application.h"
#include "app/time/network_time.h"
#include "engine/clock.h"
#include "engine/log.h"
#include "engine/scenes.h"
#include "engine/tween.h"
#include "events/big/big_event_data_provider_base.h"
#include "events/big/big_event_provider_interfaces.h"
#include "events/big/big_events_api.h"
#include "events/big/reward_set_popups.h"
#include "events/big/slot_leaderboard_popups.h"
#include "events/big/slot_offer_popups.h"
#include "events/big/slot_progress_bar.h"
#include "events/big/slot_rewards_popup.h"
#include "events/big/slot_shop_popup.h"
#include "events/big/slot_tasks_popup.h"
#include "events/big/wheel_controller.h"
#include "events/dice/dice_reward_tweener.h"
#include "foundation/layout/hold_buttons.h"
#include "foundation/reactive/coroutines.h"
#include "foundation/sound/sound_manager.h"
#include "foundation/sound/sounder2.h"
#include "foundation/text/number_text.h"
#include "foundation/text/time_text.h"
#include "foundation/ui/controllers_holder.h"
#include "foundation/ui/main_screen.h"
#include "foundation/ui/number_widgets.h"
#include "services/ads/ads.h"
#include "services/measurement/mmp.h"

#include <string>

namespace orvanta {

namespace {

using tavrun::common::UI::HoldButton;

constexpr float c_hold_for_auto_play_s = 0.6f;

/// The player's own taps have nothing to do with this wait: a world that is being left must be gone first.
engine::task<> wait_for_main_world_loading_after_core_event_if_needed() {
    // Goes on at once unless the player is in a core event that has finished; a main world or a
    // running core event needs no wait.
    if (!application::common().is_game_event() || !application::common().has_game_event_finished())
        co_return;
    co_await engine::wait_until([] {
        const auto screen = main_screen::instance();
        return application::common().is_main_world() && screen && screen->is_main_screen_only();
    });
}

/// As if the player had pressed that bottom button on the main screen, once a core event that ended has been left.
engine::task<> press_bottom_button(main_screen::bottom_button_name which) {
    co_await wait_for_main_world_loading_after_core_event_if_needed();
    if (const auto screen = main_screen::instance())
        screen->press_bottom_button(which);
}

/// Power crystals are earned on the worlds window's exchange page.
engine::task<> open_worlds_on_exchange() {
    if (const auto screen = main_screen::instance())
        screen->goto_adventures_tab(adventures_tab::tab_exchange);
    // Nothing is awaited here; this makes the function a coroutine, so that route_task can pass it
    // on like the other follow-ups.
    co_return;
}

engine::task<> open_upgrades_on_investors() {
    co_await wait_for_main_world_loading_after_core_event_if_needed();
    if (const auto screen = main_screen::instance())
        screen->show_investor_upgrades();
}

} // namespace

// The leaderboard button is optional in the template. Without it m_leaderboard_button stays null,
// which is why its users check it first.
big_event_event_controller_base::big_event_event_controller_base(big_event_type type)
    : m_kind(big_event_kind_of(type)) {
    if (const engine::node button = self().find("m_leaderboard")) {
        m_leaderboard_button = button.add<slot_leaderboard_button_controller>();
        popup_button(m_leaderboard_button->button(), [this] { on_leaderboard_pressed(); });
    }
}

// Null both when there is no round and when the provider has no leaderboard side, so callers need
// a single check.
i_leaderboard_data_provider* big_event_event_controller_base::leaderboard_data_provider() const {
    return dynamic_cast<i_leaderboard_data_provider*>(offers_data_provider());
}

big_events_api::big_event_type big_event_event_controller_base::leaderboard_event_type() const {
    return m_kind.type;
}

// The progress bar has to be attached before reinit_round, which initialises it. The round is
// bound here only if nothing has bound it earlier.
void big_event_event_controller_base::on_create() {
    create_board();
    m_progress_bar = bind("m_progress_bar").add<slot_progress_bar>();
    m_minigame_transition_popup.set_active(false);
    m_stop_button.set_active(false);
    m_trigger_offer_button.set_active(false);
    m_checkout_booster_button.set_active(false);
    m_trigger_offer_timer.add<countdown_timer_view>();
    m_checkout_booster_timer.add<countdown_timer_view>();

    const auto hold = play_button().add<HoldButton>(c_hold_for_auto_play_s);
    hold->OnFastClick.add([this] { on_play_pressed(); });
    hold->OnHoldClick.add([this] { on_play_held(); });
    m_stop_button.on_click().add([this] {
        sounder2::instance().play_button_click();
        stop_board_auto_play();
        play_button().set_active(true);
        m_stop_button.set_active(false);
        engine::log::info("Stop auto spin!");
    });
    m_factor_button.on_click().add([this] { on_factor_pressed([this] { step_factor(); }); });
    wire_popup_buttons();
    if (!m_is_init)
        reinit_round();
}

void big_event_event_controller_base::on_enable() {
    on_board_shown();
    refresh_on_show();
    update_notifications();
    // Tasks counted while the window is open (an ad watched from its shop) show on its badge at once.
    m_subscriptions.add(big_events_api::instance().e_on_tasks_progress_updated, [this] { update_notifications(); });
}

// A forced reset binds the live round now. Otherwise only the flag is cleared, and the next
// show_and_wait binds the round, so a window on the screen keeps its present one.
void big_event_event_controller_base::reset_state(bool force) {
    if (force)
        reinit_round();
    else
        m_is_init = false;
}

// The round is bound before anything else is touched. When there is none, the earlier bar, popups
// and m_is_init stay as they were, so callers that need a round must check round() afterwards, as
// show_and_wait does.
void big_event_event_controller_base::reinit_round() {
    big_event_data_provider_base* provider = bind_live_round();
    if (!provider) {
        engine::log::error(fmt::format("{} window: no live round, the window stays as it was", m_kind.name));
        return;
    }
    m_progress_bar->init(*provider, *this);
    init_leaderboard();
    // Popups prepared for the earlier round have to be initialised again with this provider;
    // popup() does so when each is next asked for.
    forget_ready_popups();
    refresh_chips_text();
    // show_and_wait compares this with live_round() to notice that another round has taken the
    // place of the bound one.
    m_initialised_for = provider;
    m_is_init = true;
}

// Completes only when the window has gone, and after the interstitial if one is due. Without a
// live round it returns before showing anything.
engine::task<> big_event_event_controller_base::show_and_wait() {
    // The close button's handler lives in these subscriptions and is added again on the next line.
    // Without the cancel, each showing would add one more handler to the same button.
    m_subscriptions.cancel();
    wire_close_button();
    // Binds again in three cases: the window was never bound or was reset, the live round is
    // another one, or no round is held.
    if (!m_is_init || m_initialised_for != live_round() || !round())
        reinit_round();
    if (!round()) {
        engine::log::error(fmt::format("{} window: no live round, refusing to open", m_kind.name));
        co_return;
    }
    big_events_api::instance().mark_enter_banner_shown();
    // These flags may still hold the end of the previous showing. A stale m_keep_open or
    // m_event_timed_out would end the wait further down as soon as it was reached.
    m_keep_open = true;
    m_closed_for_task = false;
    m_event_timed_out = false;
    if (is_made_in_this_frame()) {
        // Made on this tap, it is not shown in this frame: what the board builds comes in the next, the round saves
        // that its window was opened in the one after rather than as the window grows in, and the window is drawn
        // unseen before its showing, so that no frame of the opening does much of its work.
        co_await engine::next_frame();
        if (make_board())
            co_await engine::next_frame();
        round()->mark_event_window_opened();
        co_await engine::next_frame();
        co_await draw_unseen_before_showing();
    }
    // A window made in an earlier frame skips the block above, so this is where its board is made.
    make_board();
    co_await appear();
    // A play whose showing was cut short when the window was hidden is handed on again by the board now.
    round()->mark_event_window_opened();
    // In a frame of its own, not in the one that builds and slides in the window.
    if (!big_event_tutorials_controller_base::is_finished(m_kind.type)) {
        make_tutorial();
        m_tutorial_node.set_active(true);
    }
    // A play that needs one of the board's popups sooner makes it then.
    co_await make_board_parts();
    co_await engine::wait_until([this] { return !m_keep_open || m_event_timed_out; });
    // Done for either way out, since a board that keeps playing by itself would not come to rest
    // for the wait below.
    stop_auto_playing();
    // Only a round that ran out while the player stayed waits for the board, the rewards and the
    // wheel. A close by the player goes straight on to disappear().
    if (m_event_timed_out && m_keep_open) {
        // The round has ended: what is on the screen is shown to its end first. It is all saved already.
        co_await engine::wait_until([this] {
            return is_board_at_rest() && !m_is_gathering_rewards && !m_minigame_transition_popup.is_active() &&
                   !is_window_shown<slot_wheel_controller>() && !is_window_shown<slot_wheel_reward_popup>();
        });
        co_await engine::wait_seconds(1);
        // Makes the next showing bind the round afresh instead of trusting the one that has ended.
        m_is_init = false;
    }
    if (m_tutorial_node)
        m_tutorial_node.set_active(false);
    co_await disappear();
    // Reads and clears the flag in one step, so a close for a task skips the interstitial once and
    // the next ordinary close is not affected.
    if (!std::exchange(m_closed_for_task, false))
        co_await ads::instance().watch_interstitial_if_needed_and_wait(fmt::format("event {} leave", m_kind.name));
}

void big_event_event_controller_base::refresh_chips_text() {
    if (const big_event_data_provider_base* provider = round())
        m_chips_value.set_text(NumberExtensions::ToSpaceSeparatedString(provider->current_chips()));
}

// Gives the play button back in place of the stop button. It does nothing when no auto play runs,
// so it can be called on any way out.
void big_event_event_controller_base::stop_auto_playing() {
    if (!is_auto_playing())
        return;
    stop_board_auto_play();
    play_button().set_active(true);
    m_stop_button.set_active(false);
}

// A tap that could not start a play leads to an offer or the shop, but only if energy is what was
// lacking and popups may open. Any other refusal, such as a board still busy, opens nothing.
void big_event_event_controller_base::on_play_pressed() {
    if (m_event_timed_out || m_is_gathering_rewards)
        return;
    sounder2::instance().play_button_click();
    if (!start_play(false) && lacks_energy_to_play() && allow_popups_buttons_press())
        open_trigger_offer_or_shop();
    engine::log::info("Fast spin!");
}

// The play and stop buttons change places only once auto play has really started. A hold that is
// refused leaves them alone and, unlike a tap, opens no offer.
void big_event_event_controller_base::on_play_held() {
    if (m_event_timed_out || m_is_gathering_rewards)
        return;
    sounder2::instance().play_button_click();
    if (start_play(true)) {
        play_button().set_active(false);
        m_stop_button.set_active(true);
        engine::log::info("Auto spin!");
    }
}

// Asked both when the popup is scheduled and again after its delay, because the board, a popup or
// a lesson may have got in the way meanwhile. m_lesson may be null, which blocks nothing.
bool big_event_event_controller_base::is_checkout_booster_popup_show_allowed() const {
    return !is_any_popup_active() && allow_popups_buttons_press() && !is_auto_playing() &&
           !(m_lesson && m_lesson->is_blocking_input());
}

std::string big_event_event_controller_base::format_event_countdown(std::int64_t time_left_sec) {
    return helpers::seconds_to_padded_time(time_left_sec, true);
}

void big_event_event_controller_base::refresh_on_show() {
    m_debug_btn.set_active(config::current().developer_build);
    m_factor_tooltip.set_opacity(0);
    // Taken over without a tooltip, so that the next on_factor_changed compares with the factor in
    // force now and not with one from an earlier showing.
    m_shown_factor = current_factor();
    refresh_factor_lock();
    m_update_timer = 0;
    // Has to run before the countdown starts: it settles m_event_timed_out, on which the
    // coroutine's loop depends. For a round already over the loop then never begins.
    update_timer();
    update_offers();
    if (m_leaderboard_button && m_leaderboard_initialised_for != leaderboard_data_provider())
        init_leaderboard();
    if (m_leaderboard_button)
        m_leaderboard_button->refresh();
    // Stopping the old coroutine keeps one countdown running, however often the window is shown.
    m_countdown.stop();
    m_countdown = start(update_time_coroutine());
}

bool big_event_event_controller_base::is_settling() const {
    return m_leaderboard_button && m_leaderboard_button->is_making_rank();
}

void big_event_event_controller_base::init_leaderboard() {
    if (!m_leaderboard_button)
        return;
    // Remembered even when it is null, so refresh_on_show initialises the button again only when
    // the provider differs from this one.
    m_leaderboard_initialised_for = leaderboard_data_provider();
    m_leaderboard_button->init(leaderboard_data_provider(), leaderboard_event_type());
}

void big_event_event_controller_base::on_leaderboard_pressed() {
    if (!m_leaderboard_button)
        return;
    // Until the leaderboard is revealed, a tap only explains the button with its tooltip.
    if (!m_leaderboard_button->is_revealed()) {
        m_leaderboard_button->show_tooltip();
        return;
    }
    i_leaderboard_data_provider* provider = leaderboard_data_provider();
    if (!provider)
        return;
    m_leaderboard_popup = window<slot_leaderboard_popup>();
    m_leaderboard_popup->init(*provider);
    // Not run through open_popup, so m_open_popups does not count it; is_shared_popup_shown asks
    // is_leaderboard_shown() for it instead.
    coroutines::execute(m_leaderboard_popup->show_and_wait());
}

bool big_event_event_controller_base::is_leaderboard_shown() const {
    return is_window_shown<slot_leaderboard_popup>();
}

// The factor lock and the play button are checked every frame, so they follow the board closely.
// Shop, offers and leaderboard wait for the slower tick.
void big_event_event_controller_base::on_update() {
    refresh_factor_lock();
    refresh_play_button();
    // Up, the window hides the main screen whole: its rows rest what they animate for their looks until it goes.
    const bool covering = is_up() && m_keep_open && !m_event_timed_out;
    // Told only when the answer changes. An empty node takes the cover away again, as soon as the
    // window starts to close or its round ends.
    if (std::exchange(m_covering, covering) != covering)
        engine::screen::cover_lists(covering ? self() : engine::node());
    // The time is added before returning, so the work falls on the frame after the sum reaches the
    // tick. If the tick were 1 s and frames took 0.4 s, the sums would be 0.4, 0.8 and 1.2, and
    // the fourth frame would do the work. The excess is dropped, not carried over.
    if (m_update_timer < c_update_tick_s) {
        m_update_timer += engine::clock::delta();
        return;
    }
    m_update_timer = 0;
    update_shop();
    update_offers();
    if (m_leaderboard_button)
        m_leaderboard_button->refresh();
}

// Waits before its first update because refresh_on_show has just done one. It ends by itself when
// the round times out, and the next showing starts a new one.
engine::task<> big_event_event_controller_base::update_time_coroutine() {
    while (!m_event_timed_out) {
        co_await engine::wait_seconds(1);
        update_timer();
    }
}

void big_event_event_controller_base::update_timer() {
    const std::int64_t left = current_event_cycle_time_left_sec();
    // The exchange keeps the former value, so sales close on the change and not on each later
    // update: going from 1 second left to 0 gives was_timed_out false and closes them, and a
    // following call finds it true.
    const bool was_timed_out = std::exchange(m_event_timed_out, left <= 0);
    m_timer.set_text(format_event_countdown(left));
    if (m_event_timed_out && !was_timed_out)
        close_sales();
}

// A round that has ended sells nothing more: its shop and offers close with it, and a store sheet still up for one of
// its packs is taken back. A payment that the store took all the same waits for the next round.
void big_event_event_controller_base::close_sales() {
    if (const big_event_data_provider_base* provider = round())
        provider->withdraw_store_sheets();
    if (is_window_shown<slot_shop_popup>())
        window<slot_shop_popup>()->hide();
    if (is_window_shown<slot_trigger_offer_popup>())
        window<slot_trigger_offer_popup>()->hide();
    if (is_window_shown<slot_checkout_booster_popup>())
        window<slot_checkout_booster_popup>()->hide();
}

void big_event_event_controller_base::set_offer_button_visible(const engine::button& button, bool is_visible) {
    // update_offers asks on every tick; a button already in the wanted state starts no tween.
    if (button.is_active() == is_visible)
        return;
    engine::tween::kill_all(button);
    if (is_visible) {
        button.set_opacity(0);
        button.set_active(true);
        engine::tween::fade(button, 1, c_offer_button_fade_duration);
    } else {
        // The button is switched off only when its fade is over; doing it now would make it vanish
        // at once.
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
            // The end is fixed as a moment, not as a remaining time, so the view can ask for it at
            // any time and get the same answer. At 1000 with 90 seconds left it stays 1090.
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
    // Comes before the pack and its time are read, so the button shows the offer as it stands
    // after the expiry check.
    provider->update_trigger_offer_expiry();
    refresh_offer_button(m_trigger_offer_button, m_trigger_offer_timer, provider->get_active_trigger_offer_pack(),
                         provider->get_trigger_offer_time_left_sec(), m_trigger_offer_button_was_visible);
    refresh_offer_button(m_checkout_booster_button, m_checkout_booster_timer, provider->is_checkout_booster_active(),
                         provider->get_checkout_booster_time_left_sec(), m_checkout_booster_button_was_visible);
    if (can_show_checkout_booster_popup(*provider)) {
        // Set before the coroutine starts. During the delay update_offers runs again on later
        // ticks, and without the flag each would schedule another popup.
        m_checkout_booster_popup_show_scheduled = true;
        start(show_checkout_booster_popup_delayed());
    }
}

bool big_event_event_controller_base::can_show_checkout_booster_popup(i_event_offers_data_provider& provider) const {
    return !m_checkout_booster_popup_show_scheduled && is_checkout_booster_popup_show_allowed() &&
           provider.is_checkout_booster_auto_show_available();
}

engine::task<> big_event_event_controller_base::show_checkout_booster_popup_delayed() {
    // Clears the flag however the coroutine ends, including when the popup was not shown, so that
    // a later tick can schedule it again.
    const engine::scope_guard unscheduled([this] { m_checkout_booster_popup_show_scheduled = false; });
    co_await engine::wait_seconds(c_checkout_booster_popup_delay_s);
    const auto booster_active = [this] {
        i_event_offers_data_provider* provider = offers_data_provider();
        return provider && provider->is_checkout_booster_active();
    };
    // Also ends when the booster runs out, as the wait could otherwise outlast what it wants to
    // show.
    co_await engine::wait_until([&] { return is_checkout_booster_popup_show_allowed() || !booster_active(); });
    i_event_offers_data_provider* provider = offers_data_provider();
    // The state is checked once more because the wait has two ways to end. Consuming comes last,
    // so the automatic showing is not used up when one of the other conditions fails.
    if (provider && booster_active() && is_checkout_booster_popup_show_allowed() &&
        provider->try_consume_checkout_booster_auto_show())
        open_checkout_booster();
}

// Picks what to show a player short of energy: the trigger offer if there is one or one can be
// made now, else the checkout booster while it is active, else the shop.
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
    // A drop counts as one only if the player did not tap for it. From 10 to 5 without a tap reads
    // "X10 → X5"; the same change by a tap reads "X5", and so does any rise with its own number.
    const bool stepped_down = !std::exchange(m_factor_tapped, false) && factor < m_shown_factor;
    m_factor_value.set_text(stepped_down ? fmt::format("X{} → X{}", m_shown_factor, factor)
                                         : fmt::format("X{}", factor));
    m_shown_factor = factor;
    show_factor_tooltip(false);
    if (!stepped_down)
        return;
    // A change that the player did not ask for shows on the button itself too.
    engine::tween::kill_all(m_factor_face);
    m_factor_face.set_scale(1);
    engine::tween::sequence(m_factor_face)
        .append(engine::tween::scale(m_factor_face, 1.3f, 0.15f))
        .append(engine::tween::scale(m_factor_face, 1, 0.3f).with_ease(engine::ease::out_back))
        .on_kill([face = m_factor_face] { face.set_scale(1); });
}

// Shows either the factor or the reason why it is locked, in the same tooltip. Stopping the old
// hide timer first gives a second message its full time instead of the remainder of the first.
void big_event_event_controller_base::show_factor_tooltip(bool reason) {
    m_hide_tooltip_coroutine.stop();
    m_factor_value.set_active(!reason);
    m_factor_reason.set_active(reason);
    engine::tween::kill_all(m_factor_tooltip);
    engine::tween::fade(m_factor_tooltip, 1, 0.25f).on_complete([this] {
        m_hide_tooltip_coroutine = start(hide_tooltip_in_timeout());
    });
}

void big_event_event_controller_base::on_factor_pressed(const std::function<void()>& step) {
    sounder2::instance().play_button_click();
    if (is_factor_locked()) {
        show_factor_tooltip(true);
        return;
    }
    // The flag surrounds the step so that on_factor_changed can tell a tap from a change made by
    // the board. It is cleared afterwards as well, because a step that changed nothing would leave
    // it set and hide the next drop from the player.
    m_factor_tapped = true;
    step();
    m_factor_tapped = false;
    engine::log::info("Change spin factor");
}

void big_event_event_controller_base::refresh_factor_lock() {
    const bool locked = is_factor_locked();
    // The lock's own active state serves as the memory, so the call in each frame touches the
    // nodes only when the lock changes.
    if (m_factor_lock.is_active() == locked)
        return;
    m_factor_lock.set_active(locked);
    m_factor_face.set_opacity(locked ? 0.45f : 1);
}

void big_event_event_controller_base::refresh_play_button() {
    const engine::button button = play_button();
    // Makes the button unresponsive for as long as popups may not open and once the round is over.
    const bool ready = !m_event_timed_out && allow_popups_buttons_press();
    if (button.is_interactable() != ready)
        button.set_interactable(ready);
}

engine::task<> big_event_event_controller_base::hide_tooltip_in_timeout() {
    co_await engine::wait_seconds(c_factor_tooltip_seconds);
    engine::tween::fade(m_factor_tooltip, 0, 0.5f);
}

// Switches the minigame popup on while the transition covers the window, so the change itself is
// not seen. The second wait is the rest of the total: with a timeout of 0.5 and a total of 1.5, it
// lasts 1 second. The total must therefore not be below the timeout.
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

// The wait for the former clip is stopped even when sounds are off or the clip is empty, so
// nothing tied to that clip carries on.
void big_event_event_controller_base::play_clip(const engine::audio_clip& clip, bool looped) {
    m_sound_wait.stop();
    if (!application::system().sounds.data() || !clip)
        return;
    m_sound_wait = AudioSourceExtension::play_clip(m_audio_source, clip, looped);
}

// Sends the player to where a task can be done. The helpers then and close_only close the window
// and answer true; false is given where no close was asked for, including for ids that lead
// nowhere.
bool big_event_event_controller_base::route_task(std::string_view task_id) {
    const auto screen = main_screen::instance();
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
        return then(press_bottom_button(main_screen::bottom_button_name::upgrades));
    if (task_id == "currency_options_investors")
        return then(open_upgrades_on_investors());
    // Within a game event the exchange page is not opened, and the window stays.
    if (task_id == "earn_cryptocoin") {
        if (application::common().is_game_event())
            return false;
        return then(open_worlds_on_exchange());
    }
    if (task_id == "pick_up_investors_times")
        return then(press_bottom_button(main_screen::bottom_button_name::time_travel));
    if (task_id == "unlock_all")
        return then(press_bottom_button(main_screen::bottom_button_name::statistics));
    if (task_id == "reward_in_event") {
        // Already in an event world, the player only needs the window out of the way.
        if (application::common().world_index >= application::events_start_index)
            return close_only();
        // -1 stands for having no main screen. It takes the same path as a negative index from the
        // screen: no world to go to, so nothing happens. The check also protects the use of screen
        // below.
        const int event_world = screen ? screen->on_current_event_set.data() : -1;
        if (event_world < 0)
            return false;
        application::instance().m_event_last_placement_open = m_kind.name;
        m_subscriptions.pause_for_seconds(0.25f);
        screen->m_subscriptions.cancel();
        coroutines::execute(application::instance().change_world(event_world, true));
        return false;
    }
    // Spins are made here: the tasks give way to the board. The rest go nowhere.
    if (task_id == big_events_constants::c_task_make_spins_id && is_window_shown<slot_tasks_popup>())
        window<slot_tasks_popup>()->hide();
    return false;
}

// The shared popups

template <class T>
engine::ref<T> big_event_event_controller_base::popup() {
    const engine::ref<T> made = window<T>();
    // The name is put in only when there is a round, and insert reports true only the first time.
    // A popup is thus initialised once for as long as its name stays in the set, and one asked for
    // without a round is initialised by a later call that has one.
    if (round() && m_ready_popups.insert(T::c_template).second)
        init_popup(*made);
    return made;
}

// Needs a bound round, which it dereferences unchecked; popup() checks that before calling.
void big_event_event_controller_base::init_popup(auto& made) {
    big_event_data_provider_base& provider = *round();
    // The popups' own pictures and texts are the event's.
    made.self().set("event", big_event_kind_of(provider.event_type()).name);
    // Chosen at compile time by the popup's own init: those that accept the window get it as a
    // second argument, the others only the provider.
    if constexpr (requires { made.init(provider, *this); })
        made.init(provider, *this);
    else
        made.init(provider);
}

// The template's body is in this source file, so other files can link only to the types
// instantiated here. A new shared popup used elsewhere needs its own line.
template engine::ref<slot_tasks_popup> big_event_event_controller_base::popup<slot_tasks_popup>();
template engine::ref<slot_shop_popup> big_event_event_controller_base::popup<slot_shop_popup>();
template engine::ref<slot_rewards_popup> big_event_event_controller_base::popup<slot_rewards_popup>();
template engine::ref<slot_trigger_offer_popup> big_event_event_controller_base::popup<slot_trigger_offer_popup>();
template engine::ref<slot_checkout_booster_popup> big_event_event_controller_base::popup<slot_checkout_booster_popup>();
template engine::ref<slot_wheel_controller> big_event_event_controller_base::popup<slot_wheel_controller>();
template engine::ref<slot_wheel_reward_popup> big_event_event_controller_base::popup<slot_wheel_reward_popup>();

// During auto play the first tap only stops the playing, and the action needs another tap.
// Otherwise it runs only when the board allows popups and none is up, so two cannot be opened over
// each other from these buttons.
void big_event_event_controller_base::popup_button(const engine::button& button, std::function<void()> action) {
    button.on_click().add([this, action = std::move(action)] {
        sounder2::instance().play_button_click();
        if (is_auto_playing()) {
            stop_auto_playing();
            return;
        }
        if (allow_popups_buttons_press() && !is_any_popup_active())
            action();
    });
}

// Counts the popup from this call until its showing has ended, so is_shared_popup_shown has no gap
// before the window appears or while it goes.
void big_event_event_controller_base::open_popup(engine::task<> showing) {
    ++m_open_popups;
    // The window and the task are passed as parameters because a coroutine keeps its parameters
    // but not the captures of a lambda. This lambda is a temporary, gone while the coroutine may
    // still be suspended.
    coroutines::execute([](big_event_event_controller_base* self, engine::task<> inner) -> engine::task<> {
        // The guard lowers the count however the showing ends; a count left above 0 would block
        // the popup buttons for good.
        const engine::scope_guard closed([self] { --self->m_open_popups; });
        co_await std::move(inner);
    }(this, std::move(showing)));
}

void big_event_event_controller_base::wire_close_button() {
    m_subscriptions.add(m_close_button.on_click(), [this] { on_close_pressed(); });
}

void big_event_event_controller_base::show_rules() {
    // The rules are made at the first request and kept, while their content is filled in at every
    // opening.
    if (!m_how_to_play_popup) {
        m_how_to_play_popup = engine::instantiate(rules_template(), m_rules_place);
        engine::button(m_how_to_play_popup.child("m_rules_close")).on_click().add([this] {
            sounder2::instance().play_button_click();
            m_how_to_play_popup.set_active(false);
        });
    }
    fill_rules(m_how_to_play_popup);
    m_how_to_play_popup.set_active(true);
}

void big_event_event_controller_base::wire_popup_buttons() {
    popup_button(m_help_btn, [this] { show_rules(); });
    popup_button(m_tasks_btn, [this] { open_popup(popup<slot_tasks_popup>()->show_and_wait()); });
    popup_button(m_shop_btn, [this] { open_shop(); });
    popup_button(m_debug_btn, [this] {
        // Checked at the tap as well as when the button is shown, as is the round, which the debug
        // popup works on.
        if (config::current().developer_build && round())
            open_debug_popup();
    });
    popup_button(m_trigger_offer_button, [this] { open_trigger_offer(); });
    popup_button(m_checkout_booster_button, [this] { open_checkout_booster(); });
    popup_button(m_rewards_button, [this] {
        // The same button collects a reward that has been reached, and otherwise shows the list of
        // rewards.
        if (m_progress_bar->is_reward_avialble())
            gather_available_rewards();
        else
            open_popup(popup<slot_rewards_popup>()->show_and_wait());
    });
}

bool big_event_event_controller_base::is_shared_popup_shown() const {
    // The count covers popups started through open_popup. The windows are asked as well because
    // some, such as the leaderboard, are shown in other ways.
    return m_open_popups > 0 || m_how_to_play_popup.is_active() || m_minigame_transition_popup.is_active() ||
           is_window_shown<slot_wheel_controller>() || is_window_shown<slot_wheel_reward_popup>() ||
           is_window_shown<slot_rewards_popup>() || is_window_shown<slot_shop_popup>() ||
           is_window_shown<slot_tasks_popup>() || is_window_shown<slot_trigger_offer_popup>() ||
           is_window_shown<slot_checkout_booster_popup>() || is_leaderboard_shown();
}

void big_event_event_controller_base::open_shop() {
    // close_sales hides a shop that is up when the round ends; this check keeps a new one from
    // opening after that. The two offers below have the same check.
    if (m_event_timed_out)
        return;
    open_popup(popup<slot_shop_popup>()->show_and_wait());
}

void big_event_event_controller_base::open_trigger_offer() {
    if (m_event_timed_out)
        return;
    open_popup(popup<slot_trigger_offer_popup>()->show_and_wait());
}

void big_event_event_controller_base::open_checkout_booster() {
    if (m_event_timed_out)
        return;
    open_popup(popup<slot_checkout_booster_popup>()->show_and_wait());
}

// A tap during auto play stops it and closes nothing. A tap that does close only clears
// m_keep_open, and show_and_wait carries out the rest, so the closing has a single path.
void big_event_event_controller_base::on_close_pressed() {
    if (is_auto_playing()) {
        stop_auto_playing();
        return;
    }
    if (!allow_popups_buttons_press())
        return;
    sounder2::instance().play_button_click();
    m_keep_open = false;
}

void big_event_event_controller_base::close_for_task() {
    // The showing ends as a close does, only without the interstitial.
    m_closed_for_task = true;
    m_keep_open = false;
    if (is_window_shown<slot_tasks_popup>())
        window<slot_tasks_popup>()->hide();
}

// Leads to the shop while its ad pack can still be bought. With no round, no such pack or its
// limit reached, the window closes instead.
void big_event_event_controller_base::go_to_watch_ad_task_location() {
    big_event_data_provider_base* provider = round();
    const slot_shop_pack* pack = provider ? provider->find_shop_pack(provider->get_shop_ads_pack_id()) : nullptr;
    if (pack && provider->can_buy_shop_pack(*pack)) {
        popup<slot_tasks_popup>()->hide();
        open_shop();
        return;
    }
    close_for_task();
}

// The round

i_event_offers_data_provider* big_event_event_controller_base::offers_data_provider() const {
    return round();
}

std::int64_t big_event_event_controller_base::current_event_cycle_time_left_sec() const {
    // The bound round's own time comes first, since it may differ from the event's; without a
    // round the event's time is used. Zero or less makes update_timer end the round.
    if (const big_event_data_provider_base* provider = round())
        return provider->base_state().cycle_time_left_sec(network_time::now_seconds());
    return big_events_api::instance().current_event_time_left_sec();
}

void big_event_event_controller_base::update_shop_button_notification() {
    if (big_event_data_provider_base* provider = round())
        m_shop_button_notification.set_active(provider->show_shop_notification());
}

void big_event_event_controller_base::update_shop() {
    update_shop_button_notification();
    // The content is refreshed only while the shop is on the screen; asking popup() for it at
    // other times would do work that nobody sees.
    if (round() && is_window_shown<slot_shop_popup>())
        popup<slot_shop_popup>()->refresh_content();
}

void big_event_event_controller_base::update_notifications() {
    if (big_event_data_provider_base* provider = round())
        m_tasks_button_notification.set_active(provider->show_tasks_notification());
    update_shop_button_notification();
}

// Shows the chips only. The round's own count is changed separately, through the provider's
// add_event_chips.
void big_event_event_controller_base::top_up_bitchips(std::int64_t delta) {
    coroutines::execute(show_chips(delta));
}

void big_event_event_controller_base::on_task_analytics(std::string status, std::string task_id, int task_level) {
    m_kind.reports.on_task_progress(status, task_id, task_level);
}

void big_event_event_controller_base::on_energy_analytics(std::string get_spend, int delta_energy,
                                                          std::string action_name, std::string object_name) {
    m_kind.reports.on_energy(get_spend, delta_energy, current_energy(),
                             action_name.empty() ? std::nullopt : std::optional(action_name), object_name);
}

void big_event_event_controller_base::on_reward_analytics(int reward_index, bool is_unlock) {
    m_kind.reports.on_reward_progress(reward_index, is_unlock);
}

float big_event_event_controller_base::get_checkout_booster_multiplier() {
    big_event_data_provider_base* provider = round();
    // Without a round the multiplier is 1, which leaves amounts as they are.
    return provider ? provider->get_checkout_booster_multiplier() : 1;
}

void big_event_event_controller_base::on_disable() {
    // A flight that the hiding window stops has nothing left to show.
    release_energy(m_energy_in_flight);
    if (big_event_data_provider_base* provider = round())
        provider->save_state();
}

// An app that has lost focus may be ended without another frame, so an open window saves its round
// at this point.
void big_event_event_controller_base::on_focus_changed(bool focused) {
    if (!focused && is_active())
        if (big_event_data_provider_base* provider = round())
            provider->save_state();
}

// The reward sets are credited and saved by the provider before they come here; this only shows them.
engine::task<> big_event_event_controller_base::gather_rewards(reward_set_outcome outcome, std::string action_name,
                                                               std::string object_name) {
    // While this is set, taps and holds on the play button are refused, and a round that has timed
    // out keeps its window open. The guard clears it however the showing ends.
    m_is_gathering_rewards = true;
    const engine::scope_guard done([this] { m_is_gathering_rewards = false; });
    // The result is not needed: the call makes the popup and initialises it for the round before
    // the gathering below.
    popup<slot_wheel_reward_popup>();
    // Copied first, because the outcome is moved away on the next line and the report at the end
    // still needs the items.
    const std::vector<granted_item> items = outcome.all_items;
    co_await i_slots_holder::gather_rewards(std::move(outcome), action_name, object_name);
    // The game's goods are reported once the player has seen them; the event's energy was, with its own popup.
    if (const big_event_data_provider_base* provider = round())
        reward_sets::report_game_items(provider->get_event_action_group(), items, action_name, object_name);
}

void big_event_event_controller_base::fly_task_energy(std::string icon, int energy) {
    if (energy <= 0)
        return;
    // The round already holds this energy, but the label must not show it before the icons land.
    // The amount is noted as in flight so that it can be shown even if the flight is cut short.
    hold_back_energy(energy);
    m_energy_in_flight += energy;
    start(fly_task_energy_when_seen(std::move(icon), energy));
}

engine::task<> big_event_event_controller_base::fly_task_energy_when_seen(std::string icon, int energy) {
    // The tasks popup covers the label: the energy flies once it has gone.
    co_await engine::wait_until([this] { return !is_any_popup_active(); });
    dice::dice_reward_tweener& flight = energy_flight();
    // The icons only suggest the amount, so their number is kept within bounds, while
    // release_energy still adds the full energy.
    const int icons = std::clamp(energy, c_least_task_energy_icons, c_most_task_energy_icons);
    co_await flight.spawn_tweens_and_wait(std::move(icon), flight.origin_of(m_tasks_btn), icons, icons);
    release_energy(energy);
}

void big_event_event_controller_base::release_energy(std::int64_t energy) {
    // Never releases more than is still held back. With flights of 10 and 5, hiding the window
    // releases all 15; if the flight of 10 then landed, its amount would be cut to 0 and nothing
    // would be shown twice.
    energy = std::min(energy, m_energy_in_flight);
    m_energy_in_flight -= energy;
    if (energy > 0)
        show_energy_gain(energy);
}

void big_event_event_controller_base::gather_available_rewards() {
    big_event_data_provider_base* provider = round();
    if (!provider)
        return;
    // The claim credits and saves before anything is shown, so a showing that is interrupted loses
    // no reward. A refused claim changed nothing, and the method stops there.
    const reward_set_outcome outcome = provider->claim_next_milestone_reward();
    if (!outcome.granted)
        return;
    m_progress_bar->update_view();
    // Read after the claim, and one more than the last claimed index: with that index at 2, the
    // report says 3.
    on_reward_analytics(provider->next_reward_index(), false);
    coroutines::execute(gather_rewards(outcome, "-", "reward"));
}

} // namespace orvanta

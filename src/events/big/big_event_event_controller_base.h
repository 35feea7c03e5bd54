#pragma once

#include "engine/audio.h"
#include "engine/task.h"
#include "engine/widgets.h"
#include "events/big/big_event_kinds.h"
#include "events/big/big_event_tutorials_controller_base.h"
#include "events/big/big_events_api.h"
#include "events/big/i_slots_holder.h"
#include "foundation/ui/window_controller.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>

namespace orvanta {

class big_event_data_provider_base;
class i_event_offers_data_provider;
class i_leaderboard_data_provider;
class slot_leaderboard_button_controller;
class slot_leaderboard_popup;
class slot_progress_bar;
namespace dice {
class dice_reward_tweener;
}

/// Base of the screens of the big events, the slot event's and the dice event's: the frame around the game board, which
/// each event's screen fills with its own. Its opening and closing, also when the round ends while it is open; the
/// play, stop and factor buttons and auto-play; the chips label, the lesson's overlay, the round's countdown, the
/// factor tooltip, the way into a minigame, the offer buttons and when the checkout booster opens by itself, the rules
/// panel, and where a task's "go" sends the player. It also opens the shared popups for the round (tasks, shop,
/// milestones, offers, the wheel), shows a claimed reward set, and saves the round when the screen is hidden or loses
/// focus.
///
/// Its template has "m_timer", "m_close", "m_factor_tooltip" with "m_factor_tooltip_value",
/// "m_minigame_transition" with "m_minigame_transition_icon", "m_help", "m_rules_place", where the event's rules come
/// (`rules_template`, with "m_rules" and "m_rules_close") at the first press of "m_help", "m_tasks",
/// "m_tasks_badge", "m_shop", "m_shop_badge", "m_trigger_offer", "m_trigger_offer_timer", "m_checkout_booster",
/// "m_checkout_booster_timer", "m_stop", "m_chips_value", "m_window", the leaderboard button "m_leaderboard"
/// (LeaderboardButton.qml) and "m_debug_btn", the developer's popup button, which shows in a developer build only.
class big_event_event_controller_base : public window_controller, public slot::i_slots_holder {
public:
    static constexpr float c_update_tick_s = 1.0f;
    static constexpr float c_show_minigame_timeout = 0.65f;
    static constexpr float c_show_minigame_transition_time = 1.35f;
    static constexpr float c_checkout_booster_popup_delay_s = 0.5f;
    static constexpr float c_offer_button_fade_duration = 0.3f;
    static constexpr float c_factor_tooltip_seconds = 1.5f;
    static constexpr int c_least_task_energy_icons = 2;
    static constexpr int c_most_task_energy_icons = 8;

    /// The padded countdown, with seconds above an hour; the zero text once the time is up.
    static std::string format_event_countdown(std::int64_t time_left_sec);

    /// Opens the window and ends when it has closed.
    engine::task<> show_and_wait();
    /// With `force`, takes the live round at once; else at the next opening.
    void reset_state(bool force);
    /// Binds the board to the live round; the window stays as it was while there is none.
    void reinit_round();
    /// Ends auto-play, and the play button comes back in place of the stop button.
    void stop_auto_playing();

    /// The round that the screen shows; null while none is bound.
    virtual big_event_data_provider_base* round() const = 0;
    /// Nothing moves on the board or machine and nothing that it gave is being shown.
    bool allow_popups_buttons_press() const { return !is_board_busy() && !m_is_gathering_rewards; }
    /// The window is open and nothing is in front of its board.
    bool is_main_screen() const { return is_shown() && !is_any_popup_active(); }
    bool is_gathering_rewards() const { return m_is_gathering_rewards; }
    /// Claims the next milestone that the chips reach, and shows what it gave.
    void gather_available_rewards();

    /// The "go" of a task row.
    void request_location(std::string task_id) override { route_task(task_id); }
    /// Returns whether it closes the screen.
    bool route_task(std::string_view task_id);
    void redeem_checkout_booster_offer() override { open_shop(); }

    bool is_event_timed_out() const { return m_event_timed_out; }
    bool is_rules_shown() const { return m_how_to_play_popup.is_active(); }
    engine::button tasks_button() const { return m_tasks_btn; }
    engine::button shop_button() const { return m_shop_btn; }
    engine::button help_button() const { return m_help_btn; }
    engine::button factor_button() const { return m_factor_button; }
    engine::button close_button() const { return m_close_button; }
    engine::button stop_button() const { return m_stop_button; }
    engine::button rewards_button() const { return m_rewards_button; }
    slot_progress_bar& progress_bar() const { return *m_progress_bar; }
    float factor_tooltip_opacity() const { return m_factor_tooltip.opacity(); }
    std::string countdown_text() const { return m_timer.text(); }
    engine::ref<slot_leaderboard_button_controller> leaderboard_button() const { return m_leaderboard_button; }
    bool is_leaderboard_shown() const;

    // i_slots_holder, alike for both events
    engine::task<> gather_rewards(reward_set_outcome outcome, std::string action_name,
                                  std::string object_name) override;
    void fly_task_energy(std::string icon, int energy) override;
    void update_notifications() override;
    float get_checkout_booster_multiplier() override;
    void top_up_bitchips(std::int64_t delta) override;
    void on_task_analytics(std::string status, std::string task_id, int task_level) override;
    void on_energy_analytics(std::string get_spend, int delta_energy, std::string action_name,
                             std::string object_name) override;
    void on_reward_analytics(int reward_index, bool is_unlock) override;

protected:
    explicit big_event_event_controller_base(big_event_type type);

    i_event_offers_data_provider* offers_data_provider() const;

    // What each screen answers
    /// The round's board; each event's provider answers for all of its round.
    i_leaderboard_data_provider* leaderboard_data_provider() const;
    big_events_api::big_event_type leaderboard_event_type() const;
    bool is_any_popup_active() const { return is_shared_popup_shown() || is_board_popup_shown(); }
    bool is_checkout_booster_popup_show_allowed() const;

    // What each event's board answers
    /// Binds the board to the event's live round, null too, and its parts to a round that is there; returns it.
    virtual big_event_data_provider_base* bind_live_round() = 0;
    /// The live round of the screen's event.
    virtual big_event_data_provider_base* live_round() const = 0;
    /// A spin or roll runs, or the board is claiming what it gave.
    virtual bool is_board_busy() const = 0;
    /// A popup of the board's own, such as its minigame or prize, is up.
    virtual bool is_board_popup_shown() const = 0;
    /// Nothing that the board gave is left to show: a round that ended closes the window then.
    virtual bool is_board_at_rest() const = 0;
    /// Starts a spin or roll, or auto-play; returns whether it started.
    virtual bool start_play(bool automatic) = 0;
    /// A press of the play button that starts nothing offers energy when this holds.
    virtual bool lacks_energy_to_play() const = 0;
    virtual bool is_auto_playing() const = 0;
    virtual void stop_board_auto_play() = 0;
    virtual void step_factor() = 0;
    /// The spin or roll button.
    virtual engine::button play_button() const = 0;
    /// Adds the board's controllers; the frame's follow.
    virtual void create_board() = 0;
    /// Makes what the board builds before its first showing; returns whether that wants a frame of its own.
    virtual bool make_board() { return false; }
    /// Makes the board's popups once the window is up, each in a frame of its own.
    virtual engine::task<> make_board_parts() = 0;
    /// Makes the lesson's overlay, once.
    virtual void make_tutorial() = 0;
    /// Each time the window becomes active, before the frame refreshes.
    virtual void on_board_shown() {}
    /// The board's own show of chips won.
    virtual engine::task<> show_chips(std::int64_t chips) = 0;

    /// The lesson's overlay on "m_window", made at its first use.
    template <class Tutorial, class Window>
    Tutorial& made_tutorial(engine::ref<Tutorial>& made, Window& window, std::string_view template_id) {
        if (!made) {
            m_tutorial_node = engine::instantiate(template_id, bind("m_window"));
            m_tutorial_node.set_active(false);
            made = m_tutorial_node.add<Tutorial>(window);
            m_lesson = made.get();
        }
        return *made;
    }

    // Alike for both events
    std::int64_t current_event_cycle_time_left_sec() const;
    void update_shop_button_notification();
    /// The shop button's badge, and the shop itself while it is open: a new shop day frees its limits there.
    void update_shop();
    /// To the shop while its ad pack can still be had; else out of the screen.
    void go_to_watch_ad_task_location();
    /// Ends the screen's showing without the interstitial that follows a close by the player.
    void close_for_task();
    void open_shop();
    void open_trigger_offer();
    void open_checkout_booster();

    /// A shared popup of the window, made ready for the round when it is first needed; so the window opens without
    /// building them.
    template <class T>
    engine::ref<T> popup();
    /// The next openings make the popups ready for the round that is bound then.
    void forget_ready_popups() { m_ready_popups.clear(); }
    /// Runs a press of a popup button: during auto-play it only stops it, and while a result shows it does nothing.
    void popup_button(const engine::button& button, std::function<void()> action);
    /// Counts the popup as open until its showing ends.
    void open_popup(engine::task<> showing);
    /// One of the popups that both events share is up.
    bool is_shared_popup_shown() const;
    /// The close button: during auto-play it only stops it, and while a result shows it does nothing.
    void on_close_pressed();
    /// The buttons both screens have: help, rules, tasks, shop, debug, the offers and the milestone rewards.
    void wire_popup_buttons();
    /// The close button; its subscription ends with each showing.
    void wire_close_button();
    /// The developer's popup of the screen's event, in a developer build.
    virtual void open_debug_popup() = 0;

    void on_create() override;
    void on_enable() override;
    void on_update() override;
    void on_disable() override;
    void on_focus_changed(bool focused) override;
    bool is_settling() const override;

    /// The countdown, the offer buttons, the leaderboard button and the countdown loop; call each time the screen
    /// becomes active.
    void refresh_on_show();
    /// With the round that the screen has loaded; the screen's showing does it too when the round has changed.
    void init_leaderboard();
    /// The board once the event's tutorial is done, the tooltip before. The screen decides when a press counts.
    void on_leaderboard_pressed();
    void update_timer();
    /// The round's chips, as they are saved.
    void refresh_chips_text();
    /// Closes the shop and the offers of a round that has ended.
    void close_sales();
    void update_offers();
    /// The tooltip shows the new factor, and a factor that play stepped down reads from the old one: "X5 → X3".
    void on_factor_changed(int factor);
    /// The flight into the energy label, and the label's energy that the window has still to show.
    virtual dice::dice_reward_tweener& energy_flight() = 0;
    virtual void hold_back_energy(std::int64_t amount) = 0;
    virtual void show_energy_gain(std::int64_t amount) = 0;
    /// The lesson's scripted spins or rolls keep the factor until they are done.
    virtual bool is_factor_locked() const = 0;
    /// The factor of the next spin or roll.
    virtual int current_factor() const = 0;
    /// A press of the factor button: `step` changes the factor, or, while it is locked, the tooltip says why.
    void on_factor_pressed(const std::function<void()>& step);
    /// The factor button looks locked while `is_factor_locked`.
    void refresh_factor_lock();
    /// While a spin or roll runs or its result is being paid, the play button is greyed and takes no taps, so that a
    /// tap cannot seem to start one.
    void refresh_play_button();
    void open_trigger_offer_or_shop();
    /// Shows the transition panel with the minigame's icon, shows the minigame after 0.65 s and hides the panel
    /// 0.7 s later.
    engine::task<> play_minigame_transition(std::string mini_game_icon, engine::node mini_game_popup);
    void play_clip(const engine::audio_clip& clip, bool looped);
    /// The template of the event's rules, which are made when they are first shown.
    virtual std::string_view rules_template() const = 0;
    /// Each time the rules show: what they say that comes from the round's tables.
    virtual void fill_rules(engine::node /*rules*/) {}
    void show_rules();
    bool can_show_checkout_booster_popup(i_event_offers_data_provider& provider) const;

    const big_event_kind& m_kind;
    engine::label m_timer = bind("m_timer");
    engine::button m_close_button = bind("m_close");
    engine::node m_factor_tooltip = bind("m_factor_tooltip");
    engine::label m_factor_value = bind("m_factor_tooltip_value");
    engine::label m_factor_reason = bind("m_factor_tooltip_reason");
    engine::node m_factor_lock = bind("m_factor/m_factor_lock");
    engine::node m_factor_face = bind("m_factor/m_factor_value");
    engine::node m_minigame_transition_popup = bind("m_minigame_transition");
    engine::image m_minigame_transition_icon = bind("m_minigame_transition_icon");
    engine::button m_factor_button = bind("m_factor");
    engine::button m_help_btn = bind("m_help");
    engine::button m_tasks_btn = bind("m_tasks");
    engine::node m_tasks_button_notification = bind("m_tasks_badge");
    engine::button m_shop_btn = bind("m_shop");
    engine::node m_shop_button_notification = bind("m_shop_badge");
    engine::node m_rules_place = bind("m_rules_place");
    // Null until the rules are first asked for.
    engine::node m_how_to_play_popup;
    engine::button m_trigger_offer_button = bind("m_trigger_offer");
    engine::label m_trigger_offer_timer = bind("m_trigger_offer_timer");
    engine::button m_checkout_booster_button = bind("m_checkout_booster");
    engine::label m_checkout_booster_timer = bind("m_checkout_booster_timer");
    // Empty in a template that has no leaderboard button.
    engine::ref<slot_leaderboard_button_controller> m_leaderboard_button;
    engine::ref<slot_leaderboard_popup> m_leaderboard_popup;
    const i_leaderboard_data_provider* m_leaderboard_initialised_for = nullptr;
    engine::button m_debug_btn = self().find("m_debug_btn");
    engine::button m_rewards_button = bind("m_progress_bar/m_reward_button");
    engine::button m_stop_button = bind("m_stop");
    engine::label m_chips_value = bind("m_chips_value");
    engine::node m_tutorial_node;
    const big_event_tutorials_controller_base* m_lesson = nullptr;

    std::shared_ptr<engine::audio_source> m_audio_source = std::make_shared<engine::audio_source>();
    engine::audio_clip m_transition_sound{"sound/slot_minigame_transition"};
    /// Made by the screen on creation, on its "m_progress_bar".
    engine::ref<slot_progress_bar> m_progress_bar;
    bool m_event_timed_out = false;
    bool m_is_gathering_rewards = false;
    /// The showing in progress stays open while this holds.
    bool m_keep_open = false;
    /// It hides the main screen's lists.
    bool m_covering = false;
    /// A task's "go" closed the window: no interstitial follows.
    bool m_closed_for_task = false;
    /// The board is bound to this round; at the next opening it takes the live one when that is another.
    big_event_data_provider_base* m_initialised_for = nullptr;
    bool m_is_init = false;

private:
    void init_popup(auto& made);
    void on_play_pressed();
    void on_play_held();

    engine::task<> update_time_coroutine();
    engine::task<> hide_tooltip_in_timeout();
    engine::task<> fly_task_energy_when_seen(std::string icon, int energy);
    /// The label counts energy that it held back for a flight.
    void release_energy(std::int64_t energy);
    /// Fades the tooltip in with either the factor or the reason that it cannot change.
    void show_factor_tooltip(bool reason);
    engine::task<> show_checkout_booster_popup_delayed();
    static void set_offer_button_visible(const engine::button& button, bool is_visible);
    void refresh_offer_button(const engine::button& button, const engine::label& timer, bool active,
                              std::int64_t time_left, bool& was_visible) const;

    float m_update_timer = 0;
    bool m_trigger_offer_button_was_visible = false;
    bool m_checkout_booster_button_was_visible = false;
    bool m_checkout_booster_popup_show_scheduled = false;
    engine::flow m_hide_tooltip_coroutine;
    /// The factor that the tooltip showed last, and whether the change to come is the player's own tap.
    int m_shown_factor = 1;
    bool m_factor_tapped = false;
    engine::flow m_countdown;
    engine::flow m_sound_wait;
    int m_open_popups = 0;
    std::int64_t m_energy_in_flight = 0;
    std::set<const char*> m_ready_popups;
};

} // namespace orvanta

#pragma once

#include "engine/audio.h"
#include "engine/task.h"
#include "engine/widgets.h"
#include "events/big/i_slots_holder.h"
#include "foundation/ui/window_controller.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace orvanta {

class i_event_offers_data_provider;

/// Base of the screens of the big events, the slot event's and the dice event's: what both have around their game
/// board. The round's countdown, the factor tooltip, the way into a minigame, the offer buttons and when the checkout
/// booster opens by itself, the rules panel, and where a task's "go" sends the player.
///
/// Its template has "m_timer", "m_close", "m_factor_tooltip" with "m_factor_tooltip_value",
/// "m_minigame_transition" with "m_minigame_transition_icon", "m_help", "m_rules" with "m_rules_close", "m_tasks",
/// "m_tasks_badge", "m_shop", "m_shop_badge", "m_trigger_offer", "m_trigger_offer_timer", "m_checkout_booster" and
/// "m_checkout_booster_timer"; and "m_debug_btn", the developer's popup button, which shows in a developer build only.
class big_event_event_controller_base : public window_controller, public slot::i_slots_holder {
public:
    static constexpr float c_update_tick_s = 1.0f;
    static constexpr float c_show_minigame_timeout = 0.65f;
    static constexpr float c_show_minigame_transition_time = 1.35f;
    static constexpr float c_checkout_booster_popup_delay_s = 0.5f;
    static constexpr float c_offer_button_fade_duration = 0.3f;
    static constexpr float c_factor_tooltip_seconds = 1.5f;

    /// The padded countdown, with seconds above an hour; the zero text once the time is up.
    static std::string format_event_countdown(std::int64_t time_left_sec);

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
    float factor_tooltip_opacity() const { return m_factor_tooltip.opacity(); }
    std::string countdown_text() const { return m_timer.text(); }

protected:
    big_event_event_controller_base();

    // What each screen answers
    virtual i_event_offers_data_provider* offers_data_provider() const = 0;
    /// Remembered when a task sends the player into a core event: "slot" or "dice".
    virtual std::string core_event_last_placement_open_name() const = 0;
    virtual bool is_any_popup_active() const = 0;
    virtual bool is_checkout_booster_popup_show_allowed() const = 0;
    virtual std::int64_t current_event_cycle_time_left_sec() const = 0;
    virtual void update_shop_button_notification() = 0;
    virtual void go_to_watch_ad_task_location() = 0;
    /// Ends the screen's showing without the interstitial that follows a close by the player.
    virtual void close_for_task() = 0;
    // The shared popups; each screen opens them as it decides.
    virtual void open_shop() = 0;
    virtual void open_trigger_offer() = 0;
    virtual void open_checkout_booster() = 0;

    void on_update() override;

    /// The countdown, the offer buttons, and the countdown loop; call each time the screen becomes active.
    void refresh_on_show();
    void update_timer();
    void update_offers();
    void on_factor_changed(int factor);
    void open_trigger_offer_or_shop();
    /// Shows the transition panel with the minigame's icon, shows the minigame after 0.65 s and hides the panel
    /// 0.7 s later.
    engine::task<> play_minigame_transition(std::string mini_game_icon, engine::node mini_game_popup);
    void play_clip(const engine::audio_clip& clip, bool looped);
    bool can_show_checkout_booster_popup(i_event_offers_data_provider& provider) const;

    engine::label m_timer = bind("m_timer");
    engine::button m_close_button = bind("m_close");
    engine::node m_factor_tooltip = bind("m_factor_tooltip");
    engine::label m_factor_value = bind("m_factor_tooltip_value");
    engine::node m_minigame_transition_popup = bind("m_minigame_transition");
    engine::image m_minigame_transition_icon = bind("m_minigame_transition_icon");
    engine::button m_factor_button = bind("m_factor");
    engine::button m_help_btn = bind("m_help");
    engine::button m_tasks_btn = bind("m_tasks");
    engine::node m_tasks_button_notification = bind("m_tasks_badge");
    engine::button m_shop_btn = bind("m_shop");
    engine::node m_shop_button_notification = bind("m_shop_badge");
    engine::node m_how_to_play_popup = bind("m_rules");
    engine::button m_rules_close = bind("m_rules_close");
    engine::button m_trigger_offer_button = bind("m_trigger_offer");
    engine::label m_trigger_offer_timer = bind("m_trigger_offer_timer");
    engine::button m_checkout_booster_button = bind("m_checkout_booster");
    engine::label m_checkout_booster_timer = bind("m_checkout_booster_timer");
    engine::button m_debug_btn = self().find("m_debug_btn");

    std::shared_ptr<engine::audio_source> m_audio_source = std::make_shared<engine::audio_source>();
    engine::audio_clip m_transition_sound{"sound/slot_minigame_transition"};
    bool m_event_timed_out = false;

private:
    engine::task<> update_time_coroutine();
    engine::task<> hide_tooltip_in_timeout();
    engine::task<> show_checkout_booster_popup_delayed();
    static void set_offer_button_visible(const engine::button& button, bool is_visible);
    void refresh_offer_button(const engine::button& button, const engine::label& timer, bool active,
                              std::int64_t time_left, bool& was_visible) const;

    float m_update_timer = 0;
    bool m_trigger_offer_button_was_visible = false;
    bool m_checkout_booster_button_was_visible = false;
    bool m_checkout_booster_popup_show_scheduled = false;
    engine::flow m_hide_tooltip_coroutine;
    engine::flow m_countdown;
    engine::flow m_sound_wait;
};

} // namespace orvanta

#pragma once

#include "engine/animator.h"
#include "events/big/big_event_event_controller_base.h"
#include "events/slot/slots_data_provider.h"

#include <cstdint>
#include <set>
#include <string>

namespace orvanta {
class slot_progress_bar;
}

namespace orvanta::slot {

class slot_machine_controller;
class slot_minigame_controller;
class slot_reward_panel;
class slots_bitchip_tweener;
class slot_tutorials_controller;

/// The chips that the hacker safe gave, until the player collects them.
class slot_reward_popup : public base_controller {
public:
    static constexpr float c_close_timeout = 1.25f;

    void show(std::int64_t value);
    bool is_closing() const { return m_is_closing; }

private:
    void on_create() override;
    engine::task<> gather();

    engine::label m_value = bind("m_reward_value");
    engine::button m_gather_btn = bind("m_reward_gather");
    engine::node m_card = bind("m_reward_card");
    bool m_is_closing = false;
};

/// The screen of the slot event, over the main screen: the machine, the round's chips and milestones, and the way to
/// the tasks, the shop and the offers. A spin is taken and paid by the provider before the reels move; this window
/// shows its outcome, each kind with its own animation, and holds back further spins and popups while it does.
///
/// - opening and closing, also when the round ends while it is open (slot_event_controller.cpp)
/// - the spin controls and the payout of a spin (slot_event_payouts.cpp)
class slot_event_controller : public big_event_event_controller_base {
public:
    static constexpr auto c_template = "ui/events/slot/slot_event";

    slot_event_controller();

    /// Opens the window and ends when it has closed.
    engine::task<> show_and_wait();
    /// With `force`, takes the live round at once; else at the next opening.
    void reset_state(bool force);
    /// Ends the showing now, without the interstitial of a close by the player.
    void close_at_once() { close_for_task(); }
    void reinit_slot_machine();
    void stop_auto_spin_if_necessary();

    /// The window is open and nothing is in front of the machine.
    bool is_main_screen() const { return is_shown() && !is_any_popup_active(); }
    bool allow_popups_buttons_press() const;
    bool is_gathering_rewards() const { return m_is_gathering_rewards; }
    /// Claims the next milestone that the chips reach, and shows what it gave.
    void gather_available_rewards();

    slots_data_provider* data_provider() const;
    slot_machine_controller& machine() const { return *m_slot_machine; }
    slot_minigame_controller& minigame() const { return *m_slot_minigame; }
    slot_reward_panel& reward_panel() const { return *m_reward_panel; }
    slot_tutorials_controller& tutorial() const { return *m_tutorial; }
    slot_progress_bar& progress_bar() const { return *m_progress_bar; }
    engine::button spin_button() const { return m_spin_button; }
    engine::button stop_button() const { return m_stop_button; }
    engine::button rewards_button() const { return m_rewards_buttion; }
    engine::node minigame_node() const { return m_minigame_node; }
    engine::node minigame_reward_node() const { return m_reward_popup_node; }
    bool is_minigame_reward_shown() const { return m_reward_popup_node.is_active(); }

    // i_slots_holder
    engine::task<> gather_rewards(reward_set_outcome outcome, std::string action_name,
                                  std::string object_name) override;
    void top_up_energy(int energy_value, item_source source) override;
    void top_up_bitchips(std::int64_t delta) override;
    int current_energy() const override;
    void set_energy(int energy_value) override;
    void update_notifications() override;
    float get_checkout_booster_multiplier() override;
    void on_task_analytics(std::string status, std::string task_id, int task_level) override;
    void on_energy_analytics(std::string get_spend, int delta_energy, std::string action_name,
                             std::string object_name) override;
    void on_reward_analytics(int reward_index, bool is_unlock) override;

protected:
    i_event_offers_data_provider* offers_data_provider() const override { return data_provider(); }
    std::string core_event_last_placement_open_name() const override { return "slot"; }
    bool is_any_popup_active() const override;
    bool is_checkout_booster_popup_show_allowed() const override;
    std::int64_t current_event_cycle_time_left_sec() const override;
    void update_shop_button_notification() override;
    void go_to_watch_ad_task_location() override;
    void close_for_task() override;
    void open_shop() override;
    void open_trigger_offer() override;
    void open_checkout_booster() override;

private:
    void on_create() override;
    void on_enable() override;
    void on_disable() override;
    void on_focus_changed(bool focused) override;
    void wire_buttons();
    void wire_popup_buttons();
    void on_close_pressed();
    /// Runs a press of a popup button: during auto-spin it only stops it, and while a result shows it does nothing.
    void popup_button(const engine::button& button, std::function<void()> action);
    void open_popup(engine::task<> showing);
    void fast_spin();
    void hold_spin();

    // slot_event_payouts.cpp
    void slot_machine_apply_reward_request(const spin_outcome& outcome);
    engine::task<> slot_machine_apply_reward(spin_outcome outcome);
    engine::task<> show_payout(spin_outcome outcome);
    engine::task<> run_hacker_minigame(spin_outcome outcome);
    engine::task<> run_wheel_minigame(spin_outcome outcome);
    engine::task<> show_chips(std::int64_t chips);
    engine::task<> show_game_reward(reward_collection rewards);
    void play_combination_sound(int combination_id);

    /// A shared popup of the window, made ready for the round when it is first needed; so the window opens without
    /// building them.
    template <class T>
    engine::ref<T> popup();
    void init_popup(auto& made);

    engine::ref<slot_machine_controller> m_slot_machine;
    engine::ref<slot_minigame_controller> m_slot_minigame;
    engine::ref<slot_reward_panel> m_reward_panel;
    engine::ref<slots_bitchip_tweener> m_tweener;
    engine::ref<slot_reward_popup> m_reward_popup;
    engine::ref<slot_tutorials_controller> m_tutorial;
    engine::ref<slot_progress_bar> m_progress_bar;
    engine::node m_minigame_node = bind("m_minigame");
    engine::node m_reward_popup_node = bind("m_reward_popup");
    engine::node m_tutorial_node = bind("m_tutorial");
    engine::button m_spin_button = bind("m_spin");
    engine::button m_stop_button = bind("m_stop");
    engine::button m_rewards_buttion = bind("m_progress_bar/m_reward_button");
    engine::label m_chips_value = bind("m_chips_value");
    engine::animator m_machine_animator = bind("m_machine");

    engine::audio_clip m_big_win_sound{"sound/slot_win_big"};
    engine::audio_clip m_good_combination_sound{"sound/slot_win_good"};
    engine::audio_clip m_small_combination_sound{"sound/slot_win_small"};
    engine::audio_clip m_get_energy_sound{"sound/slot_energy"};

    slots_data_provider* m_initialised_for = nullptr;
    bool m_is_init = false;
    bool m_is_gathering_rewards = false;
    /// The showing in progress stays open while this holds.
    bool m_keep_open = false;
    /// A task's "go" closed the window: no interstitial follows.
    bool m_closed_for_task = false;
    int m_open_popups = 0;
    std::set<const char*> m_ready_popups;
};

} // namespace orvanta::slot

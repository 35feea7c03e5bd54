#pragma once

#include "engine/animator.h"
#include "events/big/big_event_event_controller_base.h"
#include "events/slot/slots_data_provider.h"

#include <cstdint>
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
/// - the machine, the safe and its prize, and what the frame asks of them (slot_event_controller.cpp)
/// - the payout of a spin (slot_event_payouts.cpp)
class slot_event_controller : public big_event_event_controller_base {
public:
    static constexpr auto c_template = "ui/events/slot/slot_event";
    static constexpr auto c_tutorial_template = "ui/events/slot/slot_tutorial";
    static constexpr auto c_safe_template = "ui/events/slot/slot_safe";
    static constexpr auto c_reward_popup_template = "ui/events/slot/slot_reward_popup";

    slot_event_controller();

    /// Ends the showing now, without the interstitial of a close by the player.
    void close_at_once() { close_for_task(); }
    void reinit_slot_machine() { reinit_round(); }
    void stop_auto_spin_if_necessary() { stop_auto_playing(); }

    /// The machine's lamps and glow for a chip win of this combination: the bigger the win, the longer its moment.
    void celebrate_chip_win(int combination_id);

    slots_data_provider* data_provider() const;
    big_event_data_provider_base* round() const override { return data_provider(); }
    slot_machine_controller& machine() const { return *m_slot_machine; }
    /// The safe is built once the window is up, or at its first use before that.
    slot_minigame_controller& minigame();
    slot_reward_panel& reward_panel() const { return *m_reward_panel; }
    /// Its overlay is built at its first use, so that a player who has finished it does not wait for it.
    slot_tutorials_controller& tutorial();
    engine::button spin_button() const { return m_spin_button; }
    engine::node minigame_node() const { return m_minigame_node; }
    /// The safe's prize is made once the window is up, or at its first use before that.
    engine::node minigame_reward_node() {
        make_reward_popup();
        return m_reward_popup_node;
    }
    bool is_minigame_reward_shown() const { return m_reward_popup_node.is_active(); }

    // i_slots_holder
    void top_up_energy(int energy_value, item_source source) override;
    dice::dice_reward_tweener& energy_flight() override;
    void hold_back_energy(std::int64_t amount) override;
    void show_energy_gain(std::int64_t amount) override;
    int current_energy() const override;
    void set_energy(int energy_value) override;

protected:
    std::string_view rules_template() const override { return "ui/events/slot/slot_rules"; }
    /// What the chip and coin symbols pay, from the round's table.
    void fill_rules(engine::node rules) override;
    big_event_data_provider_base* bind_live_round() override;
    big_event_data_provider_base* live_round() const override;
    bool is_board_busy() const override;
    bool is_board_popup_shown() const override;
    bool is_board_at_rest() const override;
    bool start_play(bool automatic) override;
    bool lacks_energy_to_play() const override;
    bool is_auto_playing() const override;
    void stop_board_auto_play() override;
    void step_factor() override;
    engine::button play_button() const override { return m_spin_button; }
    void create_board() override;
    engine::task<> make_board_parts() override;
    void make_tutorial() override { tutorial(); }
    void on_board_shown() override;
    engine::task<> show_chips(std::int64_t chips) override;
    bool is_factor_locked() const override;
    int current_factor() const override;

private:
    void open_debug_popup() override;
    void make_reward_popup();

    // slot_event_payouts.cpp
    void slot_machine_apply_reward_request(const spin_outcome& outcome);
    engine::task<> slot_machine_apply_reward(spin_outcome outcome);
    engine::task<> show_payout(spin_outcome outcome);
    engine::task<> run_hacker_minigame(spin_outcome outcome);
    engine::task<> run_wheel_minigame(spin_outcome outcome);
    engine::task<> show_game_reward(reward_collection rewards);
    void play_combination_sound(int combination_id);

    engine::ref<slot_machine_controller> m_slot_machine;
    engine::ref<slot_minigame_controller> m_slot_minigame;
    engine::ref<slot_reward_panel> m_reward_panel;
    engine::ref<slots_bitchip_tweener> m_tweener;
    engine::ref<dice::dice_reward_tweener> m_energy_flight;
    engine::ref<slot_reward_popup> m_reward_popup;
    engine::ref<slot_tutorials_controller> m_tutorial;
    engine::node m_minigame_node;
    engine::node m_reward_popup_node;
    engine::node m_reward_popup_place = bind("m_reward_popup_place");
    engine::button m_spin_button = bind("m_spin");
    engine::animator m_machine_animator = bind("m_machine");

    engine::audio_clip m_big_win_sound{"sound/slot_win_big"};
    engine::audio_clip m_good_combination_sound{"sound/slot_win_good"};
    engine::audio_clip m_small_combination_sound{"sound/slot_win_small"};
    engine::audio_clip m_get_energy_sound{"sound/slot_energy"};
};

} // namespace orvanta::slot

#pragma once

#include "events/big/big_event_event_controller_base.h"
#include "events/dice/dice_data_provider.h"
#include "events/dice/dice_debug_popup.h"

#include <cstdint>
#include <string>
#include <vector>

namespace orvanta::dice {

class dice_game_controller;
class dice_gift_popup;
class dice_mini_slot_controller;
class dice_reward_popup;
class dice_reward_tweener;
class dice_tutorials_controller;

/// The screen of the dice event, over the main screen: the board with its pawn and dice, the round's chips and
/// milestones, and the way to the tasks, the shop and the offers. A roll is taken and paid by the provider before the
/// pawn moves; this window shows what the landing gave, each tile kind with its own animation, and holds back further
/// rolls and popups while it does. When the showing ends, however it ends, the roll is marked resolved and saved.
///
/// - the board, the gift box, the mini slot and the prize, and what the frame asks of them (dice_event_controller.cpp)
/// - the payout of a landing (dice_event_payouts.cpp)
class dice_event_controller : public big_event_event_controller_base, public i_dice_debug_window {
public:
    static constexpr auto c_template = "ui/events/dice/dice_event";
    static constexpr auto c_tutorial_template = "ui/events/dice/dice_tutorial";
    static constexpr auto c_gift_template = "ui/events/dice/dice_gift";
    static constexpr auto c_mini_slot_template = "ui/events/dice/dice_mini_slot";
    static constexpr auto c_reward_popup_template = "ui/events/dice/dice_reward_popup";

    static constexpr int c_max_etherchip_tile_reward_animation_tween_count = 10;
    static constexpr int c_max_etherchip_edge_tile_reward_animation_tween_count = 6;
    static constexpr int c_max_etherchip_popup_reward_animation_tween_count = 8;
    static constexpr int c_reward_animation_tween_count_step = 2;
    static constexpr int c_min_reward_animation_tween_count = 2;
    static constexpr int c_max_dice_tile_reward_animation_tween_count = 10;
    static constexpr int c_max_dice_edge_tile_reward_animation_tween_count = 6;
    static constexpr int c_max_dice_popup_reward_animation_tween_count = 8;

    dice_event_controller();

    void reinit_dice_game_controller() override { reinit_round(); }
    void stop_auto_moving_if_necessary() { stop_auto_playing(); }

    dice_data_provider* data_provider() const;
    big_event_data_provider_base* round() const override { return data_provider(); }

    /// How many icons fly for `value`: the most for the largest of `values` (ascending), two fewer for each larger
    /// one, and never fewer than two.
    static int get_reward_animation_tween_count(const std::vector<int>& values, std::int64_t value, int maximum);
    /// The index of `value` in the ascending `values`, or of the last one below it; 0 when all are above it.
    static int get_nearest_lower_or_equal_value_index(const std::vector<int>& values, std::int64_t value);

    dice_game_controller& board() const { return *m_dice_game_controller; }
    /// Made at its first use: only a player who has not finished the tutorial needs its overlay.
    dice_tutorials_controller& tutorial();
    engine::button go_button() const { return m_go_button; }
    /// The board's popups; each is null until it is made, in the frames after the window is up or at its first use.
    engine::node gift_node() const { return m_dice_gift_popup; }
    engine::node mini_slot_node() const { return m_mini_slot_node; }
    engine::node reward_popup_node() const { return m_dice_reward_popup_node; }
    /// The chips of the round as the window shows them.
    std::string chips_text() const { return m_chips_value.text(); }

    // i_dice_debug_window
    void close_at_once() override { close_for_task(); }
    void toggle_dice_board_debug() override;

    // i_slots_holder
    void top_up_energy(int energy_value, item_source source) override;
    dice::dice_reward_tweener& energy_flight() override;
    void hold_back_energy(std::int64_t amount) override;
    void show_energy_gain(std::int64_t amount) override;
    int current_energy() const override;
    void set_energy(int energy_value) override;

protected:
    std::string_view rules_template() const override { return "ui/events/dice/dice_rules"; }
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
    engine::button play_button() const override { return m_go_button; }
    void create_board() override;
    bool make_board() override;
    engine::task<> make_board_parts() override;
    void make_tutorial() override { tutorial(); }
    void on_board_shown() override { refresh_chips_text(); }
    engine::task<> show_chips(std::int64_t chips) override;
    bool is_factor_locked() const override;
    int current_factor() const override;

private:
    void open_debug_popup() override;
    // Each makes its popup, once.
    void make_gift();
    void make_mini_slot();
    void make_reward_popup();

    // dice_event_payouts.cpp
    void dice_game_controller_apply_reward_request(const roll_outcome& outcome);
    engine::task<> apply_reward(roll_outcome outcome);
    engine::task<> show_payout(roll_outcome outcome);
    engine::task<> show_tile_chips(roll_outcome outcome);
    engine::task<> show_tile_dice(roll_outcome outcome);
    engine::task<> show_gold(roll_outcome outcome);
    engine::task<> show_gift(roll_outcome outcome);
    engine::task<> run_lucky_wheel(roll_outcome outcome);
    engine::task<> run_mini_slot(roll_outcome outcome);
    engine::task<> show_prize(std::string item_id, std::int64_t amount, bool allow_ad, std::string ad_description,
                              bool allow_animation);
    engine::task<> show_popup_chips(std::int64_t chips);
    engine::task<> show_popup_dice(std::int64_t dice);

    engine::ref<dice_game_controller> m_dice_game_controller;
    engine::ref<dice_mini_slot_controller> m_mini_slot_popup;
    engine::ref<dice_reward_popup> m_dice_reward_popup;
    engine::ref<dice_gift_popup> m_gift_popup;
    engine::ref<dice_reward_tweener> m_etherchip_tweener;
    engine::ref<dice_reward_tweener> m_etherchip_field_tweener;
    engine::ref<dice_reward_tweener> m_dices_tweener;
    engine::ref<dice_reward_tweener> m_dices_field_tweener;
    engine::ref<dice_tutorials_controller> m_tutorial;
    engine::node m_root_canvas = bind("m_window");
    engine::node m_board_node = bind("m_board");
    engine::node m_gift_place = bind("m_dice_gift_place");
    engine::node m_mini_slot_place = bind("m_mini_slot_place");
    engine::node m_reward_popup_place = bind("m_dice_reward_popup_place");
    engine::node m_mini_slot_node;
    engine::node m_dice_reward_popup_node;
    engine::node m_dice_gift_popup;
    engine::button m_go_button = bind("m_go");
};

} // namespace orvanta::dice

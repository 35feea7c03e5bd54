#pragma once

#include "engine/in_turn.h"
#include "foundation/ui/base_controller.h"

#include <functional>
#include <vector>

namespace orvanta {

/// The four goals, and under them the track of twelve rewards with the selected one in detail. Filled behind another
/// tab, its rows come a few in each frame, or all at once when it is chosen. When its window opens on it, they come one
/// in each frame from the second after the window is made.
class goals_and_rewads_tab : public base_controller {
public:
    static constexpr int c_rewards_on_track = 12;
    static constexpr int c_rows_per_frame = 2;

    void fill(std::function<void()> on_goal_claimed);

    // What the tutorial points at. The first is empty unless the goal of entering waits in the tutorial event.
    engine::button m_ftue_claim_first_goal_button;
    engine::button m_selected_reward_button = bind("m_selected_reward_button");
    int m_selected_reward_index = 0;

private:
    void on_create() override;
    void on_enable() override;
    void on_update() override;

    void fill_goals();
    /// Each makes one row; false once all are made.
    bool make_next_goal();
    bool make_next_track_item();
    void show_selected_reward() const;
    void claim_selected_reward() const;
    engine::task<> offer_refresh();

    std::function<void()> m_on_goal_claimed;
    std::vector<engine::node> m_goal_rows;
    std::vector<engine::node> m_track_items;
    engine::in_turn m_making;
    /// Filled as its window opens on it: its rows go on in turns when the window comes up.
    bool m_track_follows = false;

    engine::label m_total_points = bind("m_total_points");
    engine::node m_goal_template = bind("m_goal_template");
    engine::node m_reward_template = bind("m_reward_template");
    engine::node m_selected_reward = bind("m_selected_reward");
    engine::label m_selected_reward_name = m_selected_reward.child("m_name");
    engine::label m_selected_reward_button_text = m_selected_reward_button;
    engine::label m_selected_reward_points = m_selected_reward.child("m_points");
};

} // namespace orvanta

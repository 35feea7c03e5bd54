#include "events/slot/slot_tutorials_controller.h"

#include "events/big/big_events_api.h"
#include "events/big/slot_leaderboard_popups.h"
#include "events/big/slot_progress_bar.h"
#include "events/big/slot_rewards_popup.h"
#include "events/big/slot_tasks_popup.h"
#include "events/slot/slot_event_controller.h"
#include "events/slot/slot_machine_controller.h"
#include "events/slot/slot_minigame_controller.h"
#include "foundation/layout/hold_buttons.h"
#include "foundation/reactive/coroutines.h"
#include "foundation/ui/controllers_holder.h"
#include "services/ui/tutorial/overlays.h"

namespace orvanta::slot {

namespace {

using type = big_events_api::big_event_type;
using direction = hand::cursor_direction;

constexpr float c_settle_s = 0.25f;
// The message panels by step; panel 6 is not used.
constexpr int c_tasks_message = 0;
constexpr int c_claim_message = 1;
constexpr int c_spin_message = 2;
constexpr int c_safe_message = 3;
constexpr int c_milestone_message = 4;
constexpr int c_prizes_message = 5;
constexpr int c_shop_message = 7;

} // namespace

void slot_tutorials_controller::on_enable() {
    start(run_tutor_logic());
}

const big_event_data_provider_base* slot_tutorials_controller::round() const {
    return m_window.round();
}

void slot_tutorials_controller::stop_auto_play(int step) {
    // The safe's step comes out of a spin that auto-spin may have started; it lets that one finish.
    if (step != 5)
        m_window.stop_auto_spin_if_necessary();
}

engine::node slot_tutorials_controller::message_subject(engine::node target) const {
    return target ? target : m_window.minigame().tutor_item();
}

void slot_tutorials_controller::on_finished() const {
    // The leaderboard button comes out of its grey at once.
    if (const auto button = m_window.leaderboard_button())
        button->refresh();
}

engine::task<> slot_tutorials_controller::run_tutor_logic() {
    co_await engine::end_of_frame();
    hide_filter_and_tint();
    if (is_window_shown<slot_leaderboard_popup>())
        window<slot_leaderboard_popup>()->hide();
    int stage = current_stage();
    if (stage < 0) {
        finish();
        co_return;
    }
    slot_event_controller& window = m_window;
    // A step points at a button only when a press of it would be taken: no popup open, no result on show.
    const auto main_screen = [&window] { return window.is_main_screen() && window.allow_popups_buttons_press(); };
    if (stage == 0) {
        co_await wait_for_step_start(main_screen, c_settle_s);
        co_await begin_step(2, "slot_02", c_tasks_message, window.tasks_button(), true);
        // The button stands at the left edge: the hand reaches it from the right, inside the screen.
        co_await point_at(window.tasks_button(), c_row_button_pose);
        co_await end_step(2, c_tasks_message, 1, false);
        stage = 1;
    }
    if (stage == 1) {
        co_await run_first_task_claim_step(3, "slot_03", c_claim_message, window.tasks_button(), 2);
        stage = 2;
    }
    if (stage == 2) {
        co_await wait_for_step_start(
            [&window, main_screen] { return window.machine().current_energy() > 0 && main_screen(); }, c_settle_s);
        const auto hold = window.spin_button().get<tavrun::common::UI::HoldButton>();
        co_await begin_step(4, "slot_04", c_spin_message, window.spin_button(), true);
        hold->BlockHold = true;
        const engine::scope_guard unblock([hold] {
            if (hold)
                hold->BlockHold = false;
        });
        co_await point_at(window.spin_button(), c_play_button_pose, true);
        co_await end_step(4, c_spin_message, 3, true);
        stage = 3;
    }
    if (stage == 3) {
        co_await engine::wait_until([&window] { return window.minigame_node().is_active_in_scene(); });
        co_await engine::wait_seconds(0.5);
        co_await begin_step(5, "slot_05", c_safe_message, {}, false);
        if (const auto pointer = hand::instance())
            // Beside the cell's keyhole, the hand coming from above on the right.
            pointer->show(window.minigame().tutor_item(), direction::left_bottom, {30, -30});
        co_await engine::next_frame();
        const int keys = window.data_provider() ? window.data_provider()->slot_minigame_moves() : 3;
        co_await engine::wait_while([&window, keys] { return window.minigame().moves_left() >= keys; });
        hide_hand();
        co_await end_step(5, c_safe_message, 4, false);
        stage = 4;
    }
    if (stage == 4) {
        co_await wait_for_step_start(
            [&window, main_screen] { return window.progress_bar().is_reward_avialble() && main_screen(); }, 0);
        co_await begin_step(6, "slot_06", c_milestone_message, window.rewards_button(), true);
        co_await point_at(window.rewards_button(), c_right_edge_button_pose);
        co_await hide_tutorial(m_message_nodes[c_milestone_message]);
        m_messages[c_milestone_message]->hide();
        set_tutorial_name("");
        co_await engine::wait_seconds(1);
        co_await engine::wait_while([&window] { return window.is_gathering_rewards(); });
        set_stage(type::slot, 5);
        report_step(6, false);
        stage = 5;
    }
    if (stage == 5) {
        co_await wait_for_step_start(
            [&window, main_screen] { return !window.progress_bar().is_reward_avialble() && main_screen(); }, 0);
        co_await begin_step(7, "slot_07", c_prizes_message, window.rewards_button(), true);
        co_await point_at(window.rewards_button(), c_right_edge_button_pose);
        co_await hide_tutorial(m_message_nodes[c_prizes_message]);
        m_messages[c_prizes_message]->hide();
        set_tutorial_name("");
        co_await engine::next_frame();
        co_await block_input_after_popup_is_hidden([] { return is_window_shown<slot_rewards_popup>(); });
        co_await engine::wait_while([&window] { return window.is_gathering_rewards(); });
        set_stage(type::slot, 6);
        report_step(7, false);
        stage = 6;
    }
    co_await wait_for_step_start(main_screen, 0);
    co_await begin_step(9, "slot_09", c_shop_message, window.shop_button(), true);
    // From below on its right, so that the hand leaves the tasks' button beside it in view.
    co_await point_at(window.shop_button(), c_row_button_pose);
    co_await hide_tutorial(m_message_nodes[c_shop_message]);
    m_messages[c_shop_message]->hide();
    m_running_step = -1;
    report_step(9, false);
    finish();
}

} // namespace orvanta::slot

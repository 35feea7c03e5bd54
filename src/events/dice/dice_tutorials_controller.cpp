#include "events/dice/dice_tutorials_controller.h"

#include "events/big/slot_leaderboard_popups.h"
#include "events/big/slot_progress_bar.h"
#include "events/big/slot_rewards_popup.h"
#include "events/big/slot_tasks_popup.h"
#include "events/dice/dice_event_controller.h"
#include "events/dice/dice_game_controller.h"
#include "foundation/layout/hold_buttons.h"
#include "foundation/reactive/coroutines.h"
#include "foundation/ui/controllers_holder.h"
#include "services/ui/tutorial/overlays.h"

namespace orvanta::dice {

namespace {

using type = big_events_api::big_event_type;

constexpr float c_settle_s = 0.25f;
// The message panels by step; panel 5 is not used.
constexpr int c_tasks_message = 0;
constexpr int c_claim_message = 1;
constexpr int c_roll_message = 2;
constexpr int c_milestone_message = 3;
constexpr int c_prizes_message = 4;
constexpr int c_shop_message = 6;

} // namespace

void dice_tutorials_controller::on_enable() {
    if (const auto pointer = hand::instance())
        pointer->set_hand_icon(c_dice_cursor_sprite);
    start(run_tutor_logic());
}

void dice_tutorials_controller::on_disable() {
    big_event_tutorials_controller_base::on_disable();
    if (const auto pointer = hand::instance())
        pointer->reset_hand_icon_to_default();
}

const big_event_data_provider_base* dice_tutorials_controller::round() const {
    return m_window.round();
}

void dice_tutorials_controller::stop_auto_play(int /*step*/) {
    m_window.stop_auto_moving_if_necessary();
}

void dice_tutorials_controller::finish_and_refresh() const {
    finish();
    if (const auto pointer = hand::instance())
        pointer->reset_hand_icon_to_default();
}

engine::task<> dice_tutorials_controller::run_tutor_logic() {
    co_await engine::end_of_frame();
    hide_filter_and_tint();
    if (is_window_shown<slot_leaderboard_popup>())
        window<slot_leaderboard_popup>()->hide();
    int stage = current_stage();
    if (stage < 0) {
        finish_and_refresh();
        co_return;
    }
    dice_event_controller& window = m_window;
    // A step points at a button only when a press of it would be taken: no popup open, no landing on show.
    const auto main_screen = [&window] { return window.is_main_screen() && window.allow_popups_buttons_press(); };
    if (stage == 0) {
        co_await wait_for_step_start(main_screen, c_settle_s);
        co_await begin_step(2, "dice_02", c_tasks_message, window.tasks_button(), true);
        // The button stands at the left edge: the hand reaches it from the right, inside the screen.
        co_await point_at(window.tasks_button(), c_row_button_pose);
        co_await end_step(2, c_tasks_message, 1, false);
        stage = 1;
    }
    if (stage == 1) {
        co_await run_first_task_claim_step(3, "dice_03", c_claim_message, window.tasks_button(), 2);
        stage = 2;
    }
    if (stage == 2) {
        co_await wait_for_step_start([&window, main_screen] { return window.current_energy() > 0 && main_screen(); },
                                     c_settle_s);
        const auto hold = window.go_button().get<tavrun::common::UI::HoldButton>();
        co_await begin_step(4, "dice_04", c_roll_message, window.go_button(), true);
        // Only a tap rolls here: the scripted roll comes first, and no auto-move follows it.
        hold->BlockHold = true;
        const engine::scope_guard unblock([hold] {
            if (hold)
                hold->BlockHold = false;
        });
        co_await point_at(window.go_button(), c_play_button_pose, true);
        co_await end_step(4, c_roll_message, 3, true);
        stage = 3;
    }
    if (stage == 3) {
        co_await wait_for_step_start(
            [&window, main_screen] { return window.progress_bar().is_reward_avialble() && main_screen(); }, 0);
        co_await begin_step(5, "dice_05", c_milestone_message, window.rewards_button(), true);
        co_await point_at(window.rewards_button(), c_right_edge_button_pose);
        co_await hide_step_message(c_milestone_message);
        co_await engine::wait_seconds(1);
        co_await engine::wait_while([&window] { return window.is_gathering_rewards(); });
        set_stage(type::dice, 4);
        report_step(5, false);
        m_running_step = -1;
        stage = 4;
    }
    if (stage == 4) {
        co_await wait_for_step_start(
            [&window, main_screen] { return !window.progress_bar().is_reward_avialble() && main_screen(); }, 0);
        co_await begin_step(6, "dice_06", c_prizes_message, window.rewards_button(), true);
        co_await point_at(window.rewards_button(), c_right_edge_button_pose);
        co_await hide_step_message(c_prizes_message);
        co_await engine::next_frame();
        co_await block_input_after_popup_is_hidden([] { return is_window_shown<slot_rewards_popup>(); });
        co_await engine::wait_while([&window] { return window.is_gathering_rewards(); });
        set_stage(type::dice, 5);
        report_step(6, false);
        m_running_step = -1;
        stage = 5;
    }
    co_await wait_for_step_start(main_screen, 0);
    co_await begin_step(8, "dice_08", c_shop_message, window.shop_button(), true);
    // From below on its right, so that the hand leaves the tasks' button beside it in view.
    co_await point_at(window.shop_button(), c_row_button_pose);
    co_await hide_step_message(c_shop_message);
    m_running_step = -1;
    report_step(8, false);
    finish_and_refresh();
}

void dice_tutorials_controller::on_finished() const {
    // The leaderboard button comes out of its grey at once.
    if (const auto button = m_window.leaderboard_button())
        button->refresh();
}

} // namespace orvanta::dice

#include "events/slot/slot_tutorials_controller.h"

#include "events/slot/slot_event_controller.h"
#include "events/slot/slot_minigame_controller.h"
#include "events/slot/slots_data_provider.h"
#include "foundation/reactive/coroutines.h"
#include "services/ui/tutorial/overlays.h"

#include <array>

namespace orvanta::slot {

namespace {

using base = big_event_tutorials_controller_base;
using start = base::step_start;
using end = base::step_end;

/// Beside the safe cell's keyhole, the hand coming from above on the right.
constexpr base::hand_pose c_safe_cell_pose{hand::cursor_direction::left_bottom, {30, -30}};

// Message panel 6 is not used, and there is no step 8.
constexpr std::array c_steps = {
    // The tasks' button stands at the left edge: the hand reaches it from the right, inside the screen.
    base::tutorial_step{0, 2, 0, "m_tasks", base::c_row_button_pose, start::main_screen, 0.25f, end::tap},
    base::tutorial_step{1, 3, 1, "m_tasks", base::c_claim_pose, start::task_claimable, 0, end::claim_paid},
    base::tutorial_step{2, 4, 2, "m_spin", base::c_play_button_pose, start::energy, 0.25f, end::play},
    base::tutorial_step{3, 5, 3, nullptr, c_safe_cell_pose, start::own, 0.5f, end::own},
    base::tutorial_step{4, 6, 4, "m_progress_bar/m_reward_button", base::c_right_edge_button_pose,
                        start::milestone_ready, 0, end::milestone_gathered},
    base::tutorial_step{5, 7, 5, "m_progress_bar/m_reward_button", base::c_right_edge_button_pose,
                        start::no_milestone_ready, 0, end::rewards_closed},
    // From below on its right, so that the hand leaves the tasks' button beside it in view.
    base::tutorial_step{6, 9, 7, "m_shop", base::c_row_button_pose, start::main_screen, 0, end::finish},
};

} // namespace

slot_tutorials_controller::slot_tutorials_controller(slot_event_controller& window)
    : big_event_tutorials_controller_base(big_event_type::slot, window, c_steps), m_slot_window(window) {}

void slot_tutorials_controller::stop_auto_play() {
    m_slot_window.stop_auto_spin_if_necessary();
}

engine::task<> slot_tutorials_controller::run_own_step(tutorial_step step) {
    slot_event_controller& window = m_slot_window;
    co_await engine::wait_until([&window] { return window.minigame_node().is_active_in_scene(); });
    co_await engine::wait_seconds(step.settle_s);
    const engine::node cell = window.minigame().tutor_item();
    co_await begin_step(step, {}, false, cell);
    if (const auto pointer = hand::instance())
        pointer->show(cell, step.pose.direction, step.pose.offset);
    co_await engine::next_frame();
    const int keys = window.data_provider() ? window.data_provider()->slot_minigame_moves() : 3;
    co_await engine::wait_while([&window, keys] { return window.minigame().moves_left() >= keys; });
    hide_hand();
    co_await end_step(step, false);
}

} // namespace orvanta::slot

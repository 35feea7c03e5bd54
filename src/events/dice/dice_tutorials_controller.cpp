#include "events/dice/dice_tutorials_controller.h"

#include "events/dice/dice_event_controller.h"

#include <array>

namespace orvanta::dice {

namespace {

using base = big_event_tutorials_controller_base;
using start = base::step_start;
using end = base::step_end;

// Message panel 5 is not used, and there is no step 7.
constexpr std::array c_steps = {
    // The tasks' button stands at the left edge: the hand reaches it from the right, inside the screen.
    base::tutorial_step{0, 2, 0, "m_tasks", base::c_row_button_pose, start::main_screen, 0.25f, end::tap},
    base::tutorial_step{1, 3, 1, "m_tasks", base::c_claim_pose, start::task_claimable, 0, end::claim_paid},
    base::tutorial_step{2, 4, 2, "m_go", base::c_play_button_pose, start::energy, 0.25f, end::play},
    base::tutorial_step{3, 5, 3, "m_progress_bar/m_reward_button", base::c_right_edge_button_pose,
                        start::milestone_ready, 0, end::milestone_gathered},
    base::tutorial_step{4, 6, 4, "m_progress_bar/m_reward_button", base::c_right_edge_button_pose,
                        start::no_milestone_ready, 0, end::rewards_closed},
    // From below on its right, so that the hand leaves the tasks' button beside it in view.
    base::tutorial_step{5, 8, 6, "m_shop", base::c_row_button_pose, start::main_screen, 0, end::finish},
};

} // namespace

dice_tutorials_controller::dice_tutorials_controller(dice_event_controller& window)
    : big_event_tutorials_controller_base(big_event_type::dice, window, c_steps), m_dice_window(window) {}

void dice_tutorials_controller::stop_auto_play() {
    m_dice_window.stop_auto_moving_if_necessary();
}

} // namespace orvanta::dice

/*
 * Teaches friends, investors and the first event on visits after the first lessons, each guarded
 * by its own saved flag. One flow tries them in that order, and a lesson that is waiting holds
 * back those behind it. The investors and event lessons lead from the main screen into a window,
 * dimming the screen again by hand at the change. A flag is cleared only at the end of its lesson,
 * so one that is broken off is offered again.
 */
#include "screens/meta/tutorial/tutorial.h"

#include "app/config/config.h"
#include "app/save/application.h"
#include "economy/logic.h"
#include "events/core/event_claims.h"
#include "events/core/event_controller.h"
#include "foundation/ui/controllers_holder.h"
#include "screens/main/dark_energy_controller.h"
#include "screens/main/disasters_controller.h"
#include "screens/meta/side_buttons_manager.h"

namespace orvanta {
namespace {

using enum hand::cursor_direction;

constexpr float c_fresh_launch_seconds = 60;
constexpr double c_settling_seconds = 2;
constexpr double c_between_claims_seconds = 0.1;

} // namespace

engine::task<> tutorial::run_follow_ups() {
    // Holds the function and not its result: each check calls it afresh and sees what the lesson
    // before has changed.
    const auto common = application::common;
    if (common().tutorial)
        co_return;
    if (common().social_tutorial && config::current().social_enable && !common().is_game_event())
        co_await teach_friends();
    if (common().investors_tutorial && common().is_main_world() && common().num_investor_claims == 0)
        co_await teach_investors();
    // `investors_done` is saved by `teach_investors`, so the event lesson follows a completed
    // claim. It saves `event_done` in turn, which no longer matches.
    if (common().event_tutorial && common().world_index == application::tutorial_basic_event_index &&
        !common().investors_tutorial && common().tutorial_step == investors_done)
        co_await teach_event();
}

engine::task<> tutorial::teach_friends() {
    // Soon after a launch the screen gets two seconds to settle: at 20 seconds since the start the
    // lesson pauses, at 90 it points at once.
    if (application::instance().m_seconds_since_start < c_fresh_launch_seconds)
        co_await engine::wait_seconds(c_settling_seconds);
    co_await present_on_main_screen({"open_friends", "TUTORIAL_OPEN_FRIENDS", right_bottom, c_on_bar_from_right},
                                    disasters_controller::instance()->m_friends_button->m_button);
    application::common().social_tutorial = false;
    application::instance().save();
}

engine::task<> tutorial::teach_investors() {
    const auto screen = disasters_controller::instance();
    // A claim worth a few percent would take every level and manager for next to nothing: the lesson waits for one
    // that at least doubles the profits.
    co_await engine::wait_until([&] {
        return dark_energy_controller::can_reset() && logic::current().would_claim_double_profits() &&
               (screen->is_main_screen_only() || is_window_shown<dark_energy_controller>());
    });
    // The player may have opened the window unprompted, which also ends the wait above. There is
    // then no button to lead to.
    if (!is_window_shown<dark_energy_controller>())
        co_await present_on_main_screen(
            {"open_investors", "TUTORIAL_OPEN_INVESTORS", right_bottom, c_on_bar_from_right},
            screen->m_time_travel_button->m_button);
    dim_screen(true);
    // Set by hand because `present` names the lesson only after the message is over. An empty name
    // would let a nudge use the hand and message meanwhile.
    application::common().tutorial_name = "claim_investors";
    co_await engine::wait_seconds(c_window_opening_seconds);
    co_await m_message->show_and_wait("TUTORIAL_INVESTORS");
    const auto prestige = window<dark_energy_controller>();
    co_await present({"claim_investors", "TUTORIAL_CLAIM_INVESTORS", left_top, {240, 15}}, prestige->m_reset_button);
    // `present` ends with the screen still deaf, and the claim's question needs taps.
    dim_screen(false);
    // The tap only asks the first question. The lesson is done once the investors have come; a player who backs out
    // of the claim, or quits in the middle of it, meets the lesson again on the next visit.
    co_await engine::next_frame();
    const auto claimed = [] { return application::common().num_investor_claims > 0; };
    co_await engine::wait_while([&] { return prestige->is_claiming() && !claimed(); });
    if (!claimed())
        co_return;
    application::common().investors_tutorial = false;
    save_step(investors_done);
}

engine::task<> tutorial::teach_event() {
    const auto goals = side_buttons_manager::instance()->m_goals;
    // Startup windows are waited out as well, and the goals button has to be there to be pointed
    // at.
    co_await on_main_screen(
        [&] { return !disasters_controller::instance()->is_showing_startup_windows() && goals->is_active(); });
    co_await present_on_main_screen({"open_goals", "TUTORIAL_OPEN_GOALS", left_top, {25, -25}}, goals->m_button);
    dim_screen(true);
    co_await engine::wait_seconds(c_window_opening_seconds);
    co_await m_message->show_and_wait("TUTORIAL_GOALS");
    const auto tab = window<event_controller>()->m_goals_tab;
    if (tab->m_ftue_claim_first_goal_button) {
        co_await present({"claim_first_goal", "TUTORIAL_CLAIM_GOAL", right_top, c_beside_label},
                         tab->m_ftue_claim_first_goal_button);
        co_await engine::wait_seconds(c_between_claims_seconds);
    }
    if (event_claims::can_claim_reward(0)) {
        // Selects the first reward, the one just checked, so that the selected reward's button
        // claims that one.
        tab->m_selected_reward_index = 0;
        co_await present({"claim_first_reward", "TUTORIAL_CLAIM_REWARD", right_bottom, {-85, -20}},
                         tab->m_selected_reward_button);
    }
    dim_screen(false);
    // Reached even when there was neither a goal nor a reward to claim: seeing the goals is enough
    // to finish the lesson.
    application::common().event_tutorial = false;
    save_step(event_done);
}

} // namespace orvanta

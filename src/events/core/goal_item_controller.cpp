/*
 * Shows the goal at a fixed place in the world's list and reads it again on each update, so the
 * row holds an index and no goal of its own. Claiming or removing changes the data through
 * event_claims first and then starts the slide. While the slide runs, a flag stops the updates and
 * both buttons, so that the old goal stays visible until the row is out of view.
 */
#include "events/core/goal_item_controller.h"

#include "app/save/application.h"
#include "engine/tween.h"
#include "events/core/event_claims.h"
#include "events/core/event_goal_texts.h"
#include "events/core/event_pictures.h"
#include "foundation/localization/localization.h"
#include "foundation/text/time_text.h"

#include <utility>

namespace orvanta {
namespace {

// Used for each half of the slide and for the wait after it.
constexpr float c_slide_seconds = 0.5f;
// In widths of the row: more than 1, so that the row moves past its own width.
constexpr float c_slide_widths = 1.2f;

} // namespace

goal_item_controller::goal_item_controller(int index, std::function<void()> on_claimed) : m_index(index) {
    engine::label(m_claim_button).set_key("CLAIM", engine::label::letter_case::upper);
    on_click(m_claim_button, [this, on_claimed = std::move(on_claimed)] {
        // The flag is tested before claim_goal. During a slide the list may already hold the next
        // goal at this index, and a second click would act on that one unseen. When claim_goal
        // refuses, neither the slide nor on_claimed runs.
        if (m_pause_update_until_showing_new_goal || !event_claims::claim_goal(m_index))
            return;
        start(slide_to_new_goal());
        on_claimed();
    });
    on_click(m_remove_button, [this] {
        // The same guard as for claiming; on_claimed is not called, since a removed goal earns
        // nothing.
        if (!m_pause_update_until_showing_new_goal && event_claims::remove_expired_goal(m_index))
            start(slide_to_new_goal());
    });
}

// The row may have been disabled in the middle of a slide. Its tweens are stopped, the offset is
// reset and the flag is cleared, or the row could come back out of place with its updates still
// paused.
void goal_item_controller::on_enable() {
    engine::tween::kill_all(m_holder);
    m_holder.set_offset({});
    m_pause_update_until_showing_new_goal = false;
    show_goal();
}

void goal_item_controller::on_update() {
    if (!m_pause_update_until_showing_new_goal)
        show_goal();
}

void goal_item_controller::show_goal() const {
    const auto& goals = application::world().event_goals;
    // The list may be shorter than the number of rows; such a row keeps what it last showed.
    if (m_index >= std::ssize(goals))
        return;
    const event_goal& goal = goals[m_index];
    const bool expired = goal.is_special_expired();
    self().set("special", goal.m_is_special);
    self().set("expired", expired);
    m_icon.set_source(event_pictures::of_goal(goal));
    m_description.set_text(event_goal_texts::get_desc(goal));
    m_progress.set_value(goal.get_progress_value());
    m_progress_text.set_text(goal.get_progress_string());
    m_points.set_text(fmt::format("+{}", goal.m_reward_points));
    // slide_to_new_goal also calls this halfway, with the flag set, so the new goal slides in with
    // both buttons off.
    m_claim_button.set_interactable(goal.can_be_claimed() && !m_pause_update_until_showing_new_goal);
    m_remove_button.set_interactable(!m_pause_update_until_showing_new_goal);
    if (goal.m_is_special) {
        m_expiry.set_text(expired ? localization::localize("EXPIRED")
                                  : localization::format("EXPIRES_IN_X",
                                                         helpers::seconds_to_formated_time(goal.special_time_left())));
    }
}

engine::task<> goal_item_controller::slide_to_new_goal() {
    m_pause_update_until_showing_new_goal = true;
    m_claim_button.set_interactable(false);
    m_remove_button.set_interactable(false);
    // A row 500 wide moves to -600. Its contents change while it is there, so the swap is not
    // seen.
    co_await engine::tween::shift(m_holder, {-c_slide_widths * m_holder.size().x, 0}, c_slide_seconds);
    co_await engine::wait_seconds(c_slide_seconds);
    // Called directly, because on_update does nothing while the flag is set.
    show_goal();
    co_await engine::tween::shift(m_holder, {}, c_slide_seconds);
    co_await engine::wait_seconds(c_slide_seconds);
    // Cleared last; the next on_update then enables the buttons again according to the goal.
    m_pause_update_until_showing_new_goal = false;
}

} // namespace orvanta

/*
 * Plays a big event's table of tutorial steps as one coroutine, started when the object is
 * enabled. It reads the saved stage, runs the matching step and those after it, and then marks the
 * tutorial finished. The usual step waits for its start condition, shows its message, points the
 * hand and saves the next stage at its end, while the claim step and an event's own steps branch
 * off before that. What taps pass depends on whether the filter is active and which control it
 * accepts. Disabling clears the hand, messages and filter but saves no stage.
 */
#include "events/big/big_event_tutorials_controller_base.h"

#include "app/save/application.h"
#include "engine/tween.h"
#include "events/big/big_event_data_provider_base.h"
#include "events/big/big_event_event_controller_base.h"
#include "events/big/slot_leaderboard_popups.h"
#include "events/big/slot_progress_bar.h"
#include "events/big/slot_rewards_popup.h"
#include "events/big/slot_tasks_popup.h"
#include "foundation/layout/hold_buttons.h"
#include "foundation/reactive/coroutines.h"
#include "foundation/ui/click_handling.h"
#include "foundation/ui/controllers_holder.h"
#include "foundation/util/debug.h"
#include "services/measurement/mmp.h"
#include "services/ui/tutorial/overlays.h"

#include <fmt/format.h>
#include <string>

namespace orvanta {

void big_event_tutorials_controller_base::on_create() {
    m_filter_helper = m_filter_node.add<click_filter_helper>();
    // Panels are looked up from 0 until the first missing number, so their numbering must have no
    // gap: with 0, 1 and 3 in the template, only two are found. Both lists grow together, and a
    // step's `message` is the index into each.
    for (int i = 0;; ++i) {
        const engine::node panel = self().find("m_message_" + std::to_string(i));
        if (!panel)
            break;
        m_message_nodes.push_back(panel);
        m_messages.push_back(panel.add<tutorial_message_controller>());
    }
    hide_filter_and_tint();
}

namespace {

/// The prefix of the tutorial names of an event's steps.
std::string step_prefix(big_events_api::big_event_type type) {
    return std::string(big_event_kind_of(type).name) + "_";
}

/// An event whose lesson has a hand of its own gives the hand back its usual picture.
void reset_hand_icon(big_events_api::big_event_type type) {
    // Only a kind with an icon of its own changed the hand in on_enable, so the others have
    // nothing to give back.
    if (const auto pointer = hand::instance(); pointer && big_event_kind_of(type).tutorial_hand_icon)
        pointer->reset_hand_icon_to_default();
}

} // namespace

void big_event_tutorials_controller_base::on_enable() {
    if (const char* icon = big_event_kind_of(m_type).tutorial_hand_icon)
        if (const auto pointer = hand::instance())
            pointer->set_hand_icon(icon);
    start(run_steps());
}

engine::task<> big_event_tutorials_controller_base::run_steps() {
    co_await engine::end_of_frame();
    hide_filter_and_tint();
    if (is_window_shown<slot_leaderboard_popup>())
        window<slot_leaderboard_popup>()->hide();
    int stage = current_stage(m_type);
    // A negative stage plays no step and goes straight to finish().
    if (stage >= 0) {
        for (const tutorial_step& step : m_steps) {
            // With steps at stages 0, 1 and 2 and a saved stage of 1, the first is passed over,
            // the second runs and raises `stage` to 2, and the third then matches. A saved stage
            // of 7 matches none, so only the last step runs.
            if (stage != step.stage && &step != &m_steps.back())
                continue;
            co_await run_step(step);
            stage = step.stage + 1;
        }
    }
    finish();
}

bool big_event_tutorials_controller_base::can_start(step_start start) const {
    if (!m_window.is_main_screen() || !m_window.allow_popups_buttons_press())
        return false;
    // A missing progress bar counts as no milestone ready, so `no_milestone_ready` can still hold
    // without one.
    const auto milestone_ready = [this] {
        const auto bar = m_window.self().child("m_progress_bar").get<slot_progress_bar>();
        return bar && bar->is_reward_avialble();
    };
    switch (start) {
    case step_start::main_screen: return true;
    case step_start::energy: return m_window.current_energy() > 0;
    case step_start::milestone_ready: return milestone_ready();
    case step_start::no_milestone_ready: return !milestone_ready();
    case step_start::task_claimable:
    case step_start::own: break;
    }
    debug::error("{}: step {} has no start of its own", step_prefix(m_type), m_running_step);
    // True lets the tutorial go on after the error, where false would keep wait_for_step_start
    // waiting forever.
    return true;
}

// The step is taken by value so that it lives in the coroutine's frame: the start condition below
// holds a reference to it across many frames.
engine::task<> big_event_tutorials_controller_base::run_step(tutorial_step step) {
    if (step.end == step_end::own) {
        co_await run_own_step(step);
        co_return;
    }
    // The claim step has its own waiting loop, so the table's `start` and `settle_s` are not used
    // for it.
    if (step.end == step_end::claim_paid) {
        co_await run_first_task_claim_step(step);
        co_return;
    }
    co_await wait_for_step_start([this, &step] { return can_start(step.start); }, step.settle_s);
    const engine::button target = step_target(step);
    co_await begin_step(step, target, true);
    switch (step.end) {
    case step_end::tap:
        co_await point_at(target, step.pose);
        co_await end_step(step, false);
        co_return;
    case step_end::play: {
        // Only a tap plays here: the scripted spin or roll comes first, and no auto-play follows it.
        const auto hold = target.get<tavrun::common::UI::HoldButton>();
        hold->BlockHold = true;
        // The guard gives holding back also when the coroutine is destroyed in the middle of its
        // wait; the button may be gone by then, hence the check.
        const engine::scope_guard unblock([hold] {
            if (hold)
                hold->BlockHold = false;
        });
        co_await point_at(target, step.pose, true);
        co_await end_step(step, true);
        co_return;
    }
    case step_end::milestone_gathered:
        co_await point_at(target, step.pose);
        co_await hide_step_message(step);
        // The pause gives the gathering time to begin; asked at once, the window might not be
        // gathering yet and the step would end too early.
        co_await engine::wait_seconds(1);
        co_await engine::wait_while([this] { return m_window.is_gathering_rewards(); });
        break;
    case step_end::rewards_closed:
        co_await point_at(target, step.pose);
        co_await hide_step_message(step);
        // One frame is left for the tap to open the popup, because the wait that follows returns
        // at once when the popup is not shown.
        co_await engine::next_frame();
        co_await block_input_after_popup_is_hidden([] { return is_window_shown<slot_rewards_popup>(); });
        co_await engine::wait_while([this] { return m_window.is_gathering_rewards(); });
        break;
    case step_end::finish:
        co_await point_at(target, step.pose);
        co_await hide_step_message(step);
        // No stage is saved here: this step ends the table, and run_steps goes on to finish(),
        // which stores that the tutorial is done.
        m_running_step = -1;
        report_step(step.number, false);
        co_return;
    case step_end::claim_paid:
    case step_end::own: co_return;
    }
    // Only the two steps that wait for gathered rewards get here. Their stage is saved after the
    // rewards have been shown, so leaving earlier plays the step again.
    set_stage(m_type, step.stage + 1);
    report_step(step.number, false);
    m_running_step = -1;
}

std::string big_event_tutorials_controller_base::step_name(const tutorial_step& step) const {
    return fmt::format("{}{:02}", step_prefix(m_type), step.number);
}

engine::button big_event_tutorials_controller_base::step_target(const tutorial_step& step) const {
    return step.target ? m_window.self().child(step.target) : engine::node();
}

// The base only logs and returns, so run_steps moves on to the next step without a saved stage. An
// event whose table has `own` steps must override this, and save the stage and report the step
// itself.
engine::task<> big_event_tutorials_controller_base::run_own_step(tutorial_step step) {
    debug::error("{}: step {} is its own, and the tutorial does not play it", step_prefix(m_type), step.number);
    co_return;
}

int big_event_tutorials_controller_base::current_stage(big_event_type type) {
    return big_events_api::instance().get_event_tutor_stage(type);
}

void big_event_tutorials_controller_base::set_stage(big_event_type type, int stage) {
    big_events_api::instance().set_event_tutor_stage(type, stage);
}

bool big_event_tutorials_controller_base::is_finished(big_event_type type) {
    return big_events_api::instance().was_event_tutor_finished(type);
}

void big_event_tutorials_controller_base::on_disable() {
    // A popup whose closing was awaited keeps nothing of ours.
    m_popup_awaiting_hide = {};
    hide_hand();
    m_running_step = -1;
    for (const auto& message : m_messages)
        message->hide();
    hide_filter_and_tint();
    // The name is shared by the whole application, so it is cleared only when it carries this
    // event's prefix; one set by another tutorial stays.
    if (application::common().tutorial_name.starts_with(step_prefix(m_type)))
        set_tutorial_name("");
    reset_hand_icon(m_type);
}

void big_event_tutorials_controller_base::set_tutorial_name(std::string_view name) const {
    application::common().tutorial_name = name;
}

void big_event_tutorials_controller_base::hide_hand() {
    if (const auto pointer = hand::instance())
        pointer->hide();
}

void big_event_tutorials_controller_base::report_step(int step, bool start) const {
    big_event_kind_of(m_type).reports.on_tutorial(step, start);
}

// The step is reported and auto-play stopped before the message appears. Without the tint the
// filter is not turned on, so naming the target at the end blocks nothing by itself.
engine::task<> big_event_tutorials_controller_base::begin_step(tutorial_step step, engine::node target, bool with_tint,
                                                               engine::node subject) {
    m_running_step = step.number;
    report_step(step.number, true);
    if (with_tint)
        stop_auto_play();
    set_tutorial_name(step_name(step));
    // The message keeps clear of what the step is about, also when every tap is let through.
    m_messages[step.message]->show(std::string(big_event_kind_of(m_type).names.text_prefix) + "TUTORIAL_" +
                                       std::to_string(step.number),
                                   subject ? subject : target);
    if (with_tint) {
        // Nothing is let through while the message comes in, so that no tap is missed by the step.
        block_input();
        co_await show_tutorial(m_message_nodes[step.message]);
    } else {
        co_await fade_canvas_group(m_message_nodes[step.message], 1, m_tutorial_fade_duration);
    }
    // The target is let through only after the message has fully faded in.
    if (target)
        admit_only(target);
}

// Leaves the stage and `m_running_step` alone; the caller sets both once the rest of the step is
// over.
engine::task<> big_event_tutorials_controller_base::hide_step_message(tutorial_step step) {
    co_await hide_tutorial(m_message_nodes[step.message]);
    m_messages[step.message]->hide();
    set_tutorial_name("");
}

// The stage is saved only after the fade, so a player who leaves during it gets the step again.
// Without `fade_all` the filter stays active and still accepts the old target until the next
// step's wait calls block_input().
engine::task<> big_event_tutorials_controller_base::end_step(tutorial_step step, bool fade_all) {
    if (fade_all)
        co_await hide_tutorial(m_message_nodes[step.message]);
    else
        co_await fade_canvas_group(m_message_nodes[step.message], 0, m_tutorial_fade_duration);
    m_messages[step.message]->hide();
    set_tutorial_name("");
    set_stage(m_type, step.stage + 1);
    m_running_step = -1;
    report_step(step.number, false);
}

engine::task<> big_event_tutorials_controller_base::point_at(engine::button target, hand_pose pose, bool hold_button) {
    if (const auto pointer = hand::instance())
        pointer->show(target, pose.direction, pose.offset);
    // With `hold_button` the target must carry a HoldButton, as it is used without a check.
    if (hold_button)
        co_await tavrun::common::UI::wait_hold_button(*target.get<tavrun::common::UI::HoldButton>());
    else
        co_await wait_button(target);
    hide_hand();
}

engine::task<> big_event_tutorials_controller_base::run_first_task_claim_step(tutorial_step step) {
    const engine::button tasks_button = step_target(step);
    const auto tasks = window<slot_tasks_popup>();
    const auto claim_shown = [tasks] {
        const auto first = tasks->first_item();
        return first && first->claim_button().is_active_in_scene();
    };
    // The tasks popup stands above the filter, so a claim may be taken before the step points at it, or in a save
    // from before it was counted. The step is over once the round has paid a task, however that came.
    const auto claimed = [this] {
        // Without a round nothing counts as claimed, and the step keeps waiting.
        const big_event_data_provider_base* played = m_window.round();
        return played && played->task_rewards_gathered() > 0;
    };
    // Remembers whether begin_step has reported the start, so that a step whose reward was paid
    // beforehand still reports a start before its end.
    bool began = false;
    while (!claimed()) {
        // Runs once a frame until a claim can be pointed at. While the tasks are open without a
        // claim the filter is off, so the player can look around freely.
        while (!claimed() && !(tasks->is_shown() && claim_shown())) {
            if (tasks->is_shown())
                hide_filter_and_tint();
            else if (is_blocking_input())
                // The tasks closed before their claim: the way back to them stays open.
                admit_only(tasks_button);
            co_await engine::next_frame();
        }
        if (claimed())
            break;
        block_input();
        co_await engine::wait_seconds(0.5);
        // Half a second has passed, in which the reward may have been paid or the popup closed, so
        // everything is checked again. `continue` returns to the inner wait, which loosens the
        // block.
        if (claimed() || !tasks->is_shown() || !claim_shown())
            continue;
        const engine::button claim = tasks->first_item()->claim_button();
        // The popup stands above the filter, so the filter cannot stop a tap on the claim while
        // the message fades in; the button itself is switched off for that time.
        claim.set_interactable(false);
        co_await begin_step(step, claim, true);
        began = true;
        claim.set_interactable(true);
        if (const auto pointer = hand::instance())
            pointer->show(claim, step.pose.direction, step.pose.offset);
        // The popup may close by another way, a task's "go" among them: the step then waits for it again.
        co_await engine::wait_until([&claimed, tasks] { return claimed() || !tasks->is_shown(); });
        hide_hand();
        // This also takes the filter and tint away, so if the popup closed without a claim, the
        // player is free until the loop finds the claim again.
        co_await hide_step_message(step);
    }
    if (!began)
        report_step(step.number, true);
    // What is left of a block must not keep the player from closing the tasks.
    hide_filter_and_tint();
    // The stage waits for the popup to close, so that the next step does not begin under it.
    co_await engine::wait_while([tasks] { return tasks->is_shown(); });
    set_stage(m_type, step.stage + 1);
    report_step(step.number, false);
    m_running_step = -1;
}

void big_event_tutorials_controller_base::finish() {
    big_events_api::instance().set_event_tutor_finished(m_type);
    set_tutorial_name("");
    self().set_active(false);
    // The leaderboard button comes out of its grey at once.
    if (const auto button = m_window.leaderboard_button())
        button->refresh();
    reset_hand_icon(m_type);
}

// The accepted control and the opacities are kept; block_input() and show_tutorial() set them
// afresh.
void big_event_tutorials_controller_base::hide_filter_and_tint() {
    m_filter.set_active(false);
    m_tint.set_active(false);
}

void big_event_tutorials_controller_base::block_input() {
    m_filter_helper->set_acceptable_object({});
    m_filter.set_opacity(std::max(m_filter.opacity(), 0.0f));
    m_filter.set_active(true);
}

// Changes only what an active filter lets through; it does not turn the filter on.
void big_event_tutorials_controller_base::admit_only(const engine::node& control) {
    m_filter_helper->set_acceptable_object(control);
}

engine::task<> big_event_tutorials_controller_base::fade_canvas_group(engine::node canvas_group, float target_alpha,
                                                                      float duration) {
    if (!canvas_group)
        co_return;
    // An earlier fade still running on the same node would pull its opacity another way.
    engine::tween::kill_all(canvas_group);
    co_await engine::tween::fade(canvas_group, target_alpha, duration).with_ease(engine::ease::out_quad);
    canvas_group.set_opacity(target_alpha);
}

// The filter is active from the start, so it blocks even while transparent. The three fades run
// one after another, about 0.3 s in all at the default 0.1 s each.
engine::task<> big_event_tutorials_controller_base::show_tutorial(engine::node message_group) {
    m_filter.set_active(true);
    m_tint.set_active(true);
    for (const engine::node& each : {engine::node(m_filter), m_tint, message_group})
        each.set_opacity(0);
    co_await fade_canvas_group(m_filter, 1, m_tutorial_fade_duration);
    co_await fade_canvas_group(m_tint, 1, m_tutorial_fade_duration);
    co_await fade_canvas_group(message_group, 1, m_tutorial_fade_duration);
}

// The reverse order of show_tutorial(): the filter goes last and stays active until all three
// fades are over.
engine::task<> big_event_tutorials_controller_base::hide_tutorial(engine::node message_group) {
    co_await fade_canvas_group(message_group, 0, m_tutorial_fade_duration);
    co_await fade_canvas_group(m_tint, 0, m_tutorial_fade_duration);
    co_await fade_canvas_group(m_filter, 0, m_tutorial_fade_duration);
    hide_filter_and_tint();
}

// The condition is looked at when it first holds and again after the settle time. With 0.5 s, one
// that turns true at 2.0 s and is false at 2.5 s releases the filter, and the wait starts over; if
// it is still true, the function returns with input blocked.
engine::task<> big_event_tutorials_controller_base::wait_for_step_start(std::function<bool()> can_start,
                                                                        float settle_duration) {
    for (;;) {
        co_await engine::wait_until(can_start);
        block_input();
        co_await engine::wait_seconds(settle_duration);
        if (can_start())
            co_return;
        m_filter.set_active(false);
        co_await engine::next_frame();
    }
}

engine::task<> big_event_tutorials_controller_base::block_input_after_popup_is_hidden(std::function<bool()> is_shown) {
    // Kept in a member, not in the coroutine, so that on_disable() can drop it; an empty function
    // counts as a closed popup.
    m_popup_awaiting_hide = std::move(is_shown);
    co_await engine::wait_until([this] { return !m_popup_awaiting_hide || !m_popup_awaiting_hide(); });
    m_popup_awaiting_hide = {};
    block_input();
}

} // namespace orvanta

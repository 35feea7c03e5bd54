#include "events/big/big_event_tutorials_controller_base.h"

#include "app/save/application.h"
#include "engine/tween.h"
#include "events/big/big_event_data_provider_base.h"
#include "events/big/slot_tasks_popup.h"
#include "foundation/layout/hold_buttons.h"
#include "foundation/reactive/coroutines.h"
#include "foundation/ui/click_handling.h"
#include "foundation/ui/controllers_holder.h"
#include "services/measurement/mmp.h"
#include "services/ui/tutorial/overlays.h"

#include <string>

namespace orvanta {

void big_event_tutorials_controller_base::on_create() {
    m_filter_helper = m_filter_node.add<click_filter_helper>();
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

} // namespace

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
    if (application::common().tutorial_name.starts_with(step_prefix(m_type)))
        set_tutorial_name("");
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

engine::task<> big_event_tutorials_controller_base::begin_step(int step, const char* name, int message,
                                                               engine::node target, bool with_tint) {
    m_running_step = step;
    report_step(step, true);
    stop_auto_play(step);
    set_tutorial_name(name);
    // The message keeps clear of what the step is about, also when every tap is let through.
    m_messages[message]->show(engine::to_upper(step_prefix(m_type)) + "TUTORIAL_" + std::to_string(step),
                              message_subject(target));
    if (with_tint) {
        // Nothing is let through while the message comes in, so that no tap is missed by the step.
        block_input();
        co_await show_tutorial(m_message_nodes[message]);
    } else {
        co_await fade_canvas_group(m_message_nodes[message], 1, m_tutorial_fade_duration);
    }
    if (target)
        admit_only(target);
}

engine::task<> big_event_tutorials_controller_base::hide_step_message(int message) {
    co_await hide_tutorial(m_message_nodes[message]);
    m_messages[message]->hide();
    set_tutorial_name("");
}

engine::task<> big_event_tutorials_controller_base::end_step(int step, int message, int next_stage, bool fade_all) {
    if (fade_all)
        co_await hide_tutorial(m_message_nodes[message]);
    else
        co_await fade_canvas_group(m_message_nodes[message], 0, m_tutorial_fade_duration);
    m_messages[message]->hide();
    set_tutorial_name("");
    set_stage(m_type, next_stage);
    m_running_step = -1;
    report_step(step, false);
}

engine::task<> big_event_tutorials_controller_base::point_at(engine::button target, hand_pose pose, bool hold_button) {
    if (const auto pointer = hand::instance())
        pointer->show(target, pose.direction, pose.offset);
    if (hold_button)
        co_await tavrun::common::UI::wait_hold_button(*target.get<tavrun::common::UI::HoldButton>());
    else
        co_await wait_button(target);
    hide_hand();
}

engine::task<> big_event_tutorials_controller_base::run_first_task_claim_step(int step, const char* name, int message,
                                                                              engine::button tasks_button,
                                                                              int next_stage) {
    const auto tasks = window<slot_tasks_popup>();
    const auto claim_shown = [tasks] {
        const auto first = tasks->first_item();
        return first && first->claim_button().is_active_in_scene();
    };
    // The tasks popup stands above the filter, so a claim may be taken before the step points at it, or in a save
    // from before it was counted. The step is over once the round has paid a task, however that came.
    const auto claimed = [this] {
        const big_event_data_provider_base* played = round();
        return played && played->task_rewards_gathered() > 0;
    };
    bool began = false;
    while (!claimed()) {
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
        if (claimed() || !tasks->is_shown() || !claim_shown())
            continue;
        const engine::button claim = tasks->first_item()->claim_button();
        claim.set_interactable(false);
        co_await begin_step(step, name, message, claim, true);
        began = true;
        claim.set_interactable(true);
        if (const auto pointer = hand::instance())
            pointer->show(claim, c_claim_pose.direction, c_claim_pose.offset);
        // The popup may close by another way, a task's "go" among them: the step then waits for it again.
        co_await engine::wait_until([&claimed, tasks] { return claimed() || !tasks->is_shown(); });
        hide_hand();
        co_await hide_step_message(message);
    }
    if (!began)
        report_step(step, true);
    // What is left of a block must not keep the player from closing the tasks.
    hide_filter_and_tint();
    co_await engine::wait_while([tasks] { return tasks->is_shown(); });
    set_stage(m_type, next_stage);
    report_step(step, false);
    m_running_step = -1;
}

void big_event_tutorials_controller_base::finish() const {
    big_events_api::instance().set_event_tutor_finished(m_type);
    set_tutorial_name("");
    self().set_active(false);
    on_finished();
}

void big_event_tutorials_controller_base::hide_filter_and_tint() {
    m_filter.set_active(false);
    m_tint.set_active(false);
}

void big_event_tutorials_controller_base::block_input() {
    m_filter_helper->set_acceptable_object({});
    m_filter.set_opacity(std::max(m_filter.opacity(), 0.0f));
    m_filter.set_active(true);
}

void big_event_tutorials_controller_base::admit_only(const engine::node& control) {
    m_filter_helper->set_acceptable_object(control);
}

engine::task<> big_event_tutorials_controller_base::fade_canvas_group(engine::node canvas_group, float target_alpha,
                                                                      float duration) {
    if (!canvas_group)
        co_return;
    engine::tween::kill_all(canvas_group);
    co_await engine::tween::fade(canvas_group, target_alpha, duration).with_ease(engine::ease::out_quad);
    canvas_group.set_opacity(target_alpha);
}

engine::task<> big_event_tutorials_controller_base::show_tutorial(engine::node message_group) {
    m_filter.set_active(true);
    m_tint.set_active(true);
    for (const engine::node& each : {engine::node(m_filter), m_tint, message_group})
        each.set_opacity(0);
    co_await fade_canvas_group(m_filter, 1, m_tutorial_fade_duration);
    co_await fade_canvas_group(m_tint, 1, m_tutorial_fade_duration);
    co_await fade_canvas_group(message_group, 1, m_tutorial_fade_duration);
}

engine::task<> big_event_tutorials_controller_base::hide_tutorial(engine::node message_group) {
    co_await fade_canvas_group(message_group, 0, m_tutorial_fade_duration);
    co_await fade_canvas_group(m_tint, 0, m_tutorial_fade_duration);
    co_await fade_canvas_group(m_filter, 0, m_tutorial_fade_duration);
    hide_filter_and_tint();
}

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
    m_popup_awaiting_hide = std::move(is_shown);
    co_await engine::wait_until([this] { return !m_popup_awaiting_hide || !m_popup_awaiting_hide(); });
    m_popup_awaiting_hide = {};
    block_input();
}

} // namespace orvanta

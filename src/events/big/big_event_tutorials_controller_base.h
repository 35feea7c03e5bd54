#pragma once

#include "engine/task.h"
#include "engine/widgets.h"
#include "events/big/big_events_api.h"
#include "foundation/ui/base_controller.h"
#include "services/ui/tutorial/overlays.h"

#include <functional>
#include <vector>

namespace orvanta {

class big_event_data_provider_base;
class click_filter_helper;
class tutorial_message_controller;

/// Base of the tutorials of the big events, which run step by step over their event windows: a full-screen filter
/// that blocks taps or lets one control through, a dimming tint, message panels that fade in and out one after the
/// other, a wait that lets a step start only once its condition has held for a moment, and a wait that blocks input
/// as soon as a given popup has closed. A step begins with its message and lets only its target through, points
/// the hand at it, and ends by saving the next stage, which `big_events_api` keeps for each event; so a step that
/// the player leaves is played again from its start at the next opening.
///
/// Its template has "m_filter" (a full-screen TouchArea), "m_tint", and the message panels "m_message_0" ...
class big_event_tutorials_controller_base : public base_controller {
public:
    using big_event_type = big_events_api::big_event_type;
    static constexpr float c_default_fade_duration = 0.1f;

    static int current_stage(big_event_type type);
    static void set_stage(big_event_type type, int stage);
    static bool is_finished(big_event_type type);

    /// The step that runs, -1 for none; for the tests.
    int running_step() const { return m_running_step; }

    bool is_blocking_input() const { return m_filter.is_active(); }
    /// No tap passes until the filter is hidden or given a control.
    void block_input();
    void admit_only(const engine::node& control);

    engine::task<> show_tutorial(engine::node message_group);
    engine::task<> hide_tutorial(engine::node message_group);
    /// Waits until `can_start` has held for `settle_duration` seconds in a row; input is blocked from the moment it
    /// first holds, and stays blocked for the step that follows.
    engine::task<> wait_for_step_start(std::function<bool()> can_start, float settle_duration);
    /// Blocks input in the frame in which `is_shown` first turns false, and returns then.
    engine::task<> block_input_after_popup_is_hidden(std::function<bool()> is_shown);
    /// Fades to `target_alpha`; nothing for a missing group.
    static engine::task<> fade_canvas_group(engine::node canvas_group, float target_alpha, float duration);

    float m_tutorial_fade_duration = c_default_fade_duration;

protected:
    explicit big_event_tutorials_controller_base(big_event_type type) : m_type(type) {}

    void on_create() override;
    void on_disable() override;
    void hide_filter_and_tint();

    // The frame of a step
    /// Reports the step, names it, shows its message (with the tint, while nothing is let through) and then lets
    /// only `target` through.
    engine::task<> begin_step(int step, const char* name, int message, engine::node target, bool with_tint);
    /// Fades the message (with the tint and filter when `fade_all`), saves `next_stage` and reports the step done.
    engine::task<> end_step(int step, int message, int next_stage, bool fade_all);
    /// Hides the message of a step whose end is not yet its stage's end.
    engine::task<> hide_step_message(int message);
    /// How the hand points at a control: whence it comes, and where its fingertip rests from the control's centre.
    struct hand_pose {
        hand::cursor_direction direction;
        engine::vec2 offset;
    };
    // The fingertip rests inside the control, towards the side that the hand comes from, so that the control's
    // face or label stays in view beside it; drawn back as it taps, the fingertip stays on the control.
    /// The tasks and the shop: square buttons of the row below the progress bar.
    static constexpr hand_pose c_row_button_pose{hand::cursor_direction::left_top, {10, 12}};
    /// The prizes' button, at the right edge: the hand comes from its left.
    static constexpr hand_pose c_right_edge_button_pose{hand::cursor_direction::right_top, {-10, 12}};
    /// The first task's claim button: on its left end, beside the label.
    static constexpr hand_pose c_claim_pose{hand::cursor_direction::right_top, {-70, 10}};
    /// Spin or roll, at the foot of the screen: on its right end, beside the label, the hand coming from above.
    static constexpr hand_pose c_play_button_pose{hand::cursor_direction::left_bottom, {170, 15}};

    /// The hand points at `target` until it is pressed (held down, for a hold button).
    engine::task<> point_at(engine::button target, hand_pose pose, bool hold_button = false);
    /// The step in which the player claims the first task of the tasks popup, once it can be claimed; until then
    /// the player is free to look around. It ends when the popup has closed after the claim.
    engine::task<> run_first_task_claim_step(int step, const char* name, int message, engine::button tasks_button,
                                             int next_stage);
    /// Marks the tutorial finished and hides it.
    void finish() const;
    void report_step(int step, bool start) const;
    void set_tutorial_name(std::string_view name) const;
    static void hide_hand();

    /// The round of the window, or none.
    virtual const big_event_data_provider_base* round() const = 0;
    /// The window stops playing by itself as a step begins.
    virtual void stop_auto_play(int step) = 0;
    /// What a step's message keeps clear of when the step has no target.
    virtual engine::node message_subject(engine::node target) const { return target; }
    /// After the tutorial has been marked finished.
    virtual void on_finished() const {}

    engine::node m_filter_node = bind("m_filter");
    engine::button m_filter = m_filter_node;
    engine::ref<click_filter_helper> m_filter_helper;
    engine::node m_tint = bind("m_tint");
    std::vector<engine::ref<tutorial_message_controller>> m_messages;
    std::vector<engine::node> m_message_nodes;
    const big_event_type m_type;
    int m_running_step = -1;

private:
    std::function<bool()> m_popup_awaiting_hide;
};

} // namespace orvanta

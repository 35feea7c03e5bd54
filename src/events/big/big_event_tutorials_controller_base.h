#pragma once

#include "engine/task.h"
#include "engine/widgets.h"
#include "events/big/big_events_api.h"
#include "foundation/ui/base_controller.h"
#include "services/ui/tutorial/overlays.h"

#include <functional>
#include <span>
#include <string>
#include <vector>

namespace orvanta {

class big_event_event_controller_base;
class click_filter_helper;
class tutorial_message_controller;

/// Base of the tutorials of the big events, which run step by step over their event windows: a full-screen filter
/// that blocks taps or lets one control through, a dimming tint, message panels that fade in and out one after the
/// other, a wait that lets a step start only once its condition has held for a moment, and a wait that blocks input
/// as soon as a given popup has closed. Each event's tutorial is a table of its steps, which this walks from the
/// saved stage on. A step begins with its message and lets only its target through, points the hand at it, and ends
/// by saving the next stage, which `big_events_api` keeps for each event; so a step that the player leaves is played
/// again from its start at the next opening.
///
/// Its template has "m_filter" (a full-screen TouchArea), "m_tint", and the message panels "m_message_0" ...
class big_event_tutorials_controller_base : public base_controller {
public:
    using big_event_type = big_events_api::big_event_type;
    static constexpr float c_default_fade_duration = 0.1f;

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

    /// What a step waits for before it begins; a press of its target would be taken then: no popup open, and no
    /// result on show.
    enum class step_start {
        main_screen,
        /// And there is energy for a spin or roll.
        energy,
        /// And the progress bar has a milestone ready.
        milestone_ready,
        /// And no milestone is ready.
        no_milestone_ready,
        /// The tasks popup is open and its first task can be claimed; the player may look around until then.
        task_claimable,
        /// The event's own step waits by itself.
        own,
    };
    /// What ends a step, and how it leaves the screen.
    enum class step_end {
        /// A tap of the target; only the message fades, the filter and tint stay for the step that follows.
        tap,
        /// A tap of the play button, held or not; a hold plays only once.
        play,
        /// The round has paid a task reward, and the tasks popup has closed.
        claim_paid,
        /// A tap of the target, and the milestones that it gathered have been shown.
        milestone_gathered,
        /// A tap of the target, and the rewards popup that it opened has closed again.
        rewards_closed,
        /// A tap of the target, which finishes the tutorial.
        finish,
        /// The event's own step ends by itself.
        own,
    };
    /// One step of a tutorial.
    struct tutorial_step {
        /// The stored stage at which it runs; the one after it is saved when it ends. The last step runs at its
        /// stage or any later one.
        int stage;
        /// The step number that is reported, and that names the step ("slot_02") and its text ("SLOT_TUTORIAL_2").
        int number;
        /// The message panel, "m_message_<n>".
        int message;
        /// The object name in the window of what the step points at; null for an own step.
        const char* target;
        hand_pose pose;
        step_start start;
        /// How long its start must hold, with input blocked, before it begins.
        float settle_s;
        step_end end;
    };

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
    big_event_tutorials_controller_base(big_event_type type, big_event_event_controller_base& window,
                                        std::span<const tutorial_step> steps)
        : m_type(type), m_window(window), m_steps(steps) {}

    void on_create() override;
    void on_enable() override;
    void on_disable() override;
    void hide_filter_and_tint();

    // The frame of a step
    /// Reports the step, names it, shows its message (with the tint, while nothing is let through) and then lets
    /// only `target` through; the message keeps clear of `subject`, the target when none is given. A step with the
    /// tint stops the window's auto-play; one without lets the play go on under its message.
    engine::task<> begin_step(tutorial_step step, engine::node target, bool with_tint, engine::node subject = {});
    /// Fades the message (with the tint and filter when `fade_all`), saves the next stage and reports the step done.
    engine::task<> end_step(tutorial_step step, bool fade_all);
    /// Hides the message of a step whose end is not yet its stage's end.
    engine::task<> hide_step_message(tutorial_step step);
    /// The hand points at `target` until it is pressed (held down, for a hold button).
    engine::task<> point_at(engine::button target, hand_pose pose, bool hold_button = false);
    void report_step(int step, bool start) const;
    void set_tutorial_name(std::string_view name) const;
    static void hide_hand();

    /// The window stops playing by itself as a step begins.
    virtual void stop_auto_play() = 0;
    /// A step of the event's own, which waits, begins and ends by itself.
    virtual engine::task<> run_own_step(tutorial_step step);

    engine::node m_filter_node = bind("m_filter");
    engine::button m_filter = m_filter_node;
    engine::ref<click_filter_helper> m_filter_helper;
    engine::node m_tint = bind("m_tint");
    std::vector<engine::ref<tutorial_message_controller>> m_messages;
    std::vector<engine::node> m_message_nodes;
    const big_event_type m_type;
    big_event_event_controller_base& m_window;
    int m_running_step = -1;

private:
    /// From the saved stage on, each step of the table in turn; then the tutorial is finished.
    engine::task<> run_steps();
    engine::task<> run_step(tutorial_step step);
    /// Whether the window would take a press for a step that begins with `start`.
    bool can_start(step_start start) const;
    /// The step in which the player claims the first task of the tasks popup, once it can be claimed; until then
    /// the player is free to look around. It ends when the popup has closed after the claim.
    engine::task<> run_first_task_claim_step(tutorial_step step);
    /// Marks the tutorial finished and hides it.
    void finish();
    /// The name of a step, and the object in the window that it points at.
    std::string step_name(const tutorial_step& step) const;
    engine::button step_target(const tutorial_step& step) const;

    const std::span<const tutorial_step> m_steps;
    std::function<bool()> m_popup_awaiting_hide;
};

} // namespace orvanta

#pragma once

#include "engine/task.h"
#include "engine/widgets.h"
#include "foundation/ui/base_controller.h"

#include <functional>
#include <vector>

namespace orvanta {

class click_filter_helper;
class tutorial_message_controller;

/// Base of the tutorials of the big events, which run step by step over their event windows: a full-screen filter
/// that blocks taps or lets one control through, a dimming tint, message panels that fade in and out one after the
/// other, a wait that lets a step start only once its condition has held for a moment, and a wait that blocks input
/// as soon as a given popup has closed.
///
/// Its template has "m_filter" (a full-screen TouchArea), "m_tint", and the message panels "m_message_0" ...
class big_event_tutorials_controller_base : public base_controller {
public:
    static constexpr float c_default_fade_duration = 0.1f;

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
    void on_create() override;
    void on_disable() override;
    void hide_filter_and_tint();

    engine::node m_filter_node = bind("m_filter");
    engine::button m_filter = m_filter_node;
    engine::ref<click_filter_helper> m_filter_helper;
    engine::node m_tint = bind("m_tint");
    std::vector<engine::ref<tutorial_message_controller>> m_messages;
    std::vector<engine::node> m_message_nodes;

private:
    std::function<bool()> m_popup_awaiting_hide;
};

} // namespace orvanta

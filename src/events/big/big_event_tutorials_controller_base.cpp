#include "events/big/big_event_tutorials_controller_base.h"

#include "engine/tween.h"
#include "foundation/ui/click_handling.h"
#include "screens/meta/tutorial/overlays.h"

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

void big_event_tutorials_controller_base::on_disable() {
    // A popup whose closing was awaited keeps nothing of ours.
    m_popup_awaiting_hide = {};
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

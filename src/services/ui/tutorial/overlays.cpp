/*
 * Drives the tutorial's hand, message and highlights. The hand follows its control after each
 * update, and the message can wait for a touch. The highlights compare the current stage with
 * their own names and call `highlight` only when the answer changes; the lifted copy and the glow
 * find each other in either order.
 */
#include "services/ui/tutorial/overlays.h"

#include "app/save/application.h"
#include "engine/input.h"
#include "engine/per_run.h"
#include "foundation/reactive/events.h"

#include <utility>

namespace orvanta {

engine::ref<hand> hand::instance() {
    return engine::per_run<engine::ref<hand>>();
}

void hand::on_create() {
    engine::per_run<engine::ref<hand>>() = this;
    hide();
}

void hand::show(const engine::node& control, cursor_direction direction, engine::vec2 offset) {
    using enum cursor_direction;
    m_control = control;
    m_offset = offset;
    // The two flags encode four directions: `right_bottom` sets both, `left_top` neither.
    self().set("pointsRight", direction == right_top || direction == right_bottom);
    self().set("pointsDown", direction == left_bottom || direction == right_bottom);
    self().set_as_last_sibling();
    set_active(true);
    // The layout is brought up to date first, so that the hand is placed correctly at once and not
    // in a later update.
    engine::force_layout();
    on_after_update();
}

void hand::on_after_update() {
    if (m_control)
        self().set_position(m_control.bounds_in(self().parent()).center() + m_offset);
}

void world_space_hand::show(engine::vec2 point) const {
    self().set_position(point);
    set_active(true);
}

void tutorial_message_controller::show(std::string_view key, const engine::node& control) const {
    m_text.set_key(key);
    m_tap_hint.set_active(false);
    const engine::node screen = self().parent();
    // Without a control the middle of the screen stands in for it.
    self().set("subjectY", control ? control.bounds_in(screen).center().y : screen.size().y / 2);
    set_active(true);
}

engine::task<> tutorial_message_controller::show_and_wait(std::string key) const {
    show(key);
    // Must follow `show`, which turns the hint off.
    m_tap_hint.set_active(true);
    co_await events::wait<events::end_touch_event>();
    hide();
}

void tutorial_highlight::on_after_update() {
    const std::string& stage = application::common().tutorial_name;
    // An empty stage is ruled out first, because a search for empty text succeeds in any string.
    const bool matching = !stage.empty() && tutorial_name.find(stage) != std::string::npos;
    if (std::exchange(m_is_on, matching) != matching)
        highlight(matching);
}

void tutorial_highlight::on_disable() {
    // A disabled widget undoes its highlight, and the cleared flag lets it light up again later.
    if (std::exchange(m_is_on, false))
        highlight(false);
}

void ui_canvas_for_tutorial::highlight(bool on) {
    if (!on)
        return m_lifted.destroy();
    m_lifted = engine::input::lift(self(), m_layer);
    // Covers the glow that was made before the lift; `ui_for_tutorial::highlight` covers the other
    // order.
    if (const auto glow = self().get<ui_for_tutorial>())
        glow->go_round(m_lifted);
}

void ui_for_tutorial::highlight(bool on) {
    if (!on)
        return m_glow.destroy();
    const auto lifting = self().get<ui_canvas_for_tutorial>();
    m_glow = engine::instantiate("ui/tutorial/glow", lifting && lifting->lifted() ? lifting->lifted() : self());
}

void ui_for_tutorial::go_round(const engine::node& copy) const {
    if (m_glow)
        m_glow.set_parent(copy);
}

void ui_for_tutorial_visibility::highlight(bool on) {
    for (const engine::node& controlled : m_controlled_objects)
        controlled.set_active(on);
}

} // namespace orvanta

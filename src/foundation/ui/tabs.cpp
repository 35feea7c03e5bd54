/*
 * Switches tabs and toggles by showing one child node and hiding its counterpart. A tab that is
 * chosen turns itself on first and then walks its parent's tabs of the same class to turn the
 * others off.
 */
#include "foundation/ui/tabs.h"

#include "foundation/reactive/button_extensions.h"

namespace orvanta {

void tab_button_controller::subscribe(subscriptions& set, std::function<void(bool)> on_state_changed) {
    m_on_state_changed = std::move(on_state_changed);
    button_extensions::on_click(self(), set, [this] { select(); });
}

void tab_button_controller::select() {
    // While this tab's callback runs, the tab chosen before still reports itself selected, as the
    // others are switched off afterwards.
    change_state(true, true);
    disable_others_in_parent();
}

void tab_button_controller::change_state(bool value, bool invoke_callback) {
    m_controlled_tab_object.set_active(value);
    m_active_state_object.set_active(value);
    m_notactive_state_object.set_active(!value);
    // Set before the callback, which can therefore read the new state through is_selected.
    m_selectd = value;
    if (invoke_callback && m_on_state_changed)
        m_on_state_changed(value);
}

// By each tab's own flag, so that a window can choose its tab before it appears.
void tab_button_controller::disable_others_in_parent() {
    for (const auto& other : self().parent().get_all<tab_button_controller>(true))
        if (other.get() != this && other->is_active())
            other->change_state(false, true);
}

tab_switch_button::tab_switch_button(bool active) {
    // Leaves the siblings alone, so several tabs made active stay so until one is pressed.
    activate(active);
    button_extensions::listen(self(), [this] {
        activate(true);
        disable_others_in_parent();
    });
}

void tab_switch_button::activate(bool value) const {
    m_active_group.set_active(value);
    m_inactive_group.set_active(!value);
}

void tab_switch_button::disable_others_in_parent() const {
    for (const auto& other : self().parent().get_all<tab_switch_button>())
        if (other.get() != this)
            other->activate(false);
}

void toggle_button_controller::subscribe(subscriptions& set, std::function<void()> action) const {
    button_extensions::on_click(self(), set, std::move(action));
}

void toggle_button_controller::set_state(bool enabled) const {
    m_enabled_object.set_active(enabled);
    m_disabled_object.set_active(!enabled);
    // This property tells the kit's Toggle from a plain button, which has only the two optional
    // children.
    if (self().has("checked"))
        engine::toggle(self()).set_on(enabled);
}

} // namespace orvanta

#pragma once

#include "engine/component.h"
#include "engine/widgets.h"
#include "foundation/reactive/subscriptions.h"

#include <functional>

namespace orvanta {

/// Selects one page among its siblings' pages. Its children "m_active_state_object" and "m_notactive_state_object"
/// are optional, and so is the page.
class tab_button_controller : public engine::component {
public:
    explicit tab_button_controller(engine::node page = {}) : m_controlled_tab_object(std::move(page)) {}

    void subscribe(subscriptions& set, std::function<void(bool selected)> on_state_changed = {});
    bool is_selected() const { return m_selectd; }
    /// Tells this tab first, then every other active tab under the same parent.
    void select();
    void change_state(bool value, bool invoke_callback);
    void disable_others_in_parent();

private:
    bool m_selectd = false;
    std::function<void(bool)> m_on_state_changed;
    engine::node m_controlled_tab_object;
    engine::node m_active_state_object = self().find("m_active_state_object");
    engine::node m_notactive_state_object = self().find("m_notactive_state_object");
};

/// A tab that needs no code: it swaps its children "m_active_group" and "m_inactive_group".
class tab_switch_button : public engine::component {
public:
    explicit tab_switch_button(bool active = false);

    void activate(bool value) const;
    void disable_others_in_parent() const;

private:
    engine::node m_active_group = bind("m_active_group");
    engine::node m_inactive_group = bind("m_inactive_group");
};

/// A switch whose state is set by code. It is the kit's Toggle, or a button with the optional children
/// "m_enabled_object" and "m_disabled_object".
class toggle_button_controller : public engine::component {
public:
    void subscribe(subscriptions& set, std::function<void()> action) const;
    void set_state(bool enabled) const;

private:
    engine::node m_enabled_object = self().find("m_enabled_object");
    engine::node m_disabled_object = self().find("m_disabled_object");
};

} // namespace orvanta

#pragma once

#include "engine/lifetime.h"
#include "engine/node.h"
#include "engine/task.h"

#include <string_view>

namespace engine {

namespace detail {
class component_list;
}

/// Behaviour on a node, which owns it. Make one with `node::add`, `spawn` or `attach`, never by itself.
class component : public mortal {
public:
    component();

    const node& self() const { return m_node; }
    bool is_active() const { return m_node.is_active(); }
    bool is_active_in_scene() const { return m_node.is_active_in_scene(); }
    void set_active(bool active) const { m_node.set_active(active); }

    /// A component that is not enabled gets no updates, though its node stays active.
    bool is_enabled() const { return m_enabled; }
    void set_enabled(bool enabled);

    /// Starts a flow that ends when the node is deactivated.
    template <class T>
    flow start(task<T> routine) const {
        return m_node.start(std::move(routine));
    }

protected:
    // For member initialisers: a child of the template, and a new component on a child.
    node bind(std::string_view path) const { return m_node.child(path); }
    template <class T, class... Args>
    ref<T> attach(std::string_view path, Args&&... args) const {
        return bind(path).add<T>(std::forward<Args>(args)...);
    }

    /// Right after construction, whether the node is active or not.
    virtual void on_create() {}
    virtual void on_enable() {}
    /// Once, before the first update.
    virtual void on_start() {}
    // A component that keeps these as they are is not called for them again.
    virtual void on_update() { m_updates = false; }
    /// For one that only shows: while a window that hides the whole screen is up over its node, it gets no updates,
    /// and it is updated again in the first frame that it can be seen, by the after-updates of that frame at latest.
    void rest_while_covered() { m_rests_while_covered = true; }
    /// In the update that follows such a rest.
    bool has_rested() const { return m_missed_update; }
    virtual void on_after_update() { m_after_updates = false; }
    virtual void on_disable() {}
    virtual void on_destroy() {}
    /// Leaving and returning call both of these, in this order, on running components.
    virtual void on_focus_changed(bool /*focused*/) {}
    virtual void on_pause_changed(bool /*paused*/) {}

private:
    friend detail::component_list;

    node m_node;
    bool m_enabled = true;
    bool m_created = false;
    bool m_running = false;
    bool m_started = false;
    bool m_updates = true;
    bool m_after_updates = true;
    bool m_rests_while_covered = false;
    bool m_missed_update = false;
    /// Whether a window hid it, as found when what lay under the window last changed.
    mutable bool m_covered = false;
    mutable unsigned m_cover_changes = 0;
};

} // namespace engine

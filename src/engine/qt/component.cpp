/*
 * Drives the life of components. `create` builds one for a node, calls `on_create` and then lets
 * `refresh` enable it; `update` and `after_update` walk the list of components in each step. A
 * component takes part only while `m_running` is set, which `refresh` derives from its own switch
 * and its node's state. Components under a cover may rest, and `after_update` catches them up when
 * the cover goes.
 */
#include "engine/component.h"

#include "engine/log.h"
#include "engine/per_run.h"
#include "engine/qt/node_state.h"
#include "engine/qt/stage.h"

#include <algorithm>

namespace engine {

// Takes the node from the creation in progress, so that the constructor of a derived class can
// already use `self()`.
component::component() : m_node(detail::component_list::instance().node_under_construction()) {}

void component::set_enabled(bool enabled) {
    m_enabled = enabled;
    detail::component_list::refresh(*this);
}

namespace detail {

component_list& component_list::instance() {
    return per_run<component_list>();
}

component* component_list::create(const node& owner, const std::function<component*()>& make) {
    component* made = nullptr;
    {
        // A stack, because a constructor may itself add components: the innermost creation is on
        // top. The guard takes the entry off even when `make` throws.
        m_under_construction.push_back(owner);
        const scope_guard done([this] { m_under_construction.pop_back(); });
        made = make();
    }
    node_access::state(owner)->components.emplace_back(made);
    m_components.push_back(made);
    log::guarded("the creation of a component", [made] { made->on_create(); });
    // Until here `refresh` sees the component as not running, so `set_enabled` called in
    // `on_create` cannot bring `on_enable` too early.
    made->m_created = true;
    refresh(*made);
    return made;
}

const node& component_list::node_under_construction() const {
    if (m_under_construction.empty())
        throw std::logic_error("a component is made by node::add");
    return m_under_construction.back();
}

void component_list::refresh(component& target) {
    // The new state is stored before the hook runs. An `on_enable` that disables its own component
    // therefore gets `on_disable` at once, and neither is called twice for one change.
    const bool running = target.m_created && target.m_enabled && target.is_active_in_scene();
    if (std::exchange(target.m_running, running) != running)
        log::guarded("enabling or disabling", [&] { running ? target.on_enable() : target.on_disable(); });
}

void component_list::announce_destruction(component& target) {
    log::guarded("the destruction of a component", [&] { target.on_destroy(); });
}

// Leaves a null in place, as erasing would shift the entries under a walk in progress. The next
// `update` clears the nulls away before its own walk.
void component_list::forget(component& target) {
    std::ranges::replace(m_components, &target, nullptr);
}

// By index: a call may add components, and those get their turn in the same step.
void component_list::for_each_running(const char* step, void (*call)(component&), bool (*wanted)(const component&)) {
    // `m_running` is read just before each call, so a component that an earlier one disabled in
    // this step is passed over.
    for (std::size_t i = 0; i < m_components.size(); ++i)
        if (component* target = m_components[i]; target && target->m_running && (!wanted || wanted(*target)))
            log::guarded(step, [call, target] { call(*target); });
}

// A node keeps its place under the window while it is up: what was found for it holds till what lies there changes.
bool component_list::is_covered(const component& target) {
    // The answer is kept together with the count of cover changes it was found at, and is worked
    // out again only when that count differs.
    const stage& current = stage::current();
    if (std::exchange(target.m_cover_changes, current.cover_changes()) != current.cover_changes())
        target.m_covered = current.covers(item_of(target.self()));
    return target.m_covered;
}

void component_list::update() {
    std::erase(m_components, nullptr);
    // Noted before any component runs, for `after_update` to compare with.
    m_cover_at_update = stage::current().cover();
    stage::current().find_covered();
    m_rested = false;
    for_each_running(
        "an update",
        [](component& target) {
            // The first turn brings `on_start` and, unless that disabled the component,
            // `on_update` right after it. Resting begins at the second turn at the earliest.
            if (!std::exchange(target.m_started, true))
                target.on_start();
            else if (target.m_rests_while_covered && is_covered(target)) {
                // The lambda must turn into a plain function pointer and so cannot capture `this`;
                // it reaches the list through `instance()`.
                target.m_missed_update = instance().m_rested = true;
                return;
            }
            if (target.m_running)
                target.on_update();
            target.m_missed_update = false;
        },
        [](const component& target) { return target.m_updates || !target.m_started; });
}

void component_list::after_update() {
    // A window that went in this frame, after some updates had rested under it, leaves them to be caught up now.
    if (m_rested && stage::current().cover() != m_cover_at_update) {
        stage::current().find_covered();
        for_each_running(
            "an update",
            [](component& target) {
                target.on_update();
                target.m_missed_update = false;
            },
            [](const component& target) { return target.m_missed_update && target.m_updates && !is_covered(target); });
    }
    for_each_running(
        "an after-update",
        [](component& target) {
            // A component enabled after the walk of `update` had passed it has not started yet,
            // and waits for its `on_start` in a later update.
            if (target.m_started)
                target.on_after_update();
        },
        [](const component& target) { return target.m_after_updates; });
}

void component_list::change_focus(bool focused) {
    // Two separate walks, so that all running components hear of the focus before the first hears
    // of the pause.
    if (focused) {
        for_each_running("the return", [](component& target) { target.on_focus_changed(true); });
        for_each_running("the return", [](component& target) { target.on_pause_changed(false); });
    } else {
        for_each_running("leaving", [](component& target) { target.on_focus_changed(false); });
        for_each_running("leaving", [](component& target) { target.on_pause_changed(true); });
    }
}

} // namespace detail
} // namespace engine

#pragma once

#include "engine/component.h"
#include "engine/node.h"

#include <QPointer>
#include <QQuickItem>

#include <functional>
#include <memory>
#include <vector>

class QQuickScale;
class QQuickTranslate;

namespace engine::detail {

/// What the engine keeps for an item that the game has a handle of. The handles share it.
struct node_state {
    QQuickItem* item = nullptr;
    std::string template_path;
    std::vector<std::unique_ptr<component>> components;
    std::vector<flow> flows;
    QQuickTranslate* offset = nullptr;
    QQuickScale* stretch = nullptr;
    bool watches_visibility = false;
    bool doomed = false;
};

struct node_access {
    static node wrap(QQuickItem* item);
    static node_state* state(const node& handle) { return handle.m_state.get(); }
};

inline node node_of(QQuickItem* item) {
    return node_access::wrap(item);
}

template <class Item = QQuickItem>
Item* item_of(const node& handle) {
    const node_state* state = node_access::state(handle);
    return state ? static_cast<Item*>(state->item) : nullptr;
}

/// Names the template that a node is part of, for messages.
std::string describe(const node& handle);

/// Frees the nodes that were destroyed in this frame.
void free_doomed_nodes();

/// All components in the order of their creation, and the calls of their lifecycle.
class component_list {
public:
    static component_list& instance();

    /// Makes the component with `owner` as the node that its constructor binds on.
    component* create(const node& owner, const std::function<component*()>& make);
    const node& node_under_construction() const;
    /// Enables or disables the component when its state no longer matches its node's.
    static void refresh(component& target);
    static void announce_destruction(component& target);
    void forget(component& target);

    void update();
    void after_update();
    void change_focus(bool focused);
    static bool is_covered(const component& target);

private:
    /// Those that `wanted` leaves out, if given, are passed over.
    void for_each_running(const char* step, void (*call)(component&), bool (*wanted)(const component&) = nullptr);

    std::vector<component*> m_components;
    std::vector<node> m_under_construction;
    /// The window that hid the screen in this frame's updates, and whether any component rested under it.
    const QQuickItem* m_cover_at_update = nullptr;
    bool m_rested = false;
};

} // namespace engine::detail

/*
 * Hands out light handles to Qt Quick items. Each wrapped item has one shared state in a registry,
 * so every handle to it turns empty at once when the item is deleted. The state owns the item's
 * components and flows, and hiding the item ends the flows and refreshes the components.
 * Destruction takes two steps: destroy() marks, queues and hides the item, and free_doomed_nodes()
 * deletes it later. In between, children() and find() pass over marked items.
 */
#include "engine/node.h"

#include "engine/frame.h"
#include "engine/log.h"
#include "engine/per_run.h"
#include "engine/qt/node_state.h"
#include "engine/qt/stage.h"
#include "engine/scenes.h"

#include <private/qquickitem_p.h>

#include <algorithm>
#include <unordered_map>

namespace engine {

using detail::component_list;
using detail::item_of;
using detail::node_of;
using detail::node_state;
using detail::stage;

namespace {

struct node_registry {
    node_state* find(QQuickItem* item) const {
        const auto found = states.find(item);
        return found == states.end() ? nullptr : found->second.get();
    }

    std::unordered_map<QQuickItem*, std::shared_ptr<node_state>> states;
    std::vector<node> doomed;
};

node_registry& registry() {
    return per_run<node_registry>();
}

// Only the item that destroy() was called on carries the mark, not those below it.
bool is_doomed(QQuickItem* item) {
    const node_state* state = registry().find(item);
    return state && state->doomed;
}

void end_flows(node_state& state) {
    // The list is emptied before the first stop, so that code run by a stop may change state.flows
    // without disturbing this loop.
    for (const flow& owned : std::exchange(state.flows, {}))
        owned.stop();
}

void free_components(node_state& state) {
    end_flows(state);
    while (!state.components.empty()) {
        // Forgotten while it is still alive, since the component list keeps bare pointers.
        component_list::instance().forget(*state.components.back());
        state.components.pop_back();
    }
}

void watch_visibility(node_state& state) {
    if (std::exchange(state.watches_visibility, true))
        return;
    // Qt emits this for the effective visibility, so hiding a parent ends the flows here too.
    QObject::connect(state.item, &QQuickItem::visibleChanged, state.item, [&state] {
        if (!state.item->isVisible())
            end_flows(state);
        // By index, since a refresh that adds a component to this node could move the vector's
        // storage.
        for (std::size_t i = 0; i < state.components.size(); ++i)
            component_list::refresh(*state.components[i]);
    });
}

/// Flows end first and all at once, so that their guards and `on_destroy` still find every component alive.
void free_subtree(QQuickItem* root) {
    const auto components = node_of(root).get_all<component>(true);
    for (const auto& dying : components)
        detail::end_flows_inside(*dying);
    for (const auto& dying : components)
        component_list::announce_destruction(*dying);
    detail::visit_items(root, [](QQuickItem* item) {
        if (node_state* state = registry().find(item))
            free_components(*state);
        return true;
    });
    delete root;
}

// The coroutine holds its own handle: if the item is deleted during the wait, destroy() finds it
// empty and does nothing.
task<> destroy_later(node target, double seconds) {
    co_await wait_seconds(seconds);
    target.destroy();
}

} // namespace

node detail::node_access::wrap(QQuickItem* item) {
    node handle;
    if (!item)
        return handle;
    auto& state = registry().states[item];
    if (!state) {
        state = std::make_shared<node_state>(node_state{.item = item});
        // The lambda shares the state, so it outlasts the erase. Only the QObject part of the item
        // is left by now, and its pointer serves merely as a key.
        QObject::connect(item, &QObject::destroyed, [state, item] {
            state->item = nullptr;
            free_components(*state);
            registry().states.erase(item);
        });
    }
    handle.m_state = state;
    return handle;
}

// Climbs to the nearest node made by instantiate(). A node named icon inside the template ui/row
// gives "ui/row (icon)", the template's root gives "ui/row", and a node outside any template gives
// its bare name.
std::string detail::describe(const node& handle) {
    for (node above = handle; above; above = above.parent())
        if (const std::string& path = node_access::state(above)->template_path; !path.empty())
            return above == handle ? path : path + " (" + handle.name() + ")";
    return handle.name();
}

void detail::free_doomed_nodes() {
    // Freeing a node may run code that destroys others, so each batch is taken out before its loop
    // and the queue is looked at again afterwards.
    while (!registry().doomed.empty())
        for (const node& doomed : std::exchange(registry().doomed, {}))
            if (doomed)
                free_subtree(item_of(doomed));
}

node::operator bool() const {
    return m_state && m_state->item;
}

std::string node::name() const {
    return *this ? m_state->item->objectName().toStdString() : std::string();
}

void node::set_name(std::string_view name) const {
    if (*this)
        m_state->item->setObjectName(detail::to_qt(name));
}

node node::find(std::string_view path) const {
    QQuickItem* found = item_of(*this);
    // Each part is sought below the item found for the part before: panel/title finds panel, then
    // title under it. As doomed items do not count, a replacement of the same name is found at
    // once.
    for (const QString& name : detail::to_qt(path).split('/'))
        found = detail::nearest_below(found,
                                      [&](QQuickItem* item) { return item->objectName() == name && !is_doomed(item); });
    return node_of(found);
}

node node::child(std::string_view path) const {
    const node found = find(path);
    if (!found && *this)
        log::fault("template " + detail::describe(*this) + " has no child " + std::string(path));
    return found;
}

node node::parent() const {
    return *this ? node_of(m_state->item->parentItem()) : node();
}

std::vector<node> node::children() const {
    std::vector<node> all;
    if (*this)
        for (QQuickItem* item : m_state->item->childItems())
            if (!is_doomed(item))
                all.push_back(node_of(item));
    return all;
}

bool node::contains(const node& other) const {
    return *this && other && (*this == other || m_state->item->isAncestorOf(item_of(other)));
}

void node::set_parent(const node& parent) const {
    if (!*this || !parent || parent == this->parent())
        return;
    // Both parents change: the item parent places and draws the item, and the QObject parent
    // deletes it along with itself.
    m_state->item->setParentItem(item_of(parent));
    m_state->item->setParent(item_of(parent));
}

void node::set_parent_in_place(const node& parent) const {
    if (!*this || !parent || parent == this->parent())
        return;
    // Only the place of the node's origin is kept, not a scale or rotation that came from the old
    // parent. If the origin lay at (50, 20) in the new parent and lands at (10, 0), the position
    // grows by (40, 20).
    const vec2 before = map_to(parent, {});
    set_parent(parent);
    set_position(position() + (before - map_to(parent, {})));
}

int node::sibling_index() const {
    const auto siblings = parent().children();
    return static_cast<int>(std::ranges::find(siblings, *this) - siblings.begin());
}

void node::set_sibling_index(int index) const {
    const auto siblings = parent().children();
    // An empty or parentless node has no siblings, which ends this before m_state is read. A
    // doomed one is missing from the list and has no index to start from.
    if (siblings.empty() || m_state->doomed)
        return;
    const int now = sibling_index();
    index = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    // Leaving its place shifts the siblings in between. In A B C D, moving A to 2 stacks it after
    // C, giving B C A D; moving D to 1 stacks it before B, giving A D B C.
    if (index < now)
        m_state->item->stackBefore(item_of(siblings[index]));
    else if (index > now)
        m_state->item->stackAfter(item_of(siblings[index]));
}

void node::set_as_last_sibling() const {
    set_sibling_index(std::numeric_limits<int>::max());
}

node node::clone(const node& parent) const {
    if (!*this)
        return {};
    auto* source = m_state->item->property("blueprint").value<QQmlComponent*>();
    if (!source)
        log::fault(detail::describe(*this) + " is not a Template");
    return node_of(
        qobject_cast<QQuickItem*>(stage::current().create(source, item_of(parent ? parent : this->parent()))));
}

void node::destroy() const {
    if (!*this || std::exchange(m_state->doomed, true))
        return;
    registry().doomed.push_back(*this);
    // Hiding runs the visibility handler. The mark is already set by then, so a nested destroy()
    // or set_active() does nothing.
    m_state->item->setVisible(false);
}

void node::destroy_after(double seconds) const {
    engine::start(destroy_later(*this, seconds));
}

void node::keep_across_scenes() const {
    set_parent(scenes::lasting_root());
}

bool node::is_active() const {
    // The item's own setting, which stays true under a hidden parent, where is_active_in_scene()
    // is false.
    return *this && QQuickItemPrivate::get(m_state->item)->explicitVisible;
}

bool node::is_active_in_scene() const {
    return *this && m_state->item->isVisible();
}

void node::set_active(bool active) const {
    if (*this && !m_state->doomed && is_active() != active)
        stage::current().set_shown(m_state->item, active);
}

component* node::adopt(const std::function<component*()>& make) const {
    if (!*this)
        return nullptr;
    watch_visibility(*m_state);
    return component_list::instance().create(*this, make);
}

std::vector<component*> node::components() const {
    std::vector<component*> all;
    if (*this)
        for (const auto& owned : m_state->components)
            all.push_back(owned.get());
    return all;
}

std::vector<component*> node::components_below(bool include_inactive) const {
    std::vector<component*> all;
    detail::visit_items(item_of(*this), [&](QQuickItem* item) {
        if (!include_inactive && !item->isVisible())
            return false;
        // Looked up with find() and not node_of(), so that the walk makes no states for items
        // without a handle.
        if (const node_state* state = registry().find(item))
            for (const auto& owned : state->components)
                all.push_back(owned.get());
        return true;
    });
    return all;
}

flow node::own(flow started) const {
    // The flow's first step may already have deactivated this node.
    if (!is_active_in_scene()) {
        started.stop();
        return started;
    }
    watch_visibility(*m_state);
    // Flows that ended by themselves are cleared out here, so that the list does not grow with
    // each start.
    std::erase_if(m_state->flows, [](const flow& owned) { return !owned.is_running(); });
    m_state->flows.push_back(started);
    return started;
}

node instantiate(std::string_view template_path, const node& parent) {
    stage& stage = stage::current();
    QQmlComponent* source = stage.load_template(template_path, QQmlComponent::PreferSynchronous);
    const node made = node_of(qobject_cast<QQuickItem*>(stage.create(source, item_of(parent))));
    if (made)
        detail::node_access::state(made)->template_path = template_path;
    return made;
}

node make_node(std::string_view name, const node& parent) {
    if (!parent)
        return {};
    auto* item = new QQuickItem(item_of(parent));
    item->setObjectName(detail::to_qt(name));
    // Not by anchors: the node may move to another parent.
    const auto fill = [item] {
        if (item->parentItem())
            item->setSize(item->parentItem()->size());
    };
    QObject::connect(item_of(parent), &QQuickItem::widthChanged, item, fill);
    QObject::connect(item_of(parent), &QQuickItem::heightChanged, item, fill);
    // After a move, the first parent's signals say nothing of the new parent's size. A change of
    // the canvas fits the item to whichever parent it has by then.
    QObject::connect(stage::current().canvas(), &QQuickItem::widthChanged, item, fill);
    QObject::connect(stage::current().canvas(), &QQuickItem::heightChanged, item, fill);
    fill();
    return node_of(item);
}

void force_layout() {
    stage::current().polish();
}

} // namespace engine

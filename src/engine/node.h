#pragma once

#include "engine/geometry.h"
#include "engine/lifetime.h"
#include "engine/task.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class component;
namespace detail {
struct node_state;
struct node_access;
} // namespace detail

/// A weak handle of one item of a template. Everything done to an empty or destroyed node does nothing, and every
/// setter skips a value that is already there.
class node {
public:
    node() = default;
    explicit operator bool() const;
    bool operator==(const node& other) const { return m_state == other.m_state; }

    // The tree. A path is one `objectName`, or several joined by '/'; each step takes the nearest descendant.
    std::string name() const;
    void set_name(std::string_view name) const;
    /// A missing child is a fault that names the template and the child.
    node child(std::string_view path) const;
    /// For a child that may be absent.
    node find(std::string_view path) const;
    node parent() const;
    std::vector<node> children() const;
    /// Whether `other` is this node or lies below it.
    bool contains(const node& other) const;
    void set_parent(const node& parent) const;
    /// The same, and moves the node so that it stays where it was on the screen.
    void set_parent_in_place(const node& parent) const;

    // Sibling order is both the stacking order and the position in a Row or Column.
    int sibling_index() const;
    void set_sibling_index(int index) const;
    void set_as_last_sibling() const;

    // Life
    /// Makes an instance of this `Template` item, as the last child of `parent` or else of the template's parent.
    node clone(const node& parent = {}) const;
    /// Hides the node now and frees it, with its components, at the end of the frame.
    void destroy() const;
    void destroy_after(double seconds) const;
    /// Moves the node to the layer above the scene, which a change of scene leaves alone.
    void keep_across_scenes() const;

    // The node's own flag, and whether all its parents' flags are up too.
    bool is_active() const;
    bool is_active_in_scene() const;
    void set_active(bool active) const;

    // Geometry. The offset moves a node without disturbing its anchors or layout; scale and rotation do not either.
    vec2 position() const;
    void set_position(vec2 position) const;
    vec2 size() const;
    void set_size(vec2 size) const;
    vec2 offset() const;
    void set_offset(vec2 offset) const;
    vec2 scale() const;
    void set_scale(vec2 scale) const;
    void set_scale(float scale) const { set_scale({scale, scale}); }
    /// Degrees, clockwise.
    float rotation() const;
    void set_rotation(float degrees) const;
    float opacity() const;
    void set_opacity(float opacity) const;
    /// Leaves the node out of this frame's drawing, so that the frame that made it need not draw it for the first
    /// time as well: it shows from the next frame on.
    void draw_from_next_frame() const;
    /// Whether the last drawing left something below this node for a later frame: a picture still being made on another
    /// thread, or one that the frame had no time for.
    bool has_drawing_left() const;
    vec2 map_to(const node& other, vec2 point) const;
    rect bounds_in(const node& other) const;

    // Properties that the template declares, for states of the look. A missing property is a fault.
    void set(const char* property, bool value) const;
    void set(const char* property, int value) const;
    void set(const char* property, double value) const;
    void set(const char* property, std::string_view value) const;
    void set(const char* property, const char* value) const { set(property, std::string_view(value)); }
    void set(const char* property, color value) const;
    /// In one write, so that what follows the map works it out once.
    void set(const char* property, const affine& value) const;
    bool has(const char* property) const;
    bool get_bool(const char* property) const;
    double get_number(const char* property) const;
    std::string get_text(const char* property) const;
    color get_color(const char* property) const;

    // Components
    template <class T, class... Args>
    ref<T> add(Args&&... args) const {
        return static_cast<T*>(adopt([&] { return new T(std::forward<Args>(args)...); }));
    }
    template <class T>
    ref<T> get() const {
        for (component* candidate : components())
            if (auto* found = dynamic_cast<T*>(candidate))
                return found;
        return {};
    }
    /// Every `T` on this node and below it, in the order of the tree.
    template <class T>
    std::vector<ref<T>> get_all(bool include_inactive = false) const {
        std::vector<ref<T>> all;
        for (component* candidate : components_below(include_inactive))
            if (auto* found = dynamic_cast<T*>(candidate))
                all.push_back(found);
        return all;
    }

    /// Starts a flow that ends when this node stops being active in the scene. On an inactive node nothing starts.
    template <class T>
    flow start(task<T> routine) const {
        return is_active_in_scene() ? own(engine::start(std::move(routine))) : flow();
    }

private:
    friend detail::node_access;

    component* adopt(const std::function<component*()>& make) const;
    std::vector<component*> components() const;
    std::vector<component*> components_below(bool include_inactive) const;
    flow own(flow started) const;

    std::shared_ptr<detail::node_state> m_state;
};

/// Builds the template at a resource path, at once, as the last child of `parent`.
node instantiate(std::string_view template_path, const node& parent);

/// The same, with a `T` on the template's root.
template <class T, class... Args>
ref<T> spawn(std::string_view template_path, const node& parent, Args&&... args) {
    return instantiate(template_path, parent).add<T>(std::forward<Args>(args)...);
}

/// A node without a look, as large as its parent.
node make_node(std::string_view name, const node& parent);

/// Brings every Row, Column and text up to date now, so that positions and sizes can be read.
void force_layout();

} // namespace engine

#pragma once

#include "engine/component.h"
#include "engine/widgets.h"

#include <functional>

namespace orvanta {

/// On an upright scroll view: says whether a row is out of sight, and glides to one.
/// A node that is not a row of the list is never hidden and never reached.
class scroll_to_selected : public engine::component {
public:
    struct visibility {
        bool is_up_hidden = false;
        bool is_down_hidden = false;
        bool is_scrolled_past = false;
    };

    /// With a `bias`, a row counts as hidden that much before it really is.
    visibility is_object_visible(const engine::node& selected, float bias) const;
    bool is_object_hidden_up(const engine::node& selected, float bias) const {
        return is_object_visible(selected, bias).is_up_hidden;
    }
    bool is_object_hidden_down(const engine::node& selected, float bias) const {
        return is_object_visible(selected, bias).is_down_hidden;
    }
    bool is_object_hidden(const engine::node& selected, float bias) const {
        return is_object_hidden_up(selected, bias) || is_object_hidden_down(selected, bias);
    }
    /// The y, in the list, nearest to the row's own at which it is in view.
    float get_docked_local_position(const engine::node& selected, float natural_local_y, float bias_bottom,
                                    float bias_top) const;

    /// Brings the row to the top of the view. A second call replaces the first, callback and all.
    void move_to(engine::node row, std::function<void()> on_stopped = {});

    /// The part of the remaining way that is covered in a second.
    float scrollSpeed = 10;
    bool stopped = true;

private:
    void on_update() override;

    engine::scroll_view m_view = self();
    engine::node m_content = m_view.content();
    engine::node m_selected;
    std::function<void()> m_on_stopped;
};

/// A row of pages, each as large as this node was when it was set up.
class horizontal_scroll_rect_content : public engine::component {
public:
    void setup_initial_rect() { m_page_size = self().size(); }
    void refresh() const;

private:
    engine::vec2 m_page_size;
};

/// On a TouchArea: its child "m_content" follows a drag and then snaps to the nearest page.
class horizontal_scroll_rect : public engine::component {
public:
    horizontal_scroll_rect();

    /// The content's x at which that page is in the middle.
    float page_to_position(int page) const;
    /// How many pages it has been scrolled; 0 before the first.
    float scrolled_pages() const;
    int get_closest_page() const;
    void set_page(int index);
    void lerp_between_pages(int page_0, int page_1, float alpha) const;

    const engine::ref<horizontal_scroll_rect_content> m_content = attach<horizontal_scroll_rect_content>("m_content");

private:
    void on_update() override;
    void on_pointer(const engine::pointer_event& event);
    int page_count() const;
    float page_width() const { return m_content->self().size().x / static_cast<float>(page_count()); }
    float content_x() const { return m_content->self().position().x; }
    void set_content_x(float x) const { m_content->self().set_position({x, m_content->self().position().y}); }

    /// The content's x less the pointer's, when the drag began.
    float m_grip = 0;
    bool m_snap = false;
    float m_lerp = 0;
};

} // namespace orvanta

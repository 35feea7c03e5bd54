/*
 * Moves two kinds of scrolling content. The upright list compares a row's place with the part in
 * view, and glides to a chosen row frame by frame until it is close enough. The row of pages
 * follows the pointer through a grip taken at the press, and its release starts a snap that the
 * frame updates carry out. Page positions rest on the content's width divided by its number of
 * children, so refresh must follow any change of pages.
 */
#include "foundation/ui/scrolling.h"

#include "engine/clock.h"
#include "foundation/util/debug.h"
#include "foundation/util/math.h"

namespace orvanta {

scroll_to_selected::visibility scroll_to_selected::is_object_visible(const engine::node& selected, float bias) const {
    if (!selected || selected.parent() != m_content)
        return {};
    const float top = selected.position().y - m_view.scrolled();
    // Hidden above means that less than the bias of the row's lower end is left in view. A row at
    // 150, 80 high, in a list scrolled by 200 has 30 left: in view with a bias of 0, hidden with
    // 40.
    const bool above = top + selected.size().y - bias < 0;
    return {.is_up_hidden = above,
            .is_down_hidden = top + bias > m_view.size().y,
            .is_scrolled_past = above && top + bias < 0};
}

float scroll_to_selected::get_docked_local_position(const engine::node& selected, float natural_local_y,
                                                    float bias_bottom, float bias_top) const {
    if (!selected)
        return natural_local_y;
    const float lowest = m_view.scrolled() + m_view.size().y - selected.size().y - bias_bottom;
    // In a view 500 high scrolled by 200, a row 80 high without biases is held between 200 and
    // 620: 900 becomes 620 and 100 becomes 200.
    return natural_local_y > lowest ? lowest : std::max(natural_local_y, m_view.scrolled() + bias_top);
}

void scroll_to_selected::move_to(engine::node row, std::function<void()> on_stopped) {
    m_selected = std::move(row);
    m_on_stopped = std::move(on_stopped);
    stopped = false;
}

void scroll_to_selected::on_update() {
    if (stopped || !m_selected || m_selected.parent() != m_content)
        return;
    // Rows near the end cannot reach the top, so the target stops at 1; a list that fits its view
    // has no range to divide by.
    const float target = m_view.range() > 0 ? math::saturate(m_selected.position().y / m_view.range()) : 0;
    const float reached = math::lerp(m_view.progress(), target, scrollSpeed * engine::clock::delta());
    stopped = math::similar(reached, target, 0.005f);
    m_view.set_progress(stopped ? target : reached);
    // The callback is emptied before it runs, so it runs once and may itself call move_to with a
    // new one.
    if (stopped && m_on_stopped)
        std::exchange(m_on_stopped, {})();
}

// The page size must have been measured before this, because the node's own width becomes that of
// the whole row here.
void horizontal_scroll_rect_content::refresh() const {
    const auto pages = self().children();
    debug::log("{}", pages.size());
    float x = 0;
    for (const engine::node& page : pages) {
        page.set_size(m_page_size);
        page.set_position({std::trunc(x), 0});
        x += m_page_size.x;
    }
    self().set_size({std::max(x, m_page_size.x), m_page_size.y});
}

horizontal_scroll_rect::horizontal_scroll_rect() {
    engine::button(self()).on_pointer().add([this](const engine::pointer_event& event) { on_pointer(event); });
}

void horizontal_scroll_rect::on_pointer(const engine::pointer_event& event) {
    using phase = engine::pointer_event::phase;
    if (event.what == phase::down)
        m_grip = content_x() - event.position.x;
    else if (event.what == phase::move)
        set_content_x(m_grip + event.position.x);
    // Any other event ends a running snap, so a new press takes hold of the content at once.
    m_snap = event.what == phase::up || event.what == phase::cancel;
    m_lerp = 0;
}

int horizontal_scroll_rect::page_count() const {
    return std::max(static_cast<int>(m_content->self().children().size()), 1);
}

float horizontal_scroll_rect::page_to_position(int page) const {
    // In a view 400 wide with pages of 300, page 0 is centred at 50 and page 1 at -250.
    return self().size().x / 2 - (static_cast<float>(page) + 0.5f) * page_width();
}

float horizontal_scroll_rect::scrolled_pages() const {
    return page_width() > 0 ? std::max((page_to_position(0) - content_x()) / page_width(), 0.0f) : 0;
}

int horizontal_scroll_rect::get_closest_page() const {
    return std::min(static_cast<int>(std::nearbyint(scrolled_pages())), page_count() - 1);
}

void horizontal_scroll_rect::set_page(int index) {
    set_content_x(page_to_position(index));
    m_snap = false;
}

void horizontal_scroll_rect::lerp_between_pages(int page_0, int page_1, float alpha) const {
    set_content_x(math::lerp(page_to_position(page_0), page_to_position(page_1), alpha));
}

void horizontal_scroll_rect::on_update() {
    if (!m_snap)
        return;
    // The share of the remaining way grows from 0 towards 1 over a second, so the snap starts
    // gently.
    set_content_x(math::lerp(content_x(), page_to_position(get_closest_page()), m_lerp));
    m_lerp += engine::clock::delta();
    m_snap = m_lerp < 1;
}

} // namespace orvanta

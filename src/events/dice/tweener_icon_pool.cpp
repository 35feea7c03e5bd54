/*
 * Lends icons from a queue, oldest first, and resets each one on its way back. Preloading and
 * demand share one way of making icons.
 */
#include "events/dice/tweener_icon_pool.h"

#include "engine/tween.h"

namespace orvanta::dice {

void tweener_icon_pool::preload() {
    m_preloading.make(0, c_preload_per_frame, [this] {
        // Icons made on demand count too, so an early burst shortens the preload.
        if (m_made >= c_preload_count)
            return false;
        release(create_icon());
        return true;
    });
}

engine::image tweener_icon_pool::create_icon() {
    const engine::image icon = m_icon_template.clone(m_pool_parent_container);
    icon.set_name("m_pooled_icon");
    icon.set_active(false);
    ++m_made;
    return icon;
}

engine::image tweener_icon_pool::get(const engine::node& parent, std::string_view picture, engine::vec2 position,
                                     float scale) {
    engine::image icon;
    while (!icon && !m_pool.empty()) {
        icon = m_pool.front();
        m_pool.pop_front();
    }
    if (!icon)
        icon = create_icon();
    engine::tween::kill_all(icon);
    icon.set_parent(parent);
    icon.set_source(picture);
    icon.set_active(true);
    // The position is the corner: a middle of 100 and a size of 40 give 80.
    icon.set_position(position - icon.size() * 0.5f);
    icon.set_scale(scale);
    icon.set_opacity(1);
    return icon;
}

void tweener_icon_pool::release(const engine::image& icon) {
    if (!icon)
        return;
    // Tweens end before the reset, or a running one could overwrite the values set below.
    engine::tween::kill_all(icon);
    icon.set_opacity(1);
    icon.set_source("");
    icon.set_active(false);
    icon.set_parent(m_pool_parent_container);
    icon.set_position({});
    icon.set_scale(1);
    m_pool.push_back(icon);
}

} // namespace orvanta::dice

#pragma once

#include "engine/geometry.h"
#include "engine/in_turn.h"
#include "engine/widgets.h"
#include "foundation/ui/base_controller.h"

#include <deque>
#include <string_view>

namespace orvanta::dice {

/// Pictures for flying reward icons, made once and lent out again and again. Its node holds the icon's `Template`
/// ("m_icon_template") and keeps the idle icons, hidden, under itself. They are made a few in each frame after the
/// pool, not in the frame that opens its window; a burst before then makes what it lacks.
class tweener_icon_pool : public base_controller {
public:
    static constexpr int c_preload_count = 20;
    static constexpr int c_preload_per_frame = 2;

    /// The oldest idle icon (a new one when none is idle), under `parent`, showing `picture`, its middle at `position`
    /// in `parent`'s coordinates, at that scale and fully opaque.
    engine::image get(const engine::node& parent, std::string_view picture, engine::vec2 position, float scale);
    /// Takes an icon back: hidden, cleared and under the pool again. Nothing for an empty icon.
    void release(const engine::image& icon);

    int idle_count() const { return static_cast<int>(m_pool.size()); }
    /// Every icon that the pool has made.
    int made_count() const { return m_made; }

private:
    void on_create() override { preload(); }
    void preload();
    engine::image create_icon();

    engine::in_turn m_preloading;
    engine::node m_icon_template = bind("m_icon_template");
    engine::node m_pool_parent_container = self();
    std::deque<engine::image> m_pool;
    int m_made = 0;
};

} // namespace orvanta::dice

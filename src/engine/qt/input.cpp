#include "engine/input.h"

#include "engine/component.h"
#include "engine/qt/items.h"
#include "engine/qt/node_state.h"
#include "engine/qt/stage.h"

namespace engine::input {

using detail::stage;

namespace {

/// Keeps the lifted copy of a control where the control is.
class lifted_copy : public component {
public:
    explicit lifted_copy(node control) : m_control(std::move(control)) {
        detail::item_of(self())->setProperty("control", QVariant::fromValue(detail::item_of(m_control)));
        button(self()).admit_only(m_control);
        follow();
    }

private:
    void on_after_update() override { follow(); }

    void follow() const {
        const rect bounds = m_control.bounds_in(self().parent());
        self().set_position(bounds.position());
        self().set_size(m_control.is_active_in_scene() ? bounds.size() : vec2());
    }

    node m_control;
};

} // namespace

const std::vector<touch>& touches() {
    return stage::current().touches();
}

node control_at(vec2 point) {
    QQuickItem* canvas = stage::current().canvas();
    const QPointF window_point = canvas->mapToScene({point.x, point.y});
    QQuickItem* top = detail::item_taking_press(canvas, window_point);
    auto* area = qobject_cast<detail::touch_area*>(top);
    return detail::node_of(area ? area->receiver_at(window_point) : top);
}

node lift(const node& control, const node& layer) {
    const node copy = instantiate("ui/engine/lifted_copy", layer);
    copy.add<lifted_copy>(control);
    return copy;
}

} // namespace engine::input

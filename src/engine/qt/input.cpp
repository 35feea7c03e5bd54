/*
 * Tells where the touches are and which control would take a press, and lifts a copy of a control
 * into another layer. `lift` makes the copy's node and gives it a component that follows the
 * control after each frame's updates. Parts that change constantly are moved out of the control
 * for that time, and the component hands them back when it is destroyed.
 */
#include "engine/input.h"

#include "engine/component.h"
#include "engine/qt/items.h"
#include "engine/qt/node_state.h"
#include "engine/qt/stage.h"

#include <QPointer>

#include <vector>

namespace engine::input {

using detail::stage;

namespace {

/// Keeps the lifted copy of a control where the control is. The copy is made again whenever anything in the control
/// changes: what changes in every frame, marked `liftedBeside`, lies beside the copy, in the same place, while it is
/// lifted.
class lifted_copy : public component {
public:
    explicit lifted_copy(node control) : m_control(std::move(control)) {
        QQuickItem* copy = detail::item_of(self());
        QQuickItem* original = detail::item_of(m_control);
        copy->setProperty("control", QVariant::fromValue(original));
        button(self()).admit_only(m_control);
        follow();
        // Gathered first and moved afterwards, because moving an item changes the lists of
        // children that the walk goes through.
        std::vector<QQuickItem*> moving;
        detail::visit_items(original, [&moving](QQuickItem* item) {
            if (!item->property("liftedBeside").toBool())
                return true;
            moving.push_back(item);
            return false;
        });
        for (QQuickItem* item : moving) {
            QQuickItem* parent = item->parentItem();
            const QList<QQuickItem*> siblings = parent->childItems();
            const qsizetype at = siblings.indexOf(item);
            // The old parent, next sibling and position must be noted before the move, which
            // changes them.
            m_beside.push_back({item, parent, at + 1 < siblings.size() ? siblings[at + 1] : nullptr, item->position()});
            // The copy lies exactly over the control, so a place within the control is also right
            // within the copy. An item at (2, 3) in a parent at (10, 5) of the control goes to
            // (12, 8).
            const QPointF place = parent->mapToItem(original, item->position());
            item->setParentItem(copy);
            item->setPosition(place);
        }
    }

private:
    /// Where a part that lies beside the copy came from.
    struct set_apart {
        QPointer<QQuickItem> item;
        QPointer<QQuickItem> parent;
        QPointer<QQuickItem> next;
        QPointF position;
    };

    // After the updates, so that the copy takes up a move of the control in the same frame.
    void on_after_update() override { follow(); }

    void on_destroy() override {
        for (const set_apart& part : m_beside) {
            // The pointers turn null when their items are deleted, so a part that is gone, or has
            // no parent to return to, is passed over.
            if (!part.item || !part.parent)
                continue;
            part.item->setParentItem(part.parent);
            part.item->setPosition(part.position);
            // `setParentItem` puts the part last among its siblings. `stackBefore` works only
            // between siblings, hence the check of the parent.
            if (part.next && part.next->parentItem() == part.parent)
                part.item->stackBefore(part.next);
        }
    }

    void follow() const {
        const rect bounds = m_control.bounds_in(self().parent());
        self().set_position(bounds.position());
        // A control that is not active shrinks its copy to nothing, while the copy itself stays
        // alive to follow it again.
        self().set_size(m_control.is_active_in_scene() ? bounds.size() : vec2());
    }

    node m_control;
    std::vector<set_apart> m_beside;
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
    // A touch area may be a filter that passes presses on, so the area that receives them is asked
    // for; any other item stands for itself.
    return detail::node_of(area ? area->receiver_at(window_point) : top);
}

node lift(const node& control, const node& layer) {
    const node copy = instantiate("ui/engine/lifted_copy", layer);
    copy.add<lifted_copy>(control);
    return copy;
}

} // namespace engine::input

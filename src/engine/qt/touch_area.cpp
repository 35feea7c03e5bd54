/*
 * Turns Qt's mouse events into pointer events for the game's input queue. A press chooses one
 * receiver, which keeps getting the moves and the release or cancel that follow, wherever the
 * pointer goes. The handlers only queue; `pressed` changes and signals go out later, when the
 * stage runs the queue and `deliver` is called on the receiver.
 */
#include "engine/qt/items.h"
#include "engine/qt/stage.h"

#include <QGuiApplication>
#include <QStyleHints>
#include <private/qquickitem_p.h>

namespace engine::detail {
namespace {

// Maps into the item's own coordinates first, so a scaled or turned item is tested by its true
// shape. An item without width or height covers nothing.
bool covers(const QQuickItem& item, QPointF window_point) {
    return QRectF({}, item.size()).contains(item.mapFromScene(window_point));
}

bool is_clipped_away(const QQuickItem& item, QPointF window_point) {
    for (const QQuickItem* above = item.parentItem(); above; above = above->parentItem())
        if (above->clip() && !covers(*above, window_point))
            return true;
    return false;
}

} // namespace

QQuickItem* item_taking_press(QQuickItem* root, QPointF window_point) {
    if (!root->isVisible() || !root->isEnabled() || (root->clip() && !covers(*root, window_point)))
        return nullptr;
    // Paint order puts the topmost child last, so the walk goes backwards and the first hit is
    // what the player sees there. A child that sticks out of a parent without `clip` is still
    // found.
    const auto children = QQuickItemPrivate::get(root)->paintOrderChildItems();
    for (auto child = children.rbegin(); child != children.rend(); ++child)
        if (QQuickItem* found = item_taking_press(*child, window_point))
            return found;
    return (root->acceptedMouseButtons() & Qt::LeftButton) && covers(*root, window_point) ? root : nullptr;
}

touch_area::touch_area(QQuickItem* parent) : QQuickItem(parent) {
    setAcceptedMouseButtons(Qt::LeftButton);
}

touch_area* touch_area::receiver_at(QPointF window_point) {
    // While `admitted` is set, a press on a touch area inside it goes there, although this area
    // got the event from Qt. Anywhere else the press stays here.
    if (admitted && !is_clipped_away(*admitted, window_point))
        if (auto* area = qobject_cast<touch_area*>(item_taking_press(admitted, window_point)))
            return area;
    return this;
}

void touch_area::click() {
    if (!interactable || !isVisible())
        return;
    Q_EMIT clicked();
    on_click.send();
}

void touch_area::mousePressEvent(QMouseEvent* event) {
    m_receiver = receiver_at(event->scenePosition());
    m_press_point = event->scenePosition();
    m_dragging = false;
    // With the grab kept, an item above, such as a flickable list, cannot take the pointer over in
    // the middle of a press.
    setKeepMouseGrab(keeps_pointer);
    setKeepTouchGrab(keeps_pointer);
    queue(pointer_event::phase::down, event->scenePosition());
}

void touch_area::mouseMoveEvent(QMouseEvent* event) {
    const qreal moved = QLineF(m_press_point, event->scenePosition()).length();
    // Once set it stays set until the next press, so moving back to the start does not turn a drag
    // into a tap.
    m_dragging |= moved > QGuiApplication::styleHints()->startDragDistance();
    queue(pointer_event::phase::move, event->scenePosition());
}

void touch_area::mouseReleaseEvent(QMouseEvent* event) {
    queue(pointer_event::phase::up, event->scenePosition());
    m_receiver.clear();
}

// After a release the receiver is already cleared, so an ungrab that follows it queues no cancel.
void touch_area::mouseUngrabEvent() {
    queue(pointer_event::phase::cancel, m_press_point);
    m_receiver.clear();
}

void touch_area::wheelEvent(QWheelEvent* event) {
    event->setAccepted(blocker);
}

void touch_area::queue(pointer_event::phase what, QPointF window_point) {
    if (!m_receiver)
        return;
    const QPointF at = stage::current().canvas()->mapFromScene(window_point);
    const pointer_event event{.what = what,
                              .position = {static_cast<float>(at.x()), static_cast<float>(at.y())},
                              .inside = covers(*m_receiver, window_point),
                              .dragging = m_dragging};
    // The receiver may be destroyed before the queue runs, hence the second check inside.
    stage::current().queue_input([receiver = m_receiver, event] {
        if (receiver)
            receiver->deliver(event);
    });
}

void touch_area::deliver(const pointer_event& event) {
    using phase = pointer_event::phase;
    // A press that began on a disabled button stays dead, and one that began on a live button always ends.
    if (event.what == phase::down ? !interactable || !isVisible() : !pressed)
        return;
    if (event.what != phase::move) {
        pressed = event.what == phase::down;
        Q_EMIT pressedChanged();
    }
    if (pressed) {
        const QPointF at = mapFromItem(stage::current().canvas(), QPointF(event.position.x, event.position.y));
        Q_EMIT pointedAt(at.x(), at.y());
    }
    on_pointer.send(event);
    // `pressed` is already false here, and `click` tests `interactable` again, so a listener of
    // `on_pointer` can still prevent the click by disabling the area.
    if (event.what == phase::up && event.inside && !(blocker && event.dragging))
        click();
}

void signal_relay::relay() {
    // An item may signal while it is being destroyed, and by the next frame its listeners have gone with it.
    stage::current().queue_input([self = QPointer(this)] {
        if (self)
            self->on_signal.send();
    });
}

} // namespace engine::detail

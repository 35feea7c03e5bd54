#include "engine/robot.h"

#include "engine/qt/items.h"
#include "engine/qt/node_state.h"
#include "engine/qt/stage.h"

#include <QPointingDevice>
#include <qpa/qwindowsysteminterface.h>

#include <optional>

namespace engine::robot {

using detail::stage;
using detail::touch_area;
using delivery = QWindowSystemInterface::SynchronousDelivery;

namespace {

QWindow* window() {
    return &stage::current().window();
}

// Scroll views take the speed of a drag from the events' times.
ulong timestamp() {
    return static_cast<ulong>(clock::real_time() * 1000) + 1;
}

void send_mouse(QEvent::Type type, vec2 point, Qt::MouseButtons held, Qt::MouseButton changed) {
    const QPointF at(point.x, point.y);
    QWindowSystemInterface::handleMouseEvent<delivery>(window(), timestamp(), at, window()->mapToGlobal(at), held,
                                                       changed, type);
}

void send_finger(QEventPoint::State state, vec2 point) {
    static const auto* const s_screen = [] {
        auto* device =
            new QPointingDevice("robot", 1, QInputDevice::DeviceType::TouchScreen, QPointingDevice::PointerType::Finger,
                                QInputDevice::Capability::Position, 10, 0, {}, {}, QCoreApplication::instance());
        QWindowSystemInterface::registerInputDevice(device);
        return device;
    }();
    QWindowSystemInterface::TouchPoint finger;
    finger.id = 1;
    finger.state = state;
    finger.area = QRectF(window()->mapToGlobal(QPointF(point.x, point.y)) - QPointF(1, 1), QSizeF(2, 2));
    QWindowSystemInterface::handleTouchEvent<delivery>(window(), timestamp(), s_screen, {finger});
}

bool is_shown(const QQuickItem& item) {
    return item.isVisible() && item.opacity() > 0;
}

/// The part of the item that no clip cuts off, in the window.
QRectF visible_area(const QQuickItem& item) {
    QRectF area = item.mapRectToScene({{}, item.size()}) & QRectF({}, window()->size());
    for (const QQuickItem* above = item.parentItem(); above; above = above->parentItem())
        if (above->clip())
            area &= above->mapRectToScene({{}, above->size()});
    return area;
}

std::vector<std::string> texts_below(QQuickItem* root) {
    std::vector<std::string> found;
    detail::visit_items(root, [&](QQuickItem* item) {
        if (!is_shown(*item))
            return false;
        const auto* label = qobject_cast<detail::text_item*>(item);
        const QString text = label                               ? label->readable_text()
                             : item->inherits("QQuickTextInput") ? item->property("text").toString()
                                                                 : QString();
        if (!text.trimmed().isEmpty() && !visible_area(*item).isEmpty())
            found.push_back(text.toStdString());
        return true;
    });
    return found;
}

bool is_cut(const detail::text_item& label) {
    // A line's box is somewhat higher than its letters.
    const qreal spare_height = label.font().pixelSize() / 2.0;
    if (label.truncated() || label.contentWidth() > label.width() + 2 ||
        label.contentHeight() > label.height() + spare_height)
        return true;
    for (const QQuickItem* above = label.parentItem(); above; above = above->parentItem())
        if (above->property("sideways").toBool())
            return false;
    const QRectF letters = label.mapRectToScene(label.boundingRect());
    return letters.left() < -1 || letters.right() > window()->width() + 1;
}

bool is_control(QQuickItem* item) {
    if (const auto* area = qobject_cast<touch_area*>(item))
        return area->interactable && (!area->blocker || area->on_click.size() + area->on_pointer.size() > 0);
    return item->inherits("QQuickTextInput");
}

/// The middle of the control, or where that is covered some other point of it.
std::optional<vec2> reachable_point(QQuickItem* control) {
    const QRectF area = visible_area(*control);
    if (area.isEmpty())
        return std::nullopt;
    constexpr qreal c_spots[] = {0.5, 0.2, 0.8, 0.02, 0.98};
    for (const qreal down : c_spots) {
        for (const qreal across : c_spots) {
            const QPointF point = (area.topLeft() + QPointF(area.width() * across, area.height() * down)).toPoint();
            QQuickItem* top = detail::item_taking_press(stage::current().canvas(), point);
            auto* top_area = qobject_cast<touch_area*>(top);
            if ((top_area ? top_area->receiver_at(point) : top) == control)
                return vec2{static_cast<float>(point.x()), static_cast<float>(point.y())};
        }
    }
    return std::nullopt;
}

control describe(QQuickItem* item, vec2 point) {
    QStringList names;
    for (const QQuickItem* above = item; above; above = above->parentItem())
        if (!above->objectName().isEmpty())
            names.prepend(above->objectName());
    std::string text;
    for (const std::string& part : texts_below(item))
        text += (text.empty() ? "" : " ") + part;
    return {names.empty() ? "" : names.back().toStdString(), names.join('/').toStdString(), text, point};
}

} // namespace

std::vector<control> controls() {
    stage::current().polish();
    std::vector<control> found;
    detail::visit_items(stage::current().canvas(), [&](QQuickItem* item) {
        if (item->isVisible() && is_control(item))
            if (const auto point = reachable_point(item))
                found.push_back(describe(item, *point));
        return item->isVisible();
    });
    return found;
}

std::vector<std::string> texts() {
    stage::current().polish();
    return texts_below(stage::current().canvas());
}

std::vector<std::string> cut_texts() {
    stage::current().polish();
    std::vector<std::string> found;
    detail::visit_items(stage::current().canvas(), [&](QQuickItem* item) {
        const auto* label = qobject_cast<detail::text_item*>(item);
        if (label && is_shown(*item) && !label->readable_text().trimmed().isEmpty() && is_cut(*label))
            found.push_back(label->readable_text().toStdString());
        return is_shown(*item);
    });
    return found;
}

std::vector<std::string> controls_off_screen() {
    stage::current().polish();
    const QRectF screen = QRectF({}, window()->size()).adjusted(-1, -1, 1, 1);
    std::vector<std::string> found;
    detail::visit_items(stage::current().canvas(), [&](QQuickItem* item) {
        if (!is_shown(*item))
            return false;
        // What a clip holds may scroll out of sight on purpose; the clip itself is checked.
        if (is_control(item) && !screen.contains(item->mapRectToScene({{}, item->size()})))
            found.push_back(describe(item, {}).path);
        return !item->clip();
    });
    return found;
}

std::vector<std::string> templates() {
    std::vector<std::string> found;
    detail::visit_items(stage::current().canvas(), [&](QQuickItem* item) {
        if (!item->isVisible())
            return false;
        if (const std::string& path = detail::node_access::state(detail::node_of(item))->template_path; !path.empty())
            found.push_back(path);
        return true;
    });
    return found;
}

void press(vec2 point) {
    send_mouse(QEvent::MouseButtonPress, point, Qt::LeftButton, Qt::LeftButton);
}

void move(vec2 point) {
    send_mouse(QEvent::MouseMove, point, Qt::LeftButton, Qt::NoButton);
}

void release(vec2 point) {
    send_mouse(QEvent::MouseButtonRelease, point, Qt::NoButton, Qt::LeftButton);
}

void finger_down(vec2 point) {
    send_finger(QEventPoint::Pressed, point);
}

void finger_up(vec2 point) {
    send_finger(QEventPoint::Released, point);
}

void wheel(vec2 point, int notches) {
    const QPointF at(point.x, point.y);
    QWindowSystemInterface::handleWheelEvent(window(), timestamp(), at, window()->mapToGlobal(at), {},
                                             {0, -120 * notches});
    QWindowSystemInterface::flushWindowSystemEvents();
}

void type(std::string_view text) {
    for (const char32_t character : detail::to_qt(text).toUcs4()) {
        const int key = character == '\n' ? Qt::Key_Return : character == '\b' ? Qt::Key_Backspace : Qt::Key_unknown;
        for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
            QWindowSystemInterface::handleKeyEvent<delivery>(window(), timestamp(), type, key, Qt::NoModifier,
                                                             QString::fromUcs4(&character, 1));
    }
}

void minimise() {
    QMetaObject::invokeMethod(window(), &QWindow::showMinimized, Qt::QueuedConnection);
}

bool save_picture(const std::string& file) {
    return stage::current().grab().save(detail::to_qt(file), "PNG");
}

} // namespace engine::robot

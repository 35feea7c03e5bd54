/*
 * Drives the current stage's window with made-up input and reports what a player could see, read
 * or touch there. Input enters through Qt's window system interface, so it takes the same route as
 * events from real devices. The queries walk the items under the stage's canvas, and those that
 * depend on layout polish the stage first, so that sizes and line breaks are current. The checks
 * for flawed texts share one list of labels in plain view, except the one for cut texts, which
 * walks the tree itself. A stage must exist before a call, since nothing here makes one.
 */
#include "engine/robot.h"

#include "engine/qt/items.h"
#include "engine/qt/node_state.h"
#include "engine/qt/stage.h"

#include <QFontMetricsF>
#include <QJSValue>
#include <QPointingDevice>
#include <QRawFont>
#include <QScreen>
#include <QTextBoundaryFinder>
#include <private/qquickitem_p.h>
#include <qpa/qwindowsysteminterface.h>

#include <algorithm>
#include <cmath>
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
    // Whole milliseconds: a reading of 2.5 gives 2501. The added one keeps the result above zero
    // when the clock reads zero.
    return static_cast<ulong>(clock::real_time() * 1000) + 1;
}

// `held` is the state after the event and `changed` the button that caused it, so a release passes
// no held button and a drag passes a held one with no change. Delivery is synchronous: the game
// has handled the event on return, and a query may follow at once.
void send_mouse(QEvent::Type type, vec2 point, Qt::MouseButtons held, Qt::MouseButton changed) {
    const QPointF at(point.x, point.y);
    QWindowSystemInterface::handleMouseEvent<delivery>(window(), timestamp(), at, window()->mapToGlobal(at), held,
                                                       changed, type);
}

void send_finger(QEventPoint::State state, vec2 point) {
    // Made and registered at the first touch, then reused, so that a press and its release come
    // from the same device.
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
    // Touch areas are in global coordinates. Moving the corner back by one centres the square on
    // the point: a finger at (100, 50) covers 99 to 101 and 49 to 51.
    finger.area = QRectF(window()->mapToGlobal(QPointF(point.x, point.y)) - QPointF(1, 1), QSizeF(2, 2));
    QWindowSystemInterface::handleTouchEvent<delivery>(window(), timestamp(), s_screen, {finger});
}

// Visibility already takes in the ancestors, but opacity is the item's own. The walks that stop at
// an item failing this test thereby leave out what a fully transparent parent holds.
bool is_shown(const QQuickItem& item) {
    return item.isVisible() && item.opacity() > 0;
}

/// The part of the item that no clip cuts off, in the window.
QRectF visible_area(const QQuickItem& item) {
    // Cut to the window first, then to each clipping ancestor. An item 100 wide that starts at -30
    // keeps 70 at most; one wholly outside ends up empty, which callers take as out of sight.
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
        // Text inputs are recognised by class name and read through their property. Any other item
        // gives an empty string, which the test below drops.
        const QString text = label                               ? label->readable_text()
                             : item->inherits("QQuickTextInput") ? item->property("text").toString()
                                                                 : QString();
        if (!text.trimmed().isEmpty() && !visible_area(*item).isEmpty())
            found.push_back(text.toStdString());
        // The walk goes on below an item that is itself out of view, since children may reach
        // beyond their parent's box.
        return true;
    });
    return found;
}

bool is_cut(const detail::text_item& label) {
    // A line's box is somewhat higher than its letters.
    const qreal spare_height = label.font().pixelSize() / 2.0;
    // With a font of 20 pixels in a label 30 high, a content height of 40 still passes and 41
    // counts as cut.
    if (label.truncated() || label.contentWidth() > label.width() + 2 ||
        label.contentHeight() > label.height() + spare_height)
        return true;
    // Below a parent marked `sideways`, lying beyond the window's left or right edge is no flaw.
    // The label's own box was already checked above, so text cut there is still reported.
    for (const QQuickItem* above = label.parentItem(); above; above = above->parentItem())
        if (above->property("sideways").toBool())
            return false;
    // Text may fit its label and yet leave the window with it, so the edges are checked in scene
    // coordinates, with one unit to spare for rounding.
    const QRectF letters = label.mapRectToScene(label.boundingRect());
    return letters.left() < -1 || letters.right() > window()->width() + 1;
}

/// Whether the label's own font, or the one that stands in for it, draws the letter. Any other font that this machine
/// lends in its place is not in the game, so a player sees another style or an empty box there.
bool has_letter(const QFont& font, char32_t letter) {
    // A raw font stands for a single font without Qt's usual fallback to others, so the answer
    // holds for this font alone.
    if (QRawFont::fromFont(font).supportsCharacter(letter))
        return true;
    const QStringList substitutes = QFont::substitutes(font.family());
    return std::ranges::any_of(substitutes, [&](const QString& family) {
        QFont other = font;
        other.setFamily(family);
        return QRawFont::fromFont(other).supportsCharacter(letter);
    });
}

bool lacks_letters(const detail::text_item& label) {
    const QString text = label.readable_text();
    // Whole code points, so that a letter stored as two UTF-16 units is looked up once as itself
    // and not as two halves.
    for (const char32_t letter : text.toUcs4()) {
        const QChar::Category kind = QChar::category(letter);
        // Spaces, line breaks, soft hyphens and joiners draw nothing of their own.
        if (QChar::isSpace(letter) || kind == QChar::Other_Control || kind == QChar::Other_Format)
            continue;
        if (!has_letter(label.font(), letter))
            return true;
    }
    return false;
}

/// Whether a wrap breaks the label between two letters of a word, since the word alone is wider than the label.
bool breaks_a_word(const detail::text_item& label) {
    // The other wrap modes do not split a word, so an overlong word there is a matter of width and
    // not of a break.
    if (label.wrapMode() != QQuickText::WrapAnywhere && label.wrapMode() != QQuickText::WrapAtWordBoundaryOrAnywhere)
        return false;
    QFont font = label.font();
    // The size in actual use, which is smaller than the requested one when the label shrinks its
    // text to fit. Measuring at the requested size would report words that fit.
    font.setPixelSize(label.property("fontInfo").value<QJSValue>().property("pixelSize").toInt());
    const QFontMetricsF metrics(font);
    const QString text = label.laid_out_text();
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
    // Each piece between two permitted line breaks must fit on a line alone, without its trailing
    // space. In a label 60 wide, "Save game" is reported if "game" measures 62, but not at 61. The
    // finder returns -1 past the end, which stops the loop.
    for (qsizetype start = 0, end = breaks.toNextBoundary(); end > start; start = end, end = breaks.toNextBoundary())
        if (metrics.horizontalAdvance(text.mid(start, end - start).trimmed()) > label.width() + 1)
            return true;
    return false;
}

/// What lies over a text at least so opaque dims or hides it.
constexpr qreal c_covering_opacity = 0.3;

// Opacity multiplies down the tree: a solid panel at 0.5 inside a parent at 0.5 comes to 0.25 and
// so does not count as covering.
qreal opacity_of(const QQuickItem& item) {
    qreal opacity = 1;
    for (const QQuickItem* at = &item; at; at = at->parentItem())
        opacity *= at->opacity();
    return opacity;
}

/// The labels that a player sees, with the part of the window that each covers. Those that a popup's backdrop dims
/// or another surface hides are left out: the player is not meant to read them now. So are those of effects that
/// pass, marked `passing`.
std::vector<std::pair<detail::text_item*, QRectF>> shown_labels() {
    std::vector<std::pair<detail::text_item*, QRectF>> found;
    // The result depends on items being visited in drawing order, since a cover removes only
    // labels already found. Labels inside the covering panel come after it and stay.
    detail::visit_items(stage::current().canvas(), [&](QQuickItem* item) {
        if (!is_shown(*item) || item->property("passing").toBool())
            return false;
        // A backdrop, a cover or a panel drawn later lies over what was drawn before.
        if (item->inherits("QQuickRectangle") &&
            item->property("color").value<QColor>().alphaF() * opacity_of(*item) >= c_covering_opacity) {
            // The middle of a label decides: one that is covered only at its edge stays in the
            // list.
            const QRectF covered = item->mapRectToScene({{}, item->size()});
            std::erase_if(found, [&](const auto& shown) { return covered.contains(shown.second.center()); });
        }
        auto* label = qobject_cast<detail::text_item*>(item);
        if (!label || label->readable_text().trimmed().isEmpty())
            return true;
        const QRectF letters = visible_area(*label) & label->mapRectToScene(label->boundingRect());
        if (!letters.isEmpty())
            found.emplace_back(label, letters);
        return true;
    });
    return found;
}

/// The texts of the shown labels that have the flaw.
std::vector<std::string> shown_texts_where(bool (*flawed)(const detail::text_item&)) {
    stage::current().polish();
    std::vector<std::string> found;
    for (const auto& [label, letters] : shown_labels())
        if (flawed(*label))
            found.push_back(label->readable_text().toStdString());
    return found;
}

/// Design units for each unit of the item.
qreal design_scale(const QQuickItem& item) {
    const QQuickItem* canvas = stage::current().canvas();
    // Subtracting two mapped points removes the position, and the length of the difference removes
    // any rotation. At half scale and a quarter turn the difference is 50 straight up or down,
    // which gives 0.5.
    const QPointF across = item.mapToItem(canvas, QPointF(100, 0)) - item.mapToItem(canvas, QPointF(0, 0));
    return std::hypot(across.x(), across.y()) / 100;
}

// Channels are made linear before they are weighted, since sRGB values are not proportional to
// light. Black gives 0 and white 1.
double luminance(QRgb colour) {
    const auto linear = [](int channel) {
        const double value = channel / 255.0;
        return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(colour)) + 0.7152 * linear(qGreen(colour)) + 0.0722 * linear(qBlue(colour));
}

double contrast(QRgb one, QRgb other) {
    const auto [darker, lighter] = std::minmax(luminance(one), luminance(other));
    return (lighter + 0.05) / (darker + 0.05);
}

// `alpha` must already include the ink's own alpha, which is not read here. Black at 0.5 over a
// channel of 200 gives 100.
QRgb blend(const QColor& ink, qreal alpha, QRgb behind) {
    const auto mix = [alpha](int front, int back) {
        return static_cast<int>(std::lround(front * alpha + back * (1 - alpha)));
    };
    return qRgb(mix(ink.red(), qRed(behind)), mix(ink.green(), qGreen(behind)), mix(ink.blue(), qBlue(behind)));
}

/// The middle contrast of the label's ink over the pixels behind its letters, or nothing where no letter is drawn.
std::optional<double> contrast_of(const detail::text_item& label, const QRectF& letters, const QImage& with_texts,
                                  const QImage& without_texts) {
    // The picture may have more pixels than the window has units: 1600 across a window of 800
    // gives 2. The area is then cut to the picture, so that no pixel outside it is read.
    const qreal pixels = with_texts.width() / static_cast<qreal>(window()->width());
    const QRect area = QRectF(letters.topLeft() * pixels, letters.size() * pixels).toAlignedRect() & with_texts.rect();
    // Reads the label's present opacity, so the caller must have restored it after hiding the
    // label.
    const qreal alpha = label.color().alphaF() * opacity_of(label);
    std::vector<double> ratios;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb drawn = with_texts.pixel(x, y);
            const QRgb behind = without_texts.pixel(x, y);
            // Only where a letter changed the picture.
            if (std::abs(qRed(drawn) - qRed(behind)) + std::abs(qGreen(drawn) - qGreen(behind)) +
                    std::abs(qBlue(drawn) - qBlue(behind)) <
                24)
                continue;
            // Uses the ink at full coverage rather than the drawn pixel, because the smoothed edge
            // of a letter holds only part of the ink.
            ratios.push_back(contrast(blend(label.color(), alpha, behind), behind));
        }
    }
    if (ratios.empty())
        return std::nullopt;
    // Puts the middle value in place without sorting the rest. Of an even number it takes the
    // upper middle one, so index 2 of four.
    std::nth_element(ratios.begin(), ratios.begin() + static_cast<std::ptrdiff_t>(ratios.size() / 2), ratios.end());
    return ratios[ratios.size() / 2];
}

bool is_control(QQuickItem* item) {
    // A blocker that nothing listens to merely stops presses and is no control. An area that is
    // not interactable never counts.
    if (const auto* area = qobject_cast<touch_area*>(item))
        return area->interactable && (!area->blocker || area->on_click.size() + area->on_pointer.size() > 0);
    return item->inherits("QQuickTextInput");
}

/// The middle of the control, or where that is covered some other point of it.
std::optional<vec2> reachable_point(QQuickItem* control) {
    const QRectF area = visible_area(*control);
    if (area.isEmpty())
        return std::nullopt;
    // Up to 25 points are tried, the middle first and the edges last: 50, 20, 80, 2 and 98 across
    // an area of 100.
    constexpr qreal c_spots[] = {0.5, 0.2, 0.8, 0.02, 0.98};
    for (const qreal down : c_spots) {
        for (const qreal across : c_spots) {
            // Rounded before the test, so that the point handed back is exactly the one found to
            // work.
            const QPointF point = (area.topLeft() + QPointF(area.width() * across, area.height() * down)).toPoint();
            QQuickItem* top = detail::item_taking_press(stage::current().canvas(), point);
            // A touch area may pass the press on to another, so its receiver at this point is
            // compared, not the area on top.
            auto* top_area = qobject_cast<touch_area*>(top);
            if ((top_area ? top_area->receiver_at(point) : top) == control)
                return vec2{static_cast<float>(point.x()), static_cast<float>(point.y())};
        }
    }
    return std::nullopt;
}

// The name is that of the nearest named item, starting with the item itself, and the path runs
// from the outermost. An unnamed item inside "ok" inside "dialog" gets "ok" and "dialog/ok".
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
        // Opacity is not asked, so a transparent area that takes presses is listed too, with an
        // empty text.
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
    // Labels beyond the window or under a cover are included here, unlike in the other checks,
    // since lying outside is one of the flaws sought.
    detail::visit_items(stage::current().canvas(), [&](QQuickItem* item) {
        const auto* label = qobject_cast<detail::text_item*>(item);
        if (label && is_shown(*item) && !label->readable_text().trimmed().isEmpty() && is_cut(*label))
            found.push_back(label->readable_text().toStdString());
        return is_shown(*item);
    });
    return found;
}

std::vector<std::string> texts_broken_inside_words() {
    return shown_texts_where(breaks_a_word);
}

std::vector<std::string> texts_lacking_letters() {
    return shown_texts_where(lacks_letters);
}

std::vector<text_flaw> small_texts(double least_size) {
    stage::current().polish();
    std::vector<text_flaw> found;
    for (const auto& [label, letters] : shown_labels()) {
        const double size = label->property("fontInfo").value<QJSValue>().property("pixelSize").toNumber();
        // Judged in design units, whatever the window's size: 24 pixels at a scale of 0.5 count as
        // 12. With a least size of 20, 19.4 is reported and 19.5 is not.
        if (const double design = size * design_scale(*label); design < least_size - 0.5)
            found.push_back({label->readable_text().toStdString(), design});
    }
    return found;
}

std::vector<text_flaw> faint_texts(double least_ratio) {
    stage::current().polish();
    // Collected before any label is hidden, because the walk skips items of zero opacity.
    const std::vector<std::pair<detail::text_item*, QRectF>> labels = shown_labels();
    const QImage with_texts = stage::current().grab().convertToFormat(QImage::Format_RGB32);
    std::vector<qreal> opacities;
    for (const auto& shown : labels) {
        opacities.push_back(shown.first->opacity());
        shown.first->setOpacity(0);
    }
    // The same scene with the listed labels hidden, which shows what lies behind each letter.
    const QImage without_texts = stage::current().grab().convertToFormat(QImage::Format_RGB32);
    // Must come before the contrasts are worked out, which read these opacities, and leaves the
    // scene as it was found.
    for (std::size_t index = 0; index < labels.size(); ++index)
        labels[index].first->setOpacity(opacities[index]);

    std::vector<text_flaw> found;
    for (const auto& [label, letters] : labels) {
        const auto ratio = contrast_of(*label, letters, with_texts, without_texts);
        if (ratio && *ratio < least_ratio - 0.05)
            found.push_back({label->readable_text().toStdString(), *ratio});
    }
    return found;
}

std::vector<std::string> controls_off_screen() {
    stage::current().polish();
    // One unit of slack on each side, so that rounding at the window's edge reports nothing.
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
    // A path appears once for every visible item made from it, so repeats are expected.
    detail::visit_items(stage::current().canvas(), [&](QQuickItem* item) {
        if (!item->isVisible())
            return false;
        if (const std::string& path = detail::node_access::state(detail::node_of(item))->template_path; !path.empty())
            found.push_back(path);
        return true;
    });
    return found;
}

int scene_nodes() {
    // The content item may have no node before the scene is first drawn; the count is then 0.
    // Otherwise the climb to the topmost node takes in those above the content item.
    const QSGNode* root = QQuickItemPrivate::get(stage::current().window().contentItem())->itemNodeInstance;
    while (root && root->parent())
        root = root->parent();
    // The lambda gets itself as an argument, since it cannot name itself in order to recurse.
    const auto count = [](const auto& self, const QSGNode* node) -> int {
        int nodes = 1;
        for (const QSGNode* child = node->firstChild(); child; child = child->nextSibling())
            nodes += self(self, child);
        return nodes;
    };
    return root ? count(count, root) : 0;
}

int heap_sweeps() {
    return stage::current().sweeps();
}

int drawings() {
    return stage::current().drawings();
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

// A positive count turns the wheel towards the player, which scrolls down. Qt counts 120 for a
// notch, so 2 sends -240.
void wheel(vec2 point, int notches) {
    const QPointF at(point.x, point.y);
    QWindowSystemInterface::handleWheelEvent(window(), timestamp(), at, window()->mapToGlobal(at), {},
                                             {0, -120 * notches});
    // The wheel event was not sent synchronously like the others, so the queue is emptied here to
    // have it handled before the return.
    QWindowSystemInterface::flushWindowSystemEvents();
}

void type(std::string_view text) {
    for (const char32_t character : detail::to_qt(text).toUcs4()) {
        // Return and backspace act through their key codes. Other characters need no code, as the
        // event carries their text.
        const int key = character == '\n' ? Qt::Key_Return : character == '\b' ? Qt::Key_Backspace : Qt::Key_unknown;
        for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
            QWindowSystemInterface::handleKeyEvent<delivery>(window(), timestamp(), type, key, Qt::NoModifier,
                                                             QString::fromUcs4(&character, 1));
    }
}

// Queued, so the call returns before the window changes; that happens once the event loop next
// runs.
void minimise() {
    QMetaObject::invokeMethod(window(), &QWindow::showMinimized, Qt::QueuedConnection);
}

// Takes the picture the stage renders, whereas `save_screen` asks the platform for the window as
// the screen has it. Both return false if no file could be written.
bool save_picture(const std::string& file) {
    return stage::current().grab().save(detail::to_qt(file), "PNG");
}

bool save_screen(const std::string& file) {
    QWindow* shown = window();
    return shown->screen()->grabWindow(shown->winId()).save(detail::to_qt(file), "PNG");
}

} // namespace engine::robot

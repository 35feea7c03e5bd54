/*
 * Implements the handles through which game code works with the controls of a template. Most
 * constructors look for the inner item that does the work, and the methods then read and write
 * that item, which is why even the setters are const. Signals of a template reach the game through
 * `signal_of`, which hangs a relay on the sending item. Texts also depend on the translator and
 * line rules, which the stage holds for all labels.
 */
#include "engine/widgets.h"

#include "engine/log.h"
#include "engine/qt/items.h"
#include "engine/qt/node_state.h"
#include "engine/qt/stage.h"

#include <QJSValue>

#include <algorithm>
#include <cmath>

namespace engine {

using detail::item_of;
using detail::stage;
using detail::text_item;
using detail::to_qt;
using detail::touch_area;

namespace {

/// `holder` itself when it passes the test, or else the nearest item inside that does.
node unwrap(const node& holder, const char* kind, bool (*test)(QQuickItem*)) {
    // An empty holder is passed back without a fault; only a template that lacks the wanted item
    // is reported.
    if (!holder || test(item_of(holder)))
        return holder;
    QQuickItem* inner = detail::nearest_below(item_of(holder), test);
    if (!inner)
        log::fault("template " + detail::describe(holder) + " holds no " + kind);
    return detail::node_of(inner);
}

template <class Item>
bool is_a(QQuickItem* item) {
    return qobject_cast<Item*>(item);
}

// Goes by property, not by class, so any item that declares `source` or `fill` counts, including
// the holder itself.
bool shows_picture(QQuickItem* item) {
    return item->metaObject()->indexOfProperty("source") >= 0 || item->metaObject()->indexOfProperty("fill") >= 0;
}

/// A template's list of texts, however the script holds it.
QStringList texts_of(const QVariant& value) {
    // A list written in script may arrive wrapped in a `QJSValue`, which has to be unpacked before
    // it converts to strings. One stored by `add_options` is a plain string list.
    if (value.metaType() == QMetaType::fromType<QJSValue>())
        return value.value<QJSValue>().toVariant().toStringList();
    return value.toStringList();
}

float unit_range(float value) {
    // NaN is caught first because `std::clamp` would let it through: 1.5 gives 1, NaN gives 0.
    return std::isnan(value) ? 0 : std::clamp(value, 0.0f, 1.0f);
}

} // namespace

button::button(const node& holder) : node(holder), m_area(unwrap(holder, "TouchArea", is_a<touch_area>)) {}

event<> button::on_click() const {
    return m_area ? item_of<touch_area>(m_area)->on_click : event<>();
}

event<const pointer_event&> button::on_pointer() const {
    return m_area ? item_of<touch_area>(m_area)->on_pointer : event<const pointer_event&>();
}

bool button::is_held() const {
    return m_area && item_of<touch_area>(m_area)->pressed;
}

bool button::is_interactable() const {
    return m_area && item_of<touch_area>(m_area)->interactable;
}

void button::set_interactable(bool interactable) const {
    if (interactable != is_interactable())
        m_area.set("interactable", interactable);
}

// Runs at once, without the input queue, so listeners of `on_click` are called before this
// returns. The area still ignores it while it is disabled or invisible.
void button::click() const {
    if (m_area)
        item_of<touch_area>(m_area)->click();
}

// Takes effect with the next press; one that is under way keeps the receiver it has.
void button::admit_only(const node& control) const {
    if (m_area)
        item_of<touch_area>(m_area)->admitted = item_of(control);
}

label::label(const node& holder) : node(holder), m_text(unwrap(holder, "Label", is_a<text_item>)) {}

std::string label::text() const {
    return m_text ? item_of<text_item>(m_text)->readable_text().toStdString() : std::string();
}

void label::set_text(std::string_view text) const {
    if (m_text)
        item_of<text_item>(m_text)->show(text);
}

void label::set_key(std::string_view key, letter_case casing, std::string_view suffix) const {
    if (m_text)
        item_of<text_item>(m_text)->follow(to_qt(key), casing, to_qt(suffix));
}

color label::text_color() const {
    return m_text.get_color("color");
}

void label::set_color(color value) const {
    m_text.set("color", value);
}

std::string label::link_at(vec2 point) const {
    if (!m_text)
        return {};
    // `point` is in canvas coordinates, while `linkAt` wants those of the label. The link comes
    // back as it stands in the markup, so `a=1&amp;b=2` is turned into `a=1&b=2`.
    const vec2 local = detail::node_of(stage::current().canvas()).map_to(m_text, point);
    return item_of<text_item>(m_text)->linkAt(local.x, local.y).replace("&amp;", "&").toStdString();
}

void set_translator(std::function<std::string(std::string_view)> translate) {
    // The translator must be in place before the refresh, which makes every label under the canvas
    // translate itself again.
    stage::current().translate = std::move(translate);
    refresh_labels();
}

void set_line_rules(std::function<std::string(std::string_view)> rules) {
    stage::current().line_rules = std::move(rules);
}

void refresh_labels() {
    detail::visit_items(stage::current().canvas(), [](QQuickItem* item) {
        if (auto* text = qobject_cast<text_item*>(item))
            text->translate();
        return true;
    });
}

std::string to_upper(std::string_view text) {
    // Goes through `QString` to cover letters beyond ASCII. The length can change: "ß" becomes
    // "SS".
    return to_qt(text).toUpper().toStdString();
}

std::string to_lower(std::string_view text) {
    return to_qt(text).toLower().toStdString();
}

image::image(const node& holder) : node(holder), m_picture(unwrap(holder, "Picture", shows_picture)) {}

std::string image::source() const {
    return m_picture.get_text("source");
}

void image::set_source(std::string_view path) const {
    m_picture.set("source", path);
}

// Looks the size up by the picture's path, so it does not depend on how large the item is drawn.
vec2 image::native_size() const {
    const QSizeF size = detail::native_size_of(to_qt(source()));
    return {static_cast<float>(size.width()), static_cast<float>(size.height())};
}

color image::tint() const {
    return m_picture.get_color("tint");
}

void image::set_tint(color value) const {
    m_picture.set("tint", value);
}

float image::fill() const {
    return static_cast<float>(m_picture.get_number("fill"));
}

void image::set_fill(float amount) const {
    m_picture.set("fill", double{unit_range(amount)});
}

void image::set_greyscale(bool grey) const {
    m_picture.set("greyscale", grey);
}

float image::blur() const {
    return static_cast<float>(m_picture.get_number("blur"));
}

void image::set_blur(float radius) const {
    m_picture.set("blur", double{radius});
}

// The value is the `fill` of the slider's own node, from 0 to 1, and not that of an inner item.
float slider::value() const {
    return static_cast<float>(get_number("fill"));
}

void slider::set_value(float value) const {
    set("fill", double{unit_range(value)});
}

event<> slider::on_moved() const {
    return signal_of(*this, "moved");
}

text_input::text_input(const node& holder)
    : node(holder),
      m_input(unwrap(holder, "TextInput", [](QQuickItem* item) { return item->inherits("QQuickTextInput"); })) {}

void text_input::set_focused(bool focused) const {
    // `forceActiveFocus` also gives focus to the focus scopes around the input, without which the
    // keys might go elsewhere.
    if (m_input)
        focused ? item_of(m_input)->forceActiveFocus() : item_of(m_input)->setFocus(false);
}

event<> text_input::on_edited() const {
    return signal_of(m_input, "textEdited");
}

event<> text_input::on_finished() const {
    return signal_of(m_input, "editingFinished");
}

std::vector<std::string> dropdown::options() const {
    std::vector<std::string> lines;
    if (*this)
        for (const QString& line : texts_of(item_of(*this)->property("options")))
            lines.push_back(line.toStdString());
    return lines;
}

void dropdown::add_options(const std::vector<std::string>& lines) const {
    if (!*this)
        return;
    // The property hands out a copy, so the whole list is read, extended and written back.
    // Duplicates stay: adding B and A to a list of A gives A, B, A.
    QStringList all = texts_of(item_of(*this)->property("options"));
    for (const std::string& line : lines)
        all.append(to_qt(line));
    item_of(*this)->setProperty("options", all);
}

float scroll_view::scrolled() const {
    return static_cast<float>(get_number(is_sideways() ? "contentX" : "contentY"));
}

// Limits the distance to what can be scrolled: with a range of 200, 250 becomes 200, and NaN
// becomes 0. `range` must not be negative, as `std::clamp` needs its bounds in order.
void scroll_view::set_scrolled(float distance) const {
    if (!*this)
        return;
    QMetaObject::invokeMethod(item_of(*this), "halt");
    set(is_sideways() ? "contentX" : "contentY",
        double{std::isnan(distance) ? 0 : std::clamp(distance, 0.0f, range())});
}

float scroll_view::range() const {
    return static_cast<float>(get_number("range"));
}

float scroll_view::progress() const {
    // Content that fits has a range of 0 and counts as progress 0, which also avoids dividing by
    // zero.
    return range() > 0 ? unit_range(scrolled() / range()) : 0;
}

void scroll_view::reveal(const node& row) const {
    // The bounds of a row just added or resized are only right after a layout.
    force_layout();
    const rect bounds = row.bounds_in(*this);
    const float before = is_sideways() ? bounds.x : bounds.y;
    const float beyond = is_sideways() ? bounds.right() - size().x : bounds.bottom() - size().y;
    // Scrolls no further than needed, and never past the row's start. In a view 300 high, a row
    // from 280 to 360 moves it by 60, one that starts at -40 by -40, and a tall one from 100 to
    // 500 by 100 instead of 200.
    set_scrolled(scrolled() + std::min(before, std::max(beyond, 0.0f)));
}

event<> signal_of(const node& sender, const char* signal) {
    if (!sender)
        return {};
    QQuickItem* item = item_of(sender);
    // The relay is named after its signal, so later calls for the same item and signal find it and
    // share one event.
    auto* relay = item->findChild<detail::signal_relay*>(signal, Qt::FindDirectChildrenOnly);
    if (!relay) {
        relay = new detail::signal_relay(item);
        relay->setObjectName(signal);
        // The "2" is what Qt's `SIGNAL` macro puts before a name; it is added by hand because the
        // name is known only at run time. The signal must be connectable without arguments.
        // Listeners hear it through the stage's input queue, not in the middle of the emission.
        if (!QObject::connect(item, QByteArray("2") + signal + "()", relay, SLOT(relay())))
            log::fault("template " + detail::describe(sender) + " has no signal " + signal);
    }
    return relay->on_signal;
}

} // namespace engine

/*
 * Reads and writes how an item looks: its place, size, transforms and opacity, and other
 * properties by name. The typed set and get methods go through write() and read(), which find the
 * property with property_of() and its cache. On an empty handle setters do nothing and getters
 * return a default, such as a scale of 1 but an opacity of 0.
 */
#include "engine/log.h"
#include "engine/node.h"
#include "engine/per_run.h"
#include "engine/qt/node_state.h"
#include "engine/qt/stage.h"

#include <QColor>
#include <QMatrix4x4>
#include <QMetaProperty>
#include <private/qquicktranslate_p.h>

#include <cstring>
#include <string_view>
#include <unordered_map>

namespace engine {

using detail::item_of;

namespace {

vec2 to_vec2(qreal x, qreal y) {
    return {static_cast<float>(x), static_cast<float>(y)};
}

color to_color(const QColor& value) {
    return {value.redF(), value.greenF(), value.blueF(), value.alphaF()};
}

/// Where each kind of item keeps a property, by the kind and the name. A slot may hold another's: what is found there
/// is taken only when it is of that kind and has that name.
struct property_places {
    struct place {
        const QMetaObject* type = nullptr;
        int index = -1;
    };
    std::unordered_map<std::size_t, place> known;
};

// The rows and buttons set many properties in every frame, and a search by name goes through every property of the
// item's kind and its bases.
QMetaProperty property_of(const node& holder, const char* name) {
    if (!holder)
        return {};
    const QMetaObject* type = item_of(holder)->metaObject();
    // The name is hashed by its text, since equal names may lie at different addresses.
    const std::size_t key = std::hash<const void*>()(type) ^ std::hash<std::string_view>()(name);
    property_places::place& cached = per_run<property_places>().known[key];
    // The kind is compared first, as the index means something only within it. Two pairs that fall
    // on one key overwrite each other's slot, which costs a new search but never gives a wrong
    // property.
    if (cached.type == type) {
        if (QMetaProperty property = type->property(cached.index); std::strcmp(property.name(), name) == 0)
            return property;
    }
    const int index = type->indexOfProperty(name);
    // A missing name leaves the slot as it was and is reported at each request. The index of -1
    // then yields an invalid property, which write() and read() skip.
    if (index < 0)
        log::fault("template " + detail::describe(holder) + " has no property " + name);
    else
        cached = {type, index};
    return type->property(index);
}

void write(const node& holder, const char* name, const QVariant& value) {
    if (const QMetaProperty property = property_of(holder, name); property.isValid())
        property.write(item_of(holder), value);
}

QVariant read(const node& holder, const char* name) {
    const QMetaProperty property = property_of(holder, name);
    return property.isValid() ? property.read(item_of(holder)) : QVariant();
}

} // namespace

color color::from_hex(std::string_view text) {
    // Qt puts alpha first in eight digits: #80FF0000 is red at about half opacity. Text that it
    // cannot parse gives opaque black.
    return to_color(QColor::fromString(detail::to_qt(text)));
}

vec2 node::position() const {
    return *this ? to_vec2(m_state->item->x(), m_state->item->y()) : vec2();
}

void node::set_position(vec2 position) const {
    if (*this)
        m_state->item->setPosition({position.x, position.y});
}

vec2 node::size() const {
    return *this ? to_vec2(m_state->item->width(), m_state->item->height()) : vec2();
}

void node::set_size(vec2 size) const {
    if (*this)
        m_state->item->setSize({size.x, size.y});
}

vec2 node::offset() const {
    return *this && m_state->offset ? to_vec2(m_state->offset->x(), m_state->offset->y()) : vec2();
}

void node::set_offset(vec2 offset) const {
    // A zero offset on a node that never had one ends here, without making a transform.
    if (!*this || offset == this->offset())
        return;
    if (!m_state->offset) {
        // The item owns the transform, so the bare pointer in the state is good for as long as the
        // item lives.
        m_state->offset = new QQuickTranslate(m_state->item);
        m_state->offset->appendToItem(m_state->item);
    }
    m_state->offset->setX(offset.x);
    m_state->offset->setY(offset.y);
}

vec2 node::scale() const {
    if (!*this)
        return {1, 1};
    const QQuickScale* stretch = m_state->stretch;
    const vec2 uneven = stretch ? to_vec2(stretch->xScale(), stretch->yScale()) : vec2{1, 1};
    // The even and the uneven part multiply: a stretch of (2, 3) on an item whose own scale is 0.5
    // gives (1, 1.5).
    return uneven * static_cast<float>(m_state->item->scale());
}

// An even scale is the item's own, which templates animate too; only an uneven one needs a transform.
void node::set_scale(vec2 scale) const {
    if (!*this)
        return;
    const bool even = scale.x == scale.y;
    m_state->item->setScale(even ? scale.x : 1);
    if (!even && !m_state->stretch) {
        m_state->stretch = new QQuickScale(m_state->item);
        // Put in front of the offset, so that the stretch is applied first and does not enlarge
        // the offset: 10 moves the item by 10 whatever the stretch.
        m_state->stretch->prependToItem(m_state->item);
    }
    // Once made, the stretch stays and is set back to 1 for an even scale, or it would multiply
    // with the item's own. The origin is read anew at each call, as it depends on the item's size.
    if (QQuickScale* stretch = m_state->stretch) {
        stretch->setOrigin(QVector3D(m_state->item->transformOriginPoint()));
        stretch->setXScale(even ? 1 : scale.x);
        stretch->setYScale(even ? 1 : scale.y);
    }
}

float node::rotation() const {
    return *this ? static_cast<float>(m_state->item->rotation()) : 0;
}

void node::set_rotation(float degrees) const {
    if (*this)
        m_state->item->setRotation(degrees);
}

float node::opacity() const {
    return *this ? static_cast<float>(m_state->item->opacity()) : 0;
}

void node::set_opacity(float opacity) const {
    if (*this)
        m_state->item->setOpacity(opacity);
}

void node::draw_from_next_frame() const {
    if (*this)
        detail::stage::current().hold_back(m_state->item);
}

bool node::has_drawing_left() const {
    return *this && detail::stage::current().has_drawing_left(m_state->item);
}

vec2 node::map_to(const node& other, vec2 point) const {
    if (!*this || !other)
        return point;
    const QPointF mapped = m_state->item->mapToItem(item_of(other), QPointF(point.x, point.y));
    return to_vec2(mapped.x(), mapped.y());
}

rect node::bounds_in(const node& other) const {
    if (!*this || !other)
        return {};
    // The result is the upright box around the mapped item: a square of 100 turned by 45 degrees
    // gives about 141 by 141.
    const QRectF mapped = m_state->item->mapRectToItem(item_of(other), QRectF({}, m_state->item->size()));
    const vec2 corner = to_vec2(mapped.x(), mapped.y());
    const vec2 size = to_vec2(mapped.width(), mapped.height());
    return {corner.x, corner.y, size.x, size.y};
}

void node::set(const char* property, bool value) const {
    write(*this, property, value);
}

void node::set(const char* property, int value) const {
    write(*this, property, value);
}

void node::set(const char* property, double value) const {
    write(*this, property, value);
}

void node::set(const char* property, std::string_view value) const {
    write(*this, property, detail::to_qt(value));
}

void node::set(const char* property, color value) const {
    write(*this, property, QColor::fromRgbF(value.r, value.g, value.b, value.a));
}

void node::set(const char* property, const affine& value) const {
    // The matrix is given row by row: x becomes ax + cy + tx, y becomes bx + dy + ty, and z passes
    // through.
    write(*this, property,
          QMatrix4x4(value.a, value.c, 0, value.tx, value.b, value.d, 0, value.ty, 0, 0, 1, 0, 0, 0, 0, 1));
}

bool node::has(const char* property) const {
    // Asks without reporting a fault, unlike the get methods.
    return *this && m_state->item->metaObject()->indexOfProperty(property) >= 0;
}

bool node::get_bool(const char* property) const {
    return read(*this, property).toBool();
}

double node::get_number(const char* property) const {
    return read(*this, property).toDouble();
}

std::string node::get_text(const char* property) const {
    return read(*this, property).toString().toStdString();
}

color node::get_color(const char* property) const {
    // A missing property reads as opaque black, which is what an invalid QColor holds.
    return to_color(read(*this, property).value<QColor>());
}

} // namespace engine

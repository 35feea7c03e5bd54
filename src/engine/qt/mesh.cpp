/*
 * Paints textured triangles with `QPainter` and makes textures from pictures and texts. Whatever
 * the source, a picture passes through a `QImage` and `to_texture`, which copies it into a bitmap
 * of 32-bit pixels. `mesh_view` hands its triangles to a `mesh_item`, which keeps them with their
 * finished brushes until `clear` and paints them in the order they came.
 */
#include "engine/mesh.h"

#include "engine/qt/items.h"
#include "engine/qt/node_state.h"
#include "engine/qt/stage.h"

#include <QPainter>
#include <QQuickPaintedItem>

namespace engine {
namespace {

// Copies no pixels: the bitmap must outlive the view.
QImage view_of(const bitmap& image) {
    return {reinterpret_cast<const uchar*>(image.pixels.data()), image.width, image.height, QImage::Format_ARGB32};
}

texture to_texture(QImage image) {
    if (image.isNull())
        return nullptr;
    image.convertTo(QImage::Format_ARGB32);
    // With 32 bits a pixel the rows have no padding, so the whole picture is one run of width
    // times height values.
    const auto* pixels = reinterpret_cast<const std::uint32_t*>(image.constBits());
    return std::make_shared<bitmap>(
        bitmap{image.width(), image.height(), {pixels, pixels + image.width() * image.height()}});
}

/// Takes the unit triangle to this one.
QTransform frame_of(vec2 a, vec2 b, vec2 c) {
    // (0, 0) goes to `a`, (1, 0) to `b` and (0, 1) to `c`.
    return {b.x - a.x, b.y - a.y, c.x - a.x, c.y - a.y, a.x, a.y};
}

class mesh_item : public QQuickPaintedItem {
public:
    using QQuickPaintedItem::QQuickPaintedItem;

    void add(const texture& picture, std::span<const vertex, 3> corners) {
        const auto& [a, b, c] = std::tie(corners[0], corners[1], corners[2]);
        // A triangle gets one flat tint, the mean of its corners: alphas of 1, 1 and 0.4 give 0.8.
        const auto mean = [&](float color::* channel) {
            return (a.tint.*channel + b.tint.*channel + c.tint.*channel) / 3;
        };
        const QColor tint = QColor::fromRgbF(mean(&color::r), mean(&color::g), mean(&color::b), mean(&color::a));
        QBrush brush(tint);
        if (picture) {
            // The conversion makes a copy, so recolouring leaves the shared texture as it was.
            QImage image = view_of(*picture).convertToFormat(QImage::Format_ARGB32_Premultiplied);
            detail::recolor(image, tint, false);
            brush = QBrush(image);
            // Read from left to right: pixels to texture coordinates, those to the unit triangle,
            // and that to the place in the mesh. In a picture 64 pixels wide, pixel 32 first
            // becomes 0.5.
            brush.setTransform(QTransform::fromScale(1.0 / picture->width, 1.0 / picture->height) *
                               frame_of(a.uv, b.uv, c.uv).inverted() * frame_of(a.position, b.position, c.position));
        }
        const QPolygonF outline(
            {{a.position.x, a.position.y}, {b.position.x, b.position.y}, {c.position.x, c.position.y}});
        m_triangles.emplace_back(outline, brush);
        // Grows outwards to whole pixels, so that no edge is cut off: corners from 10.5 to 30 take
        // up 10 to 30. The item always spans all its triangles, and its position moves with them.
        m_bounds |= outline.boundingRect().toAlignedRect();
        setPosition(m_bounds.topLeft());
        setSize(m_bounds.size());
        update();
    }

    void clear() {
        m_triangles.clear();
        // A null rectangle adds nothing to a union, so the next triangle sets the bounds alone.
        m_bounds = {};
        update();
    }

    void paint(QPainter* painter) override {
        // The painter starts at the item's corner, but the triangles are kept in the parent's
        // coordinates; this takes the item's position out again.
        painter->translate(-position());
        painter->setPen(Qt::NoPen);
        // Smoothed edges would show as seams between neighbours.
        painter->setRenderHint(QPainter::Antialiasing, false);
        for (const auto& [outline, brush] : m_triangles) {
            painter->setBrush(brush);
            painter->drawPolygon(outline);
        }
    }

private:
    std::vector<std::pair<QPolygonF, QBrush>> m_triangles;
    QRect m_bounds;
};

QImage picture_of_text(const detail::text_item& label) {
    QImage image(label.size().toSize(), QImage::Format_ARGB32_Premultiplied);
    // A label without an area gives a null image, which cannot be painted on and ends as a null
    // texture.
    if (image.isNull())
        return image;
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setFont(label.font());
    painter.setPen(label.color());
    painter.drawText(image.rect(), int{label.hAlign()} | int{label.vAlign()} | Qt::TextWordWrap, label.readable_text());
    return image;
}

QImage picture_of_source(const QString& source, QSizeF size) {
    // The size is rounded first, so a picture 0.4 pixels wide counts as empty and is not rastered.
    return size.toSize().isEmpty() ? QImage() : detail::raster(source, size.toSize(), {{}, size});
}

} // namespace

texture load_texture(std::string_view path) {
    return to_texture(picture_of_source(detail::to_qt(path), detail::native_size_of(detail::to_qt(path))));
}

// Drawn at the item's present size. Anything but a text or a picture gives null.
texture texture_of(const node& graphic) {
    QQuickItem* item = detail::item_of(graphic);
    if (const auto* label = qobject_cast<detail::text_item*>(item))
        return to_texture(picture_of_text(*label));
    return qobject_cast<detail::picture*>(item)
               ? to_texture(picture_of_source(item->property("source").toString(), item->size()))
               : nullptr;
}

bool save_png(const bitmap& image, const std::string& file) {
    return view_of(image).save(detail::to_qt(file), "PNG");
}

// Without a parent the view is an empty node, on which `draw` and `clear` do nothing.
mesh_view::mesh_view(const node& parent)
    : node(parent ? detail::node_of(new mesh_item(detail::item_of(parent))) : node()) {}

void mesh_view::draw(texture picture, std::span<const vertex> triangles) const {
    // Takes three corners at a time and drops an incomplete rest: 7 vertices make 2 triangles.
    // They add to those already there.
    for (; *this && triangles.size() >= 3; triangles = triangles.subspan(3))
        detail::item_of<mesh_item>(*this)->add(picture, triangles.first<3>());
}

void mesh_view::clear() const {
    if (*this)
        detail::item_of<mesh_item>(*this)->clear();
}

} // namespace engine

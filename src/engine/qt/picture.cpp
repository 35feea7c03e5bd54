#include "engine/clock.h"
#include "engine/log.h"
#include "engine/per_run.h"
#include "engine/qt/items.h"
#include "engine/qt/stage.h"
#include "engine/resources.h"

#include <QCache>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QSGImageNode>
#include <QSGTransformNode>
#include <QSvgRenderer>
#include <QThreadPool>
#include <private/qquickitem_p.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <future>
#include <numbers>
#include <span>
#include <vector>

namespace engine::detail {
namespace {

constexpr qsizetype c_cache_bytes = 16 << 20;
/// A flat surface whose size has not changed for this many frames is baked.
constexpr std::int64_t c_still_frames = 30;

/// A picture on its way from another thread, and those that asked for it before it was made. Only the main thread
/// touches the list.
struct baking_job {
    std::shared_future<QImage> image;
    std::vector<QPointer<picture>> waiting;
};

struct picture_cache {
    QCache<QString, QImage> rasters{c_cache_bytes};
    /// Pictures that take longer than a frame can spare, still being made on another thread.
    QHash<QString, std::shared_ptr<baking_job>> baking;
    QHash<QString, std::weak_ptr<QSGTexture>> surfaces;
    QHash<QString, QSizeF> native_sizes;
    QString parsed_file;
    QSvgRenderer parsed;
};

/// A new picture is asked for its size and then drawn, and this parses it once for both.
QSvgRenderer& parsed_svg(const QString& file) {
    picture_cache& cache = per_run<picture_cache>();
    if (std::exchange(cache.parsed_file, file) != file)
        cache.parsed.load(file);
    return cache.parsed;
}

QString file_of(const QString& source) {
    return to_qt(resources::find(source.toStdString()).value_or(""));
}

/// Starts making the raster of `key` on another thread, unless it is made or on its way already. Once it is made, the
/// pictures that asked for it meanwhile are asked again, on the main thread: one that asked in between would otherwise
/// find it not yet made and never ask again.
void bake_elsewhere(const QString& key, std::function<QImage()> make) {
    picture_cache& cache = per_run<picture_cache>();
    if (cache.rasters.contains(key) || cache.baking.contains(key))
        return;
    auto made = std::make_shared<std::promise<QImage>>();
    auto job = std::make_shared<baking_job>(baking_job{made->get_future().share(), {}});
    // Those that nobody took by the time they were made are kept like any other.
    if (cache.baking.size() > 32)
        cache.baking.removeIf([&rasters = cache.rasters](const auto& known) {
            const std::shared_future<QImage>& image = known.value()->image;
            if (image.wait_for(std::chrono::seconds::zero()) != std::future_status::ready)
                return false;
            rasters.insert(known.key(), new QImage(image.get()), image.get().sizeInBytes());
            return true;
        });
    cache.baking.insert(key, job);
    QThreadPool::globalInstance()->start([make = std::move(make), made = std::move(made), job]() mutable {
        made->set_value(make());
        QMetaObject::invokeMethod(QCoreApplication::instance(), [job = std::move(job)] {
            for (const QPointer<picture>& waiting : std::exchange(job->waiting, {}))
                if (waiting)
                    waiting->update();
        });
    });
}

// Shrinking and enlarging smoothly is blur enough for something that is moving fast.
QImage blurred(const QImage& image, int radius) {
    if (radius < 1)
        return image;
    const QSize small = (image.size() / (1.0 + radius)).expandedTo({1, 1});
    return image.scaled(small, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .scaled(image.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

/// Without an alpha channel, a backdrop is copied to the screen instead of blended.
QImage opaque_if_possible(QImage image) {
    const std::span pixels(reinterpret_cast<const QRgb*>(image.constBits()), image.sizeInBytes() / sizeof(QRgb));
    if (std::ranges::all_of(pixels, [](QRgb pixel) { return qAlpha(pixel) == 255; }))
        image.reinterpretAsFormat(QImage::Format_RGB32);
    return image;
}

template <class Draw>
QImage painted(QSize pixels, Draw draw) {
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    draw(painter);
    return image;
}

/// All that a picture's raster depends on, so that another thread can make it.
struct bake_order {
    QString file;
    QSize pixels;
    Qt::AspectRatioMode scaling;
    QColor tint;
    bool greyscale;
    int blur_radius;
};

/// Touches nothing shared: the file is parsed again, with a parser of its own.
QImage bake(const bake_order& order) {
    const auto centred = [&order](QSizeF native) {
        QRectF area({}, native.scaled(order.pixels, order.scaling));
        area.moveCenter(QRectF({}, order.pixels).center());
        return area;
    };
    QImage image;
    if (order.file.endsWith(".svg")) {
        QSvgRenderer svg(order.file);
        image = painted(order.pixels, [&](QPainter& painter) { svg.render(&painter, centred(svg.viewBoxF().size())); });
    } else {
        const QImage source(order.file);
        image = painted(order.pixels,
                        [&](QPainter& painter) { painter.drawImage(centred(QSizeF(source.size())), source); });
    }
    recolor(image, order.tint, order.greyscale);
    return opaque_if_possible(blurred(image, order.blur_radius));
}

/// A picture of `pixels` drawn one to one on the window's whole pixels where `item` lies: the software renderer copies
/// a picture so placed, where it resamples one drawn through the canvas's scale pixel by pixel. Under an item that
/// scales or turns it, as a window growing in, the picture is only scaled back to the item's units, and filtered. The
/// place is found when the node is made: an item moved since by a part of a pixel is drawn that part off the whole
/// pixels.
QSGTransformNode* placed_on_pixels(const QQuickItem& item, QSGTexture* texture, QSize pixels, bool owns_texture) {
    const qreal scale = stage::current().pixel_scale();
    const QTransform to_window = QQuickItemPrivate::get(&item)->itemToWindowTransform();
    const qreal ratio = item.window()->effectiveDevicePixelRatio();
    const bool one_to_one = to_window.type() <= QTransform::TxScale && qFuzzyCompare(to_window.m11() * ratio, scale) &&
                            qFuzzyCompare(to_window.m22() * ratio, scale);
    QMatrix4x4 to_item;
    to_item.scale(1 / scale);
    if (one_to_one) {
        const QPointF at = to_window.map(QPointF()) * ratio;
        to_item.translate(std::round(at.x()) - at.x(), std::round(at.y()) - at.y());
    }
    auto* placed = new QSGTransformNode;
    placed->setMatrix(to_item);
    QSGImageNode* image = item.window()->createImageNode();
    image->setTexture(texture);
    image->setOwnsTexture(owns_texture);
    image->setFiltering(one_to_one ? QSGTexture::Nearest : QSGTexture::Linear);
    image->setRect(QRectF({}, pixels));
    placed->appendChildNode(image);
    return placed;
}

} // namespace

QImage raster(const QString& source, QSize pixels, QRectF area) {
    return painted(pixels, [&](QPainter& painter) {
        if (const QString file = file_of(source); file.endsWith(".svg"))
            parsed_svg(file).render(&painter, area);
        else
            painter.drawImage(area, QImage(file));
    });
}

void recolor(QImage& image, QColor tint, bool greyscale) {
    if (tint == Qt::white && !greyscale)
        return;
    const QRgb factor = qPremultiply(tint.rgba());
    auto* pixels = reinterpret_cast<QRgb*>(image.bits());
    for (QRgb& pixel : std::span(pixels, image.sizeInBytes() / sizeof(QRgb))) {
        if (const int grey = qGray(pixel); greyscale)
            pixel = qRgba(grey, grey, grey, qAlpha(pixel));
        pixel = qRgba(qRed(pixel) * qRed(factor) / 255, qGreen(pixel) * qGreen(factor) / 255,
                      qBlue(pixel) * qBlue(factor) / 255, qAlpha(pixel) * qAlpha(factor) / 255);
    }
}

QSizeF native_size_of(const QString& source) {
    auto& sizes = per_run<picture_cache>().native_sizes;
    if (const auto known = sizes.constFind(source); known != sizes.cend())
        return *known;
    const QString file = file_of(source);
    if (file.isEmpty())
        return {};
    return sizes[source] = file.endsWith(".svg") ? parsed_svg(file).viewBoxF().size() : QSizeF(QImage(file).size());
}

picture::picture(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents);
    connect(this, &picture::lookChanged, this, [this] {
        update();
        bake_ahead();
    });
    connect(this, &picture::sourceChanged, this, [this] {
        if (!m_source.isEmpty() && !resources::exists(m_source.toStdString()))
            log::fault("missing picture " + m_source.toStdString());
        update();
        bake_ahead();
    });
}

void picture::geometryChange(const QRectF& now, const QRectF& before) {
    QQuickItem::geometryChange(now, before);
    if (now.size() != before.size()) {
        update();
        bake_ahead();
    }
}

// A picture out of sight is rasterised when it comes into sight, so that hidden panels cost a window's opening nothing.
void picture::itemChange(ItemChange change, const ItemChangeData& value) {
    QQuickItem::itemChange(change, value);
    if (change == ItemVisibleHasChanged && value.boolValue) {
        update();
        bake_ahead();
    }
}

std::optional<picture::wanted_raster> picture::wanted() const {
    const qreal scale = stage::current().pixel_scale();
    const QSize pixels = (size() * scale).toSize();
    if (pixels.isEmpty() || std::clamp(m_fill, 0.0, 1.0) == 0 || !resources::exists(m_source.toStdString()))
        return std::nullopt;
    const int radius = qRound(m_blur * scale);
    const QString key = QString::asprintf("%dx%d %x %d %d %d ", pixels.width(), pixels.height(), m_tint.rgba(),
                                          m_greyscale, radius, m_mode) +
                        m_source;
    return wanted_raster{key, pixels, radius};
}

// The pictures of a scene being made start on other threads as soon as they know their size, side by side and while
// the rest of the scene is still being built, since its first frame waits for all of them. A stepped run, which may
// never draw, makes them when they are drawn.
void picture::bake_ahead() {
    // Without a window it is not on the stage, or the stage is being taken down.
    if (is_stepped() || !window() || !isVisible() || !stage::current().drawing_next_in_full())
        return;
    if (const auto raster = wanted())
        start_baking(*raster);
}

void picture::start_baking(const wanted_raster& raster) {
    constexpr Qt::AspectRatioMode c_scaling[] = {Qt::KeepAspectRatio, Qt::KeepAspectRatioByExpanding,
                                                 Qt::IgnoreAspectRatio};
    bake_elsewhere(raster.key, [order = bake_order{file_of(m_source), raster.pixels, c_scaling[m_mode], m_tint,
                                                   m_greyscale, raster.radius}] { return bake(order); });
}

// A picture is made on another thread while the frame waits for it as long as it can spare. One that takes longer
// comes in a later frame, as the picture before it or nothing stays until then, so that a large new picture does not
// stall the frame that first shows it. All that a drawing misses start at once, side by side: a window full of new
// pictures then waits in its first frame for no more than that frame can spare, and the rest come together soon after.
QImage picture::image_for(const wanted_raster& raster) {
    picture_cache& cache = per_run<picture_cache>();
    if (const QImage* known = cache.rasters[raster.key])
        return *known;
    stage& stage = stage::current();
    if (!cache.baking.contains(raster.key))
        start_baking(raster);
    const auto baking = cache.baking.find(raster.key);
    const std::shared_ptr<baking_job> job = *baking;
    const auto start = std::chrono::steady_clock::now();
    const auto spare =
        std::min<std::chrono::nanoseconds>(stage.raster_time_left, stage.wait_for_pictures_until - start);
    const bool made =
        job->image.wait_for(std::max(spare, std::chrono::nanoseconds::zero())) == std::future_status::ready;
    stage.raster_time_left -= std::chrono::steady_clock::now() - start;
    if (!made) {
        if (std::ranges::find(job->waiting, QPointer(this)) == job->waiting.end())
            job->waiting.emplace_back(this);
        return {};
    }
    const QImage image = job->image.get();
    cache.baking.erase(baking);
    cache.rasters.insert(raster.key, new QImage(image), image.sizeInBytes());
    return image;
}

QSGNode* picture::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    if (!isVisible())
        return old;
    const auto raster = wanted();
    if (!raster) {
        delete old;
        return nullptr;
    }
    auto* placed = static_cast<QSGTransformNode*>(old);
    // One in a window made in this frame, which is drawn from the next, is rastered on another thread meanwhile: the
    // frame that made the window has no time to wait for it.
    if (!placed && stage::current().is_held_back(this)) {
        start_baking(*raster);
        return nullptr;
    }
    if (!placed || raster->key != m_drawn_key) {
        const QImage image = image_for(*raster);
        if (image.isNull()) {
            stage::current().leave_for_later(this);
            return old;
        }
        stage::current().drawn_in_full(this);
        delete placed;
        placed = placed_on_pixels(*this, window()->createTextureFromImage(image, QQuickWindow::TextureCanUseAtlas),
                                  raster->pixels, true);
        m_drawn_key = raster->key;
    }
    // Filled in part, as a bar of pictures: the share of the raster's columns.
    const qreal columns = raster->pixels.width() * std::clamp(m_fill, 0.0, 1.0);
    auto* drawn = static_cast<QSGImageNode*>(placed->firstChild());
    drawn->setRect(0, 0, columns, raster->pixels.height());
    drawn->setSourceRect(0, 0, columns, raster->pixels.height());
    return placed;
}

} // namespace engine::detail

namespace engine::detail {

surface::surface(QQuickItem* parent) : QQuickRectangle(parent) {}

void surface::geometryChange(const QRectF& now, const QRectF& before) {
    QQuickRectangle::geometryChange(now, before);
    if (now.size() != before.size()) {
        // One not drawn yet is still being laid out; one that grows once drawn would need a new picture in each frame.
        if (QQuickItemPrivate::get(this)->paintNode)
            m_resized_frame = clock::frame();
        update();
    }
}

void surface::await_still() {
    if (std::exchange(m_awaiting_still, true))
        return;
    stage::current().queue_input([self = QPointer(this)] {
        if (!self)
            return;
        self->m_awaiting_still = false;
        if (clock::frame() - self->m_resized_frame < c_still_frames)
            return self->await_still();
        self->update();
    });
}

std::optional<surface::look> surface::wanted() const {
    const auto* gradient = qobject_cast<QQuickGradient*>(this->gradient().toQObject());
    const bool resizing = !gradient && clock::frame() - m_resized_frame < c_still_frames;
    if (resizing || radius() <= 0 || window()->rendererInterface()->graphicsApi() != QSGRendererInterface::Software)
        return std::nullopt;
    const qreal scale = stage::current().pixel_scale();
    look wanted{.pixels = (size() * scale).toSize()};
    if (wanted.pixels.isEmpty())
        return wanted;
    const QRectF outer({}, wanted.pixels);
    wanted.corner = std::min(radius() * scale, std::min(outer.width(), outer.height()) / 2);
    QQuickPen* pen = const_cast<surface*>(this)->border();
    if (pen->isValid())
        wanted.edge = std::min(pen->width() * scale, wanted.corner > 0 ? wanted.corner : outer.height() / 2);
    wanted.edge_color = pen->color();
    wanted.key = QString::asprintf("surface %dx%d %g %g %x %d", wanted.pixels.width(), wanted.pixels.height(),
                                   radius() * scale, pen->isValid() ? pen->width() * scale : 0.0, pen->color().rgba(),
                                   gradient ? int{gradient->orientation()} : -1);
    if (!gradient) {
        wanted.fill = color();
        wanted.key += QString::asprintf(" %x", color().rgba());
    } else {
        wanted.stops = gradient->gradientStops();
        wanted.across = gradient->orientation() == QQuickGradient::Horizontal;
        for (const auto& [at, color] : wanted.stops)
            wanted.key += QString::asprintf(" %g:%x", at, color.rgba());
    }
    return wanted;
}

/// Touches nothing shared, so that another thread can make it.
QImage surface::bake(const look& wanted) {
    QImage image(wanted.pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const QRectF outer({}, wanted.pixels);
    const qreal edge = wanted.edge;
    const QRectF inner = outer.adjusted(edge, edge, -edge, -edge);
    const qreal inner_corner = std::max(wanted.corner - edge, 0.0);
    if (edge > 0) {
        QPainterPath ring;
        ring.setFillRule(Qt::OddEvenFill);
        ring.addRoundedRect(outer, wanted.corner, wanted.corner);
        ring.addRoundedRect(inner, inner_corner, inner_corner);
        painter.fillPath(ring, wanted.edge_color);
    }
    if (!wanted.stops.isEmpty()) {
        QLinearGradient fill(inner.topLeft(), wanted.across ? inner.topRight() : inner.bottomLeft());
        fill.setStops(wanted.stops);
        painter.setBrush(fill);
    } else {
        painter.setBrush(wanted.fill);
    }
    painter.drawRoundedRect(inner, inner_corner, inner_corner);
    painter.end();
    return opaque_if_possible(image);
}

void surface::itemChange(ItemChange change, const ItemChangeData& value) {
    QQuickRectangle::itemChange(change, value);
    if (change == ItemVisibleHasChanged && value.boolValue)
        update();
}

QSGNode* surface::updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) {
    // Qt asks hidden items too: one never drawn is made when it comes into sight.
    if (!old && !isVisible())
        return nullptr;
    const std::optional<look> raster = wanted();
    picture_cache& cache = per_run<picture_cache>();
    // One in a window made in this frame, which is drawn from the next, is rastered on another thread meanwhile.
    if (!old && stage::current().is_held_back(this)) {
        if (raster && !raster->pixels.isEmpty())
            bake_elsewhere(raster->key, [raster = *raster] { return bake(raster); });
        return nullptr;
    }
    // Other renderers keep their own rectangles, which cost nothing to draw again; so do square corners, and flat
    // fills whose size keeps changing.
    if (!raster) {
        if (clock::frame() - m_resized_frame < c_still_frames)
            await_still();
        if (!std::exchange(m_drawn_key, {}).isEmpty()) {
            delete old;
            old = nullptr;
        }
        return QQuickRectangle::updatePaintNode(old, data);
    }
    if (raster->pixels.isEmpty()) {
        delete old;
        m_drawn_key.clear();
        m_texture.reset();
        return nullptr;
    }
    if (raster->key == m_drawn_key)
        return old;
    // The rows of a list share one texture.
    if (cache.surfaces.size() > 256)
        cache.surfaces.removeIf([](const auto& known) { return known.value().expired(); });
    std::weak_ptr<QSGTexture>& shared = cache.surfaces[raster->key];
    m_texture = shared.lock();
    if (!m_texture) {
        QImage image;
        if (const QImage* known = cache.rasters[raster->key]) {
            image = *known;
        } else {
            // Made on another thread since its window was made, or else now.
            const auto baking = cache.baking.find(raster->key);
            image = baking != cache.baking.end() ? (*baking)->image.get() : bake(*raster);
            if (baking != cache.baking.end())
                cache.baking.erase(baking);
            cache.rasters.insert(raster->key, new QImage(image), image.sizeInBytes());
        }
        m_texture.reset(window()->createTextureFromImage(image, QQuickWindow::TextureCanUseAtlas));
        shared = m_texture;
    }
    delete old;
    m_drawn_key = raster->key;
    return placed_on_pixels(*this, m_texture.get(), raster->pixels, false);
}

void sheen::set_sweep(qreal sweep) {
    m_sweep = sweep;
    watch_gradient();
    if (!drawn_from_raster()) {
        setX(m_span * sweep);
    } else {
        if (x() != 0)
            setX(0);
        update();
    }
    setOpacity(std::sin(sweep * std::numbers::pi));
}

void sheen::watch_gradient() {
    QObject* gradient = this->gradient().toQObject();
    if (gradient == m_watched_gradient)
        return;
    disconnect(m_gradient_changes);
    m_watched_gradient = gradient;
    if (auto* stops = qobject_cast<QQuickGradient*>(gradient))
        m_gradient_changes = connect(stops, &QQuickGradient::updated, this, [this] { m_drawn_look.reset(); });
}

sheen::drawn_look sheen::look_now() const {
    QQuickPen* pen = const_cast<sheen*>(this)->border();
    return {.size = size(),
            .radius = radius(),
            .edge = pen->isValid() ? pen->width() : 0.0,
            .edge_color = pen->color().rgba(),
            .color = color().rgba(),
            .gradient = gradient().toQObject(),
            .pixel_scale = stage::current().pixel_scale()};
}

QSGNode* sheen::updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) {
    // Only moved since it was last drawn from its raster: its raster's key, which takes longer to make than the move,
    // is not made again.
    const drawn_look now = look_now();
    const bool only_moved = old && drawn_from_raster() && m_drawn_look == now && now.gradient == m_watched_gradient;
    QSGNode* node = only_moved ? old : surface::updatePaintNode(old, data);
    if (!node || !drawn_from_raster() || node->type() != QSGNode::TransformNodeType || !node->firstChild()) {
        m_drawn_look.reset();
        return node;
    }
    m_drawn_look = now;
    // The picture lies where the item would have been moved to, in the pixels of the picture's node.
    auto* drawn = static_cast<QSGImageNode*>(node->firstChild());
    const QPointF at(m_span * m_sweep * stage::current().pixel_scale(), 0);
    if (drawn->rect().topLeft() != at)
        drawn->setRect(QRectF(at, drawn->rect().size()));
    return node;
}

} // namespace engine::detail

#include "engine/clock.h"
#include "engine/qt/items.h"
#include "engine/qt/stage.h"

#include <QRegularExpression>
#include <QSGImageNode>
#include <QSGTransformNode>
#include <QTextDocumentFragment>
#include <private/qquickitem_p.h>
#include <private/qquickwindow_p.h>
#include <private/qsgadaptationlayer_p.h>
#include <private/qsgcontext_p.h>

#include <cmath>

namespace engine::detail {
namespace {

/// A text that changed this few frames ago draws its glyphs directly: rastering it again would only add a copy.
constexpr std::int64_t c_changing_frames = 30;
/// A text that has come to rest shows well already, so its rastering waits while the frame has no more than this left
/// for pictures: the texts of a screen that came all at once then settle over a few frames instead of in one.
constexpr std::chrono::nanoseconds c_left_for_others = std::chrono::milliseconds(3);

/// What a text draws on the software renderer. That renderer blends every glyph again wherever anything under or over
/// the text changes, as a shimmer passing beneath it does in every frame; so a text that keeps still is rastered once
/// into a picture of its own, which is then only copied. A text that is new or keeps changing shows its glyphs
/// themselves, and a hidden one keeps no picture. A node that holds a transform, even of none, is one whose place the
/// software renderer knows for what is put in it later; while it shows the picture, its transform lays the picture's
/// pixels over the text.
class rastered_text : public QSGTransformNode {
public:
    explicit rastered_text(QQuickWindow& window) : m_context(QQuickWindowPrivate::get(&window)->context) {
        m_image = window.createImageNode();
        m_image->setFlag(OwnedByParent, false);
        m_image->setOwnsTexture(false);
    }

    ~rastered_text() override {
        // Each leaves its parent as it goes, and the picture goes before the layer that it shows.
        delete m_glyphs;
        delete m_image;
    }

    QSGNode* glyphs() const { return m_glyphs; }
    /// After the text has made `glyphs` of what it drew before; it deletes what it does not return.
    void forget_glyphs() { m_glyphs = nullptr; }

    /// Keeps the glyphs for later, and shows neither them nor a picture.
    void show_nothing(QSGNode* glyphs) {
        adopt(glyphs, &m_root);
        if (m_image->parent())
            removeChildNode(m_image);
    }

    void show_directly(QSGNode* glyphs) {
        adopt(glyphs, this);
        if (m_image->parent())
            removeChildNode(m_image);
        setMatrix({});
        m_layer.reset();
    }

    /// Rasters `area` of the glyphs at `pixels`, and shows the picture over it, laid out in its own pixels: an upright
    /// text's area lies on whole pixels of the window, so its picture is drawn one to one on them.
    void show_rastered(QSGNode* glyphs, const QRectF& area, QSize pixels, bool upright) {
        adopt(glyphs, &m_root);
        if (!m_layer) {
            m_layer.reset(m_context->sceneGraphContext()->createLayer(m_context));
            m_layer->setLive(false);
            m_layer->setDevicePixelRatio(1);
            m_layer->setMirrorHorizontal(false);
            m_layer->setMirrorVertical(false);
            m_layer->setItem(&m_root);
            m_image->setTexture(m_layer.get());
        }
        m_layer->setRect(area);
        m_layer->setSize(pixels);
        m_layer->markDirtyTexture();
        m_layer->scheduleUpdate();
        m_layer->updateTexture();
        // Whole pixels onto whole pixels need no filtering; a turned text does.
        m_image->setFiltering(upright ? QSGTexture::Nearest : QSGTexture::Linear);
        const QRectF drawn(QPointF(), pixels);
        m_image->setRect(drawn);
        m_image->setSourceRect(drawn);
        m_image->markDirty(DirtyMaterial);
        QMatrix4x4 to_item;
        to_item.translate(area.x(), area.y());
        to_item.scale(area.width() / pixels.width(), area.height() / pixels.height());
        setMatrix(to_item);
        if (!m_image->parent())
            appendChildNode(m_image);
    }

private:
    void adopt(QSGNode* glyphs, QSGNode* parent) {
        m_glyphs = glyphs;
        glyphs->setFlag(OwnedByParent, false);
        if (glyphs->parent() == parent)
            return;
        if (glyphs->parent())
            glyphs->parent()->removeChildNode(glyphs);
        parent->appendChildNode(glyphs);
    }

    QSGRenderContext* m_context;
    QSGNode* m_glyphs = nullptr;
    QSGRootNode m_root;
    std::unique_ptr<QSGLayer> m_layer;
    QSGImageNode* m_image = nullptr;
};

/// Everything is escaped first, so only our own tags become markup.
QString to_markup(const QString& text) {
    static const QRegularExpression c_color("&lt;color=(?:&quot;)?(#?\\w+)(?:&quot;)?&gt;");
    static const QRegularExpression c_link("&lt;link=(?:&quot;)?(.*?)(?:&quot;)?&gt;");
    static const QRegularExpression c_style("&lt;(/?[biu])&gt;");
    return text.toHtmlEscaped()
        .replace(c_color, "<font color=\"\\1\">")
        .replace("&lt;/color&gt;", "</font>")
        .replace(c_link, "<a href=\"\\1\">")
        .replace("&lt;/link&gt;", "</a>")
        .replace(c_style, "<\\1>")
        .replace('\n', "<br>");
}

} // namespace

text_item::text_item(QQuickItem* parent) : QQuickText(parent) {
    setTextFormat(PlainText);
    // A text that opens links does so through a TouchArea, like every other control.
    setAcceptedMouseButtons(Qt::NoButton);
}

void text_item::componentComplete() {
    // In this order the text is laid out once.
    translate();
    QQuickText::componentComplete();
}

void text_item::set_upper_case(bool upper) {
    follow(m_key, upper ? label::letter_case::upper : label::letter_case::normal, m_suffix);
}

void text_item::follow(const QString& key, label::letter_case casing, const QString& suffix) {
    if (key == m_key && casing == m_casing && suffix == m_suffix)
        return;
    m_key = key;
    m_casing = casing;
    m_suffix = suffix;
    m_shown.reset();
    if (isComponentComplete())
        translate();
    Q_EMIT keyChanged();
}

void text_item::translate() {
    const auto& lookup = stage::current().translate;
    if (!m_key.isEmpty() && lookup)
        display(lookup(m_key.toStdString()));
}

void text_item::show(std::string_view text) {
    m_key.clear();
    m_suffix.clear();
    display(text);
}

void text_item::display(std::string_view text) {
    if (m_shown == text)
        return;
    m_shown = text;
    const auto& rules = stage::current().line_rules;
    QString shown = rules ? to_qt(rules(text)) : to_qt(text);
    if (m_casing != label::letter_case::normal)
        shown = is_upper_case() ? shown.toUpper() : shown.toLower();
    shown += m_suffix;
    setText(is_rich() ? to_markup(shown) : shown);
}

QSGNode* text_item::updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) {
    if (window()->rendererInterface()->graphicsApi() != QSGRendererInterface::Software)
        return QQuickText::updatePaintNode(old, data);
    // Qt asks hidden items too: a text never drawn makes its glyphs when it comes into sight, which asks again.
    if (!old && (!isVisible() || stage::current().is_held_back(this)))
        return nullptr;
    auto* drawn = old ? static_cast<rastered_text*>(old) : new rastered_text(*window());
    QSGNode* glyphs = QQuickText::updatePaintNode(drawn->glyphs(), data);
    if (!glyphs) {
        drawn->forget_glyphs();
        delete drawn;
        return nullptr;
    }
    if (glyphs != drawn->glyphs())
        drawn->forget_glyphs();

    const std::int64_t frame = clock::frame();
    const bool settled = std::exchange(m_settling, false);
    stage& stage = stage::current();
    if (settled && glyphs == drawn->glyphs() && stage.raster_time_left <= c_left_for_others) {
        m_settling = true;
        stage.queue_input([self = QPointer(this)] {
            if (self)
                self->update();
        });
        return drawn;
    }
    // A new text in a window that scales in would make its glyphs afresh at each step of the scale: it is rastered at
    // once, at the size that it has when the window is whole, and that picture is scaled until the text keeps still.
    // So is one shown again, as every text of a window that was drawn unseen ahead of its first showing is.
    // A struck or underlined text is always drawn from its glyphs: rastered while its window grows in, its line's
    // picture comes out as an opaque black box around the whole text, and stays so.
    if (font().strikeOut() || font().underline()) {
        stage.drawn_in_full(this);
        drawn->show_directly(glyphs);
        return drawn;
    }
    const bool shown_again = std::exchange(m_shown_again, false);
    const bool fresh = !old || std::exchange(m_raster_when_frame_allows, false) || shown_again;
    const qreal growing = fresh && !settled ? scale_of_ancestors() : 1;
    const bool changing = !settled && (!old || frame - m_changed_frame < c_changing_frames) && growing == 1;
    if (!settled)
        m_changed_frame = frame;
    if (growing != 1 && isVisible() && !std::exchange(m_awaiting_rest, true))
        await_rest();
    if (!isVisible() || changing || stage.raster_time_left <= std::chrono::nanoseconds::zero()) {
        // One that this frame has no time left for comes in a later one while the window grows, as its pictures do.
        if (growing != 1 && isVisible() && !changing) {
            drawn->show_nothing(glyphs);
            stage.leave_for_later(this);
            m_raster_when_frame_allows = true;
            stage.queue_input([self = QPointer(this)] {
                if (self)
                    self->update();
            });
            return drawn;
        }
        stage.drawn_in_full(this);
        drawn->show_directly(glyphs);
        if (isVisible() && !std::exchange(m_awaiting_rest, true))
            await_rest();
        return drawn;
    }
    stage.drawn_in_full(this);
    const auto start = std::chrono::steady_clock::now();

    // The size of the pixels that the text covers, and where they lie, so that its picture lands on whole pixels.
    const QTransform to_window = QQuickItemPrivate::get(this)->itemToWindowTransform();
    const qreal ratio = window()->effectiveDevicePixelRatio();
    const qreal across = std::hypot(to_window.m11(), to_window.m12()) * ratio / growing;
    const qreal down = std::hypot(to_window.m21(), to_window.m22()) * ratio / growing;
    const bool upright = to_window.type() <= QTransform::TxScale && growing == 1;
    // Letters may reach a little beyond the lines that they are laid out in.
    const qreal margin = std::ceil(font().pixelSize() * 0.3) + 2 / std::min(across, down);
    QRectF area = drawn_bounds().adjusted(-margin, -margin, margin, margin);
    if (upright) {
        const QPointF at = to_window.map(area.topLeft()) * ratio;
        area.translate((std::round(at.x()) - at.x()) / across, (std::round(at.y()) - at.y()) / down);
    }
    const QSize pixels(static_cast<int>(std::ceil(area.width() * across)),
                       static_cast<int>(std::ceil(area.height() * down)));
    if (pixels.isEmpty() || pixels.width() > 4096 || pixels.height() > 4096) {
        drawn->show_directly(glyphs);
        return drawn;
    }
    area.setSize({pixels.width() / across, pixels.height() / down});
    drawn->show_rastered(glyphs, area, pixels, upright);
    stage.raster_time_left -= std::chrono::steady_clock::now() - start;
    return drawn;
}

QRectF text_item::drawn_bounds() const {
    // Qt's bounding rectangle aligns the text in the whole item, while the text is drawn aligned within the paddings:
    // move it by the difference, which for each alignment is linear in the paddings.
    const auto shift = [](qreal before, qreal after, bool at_start, bool at_end) {
        return at_start ? before : at_end ? -after : (before - after) / 2;
    };
    const HAlignment across = effectiveHAlign();
    return boundingRect().translated(
        shift(leftPadding(), rightPadding(), across == AlignLeft || across == AlignJustify, across == AlignRight),
        shift(topPadding(), bottomPadding(), vAlign() == AlignTop, vAlign() == AlignBottom));
}

qreal text_item::scale_of_ancestors() const {
    // The canvas's own scale fits the design to the window, and stays.
    const QQuickItem* canvas = stage::current().canvas();
    qreal scale = 1;
    for (const QQuickItem* above = parentItem(); above && above != canvas; above = above->parentItem())
        scale *= above->scale();
    // Scales that stay put, and those too small to be a window on its way in, keep to the usual road.
    return scale > 0.25 && scale < 1 ? scale : 1;
}

void text_item::itemChange(ItemChange change, const ItemChangeData& value) {
    QQuickText::itemChange(change, value);
    // A hidden text lets its picture go, and a text shown again is drawn from its glyphs until it has kept still,
    // unless it comes with a window that grows in.
    if (change == ItemVisibleHasChanged) {
        m_changed_frame = clock::frame();
        m_shown_again = value.boolValue;
        update();
    }
}

/// A text that has stopped changing is rastered, from the next frame that finds it still for long enough.
void text_item::await_rest() {
    stage::current().queue_input([self = QPointer(this)] {
        if (!self)
            return;
        if (clock::frame() - self->m_changed_frame < c_changing_frames)
            return self->await_rest();
        self->m_awaiting_rest = false;
        self->m_settling = true;
        self->update();
    });
}

QString text_item::laid_out_text() const {
    return is_rich() ? QTextDocumentFragment::fromHtml(text()).toPlainText() : text();
}

QString text_item::readable_text() const {
    // What keeps a line from breaking is no part of what a player reads: a no-break space that a joiner follows was
    // a plain one.
    return laid_out_text().replace(QStringLiteral("\u00A0\u2060"), QStringLiteral(" ")).remove(QChar(0x2060));
}

} // namespace engine::detail

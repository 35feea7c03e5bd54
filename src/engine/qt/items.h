#pragma once

#include "engine/widgets.h"

#include <QBrush>
#include <QColor>
#include <QPointer>
#include <QQuickItem>
#include <QSGTexture>
#include <QtQml/qqmlregistration.h>
#include <limits>
#include <optional>
#include <private/qquickrectangle_p.h>
#include <private/qquicktext_p.h>

/// The items that templates get from `import Engine`. Everything else is plain Qt Quick.
namespace engine::detail {

/// `TouchArea`: takes presses and queues them for the input step of the next frame.
class touch_area : public QQuickItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(TouchArea)
    Q_PROPERTY(bool interactable MEMBER interactable NOTIFY interactableChanged)
    Q_PROPERTY(bool pressed MEMBER pressed NOTIFY pressedChanged)
    Q_PROPERTY(bool blocker MEMBER blocker)
    Q_PROPERTY(bool keepsPointer MEMBER keeps_pointer)

public:
    explicit touch_area(QQuickItem* parent = nullptr);

    /// This area itself, or for a filter the admitted area under that point of the window.
    touch_area* receiver_at(QPointF window_point);
    void click();

    bool interactable = true;
    bool pressed = false;
    /// Only there to keep presses and the wheel from what lies behind it.
    bool blocker = false;
    /// A scroll view may not take a drag away from this area.
    bool keeps_pointer = false;
    QPointer<QQuickItem> admitted;
    engine::event<> on_click;
    engine::event<const pointer_event&> on_pointer;

Q_SIGNALS:
    void interactableChanged();
    void pressedChanged();
    void clicked();
    void pointedAt(qreal x, qreal y);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void queue(pointer_event::phase what, QPointF window_point);
    void deliver(const pointer_event& event);

    QPointer<touch_area> m_receiver;
    QPointF m_press_point;
    bool m_dragging = false;
};

/// `TextItem`: a text that can follow a localization key and knows our rich tags.
class text_item : public QQuickText {
    Q_OBJECT
    QML_NAMED_ELEMENT(TextItem)
    Q_PROPERTY(QString key READ key WRITE set_key NOTIFY keyChanged)
    Q_PROPERTY(bool upperCase READ is_upper_case WRITE set_upper_case NOTIFY keyChanged)
    Q_PROPERTY(bool rich READ is_rich WRITE set_rich NOTIFY keyChanged)

public:
    explicit text_item(QQuickItem* parent = nullptr);

    QString key() const { return m_key; }
    void set_key(const QString& key) { follow(key, m_casing, m_suffix); }
    bool is_upper_case() const { return m_casing == label::letter_case::upper; }
    void set_upper_case(bool upper);
    bool is_rich() const { return textFormat() == StyledText; }
    void set_rich(bool rich) { setTextFormat(rich ? StyledText : PlainText); }

    void follow(const QString& key, label::letter_case casing, const QString& suffix);
    void show(std::string_view text);
    void translate();
    /// Without tags.
    QString readable_text() const;
    /// The plain text with what keeps its lines from breaking where they must not.
    QString laid_out_text() const;

Q_SIGNALS:
    void keyChanged();

protected:
    void componentComplete() override;
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    void display(std::string_view text);
    void await_rest();
    /// The product of the scales of the items above, where it is one that a window grows from; otherwise 1.
    qreal scale_of_ancestors() const;
    /// Where the laid-out text lies, its paddings counted.
    QRectF drawn_bounds() const;

    QString m_key;
    QString m_suffix;
    label::letter_case m_casing = label::letter_case::normal;
    std::optional<std::string> m_shown;
    std::int64_t m_changed_frame = std::numeric_limits<std::int64_t>::min() / 2;
    bool m_awaiting_rest = false;
    bool m_settling = false;
    bool m_raster_when_frame_allows = false;
    /// Shown since its last drawing, as a window built ahead is on its first showing.
    bool m_shown_again = false;
};

/// `Picture`: an SVG or PNG resource, rastered for exactly the pixels that it covers and only when it is drawn.
/// Tint, greyscale and blur are baked in, so both renderers show the same.
class picture : public QQuickItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(Picture)
    Q_PROPERTY(QString source MEMBER m_source NOTIFY sourceChanged)
    Q_PROPERTY(QColor tint MEMBER m_tint NOTIFY lookChanged)
    Q_PROPERTY(bool greyscale MEMBER m_greyscale NOTIFY lookChanged)
    Q_PROPERTY(qreal blur MEMBER m_blur NOTIFY lookChanged)
    Q_PROPERTY(qreal fill MEMBER m_fill NOTIFY lookChanged)
    Q_PROPERTY(Mode mode MEMBER m_mode NOTIFY lookChanged)

public:
    enum Mode { Fit, Cover, Stretch };
    Q_ENUM(Mode)

    explicit picture(QQuickItem* parent = nullptr);

Q_SIGNALS:
    void sourceChanged();
    void lookChanged();

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;
    void geometryChange(const QRectF& now, const QRectF& before) override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    /// The raster that the picture's look asks for at its size, under the key of the cache.
    struct wanted_raster {
        QString key;
        QSize pixels;
        int radius;
    };
    std::optional<wanted_raster> wanted() const;
    void bake_ahead();
    void start_baking(const wanted_raster& raster);
    /// Null when the frame has no time left to make it.
    QImage image_for(const wanted_raster& raster);

    QString m_source;
    QColor m_tint = Qt::white;
    bool m_greyscale = false;
    qreal m_blur = 0;
    qreal m_fill = 1;
    Mode m_mode = Fit;
    QString m_drawn_key;
};

/// `Surface`: a `Rectangle` whose rounded fill, flat or a gradient, is rastered once for the pixels that it covers. The
/// software renderer would otherwise fill its gradient again, and scale its corners, in every frame that draws over it.
/// A flat fill whose size keeps changing, as a filling bar's, is drawn as a rectangle until it keeps still.
class surface : public QQuickRectangle {
    Q_OBJECT
    QML_NAMED_ELEMENT(Surface)

public:
    explicit surface(QQuickItem* parent = nullptr);

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;
    void geometryChange(const QRectF& now, const QRectF& before) override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;
    /// Whether it was last drawn from its raster, as a picture placed in a node of its own.
    bool drawn_from_raster() const { return !m_drawn_key.isEmpty(); }

private:
    /// All that its raster depends on, under the key of the cache, so that another thread can make it.
    struct look {
        QString key;
        QSize pixels;
        qreal corner = 0;
        qreal edge = 0;
        QColor edge_color;
        QGradientStops stops;
        bool across = false;
        QColor fill;
    };
    /// Nothing for one that is drawn as a plain rectangle: under another renderer, with square corners, or while a
    /// flat fill keeps changing its size.
    std::optional<look> wanted() const;
    static QImage bake(const look& wanted);
    /// Asks to be drawn again once the size has kept still long enough.
    void await_still();

    QString m_drawn_key;
    std::shared_ptr<QSGTexture> m_texture;
    std::int64_t m_resized_frame = std::numeric_limits<std::int64_t>::min() / 2;
    bool m_awaiting_still = false;
};

/// `Sheen`: a `Surface` that `sweep`, going from 0 to 1, carries across `span` in a straight line, fading it in and out
/// as the sine of the way gone. One animation of `sweep` then moves it in each frame with a single write, where
/// animating its place and its opacity apart takes five animation jobs and two writes through the QML engine. Drawn
/// from its raster, the item stays at its start and only its picture moves: told that an item moved, the software
/// renderer works out again the place of each node under it, from the root down; told that a picture moved, only that
/// picture's. Its base is named in full: the type
/// registrar, which tells the linter what a `Sheen` is, knows types only by such names.
class sheen : public engine::detail::surface {
    Q_OBJECT
    QML_NAMED_ELEMENT(Sheen)
    Q_PROPERTY(qreal span MEMBER m_span)
    Q_PROPERTY(qreal sweep READ sweep WRITE set_sweep)

public:
    using surface::surface;

    qreal sweep() const { return m_sweep; }
    void set_sweep(qreal sweep);

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;

private:
    /// What its raster is made from, compared without making the raster's key.
    struct drawn_look {
        QSizeF size;
        qreal radius = 0;
        qreal edge = 0;
        QRgb edge_color = 0;
        QRgb color = 0;
        const QObject* gradient = nullptr;
        qreal pixel_scale = 0;
        bool operator==(const drawn_look&) const = default;
    };
    drawn_look look_now() const;
    /// Hears of a change in the stops of a gradient that it has not drawn yet.
    void watch_gradient();

    qreal m_span = 0;
    qreal m_sweep = 0;
    std::optional<drawn_look> m_drawn_look;
    QPointer<QObject> m_watched_gradient;
    QMetaObject::Connection m_gradient_changes;
};

QSizeF native_size_of(const QString& source);
/// Draws a picture into `area`, which may reach beyond the raster.
QImage raster(const QString& source, QSize pixels, QRectF area);
void recolor(QImage& image, QColor tint, bool greyscale);

/// The topmost item that takes presses at a point of the window, looking at `root` and below.
QQuickItem* item_taking_press(QQuickItem* root, QPointF window_point);

/// Turns a signal of a template into an engine event.
class signal_relay : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;
    Q_SLOT void relay();

    engine::event<> on_signal;
};

} // namespace engine::detail

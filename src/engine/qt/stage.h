#pragma once

#include "engine/input.h"
#include "engine/node.h"
#include "engine/runtime.h"

#include <QMetaProperty>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QVariantMap>

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace engine::detail {

inline QString to_qt(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

/// The window, the canvas in it, the templates and the input on its way to the next frame.
/// Templates know it as `Stage`.
class stage : public QObject {
    Q_OBJECT
    Q_PROPERTY(QVariantMap values MEMBER values NOTIFY valuesChanged)
    /// For a layer that should hold as many pixels as it covers.
    Q_PROPERTY(qreal pixelScale READ pixel_scale NOTIFY pixelScaleChanged)

public:
    explicit stage(const runtime_options& options);
    ~stage() override;

    static stage& current();

    // The window
    QQuickWindow& window() { return *m_window; }
    QQuickItem* canvas() const { return m_canvas; }
    /// Device pixels for each design unit.
    qreal pixel_scale() const;
    void polish();
    /// Whether any of the window can be seen, as the platform tells: not when it is minimised, hidden or, where the
    /// platform tells that too, wholly covered by other windows.
    bool is_exposed() const;
    /// Draws what changed, unless the window is not exposed: then it is drawn once it is again.
    void draw_if_changed();
    int drawings() const { return m_drawings; }
    /// Draws everything, however long that takes.
    QImage grab();
    /// Lets the next drawing take its time, where a stall shows less than pictures coming in late.
    void draw_next_in_full() { m_in_full = true; }
    bool drawing_next_in_full() const { return m_in_full; }

    /// Leaves `item` out of this frame's drawing; what lies under it is first drawn in the next frame.
    void hold_back(QQuickItem* item);
    /// Whether `item` lies under one held back, which then asks it to draw itself again once it is let go.
    bool is_held_back(QQuickItem* item);
    /// An item that a drawing could not draw in full tells so, and asks to be drawn again when it can; once it has
    /// been, it tells that too.
    void leave_for_later(QQuickItem* item);
    void drawn_in_full(QQuickItem* item) {
        if (!m_left_for_later.empty())
            std::erase(m_left_for_later, item);
    }
    /// Whether `root` or anything shown below it waits to be drawn in full.
    bool has_drawing_left(const QQuickItem* root);
    /// Shows or hides `item`. While it is hidden its nodes are left out of the drawing, which would otherwise walk
    /// them in every frame; they are kept up to date all the same, and put back in the frame that shows it again.
    void set_shown(QQuickItem* item, bool shown);
    /// Finds what lies under the window that hides the whole screen, if one is up: what comes before it in the
    /// drawing's order, beside it and beside each item above it.
    void find_covered();
    /// Whether `item` lay under such a window when it was last looked for.
    bool covers(const QQuickItem* item) const;
    /// Counts the changes of what lies under such a window, so that what was found for an item may be kept till then.
    unsigned cover_changes() const { return m_cover_changes; }
    /// The window that hides the whole screen while it is up, or none.
    const QQuickItem* cover() const { return m_covering && m_covering->isVisible() ? m_covering.data() : nullptr; }
    /// From now on, each child of `rows` that declares `inView` learns before each drawing whether any of it lies in
    /// the clipping `view`, and one wholly farther than `reach` outside it is not drawn, though it stays visible;
    /// templates call it as `Stage.watch`.
    Q_INVOKABLE void watch(QQuickItem* view, QQuickItem* rows, qreal reach);
    /// While `window` hides the screen under it, the lists outside it tell their rows that they are out of view.
    void cover_lists(QQuickItem* window);

    // Templates
    QQmlComponent* load_template(std::string_view path, QQmlComponent::CompilationMode mode);
    /// The paths of the templates that begin with `prefix`, in order.
    static std::vector<std::string> template_paths(std::string_view prefix);
    QObject* create(QQmlComponent* source, QQuickItem* parent);
    /// Sweeps the script heap in a quiet frame after a spell of making windows and rows, while there is time for it:
    /// otherwise the heap, full of what those left behind, sweeps itself during the next opening, in one of its
    /// busiest frames.
    void collect_when_quiet();
    int sweeps() const { return m_sweeps; }
    void advance_animations();

    // Input
    void queue_input(std::function<void()> action) { m_queued_input.push_back(std::move(action)); }
    void dispatch_input();
    const std::vector<input::touch>& touches() const { return m_frame_touches; }
    void forget_touches() { m_touches.clear(); }

    QVariantMap values;
    QMarginsF safe_insets;
    /// What the drawing under way may still spend on new pictures.
    std::chrono::nanoseconds raster_time_left = std::chrono::hours(1);
    /// Until when the drawing under way may wait for a picture from another thread.
    std::chrono::steady_clock::time_point wait_for_pictures_until = std::chrono::steady_clock::time_point::max();
    std::function<std::string(std::string_view)> translate;
    /// What a label does to a text before laying it out: where the language keeps its lines from breaking.
    std::function<std::string(std::string_view)> line_rules;

Q_SIGNALS:
    void valuesChanged();
    void pixelScaleChanged();
    void closing();
    /// The platform says that the window is now exposed, or not: covered, minimised or hidden.
    void exposureChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class animation_clock;
    class cover_watch;

    void fit_canvas();
    void tell_rows_in_view();
    void leave_out_undrawn();
    void leave_out_covered();
    void put_back_covered();
    void move_held_back_aside();
    /// Texts too, as they are rastered for the pixels that they cover, after a change of the canvas's scale.
    void redraw_pictures(bool with_texts);
    void observe(const QPointerEvent& event);

    std::unique_ptr<animation_clock> m_animation_clock;
    std::unique_ptr<cover_watch> m_cover_watch;
    std::unique_ptr<QQmlEngine> m_qml;
    std::unique_ptr<QQuickWindow> m_window;
    QQuickItem* m_canvas = nullptr;
    std::map<std::string, QQmlComponent*, std::less<>> m_templates;
    std::vector<std::function<void()>> m_queued_input;
    std::vector<QPointer<QQuickItem>> m_held_back;
    struct watched_rows {
        QPointer<QQuickItem> view;
        QPointer<QQuickItem> rows;
        qreal reach;
        /// The `inView` of the type of the row last told, invalid where it declares none.
        const QMetaObject* row_type = nullptr;
        QMetaProperty in_view;
        /// A sum of where the view and its rows lay when they were last told.
        std::size_t told = 0;
        /// The rows farther out than `reach`.
        std::vector<QPointer<QQuickItem>> far;
    };
    std::vector<watched_rows> m_watched;
    QPointer<QQuickItem> m_covering;
    /// The covering window's parent and each item above it, whose children below it are left out of the drawing.
    std::vector<QPointer<QQuickItem>> m_left_out_under;
    std::vector<const QQuickItem*> m_under_cover;
    unsigned m_cover_changes = 0;
    /// Items hidden by `set_shown`, some of which may have been shown since.
    std::vector<QPointer<QQuickItem>> m_hidden;
    std::vector<QPointer<QQuickItem>> m_waiting_for_drawing;
    std::vector<QPointer<QQuickItem>> m_left_for_later;
    std::vector<input::touch> m_touches;
    std::vector<input::touch> m_frame_touches;
    std::chrono::steady_clock::time_point m_frame_began;
    bool m_changed = true;
    bool m_drawing = false;
    bool m_in_full = true;
    /// Templates made since the script heap was last swept, and the frame that made the last of them.
    int m_made_since_collecting = 0;
    std::int64_t m_last_made_in = 0;
    int m_sweeps = 0;
    int m_drawings = 0;
};

/// Visits `root` and everything below it, parents first. Returning false skips an item's children.
void visit_items(QQuickItem* root, const std::function<bool(QQuickItem*)>& visitor);
/// The nearest item below `root` that passes the test.
QQuickItem* nearest_below(QQuickItem* root, const std::function<bool(QQuickItem*)>& test);

void finish_scene_load();
void destroy_scenes();

} // namespace engine::detail

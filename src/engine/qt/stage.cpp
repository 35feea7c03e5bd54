#include "engine/qt/stage.h"

#include "engine/log.h"
#include "engine/qt/items.h"
#include "engine/resources.h"

#include <QAbstractNativeEventFilter>
#include <QAnimationDriver>
#include <QDirIterator>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QQmlContext>
#include <QScreen>
#include <QThreadPool>
#include <QVariantAnimation>
#include <private/qquickitem_p.h>
#include <private/qquickwindow_p.h>
#include <qpa/qplatformwindow.h>
#include <qpa/qplatformwindow_p.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <deque>
#include <future>
#include <iterator>
#include <optional>
#include <string>

// Fontconfig holds its data by offsets, which LeakSanitizer cannot follow and so takes for leaks.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig";
}

// Made by the type registrar from qt/items.h.
void qml_register_types_Engine();

namespace engine::detail {
namespace {

constexpr qreal c_design_width = 1080;
constexpr qreal c_design_height = 1920;
// A window wider than 4:3 gets bars at its sides.
constexpr qreal c_widest_canvas = 1440;
constexpr float c_tall_from = 1.6842105f;

constexpr std::chrono::nanoseconds c_raster_time = std::chrono::milliseconds(4);
// A frame waits for pictures from other threads only until this far into its work, which leaves it the time to paint:
// one that comes later shows in a later frame.
constexpr std::chrono::nanoseconds c_waiting_ends = std::chrono::milliseconds(6);
constexpr std::chrono::nanoseconds c_no_hurry = std::chrono::hours(1);
// A sweep of a late game's heap takes up to 10 ms: it waits for a few templates made, as an opening makes, for half a
// second without anything made, and for a frame drawn with that much of its time left.
constexpr int c_made_before_collecting = 8;
constexpr int c_quiet_frames = 30;
constexpr double c_collect_seconds_into_frame = 0.006;
// Beyond any screen.
constexpr float c_far_aside = 1e6f;

stage* s_current = nullptr;

/// Takes the item's nodes out of the scene graph. Qt goes on bringing them up to date, as they stay the item's.
void leave_out(QQuickItem* item) {
    QSGNode* node = QQuickItemPrivate::get(item)->itemNodeInstance;
    if (node && node->parent())
        node->parent()->removeChildNode(node);
}

// Our items, under Qt's own version and with its revisions (src/engine/CMakeLists.txt). A module without a plugin
// would not have them registered when a template first imports it.
void register_items() {
    qml_register_types_Engine();
}

constexpr auto c_stand_in_font = "Noto Sans CJK JP";

/// The fonts beside our font configuration are known to the system's font library, which keeps what it learns of them
/// from one run to the next; only under a configuration of the player's own are they registered here, which reads
/// them whole each time.
QStringList font_families(bool configured) {
    if (configured)
        return QFontDatabase::families();
    QStringList families;
    for (const std::string& font : resources::list("fonts/", ".otf"))
        families +=
            QFontDatabase::applicationFontFamilies(QFontDatabase::addApplicationFont(to_qt(*resources::find(font))));
    return families;
}

/// Qt's font database locks itself, and the system's font library takes a while to read its configuration and its
/// cache, so the families are asked for on a thread while the window and the game's settings come up.
std::future<QStringList>& families_on_their_way() {
    static std::future<QStringList> s_families;
    return s_families;
}

/// Once, before the first template is made.
void register_fonts() {
    if (!families_on_their_way().valid())
        return;
    // Left to itself, the system may draw Japanese with the Chinese forms of its characters.
    for (const QString& family : families_on_their_way().get())
        if (family != c_stand_in_font)
            QFont::insertSubstitution(family, c_stand_in_font);
}

/// The system's own configuration of fonts knows every font installed and many rules, which Qt consults for each size
/// of each font that it sets up. Ours, read before the toolkit starts, knows only what the game draws with.
bool use_our_font_configuration() {
    if (qEnvironmentVariableIsSet("FONTCONFIG_FILE"))
        return false;
    const auto file = resources::find("fonts/fonts");
    if (file)
        qputenv("FONTCONFIG_FILE", QByteArray::fromStdString(*file));
    return file.has_value();
}

/// The name of OpenGL's renderer if it is drawn by the processor, as on a machine without a graphics card. Qt would
/// then draw the whole window in every frame through it, on as many threads as there are cores; its own software
/// renderer draws only what changed, at a small part of the cost.
std::optional<std::string> software_rasteriser() {
    if (QGuiApplication::platformName() == "offscreen")
        return std::nullopt;
    QOpenGLContext context;
    QOffscreenSurface surface;
    surface.setFormat(context.format());
    surface.create();
    if (!context.create() || !surface.isValid() || !context.makeCurrent(&surface))
        return std::nullopt;
    const auto* name = reinterpret_cast<const char*>(context.functions()->glGetString(GL_RENDERER));
    std::string renderer = name ? name : "";
    context.doneCurrent();
    if (std::ranges::none_of(std::array{"llvmpipe", "softpipe", "SwiftShader", "Software Rasterizer"},
                             [&](const char* soft) { return renderer.find(soft) != std::string::npos; }))
        return std::nullopt;
    return renderer;
}

/// Qt allows one application object for each process, so it outlives the runs.
void start_qt(bool stepped) {
    if (QCoreApplication::instance())
        return;
    if (stepped) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("QT_QUICK_BACKEND", "software");
        qunsetenv("QT_SCALE_FACTOR");
    }
    // The threaded render loop would put its own clock behind the animations.
    qputenv("QSG_RENDER_LOOP", "basic");
    const bool configured = use_our_font_configuration();
    static int s_argc = 1;
    static char s_name[] = "orvanta";
    static char* s_argv[] = {s_name, nullptr};
    new QGuiApplication(s_argc, s_argv);
    QGuiApplication::setQuitOnLastWindowClosed(false);
    const bool renderer_chosen = stepped || qEnvironmentVariableIsSet("QT_QUICK_BACKEND");
    if (const auto rasteriser = renderer_chosen ? std::nullopt : software_rasteriser()) {
        log::info("OpenGL is drawn by the processor here (" + *rasteriser + "): the software renderer draws instead");
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    }
    // Fonts added to the database are added on this thread, only when the first template is made.
    families_on_their_way() = configured ? std::async(std::launch::async, font_families, true)
                                         : std::async(std::launch::deferred, font_families, false);
    register_items();
}

// The templates are compiled into the program, each under its path: qrc:/templates/ui/shop/confirm_spend.qml.
const QString c_templates = QStringLiteral(":/templates/");

QString file_of_template(std::string_view path) {
    return c_templates + to_qt(path) + ".qml";
}

void report(const QList<QQmlError>& errors) {
    for (const QQmlError& error : errors)
        log::fault(error.toString().remove("qrc" + c_templates).toStdString());
}

QSize fitting_on(const QScreen& screen, QSize wanted) {
    const QSize room = screen.availableSize() * 0.92;
    return wanted.height() > room.height() ? wanted.scaled(room, Qt::KeepAspectRatio) : wanted;
}

} // namespace

/// Runs every QML animation and Timer on game time.
class stage::animation_clock : public QAnimationDriver {
public:
    animation_clock() {
        install();
        // With nothing but pauses running, Qt would stop the driver and fall back to a timer of its own.
        m_keep_running.setStartValue(0);
        m_keep_running.setEndValue(0);
        m_keep_running.setDuration(1'000'000);
        m_keep_running.setLoopCount(-1);
        m_keep_running.start();
        QCoreApplication::sendPostedEvents();
    }

    qint64 elapsed() const override { return static_cast<qint64>((clock::time() - m_origin) * 1000); }

private:
    double m_origin = clock::time();
    QVariantAnimation m_keep_running;
};

/// Whether X11 says that the window is wholly covered by others. It tells a window that asks, and Qt does not ask, so
/// that a covered window would be drawn in every frame for nobody. Under a compositor, which draws every window from
/// what it holds of it, no window is ever covered.
class stage::cover_watch : public QAbstractNativeEventFilter {
public:
    explicit cover_watch(stage& watched)
        : m_stage(watched), m_window(static_cast<xcb_window_t>(watched.window().winId())) {
        QCoreApplication::instance()->installNativeEventFilter(this);
        auto* const x11 = QGuiApplication::platformName() == "xcb"
                              ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>()
                              : nullptr;
        xcb_connection_t* const connection = x11 ? x11->connection() : nullptr;
        if (!connection)
            return;
        // Qt's own choice of events, and this one.
        xcb_get_window_attributes_reply_t* const attributes =
            xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, m_window), nullptr);
        if (!attributes)
            return;
        const std::uint32_t events = attributes->your_event_mask | XCB_EVENT_MASK_VISIBILITY_CHANGE;
        std::free(attributes);
        xcb_change_window_attributes(connection, m_window, XCB_CW_EVENT_MASK, &events);
        xcb_flush(connection);
    }
    cover_watch(const cover_watch&) = delete;
    cover_watch& operator=(const cover_watch&) = delete;
    ~cover_watch() override {
        if (QCoreApplication::instance())
            QCoreApplication::instance()->removeNativeEventFilter(this);
    }

    bool is_covered() const { return m_covered; }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr* /*result*/) override {
        if (type != "xcb_generic_event_t" ||
            (static_cast<const xcb_generic_event_t*>(message)->response_type & 0x7f) != XCB_VISIBILITY_NOTIFY)
            return false;
        const auto& notice = *static_cast<const xcb_visibility_notify_event_t*>(message);
        const bool covered = notice.state == XCB_VISIBILITY_FULLY_OBSCURED;
        if (notice.window == m_window && std::exchange(m_covered, covered) != covered)
            Q_EMIT m_stage.exposureChanged();
        return false;
    }

private:
    stage& m_stage;
    xcb_window_t m_window;
    bool m_covered = false;
};

stage::stage(const runtime_options& options) {
    start_qt(options.stepped);
    s_current = this;

    m_qml = std::make_unique<QQmlEngine>();
    // Where the kit and our items are, as "ui/Kit/Label".
    m_qml->addImportPath("qrc" + c_templates + "ui");
    m_qml->rootContext()->setContextProperty("Stage", this);
    m_qml->setOutputWarningsToStandardError(false);
    connect(m_qml.get(), &QQmlEngine::warnings, &report);

    m_window = std::make_unique<QQuickWindow>();
    m_window->setTitle(to_qt(options.title));
    m_window->setColor(Qt::black);
    m_window->installEventFilter(this);
    const QSize size(options.width, options.height);
    m_window->resize(QGuiApplication::platformName() == "offscreen" ? size : fitting_on(*m_window->screen(), size));
    if (!options.stepped)
        m_window->setMinimumSize({240, 400});

    m_canvas = new QQuickItem(m_window->contentItem());
    m_canvas->setTransformOrigin(QQuickItem::TopLeft);
    fit_canvas();
    connect(m_window.get(), &QWindow::widthChanged, this, &stage::fit_canvas);
    connect(m_window.get(), &QWindow::heightChanged, this, &stage::fit_canvas);

    connect(m_window.get(), &QQuickWindow::afterSynchronizing, this, &stage::leave_out_undrawn, Qt::DirectConnection);
    connect(m_window.get(), &QQuickWindow::afterSynchronizing, this, &stage::move_held_back_aside,
            Qt::DirectConnection);
    m_animation_clock = std::make_unique<animation_clock>();
    m_window->show();
    m_cover_watch = std::make_unique<cover_watch>(*this);
    QCoreApplication::processEvents();
}

stage::~stage() {
    // Pictures still being made on other threads are not left to outlive the run.
    QThreadPool::globalInstance()->waitForDone();
    m_cover_watch.reset();
    m_window.reset();
    m_qml.reset();
    m_animation_clock.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    s_current = nullptr;
}

stage& stage::current() {
    if (!s_current)
        throw std::logic_error("nodes need an engine::runtime");
    return *s_current;
}

void stage::fit_canvas() {
    const QSizeF window = m_window->size().expandedTo({1, 1});
    // From a little under 16:9 up, the canvas is as wide as the design and may be a little shorter than it; wider
    // windows match its height. The shape is measured in single precision so that 1080 x 1819 lies on the tall side.
    const bool tall = static_cast<float>(window.height()) / static_cast<float>(window.width()) >= c_tall_from;
    const qreal scale = tall ? window.width() / c_design_width : window.height() / c_design_height;
    const qreal width = std::min(window.width() / scale, c_widest_canvas);
    if (m_canvas->scale() != scale) {
        m_canvas->setScale(scale);
        Q_EMIT pixelScaleChanged();
    }
    m_canvas->setSize({width, window.height() / scale});
    m_canvas->setX(std::round((window.width() - width * scale) / 2));
    m_canvas->setClip(m_canvas->x() > 0);
    redraw_pictures(true);
}

void stage::redraw_pictures(bool with_texts) {
    visit_items(m_canvas, [with_texts](QQuickItem* item) {
        if (qobject_cast<picture*>(item) || (with_texts && qobject_cast<text_item*>(item)))
            item->update();
        return true;
    });
}

qreal stage::pixel_scale() const {
    return m_canvas->scale() * m_window->effectiveDevicePixelRatio();
}

void stage::polish() {
    QQuickWindowPrivate::get(m_window.get())->polishItems();
}

namespace {

/// The timer of a window's request for an update, which Qt keeps out of sight.
struct update_timer : QPlatformWindow {
    static QBasicTimer* of(QPlatformWindow* window) {
        return window ? &(window->*&update_timer::d_ptr)->updateTimer : nullptr;
    }
};

/// Whether the window has asked for an update, which it then no longer waits for: Qt delivers one only after a delay
/// of its own, on a timer that would wake the loop once more in every frame for what the frame does anyway.
bool take_update_request(QWindow* window) {
    QWindowPrivate* const state = QWindowPrivate::get(window);
    if (!std::exchange(state->updateRequestPending, false))
        return false;
    if (QBasicTimer* const timer = update_timer::of(window->handle()))
        timer->stop();
    return true;
}

} // namespace

void stage::draw_if_changed() {
    m_changed |= take_update_request(m_window.get());
    if (!m_changed || !is_exposed())
        return;
    m_changed = false;
    ++m_drawings;
    m_drawing = true;
    tell_rows_in_view();
    const bool in_full = std::exchange(m_in_full, false);
    raster_time_left = in_full ? c_no_hurry : c_raster_time;
    wait_for_pictures_until = in_full ? std::chrono::steady_clock::time_point::max() : m_frame_began + c_waiting_ends;
    QEvent request(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(m_window.get(), &request);
    m_drawing = false;
    // What the drawing itself asks for, as a running animation does, is drawn in the next frame.
    m_changed |= take_update_request(m_window.get());
}

bool stage::is_exposed() const {
    return m_window->isExposed() && !m_cover_watch->is_covered();
}

QImage stage::grab() {
    raster_time_left = c_no_hurry;
    wait_for_pictures_until = std::chrono::steady_clock::time_point::max();
    tell_rows_in_view();
    redraw_pictures(false);
    // A lifted control is drawn from what the frame before has rendered.
    m_window->grabWindow();
    return m_window->grabWindow();
}

QQmlComponent* stage::load_template(std::string_view path, QQmlComponent::CompilationMode mode) {
    const auto known = m_templates.find(path);
    if (known != m_templates.end() && !(known->second->isLoading() && mode == QQmlComponent::PreferSynchronous))
        return known->second;
    const QString file = file_of_template(path);
    if (!QFile::exists(file)) {
        log::fault("missing template " + std::string(path));
        return nullptr;
    }
    auto* loaded = new QQmlComponent(m_qml.get(), QUrl("qrc" + file), mode, m_qml.get());
    return m_templates[std::string(path)] = loaded;
}

std::vector<std::string> stage::template_paths(std::string_view prefix) {
    // The templates are compiled into the program, so that they are listed once.
    static const std::vector<std::string> s_all = [] {
        std::vector<std::string> paths;
        for (QDirIterator found(c_templates, {"*.qml"}, QDir::Files, QDirIterator::Subdirectories); found.hasNext();)
            paths.push_back(found.next().mid(c_templates.size()).chopped(4).toStdString());
        std::ranges::sort(paths);
        return paths;
    }();
    std::vector<std::string> paths;
    std::ranges::copy_if(s_all, std::back_inserter(paths),
                         [prefix](const std::string& path) { return path.starts_with(prefix); });
    return paths;
}

QObject* stage::create(QQmlComponent* source, QQuickItem* parent) {
    if (!source || !parent)
        return nullptr;
    register_fonts();
    QQmlContext* context = source->creationContext() ? source->creationContext() : m_qml->rootContext();
    QObject* made = source->isReady() ? source->beginCreate(context) : nullptr;
    if (!made) {
        report(source->errors());
        return nullptr;
    }
    // Before the bindings run, so that anchors find their parent.
    made->setParent(parent);
    if (auto* item = qobject_cast<QQuickItem*>(made))
        item->setParentItem(parent);
    else
        made->setProperty("target", QVariant::fromValue(parent));
    QQmlEngine::setObjectOwnership(made, QQmlEngine::CppOwnership);
    source->completeCreate();
    ++m_made_since_collecting;
    m_last_made_in = clock::frame();
    return made;
}

void stage::collect_when_quiet() {
    if (m_made_since_collecting < c_made_before_collecting || clock::frame() - m_last_made_in < c_quiet_frames ||
        clock::seconds_into_frame() > c_collect_seconds_into_frame)
        return;
    m_qml->collectGarbage();
    m_made_since_collecting = 0;
    ++m_sweeps;
}

void stage::advance_animations() {
    m_animation_clock->advance();
}

void stage::hold_back(QQuickItem* item) {
    if (std::ranges::find(m_held_back, item, &QPointer<QQuickItem>::data) != m_held_back.end())
        return;
    m_held_back.emplace_back(item);
    const qreal opacity = item->opacity();
    item->setOpacity(0);
    queue_input([this, held = QPointer(item), opacity] {
        std::erase(m_held_back, held);
        std::erase(m_held_back, nullptr);
        if (held) {
            held->setOpacity(opacity);
            // Qt puts its node back in place.
            QQuickItemPrivate::get(held)->dirty(QQuickItemPrivate::Transform);
        }
        for (const QPointer<QQuickItem>& waiting : std::exchange(m_waiting_for_drawing, {}))
            if (waiting)
                waiting->update();
    });
}

bool stage::is_held_back(QQuickItem* item) {
    if (m_held_back.empty())
        return false;
    for (QQuickItem* above = item; above; above = above->parentItem()) {
        if (std::ranges::find(m_held_back, above, &QPointer<QQuickItem>::data) != m_held_back.end()) {
            m_waiting_for_drawing.emplace_back(item);
            return true;
        }
    }
    return false;
}

void stage::leave_for_later(QQuickItem* item) {
    if (std::ranges::find(m_left_for_later, item, &QPointer<QQuickItem>::data) == m_left_for_later.end())
        m_left_for_later.emplace_back(item);
}

bool stage::has_drawing_left(const QQuickItem* root) {
    std::erase(m_left_for_later, nullptr);
    return std::ranges::any_of(m_left_for_later, [root](const QPointer<QQuickItem>& item) {
        return item->isVisible() && (item == root || root->isAncestorOf(item));
    });
}

void stage::set_shown(QQuickItem* item, bool shown) {
    item->setVisible(shown);
    if (!shown && std::ranges::find(m_hidden, item, &QPointer<QQuickItem>::data) == m_hidden.end())
        m_hidden.emplace_back(item);
}

void stage::find_covered() {
    const std::vector<const QQuickItem*> before = std::exchange(m_under_cover, {});
    const QQuickItem* window = cover();
    for (const QQuickItem* above = window; above && above->parentItem(); above = above->parentItem())
        for (const QQuickItem* below : QQuickItemPrivate::get(above->parentItem())->paintOrderChildItems()) {
            if (below == above)
                break;
            m_under_cover.push_back(below);
        }
    if (m_under_cover != before)
        ++m_cover_changes;
}

bool stage::covers(const QQuickItem* item) const {
    if (m_under_cover.empty())
        return false;
    for (; item; item = item->parentItem())
        if (std::ranges::find(m_under_cover, item) != m_under_cover.end())
            return true;
    return false;
}

void stage::watch(QQuickItem* view, QQuickItem* rows, qreal reach) {
    if (view && rows)
        m_watched.push_back({view, rows, reach});
}

void stage::cover_lists(QQuickItem* window) {
    if (window != m_covering)
        put_back_covered();
    m_covering = window;
    m_changed = true;
}

/// Qt puts back the nodes of an item's children when they change, in their order.
void stage::put_back_covered() {
    for (const QPointer<QQuickItem>& parent : std::exchange(m_left_out_under, {}))
        if (parent)
            QQuickItemPrivate::get(parent)->dirty(QQuickItemPrivate::ChildrenChanged);
}

/// Under a window that hides the whole screen, the software renderer would still walk all that lies below it in every
/// frame that something moves: it is left out of the drawing, beside the window and beside each item above it.
void stage::leave_out_covered() {
    if (!m_covering || !m_covering->isVisible())
        return;
    for (QQuickItem* above = m_covering; QQuickItem* parent = above->parentItem(); above = parent) {
        for (QQuickItem* below : QQuickItemPrivate::get(parent)->paintOrderChildItems()) {
            if (below == above)
                break;
            leave_out(below);
        }
        if (std::ranges::find(m_left_out_under, parent, &QPointer<QQuickItem>::data) == m_left_out_under.end())
            m_left_out_under.emplace_back(parent);
    }
}

/// The software renderer walks every node in each frame, and draws again wherever anything moves, even out of sight. A
/// row that declares `inView` learns whether any of it lies in its list's view, and pauses what animates only for its
/// looks while none does. A row farther out than anything that it shows may reach is left out of the drawing itself.
void stage::tell_rows_in_view() {
    // A window hidden since the last frame hides nothing in this one.
    if (!m_covering || !m_covering->isVisible())
        put_back_covered();
    std::erase_if(m_watched, [](const watched_rows& watched) { return !watched.view || !watched.rows; });
    for (watched_rows& watched : m_watched) {
        if (!watched.view->isVisible())
            continue;
        // The rows lie side by side in `rows`, which moves as the view scrolls. Where each row lies is summed up, so
        // that rows which have not moved are not told again.
        const QPointF origin = watched.rows->mapToItem(watched.view, QPointF());
        const bool covered = m_covering && m_covering->isVisible() && m_covering != watched.view &&
                             !m_covering->isAncestorOf(watched.view);
        std::size_t layout =
            qHashMulti(0, origin.x(), origin.y(), watched.view->width(), watched.view->height(), covered);
        for (QQuickItem* row : watched.rows->childItems())
            layout = qHashMulti(layout, row, row->x(), row->y(), row->width(), row->height());
        if (std::exchange(watched.told, layout) == layout)
            continue;
        const QRectF seen(QPointF(), watched.view->size());
        const QRectF reached = seen.adjusted(-watched.reach, -watched.reach, watched.reach, watched.reach);
        bool returning = false;
        const auto far_before = std::exchange(watched.far, {});
        for (QQuickItem* row : watched.rows->childItems()) {
            const QMetaObject* type = row->metaObject();
            if (type != watched.row_type)
                watched.in_view = type->property(type->indexOfProperty("inView"));
            watched.row_type = type;
            const QRectF place(origin + row->position(), row->size());
            const bool in_view = !covered && place.intersects(seen);
            if (watched.in_view.isValid() && watched.in_view.read(row).toBool() != in_view)
                watched.in_view.write(row, in_view);
            if (!place.intersects(reached))
                watched.far.emplace_back(row);
            else
                returning |= std::ranges::find(far_before, row, &QPointer<QQuickItem>::data) != far_before.end();
        }
        // Qt puts the nodes of all the rows back in their order when their parent's children change.
        if (returning)
            QQuickItemPrivate::get(watched.rows)->dirty(QQuickItemPrivate::ChildrenChanged);
    }
}

/// After Qt has brought the nodes up to date: the software renderer repaints wherever a node is added, even at opacity
/// 0, and under a window made in this frame lies most of the screen, so what is held back is drawn far aside until its
/// frame comes. Only its node moves, so taps still find it where it is.
void stage::move_held_back_aside() {
    for (const QPointer<QQuickItem>& held : m_held_back)
        if (QSGTransformNode* const node = held ? QQuickItemPrivate::get(held)->itemNodeInstance : nullptr) {
            QMatrix4x4 aside;
            aside.translate(c_far_aside, 0);
            node->setMatrix(aside * node->matrix());
        }
}

/// After Qt has brought the nodes up to date, and before they are drawn: the far rows, and what is hidden but for what
/// an effect draws from.
void stage::leave_out_undrawn() {
    for (const watched_rows& watched : m_watched) {
        if (!watched.view || !watched.view->isVisible())
            continue;
        for (const QPointer<QQuickItem>& row : watched.far)
            if (row && row->parentItem() == watched.rows)
                leave_out(row);
    }
    leave_out_covered();
    // Qt puts back by itself the nodes of one shown again, in its parent's order.
    std::erase_if(m_hidden, [](const QPointer<QQuickItem>& item) {
        if (!item || QQuickItemPrivate::get(item)->explicitVisible)
            return true;
        const auto& extra = QQuickItemPrivate::get(item)->extra;
        if (!extra.isAllocated() || extra->effectRefCount == 0)
            leave_out(item);
        return false;
    });
}

// The first thing that a frame does on the stage.
void stage::dispatch_input() {
    m_frame_began = std::chrono::steady_clock::now();
    m_frame_touches = m_touches;
    std::erase_if(m_touches, [](const input::touch& touch) { return touch.ended; });
    for (input::touch& touch : m_touches)
        touch.began = false;
    for (const auto& action : std::exchange(m_queued_input, {}))
        log::guarded("an input handler", action);
}

void stage::observe(const QPointerEvent& event) {
    for (const QEventPoint& point : event.points()) {
        const QPointF at = m_canvas->mapFromScene(point.scenePosition());
        if (point.state() == QEventPoint::Pressed)
            m_touches.push_back({.id = point.id(), .began = true});
        for (input::touch& touch : m_touches) {
            if (touch.id != point.id() || touch.ended)
                continue;
            touch.position = {static_cast<float>(at.x()), static_cast<float>(at.y())};
            touch.ended = point.state() == QEventPoint::Released;
        }
    }
}

bool stage::eventFilter(QObject*, QEvent* event) {
    switch (event->type()) {
    case QEvent::UpdateRequest:
        // Drawing is the last step of our frame, not something that Qt does in between.
        m_changed |= !m_drawing;
        return !m_drawing;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove: {
        const auto& mouse = *static_cast<QMouseEvent*>(event);
        const bool is_left = mouse.button() == Qt::LeftButton || event->type() == QEvent::MouseMove;
        if (is_left && mouse.deviceType() != QInputDevice::DeviceType::TouchScreen)
            observe(mouse);
        return false;
    }
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
        if (static_cast<QTouchEvent*>(event)->deviceType() == QInputDevice::DeviceType::TouchScreen)
            observe(*static_cast<QTouchEvent*>(event));
        return false;
    case QEvent::TouchCancel: forget_touches(); return false;
    case QEvent::Close: Q_EMIT closing(); return false;
    case QEvent::Expose: Q_EMIT exposureChanged(); return false;
    default: return false;
    }
}

void visit_items(QQuickItem* root, const std::function<bool(QQuickItem*)>& visitor) {
    if (root && visitor(root))
        for (QQuickItem* child : root->childItems())
            visit_items(child, visitor);
}

QQuickItem* nearest_below(QQuickItem* root, const std::function<bool(QQuickItem*)>& test) {
    if (!root)
        return nullptr;
    for (std::deque<QQuickItem*> parents{root}; !parents.empty(); parents.pop_front()) {
        for (QQuickItem* child : parents.front()->childItems()) {
            if (test(child))
                return child;
            parents.push_back(child);
        }
    }
    return nullptr;
}

} // namespace engine::detail

#include "engine/runtime.h"

#include "engine/frame.h"
#include "engine/log.h"
#include "engine/per_run.h"
#include "engine/qt/node_state.h"
#include "engine/qt/stage.h"
#include "engine/scenes.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QSocketNotifier>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdint>
#include <optional>
#include <sys/eventfd.h>
#include <sys/timerfd.h>
#include <system_error>
#include <unistd.h>

namespace engine {

using detail::component_list;
using detail::stage;

namespace {

// A longer gap between two frames means that the machine slept or the process was stopped.
constexpr double c_suspension_seconds = 5;

struct run_state {
    std::unique_ptr<stage> the_stage;
    event<> on_before_commit;
    event<> on_commit;
    bool focused = true;
    bool quitting = false;
    bool sound_waits = false;
    double last_frame_late_by = 0;
};

run_state& state() {
    return per_run<run_state>();
}

void commit() {
    log::guarded("the last saves of a frame", [] { state().on_before_commit.send(); });
    log::guarded("the commit", [] { state().on_commit.send(); });
}

/// Makes SIGINT and SIGTERM readable from a descriptor; a signal handler may do little more than write to one.
int descriptor_of_end_signals() {
    static const int s_descriptor = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    for (const int number : {SIGINT, SIGTERM, SIGHUP})
        std::signal(number, [](int) { eventfd_write(s_descriptor, 1); });
    return s_descriptor;
}

using steady = std::chrono::steady_clock;

/// Fires at a moment of the steady clock, to within the kernel's timer slack. A timer of the event loop counts whole
/// milliseconds and wakes early, which left the rest of the wait to a sleep: the processor then woke twice a frame, and
/// each wake finds its caches cold.
class deadline_timer {
public:
    deadline_timer() : m_descriptor(timerfd_create(CLOCK_MONOTONIC, TFD_CLOEXEC | TFD_NONBLOCK)) {
        if (m_descriptor < 0)
            throw std::system_error(errno, std::generic_category(), "the frame timer");
        m_notifier.emplace(m_descriptor, QSocketNotifier::Read);
    }
    deadline_timer(const deadline_timer&) = delete;
    deadline_timer& operator=(const deadline_timer&) = delete;
    ~deadline_timer() {
        m_notifier.reset();
        close(m_descriptor);
    }

    /// A moment already past fires at once.
    void start(steady::time_point when) {
        const auto since = std::chrono::duration_cast<std::chrono::nanoseconds>(when.time_since_epoch()).count();
        // A zero moment would stop the timer rather than fire it.
        const std::int64_t nanoseconds = std::max<std::int64_t>(since, 1);
        itimerspec moment{};
        moment.it_value = {.tv_sec = nanoseconds / 1'000'000'000, .tv_nsec = nanoseconds % 1'000'000'000};
        timerfd_settime(m_descriptor, TFD_TIMER_ABSTIME, &moment, nullptr);
    }
    void stop() {
        const itimerspec never{};
        timerfd_settime(m_descriptor, TFD_TIMER_ABSTIME, &never, nullptr);
        take();
    }
    /// Clears the firing, so that the descriptor is not read as ready again.
    void take() const {
        std::uint64_t expirations = 0;
        [[maybe_unused]] const auto read_bytes = read(m_descriptor, &expirations, sizeof expirations);
    }
    const QSocketNotifier& notifier() const { return *m_notifier; }

private:
    int m_descriptor;
    std::optional<QSocketNotifier> m_notifier;
};

} // namespace

runtime::runtime(runtime_options options) {
    detail::end_run();
    // What is made first dies last: whatever the game keeps for the run can rely on these to its end.
    log::take_faults();
    detail::start_clock(options.stepped ? std::optional(options.date) : std::nullopt);
    detail::fix_random_seed(options.stepped ? options.seed.value_or(1) : options.seed);
    detail::end_all_flows();
    detail::free_doomed_nodes();
    component_list::instance();
    state().the_stage = std::make_unique<stage>(options);
    state().sound_waits = !options.stepped || qEnvironmentVariableIsSet("SDL_AUDIODRIVER");
}

runtime::~runtime() {
    detail::end_all_flows();
    detail::destroy_scenes();
    detail::end_all_flows();
    detail::end_run();
}

void runtime::run() {
    QEventLoop loop;
    deadline_timer frames;
    // Frames keep to deadlines a whole number of periods after the first, so that a frame within its budget never
    // delays the next. A late frame is followed at once, and the deadlines go on from there.
    steady::time_point deadline;
    const auto period = [] {
        return std::chrono::duration_cast<steady::duration>(
            std::chrono::duration<double>(1.0 / clock::target_frame_rate()));
    };
    const auto schedule = [&](bool afresh) {
        const steady::time_point now = steady::now();
        deadline = std::max(afresh ? now : deadline, now - period()) + period();
        frames.start(deadline);
    };
    QObject::connect(&frames.notifier(), &QSocketNotifier::activated, &loop, [&] {
        frames.take();
        if (detail::time_since_frame() > c_suspension_seconds) {
            // The game leaves at the moment of its last frame, and only then learns how late it is.
            detail::hold_clock(true);
            set_focus(false);
            detail::hold_clock(false);
            set_focus(true);
        }
        const steady::time_point due = deadline;
        step();
        draw();
        // A display shows a frame at the end of the period in which it was due: one drawn later shows the one before
        // for a second period, whatever made it late, its own work or a machine that woke it late.
        state().last_frame_late_by = std::chrono::duration<double>(steady::now() - (due + period())).count();
        if (is_quitting())
            loop.quit();
        else
            schedule(false);
    });

    // A window that is minimised, hidden, or that the platform says is covered, is not drawn, and the game rests as
    // it does in the background: no frames, and the time away paid when it is back.
    QWindow& window = stage::current().window();
    bool shown = true;
    const auto follow_window = [&] {
        const QWindow::Visibility visibility = window.visibility();
        const bool now_shown =
            visibility != QWindow::Minimized && visibility != QWindow::Hidden && stage::current().is_exposed();
        if (std::exchange(shown, now_shown) == now_shown)
            return;
        set_focus(shown);
        if (!shown)
            return frames.stop();
        step();
        schedule(true);
    };
    QObject::connect(&window, &QWindow::visibilityChanged, &loop, follow_window);
    QObject::connect(&stage::current(), &stage::exposureChanged, &loop, follow_window);
    QObject::connect(&stage::current(), &stage::closing, &loop, &QEventLoop::quit);
    QSocketNotifier end_signals(descriptor_of_end_signals(), QSocketNotifier::Read);
    QObject::connect(&end_signals, &QSocketNotifier::activated, &loop, &QEventLoop::quit);

    step();
    schedule(true);
    loop.exec();
    set_focus(false);
}

void runtime::step() {
    if (!has_focus())
        return;
    if (is_stepped()) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    detail::begin_frame();
    stage::current().dispatch_input();
    component_list::instance().update();
    detail::update_tweens();
    stage::current().advance_animations();
    detail::resume_flows();
    component_list::instance().after_update();
    stage::current().polish();
    detail::resume_end_of_frame_flows();
    detail::free_doomed_nodes();
    detail::finish_scene_load();
    // Stepped, the sound device opens once the first scene is made, so that what a test plays is heard.
    if (is_stepped() && !scenes::current_name().empty())
        open_sound_device();
    detail::follow_audio();
    commit();
}

void runtime::step_seconds(double seconds) {
    for (auto frames = std::llround(seconds * clock::target_frame_rate()); frames > 0; --frames)
        step();
}

void runtime::draw() {
    stage::current().draw_if_changed();
    stage::current().collect_when_quiet();
}

void runtime::set_focus(bool focused) {
    if (std::exchange(state().focused, focused) == focused)
        return;
    stage::current().forget_touches();
    detail::pause_audio(!focused);
    component_list::instance().change_focus(focused);
    commit();
}

void runtime::move_date(std::chrono::microseconds span) {
    detail::move_clock(span);
}

const event<>& on_commit() {
    return state().on_commit;
}

const event<>& on_before_commit() {
    return state().on_before_commit;
}

double last_frame_late_by() {
    return state().last_frame_late_by;
}

bool has_focus() {
    return state().focused;
}

void open_sound_device() {
    if (std::exchange(state().sound_waits, false))
        detail::open_audio();
}

void quit() {
    state().quitting = true;
}

bool is_quitting() {
    return state().quitting;
}

} // namespace engine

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
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <csignal>
#include <sys/eventfd.h>
#include <thread>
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
    QTimer frames;
    frames.setTimerType(Qt::PreciseTimer);
    frames.setSingleShot(true);
    // Frames keep to deadlines a whole number of periods after the first, so that a frame within its budget never
    // delays the next. The timer counts whole milliseconds and wakes up to one early, so the rest is slept. A late
    // frame is followed at once, and the deadlines go on from there.
    using steady = std::chrono::steady_clock;
    steady::time_point deadline;
    const auto schedule = [&](bool afresh) {
        const steady::time_point now = steady::now();
        const auto period = std::chrono::duration_cast<steady::duration>(
            std::chrono::duration<double>(1.0 / clock::target_frame_rate()));
        deadline = std::max(afresh ? now : deadline, now - period) + period;
        frames.start(std::chrono::duration_cast<std::chrono::milliseconds>(deadline - now));
    };
    QObject::connect(&frames, &QTimer::timeout, &loop, [&] {
        std::this_thread::sleep_until(deadline);
        if (detail::time_since_frame() > c_suspension_seconds) {
            // The game leaves at the moment of its last frame, and only then learns how late it is.
            detail::hold_clock(true);
            set_focus(false);
            detail::hold_clock(false);
            set_focus(true);
        }
        step();
        draw();
        if (is_quitting())
            loop.quit();
        else
            schedule(false);
    });

    QWindow& window = stage::current().window();
    QObject::connect(&window, &QWindow::visibilityChanged, &loop, [&](QWindow::Visibility visibility) {
        set_focus(visibility != QWindow::Minimized && visibility != QWindow::Hidden);
        if (!has_focus())
            return frames.stop();
        step();
        schedule(true);
    });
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

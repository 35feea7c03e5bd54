/*
 * Runs the engine's event loop over a moving scene, hands the window X11 visibility events and
 * compares drawings, clock frames and focus before, during and after it is covered. Timers set
 * before run() push the moments into a vector, which the assertions read once the loop has ended.
 */
#include "engine/clock.h"
#include "engine/qt/stage.h"
#include "engine/robot.h"
#include "engine/runtime.h"
#include "engine/scenes.h"

#include <QAbstractEventDispatcher>
#include <QTimer>
#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <vector>

namespace {

using engine::detail::stage;

/// What X11 tells a window that asked to hear whether others cover it wholly.
void tell_covered(bool covered) {
    xcb_visibility_notify_event_t notice{};
    notice.response_type = XCB_VISIBILITY_NOTIFY;
    notice.window = static_cast<xcb_window_t>(stage::current().window().winId());
    notice.state = covered ? XCB_VISIBILITY_FULLY_OBSCURED : XCB_VISIBILITY_PARTIALLY_OBSCURED;
    qintptr result = 0;
    // The event goes straight to the native event filters, so no X server has to send it; the
    // thread needs an event dispatcher by then, so call this while the runtime is alive.
    QAbstractEventDispatcher::instance()->filterNativeEvent("xcb_generic_event_t", &notice, &result);
}

TEST(window, covered_wholly_is_not_drawn_and_rests_as_a_minimised_one_until_it_is_seen_again) {
    // Set before the runtime is made, since Qt reads them as it starts; the 0 keeps a value
    // already in the environment.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("QT_QUICK_BACKEND", "software", 0);
    engine::runtime runtime({.stepped = false});
    // Sheens that move in every frame.
    engine::instantiate("tests/at_rest", engine::screen::canvas());
    struct moment {
        int drawings;
        std::int64_t frame;
        bool focused;
    };
    // Moment 0 is just before covering at 400 ms, 1 straight after it, 2 at 800 ms before
    // uncovering, 3 at 1200 ms.
    std::vector<moment> seen;
    const auto look = [&] { seen.push_back({engine::robot::drawings(), engine::clock::frame(), engine::has_focus()}); };
    QTimer::singleShot(400, [&] {
        look();
        tell_covered(true);
        look();
    });
    QTimer::singleShot(800, [&] {
        look();
        tell_covered(false);
    });
    QTimer::singleShot(1200, [&] {
        look();
        stage::current().window().close();
    });
    runtime.run();

    ASSERT_EQ(seen.size(), 4U);
    EXPECT_GT(seen[0].drawings, 10) << "the sheens are drawn in every frame";
    EXPECT_FALSE(seen[1].focused) << "covered, the game rests as it does in the background";
    EXPECT_EQ(seen[2].drawings, seen[1].drawings) << "nothing drawn while covered";
    EXPECT_EQ(seen[2].frame, seen[1].frame) << "nor any frame stepped";
    EXPECT_TRUE(seen[3].focused);
    EXPECT_GT(seen[3].drawings, seen[2].drawings + 10) << "seen in part, it is drawn again";
}

} // namespace

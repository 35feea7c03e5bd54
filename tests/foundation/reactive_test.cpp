/*
 * Pins down how variables, streams, subscription sets and button waits deliver events. A handler
 * lives in a set, and cancelling, pausing or destroying the set decides whether it still hears its
 * source. The tests on buttons run on a workbench whose taps and frames are driven by hand.
 */
#include "foundation/reactive/button_extensions.h"
#include "foundation/reactive/coroutines.h"
#include "foundation/reactive/variable.h"
#include "support/workbench.h"

#include <cmath>

namespace orvanta {
namespace {

using button_bindings = support::workbench;

TEST(variables, tell_the_current_value_at_once_and_then_only_changes) {
    variable<float> value(1);
    subscriptions set;
    std::vector<float> heard;
    value.subscribe(set, [&](float now) { heard.push_back(now); });
    // 1 repeats the current value, and NaN differs even from itself, so a plain comparison would
    // report the second NaN too; just 1, 2 and NaN are heard.
    for (const float next : {1.0f, 2.0f, NAN, NAN})
        value.set(next);
    // The copy takes the value without the listeners, so setting it adds nothing.
    variable<float> copy = value;
    copy.set(5);
    EXPECT_EQ(heard.size(), 3u);
}

TEST(streams, a_send_reaches_those_who_listened_when_it_began) {
    empty_stream source;
    subscriptions first, second, late;
    std::string heard;
    // The first send still reaches b after its set is cancelled, but not the late handler; the
    // second reaches c alone.
    source.subscribe(first, [&] {
        heard += 'a';
        first.cancel();
        second.cancel();
        source.subscribe(late, [&] { heard += 'c'; });
    });
    source.subscribe(second, [&] { heard += 'b'; });
    source.send();
    source.send();
    EXPECT_EQ(heard, "abc");
}

TEST(streams, a_handler_keeps_its_own_state_from_send_to_send) {
    empty_stream source;
    subscriptions set;
    int last = 0;
    // The counter lives in the handler, so calling a fresh copy each time would leave it at 1.
    source.subscribe(set, [&last, count = 0]() mutable { last = ++count; });
    source.send();
    source.send();
    EXPECT_EQ(last, 2);
}

TEST(streams, a_set_may_outlive_its_stream_and_ends_its_handlers_when_it_dies) {
    subscriptions outliving;
    auto source = std::make_unique<stream<int>>();
    int sum = 0;
    source->subscribe(outliving, [&](int value) { sum += value; });
    {
        subscriptions brief;
        source->subscribe(brief, [&](int) { sum += 100; });
    }
    source->send(2);
    source.reset();
    // The stream is gone, so these calls must not reach into it.
    outliving.pause();
    outliving.start();
    EXPECT_EQ(sum, 2);
}

TEST_F(button_bindings, a_paused_set_ignores_a_double_tap) {
    subscriptions set;
    int clicks = 0;
    button_extensions::on_click(at("m_first"), set, [&] {
        ++clicks;
        // Taps during the pause are dropped, not saved up: the second never counts.
        set.pause_for_seconds(0.25f);
    });
    tap(middle_of(at("m_first")));
    tap(middle_of(at("m_first")));
    EXPECT_EQ(clicks, 1);
    run(0.3);
    tap(middle_of(at("m_first")));
    EXPECT_EQ(clicks, 2);
}

// Wraps the wait in a task, the type that wait_all takes.
engine::task<> wait_for_click(engine::button button) {
    co_await wait_button(button);
}

TEST_F(button_bindings, waiting_for_all_ends_with_the_last_and_leaves_no_listener) {
    const engine::button first = at("m_first"), second = at("m_second");
    std::vector<engine::task<>> waits;
    waits.push_back(wait_for_click(first));
    waits.push_back(wait_for_click(second));
    const coroutine all = coroutines::execute(coroutines::wait_all(std::move(waits)));
    tap(middle_of(second));
    EXPECT_TRUE(all.is_running());
    tap(middle_of(first));
    // The last tap only makes the wait ready; the step lets the coroutine resume and end.
    step();
    EXPECT_FALSE(all.is_running());
    EXPECT_EQ(first.on_click().size() + second.on_click().size(), 0u);
}

} // namespace
} // namespace orvanta

/*
 * Drives a small graph of states by hand, with no scene or clock: time moves only through update.
 * Both tests build the same graph, then set triggers, integers or speed and read back the current
 * state, its normalized time and the marks it raised.
 */
#include "engine/state_animator.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

namespace {

using engine::state_animator;

/// An idle that loops with a mark at its end, a jump that a trigger starts and whose end leads back, and a landing
/// chosen by an integer.
state_animator make() {
    state_animator graph;
    graph.add_state({.name = "idle", .length = 1, .loops = true, .marks = {{"loop", 1}}});
    // Marks are placed in seconds, not as a share of the length: 1 is halfway through a state of
    // 2.
    graph.add_state({.name = "jump", .length = 2, .marks = {{"half", 1}}});
    graph.add_state({.name = "land_soft", .length = 0.5f});
    graph.add_state({.name = "land_hard", .length = 0.5f});
    // With no state to come from, it can start from idle without naming it.
    graph.add_transition({.to = "jump", .trigger = "start", .duration = 0.2f});
    // When "hard" is 1, both ways out of the jump hold and this one, added first, has to win.
    // Neither has a trigger, so they wait for the jump to end.
    graph.add_transition({.from = "jump", .to = "land_hard", .parameter = "hard", .equals = 1});
    graph.add_transition({.from = "jump", .to = "land_soft"});
    graph.add_transition({.from = "land_soft", .to = "idle"});
    graph.add_transition({.from = "land_hard", .to = "idle"});
    return graph;
}

TEST(state_animator, triggers_lead_through_a_transition_and_marks_call_back_once_each_time_they_pass) {
    state_animator graph = make();
    std::vector<std::string> marks;
    graph.e_mark.add([&](const std::string& mark) { marks.push_back(mark); });
    EXPECT_TRUE(graph.is_current("idle"));
    for (int frame = 0; frame < 25; ++frame)
        graph.update(0.1f);
    EXPECT_EQ(marks, (std::vector<std::string>{"loop", "loop"})) << "once at the end of each pass";
    // Whole passes are kept in the count: 2.5 seconds of a one-second loop read as 2.5, not 0.5.
    EXPECT_NEAR(graph.normalized_time(), 2.5f, 1e-4);

    graph.set_trigger("start");
    graph.update(0.1f);
    EXPECT_TRUE(graph.is_in_transition());
    EXPECT_TRUE(graph.is_active("jump"));
    EXPECT_FALSE(graph.is_current("jump"));
    EXPECT_FALSE(graph.is_trigger_set("start")) << "the transition took it";
    graph.update(0.1f);
    EXPECT_TRUE(graph.is_current("jump"));
    EXPECT_NEAR(graph.normalized_time(), 0.1f, 1e-4) << "its time ran during the transition";
    graph.speed = 2;
    // At double speed this is 0.9 seconds on top of the 0.2 from the transition: 1.1 of 2 is 0.55,
    // just past the mark at 1.
    graph.update(0.45f);
    EXPECT_NEAR(graph.normalized_time(), 0.55f, 1e-4);
    EXPECT_EQ(marks.back(), "half");
    graph.set_integer("hard", 1);
    // This overshoots the end of the jump by 1.1 seconds, more than the landing's 0.5, yet the
    // landing is expected to be current: the surplus does not carry through it.
    graph.update(1);
    EXPECT_TRUE(graph.is_current("land_hard")) << "the end of the jump, with the condition that holds";
    graph.speed = 1;
    graph.update(0.6f);
    EXPECT_TRUE(graph.is_current("idle"));
    EXPECT_EQ(std::ranges::count(marks, std::string("half")), 1);
}

TEST(state_animator, a_trigger_without_a_transition_waits_and_a_jump_raises_no_marks) {
    state_animator graph = make();
    std::vector<std::string> marks;
    graph.e_mark.add([&](const std::string& mark) { marks.push_back(mark); });
    graph.jump_to("land_soft");
    graph.set_trigger("nothing");
    // Outlasts the landing's 0.5 seconds, but leaves idle well short of its mark at 1.
    graph.update(0.7f);
    EXPECT_TRUE(graph.is_current("idle"));
    EXPECT_TRUE(graph.is_trigger_set("nothing"));
    graph.reset_trigger("nothing");
    EXPECT_FALSE(graph.is_trigger_set("nothing"));
    EXPECT_TRUE(marks.empty());
    EXPECT_EQ(graph.length("jump"), 2);
    EXPECT_EQ(graph.length("unknown"), 0);
}

} // namespace

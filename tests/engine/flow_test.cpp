/*
 * Checks the order in which a frame runs component callbacks and coroutine flows, and what ends a
 * flow early. A test takes nodes from the bench by name, starts flows, then moves time on through
 * the bench. The outcome is read from a journal that component and coroutines share, from flow
 * handles, or from the faults the engine logged.
 */
#include "engine/component.h"
#include "engine/in_turn.h"
#include "engine/task.h"
#include "support/workbench.h"

#include <gmock/gmock.h>

namespace {

using flows = support::workbench;
using testing::ElementsAre;
using testing::HasSubstr;
using journal = std::vector<std::string>;

// Holds the journal by reference, so the journal must outlive the last callback; both tests that
// use it destroy the component first.
struct recorder : engine::component {
    explicit recorder(journal& into) : notes(into) {}

    // The condition never holds, so the guard can run only when the coroutine itself is destroyed.
    // It asks the node for its name, so that must happen while the node still exists.
    engine::task<int> wait_for_ever() {
        const engine::scope_guard leave([this] { notes.push_back("guard of " + self().name()); });
        co_await engine::wait_until([] { return false; });
        co_return 1;
    }

    void on_create() override { notes.push_back("create"); }
    void on_enable() override { notes.push_back("enable"); }
    void on_start() override { notes.push_back("start"); }
    void on_update() override { notes.push_back("update"); }
    void on_after_update() override { notes.push_back("after"); }
    void on_disable() override { notes.push_back("disable"); }
    void on_destroy() override { notes.push_back("destroy"); }

    journal& notes;
};

engine::task<> note_each_wait(journal* notes) {
    notes->push_back("at once");
    co_await engine::next_frame();
    notes->push_back("flow");
    co_await engine::end_of_frame();
    notes->push_back("end of frame");
}

engine::task<> wait_inside(engine::ref<recorder> popup, journal* notes) {
    const engine::scope_guard leave([notes] { notes->push_back("outer guard"); });
    co_await popup->wait_for_ever();
    notes->push_back("went on");
}

engine::task<> use_after_a_frame(engine::ref<recorder> popup) {
    co_await engine::next_frame();
    co_await engine::next_frame();
    popup->set_active(true);
}

template <class Wait>
engine::task<> wait_for(double seconds) {
    co_await Wait(seconds);
}

TEST_F(flows, a_frame_runs_updates_then_flows_then_after_updates) {
    journal notes;
    const engine::node item = at("m_mover");
    item.add<recorder>(notes);
    engine::start(note_each_wait(&notes));
    step();
    // The journal expects no second update: after this call the node gets only its disable and
    // destroy.
    item.destroy();
    EXPECT_TRUE(item) << "it is freed only at the end of the frame";
    step();
    EXPECT_FALSE(item);
    EXPECT_THAT(notes, ElementsAre("create", "enable", "at once", "start", "update", "flow", "after", "end of frame",
                                   "disable", "destroy"));
}

TEST_F(flows, a_scene_can_be_destroyed_under_waiting_flows) {
    journal notes;
    const auto popup = at("m_mover").add<recorder>(notes);
    const engine::flow waiting = engine::start(wait_inside(popup, &notes));
    // Called but not started. Starting it after the reload must add no second guard line to the
    // journal.
    auto never_started = popup->wait_for_ever();
    // The step below takes this flow past the first of its two waits, so the scene goes while it
    // is at the second. The one started just before the reload is a wait behind it.
    engine::start(use_after_a_frame(popup));
    step();
    notes.clear();
    popup->set_enabled(false);
    engine::start(use_after_a_frame(popup));
    reload();
    engine::start(std::move(never_started));
    step();

    EXPECT_FALSE(waiting.is_running());
    // The awaited task unwinds before the one that awaits it, so the inner guard comes first. That
    // "went on" is absent shows the wait was ended, not completed.
    EXPECT_THAT(notes, ElementsAre("disable", "guard of m_mover", "outer guard", "destroy"));
    EXPECT_THAT(engine::log::take_faults(), ElementsAre(HasSubstr("use of an object that is gone")));
}

TEST_F(flows, a_node_ends_its_flows_when_a_parent_is_hidden_but_keeps_its_own_flag) {
    const engine::node row = add_rows(1)[0];
    // No frame is stepped in this test, so the ten seconds cannot run out and only hiding the
    // parent can end the flow.
    const engine::flow owned = row.start(wait_for<engine::wait_seconds>(10));
    at("m_list").set_active(false);
    EXPECT_FALSE(owned.is_running());
    EXPECT_TRUE(row.is_active());
    EXPECT_FALSE(row.is_active_in_scene());
}

TEST_F(flows, what_is_kept_survives_a_change_of_scene) {
    const engine::node kept = at("m_first");
    const engine::node lost = at("m_second");
    kept.keep_across_scenes();
    reload();
    EXPECT_TRUE(kept.is_active_in_scene());
    EXPECT_FALSE(lost);
}

TEST_F(flows, an_exception_ends_only_its_own_flow) {
    const engine::flow other = engine::start(wait_for<engine::wait_seconds>(1));
    const engine::flow failing = engine::call_later(0, [] { throw std::runtime_error("oops"); });
    step();
    EXPECT_FALSE(failing.is_running());
    EXPECT_TRUE(other.is_running());
    EXPECT_THAT(engine::log::take_faults(), ElementsAre(HasSubstr("oops")));
}

TEST_F(flows, game_time_is_scaled_and_clamped_and_real_time_is_not) {
    const engine::flow game = engine::start(wait_for<engine::wait_seconds>(1));
    const engine::flow real = engine::start(wait_for<engine::wait_real_seconds>(1));
    engine::clock::set_time_scale(0);
    run(1.1);
    EXPECT_FALSE(real.is_running());
    engine::clock::set_time_scale(1);
    // The long frame counts as 1/3 second of game time, and the stopped clock gave none before it.
    // The flow still needs about 0.667 seconds, which the run of 0.7 covers.
    away(3600);
    EXPECT_NEAR(engine::clock::delta(), 1.0 / 3, 1e-6);
    EXPECT_NEAR(engine::clock::real_delta(), 3600, 0.1);
    EXPECT_TRUE(game.is_running());
    run(0.7);
    EXPECT_FALSE(game.is_running());
}

TEST_F(flows, a_missing_child_names_the_template_and_the_child) {
    engine::label(at("m_list/m_nothing")).set_text("harmless");
    EXPECT_THAT(engine::log::take_faults(), ElementsAre("template tests/workbench has no child m_list/m_nothing"));
}

TEST_F(flows, a_list_made_in_turn_makes_some_at_once_and_the_rest_a_few_in_each_frame_after) {
    std::vector<int> made;
    // The limit is on the size of the shared vector, not on what one maker adds, so items from an
    // earlier filling count too. Returning false says that nothing is left to make.
    const auto up_to = [&made](int count) {
        return [&made, count] {
            if (std::ssize(made) >= count)
                return false;
            made.push_back(static_cast<int>(made.size()));
            return true;
        };
    };
    engine::in_turn list;
    // Three at once, then two a frame: 5, 7, and 8, where the maker refuses the next. A further
    // frame changes nothing.
    list.make(3, 2, up_to(8));
    EXPECT_EQ(made.size(), 3U);
    std::vector<std::size_t> per_frame;
    for (int frame = 0; frame < 4; ++frame)
        step(), per_frame.push_back(made.size());
    EXPECT_THAT(per_frame, ElementsAre(5, 7, 8, 8));
    EXPECT_FALSE(list.is_making());
    EXPECT_EQ(made, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));

    // A second filling ends the first; `finish` makes the rest at once.
    made.clear();
    list.make(1, 1, up_to(100));
    // The first filling leaves one item and must stop there: the step then gives 2, where both
    // running would give 3.
    list.make(0, 1, up_to(4));
    step();
    EXPECT_EQ(made.size(), 2U);
    list.finish();
    EXPECT_EQ(made.size(), 4U);
    EXPECT_FALSE(list.is_making());

    // Made after a frame, the first frame after makes none, however many the others make.
    made.clear();
    list.make(0, 2, engine::in_turn::after_a_frame(up_to(5), 2));
    per_frame.clear();
    for (int frame = 0; frame < 4; ++frame)
        step(), per_frame.push_back(made.size());
    EXPECT_THAT(per_frame, ElementsAre(0, 2, 4, 5));

    // With an owner, the frames after end when it leaves the scene.
    made.clear();
    list.make(1, 1, up_to(10), at("m_list"));
    at("m_list").set_active(false);
    step();
    EXPECT_EQ(made.size(), 1U);
    EXPECT_FALSE(list.is_making());
    at("m_list").set_active(true);

    // Held, the frames after make nothing until it lets go; `finish` makes the rest all the same.
    made.clear();
    bool held = true;
    list.hold_while([&held] { return held; });
    list.make(1, 2, up_to(9));
    per_frame.clear();
    for (int frame = 0; frame < 4; ++frame) {
        // Set before the step, so frames 0 and 1 stay at the one item made at once, and frames 2
        // and 3 add two each.
        held = frame < 2;
        step(), per_frame.push_back(made.size());
    }
    EXPECT_THAT(per_frame, ElementsAre(1, 1, 3, 5));
    held = true;
    list.finish();
    EXPECT_EQ(made.size(), 9U);
}

} // namespace

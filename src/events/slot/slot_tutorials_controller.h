#pragma once

#include "events/big/big_event_tutorials_controller_base.h"

namespace orvanta::slot {

class slot_event_controller;

/// Leads a player through the slot event the first time: the tasks, a claim, a spin, a cell of the safe, a milestone,
/// the prizes list and the shop. Its stage is kept by `big_events_api`, so a step that the player leaves is played
/// again from its start at the next opening. Meanwhile the round plays the configuration's scripted spins.
class slot_tutorials_controller : public big_event_tutorials_controller_base {
public:
    explicit slot_tutorials_controller(slot_event_controller& window) : m_window(window) {}

    static int current_stage();
    static void set_stage(int stage);
    static bool is_finished();

    /// The step that runs, -1 for none; for the tests.
    int running_step() const { return m_running_step; }

private:
    void on_enable() override;
    void on_disable() override;
    engine::task<> run_tutor_logic();
    engine::task<> begin_step(int step, const char* name, int message, engine::node target, bool with_tint);
    engine::task<> end_step(int step, int message, int next_stage, bool fade_all);
    engine::task<> point_at(engine::button target, int direction, engine::vec2 offset, bool hold_button = false);
    void finish() const;

    slot_event_controller& m_window;
    int m_running_step = -1;
};

} // namespace orvanta::slot

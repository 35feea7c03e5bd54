#pragma once

#include "events/big/big_event_tutorials_controller_base.h"

namespace orvanta::slot {

class slot_event_controller;

/// Leads a player through the slot event the first time: the tasks, a claim, a spin, a cell of the safe, a milestone,
/// the prizes list and the shop. Its stage is kept by `big_events_api`, so a step that the player leaves is played
/// again from its start at the next opening. Meanwhile the round plays the configuration's scripted spins.
class slot_tutorials_controller : public big_event_tutorials_controller_base {
public:
    explicit slot_tutorials_controller(slot_event_controller& window);

    static int current_stage() { return big_event_tutorials_controller_base::current_stage(big_event_type::slot); }
    static bool is_finished() { return big_event_tutorials_controller_base::is_finished(big_event_type::slot); }

private:
    void stop_auto_play() override;
    /// The safe's step: it comes out of a spin that auto-spin may have started, and lets that one finish.
    engine::task<> run_own_step(tutorial_step step) override;

    slot_event_controller& m_slot_window;
};

} // namespace orvanta::slot

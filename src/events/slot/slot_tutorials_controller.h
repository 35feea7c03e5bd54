#pragma once

#include "events/big/big_event_tutorials_controller_base.h"

namespace orvanta::slot {

class slot_event_controller;

/// Leads a player through the slot event the first time: the tasks, a claim, a spin, a cell of the safe, a milestone,
/// the prizes list and the shop. Its stage is kept by `big_events_api`, so a step that the player leaves is played
/// again from its start at the next opening. Meanwhile the round plays the configuration's scripted spins.
class slot_tutorials_controller : public big_event_tutorials_controller_base {
public:
    explicit slot_tutorials_controller(slot_event_controller& window)
        : big_event_tutorials_controller_base(big_event_type::slot), m_window(window) {}

    static int current_stage() { return big_event_tutorials_controller_base::current_stage(big_event_type::slot); }
    static bool is_finished() { return big_event_tutorials_controller_base::is_finished(big_event_type::slot); }

private:
    void on_enable() override;
    const big_event_data_provider_base* round() const override;
    void stop_auto_play(int step) override;
    engine::node message_subject(engine::node target) const override;
    void on_finished() const override;
    engine::task<> run_tutor_logic();

    slot_event_controller& m_window;
};

} // namespace orvanta::slot

#pragma once

#include "events/big/big_event_tutorials_controller_base.h"

namespace orvanta::dice {

class dice_event_controller;

/// Leads a player through the dice event the first time: the tasks, a claim, a roll, a milestone, the prizes list and
/// the shop. Meanwhile the round plays the configuration's scripted rolls, and the hand is the dice hand.
class dice_tutorials_controller : public big_event_tutorials_controller_base {
public:
    /// The dice hand, which points through the lesson; the kinds' table hands it to the base.
    static constexpr auto c_dice_cursor_sprite = "art/dice/dice_hand";

    explicit dice_tutorials_controller(dice_event_controller& window);

    static int current_stage() { return big_event_tutorials_controller_base::current_stage(big_event_type::dice); }
    static bool is_finished() { return big_event_tutorials_controller_base::is_finished(big_event_type::dice); }

private:
    void stop_auto_play() override;

    dice_event_controller& m_dice_window;
};

} // namespace orvanta::dice

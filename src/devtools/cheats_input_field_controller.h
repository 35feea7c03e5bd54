#pragma once

#include "foundation/ui/window_controller.h"

#include <functional>
#include <string>

namespace orvanta {

/// Asks a developer for a value. It only hands over the text: the cheat that asked reads it.
class cheats_input_field_controller : public window_controller {
public:
    static constexpr auto c_template = "ui/devtools/cheats_input_field";

    /// `on_result` gets the text on the done button, and the empty text on the close button or the backdrop, at the
    /// tap itself. Ends once the popup is hidden.
    engine::task<> show_and_wait(std::string title, std::function<void(const std::string&)> on_result);

private:
    engine::text_input m_input_field = bind("m_input_field");
    engine::button m_done = bind("m_done");
    engine::button m_close_button = bind("m_close");
    engine::label m_title = bind("m_title");
};

/// The first window of core-event cheats: the forced event, its rank and duration, and a few resets. The cheats
/// menu does all of it and more, so nothing in the game opens this one.
class cheats_events_controller : public window_controller {
public:
    static constexpr auto c_template = "ui/devtools/cheats_events";

    engine::task<> show_and_wait();

    /// "Forced event: No", or the world and its seconds.
    static std::string forced_event_text();
    /// The forced rank goes from -1 (none) to 100.
    static void change_forced_rank(int step);
    /// Forces the core event of a world (100 is the tutorial's) from now on.
    static void force_event(int world);
    /// How long a forced event lasts; a world of it that the player is in ends with it.
    static void set_forced_duration(std::int64_t seconds);
    /// The current world's goal rewards, points and best rank start over.
    static void reset_event_rewards();
    static void clear_bought_offers();
    /// With no start of the tutorial event, no core event is scheduled.
    static void remove_tutorial_event();

private:
    /// The world of the forced event, entered before the event was forced again or given another length, ends when
    /// the forced event does.
    static void fit_event_world_to_forced_event();

    void on_update() override;
    void bind_buttons();

    engine::button m_close_button = bind("m_close");
    engine::label m_forced_event_text = bind("m_forced_event_text");
    engine::label m_force_event_rank_text = bind("m_force_event_rank_text");
};

} // namespace orvanta

#pragma once

#include "engine/task.h"
#include "engine/widgets.h"
#include "events/big/big_events_api.h"
#include "foundation/ui/window_controller.h"

#include <cstdint>
#include <string>
#include <utility>

namespace orvanta {

/// The entry popup of a big event, which the main screen shows once a round and its side button opens. While the
/// event runs it counts down to its end and leads into its window; while it is only announced it counts down to the
/// start. On a player's very first entry the tutorial hand points at the way in, and nothing else closes it.
class enter_big_event_controller_base : public window_controller {
public:
    using big_event_type = big_events_api::big_event_type;
    static constexpr float c_show_tutor_delay = 0.2f;

    engine::task<> show_and_wait();

    /// The event is running and its tutorial has not begun.
    bool tutor_available() const;
    /// "Ends in 01d 05h", "Begins in 00m 59s ".
    static std::string timer_text(bool active, std::int64_t seconds);

protected:
    enter_big_event_controller_base();

    virtual big_event_type event_type() const = 0;

private:
    /// Opens the event window, as a flow of its own.
    void show_event_controller();
    void send_event_tutorial_analytics(bool tutorial_state);
    void on_update() override;
    bool is_current() const;
    /// In the moment between the end of this event's announcement and the start of its round.
    bool is_starting() const;
    void on_go();
    engine::task<> show_tutor_delayed();

    engine::button m_close_button = bind("m_close");
    engine::button m_go_to_button = bind("m_go_to_button");
    engine::label m_event_end_time = bind("m_event_end_time");
    engine::node m_anounce_root = bind("m_anounce_root");
    engine::node m_active_root = bind("m_active_root");
    bool m_has_tutor = false;
    bool m_has_schedule_moved_to_other_event = false;
    bool m_need_wait = false;
    /// Announced in this opening; cleared once the popup has turned into the running one.
    bool m_was_announced = false;
    /// What the timer shows: whether the event runs, and its seconds left or to go.
    using shown_timer = std::pair<bool, std::int64_t>;
    shown_timer m_shown_timer{false, -1};
};

/// Opens the window of that big event and ends when it has closed.
engine::task<> open_big_event_window(big_events_api::big_event_type type);
/// Whether the window of that big event is open.
bool is_big_event_window_open(big_events_api::big_event_type type);
/// Whether the entry popup of that big event is open.
bool is_big_event_entry_shown(big_events_api::big_event_type type);
/// Shows the entry popup of that big event and ends when it has closed.
engine::task<> show_big_event_entry(big_events_api::big_event_type type);

class enter_slot_event_controller : public enter_big_event_controller_base {
public:
    static constexpr auto c_template = "ui/events/big/enter_slot_event";

private:
    big_event_type event_type() const override { return big_event_type::slot; }
};

class enter_dice_event_controller : public enter_big_event_controller_base {
public:
    static constexpr auto c_template = "ui/events/big/enter_dice_event";

private:
    big_event_type event_type() const override { return big_event_type::dice; }
};

} // namespace orvanta

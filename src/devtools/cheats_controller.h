#pragma once

#include "engine/clock.h"
#include "events/big/big_events_api.h"
#include "foundation/ui/window_controller.h"

#include <functional>
#include <string>
#include <vector>

namespace orvanta {

struct event_schedule_data;

/// The developer's cheats: one list of read-outs and buttons over currencies, worlds, tutorials, the forced core
/// event, the big events' schedule and rounds, ads and notifications. Only a developer build can open it.
///
/// - the rows, built anew at each opening so that every label and action sees the current documents
///   (cheats_rows.cpp); each row is named "m_row_N" after its place in the list
/// - the big-event cheats, which the rows call and tests can call directly (big_event_cheats.cpp)
class cheats_controller : public window_controller {
public:
    using big_event_type = big_events_api::big_event_type;
    static constexpr auto c_template = "ui/devtools/cheats";

    /// Ends after the window has closed.
    engine::task<> show_and_wait();

    // Rows. A label is asked again every frame.
    void add_text(std::function<std::string()> get_text_func);
    void add_tiny_text(std::function<std::string()> get_text_func);
    void add_button(std::function<std::string()> get_text_func, std::function<void()> on_click);
    void add_empty_space();

    // The big events. `utc` is a date of the device's clock.
    static void force_start_big_event(big_event_type type, engine::date_time utc);
    /// Moves the first big-event schedule entry there, for this run only.
    static void set_big_event_time(big_event_type type, engine::date_time utc);
    static void force_end_big_event_in_1m(big_event_type type);
    /// The event's window takes the live round at its next opening.
    static void reset_event_window(big_event_type type);
    /// Stores a finished round's result with the player at `final_rank`, for the leaderboard's reward popup.
    static void trigger_leaderboard_reward_cheat(big_event_type type, int final_rank, bool force_no_reward);
    /// The first entry of the big events' schedule, which the schedule cheats change in memory.
    static event_schedule_data& first_big_event_entry();

private:
    struct row {
        engine::label text;
        std::function<std::string()> get_text_func;
    };

    void build_rows();
    void add_currency_rows();
    void add_event_rows();
    void add_big_event_rows();
    void add_big_event_rows_of(big_event_type type);
    void add_reset_rows();
    /// A button that asks for a number; the menu stays open behind the question.
    void add_input_button(std::string label, std::string title, std::function<void(const std::string&)> on_result);
    engine::node add_row(const engine::node& row_template, std::function<std::string()> get_text_func);
    void on_update() override;

    engine::node m_button_item_template = bind("m_button_item_template");
    engine::node m_text_item_template = bind("m_text_item_template");
    engine::node m_tiny_text_item_template = bind("m_tiny_text_item_template");
    engine::node m_empty_space_item_template = bind("m_empty_space_item_template");
    engine::button m_close_button = bind("m_close");
    std::vector<engine::node> m_game_object_list;
    std::vector<row> m_rows;
};

} // namespace orvanta

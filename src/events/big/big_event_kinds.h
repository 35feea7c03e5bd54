#pragma once

#include "economy/event_schedule.h"
#include "engine/task.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <string_view>
#include <vector>

namespace orvanta {

namespace mmp {
struct minigame_reports;
}
class big_event_data_provider_base;
class config;
struct slot_shop_pack;

/// The names by which an event's round knows its own chips, packs, analytics group and texts.
struct big_event_names {
    const char* chip_item_id;
    const char* payer_pack_4_id;
    const char* non_payer_pack_4_id;
    const char* shop_pack_id_prefix;
    const char* shop_ads_pack_id;
    const char* action_group;
    /// How the keys of the event's own texts begin: "SLOT_" or "DICE_".
    const char* text_prefix;
    const char* coupon_title_key;
    const char* coupon_banner_key;
    /// The other name that the event's own tables give its energy ("dice"); null where they call it "energy" only.
    const char* energy_alias_item_id;
};

/// How the event's rounds are made, and what is done to its saved round while no provider holds it.
struct big_event_round_factory {
    /// The live round: the saved one, or a new one that starts then. The lesson's scripted plays come first in it
    /// when they are allowed.
    std::unique_ptr<big_event_data_provider_base> (*make_live)(std::int64_t start_time, bool allow_scripted_plays);
    /// A round that only shows the event's leaderboard outside a round; never saved.
    std::unique_ptr<big_event_data_provider_base> (*make_display_only)();
    bool (*does_state_exist)();
    /// A saved round that has run out: its leaderboard result is captured, its cycle concluded, and it is erased.
    bool (*try_capture_and_erase_expired_state)();
    void (*apply_schedule_duration_to_saved_state)();
};

/// The event's windows, as the main screen, its side button and the developer tools open them.
struct big_event_screens {
    /// Opens the event's window and ends when it has closed.
    engine::task<> (*open_window)();
    bool (*is_window_open)();
    /// Shows the entry popup and ends when it has closed.
    engine::task<> (*show_entry)();
    bool (*is_entry_shown)();
    /// A window that is built already takes the live round again.
    void (*reset_window)();
};

/// Everything that tells one big event from another. The round, its windows and popups are shared; what differs is
/// one row of this table, looked up by the event's type.
struct big_event_kind {
    big_event_type type;
    /// "slot": the schedule, the saved keys, the templates and the pictures name the event by it.
    const char* name;
    /// Where its round is saved, and the template of its rivals.
    const char* state_save_key;
    const char* leaderboard_template_id;
    /// Its model, with the reel strip or the board, the factors and the energy cap.
    const char* model_path;
    big_event_names names;
    const mmp::minigame_reports& reports;
    /// The counted text of its energy: "10 Spins".
    const char* energy_counted_key;
    /// Its button in the main screen's side column.
    const char* side_button_name;
    /// The developer tools' button that wipes its rounds.
    const char* reset_data_label;
    big_event_round_factory round;
    big_event_screens screens;
    /// The picture of the hand that points through the event's tutorial; null for the usual hand.
    const char* tutorial_hand_icon;
};

/// The shipped kinds, in the order of `big_event_type`, then those that tests add.
const std::deque<big_event_kind>& big_event_kinds();
/// The row of a type; null for `undefined` and for a type that no row has.
const big_event_kind* find_big_event_kind(big_event_type type);
/// The row of a type that is known to be a real one.
const big_event_kind& big_event_kind_of(big_event_type type);
/// For tests only: a kind that the game does not ship, with a type past the enumerators. Its schedule's half is
/// added with it.
void add_big_event_kind_for_tests(const big_event_kind& kind, const big_event_schedule_kind& schedule);

} // namespace orvanta

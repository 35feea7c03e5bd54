#pragma once

#include "economy/event_schedule.h"

#include <span>
#include <string_view>

namespace orvanta {

namespace mmp {
struct minigame_reports;
}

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
    /// The picture of the hand that points through the event's tutorial; null for the usual hand.
    const char* tutorial_hand_icon;
};

/// The shipped kinds, in the order of `big_event_type`.
std::span<const big_event_kind> big_event_kinds();
/// The row of a type; null for `undefined`.
const big_event_kind* find_big_event_kind(big_event_type type);
/// The row of a type that is known to be a real one.
const big_event_kind& big_event_kind_of(big_event_type type);

} // namespace orvanta

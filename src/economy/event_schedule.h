#pragma once

#include "app/config/event_schedule.h"
#include "engine/clock.h"

#include <deque>

namespace orvanta {

/// The kinds of big event. `undefined` while none runs.
enum class big_event_type { undefined, slot, dice };

class config;
struct free_reward_user_data;

/// What the economy and the shop know of a kind of big event: the low half of the big events' table, whose rest (the
/// rounds, the windows, the texts) is in events/big/big_event_kinds.h.
struct big_event_schedule_kind {
    big_event_type type;
    /// The name by which the schedule lists it.
    const char* name;
    /// The kind played in its place while it is switched off; `undefined` for none.
    big_event_type fallback;
    /// The energy of a free reward while it runs; null for the settings' default.
    int free_reward_user_data::* free_reward_energy;
    /// The store's products of its packs and offers are named so at first: "slot".
    const char* store_product_prefix;
    /// The analytics group of what is bought and spent in it: "event slot".
    const char* action_group;
    /// Its energy as a reward: the item's name, the title's key and the picture.
    const char* energy_item_name;
    const char* energy_title_key;
    const char* energy_icon;
};

/// The shipped kinds, in the order of `big_event_type`, then those that tests add.
const std::deque<big_event_schedule_kind>& big_event_schedule_kinds();
/// The kind of a type; null for `undefined` and for a type that no row has.
const big_event_schedule_kind* find_big_event_schedule_kind(big_event_type type);
/// For tests only: a kind that the game does not ship, with a type past the enumerators.
void add_big_event_schedule_kind_for_tests(const big_event_schedule_kind& kind);

/// A core event with its dates.
struct scheduled_event {
    engine::date_time start_time;
    engine::date_time end_time;
    int world_index = 0;
};

} // namespace orvanta

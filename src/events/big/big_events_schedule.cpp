/*
 * Answers timing questions about the current and the announced big event, tracks whether its entry
 * banner was shown, and adjusts saved rounds when the configured schedule changes. Banner state
 * lives in two places: a session flag that answers while the event is announced, and the current
 * data provider's state once it runs. The two adjusting methods compare the config with a
 * remembered value, the last seen duration of a type or the last known start hour, and then store
 * the new value as the baseline for the next call.
 */
#include "events/big/big_events_api.h"

#include "app/config/big_event_settings.h"
#include "app/config/config.h"
#include "app/save/application.h"
#include "app/time/network_time.h"
#include "economy/logic.h"
#include "events/big/big_event_data_provider_base.h"
#include "events/big/big_event_kinds.h"
#include "foundation/data/data_tree.h"
#include "foundation/data/value_range.h"
#include "foundation/util/debug.h"
#include "platform/preferences.h"

#include <algorithm>
#include <cstdlib>
#include <ranges>

namespace orvanta {
namespace {

constexpr auto c_last_known_schedule_utc_hours_key = "BIG_EVENTS_LAST_KNOWN_UTC_HOURS";

/// Far beyond any real start, and far from overflowing when moved.
constexpr std::int64_t c_latest_start_time = std::int64_t{1} << 50;

engine::date_time now() {
    return network_time::instance().get_time();
}

/// Moves the start of the round saved under `key`. A round that cannot be read is left as it is.
void shift_start_time_in_memory(const std::string& key, std::int64_t delta_seconds) {
    // An empty string means there is no round to move, so it is passed over without an error in
    // the log.
    const std::string saved = platform::preferences().get_string(key);
    if (saved.empty())
        return;
    // The text is written back only after parsing, lookup and the range check have all passed, so
    // a failure in one of them leaves the stored round untouched.
    try {
        data_tree round = data_tree::from_json(saved);
        round.require(data_tree::kind::object);
        // The last member of a name is the one that counts, as in `data_tree::find`.
        auto members = round.children | std::views::reverse;
        // The iterator points into the round's own children, so assigning through it replaces that
        // member in place and the others are written back with it.
        const auto start = std::ranges::find(members, "start_time", &data_tree::name);
        if (start == members.end())
            throw format_error("it has no start_time");
        const std::int64_t moved = start->as_integer(-c_latest_start_time, c_latest_start_time) + delta_seconds;
        *start = data_tree{.type = data_tree::kind::integer, .name = "start_time", .integer = moved};
        platform::preferences().set_string(key, round.to_json(false));
    } catch (const format_error& failure) {
        debug::error("big_events_api: the round of {} cannot be moved: {}", key, failure.what());
    }
}

} // namespace

std::int64_t big_events_api::current_event_time_left_sec() const {
    return static_cast<std::int64_t>(logic::get_big_event_time_left_sec(now()));
}

// The cast drops any fraction of a second, so 0.4 s before the start already reads as 0, which
// is_event_announce_active takes as no longer announced.
std::int64_t big_events_api::current_event_time_to_start_sec() const {
    return static_cast<std::int64_t>(logic::get_big_event_time_to_start(now()));
}

bool big_events_api::is_event_announce_active(big_event_type type) const {
    const config& settings = config::current();
    const common_data& common = application::common();
    // One enabled kind is enough to pass this check, whichever type was asked about.
    const auto is_enabled = [](const big_event_kind& kind) { return logic::is_big_event_enabled(kind.type); };
    if (!settings.big_events_use_announcement_logic || std::ranges::none_of(big_event_kinds(), is_enabled))
        return false;
    if (common.tutorial || common.event_tutorial || common.investors_tutorial)
        return false;
    const big_event_kind* kind = find_big_event_kind(type);
    if (!kind || logic::get_active_big_event_type() != big_event_type::undefined ||
        logic::get_scheduled_big_event_type_to_announce() != type)
        return false;
    const std::int64_t time_to_start = current_event_time_to_start_sec();
    // Both ends are exclusive: with a notice of 3600 s, 3600 is too early, 3599 is announced and 0
    // is not.
    return time_to_start > 0 && time_to_start < settings.big_event(kind->name).notice_s;
}

bool big_events_api::was_enter_banner_shown(big_event_type type) {
    // Before the start the session flag answers; afterwards the provider does, and with no
    // provider the banner counts as not shown.
    if (is_event_announce_active(type))
        return was_enter_banner_showed_this_session;
    if (current_event_type() == big_event_type::undefined)
        return false;
    const big_event_data_provider_base* provider = get_current_data_provider();
    return provider && provider->base_state().enter_banner_shown;
}

void big_events_api::mark_enter_banner_shown() {
    set_enter_banner_shown(true);
}

void big_events_api::reset_enter_banner_shown_mark() {
    set_enter_banner_shown(false);
}

void big_events_api::set_enter_banner_shown(bool shown) {
    // Set even when no event is running, which is how the showing of an announced event is
    // remembered. A reset takes the same path and so clears both places.
    was_enter_banner_showed_this_session = shown;
    if (current_event_type() == big_event_type::undefined)
        return;
    if (big_event_data_provider_base* provider = get_current_data_provider())
        provider->mark_enter_banner_shown(shown);
}

// A cycle that was over under the old duration must not open again because the new one is longer.
void big_events_api::reconcile_cycles_after_duration_change() {
    for (const big_event_kind& kind : big_event_kinds()) {
        const big_event_type type = kind.type;
        const event_schedule_data* entry = config::current().events_schedule.get_event_data(name_of(type));
        if (!entry)
            continue;
        apply_schedule_duration_to_round(type);
        big_event_type_record& record = get_type_record(type);
        // A record without a positive duration is treated as played under the legacy one.
        const std::int64_t old_hours = record.last_seen_duration_h > 0
                                           ? record.last_seen_duration_h
                                           : big_events_constants::c_legacy_event_duration_h;
        if (get_event_play_count(type) > 0 && entry->duration_h != old_hours) {
            const std::int64_t start = logic::get_big_event_start_time(now());
            // With an old duration of 48 h and a start 50 h ago, 172800 < 180000 holds and the
            // cycle is closed, though a new duration of 72 h would leave it 22 h more. A negative
            // start closes nothing.
            if (start >= 0 && old_hours * helpers::c_hour < network_time::now_seconds() - start) {
                // The reward capture comes before the conclusion, and a type that still has a
                // saved event is not concluded here.
                ensure_leaderboard_reward_captured(type);
                if (!has_saved_event(type))
                    get_type_record(type).conclude(start);
            }
        }
        // Stored even when nothing was closed, so the next call compares with this duration. Types
        // without a schedule entry were skipped above and keep their old value.
        get_type_record(type).last_seen_duration_h = entry->duration_h;
        save_type_record(type);
    }
}

// A running round stays where the schedule puts it when the schedule's hour moves, instead of ending early or making
// room for a second one.
void big_events_api::realign_saved_start_times_with_schedule() {
    const auto& schedule = config::current().events_schedule.big_events_schedule;
    if (schedule.empty())
        return;
    // The first entry's hour stands for the whole schedule: one shift is applied to the saved
    // round of every kind.
    const std::int64_t hours = schedule.front().utc_hours;
    platform::preferences_store& store = platform::preferences();
    if (store.has_key(c_last_known_schedule_utc_hours_key)) {
        // A stored hour beyond belief moves nothing; it is checked before any sum, which it could overflow.
        const std::int64_t known = store.get_int(c_last_known_schedule_utc_hours_key);
        const bool is_believable = known >= -value_range::c_small_limit && known <= value_range::c_small_limit;
        // A move from hour 8 to hour 10 gives 2 * 3600 = 7200 s, added to each saved start; a move
        // to an earlier hour gives a negative shift.
        if (const std::int64_t delta = is_believable ? (hours - known) * helpers::c_hour : 0; delta != 0)
            for (const big_event_kind& kind : big_event_kinds())
                shift_start_time_in_memory(kind.state_save_key, delta);
    }
    // Written after the shifts, so a second call finds a difference of 0. With no stored hour, or
    // one out of range, this only sets the baseline.
    store.set_int(c_last_known_schedule_utc_hours_key, hours);
}

} // namespace orvanta

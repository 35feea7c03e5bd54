#include "events/big/big_events_api.h"

#include "app/config/config.h"
#include "app/save/application.h"
#include "app/time/network_time.h"
#include "economy/logic.h"
#include "platform/preferences.h"

namespace orvanta {
namespace {

constexpr auto c_last_known_schedule_utc_hours_key = "BIG_EVENTS_LAST_KNOWN_UTC_HOURS";

engine::date_time now() {
    return network_time::instance().get_time();
}

} // namespace

std::int64_t big_events_api::current_event_time_left_sec() const {
    return static_cast<std::int64_t>(logic::get_big_event_time_left_sec(now()));
}

std::int64_t big_events_api::current_event_time_to_start_sec() const {
    return static_cast<std::int64_t>(logic::get_big_event_time_to_start(now()));
}

bool big_events_api::is_event_announce_active(big_event_type type) const {
    const config& settings = config::current();
    const common_data& common = application::common();
    if (!settings.big_events_use_announcement_logic || !(settings.use_slot_event || settings.use_dice_event))
        return false;
    if (common.tutorial || common.event_tutorial || common.investors_tutorial)
        return false;
    if (type == big_event_type::undefined || logic::get_active_big_event_type() != big_event_type::undefined ||
        logic::get_scheduled_big_event_type_to_announce() != type)
        return false;
    const std::int64_t time_to_start = current_event_time_to_start_sec();
    return time_to_start > 0 &&
           time_to_start < (type == big_event_type::slot ? settings.slot_notice_s : settings.dice_notice_s);
}

bool big_events_api::was_enter_banner_shown(big_event_type type) const {
    return is_event_announce_active(type) && was_enter_banner_showed_this_session;
}

// A cycle that was over under the old duration must not open again because the new one is longer.
void big_events_api::reconcile_cycles_after_duration_change() {
    for (const big_event_type type : c_types) {
        const event_schedule_data* entry = config::current().events_schedule.get_event_data(name_of(type));
        if (!entry)
            continue;
        big_event_type_record& record = get_type_record(type);
        const std::int64_t old_hours = record.last_seen_duration_h > 0
                                           ? record.last_seen_duration_h
                                           : big_events_constants::c_legacy_event_duration_h;
        if (get_event_play_count(type) > 0 && entry->duration_h != old_hours) {
            const std::int64_t start = logic::get_big_event_start_time(now());
            const bool was_over = start >= 0 && old_hours * helpers::c_hour < network_time::now_seconds() - start;
            if (was_over && !platform::preferences().has_key(round_key(type)))
                record.concluded_cycle_start_time = start;
        }
        record.last_seen_duration_h = entry->duration_h;
        save_type_record(type);
    }
}

// The hour is kept so that a provider can move its saved round when the schedule moves.
void big_events_api::realign_saved_start_times_with_schedule() {
    if (const auto& schedule = config::current().events_schedule.big_events_schedule; !schedule.empty())
        platform::preferences().set_int(c_last_known_schedule_utc_hours_key, schedule.front().utc_hours);
}

} // namespace orvanta

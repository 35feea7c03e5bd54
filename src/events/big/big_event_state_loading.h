/*
 * Reads a big event's stored round, gives none for blank or null text, has out-of-range values
 * mended, then applies the schedule's present duration and stores the round again when that
 * changes it.
 */
#pragma once

#include "app/save/stored_record.h"
#include "events/big/big_event_data_provider_base.h"
#include "foundation/data/value_range.h"

#include <string_view>

namespace orvanta {

template <class State>
std::optional<State> big_event_data_provider_base::load_and_sync_saved_state(const std::string& save_key,
                                                                             const big_event_round_sources& sources) {
    platform::preferences_store& store = sources.store();
    const std::string text = store.get_string(save_key);
    if (std::string_view(text).find_first_not_of(" \t\r\n") == std::string_view::npos ||
        text.find_first_not_of(" \t\r\n") == text.find("null"))
        return std::nullopt;
    const std::int64_t now = sources.now();
    std::optional<State> state = stored_record::load_mended<State>(
        save_key,
        [now, scheduled = sources.schedule->scheduled_start()](State& read) {
            // The two results are added, not joined with ||, so that bound_counts still runs when
            // limit_all has already changed something; either change makes the result true.
            return (value_range::limit_all(read, value_range::c_large_limit) + read.bound_counts(now, scheduled)) > 0;
        },
        store);
    if (state && state->apply_schedule_duration(now, sources.schedule->duration_h())) {
        state->prepare_for_save();
        stored_record::save(save_key, *state, store);
    }
    return state;
}

} // namespace orvanta

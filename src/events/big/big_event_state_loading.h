#pragma once

#include "app/save/stored_record.h"
#include "app/time/network_time.h"
#include "economy/logic.h"
#include "events/big/big_event_data_provider_base.h"
#include "foundation/data/value_range.h"

#include <string_view>

namespace orvanta {

template <class State>
std::optional<State> big_event_data_provider_base::load_and_sync_saved_state(const std::string& save_key,
                                                                             std::int64_t now) {
    const std::string text = platform::preferences().get_string(save_key);
    if (std::string_view(text).find_first_not_of(" \t\r\n") == std::string_view::npos ||
        text.find_first_not_of(" \t\r\n") == text.find("null"))
        return std::nullopt;
    std::optional<State> state = stored_record::load_mended<State>(save_key, [now](State& read) {
        const std::int64_t scheduled = logic::get_big_event_start_time(network_time::instance().get_time());
        return (value_range::limit_all(read, value_range::c_large_limit) + read.bound_counts(now, scheduled)) > 0;
    });
    if (state && state->apply_schedule_duration(now)) {
        state->prepare_for_save();
        stored_record::save(save_key, *state);
    }
    return state;
}

} // namespace orvanta

#pragma once

#include "app/save/stored_record.h"
#include "app/time/network_time.h"
#include "events/big/big_event_data_provider_base.h"

#include <string_view>

namespace orvanta {

template <class State>
std::optional<State> big_event_data_provider_base::load_and_sync_saved_state(const std::string& save_key) {
    const std::string text = platform::preferences().get_string(save_key);
    if (std::string_view(text).find_first_not_of(" \t\r\n") == std::string_view::npos ||
        text.find_first_not_of(" \t\r\n") == text.find("null"))
        return std::nullopt;
    std::optional<State> state = stored_record::load<State>(save_key);
    if (state && state->apply_schedule_duration(network_time::now_seconds())) {
        state->prepare_for_save();
        stored_record::save(save_key, *state);
    }
    return state;
}

} // namespace orvanta

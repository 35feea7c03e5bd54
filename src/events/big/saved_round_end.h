#pragma once

#include "events/big/big_event_state.h"
#include "platform/preferences.h"

#include <cstdint>
#include <optional>
#include <string>

namespace orvanta {

/// When a round that lies saved, with no provider holding it, ends. The main screen asks once a second whether it has
/// ended; the answer is kept from the last reading of the round, and its JSON is read again only once the saved text
/// or the schedule's length of its event has changed, or the end has come.
class saved_round_end {
public:
    /// False only when the text saved under `key` in `store` and the schedule's `schedule_hours` are those of the
    /// last reading, and its end is still to come at `now`.
    static bool may_have_ended(const std::string& key, std::int64_t now, std::int64_t schedule_hours,
                               platform::preferences_store& store = platform::preferences());
    /// After `state` was read from `key` and found running; the text is the one saved there now.
    static void remember(const std::string& key, const big_event_state_base& state, std::int64_t schedule_hours,
                         platform::preferences_store& store = platform::preferences());
    /// The end kept for `key`, if any.
    static std::optional<std::int64_t> remembered(const std::string& key);
};

} // namespace orvanta

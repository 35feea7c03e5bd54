/*
 * Keeps the last reading of each saved round in memory, by its key, so that asking whether the
 * round has ended needs no parsing while nothing has changed. A caller that gets true reads the
 * round itself and, if it still runs, calls remember.
 */
#include "events/big/saved_round_end.h"

#include "engine/per_run.h"
#include "platform/preferences.h"

#include <map>

namespace orvanta {
namespace {

struct reading {
    std::string text;
    std::int64_t schedule_hours = 0;
    std::int64_t end = 0;
};

using readings = std::map<std::string, reading, std::less<>>;

readings& kept() {
    return engine::per_run<readings>();
}

} // namespace

bool saved_round_end::may_have_ended(const std::string& key, std::int64_t now, std::int64_t schedule_hours,
                                     platform::preferences_store& store) {
    const auto found = kept().find(key);
    if (found == kept().end())
        return true;
    const reading& last = found->second;
    // With an end of 1000, a `now` of 999 is still answered from memory, while 1000 counts as
    // ended. The two cheap number checks come before the fetch of the saved text.
    if (now >= last.end || schedule_hours != last.schedule_hours || store.get_string(key) != last.text) {
        kept().erase(found);
        return true;
    }
    return false;
}

void saved_round_end::remember(const std::string& key, const big_event_state_base& state, std::int64_t schedule_hours,
                               platform::preferences_store& store) {
    // A start of 400 and a duration of 600 seconds give an end of 1000. An earlier reading under
    // the key is replaced.
    kept()[key] = {.text = store.get_string(key),
                   .schedule_hours = schedule_hours,
                   .end = state.start_time + state.duration_sec()};
}

std::optional<std::int64_t> saved_round_end::remembered(const std::string& key) {
    const auto found = kept().find(key);
    return found == kept().end() ? std::nullopt : std::optional(found->second.end);
}

} // namespace orvanta

/*
 * Keeps one pointer per run to the live events object and uses it to pick the row of the
 * schedule's kinds that applies. The constructor sets the pointer and the destructor clears it.
 */
#include "services/big_event_link.h"

#include "engine/per_run.h"

#include <algorithm>

namespace orvanta {
namespace {

big_event_link*& current() {
    return engine::per_run<big_event_link*>();
}

} // namespace

big_event_link* big_event_link::instance() {
    return current();
}

const big_event_schedule_kind* big_event_link::current_kind() const {
    const std::string name = current_event_name();
    const auto& kinds = big_event_schedule_kinds();
    const auto found = std::ranges::find(kinds, name, &big_event_schedule_kind::name);
    return found == kinds.end() ? nullptr : &*found;
}

const big_event_schedule_kind& big_event_link::energy_kind() {
    const big_event_link* events = instance();
    if (const big_event_schedule_kind* kind = events ? events->current_kind() : nullptr; kind && kind->energy_title_key)
        return *kind;
    // The reverse search takes the last row with an energy title, so the table must hold at least
    // one.
    const auto& kinds = big_event_schedule_kinds();
    return *std::ranges::find_if(kinds.rbegin(), kinds.rend(), [](const auto& kind) { return kind.energy_title_key; });
}

big_event_link::big_event_link() {
    current() = this;
}

big_event_link::~big_event_link() {
    // A later object may have taken the slot over, and its pointer must survive this one's end.
    if (current() == this)
        current() = nullptr;
}

} // namespace orvanta

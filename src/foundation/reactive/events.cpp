/*
 * Sends queued events to the subscribed handlers at each flush and lets a task wait until one of a
 * wanted kind has gone by.
 */
#include "foundation/reactive/events.h"

#include "engine/per_run.h"

namespace orvanta {

events& events::instance() {
    return engine::per_run<events>();
}

void events::late_update() {
    for (const auto& event : std::exchange(m_events, {}))
        on_event.send(*event);
}

engine::task<> events::wait_for(bool (*is_wanted)(const event_base&)) {
    // Declared before `listener`, so the handler that writes to it is detached before it goes.
    bool seen = false;
    subscriptions listener;
    instance().on_event.subscribe(listener, [&](const event_base& event) { seen |= is_wanted(event); });
    co_await engine::wait_until([&] { return seen; });
}

} // namespace orvanta

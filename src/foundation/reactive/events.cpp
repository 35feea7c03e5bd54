#include "foundation/reactive/events.h"

#include "app/context/context.h"

namespace orvanta {

void events::late_update() {
    for (const auto& event : std::exchange(m_events, {}))
        on_event.send(*event);
}

engine::task<> events::wait_for(bool (*is_wanted)(const event_base&)) {
    bool seen = false;
    subscriptions listener;
    context::current().m_events.on_event.subscribe(listener,
                                                   [&](const event_base& event) { seen |= is_wanted(event); });
    co_await engine::wait_until([&] { return seen; });
}

} // namespace orvanta

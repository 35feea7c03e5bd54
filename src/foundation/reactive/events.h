#pragma once

#include "engine/geometry.h"
#include "engine/task.h"
#include "foundation/reactive/stream.h"

#include <functional>
#include <memory>
#include <vector>

namespace orvanta {

/// The input events of one frame: queued while it updates and sent after all updates.
class events {
public:
    /// The game's queue, which the root context holds.
    static events& instance();

    struct event_base {
        virtual ~event_base() = default;
    };
    struct touch_event : event_base {
        explicit touch_event(engine::vec2 at = {}) : position(at) {}
        engine::vec2 position;
    };
    struct begin_touch_event : touch_event {
        using touch_event::touch_event;
    };
    struct end_touch_event : touch_event {
        using touch_event::touch_event;
    };
    struct touching_event : touch_event {
        using touch_event::touch_event;
    };

    stream<event_base> on_event;

    template <std::derived_from<event_base> Event>
    void add_event(Event event) {
        m_events.push_back(std::make_unique<Event>(std::move(event)));
    }
    /// The flush. An event that a handler adds goes out with the next one.
    void late_update();

    /// Waits for the next `Event` on the game's queue.
    template <std::derived_from<event_base> Event>
    static engine::task<> wait() {
        return wait_for([](const event_base& event) { return dynamic_cast<const Event*>(&event) != nullptr; });
    }

private:
    static engine::task<> wait_for(bool (*is_wanted)(const event_base&));

    std::vector<std::unique_ptr<event_base>> m_events;
};

} // namespace orvanta

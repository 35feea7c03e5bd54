#pragma once

#include "engine/event.h"
#include "foundation/reactive/subscriptions.h"

#include <concepts>
#include <utility>

namespace orvanta {

/// Passes a value to its handlers at once, in the order in which they subscribed. Handlers stay with the stream
/// they subscribed to: copying neither shares nor replaces them.
template <class T>
class stream {
public:
    stream() = default;
    stream(const stream&) {}
    stream& operator=(const stream&) { return *this; }

    void send(const T& value) const { m_event.send(value); }

    /// The handler takes the value, or nothing.
    template <class Handler>
    void subscribe(subscriptions& set, Handler handler) const {
        if constexpr (std::invocable<Handler&, const T&>)
            set.add(m_event, std::move(handler));
        else
            set.add(m_event, [handler = std::move(handler)](const T&) mutable { handler(); });
    }

private:
    engine::event<const T&> m_event;
};

class empty_stream : public stream<int> {
public:
    void send() const { stream::send(0); }
};

} // namespace orvanta

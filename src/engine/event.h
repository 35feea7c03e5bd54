#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

using listener_id = std::uint64_t;

/// A list of listeners. An event is a handle: its copies share one list, so a listener can always be removed,
/// even after the event's owner has gone.
template <class... Args>
class event {
public:
    using listener = std::function<void(Args...)>;

    listener_id add(listener action) const {
        m_state->listeners.emplace_back(++m_state->last_id, std::make_shared<listener>(std::move(action)));
        return m_state->last_id;
    }
    void remove(listener_id id) const {
        std::erase_if(m_state->listeners, [id](const auto& entry) { return entry.first == id; });
    }
    void clear() const { m_state->listeners.clear(); }
    std::size_t size() const { return m_state->listeners.size(); }

    /// Calls those who listen now, in the order in which they were added.
    void send(Args... args) const {
        const auto listeners = m_state->listeners;
        for (const auto& entry : listeners)
            (*entry.second)(args...);
    }

private:
    struct state {
        /// Shared with a send under way, which calls the listener itself and not a copy that would forget its state.
        std::vector<std::pair<listener_id, std::shared_ptr<listener>>> listeners;
        listener_id last_id = 0;
    };
    std::shared_ptr<state> m_state = std::make_shared<state>();
};

} // namespace engine

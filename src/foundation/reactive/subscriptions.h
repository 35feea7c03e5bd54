#pragma once

#include "engine/event.h"

#include <functional>
#include <memory>
#include <vector>

namespace orvanta {

/// A pair of actions, one that attaches a handler and one that detaches it. It starts when it is made.
class subscription {
public:
    subscription(std::function<void()> on_start, std::function<void()> on_stop);

    /// Attaches `handler` to an event.
    template <class... Args>
    static subscription to(engine::event<Args...> source, typename engine::event<Args...>::listener handler) {
        auto id = std::make_shared<engine::listener_id>();
        return {[=] { *id = source.add(handler); }, [=] { source.remove(*id); }};
    }

    void start();
    void stop();

private:
    std::function<void()> m_on_start;
    std::function<void()> m_on_stop;
    bool m_started = false;
};

/// The subscriptions of one owner, which pauses, restarts and cancels them together. They end with the set.
/// Handlers are bound to their owner, so a copy of a set is empty.
class subscriptions {
public:
    subscriptions() = default;
    subscriptions(const subscriptions&) {}
    subscriptions& operator=(const subscriptions& other);
    ~subscriptions() { cancel(); }

    void add(subscription item);
    template <class... Args>
    void add(engine::event<Args...> source, typename engine::event<Args...>::listener handler) {
        add(subscription::to(std::move(source), std::move(handler)));
    }

    void start();
    void pause();
    void cancel();
    /// Guards against double taps. The restart comes even if the owner has paused the set again meanwhile.
    void pause_for_seconds(float seconds);

private:
    using list = std::vector<std::shared_ptr<subscription>>;
    std::shared_ptr<list> m_subscription = std::make_shared<list>();
};

} // namespace orvanta

#pragma once

#include "engine/event.h"
#include "engine/node.h"
#include "engine/task.h"
#include "engine/widgets.h"
#include "foundation/reactive/stream.h"

#include <functional>
#include <utility>
#include <vector>

namespace orvanta {

/// The handle of a started flow.
using coroutine = engine::flow;

/// The global runner: its flows outlive the window and the scene that started them, unless they are inside a member
/// coroutine of something that dies.
namespace coroutines {

template <class T>
coroutine execute(engine::task<T> routine) {
    return engine::start(std::move(routine));
}
std::vector<coroutine> execute(std::vector<engine::task<>> routines);

/// Starts all at once, on `owner` when one is given, and ends when all have ended.
engine::task<> wait_all(std::vector<engine::task<>> routines, engine::node owner = {});

} // namespace coroutines

/// Base of the waits for one notification. Such a wait listens from its construction on.
class wait_once : public engine::wait_instruction {
public:
    wait_once() = default;
    wait_once(const wait_once&) = delete;
    wait_once& operator=(const wait_once&) = delete;

    bool keep_waiting() override;
    /// Lets the waiting flow go on.
    void Stop();

protected:
    subscriptions m_subscriptions;
    bool m_keep_waiting = true;
};

/// Waits for one click.
class [[nodiscard]] wait_button : public wait_once {
public:
    explicit wait_button(const engine::button& button);
};

/// Waits for one send, and runs `action` inside it.
template <class T>
class [[nodiscard]] wait_stream : public wait_once {
public:
    explicit wait_stream(const stream<T>& source, std::function<void(const T&)> action = {}) {
        source.subscribe(m_subscriptions, [this, action = std::move(action)](const T& value) {
            if (action)
                action(value);
            Stop();
        });
    }
};

class [[nodiscard]] wait_empty_stream : public wait_stream<int> {
public:
    explicit wait_empty_stream(const empty_stream& source, std::function<void()> action = {});
};

} // namespace orvanta

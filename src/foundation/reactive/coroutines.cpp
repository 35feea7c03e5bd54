/*
 * Starts groups of flows and implements the waits for a single notification, which hold a flow
 * back until a flag falls.
 */
#include "foundation/reactive/coroutines.h"

namespace orvanta {

std::vector<coroutine> coroutines::execute(std::vector<engine::task<>> routines) {
    std::vector<coroutine> started;
    for (auto& routine : routines)
        started.push_back(execute(std::move(routine)));
    return started;
}

engine::task<> coroutines::wait_all(std::vector<engine::task<>> routines, engine::node owner) {
    std::vector<coroutine> started;
    for (auto& routine : routines)
        started.push_back(owner ? owner.start(std::move(routine)) : execute(std::move(routine)));
    // All flows are started before the first is awaited, so they overlap whatever their order
    // here.
    for (const coroutine& flow : started)
        co_await flow;
}

bool wait_once::keep_waiting() {
    if (!m_keep_waiting)
        m_subscriptions.cancel();
    return m_keep_waiting;
}

void wait_once::Stop() {
    m_subscriptions.cancel();
    m_keep_waiting = false;
}

wait_button::wait_button(const engine::button& button) {
    // The handler holds `this` and only lowers the flag; the next `keep_waiting` call cancels the
    // subscription.
    m_subscriptions.add(button.on_click(), [this] { m_keep_waiting = false; });
}

wait_empty_stream::wait_empty_stream(const empty_stream& source, std::function<void()> action)
    : wait_stream(source, [action = std::move(action)](int) {
          // The wrapper itself is never empty, so the base's check passes and an absent action
          // must be caught here.
          if (action)
              action();
      }) {}

} // namespace orvanta

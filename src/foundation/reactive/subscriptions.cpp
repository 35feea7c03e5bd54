/*
 * Attaches and detaches handlers one by one or as a set. An item remembers whether it is started,
 * so starting or stopping it twice in a row runs its action once.
 */
#include "foundation/reactive/subscriptions.h"

#include "engine/task.h"

namespace orvanta {
namespace {

using subscription_list = std::vector<std::shared_ptr<subscription>>;

// Walks a copy, so an action may add to the set or cancel it.
void for_each_of(subscription_list items, void (subscription::*action)()) {
    for (const auto& item : items)
        ((*item).*action)();
}

// Holds the list weakly: if the set is gone after the wait, nothing restarts. The items are read
// after the wait, so those cancelled meanwhile stay off.
engine::task<> restart_after(float seconds, std::weak_ptr<subscription_list> set) {
    co_await engine::wait_seconds(seconds);
    if (const auto items = set.lock())
        for_each_of(*items, &subscription::start);
}

} // namespace

subscription::subscription(std::function<void()> on_start, std::function<void()> on_stop)
    : m_on_start(std::move(on_start)), m_on_stop(std::move(on_stop)) {
    start();
}

void subscription::start() {
    if (m_started)
        return;
    if (m_on_start)
        m_on_start();
    m_started = true;
}

void subscription::stop() {
    if (!m_started)
        return;
    if (m_on_stop)
        m_on_stop();
    m_started = false;
}

subscriptions& subscriptions::operator=(const subscriptions& other) {
    if (this != &other)
        cancel();
    return *this;
}

void subscriptions::add(subscription item) {
    // Shared, so the copy that `for_each_of` walks acts on the same item and keeps it alive if an
    // action clears the list.
    m_subscription->push_back(std::make_shared<subscription>(std::move(item)));
}

void subscriptions::start() {
    for_each_of(*m_subscription, &subscription::start);
}

void subscriptions::pause() {
    for_each_of(*m_subscription, &subscription::stop);
}

void subscriptions::cancel() {
    // Must come before the clearing: a subscription does not detach its handler when it is
    // destroyed.
    pause();
    m_subscription->clear();
}

void subscriptions::pause_for_seconds(float seconds) {
    pause();
    engine::start(restart_after(seconds, m_subscription));
}

} // namespace orvanta

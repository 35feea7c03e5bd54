/*
 * Keeps a stored number for each name and compares it with a fresh one on request. A visit stores
 * the current number, and tick does so where the name's renew callback agrees, while is_changed
 * compares without storing anything. Names that are not registered are passed over without an
 * error.
 */
#include "economy/changes_notifier.h"

#include <utility>

namespace orvanta {

void changes_notifier::register_name(std::string name, ValueFunc value, ComparatorFunc changed, RenewFunc renew) {
    // Registering a name again replaces its whole entry: the stored number returns to 0 and a
    // forced state is lost.
    m_watches[std::move(name)] = {std::move(value), std::move(changed), std::move(renew)};
}

void changes_notifier::register_force_notification_override(std::string_view name) {
    if (const auto found = m_watches.find(name); found != m_watches.end())
        found->second.forced = true;
}

void changes_notifier::remove_force_notification_override(std::string_view name) {
    if (const auto found = m_watches.find(name); found != m_watches.end())
        found->second.forced = false;
}

void changes_notifier::visited(std::string_view name) {
    if (const auto found = m_watches.find(name); found != m_watches.end() && !found->second.forced)
        found->second.stored = found->second.value();
}

void changes_notifier::tick() {
    for (auto& [name, watched] : m_watches) {
        // Asked once: some of the numbers take a while to count.
        if (const int current = watched.value(); watched.renew(watched.stored, current))
            watched.stored = current;
    }
}

bool changes_notifier::is_changed(std::string_view name) const {
    const auto found = m_watches.find(name);
    if (found == m_watches.end())
        return false;
    const watch& watched = found->second;
    return watched.forced || watched.changed(watched.stored, watched.value());
}

} // namespace orvanta

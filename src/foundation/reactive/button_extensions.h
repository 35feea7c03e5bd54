#pragma once

#include "engine/widgets.h"
#include "foundation/reactive/subscriptions.h"

#include <functional>
#include <utility>

namespace orvanta::button_extensions {

/// Calls `action` on every click while the set is started.
inline void on_click(const engine::button& button, subscriptions& set, std::function<void()> action) {
    set.add(button.on_click(), std::move(action));
}

/// Calls `action` on every click, for as long as the button exists.
inline void listen(const engine::button& button, std::function<void()> action) {
    button.on_click().add(std::move(action));
}

} // namespace orvanta::button_extensions

#pragma once

#include "engine/widgets.h"
#include "foundation/reactive/button_extensions.h"
#include "foundation/sound/sounder2.h"

#include <functional>

namespace orvanta {

/// Binds a button with its click sound, and holds the whole set for a moment so that a double tap buys once.
inline void on_guarded_click(const engine::button& button, subscriptions& set, std::function<void()> action) {
    button_extensions::on_click(button, set, [&set, action = std::move(action)] {
        constexpr float c_guard_seconds = 0.25f;
        sounder2::instance().play_button_click();
        set.pause_for_seconds(c_guard_seconds);
        action();
    });
}

} // namespace orvanta

#pragma once

#include "foundation/ui/window_controller.h"

#include <functional>

namespace orvanta {

/// Tells the player that the world is complete, and offers gold for starting it over.
class game_over_controller : public window_controller {
public:
    static constexpr auto c_template = "ui/windows/game_over";

    engine::task<> show_and_wait();

    /// Asks, and on a yes calls `on_reset` and starts the world over. It needs no popup, and returns at once.
    static void ask_and_reset_game(std::function<void()> on_reset = {}, std::function<void()> on_not_reset = {});

private:
    engine::button m_close_button = bind("m_close");
    engine::button m_reset_button = bind("m_reset_button");
    engine::label m_crystal_reward = bind("m_value");
};

} // namespace orvanta

#pragma once

#include "engine/per_run.h"
#include "engine/task.h"

namespace orvanta {

/// The screens that cover the game while it boots and while it changes worlds. Start-up makes them and fills this
/// in; while it is empty, as in tests that run without those screens, nothing covers the game and a change of world
/// loads no game scene.
struct game_covers {
    static game_covers& instance() { return engine::per_run<game_covers>(); }

    /// Tells the loading screen where the player travels to.
    void (*show_destination)(int world_index) = nullptr;
    /// Loads the game scene behind the loading screen.
    engine::task<> (*load_game)() = nullptr;
    /// The main screen is ready: the boot screen and the loading screen go.
    void (*hide)() = nullptr;
};

} // namespace orvanta

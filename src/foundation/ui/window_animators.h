/*
 * Declares the tasks that bring a window in or out and fade its backdrop with it. An animation
 * object holds only its two clip paths, and the nodes come in with each call, so one constant
 * serves many windows at once. `window_controller` keeps a reference to the one it is given, which
 * must therefore outlive it.
 */
#pragma once

#include "engine/node.h"
#include "engine/task.h"

#include <functional>

namespace orvanta {

class background_controller;

/// Brings a window in or out while its backdrop fades, in a fifth of a second.
struct window_animation {
    enum class animation_name { window_appear, window_disapper };
    using backdrop = engine::ref<background_controller>;

    // `window_controller::appear` adds this to the game time to know until when a window is
    // growing in: begun at 5, until 5.2.
    static constexpr float c_seconds = 0.2f;

    engine::task<> popup(engine::node game_object, engine::node window, backdrop background, bool appear,
                         std::function<void()> on_ready, float maximum_fade, bool set_as_top_window) const;
    engine::task<> popup_window_appear(engine::node game_object, engine::node window, backdrop background) const;
    engine::task<> popup_window_disappear(engine::node game_object, engine::node window, backdrop background) const;

    engine::task<> popup_animation(engine::node window, engine::node image, bool appear, float maximum_fade) const;
    static engine::task<> fade_and_wait(engine::node image, bool appear, float maximum_fade);
    engine::task<> start_and_wait(engine::node game_object, animation_name animation) const;

    const char* appear_clip;
    const char* disappear_clip;
};

inline constexpr window_animation window_animators{"animations/ui_appear", "animations/ui_disappear"};
inline constexpr window_animation window_slide_animators{"animations/window_slide_up", "animations/window_slide_down"};

} // namespace orvanta

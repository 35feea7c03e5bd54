/*
 * Opens and closes popup windows by playing a clip on the window while its backdrop fades. Both
 * run for the same fixed time, and the ready callback comes after it. Closing doesn't switch the
 * window off; that is left to the caller.
 */
#include "foundation/ui/window_animators.h"

#include "engine/animator.h"
#include "engine/tween.h"
#include "foundation/ui/base_controller.h"

namespace orvanta {

engine::task<> window_animation::popup(engine::node game_object, engine::node window, backdrop background, bool appear,
                                       std::function<void()> on_ready, float maximum_fade,
                                       bool set_as_top_window) const {
    // Only an appearing window is raised, so the flag has no effect on one that is closing.
    if (appear && set_as_top_window)
        game_object.set_as_last_sibling();
    co_await popup_animation(window, background->m_image, appear, maximum_fade);
    if (on_ready)
        on_ready();
}

engine::task<> window_animation::popup_window_appear(engine::node game_object, engine::node window,
                                                     backdrop background) const {
    return popup(game_object, window, background, true, {}, background->m_maximum_fade, true);
}

engine::task<> window_animation::popup_window_disappear(engine::node game_object, engine::node window,
                                                        backdrop background) const {
    return popup(game_object, window, background, false, {}, background->m_maximum_fade, true);
}

engine::task<> window_animation::popup_animation(engine::node window, engine::node image, bool appear,
                                                 float maximum_fade) const {
    // Started without being awaited, so that the backdrop fades together with the clip and not
    // before it.
    engine::start(fade_and_wait(image, appear, maximum_fade));
    co_await start_and_wait(window, appear ? animation_name::window_appear : animation_name::window_disapper);
}

engine::task<> window_animation::fade_and_wait(engine::node image, bool appear, float maximum_fade) {
    engine::tween::kill_all(image);
    if (appear)
        image.set_opacity(0);
    engine::tween::fade(image, appear ? maximum_fade : 0, c_seconds);
    // The wait decides when this ends, not the tween, so a later fade that kills the tween doesn't
    // change its length.
    co_await engine::wait_seconds(c_seconds);
}

engine::task<> window_animation::start_and_wait(engine::node game_object, animation_name animation) const {
    engine::animator(game_object)
        .play_resource(animation == animation_name::window_appear ? appear_clip : disappear_clip);
    co_await engine::wait_seconds(c_seconds);
}

} // namespace orvanta

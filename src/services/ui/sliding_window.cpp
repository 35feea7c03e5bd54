/*
 * Closes a panel in a fixed order, with the interstitial last, and binds its close button afresh.
 */
#include "services/ui/sliding_window.h"

#include "foundation/ui/main_screen.h"
#include "services/ads/ads.h"

namespace orvanta {

engine::task<> sliding_window::hide() {
    if (const auto screen = main_screen::instance())
        screen->on_sliding_window_self_closed();
    on_hiding();
    co_await disappear();
    // The window may have been opened again during the slide.
    if (!is_active())
        on_hidden();
    co_await ads::instance().watch_interstitial_if_needed_and_wait("close-window");
}

void sliding_window::restart_bindings() {
    m_subscriptions.cancel();
    on_click(m_close_button, [this] { engine::start(hide()); });
}

} // namespace orvanta

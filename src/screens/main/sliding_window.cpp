/*
 * Closes a sliding window in a fixed order: the disasters screen and `on_hiding` come before the
 * slide out, an interstitial ad after it.
 */
#include "screens/main/sliding_window.h"

#include "screens/main/disasters_controller.h"
#include "services/ads/ads.h"

namespace orvanta {

engine::task<> sliding_window::hide() {
    disasters_controller::instance()->on_sliding_window_self_closed();
    on_hiding();
    co_await disappear();
    co_await ads::instance().watch_interstitial_if_needed_and_wait("close-window");
}

void sliding_window::restart_bindings() {
    // Drops the other bindings held here too, so windows must bind theirs after this call.
    m_subscriptions.cancel();
    on_click(m_close_button, [this] { engine::start(hide()); });
}

} // namespace orvanta

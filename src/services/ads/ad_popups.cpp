/*
 * Switches the nodes of two popups, one for waiting and one for a missing ad, around the appear
 * and disappear steps of their base window.
 */
#include "services/ads/ad_popups.h"

namespace orvanta {

engine::task<> ad_opening_message_controller::show(bool show_text) {
    m_text.set_active(show_text);
    m_text_fake.set_active(!show_text);
    m_loading_animation_container.set_active(true);
    co_await appear();
}

engine::task<> ad_opening_message_controller::hide() {
    m_loading_animation_container.set_active(false);
    co_await disappear();
}

engine::task<> ad_not_loaded_message_controller::show() {
    co_await appear();
    // Cancelled before the click is bound, so that showing the popup again does not pile up
    // handlers.
    m_subscriptions.cancel();
    on_click(m_ok_btn, [this] { engine::start(hide()); });
}

} // namespace orvanta

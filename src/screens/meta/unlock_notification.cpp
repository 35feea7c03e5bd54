/*
 * Shows milestone messages in a toast, in one of two ways that share the same holder and label.
 * `show` replaces the current message and hides it on a timer, while `wait_for_messages` works
 * through a queue at the player's pace. A press only hides the holder, and the queue takes that as
 * the sign to go on.
 */
#include "screens/meta/unlock_notification.h"

#include "app/save/application.h"
#include "economy/logic.h"
#include "engine/clock.h"
#include "engine/per_run.h"
#include "screens/main/disasters_controller.h"

namespace orvanta {
namespace {

constexpr double c_shown_seconds = 5;
constexpr double c_queue_patience_seconds = 10;
constexpr auto c_update_all_sprite = "art/icons/all_businesses";

} // namespace

engine::ref<unlock_notification> unlock_notification::instance() {
    return engine::per_run<engine::ref<unlock_notification>>();
}

void unlock_notification::on_create() {
    engine::per_run<engine::ref<unlock_notification>>() = this;
    self().set("eventWorld", application::common().is_game_event());
    m_holder.set_active(false);
    m_holder.on_pointer().add([holder = m_holder](const engine::pointer_event& event) {
        if (event.what == engine::pointer_event::phase::down)
            holder.set_active(false);
    });
}

void unlock_notification::show(int business_index, const std::string& message) {
    const auto& businesses = logic::current().m_disasters;
    // With 10 businesses, 0 to 9 take their own icon, while -1 and 10 take the shared one.
    const bool is_one = business_index >= 0 && business_index < std::ssize(businesses);
    m_business_icon.set_source(is_one ? businesses[business_index].icon : c_update_all_sprite);
    m_message.set_text(message);
    m_holder.set_active(true);
    // Without this, a message shown 3 seconds after another would be hidden by the older timer
    // after only 2.
    m_hiding.stop();
    m_hiding = start(hide_impl());
}

engine::task<> unlock_notification::hide_impl() const {
    co_await engine::wait_seconds(c_shown_seconds);
    m_holder.set_active(false);
}

engine::task<> unlock_notification::wait_for_messages() {
    while (true) {
        co_await engine::wait_until(
            [this] { return !m_messages.empty() && disasters_controller::instance()->is_main_screen_only(); });
        // Counted before the removal, so the number includes the message being shown.
        m_count.set_text(std::to_string(m_messages.size()));
        m_message.set_text(m_messages.front());
        m_messages.pop_front();
        m_holder.set_active(true);

        const double deadline = engine::clock::time() + c_queue_patience_seconds;
        co_await engine::wait_until([&] { return !m_holder.is_active() || engine::clock::time() > deadline; });
        // Still visible means that nobody pressed for 10 seconds, and the rest of the queue is
        // dropped with it.
        if (m_holder.is_active())
            m_messages.clear();
        m_holder.set_active(false);
        co_await engine::next_frame();
    }
}

} // namespace orvanta

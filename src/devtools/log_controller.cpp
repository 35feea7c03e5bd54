/*
 * Shows the developer messages that the application keeps, one cloned label for each, in a window
 * that lives for a single opening. The messages belong to the application, so destroying the
 * window loses none.
 */
#include "devtools/log_controller.h"

#include "app/config/config.h"
#include "app/save/application.h"
#include "foundation/ui/controllers_holder.h"
#include "platform/services/ad_service.h"

namespace orvanta {

void log_controller::add_log(std::string value) {
    application::instance().add_developer_debug_message(std::move(value));
}

const std::vector<std::string>& log_controller::texts() {
    return application::instance().m_developer_debug_messages;
}

engine::task<> log_controller::show_and_wait() {
    m_item.set_active(false);
    for (const std::string& line : texts()) {
        const engine::label item(m_item.clone());
        item.set_name("m_line");
        item.set_text(line);
    }
    // The list is complete before the window appears; a line logged while it is open shows at the
    // next opening.
    co_await appear();
    co_await wait_for_close(m_close_button);
    co_await disappear();
    self().destroy();
}

void log_controller::open_for_developer() {
    // Both conditions must hold, or neither the mediation debugger nor the log opens.
    if (!application::instance().m_is_developer || !config::current().show_log)
        return;
    platform::ad_service::instance().show_mediation_debugger();
    engine::start(popups2::instance()->create_new<log_controller>(controllers_holder::layer::layer_0)->show_and_wait());
}

} // namespace orvanta

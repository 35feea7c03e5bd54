#include "screens/main/adventures_controller.h"

#include "app/config/config.h"
#include "app/save/application.h"
#include "economy/logic.h"

namespace orvanta {

engine::task<> adventures_controller::show(tab_name tab, std::function<void()> on_closed) {
    const bool has_exchange = !application::common().is_game_event();
    const bool has_events = config::current().use_game_events && logic::is_basic_tutorial_event_started();
    m_subscriptions.cancel();
    logic::current().m_changes_notifier.visited("universes");
    on_click(m_close_button, [this, on_closed] { engine::start(hide(on_closed)); });

    m_planets_tab->fill(m_subscriptions);
    if (has_exchange)
        m_exchange_tab->fill(m_subscriptions);
    m_megatoken_tab->fill(m_subscriptions);
    if (has_events)
        m_events_tab->fill(m_subscriptions);
    m_exchange_tab_button->set_active(has_exchange);
    m_events_tab_button->set_active(has_events);
    for (const tab_button& button :
         {m_planets_tab_button, m_exchange_tab_button, m_megatoken_tab_button, m_events_tab_button})
        button->subscribe(m_subscriptions);
    select_tab(tab);
    co_await appear();
}

void adventures_controller::select_tab(tab_name tab) const {
    const tab_button buttons[] = {m_planets_tab_button, m_exchange_tab_button, m_megatoken_tab_button,
                                  m_events_tab_button};
    const tab_button& wanted = buttons[static_cast<int>(tab)];
    (wanted->is_active() ? wanted : m_planets_tab_button)->select();
}

engine::task<> adventures_controller::hide(std::function<void()> on_closed) {
    co_await sliding_window::hide();
    if (on_closed)
        on_closed();
}

} // namespace orvanta

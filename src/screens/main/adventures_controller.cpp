/*
 * Runs a window of four tabbed pages that are filled only when their tab is chosen. show resets
 * the subscriptions and the record of filled pages, then selects a tab, and that selection fills
 * the first page through fill_when_chosen. The exchange and megatoken pages are created on demand,
 * or earlier by prepare, which saves work when the window opens.
 */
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
    // on_closed is captured by copy, as the click comes after show has ended.
    on_click(m_close_button, [this, on_closed] { engine::start(hide(on_closed)); });

    // The old subscriptions are gone, so pages filled in an earlier showing must be filled again
    // to bind to the new ones.
    m_filled = {};
    m_exchange_tab_button->set_active(has_exchange);
    m_events_tab_button->set_active(has_events);
    // The order must match the values of tab_name, because the index is cast to one below.
    // select_tab relies on the same order.
    const tab_button buttons[] = {m_planets_tab_button, m_exchange_tab_button, m_megatoken_tab_button,
                                  m_events_tab_button};
    for (int index = 0; index < std::ssize(buttons); ++index)
        buttons[index]->subscribe(m_subscriptions, [this, index](bool selected) {
            if (selected)
                fill_when_chosen(static_cast<tab_name>(index));
        });
    // Comes after the tabs are switched on or off, which select_tab checks, and after the handlers
    // that fill the page are in place.
    select_tab(tab);
    co_await appear();
}

void adventures_controller::fill_when_chosen(tab_name tab) {
    // Marks the page as filled and returns the earlier mark, so choosing a tab again does nothing.
    if (std::exchange(m_filled[static_cast<int>(tab)], true))
        return;
    switch (tab) {
    case tab_name::tab_planets: return m_planets_tab->fill(m_subscriptions);
    case tab_name::tab_exchange: make_exchange_tab(); return m_exchange_tab->fill(m_subscriptions);
    case tab_name::tab_megatoken: make_megatoken_tab(); return m_megatoken_tab->fill(m_subscriptions);
    case tab_name::tab_events: return m_events_tab->fill(m_subscriptions);
    }
}

void adventures_controller::make_exchange_tab() {
    if (!m_exchange_tab)
        m_exchange_tab = engine::spawn<exchange_tab>(exchange_tab::c_template, bind("m_exchange_tab"));
}

void adventures_controller::make_megatoken_tab() {
    if (!m_megatoken_tab)
        m_megatoken_tab = engine::spawn<megatoken_tab>(megatoken_tab::c_template, bind("m_megatoken_tab"));
}

// Does one piece of the work per call; false says that no such part is left. It leaves m_filled
// alone, so show still fills the pages.
bool adventures_controller::prepare(int part) {
    switch (part) {
    case 0:
        // The worlds button opens this page: drawn unseen on it, the window has its rows drawn when it first shows
        // there. Their buttons are bound by the showing.
        m_planets_tab->make();
        for (const tab_button& button :
             {m_planets_tab_button, m_exchange_tab_button, m_megatoken_tab_button, m_events_tab_button})
            button->change_state(button == m_planets_tab_button, false);
        return true;
    case 1: make_exchange_tab(); return true;
    case 2: make_megatoken_tab(); return true;
    default: return false;
    }
}

// A tab that is switched off falls back to the planets: asking for the exchange during a game
// event opens the planets' page.
void adventures_controller::select_tab(tab_name tab) const {
    const tab_button buttons[] = {m_planets_tab_button, m_exchange_tab_button, m_megatoken_tab_button,
                                  m_events_tab_button};
    const tab_button& wanted = buttons[static_cast<int>(tab)];
    (wanted->is_active() ? wanted : m_planets_tab_button)->select();
}

engine::task<> adventures_controller::hide(std::function<void()> on_closed) {
    // The class name is needed: a plain hide() would call this same method again without end.
    co_await sliding_window::hide();
    if (on_closed)
        on_closed();
}

} // namespace orvanta

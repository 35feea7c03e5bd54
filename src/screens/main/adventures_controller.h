#pragma once

#include "foundation/ui/adventures_tab.h"
#include "foundation/ui/tabs.h"
#include "screens/main/exchange_tab.h"
#include "screens/main/megatoken_tab.h"
#include "screens/main/worlds_tabs.h"
#include "services/ui/sliding_window.h"

#include <array>
#include <functional>

namespace orvanta {

/// The worlds window: the other worlds, the two crystal exchanges and the calendar of events.
class adventures_controller : public sliding_window {
public:
    static constexpr auto c_template = "ui/main/worlds";
    using tab_name = adventures_tab;

    /// Ends when the window has slid in. `on_closed` runs after its own close button has closed it.
    engine::task<> show(tab_name tab, std::function<void()> on_closed = {});
    engine::task<> hide(std::function<void()> on_closed = {});
    void select_tab(tab_name tab) const;
    /// Ahead of a showing: the worlds' page that the window opens on, as chosen, and the exchanges' pages, hidden.
    bool prepare(int part) override;

private:
    using tab_button = engine::ref<tab_button_controller>;

    /// Fills a page the first time that it is chosen in a showing, so that the window opens with only its own page.
    void fill_when_chosen(tab_name tab);
    void make_exchange_tab();
    void make_megatoken_tab();

    engine::ref<planets_tab> m_planets_tab = attach<planets_tab>("m_planets_tab");
    engine::ref<exchange_tab> m_exchange_tab;
    engine::ref<megatoken_tab> m_megatoken_tab;
    engine::ref<events_tab> m_events_tab = attach<events_tab>("m_events_tab");
    tab_button m_planets_tab_button = attach<tab_button_controller>("m_planets_tab_button", bind("m_planets_tab"));
    tab_button m_exchange_tab_button = attach<tab_button_controller>("m_exchange_tab_button", bind("m_exchange_tab"));
    tab_button m_megatoken_tab_button =
        attach<tab_button_controller>("m_megatoken_tab_button", bind("m_megatoken_tab"));
    tab_button m_events_tab_button = attach<tab_button_controller>("m_events_tab_button", bind("m_events_tab"));
    std::array<bool, 4> m_filled{};
};

} // namespace orvanta

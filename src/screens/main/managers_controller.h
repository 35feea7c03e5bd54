#pragma once

#include "economy/logic.h"
#include "foundation/ui/tabs.h"
#include "screens/main/upgrade_item_controller.h"
#include "services/ui/sliding_window.h"

#include <functional>

namespace orvanta {

/// The window in which managers are hired, for energy on one tab and for dark energy on the other.
class managers_controller : public sliding_window {
public:
    static constexpr auto c_template = "ui/windows/managers";

    /// Ends when the window has slid in.
    engine::task<> show();

    /// For the tutorial: hires the manager of the first business. Empty when the window opened without that offer.
    engine::button m_first_manager_button;
    using sliding_window::m_close_button;

private:
    void on_update() override;
    void on_hiding() override;
    void build_energy_items();
    void build_dark_energy_items();
    /// A hire's moment: the manager's picture pops up over the list among stars, and goes.
    std::function<void(const logic::villain&)> celebration() const;

    engine::ref<upgrade_list> m_energy_items = attach<upgrade_list>("m_energy_list");
    engine::ref<upgrade_list> m_dark_energy_items = attach<upgrade_list>("m_dark_energy_list");
    engine::ref<tab_button_controller> m_tab_button_energy_villains =
        attach<tab_button_controller>("m_tab_button_energy", m_energy_items->self());
    engine::ref<tab_button_controller> m_tab_button_dark_energy_villains =
        attach<tab_button_controller>("m_tab_button_dark_energy", m_dark_energy_items->self());
    engine::node m_hired_effect = bind("m_hired_effect");
};

} // namespace orvanta

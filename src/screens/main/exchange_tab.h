#pragma once

#include "foundation/reactive/subscriptions.h"
#include "foundation/ui/click_handling.h"
#include "foundation/ui/number_widgets.h"

namespace orvanta {

/// The page of the worlds window that turns energy into power crystals. Main worlds only.
class exchange_tab : public engine::component {
public:
    static constexpr auto c_template = "ui/windows/exchange_tab";

    /// Starts again from one crystal, binds the buttons and shows the page.
    void fill(subscriptions& bindings);

private:
    void choose(int count);
    void update_energy_concentrator_ui() const;
    void create();

    engine::ref<number_line_ui_controller> m_energy_required_for_power_crystals =
        attach<number_line_ui_controller>("m_price");
    engine::label m_power_crystals_to_create = bind("m_power_crystals_to_create");
    engine::button m_increase_button = bind("m_increase_button");
    engine::button m_decrease_button = bind("m_decrease_button");
    engine::button m_create_power_crystals_button = bind("m_create_power_crystals_button");
    /// Lies over the create button while the price is out of reach.
    engine::ref<button_on_pointer_click> m_money_tint = attach<button_on_pointer_click>("m_money_tint");
    int m_power_crystals_to_create_value = 1;
};

} // namespace orvanta

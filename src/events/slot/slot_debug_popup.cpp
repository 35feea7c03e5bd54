/*
 * Fills the popup with controls that act on the slot round and its window. The window calls init
 * first, since building the content reads the wheel's cells from the provider. The button
 * callbacks hold the popup and not the provider, so a press after a later init acts on the newer
 * round.
 */
#include "events/slot/slot_debug_popup.h"

#include "events/big/big_event_state.h"
#include "events/big/i_slots_holder.h"
#include "events/slot/slot_event_controller.h"
#include "events/slot/slot_machine_controller.h"
#include "events/slot/slots_data_provider.h"
#include "foundation/ui/controllers_holder.h"

#include <cmath>
#include <fmt/format.h>

namespace orvanta::slot {

using big_event_type = big_events_api::big_event_type;

void slot_debug_popup::init(i_slots_holder& holder, slots_data_provider& data_provider) {
    m_holder = &holder;
    m_data_provider = &data_provider;
    m_base_provider = &data_provider;
}

void slot_debug_popup::build_content() {
    if (m_data_provider)
        m_wheel_combination_id.add_options(wheel_cell_texts(m_data_provider->get_wheel_mini_game_data()));
    // The combinations are listed by their ids; the wheel's first line forces nothing, and its cells count from 0.
    bind_overrides({
        {m_set_rolls_btn, m_combination_id, m_combinations_count, 0,
         [this](int what, int times) { m_data_provider->set_predefined_rolls(what, times); }},
        {m_set_wheel_rolls_btn, m_wheel_combination_id, m_wheel_combinations_count, 1,
         [this](int what, int times) { m_data_provider->set_predefined_wheel_rolls(what, times); }},
    });
    // The chosen index is a power of ten: index 3 adds 1000 chips. Rounding comes before the cast,
    // which would otherwise cut a result slightly under the whole number down by one.
    on_press(m_add_bitchips_btn, [this] {
        add_chips(
            static_cast<std::int64_t>(std::nearbyint(std::pow(10.0f, static_cast<float>(m_bitchips_count.value())))));
    });
    add_energy_buttons("Set Energy to Zero", {{"Add 1 Energy", 1}, {"Add 10 Energy", 10}, {"Add 100 Energy", 100}});
    add_task_and_tutorial_buttons(big_event_type::slot);
    add_button("DELETE ALL SLOT DATA", [this] { delete_all_slot_data(); });
    add_button("Toggle slot debug", [] { window<slot_event_controller>()->machine().toggle_slot_debug(); });
}

// The order matters: the popup and the window close first, then the round's data is reset, and
// only then the window's own state, so the window is not showing the round while its data goes.
void slot_debug_popup::delete_all_slot_data() {
    hide();
    const engine::ref<slot_event_controller> slot_window = window<slot_event_controller>();
    slot_window->close_at_once();
    big_events_api::instance().reset_all_data(big_event_type::slot);
    slot_window->reset_state(true);
}

} // namespace orvanta::slot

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
    on_press(m_set_rolls_btn, [this] {
        if (m_data_provider)
            m_data_provider->set_predefined_rolls(m_combination_id.value(), m_combinations_count.value() + 1);
    });
    if (m_data_provider) {
        std::vector<std::string> cells;
        for (const slot_crypto_wheel_param& cell : m_data_provider->get_wheel_mini_game_data())
            cells.push_back(fmt::format("{} x{}", cell.reward_id, cell.reward_value));
        m_wheel_combination_id.add_options(cells);
    }
    on_press(m_set_wheel_rolls_btn, [this] {
        if (m_data_provider)
            m_data_provider->set_predefined_wheel_rolls(m_wheel_combination_id.value() - 1,
                                                        m_wheel_combinations_count.value() + 1);
    });
    on_press(m_add_bitchips_btn, [this] {
        if (!m_data_provider || !m_holder)
            return;
        const auto chips =
            static_cast<std::int64_t>(std::nearbyint(std::pow(10.0f, static_cast<float>(m_bitchips_count.value()))));
        m_data_provider->add_event_chips(chips);
        m_holder->top_up_bitchips(chips);
    });

    add_button("Set Energy to Zero", [this] {
        if (m_holder)
            m_holder->set_energy(0);
    });
    for (const int energy : {1, 10, 100})
        add_button(fmt::format("Add {} Energy", energy), [this, energy] {
            if (!m_data_provider || !m_holder)
                return;
            m_data_provider->add_energy(energy, item_source::none);
            m_holder->top_up_energy(energy, item_source::none);
        });
    add_task_and_tutorial_buttons(big_event_type::slot);
    add_button("DELETE ALL SLOT DATA", [this] { delete_all_slot_data(); });
    add_button("Toggle slot debug", [] { window<slot_event_controller>()->machine().toggle_slot_debug(); });
}

void slot_debug_popup::delete_all_slot_data() {
    hide();
    const engine::ref<slot_event_controller> slot_window = window<slot_event_controller>();
    slot_window->close_at_once();
    big_events_api::instance().reset_all_slot_data();
    slot_window->reset_state(true);
}

} // namespace orvanta::slot

/*
 * Builds the shared parts of a developer popup from copies of one template button, and turns their
 * taps into changes of the round and of the window's counters. The first showing runs
 * build_content, which is expected to call the add and bind helpers here. Handlers that need the
 * round or the window read m_base_provider and m_holder when tapped, not when built, so they
 * follow a later round and do nothing while the pointer is null.
 */
#include "events/big/big_event_debug_popup.h"

#include "events/big/big_event_data_provider_base.h"
#include "events/big/i_slots_holder.h"
#include "foundation/sound/sounder2.h"

#include <fmt/format.h>

#include <utility>

namespace orvanta {

void big_event_debug_popup::on_showing() {
    // The flag is set before the build, so a second showing adds no second set of buttons.
    if (std::exchange(m_is_built, true))
        return;
    m_button_prototype.set_active(false);
    build_content();
}

void big_event_debug_popup::add_button(std::string capture, std::function<void()> action) {
    const engine::node made = m_button_prototype.clone(m_conent_root);
    made.set_name("m_debug_" + capture);
    made.set_active(true);
    engine::label(made).set_text(capture);
    engine::button(made).on_click().add([action = std::move(action)] {
        sounder2::instance().play_button_click();
        action();
    });
}

void big_event_debug_popup::on_press(const engine::button& button, std::function<void()> action) {
    button.on_click().add(std::move(action));
}

void big_event_debug_popup::add_numbered_options(const engine::dropdown& list, const std::vector<std::string>& texts) {
    std::vector<std::string> lines;
    lines.reserve(texts.size());
    for (std::size_t position = 0; position < texts.size(); ++position)
        lines.push_back(fmt::format("{} - {}", position, texts[position]));
    list.add_options(lines);
}

void big_event_debug_popup::bind_overrides(std::vector<override_row> rows) {
    for (override_row& row : rows) {
        const engine::button set = row.set;
        on_press(set, [this, row = std::move(row)] {
            if (m_base_provider)
                row.apply(row.what.value() - row.leading_lines, row.count.value() + 1);
        });
    }
}

void big_event_debug_popup::add_energy_buttons(const char* zero_caption, energy_rows rows) {
    // Zero is set through the window alone, whereas the amounts below go to the round and the
    // window separately.
    add_button(zero_caption, [this] {
        if (m_holder)
            m_holder->set_energy(0);
    });
    for (const auto& [capture, energy] : rows)
        add_button(capture, [this, energy] {
            if (!m_base_provider || !m_holder)
                return;
            // Both calls are needed: the first changes the round, the second what the window
            // counts.
            m_base_provider->add_energy(energy, item_source::none);
            m_holder->top_up_energy(energy, item_source::none);
        });
}

void big_event_debug_popup::add_chips(std::int64_t chips) {
    if (!m_base_provider || !m_holder)
        return;
    m_base_provider->add_event_chips(chips);
    m_holder->top_up_bitchips(chips);
}

std::vector<std::string> big_event_debug_popup::wheel_cell_texts(const std::vector<slot_crypto_wheel_param>& cells) {
    std::vector<std::string> texts;
    texts.reserve(cells.size());
    for (const slot_crypto_wheel_param& cell : cells)
        texts.push_back(fmt::format("{} x{}", cell.reward_id, cell.reward_value));
    return texts;
}

void big_event_debug_popup::add_task_and_tutorial_buttons(big_events_api::big_event_type type) {
    // In memory only: the round's next save writes it.
    add_button("Reset all tasks progress", [this] {
        if (m_base_provider)
            m_base_provider->base_state().task_states.clear();
    });
    add_button("Set tutorial finished", [type] { big_events_api::instance().set_event_tutor_finished(type, true); });
    add_button("Reset tutorial state", [type] { big_events_api::instance().set_event_tutor_finished(type, false); });
}

} // namespace orvanta

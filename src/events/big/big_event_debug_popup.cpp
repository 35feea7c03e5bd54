#include "events/big/big_event_debug_popup.h"

#include "events/big/big_event_data_provider_base.h"
#include "foundation/sound/sounder2.h"

#include <fmt/format.h>

#include <utility>

namespace orvanta {

void big_event_debug_popup::on_showing() {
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

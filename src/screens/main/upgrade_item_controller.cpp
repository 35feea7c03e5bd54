#include "screens/main/upgrade_item_controller.h"

#include "app/save/application.h"
#include "foundation/reactive/button_extensions.h"

#include <algorithm>

namespace orvanta {

void offer_row::display(const upgrade_offer& offer) const {
    m_icon.set_source(offer.icon);
    m_icon.set("shade", offer.disaster_index);
    m_name.set_text(offer.name);
    m_description.set_text(offer.description);
    m_number_line_ui_controller->set_big_number(offer.price);
    self().set("darkEnergy", offer.is_dark_energy);
}

void upgrade_item_controller::fill(const upgrade_offer& offer) {
    m_is_dark_energy = offer.is_dark_energy;
    m_price = offer.price;
    display(offer);
    update();
}

bool upgrade_item_controller::can_buy() const {
    const world_data& world = application::world();
    return m_price <= (m_is_dark_energy ? world.investors : world.money);
}

void upgrade_list::clear() {
    m_adding.stop();
    m_waiting.clear();
    unbind();
    m_used = 0;
    for (const auto& row : m_rows)
        row->set_active(false);
}

engine::ref<upgrade_item_controller> upgrade_list::add(const upgrade_offer& offer, std::function<void()> buy) {
    if (m_used == std::ssize(m_rows))
        m_rows.push_back(m_row_template.clone().add<upgrade_item_controller>());
    const auto row = m_rows[m_used];
    row->self().set_name("row_" + std::to_string(m_used++));
    row->fill(offer);
    row->set_active(true);
    m_empty.set_active(false);
    button_extensions::on_click(row->m_buy_button, m_buy_subscriptions, std::move(buy));
    return row;
}

void upgrade_list::add_in_turn(upgrade_offer offer, std::function<void()> buy, made_row made) {
    const bool shared = m_shared_in_frame == engine::clock::frame();
    const int at_once = shared ? c_rows_at_once / 2 : c_rows_at_once;
    if (m_waiting.empty() && (m_used < std::ssize(m_rows) || m_used < at_once)) {
        const auto row = add(offer, std::move(buy));
        if (made)
            made(row);
        return;
    }
    m_waiting.push_back({std::move(offer), std::move(buy), std::move(made)});
    if (!m_adding.is_making())
        m_adding.make(0, shared ? c_rows_at_once - at_once : c_rows_per_frame,
                      [this] { return add_the_next_waiting(); });
}

bool upgrade_list::add_the_next_waiting() {
    if (m_waiting.empty())
        return false;
    waiting_row next = std::move(m_waiting.front());
    m_waiting.pop_front();
    const auto row = add(next.offer, std::move(next.buy));
    if (next.made)
        next.made(row);
    return true;
}

void upgrade_list::on_update() {
    m_empty.set_active(std::ranges::none_of(m_rows, [](const auto& row) { return row->is_active(); }));
}

} // namespace orvanta

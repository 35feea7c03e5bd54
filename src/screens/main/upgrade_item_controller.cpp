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
    m_offer = offer;
    display(offer);
    update();
}

bool upgrade_item_controller::can_buy() const {
    const world_data& world = application::world();
    return m_offer.price <= (m_offer.is_dark_energy ? world.investors : world.money);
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
    const int at_once = shared ? 1 : c_rows_at_once;
    if (m_waiting.empty() && (m_used < std::ssize(m_rows) || m_used < at_once)) {
        const auto row = add(offer, std::move(buy));
        if (made)
            made(row);
        return;
    }
    m_waiting.push_back({std::move(offer), std::move(buy), std::move(made)});
    if (m_adding.is_making())
        return;
    // The window's slide uncovers fewer rows in each frame than come, and in its first drawing none but the top of the
    // first: the rows of a list whose window is made now come from the frame after that drawing, as it slides in.
    engine::in_turn::make_next next = [this] { return add_the_next_waiting(); };
    m_adding.make(0, c_rows_per_frame,
                  shared ? engine::in_turn::after_a_frame(std::move(next), c_rows_per_frame) : std::move(next));
}

void upgrade_list::refill(std::vector<offered_row> rows) {
    m_adding.stop();
    m_waiting.clear();
    unbind();
    arrange_for(rows);
    m_used = 0;
    for (offered_row& row : rows)
        add_in_turn(std::move(row.offer), std::move(row.buy));
    for (int spare = m_used; spare < std::ssize(m_rows); ++spare)
        m_rows[spare]->set_active(false);
}

// Filling a row with what it shows already changes nothing on the screen, so the scene has nothing to draw anew
// but the one row that comes in and the positions of those below it.
void upgrade_list::arrange_for(const std::vector<offered_row>& rows) {
    if (m_rows.empty())
        return;
    const int first_sibling = m_rows.front()->self().sibling_index();
    std::vector<engine::ref<upgrade_item_controller>> unmatched = m_rows;
    std::vector<engine::ref<upgrade_item_controller>> arranged(rows.size());
    for (std::size_t at = 0; at < rows.size(); ++at)
        if (const auto same =
                std::ranges::find_if(unmatched, [&](const auto& row) { return row->offer() == rows[at].offer; });
            same != unmatched.end()) {
            arranged[at] = *same;
            unmatched.erase(same);
        }
    auto spare = unmatched.begin();
    for (auto& row : arranged)
        if (!row && spare != unmatched.end())
            row = *spare++;
    // An offer that finds no row ends the arranged ones: from there on rows are filled whatever they show.
    arranged.erase(std::ranges::find(arranged, engine::ref<upgrade_item_controller>{}), arranged.end());
    for (const auto& row : m_rows)
        if (std::ranges::find(arranged, row) == arranged.end())
            arranged.push_back(row);
    m_rows = std::move(arranged);
    for (int at = 0; at < std::ssize(m_rows); ++at) {
        m_rows[at]->self().set_sibling_index(first_sibling + at);
        m_rows[at]->self().set_name("row_" + std::to_string(at));
    }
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

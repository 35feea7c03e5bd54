/*
 * Drives one showing of an event window's list popup and fills the rows and reward cells inside
 * it. A showing is a single coroutine that calls the derived popup's hooks in a fixed order around
 * appearing and disappearing. Reward cells are kept between fills, so filling one has to reset
 * whatever its previous reward left behind.
 */
#include "events/big/slot_popup_base.h"

#include "economy/rewards_mediator.h"
#include "events/big/big_event_provider_interfaces.h"

#include <algorithm>
#include <cmath>

namespace orvanta {

engine::task<> base_slot_popup::show_and_wait() {
    const auto turn = co_await take_turn();
    m_subscriptions.cancel();
    // Made in this frame, on the tap that opens it: it is filled in the next, so that no frame both makes and fills it.
    if (is_made_in_this_frame())
        co_await engine::next_frame();
    on_showing();
    // Asked only after on_showing(), since filling the popup is what can leave rows still to be
    // made.
    if (is_settling())
        co_await draw_unseen_before_showing();
    co_await appear();
    on_shown();
    co_await wait_for_close(m_close_button, m_backdrop);
    co_await disappear();
    // The popup's own hook runs before the event, so listeners find its work done.
    on_hidden();
    e_hidden.send();
}

void base_slot_item::on_enable() {
    // An override of update_localization() has to call the base one, which records the language;
    // otherwise, after a change of language, the texts are rebuilt at every enabling.
    if (!m_localized || m_selected_local != localization::language()) {
        m_localized = true;
        update_localization();
    }
}

std::string slot_item_view::icon_of(const i_resource_icon_provider& icons, std::string_view item_id, int amount) {
    if (item_id == icons.get_energy_item_id())
        return icons.get_energy_sprite(amount);
    if (std::string own = icons.get_item_icon(item_id); !own.empty())
        return own;
    const data::reward_mapping* mapping = data::rewards_mediator::instance().registry().get_reward_mapping(item_id);
    return mapping ? mapping->icon : std::string();
}

void slot_item_view::init(const i_resource_icon_provider& icons, std::string_view item_id, int amount,
                          int boosted_amount, std::string_view icon_override) {
    m_multiplier_value.set_active(false);
    m_value.set_active(true);
    setup_crossed_out_value_if_needed(amount, boosted_amount);
    // The icon follows the amount the player gets: 10 boosted to 15 asks for the picture of 15.
    const int shown = boosted_amount == -1 ? amount : boosted_amount;
    if (!icon_override.empty()) {
        m_icon.set_source(icon_override);
        return;
    }
    if (const std::string icon = icon_of(icons, item_id, shown); !icon.empty())
        m_icon.set_source(icon);
    // A multiplier reads better as its factor than as a count of one.
    if (item_id.find("multiplier") != std::string_view::npos && m_multiplier_value) {
        static constexpr std::string_view c_prefix = "multiplier_";
        // "multiplier_2" shows "x2" in place of its amount; an id with the word elsewhere keeps
        // the plain amount.
        if (item_id.starts_with(c_prefix)) {
            m_value.set_active(false);
            m_multiplier_value.set_active(true);
            m_multiplier_value.set_text(fmt::format("x{}", item_id.substr(c_prefix.size())));
        }
    }
}

void slot_item_view::setup_crossed_out_value_if_needed(int amount, int boosted_amount) const {
    // Only -1 means no boost, so a boosted amount of 0 still strikes out the plain one.
    const bool boosted = boosted_amount != -1;
    m_new_value.set_active(boosted);
    if (boosted)
        m_new_value.set_text(fmt::format("{}", boosted_amount));
    m_old_value_strike_line.set_active(boosted);
    m_value.set_opacity(boosted ? c_boosted_value_text_alpha : c_default_value_text_alpha);
    self().set("boosted", boosted);
    m_value.set_text(fmt::format("{}", amount));
}

std::vector<engine::ref<slot_item_view>> slot_item_views::make(std::size_t count) {
    // Cells and views shrink and grow together, so one index means the same reward in both. With
    // five cells and a count of three, the last two are destroyed.
    for (; m_cells.size() > count; m_cells.pop_back(), m_views.pop_back())
        m_cells.back().destroy();
    while (m_cells.size() < count)
        m_views.push_back(m_cells.emplace_back(m_template.clone()).add<slot_item_view>());
    return m_views;
}

std::vector<engine::image> slot_item_views::icons() const {
    std::vector<engine::image> pictures;
    for (const engine::node& cell : m_cells)
        pictures.emplace_back(cell.child("m_icon"));
    return pictures;
}

} // namespace orvanta

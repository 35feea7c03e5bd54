#include "events/big/slot_rewards_popup.h"

#include "engine/clock.h"
#include "events/big/big_event_provider_interfaces.h"
#include "foundation/text/number_text.h"

#include <algorithm>
#include <utility>

namespace orvanta {

void slot_reward_item::init(const i_reward_data_provider& data_provider, const slot_event_reward_param& rewards_set,
                            int item_index) {
    m_data_provider = &data_provider;
    m_rewards_set = rewards_set;
    m_item_index = item_index;
    m_target_score = rewards_set.event_points;
    update_localization();
    const auto views = m_items.make(rewards_set.rewards.size());
    std::size_t index = 0;
    for (const auto& [item_id, amount] : rewards_set.rewards)
        views[index++]->init(data_provider, item_id, amount);
    update_progress_and_state();
}

bool slot_reward_item::is_gathered() const {
    return m_data_provider && m_data_provider->last_claimed_reward_index() >= m_item_index;
}

void slot_reward_item::update_localization() {
    base_slot_item::update_localization();
    if (m_data_provider)
        m_description.set_text(localization::format("SLOT_TASK_HEADER_TEMPLATE",
                                                    NumberExtensions::ToSpaceSeparatedString(m_target_score)));
}

// The look is taken from the state every time, so a row that shows another milestone than before, as the grand
// prize row does, never keeps the claimed look of the last one.
void slot_reward_item::update_progress_and_state() {
    if (!m_data_provider)
        return;
    const bool gathered = is_gathered();
    const std::int64_t chips = m_data_provider->current_chips();
    m_progress_value.set_text(gathered ? engine::to_upper(localization::localize("CLAIMED"))
                                       : fmt::format("{} / {}", NumberExtensions::ToSpaceSeparatedString(chips),
                                                     NumberExtensions::ToSpaceSeparatedString(m_target_score)));
    m_progress_fill.set_value(
        gathered || m_target_score <= 0
            ? 1.0f
            : std::clamp(static_cast<float>(chips) / static_cast<float>(m_target_score), 0.0f, 1.0f));
    self().set("claimed", gathered);
    self().set("special", m_rewards_set.is_special);
    for (const engine::image& icon : m_items.icons())
        icon.set_greyscale(gathered);
}

void slot_rewards_popup::init(const i_reward_data_provider& data_provider) {
    m_data_provider = &data_provider;
    build_content();
}

void slot_rewards_popup::build_content() {
    m_making.stop();
    std::ranges::for_each(std::exchange(m_items, {}), [](const auto& row) {
        if (row)
            row->self().destroy();
    });
    m_made_from = m_made_to = 0;
    m_rows_above.set_size({m_rows_above.size().x, 0});
    m_special_item->self().set_active(false);
    if (!m_data_provider)
        return;
    const int count = static_cast<int>(std::ssize(m_data_provider->get_rewards_data()));
    m_items.resize(count);
    m_made_from = m_made_to = first_row_in_view();
    // Made on this frame's tap, it makes the rows in view as it is shown, in the next frame.
    if (!is_made_in_this_frame()) {
        make_rows_in_view();
        update_selection();
        update_special_item();
    }
    // They wait for the showing to fill the popup, and those out of view for the popup to be up.
    m_making.hold_while([this] { return !is_active() || (!is_making_rows_in_view() && !is_up()); });
    m_making.make(0, 1, [this] {
        // Those in view come two in a frame, the others one, which leaves room for the heap's sweeps among them.
        if (!make_next_row())
            return false;
        if (m_made_to - m_made_from < rows_in_view())
            make_next_row();
        return true;
    });
}

int slot_rewards_popup::rows_in_view() const {
    return std::min(c_rows_in_view, static_cast<int>(std::ssize(m_items)));
}

bool slot_rewards_popup::is_making_rows_in_view() const {
    return (m_making.is_making() && m_made_to - m_made_from < rows_in_view()) ||
           m_row_made_in_frame == engine::clock::frame();
}

void slot_rewards_popup::make_row(int index) {
    m_row_made_in_frame = engine::clock::frame();
    const engine::node row = m_item_prototype.clone();
    row.set_name(fmt::format("reward_{}", index));
    m_items[index] = row.add<slot_reward_item>();
    m_items[index]->init(*m_data_provider, m_data_provider->get_rewards_data()[index], index);
}

int slot_rewards_popup::first_row_in_view() const {
    const int count = static_cast<int>(std::ssize(m_items));
    return std::clamp(first_not_gathered() - c_rows_in_view / 2, 0, std::max(0, count - c_rows_in_view));
}

void slot_rewards_popup::make_rows_in_view() {
    const int from = first_row_in_view();
    make_rows(std::min(m_made_from, from), std::max(m_made_to, from + c_rows_in_view));
}

void slot_rewards_popup::make_rows(int from, int to) {
    from = std::max(from, 0);
    to = std::min(to, static_cast<int>(std::ssize(m_items)));
    const int next = first_not_gathered();
    // Below: a new row comes last in the list.
    for (; m_made_to < to; ++m_made_to) {
        make_row(m_made_to);
        m_items[m_made_to]->select(m_made_to == next);
    }
    // Above: a new row comes just below the empty item, which gives up the room that the row now takes.
    for (; m_made_from > from; --m_made_from) {
        make_row(m_made_from - 1);
        m_items[m_made_from - 1]->self().set_sibling_index(m_rows_above.sibling_index() + 1);
        m_items[m_made_from - 1]->select(m_made_from - 1 == next);
    }
    if (m_made_from == m_made_to)
        return;
    const engine::node made = m_items[m_made_from]->self();
    const float spacing = static_cast<float>(m_conent_root.get_number("spacing"));
    // An item of no height takes no room, and no spacing, in a column.
    m_rows_above.set_size(
        {m_rows_above.size().x, std::max(0.0f, static_cast<float>(m_made_from) * (made.size().y + spacing) - spacing)});
}

bool slot_rewards_popup::make_next_row() {
    if (is_complete())
        return false;
    if (m_made_to < std::ssize(m_items))
        make_rows(m_made_from, m_made_to + 1);
    else
        make_rows(m_made_from - 1, m_made_to);
    return true;
}

void slot_rewards_popup::on_showing() {
    if (!m_data_provider)
        return;
    m_current_gold.set_text(NumberExtensions::ToSpaceSeparatedString(m_data_provider->current_chips()));
    // Made on the tap, it makes a few of the rows in view, and the others in the next frames while it waits unseen.
    // Claims since an earlier showing may have moved the next milestone past the rows made so far.
    if (m_made_from == m_made_to) {
        const int from = first_row_in_view();
        make_rows(from, from + c_rows_at_once);
    } else
        make_rows_in_view();
    for (const auto& row : m_items)
        if (row)
            row->update_progress_and_state();
    update_selection();
    update_special_item();
}

int slot_rewards_popup::first_not_gathered() const {
    const int count = static_cast<int>(std::ssize(m_items));
    return m_data_provider ? std::clamp(m_data_provider->last_claimed_reward_index() + 1, 0, count) : count;
}

void slot_rewards_popup::update_selection() const {
    const int next = first_not_gathered();
    for (int index = m_made_from; index < m_made_to; ++index)
        m_items[index]->select(index == next);
}

void slot_rewards_popup::update_special_item() {
    const auto& rewards = m_data_provider->get_rewards_data();
    int special = first_not_gathered();
    while (special < std::ssize(rewards) && !rewards[special].is_special)
        ++special;
    const bool shown = special < std::ssize(rewards);
    m_special_item->self().set_active(shown);
    self().set("hasSpecial", shown);
    if (shown) {
        m_special_item->init(*m_data_provider, rewards[special], special);
        m_special_item->select(false);
    }
}

void slot_rewards_popup::scroll_to_last_not_gathered_element() const {
    if (m_items.empty())
        return;
    const auto row = m_items[std::min(first_not_gathered(), static_cast<int>(std::ssize(m_items)) - 1)];
    if (!row)
        return;
    // The row's middle comes to the middle of the list where the list allows.
    const engine::rect place = row->self().bounds_in(m_scrollbar.content());
    m_scrollbar.set_scrolled(
        std::clamp(place.y + place.height / 2 - m_scrollbar.size().y / 2, 0.0f, m_scrollbar.range()));
}

} // namespace orvanta

#include "events/big/slot_rewards_popup.h"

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
    std::ranges::for_each(std::exchange(m_items, {}), [](const auto& row) { row->self().destroy(); });
    m_special_item->self().set_active(false);
    if (!m_data_provider)
        return;
    const auto& rewards = m_data_provider->get_rewards_data();
    for (int index = 0; index < std::ssize(rewards); ++index) {
        const engine::node row = m_item_prototype.clone();
        row.set_name(fmt::format("reward_{}", index));
        m_items.emplace_back(row.add<slot_reward_item>())->init(*m_data_provider, rewards[index], index);
    }
    update_selection();
    update_special_item();
}

void slot_rewards_popup::on_showing() {
    if (!m_data_provider)
        return;
    m_current_gold.set_text(NumberExtensions::ToSpaceSeparatedString(m_data_provider->current_chips()));
    for (const auto& row : m_items)
        row->update_progress_and_state();
    update_selection();
    update_special_item();
}

engine::ref<slot_reward_item> slot_rewards_popup::first_not_gathered() const {
    const auto found = std::ranges::find_if(m_items, [](const auto& row) { return !row->is_gathered(); });
    return found == m_items.end() ? engine::ref<slot_reward_item>() : *found;
}

void slot_rewards_popup::update_selection() const {
    const auto next = first_not_gathered();
    for (const auto& row : m_items)
        row->select(row == next);
}

void slot_rewards_popup::update_special_item() {
    const auto special = std::ranges::find_if(
        m_items, [](const auto& row) { return !row->is_gathered() && row->reward_set().is_special; });
    const bool shown = special != m_items.end();
    m_special_item->self().set_active(shown);
    self().set("hasSpecial", shown);
    if (shown) {
        m_special_item->init(*m_data_provider, (*special)->reward_set(), (*special)->item_index());
        m_special_item->select(false);
    }
}

void slot_rewards_popup::scroll_to_last_not_gathered_element() const {
    const auto target = first_not_gathered();
    const auto row = target ? target : (m_items.empty() ? engine::ref<slot_reward_item>() : m_items.back());
    if (!row)
        return;
    // The row's middle comes to the middle of the list where the list allows.
    const engine::rect place = row->self().bounds_in(m_scrollbar.content());
    m_scrollbar.set_scrolled(
        std::clamp(place.y + place.height / 2 - m_scrollbar.size().y / 2, 0.0f, m_scrollbar.range()));
}

} // namespace orvanta

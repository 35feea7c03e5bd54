/*
 * Shows the round's tasks as rows and pays out their energy on a tap. The window takes a snapshot
 * of the tasks, sorts it and hands it to the row maker of its base, which calls `make_row` for an
 * entry when its turn comes. From then on a row pulls its status from the provider in
 * `update_state`, and the flags stored there are what `sort_tasks` orders by, so rows are
 * refreshed before they are sorted.
 */
#include "events/big/slot_tasks_popup.h"

#include "app/config/config.h"
#include "engine/tween.h"
#include "events/big/big_event_data_provider_base.h"
#include "events/big/big_events_api.h"
#include "events/big/i_slots_holder.h"

#include <algorithm>
#include <ranges>
#include <tuple>
#include <utility>

namespace orvanta {
namespace {

using big_events_constants::c_task_reward_in_event_id;

} // namespace

void slot_task_item::init(big_event_data_provider_base& data_provider, slot::i_slots_holder& slot_holder,
                          slot_task_config task_data, std::string task_id, int index) {
    // The link comes first, since the localization and the state below both read through the data
    // provider.
    link_round(data_provider, slot_holder);
    m_task_data = std::move(task_data);
    m_task_id = std::move(task_id);
    m_default_index = index;
    on_click(m_go_button, [this] { m_slot_holder->request_location(m_task_id); });
    on_click(m_claim_button, [this] { on_claim_btn(); });
    const bool for_developers = config::current().developer_build;
    self().set("developer", for_developers);
    if (for_developers)
        for (const auto& [button, delta] : {std::pair(m_plus1_button, 1), std::pair(m_plus100_button, 100)})
            on_click(button, [this, delta] {
                m_data_provider->inc_task_progress(m_task_id, delta);
                update_state();
            });
    update_localization();
    update_state();
}

void slot_task_item::update_localization() {
    base_slot_item::update_localization();
    // A row without a task id has not been through `init`, so there is no task whose name could be
    // asked for.
    if (m_task_id.empty())
        return;
    const std::string name = localization::localize(m_data_provider->get_task_name_localization_key(m_task_id));
    // Without a core event there is no world to name, and the row is hidden.
    m_description.set_text(
        m_task_id == c_task_reward_in_event_id && !m_data_provider->event_task_suspended()
            ? localization::fill_in(name, {localization::localize(fmt::format(
                                              "WORLD_NAME_{}", m_data_provider->assigned_event_world_id()))})
            : name);
}

void slot_task_item::update_state() {
    if (!m_data_provider)
        return;
    const slot_task_status status = m_data_provider->get_task_status(m_task_id);
    if (m_task_id == c_task_reward_in_event_id) {
        const bool suspended = m_data_provider->event_task_suspended();
        self().set_active(!suspended);
        if (suspended)
            return;
        // The name contains the assigned world, so it is written again at each refresh and not
        // just when the language changes.
        update_localization();
    }
    m_is_finished = status.is_finished;
    m_can_claim = status.has_reward;
    m_claim_button.set_active(status.has_reward);
    m_go_button.set_active(!status.is_finished && !status.has_reward);
    const int index = status.next_reward_index;
    // An index outside the energy table gives 0 instead of reading past it: with three levels,
    // index 2 reads the last one and index 3 or -1 shows 0.
    const int energy = index >= 0 && index < std::ssize(m_task_data.energy) ? m_task_data.energy[index] : 0;
    m_reward.make(1).front()->init(*m_data_provider, m_data_provider->get_energy_item_id(), energy);
    self().set("finished", status.is_finished);
    if (!status.is_finished) {
        m_progress_fill.set_value(status.progress);
        m_progress_value.set_text(fmt::format("{} / {}", status.current_value, status.target_value));
    } else {
        m_progress_fill.set_value(1);
        m_progress_value.set_text(engine::to_upper(localization::localize("CLAIMED")));
    }
    // Set in both directions and after the reward view is filled, so that an unfinished task gets
    // its colours back.
    for (const engine::image& icon : m_reward.icons())
        icon.set_greyscale(status.is_finished);
}

// The provider credits and saves the level's energy in one step, so a second tap or a kill cannot pay it twice.
void slot_task_item::on_claim_btn() {
    const reward_set_outcome outcome = m_data_provider->claim_task_reward(m_task_id);
    if (!outcome.granted)
        return;
    for (const granted_item& item : outcome.event_items) {
        if (item.item_id != m_data_provider->get_energy_item_id())
            continue;
        const int energy = static_cast<int>(item.amount);
        show_claimed(energy);
        m_slot_holder->fly_task_energy(m_data_provider->get_energy_sprite(energy), energy);
        m_slot_holder->on_energy_analytics("get", energy, "none", "task");
    }
    // The status is read again after the claim, so the level reported is the one that the provider
    // holds once the reward is credited.
    m_slot_holder->on_task_analytics("earn", m_task_id, m_data_provider->get_task_status(m_task_id).current_level);
    update_state();
}

void slot_task_item::show_claimed(int energy) {
    // A second claim may come while the label still rises; the old tweens would go on moving and
    // fading it after the reset below.
    engine::tween::kill_all(m_claimed);
    m_claimed.set_text(fmt::format("+{}", energy));
    m_claimed.set_active(true);
    m_claimed.set_opacity(1);
    m_claimed.set_offset({0, 0});
    engine::tween::sequence(m_claimed)
        .append(engine::tween::shift(m_claimed, {0, -c_claimed_rise}, c_claimed_seconds))
        .join(engine::tween::fade(m_claimed, 0, c_claimed_seconds).with_ease(engine::ease::in_quad))
        .on_complete([label = m_claimed] { label.set_active(false); });
}

void slot_tasks_popup::build_content() {
    if (!clear_rows())
        return;
    std::vector<slot_task_to_show> tasks;
    std::vector<std::tuple<bool, bool, int>> order;
    for (const auto& [task_id, config] : m_data_provider->get_tasks_data()) {
        const slot_task_status status = m_data_provider->get_task_status(task_id);
        // Finished tasks get no row, except the core event's, which stays in the list and shows as
        // claimed.
        if (status.is_finished && task_id != c_task_reward_in_event_id)
            continue;
        const int index = static_cast<int>(tasks.size());
        tasks.push_back({.id = task_id, .config = config, .index = index});
        // False sorts before true, hence the negation. An open task at index 0 gives (true, false,
        // 0) and a claimable one at index 1 gives (false, false, 1), so the claimable one goes
        // first. The index is unique and settles ties.
        order.emplace_back(!status.has_reward, status.is_finished, index);
    }
    // The rows are made in the order that they show, so that those made in later frames go below.
    std::ranges::sort(order);
    std::vector<slot_task_to_show> sorted;
    for (const auto& [unclaimable, finished, index] : order)
        sorted.push_back(std::move(tasks[index]));
    make_rows_in_turn(std::move(sorted));
}

engine::ref<slot_task_item> slot_tasks_popup::make_row(const engine::node& row, const slot_task_to_show& task) {
    row.set_name(fmt::format("task_{}", task.id));
    row.set("tutorial", task.id == big_events_constants::c_task_enter_game_id);
    const engine::ref<slot_task_item> item = row.add<slot_task_item>();
    // The index passed is the place in the unsorted snapshot, not the row's present position, so
    // that later sorts break ties as the first one did.
    item->init(*m_data_provider, *m_slot_holder, task.config, task.id, task.index);
    return item;
}

void slot_tasks_popup::on_showing() {
    for (const auto& row : m_items)
        row->update_state();
    sort_tasks();
}

void slot_tasks_popup::sort_tasks() {
    std::ranges::sort(m_items, [](const auto& left, const auto& right) {
        const auto key = [](const auto& row) {
            return std::tuple(!row->can_claim(), row->is_finished(), row->default_index());
        };
        return key(left) < key(right);
    });
    // Each row is put in front of those before it, so going backwards leaves them in order: for a,
    // b, c the front becomes c, then b c, then a b c.
    for (const auto& row : m_items | std::views::reverse)
        row->self().set_sibling_index(0);
}

} // namespace orvanta

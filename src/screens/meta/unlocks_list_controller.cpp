#include "screens/meta/unlocks_list_controller.h"

#include "app/save/application.h"
#include "economy/logic.h"
#include "foundation/localization/localization.h"
#include "screens/meta/milestone_texts.h"

#include <utility>

namespace orvanta {
namespace {

constexpr double c_least_listed_multiplier = 1.0001;

} // namespace

engine::task<> unlocks_list_controller::show_and_wait(int disaster_index) {
    const auto turn = co_await take_turn();
    m_title.set_text(milestone_texts::business_name(disaster_index));
    m_message.set_text(localization::localize("UNLOCKS_ALL_REACHED"));
    if (disaster_index == c_group_milestones)
        fill_with_group();
    else
        fill_with_business(disaster_index);
    m_list.set_scrolled(0);

    co_await appear();
    co_await wait_for_close(m_close_button, m_backdrop);
    co_await disappear();
    m_selected = {};
    for (const engine::node& item : std::exchange(m_items, {}))
        item.destroy();
}

void unlocks_list_controller::fill_with_business(int index) {
    const int level = application::world().businesses.at(index).level;
    for (const logic::level_t& milestone : logic::current().m_levels.at(index))
        if (milestone.m_multiplier > c_least_listed_multiplier)
            push(index, milestone.m_level, milestone.m_level <= level,
                 milestone_texts::get_current_unlock_description(index, milestone));
}

void unlocks_list_controller::fill_with_group() {
    const int level = logic::current().get_minimum_business_level_in_current_world();
    for (const logic::all_levels_reward& milestone : logic::current().m_all_levels_reward) {
        const engine::node item = push(c_group_milestones, milestone.m_level, milestone.m_level <= level,
                                       milestone_texts::get_current_group_milestone_description(milestone));
        const bool pending = milestone_texts::are_crystals_pending(milestone);
        item.child("m_gold").set_active(pending && milestone.m_mind_crystals > 0);
        item.child("m_cryptocoin").set_active(pending && milestone.m_power_crystals > 0);
    }
}

engine::node unlocks_list_controller::push(int index, int level, bool reached, std::string description) {
    const engine::node item = m_items.emplace_back(m_item_template.clone());
    item.set_name(fmt::format("level_{}", level));
    item.set("reached", reached);
    item.set("icon", milestone_texts::business_icon(index));
    engine::label(item.child("m_level")).set_text(std::to_string(level));
    if (!reached && !m_selected)
        select(item, description);
    on_click(item, [this, item, description = std::move(description)] { select(item, description); });
    return item;
}

void unlocks_list_controller::select(const engine::node& item, const std::string& description) {
    std::exchange(m_selected, item).set("selected", false);
    item.set("selected", true);
    m_message.set_text(description);
}

} // namespace orvanta

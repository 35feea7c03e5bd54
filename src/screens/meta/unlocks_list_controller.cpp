/*
 * Fills a window with the milestones of one business or of the whole group, then waits for it to
 * be closed. The milestones are first turned into plain entries, from which `m_making` builds the
 * visible items in portions. `m_items` serves both as the list to destroy and as the count of
 * entries already built, so it has to be empty before each filling.
 */
#include "screens/meta/unlocks_list_controller.h"

#include "app/save/application.h"
#include "economy/logic.h"
#include "foundation/localization/localization.h"
#include "screens/meta/milestone_texts.h"

#include <utility>

namespace orvanta {
namespace {

// Leaves out milestones that don't raise the multiplier: 1 is skipped and 1.5 is listed. The
// margin absorbs rounding.
constexpr double c_least_listed_multiplier = 1.0001;

} // namespace

engine::task<> unlocks_list_controller::show_and_wait(int disaster_index) {
    const auto turn = co_await take_turn();
    m_title.set_text(milestone_texts::business_name(disaster_index));
    // Stays only if every entry is reached, since the first one that isn't replaces it with its
    // own description.
    m_message.set_text(localization::localize("UNLOCKS_ALL_REACHED"));
    if (disaster_index == c_group_milestones)
        fill_with_group();
    else
        fill_with_business(disaster_index);
    m_list.set_scrolled(0);

    co_await appear();
    co_await wait_for_close(m_close_button, m_backdrop);
    co_await disappear();
    // The window may close before all the items are made. Making has to stop first, or it would
    // add items while these are destroyed and start again from entries already moved out.
    m_making.stop();
    // An old selection would keep `push` from selecting anything at the next showing.
    m_selected = {};
    for (const engine::node& item : std::exchange(m_items, {}))
        item.destroy();
}

void unlocks_list_controller::fill(std::vector<entry> entries) {
    m_entries = std::move(entries);
    // With 32 entries, 25 are made at first, then 5, then the last 2.
    m_making.make(c_entries_in_a_line * c_lines_in_view, c_entries_in_a_line, [this] {
        if (m_items.size() == m_entries.size())
            return false;
        push(std::move(m_entries[m_items.size()]));
        return true;
    });
}

void unlocks_list_controller::fill_with_business(int index) {
    const int level = application::world().businesses.at(index).level;
    std::vector<entry> entries;
    for (const logic::level_t& milestone : logic::current().m_levels.at(index))
        if (milestone.m_multiplier > c_least_listed_multiplier)
            entries.push_back({.index = index,
                               .level = milestone.m_level,
                               .reached = milestone.m_level <= level,
                               .description = milestone_texts::get_current_unlock_description(index, milestone)});
    fill(std::move(entries));
}

void unlocks_list_controller::fill_with_group() {
    // The minimum level decides for the group: a milestone at 50 stays unreached while that
    // minimum is 49, however high the other businesses are.
    const int level = logic::current().get_minimum_business_level_in_current_world();
    std::vector<entry> entries;
    for (const logic::all_levels_reward& milestone : logic::current().m_all_levels_reward) {
        const bool pending = milestone_texts::are_crystals_pending(milestone);
        entries.push_back({.index = c_group_milestones,
                           .level = milestone.m_level,
                           .reached = milestone.m_level <= level,
                           .description = milestone_texts::get_current_group_milestone_description(milestone),
                           .gold = pending && milestone.m_mind_crystals > 0,
                           .cryptocoin = pending && milestone.m_power_crystals > 0});
    }
    fill(std::move(entries));
}

void unlocks_list_controller::push(entry shown) {
    // A copy of the handle, not a reference into `m_items`, which would dangle once the vector
    // grows. The click handler keeps its own copy too.
    const engine::node item = m_items.emplace_back(m_item_template.clone());
    item.set_name(fmt::format("level_{}", shown.level));
    item.set("reached", shown.reached);
    item.set("icon", milestone_texts::business_icon(shown.index));
    engine::label(item.child("m_level")).set_text(std::to_string(shown.level));
    if (shown.gold)
        item.child("m_gold").set_active(true);
    if (shown.cryptocoin)
        item.child("m_cryptocoin").set_active(true);
    // Entries arrive over several frames, so a tap may have selected one already. Testing
    // `m_selected` keeps a later entry from taking that over.
    if (!shown.reached && !m_selected)
        select(item, shown.description);
    // The description is moved away here, so the selection above has to come first.
    on_click(item, [this, item, description = std::move(shown.description)] { select(item, description); });
}

void unlocks_list_controller::select(const engine::node& item, const std::string& description) {
    // Clearing the old item before marking the new one keeps an item selected when it is tapped
    // twice.
    std::exchange(m_selected, item).set("selected", false);
    item.set("selected", true);
    m_message.set_text(description);
}

} // namespace orvanta

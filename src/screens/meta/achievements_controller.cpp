/*
 * Shows the next milestone of each business and of all of them together, and a table of statistics
 * for the current world. Opening the window fills the milestone cells and selects their tab, while
 * the statistics make their rows when their own tab is enabled and then refresh on a timer. Both
 * tabs keep what they have made: the cells are remade only when their number changes, and the rows
 * never. Preparation can therefore make either one ahead, and a later showing just renews the
 * contents.
 */
#include "screens/meta/achievements_controller.h"

#include "app/save/application.h"
#include "economy/logic.h"
#include "engine/clock.h"
#include "foundation/text/number_text.h"
#include "screens/meta/milestone_texts.h"
#include "screens/meta/unlocks_list_controller.h"

#include <algorithm>
#include <utility>

namespace orvanta {
namespace {

// A group milestone with a smaller multiplier is shown by its crystals, or with no reward if it
// has none.
constexpr double c_least_shown_multiplier = 1.1;

struct statistic {
    const char* key;
    const char* icon;
    // A plain function pointer, so an entry's lambda cannot capture anything and has to read from
    // the world it is given or from globals.
    std::string (*value)(const world_data& world);
};

// Follows the player's choice of scientific notation, read at each call, so a changed setting
// appears at the next refresh.
std::string big(double value) {
    return helpers::get_number_and_name_as_string(value, application::system().scientific_notation.data());
}

// The order here is the order on screen. Values are matched to labels by position alone.
constexpr statistic c_statistics[] = {
    {"LIFETIME_EARNINGS", "art/rewards/energy_pile", [](const world_data& world) { return big(world.lifetime_money); }},
    {"CASH_ON_HAND", "art/icons/energy", [](const world_data& world) { return big(world.money); }},
    {"SESSION_EARNINGS", "art/icons/profit", [](const world_data& world) { return big(world.session_money); }},
    {"TOTAL_RESETS", "art/icons/prestige",
     [](const world_data& world) { return std::to_string(world.num_investor_claims); }},
    {"LIFETIME_INVESTORS_EARNED", "art/icons/investors",
     [](const world_data& world) { return big(world.investors + world.spent_investors); }},
    {"LIFETIME_INVESTORS_SPENT", "art/icons/upgrades",
     [](const world_data& world) { return big(world.spent_investors); }},
    {"TOTAL_UNLOCKS", "art/icons/trophy",
     [](const world_data&) { return big(logic::current().get_total_unlocks_reached_in_current_world()); }},
};

} // namespace

void unlocks_tab::fill(bool after_a_frame) {
    // One cell for each business and a last one for the group: ten businesses give eleven cells,
    // with the group at index 10.
    const int cells = static_cast<int>(std::ssize(logic::current().m_disasters)) + 1;
    if (std::ssize(m_items) != cells) {
        // The handlers of the old cells are cancelled before the cells themselves are destroyed.
        m_subscriptions.cancel();
        for (const engine::node& item : std::exchange(m_items, {}))
            item.destroy();
        for (int index = 0; index < cells; ++index) {
            add_item(index + 1 == cells ? unlocks_list_controller::c_group_milestones : index);
            // Cells that are to appear later are made hidden. The steps below switch them on in
            // order, two lines of cells in a frame.
            m_items.back().set_active(!after_a_frame);
        }
        // Made with the window, which costs that frame little more, but drawn only from the frame after its first
        // drawing: a cell costs more to draw for the first time than to make.
        constexpr int c_per_frame = 2 * c_cells_in_a_line;
        if (after_a_frame)
            m_showing.make(0, c_per_frame,
                           engine::in_turn::after_a_frame(
                               [this, shown = 0]() mutable {
                                   // Returning false ends the series once every cell is visible.
                                   // The counter lives in the closure, so each rebuild starts
                                   // again from the first cell.
                                   if (shown == std::ssize(m_items))
                                       return false;
                                   m_items[shown++].set_active(true);
                                   return true;
                               },
                               c_per_frame));
    }
    // Runs for kept cells too, since levels may have risen since the last showing, and for hidden
    // ones, so that they appear with their contents.
    for (int index = 0; index < cells; ++index)
        show_next_of(index);
    engine::scroll_view(self()).set_scrolled(0);
}

// The last cell is the group's.
void unlocks_tab::show_next_of(int cell) {
    const logic& rules = logic::current();
    const engine::node& item = m_items[cell];
    if (cell < std::ssize(rules.m_disasters)) {
        const logic::level_t& next = rules.get_next_level(cell, application::world().businesses.at(cell).level);
        // The name comes from the business that the level affects, which need not be the one whose
        // cell this is.
        set_item(item, next.m_affected_disaster_index, next.m_level, milestone_texts::multiplier(next.m_multiplier));
        return;
    }
    // Null when no group milestone is left. Level and reward are then blank and no icon is set.
    const logic::all_levels_reward* next = rules.get_group_milestone();
    // A multiplier of 2 is shown as such, without an icon. A multiplier of 1 with 20 mind crystals
    // gives "+20" and the mind crystal's icon.
    const bool multiplies = next && next->m_multiplier >= c_least_shown_multiplier;
    const int crystals = next ? std::max(next->m_mind_crystals, next->m_power_crystals) : 0;
    // A milestone of every business may pay in crystals instead of multiplying.
    const std::string reward = multiplies     ? milestone_texts::multiplier(next->m_multiplier)
                               : crystals > 0 ? "+" + std::to_string(crystals)
                                              : "";
    set_item(item, unlocks_list_controller::c_group_milestones, next ? next->m_level : 0, reward);
    item.set("rewardIcon", multiplies || crystals <= 0 ? ""
                           : next->m_mind_crystals > 0 ? "art/icons/mind_crystal"
                                                       : "art/icons/power_crystal");
}

// An index below zero stands for the group and changes the node's name. The same index goes to the
// window that a tap opens, so cell and window agree on what is meant.
void unlocks_tab::add_item(int index) {
    const engine::node item = m_items.emplace_back(m_item_template.clone());
    item.set_name(index < 0 ? "milestones_all" : "milestones_" + std::to_string(index));
    item.set("shade", index);
    item.set("icon", milestone_texts::business_icon(index));
    on_click(item, [index] { engine::start(window<unlocks_list_controller>()->show_and_wait(index)); });
}

void unlocks_tab::set_item(const engine::node& item, int affected_index, int level, const std::string& multiplier) {
    // Level 0 means there is no next milestone, and leaves the label empty instead of showing a
    // zero.
    engine::label(item.child("m_level")).set_text(level == 0 ? "" : std::to_string(level));
    engine::label(item.child("m_name")).set_text(milestone_texts::business_name(affected_index));
    engine::label(item.child("m_multiplier")).set_text(multiplier);
}

// Values are written at once, so the tab never appears with empty rows while the first interval
// runs.
void statistics_tab::on_enable() {
    make_rows();
    update();
}

void statistics_tab::make_rows() {
    // Both `prepare` and `on_enable` come here, in either order. The rows made first are kept, as
    // a second set would double the table.
    if (!m_values.empty())
        return;
    for (const statistic& each : c_statistics) {
        const engine::node row = bind("m_statistics_item_template").clone();
        row.set_name(each.key);
        row.set("icon", each.icon);
        engine::label(row.child("m_title")).set_key(each.key);
        // Only the value's label is kept, in the table's order; `update` depends on that to pair
        // the two.
        m_values.emplace_back(row.child("m_text"));
    }
}

void statistics_tab::on_update() {
    m_timer += engine::clock::delta();
    if (m_timer > c_refresh_seconds)
        update();
}

void statistics_tab::update() {
    // Reset here and not in `on_update`, so that an update on enabling also starts a full
    // interval.
    m_timer = 0;
    for (std::size_t row = 0; row < m_values.size(); ++row)
        m_values[row].set_text(c_statistics[row].value(application::world()));
}

engine::task<> achievements_controller::show() {
    restart_bindings();
    // The statistics' rows wait for their tab, which the window does not open on. A window made now is first drawn in
    // the next frame, where its slide shows none of the cells yet, which then come ahead of what it uncovers.
    m_milestones->fill(is_made_in_this_frame());
    m_tab_button_levels->subscribe(m_subscriptions);
    m_tab_button_statistics->subscribe(m_subscriptions);
    // Selected after both tabs are subscribed, so that the selection reaches them.
    m_tab_button_levels->select();
    co_await appear();
}

bool achievements_controller::prepare(int part) {
    // Prepared cells are all made visible at once. A later `show` finds their number unchanged and
    // only renews their contents.
    if (part == 0)
        m_milestones->fill(false);
    else if (part == 1)
        m_statistics->make_rows();
    return part <= 1;
}

} // namespace orvanta

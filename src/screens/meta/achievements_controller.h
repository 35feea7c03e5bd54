#pragma once

#include "engine/in_turn.h"
#include "foundation/ui/tabs.h"
#include "services/ui/sliding_window.h"

#include <string>
#include <vector>

namespace orvanta {

/// The next milestone of each business and of the group. A cell opens the list of all of them.
class unlocks_tab : public base_controller {
public:
    /// Makes the cells once for the world's businesses, and brings their texts up to date. With `after_a_frame`, for
    /// a window first drawn in the next frame, they show two lines of the grid in each frame from the one after.
    void fill(bool after_a_frame);

private:
    /// As the grid's columns.
    static constexpr int c_cells_in_a_line = 4;

    void add_item(int index);
    void show_next_of(int cell);
    static void set_item(const engine::node& item, int affected_index, int level, const std::string& multiplier);

    engine::node m_item_template = bind("m_item_template");
    std::vector<engine::node> m_items;
    engine::in_turn m_showing;
};

/// The figures of the current world, which follow the economy while they are shown. Its rows are made when it is
/// first shown, not with the window, which opens on the other tab.
class statistics_tab : public engine::component {
public:
    /// Once.
    void make_rows();

private:
    static constexpr float c_refresh_seconds = 0.1f;

    void on_enable() override;
    void on_update() override;
    void update();

    std::vector<engine::label> m_values;
    float m_timer = 0;
};

/// The window of milestones and statistics.
class achievements_controller : public sliding_window {
public:
    static constexpr auto c_template = "ui/meta/achievements";

    /// Ends when the window has slid in.
    engine::task<> show();
    /// The milestones' cells and texts, then the statistics' rows.
    bool prepare(int part) override;

private:
    engine::ref<unlocks_tab> m_milestones = attach<unlocks_tab>("m_milestones");
    engine::ref<statistics_tab> m_statistics = attach<statistics_tab>("m_statistics");
    engine::ref<tab_button_controller> m_tab_button_levels =
        attach<tab_button_controller>("m_tab_button_levels", m_milestones->self());
    engine::ref<tab_button_controller> m_tab_button_statistics =
        attach<tab_button_controller>("m_tab_button_statistics", m_statistics->self());
};

} // namespace orvanta

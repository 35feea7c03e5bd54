#pragma once

#include "engine/component.h"
#include "engine/in_turn.h"
#include "engine/widgets.h"
#include "events/core/leader_board_proxi.h"

#include <cstddef>
#include <vector>

namespace orvanta {

/// The player among the rivals. It opens at the player's row.
class leaderboard_tab : public engine::component {
public:
    /// Shown at once, more than the list shows; the other rows come a few in each frame after. Filled behind another
    /// tab, all rows come so, or at once when the tab is chosen.
    static constexpr int c_rows_at_once = 15;
    static constexpr int c_rows_per_frame = 6;

    void fill();

private:
    void on_enable() override;
    engine::task<> greet_and_find_player();
    bool show_next_row();

    /// Kept from one filling to the next: every claimed goal fills the list, and fifty rows are slow to build.
    std::vector<engine::node> m_rows;
    std::vector<leader_board_proxi::standing> m_standings;
    std::size_t m_shown = 0;
    engine::in_turn m_showing;
    engine::node m_player_row;
    engine::scroll_view m_list = bind("m_list");
    engine::node m_row_template = bind("m_row_template");
};

} // namespace orvanta

#pragma once

#include "engine/component.h"
#include "engine/widgets.h"

#include <vector>

namespace orvanta {

/// The player among the rivals. It opens at the player's row.
class leaderboard_tab : public engine::component {
public:
    void fill();

private:
    void on_enable() override { start(greet_and_find_player()); }
    engine::task<> greet_and_find_player();

    /// Kept from one filling to the next: every claimed goal fills the list, and fifty rows are slow to build.
    std::vector<engine::node> m_rows;
    engine::node m_player_row;
    engine::scroll_view m_list = bind("m_list");
    engine::node m_row_template = bind("m_row_template");
};

} // namespace orvanta

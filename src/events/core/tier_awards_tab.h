#pragma once

#include "engine/in_turn.h"
#include "foundation/ui/base_controller.h"

#include <string>
#include <vector>

namespace orvanta {

/// The ten tiers into which the ranks fall, with the player's marked. A tap on one shows what it pays.
class tier_awards_tab : public base_controller {
public:
    /// Of some eight rows in view, which the window's slide uncovers more slowly.
    static constexpr int c_rows_per_frame = 2;

    void fill();

    /// "Rank 6-10"; empty for a tier that does not exist.
    static std::string get_tier_dest_by_tier(int tier);
    /// "Tier #6".
    static std::string get_tier_title(int tier);

private:
    void on_enable() override;
    /// Makes one row; false once all are made.
    bool make_next_row();
    void show_row(const engine::node& row, int tier) const;

    std::vector<engine::node> m_rows;
    engine::in_turn m_making;
    /// Filled as its window opens on it: its rows go on in turns when the window comes up.
    bool m_rows_follow = false;
    int m_player_tier = 0;
    engine::scroll_view m_list = bind("m_list");
    engine::node m_player = bind("m_player");
};

} // namespace orvanta

#pragma once

#include "foundation/ui/base_controller.h"

#include <string>
#include <vector>

namespace orvanta {

/// The ten tiers into which the ranks fall, with the player's marked. A tap on one shows what it pays.
class tier_awards_tab : public base_controller {
public:
    void fill();

    /// "Rank 6-10"; empty for a tier that does not exist.
    static std::string get_tier_dest_by_tier(int tier);
    /// "Tier #6".
    static std::string get_tier_title(int tier);

private:
    void make_rows();

    std::vector<engine::node> m_rows;
    engine::scroll_view m_list = bind("m_list");
    engine::node m_player = bind("m_player");
};

} // namespace orvanta

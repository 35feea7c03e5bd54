#pragma once

#include "foundation/data/record.h"

#include <string>
#include <string_view>
#include <vector>

namespace orvanta::data {

enum class avatar_unlock { available_by_default, buy_manager, enter_world };

constexpr std::string_view names_of(avatar_unlock) {
    return "available_by_default, buy_manager, enter_world";
}

struct avatar_model {
    std::string id;
    std::string icon;
    avatar_unlock unlock_mode = avatar_unlock::available_by_default;
    int world_required = 0;
    /// The localization id of the manager to hire.
    std::string managerd_id_required;
    /// The text that says how to unlock it.
    std::string hint_key;

    RECORD_FIELDS(avatar_model, id, icon, unlock_mode, world_required, managerd_id_required, hint_key)
};

/// The faces that a player or a leaderboard bot can wear, in display order. There is at least one.
struct avatars_model {
    std::vector<avatar_model> avatars;

    /// The first avatar stands in for an unknown id.
    const avatar_model& get_or_default(std::string_view avatar_id) const;
    /// Any number names an avatar, and always the same one.
    const avatar_model& get_by_index(int index) const;

    RECORD_FIELDS(avatars_model, avatars)
};

} // namespace orvanta::data

#pragma once

#include "foundation/data/record.h"

#include <string>
#include <string_view>
#include <vector>

namespace orvanta::data {

struct reward_mapping {
    std::string item_id;
    std::string icon;

    RECORD_FIELDS(reward_mapping, item_id, icon)
};

/// The pictures of the reward items.
struct rewards_registry {
    std::vector<reward_mapping> mappings;

    /// Reads a JSON object whose keys are item ids and whose values are pictures.
    static rewards_registry load(std::string_view path);

    /// Null for an id that is not listed.
    const reward_mapping* get_reward_mapping(std::string_view item_id) const;
};

} // namespace orvanta::data

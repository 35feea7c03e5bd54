/*
 * Finds an avatar by id or by any number, and throws from at() when the list is empty.
 */
#include "economy/avatars_model.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace orvanta::data {

const avatar_model& avatars_model::get_or_default(std::string_view avatar_id) const {
    const auto found = std::ranges::find(avatars, avatar_id, &avatar_model::id);
    return found == avatars.end() ? avatars.at(0) : *found;
}

const avatar_model& avatars_model::get_by_index(int index) const {
    // Widened first, because the lowest int has no positive counterpart. With 5 avatars, -7 gives
    // index 2. The divisor of at least 1 avoids a division by zero.
    return avatars.at(std::abs(std::int64_t{index}) % std::max<std::size_t>(avatars.size(), 1));
}

} // namespace orvanta::data

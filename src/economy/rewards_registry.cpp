/*
 * Loads the icons of reward items from a JSON resource and finds them by id.
 */
#include "economy/rewards_registry.h"

#include "engine/resources.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace orvanta::data {

rewards_registry rewards_registry::load(std::string_view path) {
    // A missing resource gives an empty registry, but malformed JSON throws.
    const auto icons = nlohmann::json::parse(engine::resources::text(path).value_or("{}"));
    rewards_registry registry;
    for (const auto& [item_id, icon] : icons.items())
        registry.mappings.push_back({item_id, icon.get<std::string>()});
    return registry;
}

const reward_mapping* rewards_registry::get_reward_mapping(std::string_view item_id) const {
    const auto found = std::ranges::find(mappings, item_id, &reward_mapping::item_id);
    // Points into `mappings`, so it is valid only until that vector changes.
    return found == mappings.end() ? nullptr : &*found;
}

} // namespace orvanta::data

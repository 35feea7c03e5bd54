/*
 * Loads the slot event's content from an asset and answers questions about it: where a symbol sits
 * on the strip, which picture shows it and which symbol to draw at random. The lookups give -1, an
 * empty string or nullopt when nothing fits, so a default model, whose strip and sprite lists are
 * empty, can be queried like a loaded one. The strip's order matters, because neighbours are found
 * by index.
 */
#include "events/slot/slots_model.h"

#include "engine/random.h"
#include "engine/resources.h"
#include "foundation/data/serializer.h"
#include "foundation/util/debug.h"

#include <algorithm>

namespace orvanta::slot {

slots_model slots_model::load(std::string_view path) {
    try {
        if (const auto text = engine::resources::text(path))
            return serializer::from_string_json<slots_model>(*text);
        debug::error("slots_model: there is no {}", path);
    } catch (const format_error& failure) {
        // Only a format_error is turned into the default model here; another exception would leave
        // the function.
        debug::error("slots_model: {} does not read: {}", path, failure.what());
    }
    return {};
}

int slots_model::get_item_index(std::string_view item_id) const {
    const auto found = std::ranges::find(slot_items, item_id, &slot_item_info::item_id);
    return found == slot_items.end() ? -1 : static_cast<int>(found - slot_items.begin());
}

std::string slots_model::get_item_icon(std::string_view item_id) const {
    const int index = get_item_index(item_id == "time_warp_express" ? c_timewarp_id : item_id);
    return index < 0 ? std::string() : slot_items[index].icon;
}

// The first entry whose to_value reaches the amount wins, so the list has to ascend: with 10, 50
// and 100, an amount of 30 takes the entry for 50. An amount above the last bound takes the first
// entry's picture.
std::string slots_model::get_energy_sprite(int amount) const {
    if (energy_sprites.empty())
        return {};
    const auto found =
        std::ranges::find_if(energy_sprites, [amount](const auto& each) { return each.to_value >= amount; });
    return found == energy_sprites.end() ? energy_sprites.front().icon : found->icon;
}

std::string slots_model::get_energy_sprite_for_pack(std::string_view pack_id) const {
    const auto found = std::ranges::find_if(energy_sprites_by_pack_id,
                                            [&](const auto& each) { return each.contains(std::string(pack_id)); });
    if (found != energy_sprites_by_pack_id.end())
        return found->icon;
    return energy_sprites.empty() ? std::string() : energy_sprites.front().icon;
}

std::string slots_model::get_rank_background(int rank) const {
    return rank >= 1 && rank <= 3 ? leaderboard_item_medal_background : leaderboard_item_base_background;
}

std::string slots_model::get_random_slot_item(const std::vector<std::string>& excluded_ids) {
    std::vector<std::string_view> left;
    for (const std::string_view each : c_all_slot_items)
        if (std::ranges::count(excluded_ids, each) == 0)
            left.push_back(each);
    // With every symbol excluded the first of the list is returned although it is excluded, so the
    // caller gets a symbol in any case.
    if (left.empty())
        return std::string(c_all_slot_items.front());
    return std::string(left[engine::random::range(0, static_cast<int>(left.size()))]);
}

std::optional<std::string> slots_model::get_neighboring_slot_item_id(std::string_view item_id,
                                                                     float probability) const {
    if (item_id.empty() || engine::random::range(0.0f, 1.0f) > probability)
        return std::nullopt;
    const int index = get_item_index(item_id);
    if (index < 0)
        return std::nullopt;
    const int count = static_cast<int>(slot_items.size());
    const int next = engine::random::range(0.0f, 1.0f) < c_prev_neighbor_probability ? index + 1 : index - 1;
    // Adding the count before the modulo wraps both ends: on a strip of 7, the step back from 0
    // gives (-1 + 7) % 7 = 6, and the step on from 6 gives 14 % 7 = 0.
    return slot_items[(next + count) % count].item_id;
}

slot_combination item_id_to_combination(std::string_view item_id) {
    if (item_id == slots_model::c_gold_id)
        return slot_combination::add_gold;
    if (item_id == slots_model::c_energy_id)
        return slot_combination::add_energy;
    if (item_id == slots_model::c_timewarp_id)
        return slot_combination::add_timewarp;
    // Two symbols share this payout, so the kind does not lead back to a single symbol.
    if (item_id == slots_model::c_bitchip_id || item_id == slots_model::c_coins_id)
        return slot_combination::add_bitchip;
    if (item_id == slots_model::c_hacker_id)
        return slot_combination::run_hacker_minigame;
    if (item_id == slots_model::c_casino_id)
        return slot_combination::run_wheel_minigame;
    return slot_combination::none;
}

} // namespace orvanta::slot

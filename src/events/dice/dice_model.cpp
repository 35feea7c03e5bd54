/*
 * Loads the event's content, repairs what the game could not work with, and answers lookups for
 * pictures and tile kinds. `load` hands out a model whose factors and dice limits are usable,
 * whether the asset was read or defaults stand in. The picture lookups search their tables in
 * order, so the first match wins. Reward pictures fall back to item pictures and those to tile
 * pictures, ending in an empty string.
 */
#include "events/dice/dice_model.h"

#include "engine/resources.h"
#include "foundation/data/serializer.h"
#include "foundation/util/debug.h"

#include <algorithm>
#include <array>
#include <ranges>

namespace orvanta::dice {
namespace {

// A kind that is not listed here is taken as "ether" by `get_dice_tile_type`.
constexpr std::array<std::pair<std::string_view, dice_roll_type>, 6> c_tile_types = {{
    {"ether", dice_roll_type::add_ether},
    {"dice", dice_roll_type::add_dice},
    {"gold", dice_roll_type::add_gold},
    {"gift", dice_roll_type::add_gift},
    {"lucky_wheel", dice_roll_type::run_lucky_wheel},
    {"mini_slot", dice_roll_type::run_mini_slot},
}};

using enum dice_tile_rarity;
/// Of the tile ids 2 to 24; every other id is common.
constexpr std::array c_rarity_of_ids = {rare,   epic,   common, rare, epic,   epic, rare, epic,
                                        common, common, rare,   rare, common, epic, rare, common,
                                        common, epic,   rare,   epic, common, rare, epic};

} // namespace

// Factors {1, 2, 5} with thresholds {0, 10, 20} pass; {2, 5} fails for its first factor, and lists
// of unequal length fail too.
bool dice_model::has_usable_factors() const {
    if (factors.empty() || factors.front() != 1 || factors.size() != min_dices_for_factors.size())
        return false;
    // A threshold may lie below its factor: it only decides when the factor can be chosen, and a roll asks for the
    // dice it costs.
    return std::ranges::all_of(factors, [](int factor) { return factor >= 1; }) &&
           std::ranges::all_of(min_dices_for_factors, [](int least) { return least >= 0; });
}

dice_roll_type get_dice_tile_type(std::string_view type) {
    const auto found = std::ranges::find(c_tile_types, type, &std::pair<std::string_view, dice_roll_type>::first);
    return found == c_tile_types.end() ? dice_roll_type::add_ether : found->second;
}

dice_tile_rarity get_dice_tile_rarity(int tile_id) {
    // Id 2 reads entry 0 and id 24 entry 22, the last of the 23. The range here and the length of
    // the table must change together.
    return tile_id >= 2 && tile_id <= 24 ? c_rarity_of_ids.at(static_cast<std::size_t>(tile_id - 2)) : common;
}

dice_model dice_model::load(std::string_view path) {
    dice_model model;
    try {
        if (const auto text = engine::resources::text(path))
            model = serializer::from_string_json<dice_model>(*text);
        else
            debug::error("dice_model: {} is missing, using defaults", path);
    } catch (const std::exception& failure) {
        debug::error("dice_model: {} does not read, using defaults: {}", path, failure.what());
        model = {};
    }
    // Checked for defaults and read content alike; both lists are replaced together, since they
    // are matched by position.
    if (!model.has_usable_factors()) {
        debug::error("dice_model: the factors and their thresholds do not match, only factor 1 is offered");
        model.factors = {1};
        model.min_dices_for_factors = {1};
    }
    // The maximum is settled first, because `std::clamp` needs its upper bound not to be below the
    // lower. A maximum of 0 with a start of 50 becomes 1 and 1.
    model.max_dice_amount = std::max(model.max_dice_amount, 1);
    model.start_dice_amount = std::clamp(model.start_dice_amount, 0, model.max_dice_amount);
    return model;
}

std::string dice_model::get_tile_icon(std::string_view id) const {
    const auto found = std::ranges::find(tiles, id, &tile_item_info::id);
    return found == tiles.end() ? std::string() : found->icon;
}

std::string dice_model::get_tile_icon(dice_roll_type type) const {
    const auto found = std::ranges::find(tiles, type, &tile_item_info::tile_type);
    return found == tiles.end() ? std::string() : found->icon;
}

std::string dice_model::get_item_icon(std::string_view item_id) const {
    // This goes back into the reward lookup, which may return here, but then with "time_warp", so
    // the two cannot call each other endlessly.
    if (item_id == "time_warp_express")
        return get_item_reward_icon(c_timewarp_id);
    if (item_id == "energy")
        return get_tile_icon(c_dice_id);
    return get_tile_icon(item_id);
}

std::string dice_model::get_item_reward_icon(std::string_view item_id) const {
    const std::string_view id = item_id == "energy" ? std::string_view(c_dice_id) : item_id;
    const auto found = std::ranges::find(reward_mappings, id, &data::reward_mapping::item_id);
    // The fallback passes the original id, so an unmapped "energy" still reaches the dice picture
    // through `get_item_icon`.
    return found == reward_mappings.end() ? get_item_icon(item_id) : found->icon;
}

// The first entry that lists the pack decides; a pack in no entry gets the dice picture.
std::string dice_model::get_energy_sprite_for_pack(std::string_view pack_id) const {
    for (const sprite_by_shop_pack_ids& entry : energy_sprites_by_pack_id)
        if (std::ranges::count(entry.pack_ids, pack_id) > 0)
            return entry.icon;
    return get_energy_sprite();
}

std::string dice_model::get_rank_background(int rank) const {
    // Ranks 1 to 3 get the medal background; 0, negative ranks and 4 upwards get the plain one.
    return rank >= 1 && rank <= 3 ? leaderboard_item_medal_background : leaderboard_item_base_background;
}

} // namespace orvanta::dice

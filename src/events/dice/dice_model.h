#pragma once

#include "app/config/big_event_params.h"
#include "economy/rewards_registry.h"
#include "foundation/data/record.h"

#include <string>
#include <string_view>
#include <vector>

namespace orvanta::dice {

/// What a tile pays when the pawn lands on it. Stored and passed as its number.
enum class dice_roll_type { none, add_ether, add_dice, add_gold, add_gift, run_lucky_wheel, run_mini_slot };

/// How grandly the pawn lands; it depends on the tile's id alone.
enum class dice_tile_rarity { common, rare, epic };

/// The roll type of a tile kind of the tile table; an unknown kind pays chips.
dice_roll_type get_dice_tile_type(std::string_view type);
dice_tile_rarity get_dice_tile_rarity(int tile_id);

/// The picture of one tile kind.
struct tile_item_info {
    /// "ether", "dice", "gold", "gift", "lucky_wheel" or "mini_slot".
    std::string id;
    dice_roll_type tile_type = dice_roll_type::none;
    /// A picture, as "art/dice/tile_ether".
    std::string icon;

    RECORD_FIELDS(tile_item_info, id, tile_type, icon)
};

/// The dice event's content: its tile pictures, factors, dice and pictures. Read from the asset "data/dice_model".
struct dice_model {
    static constexpr auto c_asset_path = "data/dice_model";
    static constexpr auto c_event_id = "dice";
    static constexpr auto c_dice_id = "dice";
    static constexpr auto c_etherchip_id = "ether";
    static constexpr auto c_gold_id = "gold";
    static constexpr auto c_gift_id = "gift";
    static constexpr auto c_lucky_wheel_id = "lucky_wheel";
    static constexpr auto c_mini_slot_id = "mini_slot";
    static constexpr auto c_timewarp_id = "time_warp";
    static constexpr auto c_shop_ads_pack_id = "dice_pack_2";
    static constexpr auto c_event_action_group = "event dice";
    static constexpr auto c_shop_pack_4_non_payer_id = "dice_pack_4";
    static constexpr auto c_shop_pack_4_payer_id = "dice_pack_4_1";
    static constexpr auto c_shop_pack_id_prefix = "dice_pack_";
    static constexpr auto c_coupon_offer_localization_id = "DICE_OFFERS_CHECKOUT_TITLE";
    static constexpr auto c_coupon_offer_shop_banner_localization_id = "DICE_OFFERS_SHOP_COUPON_TEXT";

    std::vector<tile_item_info> tiles;
    std::vector<data::reward_mapping> reward_mappings;
    std::vector<sprite_by_shop_pack_ids> energy_sprites_by_pack_id;
    /// The first is 1.
    std::vector<int> factors = {1};
    /// The least dice with which each factor can be chosen.
    std::vector<int> min_dices_for_factors = {1};
    int max_dice_amount = 100;
    int start_dice_amount = 100;
    std::string leaderboard_item_medal_background;
    std::string leaderboard_item_base_background;
    std::string trigger_offer_reward_icon;

    /// A first factor of 1, and a threshold of 0 or more for each factor.
    bool has_usable_factors() const;
    /// The asset; the defaults of a fresh one when it is missing or does not read, and factors that cannot be used
    /// as a table replaced by the single factor 1 (both logged).
    static dice_model load(std::string_view path = c_asset_path);

    /// Empty when no tile kind has that id.
    std::string get_tile_icon(std::string_view id) const;
    /// Empty when no tile kind has that roll type.
    std::string get_tile_icon(dice_roll_type type) const;
    /// "time_warp_express" is the warp's picture and "energy" the dice; empty for an unknown id.
    std::string get_item_icon(std::string_view item_id) const;
    /// The picture of a reward item as the reward popups show it; the tile's picture when none is mapped.
    std::string get_item_reward_icon(std::string_view item_id) const;
    std::string get_energy_sprite() const { return get_tile_icon(c_dice_id); }
    std::string get_energy_sprite_for_pack(std::string_view pack_id) const;
    std::string get_rank_background(int rank) const;

    RECORD_FIELDS(dice_model, tiles, reward_mappings, energy_sprites_by_pack_id, factors, min_dices_for_factors,
                  max_dice_amount, start_dice_amount, leaderboard_item_medal_background,
                  leaderboard_item_base_background, trigger_offer_reward_icon)
};

} // namespace orvanta::dice

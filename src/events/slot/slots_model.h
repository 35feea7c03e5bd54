#pragma once

#include "app/config/big_event_params.h"
#include "foundation/data/record.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvanta::slot {

/// The kind of payout of a combination. Stored and passed as its number.
enum class slot_combination {
    none,
    add_gold,
    add_energy,
    add_timewarp,
    add_bitchip,
    run_hacker_minigame,
    run_wheel_minigame
};

struct slot_item_info {
    std::string item_id;
    /// A picture, as "art/slot/symbol_gold".
    std::string icon;

    RECORD_FIELDS(slot_item_info, item_id, icon)
};

struct sprite_by_value {
    int to_value = 0;
    std::string icon;

    RECORD_FIELDS(sprite_by_value, to_value, icon)
};

/// The slot event's content: its reel strip, factors, energy and pictures. Read from the asset "data/slots_model".
struct slots_model {
    static constexpr auto c_asset_path = "data/slots_model";
    static constexpr auto c_event_id = "slot";
    /// The combination of a spin for which the weighted choice finds nothing.
    static constexpr int c_nothing_id = 6;
    static constexpr float c_prev_neighbor_probability = 0.3f;
    static constexpr float c_slow_for_2_of_3_probability = 0.75f;
    static constexpr float c_slow_for_3_of_3_probability = 0.35f;
    /// The cells of the hacker safe: no more keys than these can be used.
    static constexpr int c_safe_cell_count = 9;
    static constexpr auto c_bitchip_id = "bitchip";
    static constexpr auto c_energy_id = "energy";
    static constexpr auto c_timewarp_id = "time_warp";
    static constexpr auto c_gold_id = "gold";
    static constexpr auto c_coins_id = "coins";
    static constexpr auto c_hacker_id = "hacker";
    static constexpr auto c_casino_id = "casino";
    static constexpr std::array<std::string_view, 7> c_all_slot_items = {"bitchip", "energy", "time_warp", "gold",
                                                                         "coins",   "hacker", "casino"};
    static constexpr auto c_shop_ads_pack_id = "slot_pack_2";
    static constexpr auto c_event_action_group = "event slot";
    static constexpr auto c_shop_pack_4_non_payer_id = "slot_pack_4";
    static constexpr auto c_shop_pack_4_payer_id = "slot_pack_4_1";
    static constexpr auto c_shop_pack_id_prefix = "slot_pack_";
    static constexpr auto c_coupon_offer_localization_id = "SLOT_OFFERS_CHECKOUT_TITLE";
    static constexpr auto c_coupon_offer_shop_banner_localization_id = "SLOT_OFFERS_SHOP_COUPON_TEXT";

    int max_energy = 100;
    int start_energy = 100;
    float spin_duration_min = 2;
    float spin_duration_max = 3;
    float spin_duration_slow_min = 2;
    float spin_duration_slow_max = 3;
    /// Kept for the editor; the safe's keys come from configuration.
    int slot_minigame_moves = 3;
    /// The reel strip, in order.
    std::vector<slot_item_info> slot_items;
    /// The first is 1.
    std::vector<int> factors;
    /// The least energy with which each factor can be chosen.
    std::vector<int> min_energy_for_factors;
    std::vector<sprite_by_value> energy_sprites;
    std::vector<sprite_by_shop_pack_ids> energy_sprites_by_pack_id;
    std::string leaderboard_item_medal_background;
    std::string leaderboard_item_base_background;
    std::string trigger_offer_reward_icon;

    /// The asset; the defaults of a fresh one when it is missing or does not read (logged).
    static slots_model load(std::string_view path = c_asset_path);

    /// -1 when the strip lacks it.
    int get_item_index(std::string_view item_id) const;
    /// Empty when the strip lacks it; "time_warp_express" is the warp's symbol.
    std::string get_item_icon(std::string_view item_id) const;
    std::string get_energy_sprite(int amount) const;
    std::string get_energy_sprite_for_pack(std::string_view pack_id) const;
    std::string get_rank_background(int rank) const;
    /// A symbol of `c_all_slot_items` that is not excluded, uniformly.
    static std::string get_random_slot_item(const std::vector<std::string>& excluded_ids);
    /// A strip neighbour of the symbol with that probability: the next one 30% of the time, else the previous one.
    std::optional<std::string> get_neighboring_slot_item_id(std::string_view item_id, float probability) const;

    RECORD_FIELDS(slots_model, max_energy, start_energy, spin_duration_min, spin_duration_max, spin_duration_slow_min,
                  spin_duration_slow_max, slot_minigame_moves, slot_items, factors, min_energy_for_factors,
                  energy_sprites, energy_sprites_by_pack_id, leaderboard_item_medal_background,
                  leaderboard_item_base_background, trigger_offer_reward_icon)
};

/// The kind of payout that a reel symbol stands for.
slot_combination item_id_to_combination(std::string_view item_id);

} // namespace orvanta::slot

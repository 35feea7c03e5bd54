#pragma once

#include "foundation/data/ordered_map.h"
#include "foundation/data/record.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

/// How remote configuration tunes the slot and dice events. The dice event uses the slot's records where they fit.
namespace orvanta {

/// Amounts by reward item id.
using reward_amounts = ordered_map<int>;

struct slot_shop_pack {
    /// The pack's id.
    std::string description;
    std::string iap_ios;
    std::string iap_android;
    /// "free", "ads", "hard" (for gold) or "iap".
    std::string type;
    int hard_price = 0;
    // 0 is no limit.
    int limit_daily = 0;
    int limit_event = 0;
    int discount = 0;
    reward_amounts rewards;

    const std::string& iap_package() const { return iap_android; }
    RECORD_FIELDS(slot_shop_pack, description, iap_ios, iap_android, type, hard_price, limit_daily, limit_event,
                  discount, rewards)
};

struct slot_trigger_offer_params {
    bool active = false;
    std::int64_t delay_after_purchase = 0;
    std::int64_t delay_after_lifetime = 0;
    std::int64_t life_time = 0;
    /// The cheapest first.
    std::vector<slot_shop_pack> tiers;

    RECORD_FIELDS(slot_trigger_offer_params, active, delay_after_purchase, delay_after_lifetime, life_time, tiers)
    RECORD_KEYS(active, cd_after_purchase, cd_after_lifetime, life_time, offers)
};

/// Multiplies the energy of paid packs in the last seconds of a round.
struct slot_checkout_booster_params {
    bool active = false;
    float multiplier = 0;
    std::int64_t time_generation = 0;

    RECORD_FIELDS(slot_checkout_booster_params, active, multiplier, time_generation)
};

/// The count at which each level of a task is reached, and what it pays.
struct slot_task_config {
    std::vector<int> threshold;
    std::vector<int> energy;

    RECORD_FIELDS(slot_task_config, threshold, energy)
};

struct slot_event_reward_param {
    std::int64_t event_points = 0;
    bool is_special = false;
    reward_amounts rewards;

    RECORD_FIELDS(slot_event_reward_param, event_points, is_special, rewards)
};

struct slot_leaderboard_reward_tier {
    std::vector<int> place;
    reward_amounts rewards;

    RECORD_FIELDS(slot_leaderboard_reward_tier, place, rewards)
};

struct slot_leaderboard_params {
    bool active = false;
    std::int64_t final_score = 0;
    std::int64_t tutorial_score = 0;
    std::vector<slot_leaderboard_reward_tier> reward_tiers_table;

    RECORD_FIELDS(slot_leaderboard_params, active, final_score, tutorial_score, reward_tiers_table)
    RECORD_KEYS(active, final_score, tutorial_score, table)
};

struct slot_crypto_wheel_param {
    int probability = 0;
    std::string reward_id;
    int reward_value = 0;

    RECORD_FIELDS(slot_crypto_wheel_param, probability, reward_id, reward_value)
};

struct slot_hack_game_params {
    int key_for_player = 0;
    std::vector<int> bitchip_value;
    std::vector<int> bitchip_probability;
    int nothing = 0;
    int change_probability = 0;

    int elements_count() const { return static_cast<int>(std::min(bitchip_value.size(), bitchip_probability.size())); }
    RECORD_FIELDS(slot_hack_game_params, key_for_player, bitchip_value, bitchip_probability, nothing,
                  change_probability)
};

/// The outcomes that the tutorial scripts.
struct slot_event_predefined_combinations {
    std::vector<int> slot;
    std::vector<int> cryptosafe;
    std::vector<int> crypto_wheel;

    RECORD_FIELDS(slot_event_predefined_combinations, slot, cryptosafe, crypto_wheel)
};

/// One outcome of a spin. It is forced after `guarantee` misses and left out for `pass` turns after a hit; -1 is never.
struct combination_info {
    int probability = 0;
    int id = 0;
    int priority = 0;
    int value = 0;
    int guarantee = 0;
    int pass = 0;
    /// Scratch space of the draw.
    mutable int progressive_weight = 0;

    RECORD_FIELDS(combination_info, probability, id, priority, value, guarantee, pass)
};

/// A tile of the dice board is drawn by the same rules.
struct tile_data : combination_info {
    std::string type;

    RECORD_FIELDS(tile_data, id, type, probability, priority, value, guarantee, pass)
};

struct reward_data {
    int award_value = 0;
    int probability = 0;

    RECORD_FIELDS(reward_data, award_value, probability)
    RECORD_KEYS(award, percentage)
};

struct mini_slot_data {
    std::vector<reward_data> value_reward_data;
    std::vector<reward_data> value_multiplier_data;

    RECORD_FIELDS(mini_slot_data, value_reward_data, value_multiplier_data)
    RECORD_KEYS(value_reward, value_multiplier)
};

/// Both count from 1.
struct mini_slot_predefined_combination {
    int value = 0;
    int factor = 0;

    RECORD_FIELDS(mini_slot_predefined_combination, value, factor)
    RECORD_KEYS(id_value, id_coef)
};

struct dice_roll_predefined_combination {
    std::vector<int> dice;
    std::vector<mini_slot_predefined_combination> mini_slot;
    std::vector<int> lucky_wheel;

    RECORD_FIELDS(dice_roll_predefined_combination, dice, mini_slot, lucky_wheel)
};

struct sprite_by_shop_pack_ids {
    std::vector<std::string> pack_ids;
    std::string icon;

    bool contains(const std::string& pack_id) const { return std::ranges::count(pack_ids, pack_id) > 0; }
    RECORD_FIELDS(sprite_by_shop_pack_ids, pack_ids, icon)
};

// Each text is an object with one member, which `root()` gives whatever its key.
#define ROOT_RECORD(name, member, ...)                                                                                 \
    struct name {                                                                                                      \
        __VA_ARGS__ member;                                                                                            \
        const auto& root() const {                                                                                     \
            return member;                                                                                             \
        }                                                                                                              \
        RECORD_FIELDS(name, member)                                                                                    \
    }

ROOT_RECORD(slot_shop_data, slot_shop, std::vector<slot_shop_pack>);
ROOT_RECORD(slot_trigger_offer_data, slot_event_offers_params, slot_trigger_offer_params);
ROOT_RECORD(slot_checkout_booster_data, slot_event_offers_booster, slot_checkout_booster_params);
ROOT_RECORD(slot_tasks_data, slot_event_tasks_params, ordered_map<slot_task_config>);
ROOT_RECORD(slot_rewards_data, slot_event_reward_params, std::vector<slot_event_reward_param>);
ROOT_RECORD(slot_leaderboard_data, slot_event_leaderboard_params, slot_leaderboard_params);
ROOT_RECORD(slot_wheel_data, slot_crypto_wheel_params, std::vector<slot_crypto_wheel_param>);
ROOT_RECORD(slot_minigame_data, slot_hack_game_params, orvanta::slot_hack_game_params);
ROOT_RECORD(slot_prefered_data, slot_event_predefined_combinations, orvanta::slot_event_predefined_combinations);
ROOT_RECORD(dice_rewards_data, dice_event_reward_params, std::vector<slot_event_reward_param>);
ROOT_RECORD(dice_roll_predefined_combinations_data, dice_event_predefined_combinations,
            dice_roll_predefined_combination);
ROOT_RECORD(dice_shop_data, dice_shop, std::vector<slot_shop_pack>);
ROOT_RECORD(dice_tasks_data, dice_event_tasks_params, ordered_map<slot_task_config>);

#undef ROOT_RECORD

/// The lucky wheel shows six cells; a table that it cannot show is refused for the built-in one.
struct dice_lucky_wheel_data {
    static constexpr std::size_t c_cells = 6;

    std::vector<slot_crypto_wheel_param> dice_lucky_wheel_params;

    bool is_valid() const {
        return !dice_lucky_wheel_params.empty() && dice_lucky_wheel_params.size() <= c_cells &&
               std::ranges::all_of(dice_lucky_wheel_params, [](const auto& cell) { return cell.probability >= 0; });
    }
    RECORD_FIELDS(dice_lucky_wheel_data, dice_lucky_wheel_params)
};

/// The mini slot's drum needs an amount, and its six-cell wheel one to six multipliers.
struct dice_mini_slot_data {
    static constexpr std::size_t c_multiplier_cells = 6;

    mini_slot_data dice_mini_slot_params;

    bool is_valid() const {
        const auto usable = [](const reward_data& entry) { return entry.probability >= 0 && entry.award_value >= 0; };
        const mini_slot_data& table = dice_mini_slot_params;
        return !table.value_reward_data.empty() && !table.value_multiplier_data.empty() &&
               table.value_multiplier_data.size() <= c_multiplier_cells &&
               std::ranges::all_of(table.value_reward_data, usable) &&
               std::ranges::all_of(table.value_multiplier_data, usable);
    }
    RECORD_FIELDS(dice_mini_slot_data, dice_mini_slot_params)
};

struct slot_combinations_data {
    ordered_map<combination_info> slot_event_combination_params;

    const combination_info* get_combination_by_id(int id) const {
        return slot_event_combination_params.first([id](const combination_info& each) { return each.id == id; });
    }
    RECORD_FIELDS(slot_combinations_data, slot_event_combination_params)
};

struct dice_game_data {
    /// The board's ring, which its window draws, holds this many tiles.
    static constexpr std::size_t c_board_size = 24;

    /// In their order round the board.
    ordered_map<tile_data> dice_game_tile_data;

    const tile_data* get_tile_data_by_id(int id) const {
        return dice_game_tile_data.first([id](const tile_data& each) { return each.id == id; });
    }
    /// The same tile ids in the same order: the board built from one can be played with the other.
    bool has_tiles_of(const dice_game_data& other) const {
        return std::ranges::equal(
            dice_game_tile_data, other.dice_game_tile_data, {}, [](const auto& entry) { return entry.second.id; },
            [](const auto& entry) { return entry.second.id; });
    }
    /// A full ring of tiles with distinct ids and weights that can be drawn; anything else is refused for the built-in
    /// table.
    bool is_valid() const {
        if (dice_game_tile_data.size() != c_board_size)
            return false;
        for (auto tile = dice_game_tile_data.begin(); tile != dice_game_tile_data.end(); ++tile)
            if (tile->second.probability < 0 ||
                std::any_of(
                    dice_game_tile_data.begin(), tile,
                    [&](const auto& earlier) { return earlier.second.id == tile->second.id; }))
                return false;
        return true;
    }
    RECORD_FIELDS(dice_game_data, dice_game_tile_data)
    RECORD_KEYS(dice_event_tile_params)
};

/// A table of an event that no configuration has given: empty.
template <class Table>
inline const Table c_no_table{};

/// One of an event's own tables, with the variant that a round of bought energy plays when configuration allows it.
/// Both point into the configuration that gave them.
template <class Table>
struct payer_table_pair {
    const Table* usual = &c_no_table<Table>;
    const Table* payer = &c_no_table<Table>;

    /// The variant that a round plays: `payer_tables` is the round's own answer (`uses_payer_tables`).
    const Table& played(bool payer_tables) const { return payer_tables ? *payer : *usual; }
};

/// The slot event's own tables: the reels' combinations, the safe, the wheel and the lesson's scripted outcomes.
struct slot_event_tables {
    payer_table_pair<slot_combinations_data> combinations;
    payer_table_pair<slot_minigame_data> safe;
    payer_table_pair<slot_wheel_data> wheel;
    const slot_prefered_data* scripted = &c_no_table<slot_prefered_data>;
};

/// One kind of a gift tile's reward: its weight in the draw, how many gifts running it may be at most, and the range
/// of its amount.
struct dice_gift_reward_params {
    int weight = 0;
    int max_streak = 0;
    int min = 0;
    int max = 0;
};

/// What a gift tile of the board may give.
struct dice_gift_rewards {
    dice_gift_reward_params express_time_warp;
    dice_gift_reward_params gold;
    dice_gift_reward_params crypto_coin;
};

/// The dice event's own tables: the board's tiles, the lucky wheel, the mini slot, the lesson's scripted rolls and the
/// gift tiles' rewards.
struct dice_event_tables {
    payer_table_pair<dice_game_data> tiles;
    payer_table_pair<dice_lucky_wheel_data> lucky_wheel;
    payer_table_pair<dice_mini_slot_data> mini_slot;
    const dice_roll_predefined_combinations_data* scripted = &c_no_table<dice_roll_predefined_combinations_data>;
    dice_gift_rewards gifts;
};

} // namespace orvanta

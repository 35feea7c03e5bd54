#pragma once

#include "app/config/big_event_params.h"
#include "events/big/big_event_leaderboard.h"
#include "events/big/big_event_state.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// What the shared windows and popups of the big events know of a round. Pictures are resource names such as
/// "art/slot/energy_large"; empty for none.
namespace orvanta {

class i_resource_icon_provider {
public:
    virtual ~i_resource_icon_provider() = default;
    /// The pile that shows that much event energy.
    virtual std::string get_energy_sprite(int energy_value) const = 0;
    /// The icon of a reward item of the event: its chip, its energy, a symbol of its reels.
    virtual std::string get_item_icon(std::string_view item_id) const = 0;
    virtual std::string get_energy_item_id() const = 0;
    /// Whether a prize of that id is the event's energy, by either of the names that its tables give it.
    virtual bool is_energy_item(std::string_view item_id) const = 0;
    /// One background for ranks 1 to 3, one for the rest.
    virtual std::string get_rank_background(int rank) const = 0;
    virtual std::string get_trigger_offer_reward_sprite() const = 0;
    /// "SLOT_" or "DICE_": how the keys of the event's own texts begin.
    virtual std::string text_prefix() const = 0;
    /// The counted text of an amount of the event's energy: "SLOT_SPINS_COUNTED" says "10 Spins".
    virtual std::string energy_counted_key() const = 0;
};

class i_event_offers_data_provider : public virtual i_resource_icon_provider {
public:
    virtual trigger_offer_result try_trigger_offer() = 0;
    /// Null without an offer, or when configuration no longer has its tier.
    virtual const slot_shop_pack* get_active_trigger_offer_pack() = 0;
    virtual std::int64_t get_trigger_offer_time_left_sec() const = 0;
    virtual void update_trigger_offer_expiry() = 0;
    virtual void confirm_trigger_offer_purchase() = 0;
    virtual bool is_checkout_booster_active() = 0;
    virtual std::int64_t get_checkout_booster_time_left_sec() const = 0;
    virtual float get_checkout_booster_multiplier() = 0;
    virtual bool is_checkout_booster_auto_show_available() = 0;
    /// True once per run and round: the booster popup may open by itself now.
    virtual bool try_consume_checkout_booster_auto_show() = 0;
    virtual std::string get_checkout_booster_offer_shop_banner_localization_id() const = 0;
    virtual std::string get_checkout_booster_offer_title_localization_id() const = 0;
};

class i_shop_data_provider : public virtual i_resource_icon_provider {
public:
    virtual std::string get_energy_sprite_for_pack(std::string_view pack_id) const = 0;
    virtual const std::vector<slot_shop_pack>& get_shop_data_with_all_optional_packs() const = 0;
    /// The packs on offer, in order: the variant of pack 4 that this player does not get is left out.
    virtual std::vector<slot_shop_pack> get_shop_data() = 0;
    virtual bool is_shop_pack_excluded(std::string_view pack_id) = 0;
    virtual void increment_shop_item_purchase(std::string_view item_id) = 0;
    virtual int shop_item_purchase_count(std::string_view item_id) const = 0;
    virtual int shop_item_today_purchases_count(std::string_view item_id) const = 0;
    virtual std::string get_shop_item_localization_key(std::string_view item_id) const = 0;
    virtual std::string get_shop_ads_pack_id() const = 0;
    virtual std::string get_event_action_group() const = 0;
};

class i_task_data_provider : public virtual i_resource_icon_provider {
public:
    virtual int assigned_event_world_id() const = 0;
    virtual bool event_task_suspended() const = 0;
    virtual std::string get_task_name_localization_key(std::string_view task_id) const = 0;
    virtual const ordered_map<slot_task_config>& get_tasks_data() const = 0;
    virtual slot_task_status get_task_status(std::string_view task_id) const = 0;
    virtual bool inc_task_progress(std::string_view task_id, std::int64_t delta) = 0;
    /// The index of the level reward to collect, now counted as collected; -1 unless one is due.
    virtual int gather_next_task_reward(std::string_view task_id) = 0;
};

class i_reward_data_provider : public virtual i_resource_icon_provider {
public:
    virtual int next_reward_index() const = 0;
    virtual int last_claimed_reward_index() const = 0;
    virtual int current_chips() const = 0;
    virtual const std::vector<slot_event_reward_param>& get_rewards_data() const = 0;
    /// The first milestone above `chips`; the last one when all are reached.
    virtual int get_chip_target_threshold_index(std::int64_t chips) const = 0;
};

class i_wheel_data_provider : public virtual i_resource_icon_provider {
public:
    /// The sector of the next wheel, from 0. The slot event decides it with the spin that earns the wheel: see
    /// `slots_data_provider::spin`.
    virtual int get_wheel_reward_index() = 0;
    /// The six cells of the wheel, the payer table when the round plays it.
    virtual const std::vector<slot_crypto_wheel_param>& get_wheel_mini_game_data() const = 0;
};

class i_leaderboard_display_provider : public virtual i_resource_icon_provider {
public:
    virtual std::string leaderboard_score_item_id() const = 0;
    virtual int max_rewarded_place() const = 0;
    virtual const slot_leaderboard_reward_tier* get_leaderboard_reward_tier(int rank) const = 0;
};

class i_leaderboard_data_provider : public virtual i_leaderboard_display_provider {
public:
    virtual bool is_leaderboard_feature_active() = 0;
    /// Null while the round has no board.
    virtual const tavrun::leaderboard::ILeaderboard* get_live_leaderboard() = 0;
    virtual std::string get_leaderboard_bot_display_name(int actor_index) const = 0;
    virtual int get_rank_change_direction() const = 0;
    virtual void update_rank_change_tracking() = 0;
    /// The round's board still has to be made (or read back), which takes some milliseconds.
    virtual bool is_leaderboard_to_be_made() const = 0;
};

class i_big_event_data_provider : public virtual i_event_offers_data_provider,
                                  public virtual i_shop_data_provider,
                                  public virtual i_task_data_provider,
                                  public virtual i_reward_data_provider,
                                  public virtual i_wheel_data_provider,
                                  public virtual i_leaderboard_data_provider {};

} // namespace orvanta

#pragma once

#include "economy/event_schedule.h"
#include "events/big/big_event_leaderboard_state.h"
#include "foundation/data/record.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

/// The saved round of a big event, as the slot and dice events share it, and the small records inside it.
namespace orvanta {

struct slot_task_config;

enum class offers_cycle_availability { undecided, enabled, disabled };
enum class trigger_offer_result { generated, already_active, unavailable };
/// Where event energy or an item comes from; analytics and the payer tables tell them apart.
enum class item_source { none, shop, shop_iap, reward, task_reward, game, free_reward };

/// The round's trigger offer: the tier on offer, and when the next one may come.
struct trigger_offer_state {
    /// The offered tier pack's description; empty while none is on offer.
    std::string active_tier_id;
    std::int64_t generated_time = 0;
    std::int64_t cooldown_end_time_s = 0;
    /// Written for readers of the save; ignored when read.
    bool has_active_offer = false;

    bool is_on_cooldown(std::int64_t current_time) const { return current_time < cooldown_end_time_s; }
    bool is_expired(std::int64_t life_time_s, std::int64_t current_time) const {
        return !active_tier_id.empty() && current_time - generated_time >= life_time_s;
    }
    void generate(std::string tier_id, std::int64_t current_time);
    void expire(std::int64_t cooldown_s, std::int64_t current_time);
    void clear_after_purchase(std::int64_t cooldown_s, std::int64_t current_time) { expire(cooldown_s, current_time); }

    RECORD_FIELDS(trigger_offer_state, active_tier_id, generated_time, cooldown_end_time_s, has_active_offer)
};

/// Purchases of one shop pack in the round.
struct shop_item_record {
    std::string item_id;
    int count = 0;
    std::int64_t last_buy_time = 0;
    /// In the shop day of `last_buy_time`.
    int today_count = 0;

    RECORD_FIELDS(shop_item_record, item_id, count, last_buy_time, today_count)
};

/// Progress of one task in the round.
struct slot_task_record {
    std::string task_id;
    int current_value = 0;
    /// Level rewards already collected.
    int rewards_gathared = 0;

    RECORD_FIELDS(slot_task_record, task_id, current_value, rewards_gathared)
};

/// A task as its row shows it, made from its record and its configuration.
struct slot_task_status {
    /// 0..1, the fill of the task's bar.
    float progress = 0;
    bool is_finished = false;
    bool has_reward = false;
    int current_value = 0;
    int current_level = 0;
    int target_value = 0;
    /// Into `threshold` and `energy` of the task's configuration.
    int next_reward_index = 0;
    int next_reward_value = 0;

    static slot_task_status of(const slot_task_record* record, const slot_task_config& config);
};

/// What both big events keep of a round. The provider of the round is its only writer.
class big_event_state_base {
public:
    static constexpr std::int64_t c_legacy_event_duration_sec = 144 * 3600;

    virtual ~big_event_state_base() = default;

    int current_energy = 0;
    /// Bought with real money in this round; above 0 the round plays the payer tables.
    int energy_from_iap = 0;
    std::int64_t start_time = 0;
    /// 0 or less is 144 hours.
    std::int64_t duration_h = 0;
    int last_clamed_reward_index = -1;
    int wheel_rolls_count = 0;
    std::vector<shop_item_record> shop_items_states;
    std::vector<slot_task_record> task_states;
    /// The core-event world whose goal rewards count for "reward_in_event".
    int assigned_event_world_id = -1;
    bool event_window_opened = false;
    bool enter_banner_shown = false;
    bool should_use_payer_shop_pack = false;
    trigger_offer_state trigger_offer;
    offers_cycle_availability offers_availability_this_cycle = offers_cycle_availability::undecided;
    slot_leaderboard_event_state leaderboard;
    /// Written on save as `last_clamed_reward_index` + 1 for readers of the save; ignored when read.
    int next_reward_index = 0;

    /// Not saved.
    bool checkout_booster_shown_this_session = false;

    /// "slot" or "dice", as the schedule names the event.
    virtual std::string_view event_id() const = 0;
    /// The event's chips: milestone progress and leaderboard score. Each event saves them under its own key.
    virtual int& chips() = 0;
    virtual int chips() const = 0;

    bool is_energy_from_iap() const { return energy_from_iap > 0; }
    /// No core-event world is assigned.
    bool event_task_suspended() const;
    std::int64_t duration_sec() const;
    bool is_out_dated(std::int64_t current_time) const { return current_time - start_time >= duration_sec(); }
    std::int64_t cycle_time_left_sec(std::int64_t current_time) const;
    /// Follows the schedule's present duration of `schedule_hours` (none at 0), unless the round has run out under its
    /// own. True when it changed.
    bool apply_schedule_duration(std::int64_t current_time, std::int64_t schedule_hours);
    /// 0 without a schedule entry.
    static std::int64_t get_schedule_duration_h(std::string_view event_id);

    // Tasks. None of these saves.
    const slot_task_record* get_task_state(std::string_view task_id) const;
    /// Stores a new core-event world; a new event world restarts "reward_in_event". True when it changed.
    bool notify_current_event_world_id(int event_world_id);
    /// Adds to the task's count, saturating at the largest count. Always true.
    bool inc_task_progress(std::string_view task_id, std::int64_t delta);
    /// The index of the level reward to collect, counted as collected; -1 unless one is due.
    int gather_next_task_reward(std::string_view task_id, const slot_task_config& config);

    // Shop limits, in the shop day of `now`. None of these saves.
    int shop_item_purchase_count(std::string_view item_id) const;
    int shop_item_today_purchases_count(std::string_view item_id, std::int64_t now) const;
    void increment_shop_item_purchase(std::string_view item_id, std::int64_t now);

    /// Of a round as it was read at `now`: what cannot be below 0 is raised to it, and a start years away from `now`,
    /// which no schedule could have given a round still saved, becomes `scheduled_start` (or `now` without one).
    /// True when anything changed.
    bool bound_counts(std::int64_t now, std::int64_t scheduled_start);

    /// Brings the fields that are written only for readers of the save up to date.
    void prepare_for_save() {
        next_reward_index = last_clamed_reward_index + 1;
        trigger_offer.has_active_offer = !trigger_offer.active_tier_id.empty();
    }

protected:
    big_event_state_base() = default;
    big_event_state_base(const big_event_state_base&) = default;
    big_event_state_base& operator=(const big_event_state_base&) = default;
};

/// The saved fields of `big_event_state_base`, in their order, for the `RECORD_FIELDS` of a round.
#define BIG_EVENT_STATE_BASE_FIELDS                                                                                    \
    current_energy, energy_from_iap, start_time, duration_h, last_clamed_reward_index, wheel_rolls_count,              \
        shop_items_states, task_states, assigned_event_world_id, event_window_opened, enter_banner_shown,              \
        should_use_payer_shop_pack, trigger_offer, offers_availability_this_cycle, leaderboard, next_reward_index

/// `RECORD_FIELDS` of a round: the base's fields, then the round's own.
#define BIG_EVENT_STATE_FIELDS(type, ...)                                                                              \
    BIG_EVENT_STATE_FIELDS_EXPANDED(type, BIG_EVENT_STATE_BASE_FIELDS, __VA_ARGS__)
#define BIG_EVENT_STATE_FIELDS_EXPANDED(type, ...) RECORD_FIELDS(type, __VA_ARGS__)

} // namespace orvanta

#pragma once

#include "foundation/data/ordered_map.h"
#include "foundation/data/record.h"

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvanta {

namespace big_events_constants {
inline constexpr auto c_task_enter_game_id = "enter_game";
inline constexpr auto c_task_watch_ad_id = "watch_ad";
inline constexpr auto c_task_spend_gold_id = "spend_gold";
inline constexpr auto c_task_soft_upgrade_id = "soft_upgrade";
inline constexpr auto c_task_currency_options_investors_id = "currency_options_investors";
inline constexpr auto c_task_time_warp_id = "time_warp";
inline constexpr auto c_task_unlock_all_id = "unlock_all";
inline constexpr auto c_task_earn_cryptocoin_id = "earn_cryptocoin";
inline constexpr auto c_task_pick_up_investors_times_id = "pick_up_investors_times";
inline constexpr auto c_task_reward_in_event_id = "reward_in_event";
inline constexpr auto c_task_make_spins_id = "make_spins";
inline constexpr auto c_energy_id = "energy";
inline constexpr int c_reset_shop_limits_utc_hours = 12;
inline constexpr auto c_shop_item_localization_prefix = "SLOT_PACK_";
inline constexpr std::array c_trigger_offer_tier_price_thresholds = {1.9f, 6.0f, 12.0f, 23.0f};
inline constexpr std::int64_t c_trigger_offer_blackout_before_event_end_s = 86400;
inline constexpr int c_checkout_offer_shop_percentage_value = 200;
inline constexpr int c_leaderboard_actors_count = 99;
inline constexpr int c_leaderboard_first_podium_rank_count = 1;
inline constexpr int c_leaderboard_last_podium_rank_count = 3;
inline constexpr std::int64_t c_legacy_event_duration_h = 144;
} // namespace big_events_constants

/// What is remembered of one kind of big event from round to round.
struct big_event_type_record {
    std::int64_t concluded_cycle_start_time = -1;
    std::int64_t last_seen_duration_h = 0;
    // When configuration first had the mechanic switched on.
    std::int64_t offers_live_since = 0;
    std::int64_t leaderboard_live_since = 0;

    RECORD_FIELDS(big_event_type_record, concluded_cycle_start_time, last_seen_duration_h, offers_live_since,
                  leaderboard_live_since)
};

struct slot_leaderboard_result_entry {
    int rank = 0;
    std::optional<std::string> display_name;
    int score = 0;
    bool is_player = false;
    int actor_id = -1;

    RECORD_FIELDS(slot_leaderboard_result_entry, rank, display_name, score, is_player, actor_id)
};

/// The rivals of the last rounds, so that they do not come again at once, and a result that has not been paid yet.
struct slot_leaderboard_cycle_history {
    static constexpr std::size_t c_tracked_cycles_count = 3;

    std::vector<std::vector<int>> recent_bot_number_sets;
    bool has_pending_reward = false;
    int pending_final_rank = 0;
    ordered_map<int> pending_reward;
    std::vector<slot_leaderboard_result_entry> pending_top_entries;

    void push_bot_number_set(std::vector<int> numbers);
    void set_pending_reward(int final_rank, ordered_map<int> reward,
                            std::vector<slot_leaderboard_result_entry> top_entries);
    void clear_pending_reward();
    RECORD_FIELDS(slot_leaderboard_cycle_history, recent_bot_number_sets, has_pending_reward, pending_final_rank,
                  pending_reward, pending_top_entries)
};

/// The one entry to the slot and dice events. Their rounds are played by data providers, which the game does not have
/// yet: until it does no big event is ever current, and this class keeps their records and follows their schedule.
class big_events_api {
public:
    enum class big_event_type { undefined, slot, dice };
    enum class big_event_mechanic { offers, leaderboard };

    static big_events_api& instance();

    // The current round
    big_event_type current_event_type() const { return big_event_type::undefined; }
    bool is_event_available() const { return current_event_type() != big_event_type::undefined; }
    bool show_slot_notification() const { return current_event_type() == big_event_type::slot; }
    bool show_dice_notification() const { return current_event_type() == big_event_type::dice; }
    /// The rest of the game reports what the player does here. Each returns whether a round was there to hear it.
    bool inc_task_progress(std::string_view /*task_id*/, std::int64_t /*delta*/ = 1) { return is_event_available(); }
    bool inc_task_progress_if_not_new(std::string_view /*task_id*/, int /*delta*/ = 1) { return is_event_available(); }
    bool notify_current_event_world_id(int /*event_world_id*/) { return is_event_available(); }

    // The schedule
    std::int64_t current_event_time_left_sec() const;
    std::int64_t current_event_time_to_start_sec() const;
    bool is_event_announce_active(big_event_type type) const;
    bool was_enter_banner_shown(big_event_type type) const;
    void mark_enter_banner_shown() { was_enter_banner_showed_this_session = true; }
    void reset_enter_banner_shown_mark() { was_enter_banner_showed_this_session = false; }
    void reconcile_cycles_after_duration_change();
    void realign_saved_start_times_with_schedule();

    // Rounds played, and the tutorial
    int get_event_play_count(big_event_type type) const;
    void inc_event_play_count(big_event_type type);
    int get_event_tutor_stage(big_event_type type) const;
    void set_event_tutor_stage(big_event_type type, int stage);
    bool was_event_tutor_finished(big_event_type type) const;
    void set_event_tutor_finished(big_event_type type, bool is_finished = true);
    void reset_all_slot_data() { reset_all_data(big_event_type::slot); }
    void reset_all_dice_data() { reset_all_data(big_event_type::dice); }

    // Cycles and mechanics
    big_event_type_record& get_type_record(big_event_type type);
    void save_type_record(big_event_type type);
    void mark_cycle_concluded(big_event_type type, std::int64_t cycle_start_time);
    bool is_cycle_marked_concluded(big_event_type type, std::int64_t cycle_start_time);
    void ensure_live_mechanics_recorded();
    /// Whether a round gets the mechanic; undecided while configuration has it off. One that came on during the
    /// round counts only if enough of the round was left.
    std::optional<bool> try_decide_mechanic_availability(big_event_type type, big_event_mechanic mechanic,
                                                         std::int64_t cycle_start_time, std::int64_t cycle_duration_sec,
                                                         std::int64_t min_time_left_s);

    // Leaderboard results
    const slot_leaderboard_cycle_history& get_leaderboard_history(big_event_type type);
    void save_leaderboard_history(big_event_type type, slot_leaderboard_cycle_history history);
    bool has_pending_leaderboard_reward(big_event_type type) {
        return get_leaderboard_history(type).has_pending_reward;
    }
    bool has_any_pending_leaderboard_reward();
    /// The history with its pending result, which is then cleared; nothing when none is pending.
    std::optional<slot_leaderboard_cycle_history> try_consume_pending_leaderboard_reward(big_event_type type);

private:
    static constexpr std::array c_types = {big_event_type::slot, big_event_type::dice};

    static std::string name_of(big_event_type type);
    static std::string round_key(big_event_type type) { return name_of(type) + "_event_save_data"; }
    void reset_all_data(big_event_type type);
    /// 0 while the mechanic is off.
    std::int64_t record_live_since(big_event_type type, big_event_mechanic mechanic);

    std::map<big_event_type, big_event_type_record> m_type_records;
    std::map<big_event_type, slot_leaderboard_cycle_history> m_leaderboard_histories;
    bool was_enter_banner_showed_this_session = false;
};

} // namespace orvanta

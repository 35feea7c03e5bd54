#pragma once

#include "events/big/big_events_api.h"

#include <cstdint>
#include <string>

namespace tavrun::leaderboard {
class ILeaderboard;
}

namespace orvanta {

struct slot_leaderboard_params;
struct slot_leaderboard_event_state;
struct slot_leaderboard_reward_tier;

/// What a round's leaderboard needs of its round.
class i_leaderboard_round_provider {
public:
    virtual ~i_leaderboard_round_provider() = default;
    virtual int current_chips() const = 0;
    virtual std::int64_t round_start_time() const = 0;
    virtual std::int64_t round_duration_sec() const = 0;
    /// Null while configuration has none.
    virtual const slot_leaderboard_params* get_leaderboard_data() const = 0;
    virtual void save_state() = 0;
};

/// The leaderboard of one round. For now a round runs as it does while the leaderboard is switched off: the board
/// decides its cycle, is never generated, and has nothing to capture.
class big_event_leaderboard {
public:
    using big_event_type = big_events_api::big_event_type;

    big_event_leaderboard(slot_leaderboard_event_state& state, big_event_type event_type, std::string template_event_id,
                          std::string score_item_id, i_leaderboard_round_provider& round_provider);

    const std::string& score_item_id() const { return m_score_item_id; }
    bool is_feature_active();
    /// The highest rank that any reward tier names; 0 without tiers.
    int max_rewarded_place() const;
    const slot_leaderboard_reward_tier* get_reward_tier(int rank) const;
    static const slot_leaderboard_reward_tier* find_reward_tier(const slot_leaderboard_params* params, int rank);

    bool is_enabled_this_cycle();
    /// Decides once per round, and saves the round when it did.
    void ensure_cycle_decided();
    void ensure_availability_decided();
    std::int64_t min_time_left_to_enable_this_cycle_s() const;

    /// Null: no board this round.
    tavrun::leaderboard::ILeaderboard* get_live_leaderboard() { return nullptr; }
    std::string get_bot_display_name(int actor_index) const;
    int get_rank_change_direction() const;
    void update_rank_change_tracking() {}
    void capture_result_if_pending();

private:
    slot_leaderboard_event_state* m_state;
    big_event_type m_event_type;
    std::string m_template_event_id;
    std::string m_score_item_id;
    i_leaderboard_round_provider* m_round_provider;
};

} // namespace orvanta

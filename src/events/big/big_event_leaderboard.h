#pragma once

#include "engine/geometry.h"
#include "events/big/big_event_round_schedule.h"
#include "events/big/big_events_api.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace tavrun::leaderboard {
class ILeaderboard;
class leaderboard_generator;
} // namespace tavrun::leaderboard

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
    /// A first round with less time than this left goes without a board.
    virtual std::int64_t min_event_time_left_to_enable_cycle_s() const = 0;
    virtual void save_state() = 0;
};

/// The leaderboard of one round: 99 generated rivals and the player, whose score is the round's chips.
///
/// - whether the round has a board, decided once and kept in the round
/// - the board, made on its first reading, with rival names that the last rounds did not use, and a head start for
///   the rivals while the event's tutorial is unfinished
/// - the player's rank and whether it last went up or down
/// - at the round's end, the final rank, its reward and the top rows, kept in the event's history until paid
class big_event_leaderboard {
public:
    using big_event_type = big_events_api::big_event_type;

    static constexpr int c_top_rows = 5;

    big_event_leaderboard(slot_leaderboard_event_state& state, big_event_type event_type, std::string template_event_id,
                          std::string score_item_id, i_leaderboard_round_provider& round_provider,
                          big_event_round_schedule& schedule);
    ~big_event_leaderboard();
    big_event_leaderboard(const big_event_leaderboard&) = delete;
    big_event_leaderboard& operator=(const big_event_leaderboard&) = delete;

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

    /// Makes the round's board when it has none and should have one; saves the round when it did.
    void ensure_generated();
    /// The board is made, so reading it costs little.
    bool is_generated() const { return m_leaderboard_generator != nullptr; }
    /// Brought up to now. Null: no board this round. Good until the next reading.
    const tavrun::leaderboard::ILeaderboard* get_live_leaderboard();
    std::string get_bot_display_name(int actor_index) const;
    int get_rank_change_direction() const;
    void update_rank_change_tracking();
    /// Keeps the round's final result in the event's history, unless a result there is still unpaid.
    void capture_result_if_pending();

private:
    std::string type_name() const;
    /// Brings the board up to now with the player's chips, and keeps its state in the round.
    const tavrun::leaderboard::ILeaderboard& advance_to_now();

    slot_leaderboard_event_state* m_state;
    big_event_type m_event_type;
    std::string m_template_event_id;
    std::string m_score_item_id;
    i_leaderboard_round_provider* m_round_provider;
    big_event_round_schedule* m_schedule;
    std::unique_ptr<tavrun::leaderboard::leaderboard_generator> m_leaderboard_generator;
};

/// Display numbers for a round's rivals: "Player 17" and so on.
namespace slot_leaderboard_bot_naming {
inline constexpr int c_min_number = 1;
inline constexpr int c_reshuffle_attempts = 10;

/// A shuffle of 1..count with as few neighbours that differ by one as a pass can leave, and of the tries the one
/// that repeats the recent sets least.
std::vector<int> generate_numbers(int count, const std::vector<std::vector<int>>& recent_number_sets);
/// One pass that breaks pairs of neighbours that differ by one, where a later number can take the place.
void avoid_consecutive_neighbors(std::vector<int>& numbers);
/// How many rivals would wear the number that they wore in a recent round.
int count_overlap_with_recent(const std::vector<int>& candidate,
                              const std::vector<std::vector<int>>& recent_number_sets);
} // namespace slot_leaderboard_bot_naming

/// The leaderboards' rank icons and avatar frame colours, one of each per rank from 1.
struct slot_leaderboard_visuals {
    std::vector<std::string> rank_icons;
    /// "#rrggbb" or "#aarrggbb".
    std::vector<std::string> rank_avatar_frame_colors;

    /// Empty beyond the icons.
    std::string get_rank_icon(int rank) const { return get_rank_sprite(rank_icons, rank); }
    bool try_get_rank_avatar_frame_color(int rank, engine::color& color) const;
    static std::string get_rank_sprite(const std::vector<std::string>& sprites, int rank);

    RECORD_FIELDS(slot_leaderboard_visuals, rank_icons, rank_avatar_frame_colors)
};

/// The visuals, read once in a run.
class slot_leaderboard_visuals_provider {
public:
    static constexpr auto c_asset_path = "data/slot_leaderboard_visuals";

    static slot_leaderboard_visuals_provider& instance();
    slot_leaderboard_visuals_provider();

    std::string get_rank_icon(int rank) const { return m_visuals.get_rank_icon(rank); }
    bool try_get_rank_avatar_frame_color(int rank, engine::color& color) const {
        return m_visuals.try_get_rank_avatar_frame_color(rank, color);
    }

private:
    slot_leaderboard_visuals m_visuals;
};

} // namespace orvanta

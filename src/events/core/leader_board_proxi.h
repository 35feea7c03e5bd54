#pragma once

#include "events/leaderboard/leaderboard_generator.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace orvanta {

/// The older leaderboard, which stores nothing: the rivals' score in every hour follows from a fixed seed.
struct leader_board_system {
    static constexpr int num_players = 49;
    static constexpr int min_points = 60;

    /// Highest first, with the player above rivals of the same score. An hour outside the event counts as its nearest.
    std::vector<tavrun::leaderboard::leaderboard_user_record> standings(std::int64_t hour, int player_points) const;

    int max_points = 90000;
    int num_hours = 20;
    unsigned seed = 1;
};

/// The leaderboard of the core event whose world is loaded, in the version that the configuration chooses.
/// Every query lets the rivals catch up with the clock, so none belongs in a frame's update.
class leader_board_proxi {
public:
    using standing = tavrun::leaderboard::leaderboard_user_record;
    static constexpr int fake_actors_count = 49;

    /// The leaderboard of the world that is loaded; empty until an event world's goals set it up.
    static leader_board_proxi& instance();

    /// A leaderboard that the world has stored goes on as it is, whatever the arguments.
    void init(float max_event_points, double event_duration_hours);

    // Without a leaderboard the ranks are -1 and there are no rows.
    int current_player_rank() { return player_record().rank; }
    int final_player_rank() { return player_record().final_rank; }
    std::vector<standing> get_rows();
    /// In the player's language.
    static std::string name_of(const standing& row);

    static std::int64_t current_leaderboard_version();
    static std::string current_event_id();

private:
    void init_generator(int max_points, double duration_hours);
    std::vector<standing> generated_rows();
    standing player_record();

    std::optional<tavrun::leaderboard::leaderboard_generator> m_leaderboard_generator;
    std::optional<leader_board_system> m_leader_board_system;
};

} // namespace orvanta

#pragma once

#include "app/save/leaderboard_state.h"

#include <span>
#include <string>
#include <string_view>

namespace tavrun::leaderboard {

struct leaderboard_actor_model_template;
struct leaderboard_template;

/// One row of a leaderboard.
struct leaderboard_user_record {
    static constexpr int player_id = -1;

    bool is_player() const { return id == player_id; }

    int rank = 0;
    /// Known for the player only.
    int final_rank = -1;
    int id = 0;
    int score = 0;
};

/// The standings with the player placed. Ranks count from 1, rows from 0.
class ILeaderboard {
public:
    virtual ~ILeaderboard() = default;

    virtual int records_count() const = 0;
    virtual leaderboard_user_record get_record(int row) const = 0;
    virtual int player_rank() const = 0;
    /// Where the player will end up without another point.
    virtual int final_player_rank() const = 0;
};

class ILeaderboard_generator {
public:
    virtual ~ILeaderboard_generator() = default;

    /// Takes the player's score and lets the rivals play until `now`, in Unix seconds.
    virtual void process(int player_score, double now) = 0;
    /// Good until the next `process`.
    virtual const ILeaderboard& get_leaderboard() = 0;
    virtual std::string serialize() const = 0;
};

/// The player among rivals that are sorted by score. A tie goes to the player.
class leaderboard final : public ILeaderboard {
public:
    void place_player(std::span<const leaderboard_actor_state> rivals, int player_score);

    int records_count() const override { return static_cast<int>(m_rivals.size()) + 1; }
    leaderboard_user_record get_record(int row) const override;
    int player_rank() const override { return m_player_row + 1; }
    int final_player_rank() const override { return m_final_player_row + 1; }

private:
    std::span<const leaderboard_actor_state> m_rivals;
    int m_player_score = 0;
    int m_player_row = -1;
    int m_final_player_row = -1;
};

/// Plays the rivals of a timed event on the device. It holds its own state, because save documents are replaced while
/// it lives: store `current_state` after each use.
class leaderboard_generator final : public ILeaderboard_generator {
public:
    /// Draws new rivals.
    leaderboard_generator(double start_time, double duration, int max_score, const leaderboard_template& model,
                          int actors_count);
    /// A rival whose template or profile is no longer shipped keeps its score and stands still.
    explicit leaderboard_generator(leaderboard_state state);
    static leaderboard_generator parse_from_json(std::string_view text);

    void process(int player_score, double now) override;
    const ILeaderboard& get_leaderboard() override;
    std::string serialize() const override;
    leaderboard_state& current_state() { return m_state; }

private:
    void prepare_actors();
    const leaderboard_actor_model_template* profile_of(const leaderboard_actor_state& actor) const;
    /// What the rival gains from its last step until that time.
    int score_until(const leaderboard_actor_state& actor, const leaderboard_actor_model_template& profile,
                    double time) const;
    double end_time() const { return m_state.m_start_time + m_state.m_duration; }

    leaderboard_state m_state;
    const leaderboard_template* m_model = nullptr;
    leaderboard m_view;
    int m_player_score = 0;
};

} // namespace tavrun::leaderboard

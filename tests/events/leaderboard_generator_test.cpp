/*
 * Checks a generator of rival scores by feeding it the player's score and a time, then reading the
 * sorted records and ranks. The constructor's last argument is the number of rivals, and the
 * player adds one more record. Since the rivals built by steady() move at a known pace, the
 * expected scores and ranks can be written down as plain numbers.
 */
#include "events/leaderboard/leaderboard_generator.h"

#include "events/leaderboard/leaderboard_models.h"
#include "support/test_game.h"

#include <gtest/gtest.h>

#include <map>

namespace tavrun::leaderboard {
namespace {

/// Its rivals gain one point a second, evenly, in an event of 1000 seconds and 1000 points.
leaderboard_actor_model_template steady(std::string name, int weight, int start_score) {
    return {.m_weight = weight,
            .m_profile_name = std::move(name),
            .m_score_percent_per_normalized_time = {{0, 0}, {1, 1}},
            .m_score_factor = {1, 1},
            .m_speed_factor = {1, 1},
            .m_start_score = {start_score, start_score + 1}};
}

class generated_leaderboard : public testing::Test {
protected:
    support::bare_game game;
    leaderboard_template model{.m_event_id = "test", .m_actor_templates = {steady("only", 1, 0)}};
};

TEST_F(generated_leaderboard, small_steps_wait_and_are_caught_up_later) {
    leaderboard_generator board(0, 1000, 1000, model, 1);
    // One board takes the rows in turn, so each starts from the state the last one left: going
    // back from 57 to 20 keeps the score at 50. The player's -1 stays below the rival, which makes
    // record 0 the rival.
    for (const auto [time, score] : {std::pair{44.5, 0}, {57, 50}, {20, 50}, {100, 50}, {257, 250}, {5000, 990}}) {
        board.process(-1, time);
        EXPECT_EQ(board.get_leaderboard().get_record(0).score, score) << time;
    }
}

TEST_F(generated_leaderboard, ranks_follow_the_players_score_even_within_one_second) {
    leaderboard_generator board(0, 1000, 1000, model, 3);
    // At time 500 the three rivals stand at 500. A player with 499 is behind them all, and 500
    // wins the tie for rank 1. The final rank looks to the end, where the rivals have passed 500,
    // hence 4; only 1000 holds first place.
    struct {
        int score, rank, final_rank;
    } const cases[] = {{499, 4, 4}, {500, 1, 4}, {1000, 1, 1}};
    for (const auto [score, rank, final_rank] : cases) {
        board.process(score, 500);
        const ILeaderboard& view = board.get_leaderboard();
        EXPECT_EQ(view.player_rank(), rank) << score;
        EXPECT_EQ(view.final_player_rank(), final_rank) << score;
        ASSERT_EQ(view.records_count(), 4);
        for (int row = 0; row < 4; ++row)
            EXPECT_EQ(view.get_record(row).is_player(), row == rank - 1);
    }
}

TEST_F(generated_leaderboard, profiles_are_drawn_by_weight_and_sorted_before_any_time_has_passed) {
    // The weights 1, 0 and 9 add up to 10, so about 1000 * 1 / 10 = 100 rivals should be "rare".
    model.m_actor_templates = {steady("rare", 1, 20), steady("never", 0, 30), steady("common", 9, 10)};
    leaderboard_generator board(0, 1000, 1000, model, 1000);
    std::map<std::string, int> drawn;
    for (const auto& rival : board.current_state().m_actor_states)
        ++drawn[rival.m_profile_name];
    EXPECT_EQ(drawn["never"], 0);
    EXPECT_NEAR(drawn["rare"], 100, 40);
    // A score of 15 lies between the starts of 10 and 20, so just the "rare" rivals are ahead: 100
    // of them would put the player at rank 101.
    board.process(15, 0);
    EXPECT_EQ(board.get_leaderboard().player_rank(), drawn["rare"] + 1);
}

TEST_F(generated_leaderboard, rivals_of_a_withdrawn_template_keep_their_scores) {
    leaderboard_generator board(0, 1000, 1000, model, 2);
    board.process(0, 300);
    // Only the serialized text is handed over, not the model, so the restored rivals have no
    // template to move by and stay at 300 instead of reaching 900.
    auto restored = leaderboard_generator::parse_from_json(board.serialize());
    restored.process(0, 900);
    EXPECT_EQ(restored.get_leaderboard().get_record(0).score, 300);
}

} // namespace
} // namespace tavrun::leaderboard

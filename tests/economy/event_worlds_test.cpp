/*
 * Runs four parameterised tests over the event worlds listed at the end. Two of them read
 * settings: the rewards, the cast, the pictures and the score curves of the rivals. The other two
 * play an event through balance::play_event, with a casual and with a keen habit, and judge the
 * rewards, rank and stuck goals that come back.
 */
#include "app/save/application.h"
#include "balance/event_campaign.h"
#include "balance/player.h"
#include "events/leaderboard/leaderboard_models.h"
#include "foundation/localization/localization.h"
#include "support/test_game.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace orvanta {
namespace {

class shipped_event : public testing::TestWithParam<int> {
protected:
    support::bare_game game;
};

TEST_P(shipped_event, has_its_rewards_cast_and_pictures) {
    const logic& economy = balance::enter_afresh(GetParam());
    const auto& rewards = economy.m_event_goal_rewards;
    ASSERT_EQ(rewards.size(), 12u);
    // Looks for a neighbouring pair whose first threshold is greater than or equal to the second.
    // Finding none means strictly rising thresholds: 10, 20, 20 would fail on the equal pair.
    EXPECT_EQ(std::ranges::adjacent_find(rewards, std::greater_equal(), &event_goal_reward::m_point_to_unlock),
              rewards.end());
    // The points for entering the event must be enough for the first reward by themselves.
    EXPECT_LE(rewards[0].m_point_to_unlock, logic::generate_event_enter_event_goal().m_reward_points);
    EXPECT_GT(economy.m_event_click_boost_duration_s, 0);
    EXPECT_TRUE(economy.m_mega_discount_villains.empty());

    ASSERT_EQ(economy.m_villains.size(), economy.m_disasters.size());
    for (const auto& business : economy.m_disasters)
        EXPECT_TRUE(localization::has_key(business.localization_id) && !business.icon.empty());
    for (const auto& manager : economy.m_villains)
        EXPECT_TRUE(localization::has_key(manager.localization_id) && !manager.icon.empty());

    std::vector<std::string> pictures = {"coin", "background", "preview", "enter_event_banner", "leaderboard_avatar"};
    for (const auto& offer : economy.m_event_shop_config.value().offers)
        pictures.insert(pictures.end(), {offer.banner_in_popup_sprite_name, offer.banner_in_shop_sprite_name});
    for (const std::string& name : pictures)
        EXPECT_NE(data_helper::world_picture(GetParam(), name), "") << name;
}

TEST_P(shipped_event, has_rivals_who_never_lose_points_and_are_done_by_the_end) {
    using namespace tavrun::leaderboard;
    const auto* model =
        leaderboards_models_registry::instance().get_leaderboard_model("event_" + std::to_string(GetParam()));
    // An assertion that stops the test, because the model is dereferenced next.
    ASSERT_NE(model, nullptr);
    for (const auto& profile : model->m_actor_templates) {
        const auto& keys = profile.m_score_percent_per_normalized_time;
        // Equal neighbours pass here, so a rival's score may stand still but not fall.
        EXPECT_TRUE(std::ranges::is_sorted(keys, {}, &leaderboard_actor_model_template::curve_key::value));
        // Takes the worst draw: the slowest speed together with the longest wait before the first
        // activity. With a slowest speed of 0.8 and a longest wait of 0.25, the last key may lie
        // no later than 0.8 * 0.75 = 0.6.
        EXPECT_LE(keys.back().time, profile.m_speed_factor.Min * (1 - profile.m_first_activity_timeout_normalized.Max));
    }
}

// The bounds leave room for the luck of the draw.
TEST_P(shipped_event, gives_a_casual_player_most_of_the_rewards) {
    const auto result = balance::play_event(GetParam(), balance::event_habit::casual());
    EXPECT_NEAR(result.rewards, 8, 1);
    EXPECT_LE(result.rank, 30);
}

TEST_P(shipped_event, can_be_won_by_a_keen_player) {
    const auto result = balance::play_event(GetParam(), balance::event_habit::keen());
    // The same 12 that the first test requires as the number of rewards, so a keen player must
    // collect the full set.
    EXPECT_EQ(result.rewards, 12);
    EXPECT_LE(result.rank, 3);
    EXPECT_EQ(result.stuck_goals, 0);
}

// GoogleTest ends a test's name with the position in this list and not with the world, so a
// failure in world 100 is reported under /5.
INSTANTIATE_TEST_SUITE_P(core, shipped_event, testing::Values(10, 11, 12, 13, 14, 100));

} // namespace
} // namespace orvanta

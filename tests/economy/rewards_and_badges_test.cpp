/*
 * Checks rewards, avatars and badges against a small running game. Rewards pass through the
 * mediator, which credits and stores them and then shows windows that the test taps away. Badges
 * come from the notifier, which weighs the present state against what it noted at the last
 * `visited`, so the order of changes, ticks and visits decides each result.
 */
#include "economy/small_world.h"

#include "economy/avatars_model.h"
#include "economy/changes_notifier_helper.h"
#include "economy/rewards_mediator.h"
#include "engine/resources.h"
#include "engine/scenes.h"

namespace orvanta {
namespace {

using data::reward_info;
using data::rewards_mediator;
using rewards = small_world;

TEST_F(rewards, are_credited_and_saved_before_they_are_shown) {
    bool gathered = false;
    // Kinds are matched with their case: "Gold" is unknown, so three entries count and 5 + 7 = 12
    // gold arrive.
    const std::vector<reward_info> list = {{"gold", 5}, {"gold", 7}, {"multiplier_12", 2}, {"Gold", 9}};
    EXPECT_EQ(rewards_mediator::instance().apply_rewards(list, true, [&] { gathered = true; }), 3);
    EXPECT_EQ(common().lifetime_gold, 12);
    game.tap("m_ok");
    EXPECT_FALSE(gathered);
    game.tap("m_ok");
    game.run_until([&] { return gathered; });

    game.kill();
    game.start();
    EXPECT_EQ(common().gold, 12);
    EXPECT_EQ(common().permanent_multiplier_to_use_x12, 2);
}

TEST_F(rewards, of_unknown_kinds_show_nothing_and_known_ones_have_pictures) {
    const rewards_mediator& mediator = rewards_mediator::instance();
    bool gathered = false;
    EXPECT_EQ(mediator.apply_rewards(std::vector<reward_info>{{"dice", 3}}, true, [&] { gathered = true; }), 0);
    // No frame has run since the call, so with nothing to show the callback has to come from
    // inside it.
    EXPECT_TRUE(gathered);
    EXPECT_EQ(mediator.registry().get_reward_mapping("dice"), nullptr);

    EXPECT_EQ(mediator.registry().mappings.size(), 13u);
    for (const auto& [item_id, icon] : mediator.registry().mappings) {
        EXPECT_EQ(mediator.apply_rewards(std::map<std::string, int>{{item_id, 1}}, false), 1) << item_id;
        EXPECT_TRUE(engine::resources::exists(icon)) << icon;
    }
}

TEST(avatars, answer_to_any_number_or_id) {
    const data::avatars_model model{{{"a"}, {"b"}, {"c"}, {"d"}, {"e"}}};
    // The sign is dropped before the remainder is taken: 7 % 5 = 2 gives "c". The lowest int has
    // no positive counterpart in an int, yet 2147483648 % 5 = 3 must still give "d".
    EXPECT_EQ(model.get_by_index(-7).id, "c");
    EXPECT_EQ(model.get_by_index(std::numeric_limits<int>::min()).id, "d");
    EXPECT_EQ(model.get_or_default("z").id, "a");
}

using badges = small_world;

TEST_F(badges, show_when_more_is_affordable_than_the_player_last_saw) {
    changes_notifier& notifier = economy().m_changes_notifier;
    const auto shows_with = [&](double money) {
        world().money = money;
        notifier.tick();
        return notifier.is_changed("villains_energy");
    };
    EXPECT_FALSE(shows_with(99));
    EXPECT_TRUE(shows_with(100));
    notifier.visited("villains_energy");
    // The managers cost 100 and 500, so 499 affords no more than the one already seen. Falling to
    // 0 lowers that mark, which makes 100 news again.
    EXPECT_FALSE(shows_with(499));
    EXPECT_FALSE(shows_with(0));
    EXPECT_TRUE(shows_with(100));
}

TEST_F(badges, of_prestige_return_with_each_doubling) {
    changes_notifier& notifier = economy().m_changes_notifier;
    world().investors = 10;
    // The limits are the 10 investors doubled over and over, 10, 20 and 40, not the double of the
    // last gain seen: 41 shows although 25 was visited before it.
    const std::pair<double, bool> steps[] = {{9, false}, {11, true}, {19, false}, {25, true}, {39, false}, {41, true}};
    for (const auto& [gain, shows] : steps) {
        // The gain grows with the square root of lifetime money, so squaring it here yields the
        // wanted gain.
        world().lifetime_money = gain * gain * economy().get_dark_energy_multiplier();
        EXPECT_EQ(notifier.is_changed("time_travel"), shows) << gain;
        notifier.visited("time_travel");
    }
}

TEST_F(badges, stay_hidden_during_the_tutorial_or_when_suppressed) {
    const engine::node root = engine::scenes::current_root();
    const engine::node badge = root.child("m_layer_1");
    root.add<changes_notifier_helper>(badge, "shop,villains_energy", "boosters");
    const auto shows = [&] {
        game.run(0.2);
        return badge.is_active();
    };
    EXPECT_FALSE(shows());
    world().money = 100;
    EXPECT_TRUE(shows());
    common().tutorial = true;
    EXPECT_FALSE(shows());
    common().tutorial = false;
    // The time warp changes "boosters", the suppressing key, and hides the badge although 100
    // still affords a manager.
    common().time_warps_1d = 1;
    EXPECT_FALSE(shows());
}

} // namespace
} // namespace orvanta

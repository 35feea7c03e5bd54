/*
 * Drives the dice event's reward visuals one by one and checks where they are at chosen moments:
 * the burst of flying icons, the prize popup, the turning drum and the mini slot that joins drum
 * and wheel. Geometry, fading and wording are checked through static functions, with no scene. The
 * rest spawn a template, usually hand it the fixture's round, and then move time on with the
 * game's run calls. Rolls are steered beforehand, so the mini slot's prize is known and the
 * animation has only to show it. Times are simulated seconds, and most checks sit just before or
 * just after a phase ends.
 */
#include "app/time/network_time.h"
#include "engine/node.h"
#include "engine/scenes.h"
#include "engine/tween.h"
#include "engine/widgets.h"
#include "events/big/wheel_controller.h"
#include "events/dice/dice_data_provider.h"
#include "events/dice/dice_mini_slot_controller.h"
#include "events/dice/dice_reward_popup.h"
#include "events/dice/dice_reward_tweener.h"
#include "events/dice/mini_slot_controller.h"
#include "events/dice/mini_slot_segment_controller.h"
#include "events/dice/tweener_icon_pool.h"
#include "foundation/localization/localization.h"
#include "support/test_game.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

namespace orvanta::dice {
namespace {

using engine::rect;
using engine::vec2;

// With the padding taken off, a point is on the screen when x lies in 30 to 1050 and y in 30 to
// 1890. The angles expected below follow from these numbers and from the radius of 165, so a
// change to one of them moves the arcs.
constexpr rect c_screen = {0, 0, 1080, 1920};
constexpr float c_padding = 30;
constexpr float c_radius = 165;

// std::cos takes radians, while the drum's angles are in degrees.
float cos_deg(float degrees) {
    return std::cos(degrees * std::numbers::pi_v<float> / 180);
}

/// A dice round of the shipped model and built-in tables, with the dice pieces' templates built on the scene.
class dice_pieces : public testing::Test {
protected:
    dice_pieces() : round(std::make_unique<dice_data_provider>(dice_model::load(), network_time::now_seconds())) {}

    template <class T>
    engine::ref<T> spawn(const char* name) {
        const auto made = engine::spawn<T>(std::string("ui/events/dice/") + name, engine::scenes::current_root());
        made->set_active(true);
        return made;
    }

    /// A roll onto a mini-slot tile whose drum and wheel stop where they are told.
    void roll_mini_slot(int amount_index, int multiplier_index, int factor = 1, bool resolve = true) {
        // The start is put at tile 0 further down, so a number of steps is also a tile index here.
        // There is no break: with several mini slots in reach, the farthest one is used.
        int board_index = -1;
        for (int steps = dice_data_provider::c_min_steps; steps <= dice_data_provider::c_max_steps; ++steps)
            if (const tile_data* tile = round->tile_at(steps);
                tile && get_dice_tile_type(tile->type) == dice_roll_type::run_mini_slot)
                board_index = steps;
        // A failed ASSERT leaves only this helper, not the test that called it, which then goes on
        // with whatever state the round has.
        ASSERT_GE(board_index, 0) << "the board has a mini slot within reach of the start";
        // Without this reset a second call would start from the mini-slot tile of the first one,
        // and the index found above would no longer be a distance within one roll.
        round->state().current_tile_index = 0;
        round->state().current_tile_id = 0;
        round->set_predefined_rolls(board_index, 1);
        round->set_predefined_mini_slot_rolls(amount_index, 1);
        round->set_predefined_mini_slot_wheel_rolls(multiplier_index, 1);
        const roll_outcome outcome = round->roll(factor);
        // A refused roll has another type, so the refusal code is printed to tell why.
        ASSERT_EQ(outcome.type, dice_roll_type::run_mini_slot) << static_cast<int>(outcome.refusal);
        if (resolve)
            round->mark_roll_resolved();
        // Checked after the roll may have been marked resolved: the two indexes have to stay
        // readable then, because the slot is shown afterwards.
        ASSERT_EQ(round->get_mini_slot_reward_and_factor_indexes(), std::pair(amount_index, multiplier_index));
    }

    // Declared before the round on purpose: members are built in this order and destroyed in
    // reverse, so the game is set up before the model is loaded and outlives the round.
    support::saved_game game{{.remote_config = "{}"}};
    std::unique_ptr<dice_data_provider> round;
};

TEST(dice_reward_tweener, spreads_round_the_whole_circle_or_over_the_free_arc_and_never_off_the_screen) {
    const auto area_at = [](vec2 origin) {
        return dice_reward_tweener::spread_area_for(origin, c_radius, 5, c_screen, c_padding);
    };
    EXPECT_EQ(area_at({540, 960}), spread_area_data{}) << "room all round";
    // From the top left corner only the way down and to the right is free: 260 to 370 degrees, sample by sample.
    const spread_area_data corner = area_at({60, 60});
    // Angles run anticlockwise with 270 pointing down the screen. At 260 degrees x is 60 - 28.7 =
    // 31.3, just inside the padding, and at 370 y is 31.3 likewise; 5 degrees further either way
    // falls outside. The 23 samples from 260 to 370 count 5 degrees each, which makes an arc of
    // 115.
    EXPECT_EQ(corner, (spread_area_data{true, 260, 115}));
    for (int i = 0; i < 6; ++i) {
        const float angle = dice_reward_tweener::spread_angle(i, 6, corner, {60, 60}, c_radius, c_screen, c_padding);
        EXPECT_TRUE(
            dice_reward_tweener::is_inside(vec2{60, 60} + engine::polar_y_up(c_radius, angle), c_screen, c_padding))
            << "icon " << i << " at " << angle;
    }
    // Each icon takes the middle of its equal share of the arc: start + (index + 0.5) / count *
    // arc. A single icon therefore flies at 317.5 degrees, and the last of six at about 365.4,
    // still short of the end.
    EXPECT_FLOAT_EQ(dice_reward_tweener::spread_angle(0, 1, corner, {60, 60}, c_radius, c_screen, c_padding),
                    260 + 115 / 2.0f);
    EXPECT_EQ(area_at({-500, -500}), (spread_area_data{true, 90, 0})) << "nowhere free: straight up";
    // On the full circle the shares start at 0 with no half step: 3 * 360 / 4 = 270.
    EXPECT_FLOAT_EQ(dice_reward_tweener::spread_angle(3, 4, {}, {540, 960}, c_radius, c_screen, c_padding), 270);
}

// A pair beside one edge leaves the share rule and takes two opposite directions along that edge.
// At x = 100 a sideways flight would reach -65, while up and down stay at x = 100 and end at y =
// 795 and 1125.
TEST(dice_reward_tweener, sends_two_icons_above_and_below_beside_a_side_edge_and_sideways_beside_the_top) {
    struct pair_case {
        vec2 origin;
        float first;
        float second;
    };
    const std::vector<pair_case> cases = {
        {{100, 960}, 90, 270},  // the left edge
        {{1000, 960}, 90, 270}, // the right edge
        {{540, 100}, 180, 0},   // the top
        {{540, 1850}, 180, 0},  // the bottom
    };
    for (const pair_case& each : cases) {
        const spread_area_data area =
            dice_reward_tweener::spread_area_for(each.origin, c_radius, 5, c_screen, c_padding);
        ASSERT_TRUE(area.use_adaptive_arc) << each.origin.x << ", " << each.origin.y;
        EXPECT_EQ(dice_reward_tweener::spread_angle(0, 2, area, each.origin, c_radius, c_screen, c_padding),
                  each.first);
        EXPECT_EQ(dice_reward_tweener::spread_angle(1, 2, area, each.origin, c_radius, c_screen, c_padding),
                  each.second);
    }
    // In a corner neither pair fits: the two share the free arc.
    const spread_area_data corner = dice_reward_tweener::spread_area_for({60, 60}, c_radius, 5, c_screen, c_padding);
    EXPECT_FLOAT_EQ(dice_reward_tweener::spread_angle(1, 2, corner, {60, 60}, c_radius, c_screen, c_padding),
                    260 + 1.5f / 2 * 115);
}

TEST_F(dice_pieces, a_burst_lends_each_icon_once_and_a_burst_of_none_ends_after_its_delay) {
    const auto tweener = spawn<dice_reward_tweener>("DiceRewardTweener");
    tweener->init(engine::scenes::current_root());
    tweener_icon_pool& pool = tweener->pool();
    EXPECT_LE(pool.made_count(), tweener_icon_pool::c_preload_per_frame) << "the icons are made over frames";
    // Gives the preload its frames. The counts below rely on a full pool, so a burst started
    // earlier would blur them.
    game.run(0.5);
    ASSERT_EQ(pool.idle_count(), tweener_icon_pool::c_preload_count);

    const engine::flow none = engine::start(tweener->spawn_tweens_and_wait("art/dice/ether", {540, 960}, 0, 6));
    game.run(tweener->m_start_delay + 0.05);
    EXPECT_FALSE(none.is_running());
    EXPECT_EQ(pool.idle_count(), pool.made_count()) << "no icon was taken";

    // From the centre icon: five spread icons and the centre one.
    const engine::flow burst = engine::start(tweener->spawn_tweens_and_wait("art/dice/ether", "art/dice/ether", 5));
    game.run(0.2);
    // Made minus idle is the number of icons out on loan. Equal counts therefore mean that all are
    // home.
    EXPECT_EQ(pool.made_count() - pool.idle_count(), 6);
    game.run_until([&] { return !burst.is_running(); }, 5);
    EXPECT_LT(pool.idle_count(), pool.made_count()) << "the wait ends with the first arrival; the others fly on";
    game.run(3);
    EXPECT_EQ(pool.idle_count(), pool.made_count());

    // Near a corner only the spread count is made; killed in flight, each icon still comes back once.
    const engine::flow corner = engine::start(tweener->spawn_tweens_and_wait("art/dice/dice", {60, 60}, 10, 6));
    game.run(0.2);
    EXPECT_EQ(pool.made_count() - pool.idle_count(), 6);
    // The flights are killed, not the flow that waits for them, so the icons must come back
    // through the end of the flight itself.
    for (const engine::node& icon : tweener->self().child("m_spawn_parent").children())
        engine::tween::kill_all(icon);
    // No time passes between the kill and this check: the icons are returned within the kill, not
    // on a later frame. The waiting flow is only looked at after more time has run.
    EXPECT_EQ(pool.idle_count(), pool.made_count());
    game.run(1);
    EXPECT_FALSE(corner.is_running()) << "a killed flight lets the wait go";
    EXPECT_EQ(pool.idle_count(), pool.made_count());
    // Still the preloaded number after three bursts, so returned icons were lent again and no new
    // ones were made.
    EXPECT_EQ(pool.made_count(), tweener_icon_pool::c_preload_count);
}

TEST_F(dice_pieces, the_reward_popup_names_each_prize_as_a_player_reads_it) {
    struct prize {
        const char* id;
        std::int64_t value;
        std::string text;
    };
    const auto name = [](const char* key) { return localization::localize(key); };
    // A no-break space joins number and name. Time warps show the bare name for one and add the
    // count from there on, and an id without a wording of its own, such as speed_up, falls back to
    // the plain number without grouping. The texts are English, so the test depends on that
    // language being active.
    const std::vector<prize> prizes = {
        {"crypto_coin", 30, "30\u00a0Power Crystals"},
        {"energy", 4, "4\u00a0Rolls"},
        {"dice", 12, "12\u00a0Rolls"},
        {"ether", 12'345, "12 345\u00a0Etherchips"},
        {"ether", 1, "1\u00a0Etherchip"},
        {"gold", 1500, "1 500\u00a0Mind Crystals"},
        {"time_warp_express", 1, name("TIME_WARP_EXPRESS")},
        {"time_warp", 3, name("TIME_WARP_EXPRESS") + " x3"},
        {"speed_up", 2500, "2500"},
        // The name takes the count's form, and never parts from it at a line's end.
        {"gold", 1, "1\u00a0Mind Crystal"},
        {"crypto_coin", 1, "1\u00a0Power Crystal"},
        {"dice", 1, "1\u00a0Roll"},
    };
    for (const prize& each : prizes)
        EXPECT_EQ(dice_reward_popup::text_of(each.id, each.value), each.text) << each.id;
}

TEST_F(dice_pieces, the_reward_popup_sends_chips_off_before_it_closes_and_folds_a_gold_prize_at_once) {
    const auto popup = spawn<dice_reward_popup>("DiceRewardPopup");
    popup->init(round.get());
    const engine::button gather = popup->self().child("m_gather_btn");
    struct closing {
        const char* id;
        bool animation;
        const char* ending;
        float seconds;
    };
    // One popup serves all three rounds, so each also checks that reopening clears the ending and
    // the closing state of the round before. The two gold cases differ only in the animation flag
    // and must end alike.
    for (const closing& each : {closing{"ether", true, "EndEtherchip", dice_reward_popup::c_close_etherchip_timeout},
                                closing{"gold", false, "End", dice_reward_popup::c_close_timeout},
                                closing{"gold", true, "End", dice_reward_popup::c_close_timeout}}) {
        popup->set_active(true);
        popup->set_reward(each.id, 500, false, "", each.animation);
        EXPECT_FALSE(popup->shown_icon().empty()) << each.id;
        EXPECT_FALSE(popup->is_closing());
        EXPECT_EQ(popup->self().get_text("ending"), "");
        gather.click();
        game.run(0.05);
        EXPECT_TRUE(popup->is_closing());
        EXPECT_EQ(popup->self().get_text("ending"), each.ending) << each.id;
        // The click was 0.05 s ago, so this stops 0.05 s short of the timeout; the next run goes
        // 0.15 s past it.
        game.run(each.seconds - 0.1);
        EXPECT_TRUE(popup->is_active()) << each.id;
        game.run(0.2);
        EXPECT_FALSE(popup->is_active()) << each.id;
    }
}

TEST_F(dice_pieces, the_drum_speeds_up_turns_and_brakes_for_four_point_six_seconds_onto_the_target) {
    const auto slot = spawn<dice_mini_slot_controller>("MiniSlot");
    slot->init(round.get());
    mini_slot_controller& drum = slot->drum();
    ASSERT_FLOAT_EQ(drum.roll_duration(), 4.6f);
    std::vector<mini_slot_controller::mini_slot_item> items;
    for (int value : {50, 100, 250, 500})
        items.push_back({"ether", value, "x" + std::to_string(value)});
    const auto segment_text = [&](int index) { return drum.segments().at(index)->text(); };

    // The lambda captures nothing and takes all it needs as parameters. Parameters are copied into
    // the coroutine's frame, whereas captures would live in the temporary closure, which is gone
    // before the flow resumes.
    const engine::flow roll =
        engine::start([](engine::ref<mini_slot_controller> on,
                         std::vector<mini_slot_controller::mini_slot_item> all) -> engine::task<> {
            co_await on->set_rewards_and_wait(std::move(all), 2, true, true, 0);
        }(&drum, items));
    game.run(0.01);
    ASSERT_EQ(drum.segments().size(), 4u) << "one face per amount";
    game.run(0.6);
    // The reading comes at 0.61 s. At the fast pace of about 1080 degrees a second, 0.01 s is some
    // 11 degrees, which the tolerance of 12 just covers.
    EXPECT_NEAR(drum.current_angle(), 360, 12) << "one turn to speed up";
    // -1 means that no face is locked yet. The lock comes with braking, between 1.61 and 1.66 s.
    EXPECT_EQ(drum.locked_target_item_index(), -1);
    game.run(1.0);
    EXPECT_NEAR(drum.current_angle(), 360 + 3 * 360, 40) << "three fast turns";
    game.run(0.05);
    EXPECT_EQ(drum.locked_target_item_index(), 2);
    // Covers 1.66 to 4.46 s, nearly the whole braking. Hidden faces may be given new amounts as
    // they pass, and the locked one must be left out of that.
    for (int i = 0; i < 28; ++i) {
        game.run(0.1);
        EXPECT_EQ(segment_text(2), "x250") << "the target keeps its amount while it brakes, out of sight or not";
    }
    EXPECT_TRUE(roll.is_running());
    game.run(0.2);
    EXPECT_FALSE(roll.is_running());
    // While rolling the angle counts on past 360, but at rest it is back within one turn. Four
    // faces stand 90 degrees apart, so face 2 is in front at 180; the whole way is 1440 + 1620 =
    // 3060 degrees, or eight and a half turns.
    EXPECT_FLOAT_EQ(drum.current_angle(), 180) << "four turns and a half more: the third face in front";
    EXPECT_EQ(drum.segments()[2]->alpha(), 1);
    EXPECT_EQ(drum.segments()[0]->alpha(), 0);
    EXPECT_EQ(drum.locked_target_item_index(), -1);
    EXPECT_EQ(drum.blur(), 0);
}

TEST_F(dice_pieces, a_face_fades_with_the_cosine_of_its_turn_and_a_hidden_face_takes_an_amount_its_neighbours_lack) {
    const float hidden = cos_deg(80);
    const float visible = cos_deg(50);
    // The fade is linear between the two cosines, not between the angles: (0.423 - 0.174) / (0.643
    // - 0.174) = 0.53. Outside them it is held at 0 or 1.
    EXPECT_NEAR(mini_slot_controller::alpha_for(cos_deg(65), hidden, visible), 0.53, 0.005);
    EXPECT_EQ(mini_slot_controller::alpha_for(cos_deg(40), hidden, visible), 1);
    EXPECT_EQ(mini_slot_controller::alpha_for(cos_deg(85), hidden, visible), 0);
    // Equal bounds leave a range of zero to divide by; the result must be 0 and not a NaN.
    EXPECT_EQ(mini_slot_controller::alpha_for(0.5f, 0.5f, 0.5f), 0);

    // On the drum: the first face turned 65 degrees away.
    const auto slot = spawn<dice_mini_slot_controller>("MiniSlot");
    slot->init(round.get());
    game.finish(slot->drum().set_rewards_and_wait({{"ether", 50, "x50"}, {"ether", 100, "x100"}}, 0, true, false, 0));
    // The alpha is read with no frame in between, so setting the angle has to update the faces
    // itself.
    slot->drum().set_angle(65);
    EXPECT_NEAR(slot->drum().segments()[0]->alpha(), 0.53, 0.005);

    std::vector<int> scratch;
    // The plus turns each lambda into a plain function pointer. Two lambdas have different types
    // and could not stand in one braced list. Picking the first and the last candidate shows that
    // the result does not hang on chance.
    const auto first = +[](int) { return 0; };
    const auto last = +[](int count) { return count - 1; };
    for (auto pick : {first, last}) {
        // Face 1 is to be refilled between neighbours showing 0 and 2, which leaves 1 of the three
        // items. Its own old value, 5, plays no part.
        EXPECT_EQ(mini_slot_controller::unique_random_item_index({0, 5, 2}, 1, 3, scratch, pick), 1);
        EXPECT_EQ(mini_slot_controller::unique_random_item_index({1, 0, 0}, 1, 2, scratch, pick), 0)
            << "two items: the one that the face before does not show";
    }
    EXPECT_EQ(mini_slot_controller::unique_random_item_index({0, 0}, 0, 1, scratch, first), 0) << "one item: that one";
}

TEST_F(dice_pieces, the_mini_slot_shows_the_decided_amount_and_multiplier_and_a_hidden_one_ends_with_them) {
    roll_mini_slot(1, 2);
    const auto slot = spawn<dice_mini_slot_controller>("MiniSlot");
    slot->init(round.get());
    const auto prize = game.finish(slot->set_rewards_and_wait(4), 30);
    // Amount index 1 stands for 100 and multiplier index 2 for x5: 100 * 4 = 400 on the drum, then
    // 400 * 5 = 2000.
    EXPECT_EQ(prize, std::pair(std::string("ether"), std::int64_t{2000})) << "100 x 4 on the drum, x5 on the wheel";
    const auto& segments = slot->drum().segments();
    ASSERT_EQ(segments.size(), 4u);
    EXPECT_EQ(segments[1]->text(), "400") << "an amount, not a multiplier";
    EXPECT_EQ(segments[1]->alpha(), 1);
    EXPECT_EQ(slot->wheel().m_target_reward_index, 2);
    const auto wheel_text = [&](int cell) {
        return engine::label(
                   slot->self().child("m_wheel_rotator").child("amount_" + std::to_string(cell)).child("m_count"))
            .text();
    };
    EXPECT_EQ(wheel_text(2), "x5");
    // Cell 3 wraps round to multiplier 0, as 3 mod 3 = 0.
    EXPECT_EQ(wheel_text(3), "x1") << "the three multipliers go round twice";

    // Hidden while the drum turns: the flow ends at once with the same prize, and nothing keeps turning.
    roll_mini_slot(1, 2);
    // Shared with the flow, so the place for the result stays valid for as long as either side
    // holds it.
    const auto result = std::make_shared<std::pair<std::string, std::int64_t>>();
    const engine::flow again =
        engine::start([](engine::ref<dice_mini_slot_controller> on,
                         std::shared_ptr<std::pair<std::string, std::int64_t>> out) -> engine::task<> {
            *out = co_await on->set_rewards_and_wait(4);
        }(slot, result));
    // Well inside the drum's 4.6 s, so hiding the slot cuts a turn short.
    game.run(1.5);
    ASSERT_TRUE(slot->drum().is_rolling());
    slot->set_active(false);
    game.run(0.1);
    EXPECT_FALSE(again.is_running());
    EXPECT_EQ(*result, std::pair(std::string("ether"), std::int64_t{2000}));
    EXPECT_FALSE(slot->drum().is_rolling());

    // A roll still being shown: its prize is what it paid at the factor charged, whatever factor is asked for.
    slot->set_active(true);
    // Left unresolved on purpose: the slot then takes the prize from the pending roll, and
    // unresolved_roll() below has something to return.
    roll_mini_slot(1, 2, 2, false);
    const auto paid = game.finish(slot->set_rewards_and_wait(5), 30);
    EXPECT_EQ(paid, std::pair(std::string("ether"), round->unresolved_roll()->mini_slot_chips));
    // The charged factor of 2 counts and the 5 passed in does not: 100 * 2 * 5 = 1000, where the
    // factor asked for would have given 2500.
    EXPECT_EQ(paid.second, 100 * 2 * 5);
}

} // namespace
} // namespace orvanta::dice

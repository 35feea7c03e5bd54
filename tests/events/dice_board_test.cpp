/*
 * Checks the dice board in two layers: plain calculations for the dice, the tile wave and the
 * die's faces, then the board itself on a live round. In the second layer the fixture stands in
 * for the window: it listens to the board's events, records them in order and ends payouts. A move
 * runs from start_move() through the throw and the hops to a reward request, and the roll stays
 * open until the payout is reported back. The round decides and stores the result at the start,
 * while the board shows it later, and several tests look at the state between the two.
 */
#include "economy/logic.h"
#include "engine/scenes.h"
#include "events/big/big_events_api.h"
#include "events/dice/dice_animation.h"
#include "events/dice/dice_data_provider.h"
#include "events/dice/dice_game_controller.h"
#include "events/dice/dice_pawn_controller.h"
#include "events/dice/dice_tile_view.h"
#include "support/test_game.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <stdexcept>
#include <string>
#include <vector>

namespace orvanta {
namespace {

using namespace dice;
using big_event = big_events_api::big_event_type;

TEST(dice_board_rules, the_dice_show_every_pair_that_adds_up_to_the_distance_and_nothing_outside_two_to_twelve) {
    using pairs = std::vector<std::pair<int, int>>;
    EXPECT_EQ(dice_game_controller::face_pairs(2), (pairs{{1, 1}}));
    EXPECT_EQ(dice_game_controller::face_pairs(12), (pairs{{6, 6}}));
    // Ordered pairs, sorted by the first die: 1 and 6 is a different throw from 6 and 1, so a
    // distance of 7 has six.
    EXPECT_EQ(dice_game_controller::face_pairs(7), (pairs{{1, 6}, {2, 5}, {3, 4}, {4, 3}, {5, 2}, {6, 1}}));
    EXPECT_EQ(dice_game_controller::face_pairs(4), (pairs{{1, 3}, {2, 2}, {3, 1}}));
    EXPECT_TRUE(dice_game_controller::face_pairs(1).empty());
    EXPECT_TRUE(dice_game_controller::face_pairs(13).empty());
}

TEST(dice_board_rules, the_wave_rises_ahead_of_the_pawn_dips_behind_it_and_settles_at_rest) {
    const tile_wave wave;
    // The wave has three stretches: it rises from 0 to 1 over w = 1.35 steps ahead, falls to the
    // dip over f = 2.025 behind, and returns to 0 over r = 0.675. Beyond 2.7 steps behind, a tile
    // is at rest.
    const float w = 1.35f, f = w * 1.5f, r = w * 0.5f, dip = -4.0f / 15;
    EXPECT_FLOAT_EQ(wave.dip(), dip);
    struct point {
        float d, factor;
    };
    // d is the tile's place on the path less the wave's.
    for (const point& at : std::vector<point>{{w + 0.2f, 0},
                                              {w, 0},
                                              {w / 2, 0.5f},
                                              {0, 1},
                                              {-f, dip},
                                              {-f / 2, 1 + (dip - 1) * 0.5f},
                                              {-(f + r / 2), dip * 0.5f},
                                              {-(f + r), 0},
                                              {-(f + r) - 0.5f, 0}})
        EXPECT_NEAR(wave.raise_factor(5 + at.d, 5), at.factor, 1e-5) << at.d;
    EXPECT_NEAR(wave.raise_factor(5 + w - 1e-4f, 5), 0, 1e-4) << "it rises from nothing";
    EXPECT_NEAR(wave.raise_factor(5 - 1e-4f, 5), 1, 1e-4) << "the crest has no step";
    // Step 2, half done, is 2.5; the lead of a quarter step makes 2.75.
    EXPECT_FLOAT_EQ(wave.position(2, 0.5f), 2.75f) << "a quarter step ahead of the pawn";

    tile_wave flat;
    flat.raise_animation_max_height = 0;
    EXPECT_EQ(flat.dip(), 0) << "no height, no dip";
    flat.width_in_steps = 0;
    // A width of zero is held at a small positive value.
    EXPECT_FLOAT_EQ(flat.width(), 0.01f);
}

TEST(dice_board_rules, each_face_comes_up_on_its_own_rotation_and_at_most_three_faces_show) {
    for (int face = 1; face <= 6; ++face) {
        // The turn about the upright axis comes on top of the face's own rotation, so it changes
        // which sides are seen but not which face is up.
        const die_rotation body = die_rotation::yaw(37) * die_projection::score_rotation(face);
        EXPECT_EQ(die_projection::top_face(body), face);
        const auto poses = die_projection::faces(body, 100, 128);
        ASSERT_EQ(poses.size(), 6u);
        EXPECT_EQ(poses.back().face, face) << "the face on top is the one most turned to the camera";
        // The top and two sides face the camera at this angle; the other three are turned away.
        EXPECT_EQ(std::ranges::count_if(poses, [](const die_face_pose& pose) { return pose.facing > 0.01f; }), 2 + 1);
    }
    EXPECT_EQ(die_projection::top_face(die_projection::score_rotation(9)), 6) << "a face above six counts as six";
    EXPECT_EQ(die_projection::top_face(die_projection::score_rotation(0)), 1);
}

/// 2024-01-03 12:00 UTC, a day into the round that the built-in schedule starts on Tuesday at noon.
constexpr std::int64_t c_a_day_in = 1'704'196'800 + 86400;

/// The board on its own, on a live dice round, with the test in the window's place: it ends each payout as soon as
/// it is asked for.
class dice_board : public testing::Test {
protected:
    // The handlers write into m_events in the order in which they are called, so tests can check
    // both what the board told and when. The landing time is taken before the payout, so that
    // ending it cannot shift the measure.
    dice_board() {
        support::skip_tutorials();
        logic::enter_world();
        big_events_api::instance().set_event_tutor_finished(big_event::dice);
        round().set_allow_predefined_rolls(false);
        m_node = engine::instantiate("ui/events/dice/DiceBoard", engine::screen::canvas());
        m_board = m_node.add<dice_game_controller>();
        m_board->m_sounds = false;
        m_board->pawn().m_sounds = false;
        m_board->init(&round());
        m_board->e_move_started.add([this] { m_events.push_back("started"); });
        m_board->e_out_of_dices.add([this] { m_events.push_back("out of dice"); });
        m_board->e_apply_reward_request.add([this](const roll_outcome& outcome) {
            m_events.push_back("landed " + std::to_string(outcome.to_index));
            m_landed_at = engine::clock::time();
            if (m_pays_at_once)
                pay();
        });
        game.run(0.2);
    }
    // A function that returns a value cannot use ASSERT, so a missing round ends the test with an
    // exception.
    static dice_data_provider& round() {
        dice_data_provider* live = big_events_api::instance().data_provider<dice::dice_data_provider>();
        if (!live)
            throw std::runtime_error("no dice round");
        return *live;
    }
    // Both halves are needed: the flag lets the board go on, and the round keeps the roll open
    // until it is marked as resolved.
    void pay() const {
        m_board->is_claiming_reward = false;
        round().mark_roll_resolved();
    }
    /// The next roll lands on that board position.
    static void force(int position) { round().set_predefined_rolls(position, 1); }
    // Waits for the payout as well as the movement. A test that has turned m_pays_at_once off must
    // call pay() itself, or this wait cannot end.
    void settle() {
        game.run_until([this] { return !m_board->is_moving() && !m_board->is_claiming_reward; }, 15);
    }

    support::saved_game game{{.remote_config = R"({"use_dice_event": true, "show_offer_on_start": false})",
                              .engine = {.date = engine::date_time(std::chrono::seconds(c_a_day_in))}}};
    engine::node m_node;
    engine::ref<dice_game_controller> m_board;
    std::vector<std::string> m_events;
    double m_landed_at = 0;
    bool m_pays_at_once = true;
};

TEST_F(dice_board, a_move_round_the_corner_lands_on_its_tile_in_the_time_its_hops_take) {
    // The index and the id of the tile are changed together so that they name the same place, and
    // init() then puts the pawn there. From 22 on a ring of 24, five steps lead to (22 + 5) % 24 =
    // 3.
    round().state().current_tile_index = 22;
    round().state().current_tile_id = round().state().dice_game_tile_states.at(22).id;
    m_board->init(&round());
    force(3);
    int landings = 0;
    m_board->die(0).e_on_landed.add([&landings] { ++landings; });
    const double began = engine::clock::time();
    ASSERT_TRUE(m_board->start_move(false));
    EXPECT_EQ(m_events, (std::vector<std::string>{"started"})) << "told before anything moves";
    EXPECT_TRUE(m_board->is_moving());
    EXPECT_FALSE(m_board->start_move(false)) << "one move at a time";
    const auto [first, second] = m_board->last_faces();
    EXPECT_EQ(first + second, 5);
    settle();
    EXPECT_EQ(m_events, (std::vector<std::string>{"started", "landed 3"}));
    EXPECT_EQ(landings, 1) << "a die lands once a throw";
    EXPECT_EQ(m_board->die(0).shown_face(), first);
    EXPECT_EQ(m_board->die(1).shown_face(), second);

    const dice_game_tile_state& target = round().state().dice_game_tile_states.at(3);
    const bool epic = target.rarity == dice_tile_rarity::epic;
    const double hops = m_board->move_duration(5, epic);
    // For five hops this is 0.12 + 1.375 + 0.16 = 1.655 s, or 1.78 s on an epic tile. The tile's
    // rarity comes from the round, so the test allows for both.
    EXPECT_NEAR(hops, 0.12 + 5 * 0.275 + 0.16 + (epic ? 0.125 : 0), 1e-5);
    EXPECT_NEAR(m_landed_at - began, dice_game_controller::c_dice_roll_animation_duration + hops, 0.1)
        << "the dice, then the hops; the landing's impact comes with the end of the last hop";
    // The tiles passed need a moment after the landing for the wave to run out under them.
    game.run(1);
    const dice_tile_view& landed = *m_board->tiles().at(3);
    EXPECT_TRUE(landed.is_highlighted());
    EXPECT_FLOAT_EQ(landed.raise(), 1);
    for (const int passed : {23, 0, 1, 2})
        EXPECT_FLOAT_EQ(m_board->tiles().at(passed)->raise(), 0) << passed << " is back at rest after the wave";
    const engine::vec2 foot = m_board->get_pawn_position();
    const engine::vec2 tile = m_board->get_tile_center_position(3);
    EXPECT_NEAR(foot.x, tile.x, 2) << "the pawn stands on the tile it landed on";
}

TEST_F(dice_board, a_board_hidden_mid_move_is_never_left_moving_and_hands_the_landing_on_when_it_shows_again) {
    force(6);
    ASSERT_TRUE(m_board->start_move(false));
    game.run(2);
    ASSERT_TRUE(m_board->is_moving());
    // Hiding the board stops the move at once, but the landing is held until the board is shown
    // again. Told too early it would reach a window that is not there; dropped, it would leave the
    // roll open.
    m_node.set_active(false);
    game.run(0.1);
    EXPECT_FALSE(m_board->is_moving()) << "the window can close";
    EXPECT_EQ(m_events, (std::vector<std::string>{"started"}));
    m_node.set_active(true);
    game.run(0.1);
    EXPECT_EQ(m_events, (std::vector<std::string>{"started", "landed 6"}));
    EXPECT_FALSE(round().is_roll_in_progress());
    game.run(2);
    EXPECT_EQ(m_events.size(), 2u) << "once";

    // Skipping to the end does the same at once.
    force(9);
    ASSERT_TRUE(m_board->start_move(false));
    game.run(0.5);
    // No frame is played after this call, so the landing and the highlight must be complete when
    // it returns.
    m_board->finish_showing();
    EXPECT_FALSE(m_board->is_moving());
    EXPECT_EQ(m_events.back(), "landed 9");
    EXPECT_TRUE(m_board->tiles().at(9)->is_highlighted());
}

TEST_F(dice_board, a_roll_that_wins_dice_shows_them_only_when_the_window_lets_them_go) {
    // Leaves the payout open, so the time between the landing and the showing of the gain can be
    // looked at.
    m_pays_at_once = false;
    int dice_tile = -1;
    for (int i = 1; i < round().board_size() && dice_tile < 0; ++i)
        if (round().state().dice_game_tile_states.at(static_cast<std::size_t>(i)).type == dice_roll_type::add_dice)
            dice_tile = i;
    ASSERT_GE(dice_tile, 0);
    const int before = m_board->current_dice_amount();
    force(dice_tile);
    ASSERT_TRUE(m_board->start_move(false));
    // The round books the won dice as soon as the roll is made. With 10 dice before and a gain of
    // 3 it holds 12, and 12 - (10 - 1) gives 3, while the board must go on showing 9.
    const int won = round().state().current_energy - (before - 1);
    ASSERT_GT(won, 0);
    EXPECT_EQ(m_board->current_dice_amount(), before - 1) << "held back";
    game.run_until([this] { return m_events.size() == 2; }, 10);
    EXPECT_EQ(m_board->current_dice_amount(), before - 1);
    // Only this call lets the won dice into the displayed count, which then gets two seconds to
    // reach the new sum.
    m_board->show_dice_gain(won);
    pay();
    game.run(2);
    EXPECT_EQ(m_board->displayed_dices(), before - 1 + won);
}

TEST_F(dice_board, the_factor_button_offers_what_the_dice_reach_and_a_move_steps_down_to_what_they_pay) {
    // The shipped factors are 1, 2, 5, 10 and 20, for at least 1, 20, 50, 100 and 200 dice.
    m_board->set_dices(3);
    EXPECT_EQ(m_board->next_factor(), 1);
    EXPECT_EQ(m_board->next_factor(), 1);
    m_board->set_dices(250);
    std::vector<int> cycle;
    for (int i = 0; i < 6; ++i)
        cycle.push_back(m_board->next_factor());
    // With 250 dice all five factors are in reach, so six presses go through them, wrap to 1 and
    // arrive at 2.
    EXPECT_EQ(cycle, (std::vector<int>{2, 5, 10, 20, 1, 2}));
    for (int i = 0; i < 5 && m_board->current_factor() != 20; ++i)
        m_board->next_factor();

    // Only dice below the factor step it down, to a factor whose threshold they reach; below the threshold of X20
    // the dice that pay it still roll at X20.
    struct case_ {
        int dice, factor;
    };
    for (const case_& step : std::vector<case_>{{120, 20}, {20, 20}, {19, 1}, {7, 1}}) {
        // The factor can only be raised to 20 with enough dice for its threshold, so the count is
        // put back up before each case and lowered afterwards.
        m_board->set_dices(250);
        for (int i = 0; i < 5 && m_board->current_factor() != 20; ++i)
            m_board->next_factor();
        ASSERT_EQ(m_board->current_factor(), 20);
        // With 19 dice X20 cannot be paid. The next lower factors need 100, 50 and 20 dice, so the
        // move falls through to X1, although 19 dice could pay for X10.
        m_board->set_dices(step.dice);
        force(4);
        ASSERT_TRUE(m_board->start_move(false)) << step.dice;
        EXPECT_EQ(m_board->current_factor(), step.factor) << step.dice;
        ASSERT_NE(round().unresolved_roll(), nullptr);
        EXPECT_EQ(round().unresolved_roll()->factor, step.factor) << "and charged it";
        settle();
    }
}

TEST_F(dice_board, a_payout_is_shown_at_the_factor_that_was_charged_and_tiles_that_decide_their_own_show_no_value) {
    m_board->set_dices(250);
    m_board->next_factor();
    const int factor = m_board->current_factor();
    ASSERT_EQ(factor, 2);
    for (int i = 0; i < round().board_size(); ++i) {
        const tile_data* entry = round().tile_at(i);
        const std::string shown = m_board->tiles().at(static_cast<std::size_t>(i))->shown_value();
        // Such tiles, with no entry or a negative value, show an empty text, not a multiplied
        // number.
        if (!entry || entry->value < 0)
            EXPECT_EQ(shown, "") << i;
        else
            EXPECT_EQ(shown, std::to_string(entry->value * factor)) << i;
    }
    std::vector<int> charged;
    m_board->e_apply_reward_request.add([&](const roll_outcome& outcome) { charged.push_back(outcome.factor); });
    force(4);
    ASSERT_TRUE(m_board->start_move(false));
    // Ten dice are below the 20 that X2 asks for, but the roll has already been charged, so the
    // payout must still arrive with a factor of 2.
    m_board->set_dices(10);
    settle();
    EXPECT_EQ(charged, (std::vector<int>{2}));
}

TEST_F(dice_board, auto_moves_chain_until_the_dice_run_out_and_say_so_once) {
    m_board->set_dices(3);
    ASSERT_TRUE(m_board->start_move(true));
    game.run_until([this] { return !m_board->is_auto_moving(); }, 60);
    // One more second would reveal a second report that the dice had run out.
    game.run(1);
    const auto started = std::ranges::count(m_events, std::string("started"));
    // Three dice pay for three moves at X1; tiles that give dice can add more, so the count has no
    // fixed upper end.
    EXPECT_GE(started, 3);
    EXPECT_EQ(std::ranges::count(m_events, std::string("out of dice")), 1);
    EXPECT_EQ(m_events.back(), "out of dice");
}

TEST_F(dice_board, a_round_with_fewer_positions_than_tile_views_plays_on_those_it_has) {
    auto& positions = round().state().dice_game_tile_states;
    // Shortens the ring to 20 places, fewer than the board has views. The pawn starts at 18 and
    // passes 19, 0 and 1 to reach 2, so a wrap at the number of views would land elsewhere.
    positions.resize(20);
    round().state().current_tile_index = 18;
    round().state().current_tile_id = positions.at(18).id;
    m_board->init(&round());
    for (std::size_t view = 0; view < m_board->tiles().size(); ++view)
        EXPECT_EQ(m_board->tiles()[view]->is_active(), view < 20) << view;
    force(2);
    ASSERT_TRUE(m_board->start_move(false));
    settle();
    EXPECT_EQ(m_events.back(), "landed 2") << "round the shorter ring";
    EXPECT_TRUE(m_board->tiles().at(2)->is_highlighted());
}

} // namespace
} // namespace orvanta

/*
 * Plays whole event sessions through the real interface: the tests tap controls by their names,
 * let game time run, and check both the screen and the state behind common() and world(). The
 * fixture starts a game in which the tutorial event is already running, and most tests first enter
 * its world through join(). Time is moved in three ways: run() plays frames, restart() and away()
 * jump hours ahead, and tick_delta_time2() shifts the network clock under a running game. Checks
 * that follow a restart or a kill look at what a new start loads. The parameterized suite at the
 * end takes one payout through six places and moments in which an event can end.
 */
#include "app/config/config.h"
#include "app/save/application.h"
#include "app/time/network_time.h"
#include "economy/logic.h"
#include "economy/screen.h"
#include "economy/shorthands.h"
#include "engine/runtime.h"
#include "engine/scenes.h"
#include "events/core/event_controller.h"
#include "events/core/event_pictures.h"
#include "events/core/event_popups.h"
#include "events/core/event_settlement.h"
#include "events/core/leader_board_proxi.h"
#include "foundation/localization/localization.h"
#include "foundation/text/strings.h"
#include "foundation/ui/controllers_holder.h"
#include "screens/main/disasters_controller.h"
#include "screens/meta/side_buttons_manager.h"
#include "screens/meta/tutorial/tutorial.h"
#include "shop/offers/event_offer_controller.h"
#include "support/test_game.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <set>

namespace orvanta {
namespace {

constexpr int c_tutorial_event = application::tutorial_basic_event_index;

using shorthands::common, shorthands::world;

/// A player whose tutorial event has just begun.
class playing_an_event : public testing::Test {
protected:
    // Needs the event's announcement on the screen, because its first tap is on the announcement's
    // go button. It returns only after the world has been entered and the popup met there has been
    // answered, so the world's own buttons can be tapped next.
    void join(int world_index) {
        game.tap("m_go_button");
        game.arrive_in(world_index);
        game.tap("m_ok");
    }

    // A failed ASSERT returns from this helper alone: the calling test goes on, and the goals
    // window then stays open, because the closing tap comes after the check.
    void join_and_claim_the_first_goal(int world_index) {
        join(world_index);
        game.tap("m_goals");
        game.tap("goal_0/m_claim_button");
        ASSERT_EQ(world().event_points, 60);
        game.tap("m_close");
    }

    /// Taps on through every popup that wants an answer. Returns how often the end of an event was announced.
    int settle() {
        // With nothing to answer it plays six half seconds, 3 s of game time. A tap sets the
        // counter to 0 and the loop raises it to 1, so five more quiet rounds, 2.5 s, must follow
        // the last tap. Callers that work close to an event's end have to count this time in.
        int announced = 0;
        for (int quiet = 0; quiet < 6; ++quiet) {
            game.run(0.5);
            for (const std::string_view name : {"m_continue_button", "m_claim_rewards_button", "m_ok"}) {
                if (!game.can_tap(name))
                    continue;
                // The comparison adds 1 for the claim button and 0 for the other two, so ordinary
                // popups are answered without being counted.
                announced += name == "m_claim_rewards_button";
                game.tap(name);
                quiet = 0;
            }
        }
        return announced;
    }

    // Measured against the network clock, which the tests move, so the result is right only until
    // the next jump in time. It is negative for a moment that has passed.
    static std::int64_t seconds_until(engine::date_time time) {
        return helpers::to_long(time) - network_time::now_seconds();
    }

    // The event's start lies one second before now, so the event is running when play begins. The
    // start offer and the rating prompt are turned off because either would add a window that the
    // tests do not expect.
    support::played_game game{{.remote_config = R"({"show_offer_on_start": false})"}, [] {
                                  support::skip_tutorials();
                                  common().show_rate_app = false;
                                  common().tutorial_basic_event_start_time = network_time::now_seconds() - 1;
                              }};
};

TEST_F(playing_an_event, the_tutorial_leads_to_the_first_goal_and_the_first_reward) {
    common().event_tutorial = true;
    join(c_tutorial_event);
    // Waits for the lesson to become the current one before tapping its control. A tap made
    // earlier could work the control without the tutorial having reached that lesson.
    const auto follow = [&](std::string lesson, std::string_view control) {
        game.run_until([&] { return common().tutorial_name == lesson; });
        game.tap(control);
    };
    follow("open_goals", "m_goals");
    game.run_until([&] { return game.shows("Goals earn points"); });
    // This step of the lesson is moved on by a touch at a bare point, not on a named control. The
    // text is awaited first so that the touch falls within the step.
    game.driver().tap({270, 480});
    follow("claim_first_goal", "goal_0/m_claim_button");
    follow("claim_first_reward", "m_selected_reward_button");
    game.tap("m_ok");
    game.tap("m_close");

    // After the restart the claimed reward, the cleared flag and the tutorial step have to come
    // from the save, not from what the windows left in memory.
    game.restart();
    EXPECT_TRUE(world().event_goal_rewards[0].m_claimed);
    EXPECT_FALSE(common().event_tutorial);
    EXPECT_EQ(common().tutorial_step, tutorial::event_done);
}

TEST_F(playing_an_event, the_economy_asks_the_main_screen_and_the_leaderboard_of_the_world_that_is_loaded) {
    // A lambda, so that both sides are looked up again at each check: entering another world
    // replaces the controller, and a stored pointer would compare against the old one.
    const auto screen_answers = [] { return economy_screen::screen().owner == disasters_controller::instance().get(); };
    ASSERT_TRUE(screen_answers());
    join(c_tutorial_event);
    EXPECT_TRUE(screen_answers()) << "the event world's own screen";
    EXPECT_EQ(leader_board_proxi::instance().get_rows().size(), 50u);
    game.tap("m_goals");
    EXPECT_FALSE(economy_screen::is_free()) << "the window covers it";
    game.tap("m_close");

    // change_world() hands back a flow, which does its work once it is started; arrive_in() then
    // waits for the main world.
    engine::start(application::instance().change_world(0, true));
    game.arrive_in(0);
    EXPECT_TRUE(screen_answers());
    EXPECT_TRUE(leader_board_proxi::instance().get_rows().empty()) << "a main world has no leaderboard";
}

TEST_F(playing_an_event, tutorials_whose_moment_has_passed_are_dropped) {
    join(c_tutorial_event);
    // Both tutorials are pending at once. Two seconds without a claim must leave the investors'
    // one alone; one recorded claim makes it pointless, so it is dropped and the step moves on.
    // The event's tutorial has to outlast that, because its event is still running.
    common().investors_tutorial = common().event_tutorial = true;
    common().tutorial_step = tutorial::main_stages_done;
    game.run(2);
    EXPECT_TRUE(common().investors_tutorial);
    common().num_investor_claims = 1;
    game.run(2);
    EXPECT_FALSE(common().investors_tutorial);
    EXPECT_EQ(common().tutorial_step, tutorial::investors_done);
    EXPECT_TRUE(common().event_tutorial);

    // The 49 hours carry the clock past the end of the event, which takes away the reason for its
    // tutorial.
    game.restart(49 * helpers::c_hour);
    settle();
    // settle() does not answer m_close, so the window still open after it is closed here.
    game.tap("m_close");
    game.run(2);
    EXPECT_FALSE(common().event_tutorial);
}

TEST_F(playing_an_event, a_pack_bought_meanwhile_is_not_offered_again) {
    join(c_tutorial_event);
    game.tap("m_goals");
    // The offer is unlocked while the goals window is open and can come up only after that closes.
    // The boost is granted in between, so the offer has to look at what the player owns when it
    // opens, not when it was unlocked.
    world().event_is_offer_unlocked = true;
    game.run(1);
    world().event_boost = world_data::event_boost_t::platinum_boost;
    game.tap("m_close");
    game.run_until([&] { return game.shows("Event Offer"); });
    EXPECT_FALSE(game.shows("Platinum Boost"));
}

TEST_F(playing_an_event, its_announcement_counts_down_to_its_end) {
    const std::string ends_in = localization::localize("EVENT_ENDS_IN");
    game.run_until([&] { return game.shows(ends_in); });
    const auto running = logic::current().get_current_event();
    ASSERT_TRUE(running);
    const std::string left = helpers::seconds_to_formated_time(seconds_until(running->end_time));
    // The formatted time holds no-break spaces, while the text read off the screen is compared
    // with plain ones, hence the replacement before the search.
    EXPECT_TRUE(game.shows(ends_in + " " + strings::replace_all(left, "\u00A0", " "))) << game.describe_screen();
}

// Between two events the announcement counts down to the next one's start, and offers no way in yet.
TEST(announcing_an_event, its_announcement_counts_down_to_its_start) {
    engine::runtime_options between_events;
    between_events.date = engine::date_time(std::chrono::seconds(1'704'794'400)); // 2024-01-09 10:00 UTC
    support::played_game game{{.remote_config = R"({"show_offer_on_start": false})", .engine = between_events}, [] {
                                  support::skip_tutorials();
                                  // The tutorial event is long over.
                                  common().tutorial_basic_event_start_time = network_time::now_seconds() - 30 * 86400;
                              }};
    const engine::date_time now = network_time::instance().get_time();
    const logic::schedule schedule = logic::current().build_events_schedule_around_date(now);
    // These checks guard the setup: the chosen date must lie in no event and have one ahead of it,
    // or the rest of the test would prove nothing about the gap between two events.
    ASSERT_FALSE(logic::get_current_event(now, schedule));
    const auto next = logic::get_future_event(now, schedule);
    ASSERT_TRUE(next);

    // The flow is kept so that the end of the test can see that closing the window also ends the
    // wait.
    const engine::flow shown = engine::start(window<enter_event_controller>()->show_and_wait());
    game.run(1);
    const std::string left =
        helpers::seconds_to_formated_time(helpers::to_long(next->start_time) - network_time::now_seconds());
    EXPECT_TRUE(game.shows(localization::localize("EVENT_BEGINS_IN") + " " + strings::replace_all(left, "\u00A0", " ")))
        << game.describe_screen();
    EXPECT_FALSE(game.shows(localization::localize("EVENT_ENDS_IN"))) << game.describe_screen();
    EXPECT_FALSE(game.can_tap("m_go_button"));
    game.tap("m_close");
    EXPECT_FALSE(shown.is_running());
}

TEST_F(playing_an_event, an_event_that_ended_behind_a_window_is_not_announced) {
    game.tap("m_close");
    game.tap("m_upgrades_button");
    // Forgetting which event was announced makes the announcement due again, with the upgrades
    // window in its way.
    common().enter_event_index_shown = application::invalid_world_index;
    game.run(1);
    // The event began a second before the fixture's now, so its duration plus one second is past
    // its end. Had the announcement still come after the close, it would have written the event's
    // index into the field checked below.
    network_time::instance().tick_delta_time2(config::current().tutorial_basic_event_duration_s + 1);
    game.tap("m_close");
    game.run(1);
    EXPECT_NE(common().enter_event_index_shown, c_tutorial_event);
}

TEST_F(playing_an_event, claimed_goals_climb_the_board) {
    join(c_tutorial_event);
    // Six hours give the rivals time to score, so a player without points stands last of the 50
    // rows.
    game.restart(6 * helpers::c_hour);
    settle();
    game.tap("m_leaderboard");
    game.tap("m_go_to_goals_button");
    const auto rank = [] { return logic::find_event_progress(c_tutorial_event)->latest_rank; };
    EXPECT_EQ(rank(), 50);

    // With no target given the goal counts as finished and can be claimed at once. Its 50,000
    // points are enough both to unlock the reward at index 11 and to pass the rivals, so the rank
    // goes from 50 to 1.
    world().event_goals[1] = {.m_type = event_goal::type::money_in_business, .m_reward_points = 50'000};
    game.tap("goal_0/m_claim_button");
    game.tap("goal_1/m_claim_button");
    game.tap("reward_11");
    game.tap("m_selected_reward_button");
    game.tap("m_ok");
    EXPECT_TRUE(world().event_goal_rewards[11].m_claimed);
    EXPECT_EQ(rank(), 1);

    game.tap("m_leaderboard_button");
    game.run(1);
    // The button that leads from the leaderboard to the goals was there while the player had no
    // points; now that goals have been claimed it must be gone.
    EXPECT_FALSE(game.can_tap("m_go_to_goals_button"));
    EXPECT_TRUE(game.shows("You"));
    game.tap("m_rewards_button");
    game.tap("tier_2/m_show_rewards_button");
    EXPECT_TRUE(game.shows("Tier 2 Trophy"));
}

// The rows below those in view come in the frames after the window's first.
TEST_F(playing_an_event, the_ranks_open_at_the_players_row_at_the_foot_of_the_board) {
    join(c_tutorial_event);
    game.restart(6 * helpers::c_hour);
    settle();
    game.tap("m_goals");
    game.tap("goal_0/m_claim_button");
    game.tap("m_leaderboard_button");
    game.run(1);
    // The first goal's points do not yet pass a rival, so the player's row is still the last. The
    // next check can therefore hold only if the list has opened scrolled down to it.
    ASSERT_EQ(logic::find_event_progress(c_tutorial_event)->latest_rank, 50);
    EXPECT_TRUE(game.shows("You"));
}

TEST_F(playing_an_event, a_tab_filled_behind_another_is_whole_once_it_is_chosen) {
    join(c_tutorial_event);
    const auto found = [](std::string_view name) { return bool(engine::scenes::current_root().find(name)); };
    engine::start(window<event_controller>()->show(event_controller::tab_name::tab_rewards));
    game.run_until([&] { return found("goal_0"); });
    // Catches the hidden tab half filled: its first goal exists, its last reward does not. Without
    // this check the test could pass on a tab that had been completed before it was chosen.
    EXPECT_FALSE(found("reward_11")) << "the hidden goals come a few in each frame";
    // No frame runs between this call and the checks, so select_tab() itself has to make the rows
    // that are still lacking.
    window<event_controller>()->select_tab(event_controller::tab_name::tab_goals);
    EXPECT_TRUE(found("goal_3"));
    EXPECT_TRUE(found("reward_11"));
    EXPECT_TRUE(found("tier_10"));
}

// The window's slide uncovers fewer of them in each frame than come, so that no place in sight lacks its row.
TEST_F(playing_an_event, the_tiers_that_a_window_opens_on_come_from_its_first_drawing_ahead_of_its_slide) {
    join(c_tutorial_event);
    const auto tier = [](int number) { return engine::scenes::current_root().find(fmt::format("tier_{}", number)); };
    // Adds to the row's height the place of the row and of each of its ancestors, which gives its
    // lower edge in the root's coordinates. Heights grow downwards, so a result above the root's
    // height lies below the screen.
    const auto foot_on_screen = [](engine::node row) {
        float foot = row.size().y;
        for (; row; row = row.parent())
            foot += row.position().y + row.offset().y;
        return foot;
    };
    engine::start(window<event_controller>()->show(event_controller::tab_name::tab_rewards));
    EXPECT_FALSE(tier(1)) << "the frame that makes the window makes none";
    for (int frame = 1; !tier(event_pictures::c_tiers); ++frame) {
        ASSERT_LT(frame, 8);
        game.driver().step();
        // The rows made in this step need their places worked out before they can be measured.
        engine::force_layout();
        int made = 0;
        // Counts from tier 1 up to the first gap, so made is also the number of the last row in an
        // unbroken run.
        while (tier(made + 1))
            ++made;
        EXPECT_GT(made, 0) << "the window's first drawing";
        // While rows are still to come, the last one made must end below the screen; otherwise the
        // player would see an empty place under it. Once the last tier exists there is nothing
        // left to lack.
        if (made > 0 && made < event_pictures::c_tiers)
            EXPECT_GT(foot_on_screen(tier(made)), engine::scenes::current_root().size().y) << "frame " << frame;
    }
}

TEST_F(playing_an_event, the_goals_tab_that_a_window_opens_on_comes_a_row_in_each_frame_after_its_first_drawing) {
    join(c_tutorial_event);
    const auto found = [](std::string_view name) { return bool(engine::scenes::current_root().find(name)); };
    engine::start(window<event_controller>()->show(event_controller::tab_name::tab_goals));
    EXPECT_FALSE(found("goal_0")) << "the frame that makes the window";
    game.driver().step();
    EXPECT_FALSE(found("goal_0")) << "the window's first drawing";
    // Traced by frames: the call to show() makes no row, the first step draws the window without
    // rows, and this second step brings goal_0 and not yet goal_1.
    game.driver().step();
    EXPECT_TRUE(found("goal_0"));
    EXPECT_FALSE(found("goal_1"));
    game.run(0.4);
    EXPECT_TRUE(found("reward_11"));
}

TEST_F(playing_an_event, the_tabs_behind_the_one_that_a_window_opens_on_are_made_once_it_has_slid_in) {
    join(c_tutorial_event);
    const auto found = [](std::string_view name) { return bool(engine::scenes::current_root().find(name)); };
    engine::start(window<event_controller>()->show(event_controller::tab_name::tab_goals));
    // At 0.15 s the window is still sliding in, and work on the hidden tabs must not have begun.
    // Half a second more covers the rest of the slide and the filling.
    game.run(0.15);
    EXPECT_FALSE(found("tier_1"));
    game.run(0.5);
    EXPECT_TRUE(found("tier_10"));
}

TEST_F(playing_an_event, the_goals_button_is_marked_while_something_can_be_claimed) {
    join(c_tutorial_event);
    const engine::node mark = side_buttons_manager::instance()->m_goals->m_notification;
    game.run(2);
    EXPECT_TRUE(mark.is_active_in_scene());
    game.tap("m_goals");
    game.tap("goal_0/m_claim_button");
    // Claiming the goal also unlocks a reward, which would keep the mark lit by itself. Both have
    // to be taken before the mark can go out.
    game.tap("m_selected_reward_button");
    game.tap("m_ok");
    game.tap("m_close");
    game.run(2);
    EXPECT_FALSE(mark.is_active_in_scene());
}

TEST_F(playing_an_event, new_goals_cost_gold_and_never_a_finished_goal) {
    join(c_tutorial_event);
    common().gold = 25;
    // Turns off the extra question before gold is spent, which would otherwise stand between the
    // tap on the price and the purchase.
    config::current().confirm_of_hard_expend = false;
    game.tap("m_goals");
    game.tap("m_refresh_goals_button");
    EXPECT_TRUE(game.shows("finished goals first"));
    game.tap("m_ok");
    game.tap("goal_0/m_claim_button");

    // The reward points serve as labels: 1 marks an unfinished goal that the purchase must
    // replace.
    world().event_goals[3].m_reward_points = 1;
    game.tap("m_refresh_goals_button");
    // Goal 1 becomes finished while the purchase is waiting for its answer, and is labelled 2. The
    // refresh must therefore judge the goals when it is confirmed: label 1 disappears, label 2
    // stays, and the price of 20 leaves 5 of the 25 gold.
    world().event_goals[1] = {.m_type = event_goal::type::money_in_business, .m_reward_points = 2};
    game.tap("m_use_crystals_button");
    game.kill();
    game.start();
    EXPECT_EQ(common().gold, 5);
    ASSERT_EQ(world().event_goals.size(), 4u);
    EXPECT_EQ(std::ranges::count(world().event_goals, 1, &event_goal::m_reward_points), 0);
    EXPECT_EQ(std::ranges::count(world().event_goals, 2, &event_goal::m_reward_points), 1);
}

TEST_F(playing_an_event, its_pack_is_offered_once_by_itself_and_then_sold_from_the_side_button) {
    join(c_tutorial_event);
    // Kept to show that buying the event's pack leaves the count of the ordinary special offers as
    // it was.
    const std::int64_t special_offers = common().offer_available;
    // Enough money to buy and upgrade a business, the two steps after which the pack is offered by
    // itself.
    world().money = 1e4;
    game.tap("business_1/m_notactive_buy_button");
    game.tap("business_1/m_upgrade_button");
    game.run_until([] { return is_window_shown<event_offer_controller>(); });
    game.tap("m_close");
    // Three quiet seconds after the close give a repeated offer time to appear.
    game.run(3);
    ASSERT_FALSE(is_window_shown<event_offer_controller>());

    game.tap("m_event_small_deal");
    game.run(1);
    game.tap("m_buy_button");
    game.tap("store_confirm");
    settle();
    game.kill();
    game.start();
    EXPECT_EQ(world().bought_event_offers.size(), 1u);
    EXPECT_NE(world().event_boost, world_data::event_boost_t::none);
    EXPECT_EQ(common().offer_available, special_offers);
}

TEST_F(playing_an_event, a_world_that_loads_after_its_event_is_left_again_without_a_prize) {
    game.tap("m_close");
    game.away(49 * helpers::c_hour);
    game.run(2);
    // A first place on record would earn a prize if the late visit were settled like a played
    // event, so the zeros below show that it is not.
    common().events_progresses.push_back({.world_index = c_tutorial_event, .latest_rank = 1});
    engine::start(application::instance().change_world(c_tutorial_event, true));
    // Waits until the event's world has really been loaded. Without this step arrive_in(0) could
    // be met by the main world the player has not yet left.
    game.run_until([] { return common().is_game_event(); });
    game.arrive_in(0);
    EXPECT_EQ(settle(), 0);
    EXPECT_EQ(common().cryptocoins, 0);
    EXPECT_FALSE(world_data::is_world_exists(c_tutorial_event));
}

TEST_F(playing_an_event, all_five_scheduled_events_come_round) {
    game.restart(49 * helpers::c_hour);
    std::set<int> played;
    // Five different worlds are wanted; eight turns leave room for some to come round twice.
    for (int turn = 0; turn < 8 && played.size() < 5; ++turn) {
        const engine::date_time now = network_time::instance().get_time();
        const auto next = logic::get_future_event(now, logic::current().build_events_schedule_around_date(now));
        game.restart(seconds_until(next.value().start_time) + 60);
        // The tutorial event was never joined, so the first turn has no end to announce. Each
        // later turn finds the event that was joined in the turn before.
        EXPECT_EQ(settle(), turn == 0 ? 0 : 1);
        join_and_claim_the_first_goal(next->world_index);
        EXPECT_EQ(leader_board_proxi::instance().get_rows().size(), 50u);
        played.insert(next->world_index);
    }
    EXPECT_EQ(played, (std::set{10, 11, 12, 13, 14}));
}

// Where the player is when the event ends, and whether the game is open, closed, or killed on one
// side of the claim.
enum class ending {
    in_its_world,
    in_a_main_world,
    while_closed,
    closed_in_a_main_world,
    killed_before_claim,
    killed_after_claim
};

class end_of_an_event : public playing_an_event, public testing::WithParamInterface<ending> {};

TEST_P(end_of_an_event, pays_the_tier_exactly_once) {
    using enum ending;
    join(c_tutorial_event);
    // A million points put the player in first place, so the prize read for rank 1 is the one that
    // must be paid.
    world().event_goals[0].m_reward_points = 1'000'000;
    game.tap("m_goals");
    game.tap("goal_0/m_claim_button");
    const event_rank_reward prize = *event_settlement::find_rank_reward(c_tutorial_event, 1);
    ASSERT_GT(prize.cryptocoins, 0);
    const std::int64_t before = common().cryptocoins;
    const std::int64_t left = seconds_until(logic::current().get_current_event().value().end_time);

    if (GetParam() == in_a_main_world || GetParam() == closed_in_a_main_world) {
        engine::start(application::instance().change_world(0, true));
        game.arrive_in(0);
    }
    if (GetParam() == while_closed || GetParam() == closed_in_a_main_world) {
        game.restart(left + 60);
    } else {
        // Stops 20 s short of the end. A quiet settle() uses 3 of them and must find nothing to
        // announce; the 20 s played afterwards then cross the end with the game open.
        game.away(left - 20);
        EXPECT_EQ(settle(), 0);
        game.run(20);
    }
    if (GetParam() == killed_before_claim || GetParam() == killed_after_claim) {
        if (GetParam() == killed_after_claim)
            game.tap("m_claim_rewards_button");
        game.run(1);
        game.kill();
        game.start();
    }
    // A kill after the claim must neither lose nor repeat the prize, so nothing is left to
    // announce. In the other five cases the end is announced here, once.
    EXPECT_EQ(settle(), GetParam() == killed_after_claim ? 0 : 1);
    EXPECT_EQ(common().cryptocoins, before + prize.cryptocoins);
    EXPECT_EQ(common().world_index, 0);
    EXPECT_FALSE(world_data::is_world_exists(c_tutorial_event));

    // One more start would show a payout that had been made but not recorded as made.
    game.restart();
    EXPECT_EQ(settle(), 0);
    EXPECT_EQ(common().cryptocoins, before + prize.cryptocoins);
}

INSTANTIATE_TEST_SUITE_P(wherever_the_player_is, end_of_an_event,
                         testing::Values(ending::in_its_world, ending::in_a_main_world, ending::while_closed,
                                         ending::closed_in_a_main_world, ending::killed_before_claim,
                                         ending::killed_after_claim));

} // namespace
} // namespace orvanta

/*
 * Moves the game clock to chosen dates and checks which event world and which minigame the
 * schedule gives there. World events come from a list built around a date, while the big events
 * alternate by week between slot and dice and depend on the settings. Dates are written as offsets
 * from one Tuesday at midnight UTC, and `set_date` shifts the clock forwards or backwards to reach
 * them.
 */
#include "economy/small_world.h"

namespace orvanta {
namespace {

using namespace std::chrono;
using type = logic::big_event_type;

constexpr sys_days c_first_tuesday = 2023y / October / 3;

using event_calendar = small_world;

TEST_F(event_calendar, rotates_the_worlds_week_by_week) {
    // A start one second into 1970 puts the tutorial event long in the past, so that only the
    // regular rotation is left. Left at zero, the schedule would stay empty.
    common().tutorial_basic_event_start_time = 1;
    // The first event of a week runs from Tuesday 16:00 for 56 hours, to hour 72, and the second
    // one ends with the week. The worlds repeat after three weeks, so the week before the first
    // gives 13, just as the third week does. -1 stands for no event.
    const std::pair<hours, int> cases[] = {
        {15h, -1},
        {17h, 11},
        {71h, 11},
        {73h, -1},
        {days(3) + 17h, 12},
        {days(6) + 23h, 12},
        {days(7) + 1h, -1},
        {weeks(1) + 17h, 10},
        {days(10) + 17h, 14},
        {weeks(2) + 17h, 13},
        {weeks(3) + 17h, 11},
        {-weeks(1) + 17h, 13},
    };
    for (const auto& [since, world_index] : cases) {
        set_date(c_first_tuesday + since);
        const auto running = economy().get_current_event();
        EXPECT_EQ(running ? running->world_index : -1, world_index) << since.count();
    }

    // One hour into the second week lies in the gap: world 12 ended at midnight and the next event
    // starts at 16:00.
    const engine::date_time between = c_first_tuesday + days(7) + 1h;
    const auto events = economy().build_events_schedule_around_date(between);
    EXPECT_EQ(logic::get_previous_event(between, events)->world_index, 12);
    EXPECT_EQ(logic::get_future_event(between, events)->start_time, c_first_tuesday + weeks(1) + 16h);
}

TEST_F(event_calendar, begins_with_the_tutorial_event_alone) {
    set_date(c_first_tuesday - days(1));
    EXPECT_TRUE(economy().build_events_schedule_around_date(c_first_tuesday).empty());
    common().tutorial_basic_event_start_time = now();
    // The tutorial event began on Monday at midnight, so this is Tuesday 23:00. World 11 has been
    // due since 16:00, but the tutorial event keeps it back until its 48 hours are over.
    skip(47 * c_hour);
    EXPECT_EQ(economy().get_current_event()->world_index, 100);
    skip(c_hour + 1);
    EXPECT_EQ(economy().get_current_event()->world_index, 11);
    EXPECT_TRUE(logic::is_tutorial_event_skipped());
}

TEST_F(event_calendar, plays_the_other_minigame_when_one_is_off) {
    set_date(c_first_tuesday + 13h);
    EXPECT_EQ(logic::get_big_event_time_left_sec(c_first_tuesday + 13h), -1);
    // The first week is the slot's turn. Dice fills in only while slot is off, and gives way as
    // soon as slot is switched on, without the clock moving.
    settings().use_dice_event = true;
    EXPECT_EQ(logic::get_active_big_event_type(), type::dice);
    settings().use_slot_event = true;
    EXPECT_EQ(logic::get_active_big_event_type(), type::slot);
    // The event began at 12:00 and lasts 144 hours, of which one has passed.
    EXPECT_EQ(logic::get_big_event_time_left_sec(c_first_tuesday + 13h), 143 * c_hour);

    set_date(c_first_tuesday + weeks(1));
    EXPECT_EQ(logic::get_active_big_event_type(), type::undefined);
    EXPECT_EQ(logic::get_scheduled_big_event_type_to_announce(), type::dice);
    EXPECT_EQ(logic::get_big_event_start_time(c_first_tuesday + weeks(1)), now() + 12 * c_hour);
}

/// The turns are worked out once and kept until the next start or end: asked at each moment in turn, as the frames
/// ask, they change exactly at those moments, when the clock goes back and when the schedule moves.
TEST_F(event_calendar, a_big_event_starts_and_ends_on_its_second_when_asked_in_every_frame) {
    settings().use_slot_event = settings().use_dice_event = true;
    const engine::date_time start = c_first_tuesday + 12h;
    const engine::date_time end = start + 144h;
    struct case_t {
        const char* name;
        engine::date_time at;
        type running;
        double left;
        /// On the day of a start, the next week's turn lies just past the days that are walked.
        double to_start;
        int utc_hours = 12;
    };
    // The rows build on each other, because what was kept for one is still there when the next one
    // asks. In the last, a start at 11:00 means 3599 seconds have run: 144 hours less 3599 seconds
    // is 143 hours and 1 second.
    const case_t cases[] = {
        {"a second before", start - 1s, type::undefined, -1, 1},
        {"at its start", start, type::slot, 144 * c_hour, -1},
        {"a second in", start + 1s, type::slot, 144 * c_hour - 1, -1},
        {"a second before its end", end - 1s, type::slot, 1, 24 * c_hour + 1},
        {"at its end", end, type::undefined, -1, 24 * c_hour},
        {"the clock back before it", start - 1s, type::undefined, -1, 1},
        {"the schedule an hour earlier", start - 1s, type::slot, 143 * c_hour + 1, -1, 11},
    };
    for (const case_t& row : cases) {
        SCOPED_TRACE(row.name);
        for (event_schedule_data& slot : settings().events_schedule.big_events_schedule)
            slot.utc_hours = row.utc_hours;
        set_date(time_point_cast<seconds>(row.at));
        // The second pass asks with nothing changed, so a kept answer has to equal the freshly
        // worked out one.
        for (int frame = 0; frame < 2; ++frame) {
            EXPECT_EQ(logic::get_active_big_event_type(), row.running);
            EXPECT_EQ(logic::get_big_event_time_left_sec(row.at), row.left);
            EXPECT_EQ(logic::get_big_event_time_to_start(row.at), row.to_start);
        }
    }
}

TEST_F(event_calendar, gives_a_new_event_world_its_dates_and_goals) {
    common().tutorial_basic_event_start_time = 1;
    set_date(c_first_tuesday + days(1) + 17h);
    enter(11);
    EXPECT_EQ(world().event_end_time - world().event_start_time, 56 * c_hour);
    // Wednesday 17:00 is 25 hours after the start, which makes it the second day.
    EXPECT_EQ(economy().get_current_event_day(), 2);
    EXPECT_EQ(world().leader_board_users_name.size(), 50u);
    EXPECT_TRUE(logic::has_event_progress(11));
    EXPECT_EQ(world().event_goals.at(0).m_type, event_goal::type::enter_event);

    // Earning 10 does not count towards a spending goal. The upgrade paid from it reaches the
    // target of 4 and raises the badge.
    world().event_goals = {{.m_target_value = 4, .m_type = event_goal::type::money_spend}};
    economy().earn(10);
    EXPECT_FALSE(economy().m_changes_notifier.is_changed("event_goal_and_rewards"));
    economy().upgrade(0);
    EXPECT_TRUE(economy().m_changes_notifier.is_changed("event_goal_and_rewards"));
}

TEST(event_tiers, widen_down_the_leaderboard) {
    // Ranks up to 5 have a tier each, then the tiers widen: 6 to 10 share tier 6. A rank of -1
    // falls into the last tier, as 41 does.
    const std::pair<int, int> cases[] = {{0, 0},  {5, 5},  {6, 6},   {10, 6}, {11, 7},
                                         {30, 8}, {40, 9}, {41, 10}, {-1, 10}};
    for (const auto& [rank, tier] : cases)
        EXPECT_EQ(logic::get_tier_by_rank(rank), tier) << rank;
}

} // namespace
} // namespace orvanta

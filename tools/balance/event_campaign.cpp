/*
 * Plays one event world from an hour after its start to its end and sums up points, rewards, rank
 * and goals. The clock is first moved through the calendar to the event, and only then is the
 * world entered. Visits of claiming goals and shopping then alternate with absences. The time left
 * is read from the shared network clock, which the player moves forward, so watching and staying
 * away are what bring the end nearer.
 */
#include "balance/event_campaign.h"

#include "app/save/application.h"
#include "app/time/network_time.h"
#include "balance/player.h"
#include "events/core/event_claims.h"

#include <algorithm>

namespace orvanta::balance {
namespace {

using kind = event_goal::type;

constexpr double c_round = 10;
/// For a goal that asks to hold energy, the player stops buying when it is this many seconds away.
constexpr double c_patience = 60;

world_data& world() {
    return application::world();
}

void move_clock_to(engine::date_time time) {
    network_time& clock = network_time::instance();
    clock.tick_delta_time2(std::chrono::duration<double>(time - clock.get_time()).count());
}

/// Goes through the real calendar until that world's turn has come.
void wait_for_event(int world_index) {
    // World 0 is entered just to have a set clock and an economy that can build the schedule.
    const logic& economy = enter_afresh(0);
    const bool is_tutorial = world_index == application::tutorial_basic_event_index;
    application::common().tutorial_basic_event_start_time = is_tutorial ? network_time::now_seconds() : 1;
    engine::date_time start = network_time::instance().get_time();
    // The tutorial counts as found at once and starts now. For the others each search begins at
    // the start of the event found before, until the wanted world comes up; value() throws if
    // there is no next event.
    for (int found = is_tutorial ? world_index : -1; found != world_index;) {
        const auto next = logic::get_future_event(start, economy.build_events_schedule_around_date(start)).value();
        start = next.start_time;
        found = next.world_index;
    }
    move_clock_to(start + std::chrono::hours(1));
}

class event_campaign {
public:
    event_campaign(logic& economy, event_habit plays)
        : m_economy(economy), m_player(economy), m_habit(std::move(plays)), m_made_at(world().event_goals.size()) {}

    event_result play() && {
        const double length = seconds_left();
        // A visit begins only while more than the length of the first visit is left, so later
        // visits must not be longer than the first if they are to fit. What remains is spent away.
        for (std::size_t number = 0; seconds_left() > m_habit.first_visit; ++number) {
            const double stay = number == 0 ? m_habit.first_visit : m_habit.visit;
            const double absence = m_habit.gaps[number % m_habit.gaps.size()] - stay;
            visit(stay, absence);
            m_player.stay_away(std::min(absence, seconds_left()));
        }
        m_player.stay_away(seconds_left());
        // The clock now stands at the end of the event, and the rank is refreshed before it is
        // read below.
        m_economy.update_event_leaderboard_rank_SLOW();

        m_result.points = world().event_points;
        m_result.rewards = event_claims::unlocked_rewards_count();
        m_result.rank = application::common().events_progresses.back().latest_rank;
        m_result.lifetime_energy = world().lifetime_money;
        for (std::size_t place = 0; place < m_made_at.size(); ++place) {
            const event_goal& goal = world().event_goals[place];
            // If 100 hours are played, a goal that came at hour 40 and is still listed counts, and
            // one that came at hour 60 does not.
            m_result.stuck_goals +=
                m_made_at[place] < length / 2 && !goal.m_is_special && goal.m_type != kind::watch_ad;
        }
        return m_result;
    }

private:
    static double seconds_left() { return static_cast<double>(world().event_end_time - network_time::now_seconds()); }

    void visit(double length, double absence) {
        for (double left = length; left > 0; left -= c_round) {
            m_player.watch(c_round);
            work_on_goals();
            const bool is_leaving = left <= c_round;
            // While saving for a goal the player buys nothing, except in the last round, when the
            // money is better put to work for the absence.
            if (is_leaving || !is_saving_up())
                m_player.shop(is_leaving ? absence : 0);
            if (m_player.wants_prestige(left)) {
                // Shopping may have met more goals, so they are claimed before the reset.
                work_on_goals();
                m_economy.reset(0, false);
            }
        }
    }

    void work_on_goals() {
        for (int place = 0; place < std::ssize(world().event_goals); ++place) {
            const event_goal goal = world().event_goals[place];
            if (goal.m_type == kind::watch_ad && m_habit.watches_ads)
                m_economy.m_on_ad_wached_stream.send();
            if (goal.m_type == kind::reach_level_in_business)
                m_player.try_to_reach(goal.m_business_index, logic::to_level_count(goal.m_target_value));

            const bool claimed = event_claims::claim_goal(place);
            m_result.goals += claimed;
            // Expiry is tried only if the claim failed. Either way the place is free for another
            // goal, so its time starts again.
            if (claimed || event_claims::remove_expired_goal(place))
                m_made_at[place] = m_player.seconds();
        }
    }

    bool is_saving_up() const {
        // With 1000 in the purse and 50 a second this is 4000, so a goal to hold 3500 stops the
        // shopping.
        const double within_reach = world().money + m_player.income() * c_patience;
        return std::ranges::any_of(world().event_goals, [within_reach](const event_goal& goal) {
            return goal.m_type == kind::money_in_business && goal.m_target_value <= within_reach;
        });
    }

    logic& m_economy;
    player m_player;
    event_habit m_habit;
    /// For each place in the list, when its goal came.
    std::vector<double> m_made_at;
    event_result m_result;
};

} // namespace

event_habit event_habit::casual() {
    // The gaps add up to 24 hours, so the visits fall at the same times every day.
    return {
        .first_visit = 15 * c_minute, .visit = 5 * c_minute, .gaps = {4 * c_hour, 10 * c_hour, 5 * c_hour, 5 * c_hour}};
}

event_habit event_habit::keen() {
    event_habit plays{.first_visit = 30 * c_minute, .visit = 10 * c_minute, .watches_ads = true};
    // Eight gaps of 2 hours and one of 8 make a full day too.
    for (const int hours : {2, 2, 2, 8, 2, 2, 2, 2, 2})
        plays.gaps.push_back(hours * c_hour);
    return plays;
}

event_result play_event(int world_index, const event_habit& plays) {
    wait_for_event(world_index);
    return event_campaign(enter_afresh(world_index), plays).play();
}

} // namespace orvanta::balance

/*
 * Pays the player for running businesses, step by step through produce and in one sum for time
 * away. All pay ends in add_income, which raises the money sums and tells the listeners. Longer
 * spans go through tick_seconds_advanced, which can merely answer what a set of boosts would earn
 * or also change the businesses. It works out production for the boosts it is given, so the
 * regular figures have to be restored after such runs, as pay_time_away does.
 */
#include "economy/logic.h"

#include "economy/facts.h"
#include "economy/shorthands.h"
#include "foundation/text/number_text.h"
#include "foundation/util/debug.h"

#include <algorithm>
#include <cmath>

namespace orvanta {
namespace {

using helpers::clamped;
using business_desc = world_data::business_desc;

bool is_running(const business_desc& business) {
    return business.active && business.in_progress;
}

// These businesses are paid by the second. A step of produce pays at most one cycle per business,
// so cycles shorter than a step would otherwise lose money.
bool earns_continuously(const business_desc& business, double cycle) {
    return business.has_manager && cycle < logic::c_small_duration;
}

/// Without a manager a business stops after one.
double completed_cycles(const business_desc& business, double cycle, double seconds) {
    // With the timer at 3, 10 seconds and a cycle of 4, 13 / 4 gives 3 whole cycles with a manager
    // and 1 without. A negative result counts as none.
    const double cycles = std::max(0.0, std::floor((business.timer + seconds) / cycle));
    return business.has_manager ? cycles : std::min(cycles, 1.0);
}

/// Speed makes cycles come sooner; each still pays for its full length.
double pay_for_cycles(const business_desc& business, double cycles) {
    // At 5 per second and a duration of 8, two cycles pay 80, even if speed has shortened the
    // cycle to 4.
    return cycles > 0 ? business.production_in_sec * business.duration * cycles : 0;
}

void record_earnings(business_desc& business, double amount) {
    business.money_earned_total = clamped(business.money_earned_total + amount);
}

} // namespace

// The sums are raised and clamped before the stream is sent, so listeners already see the new
// money. No save is requested here; earn does that, while produce leaves it out to avoid asking
// for one at every step.
void logic::add_income(double amount) {
    world_data& saved = world();
    for (double* sum : {&saved.total_money, &saved.lifetime_money, &saved.session_money, &saved.money})
        *sum += amount;
    clamp_accumulations();
    m_on_money_earn_stream.send(clamped(amount));
}

void logic::earn(double amount) {
    add_income(amount);
    m_need_save = true;
}

void logic::produce(double seconds) {
    const double worked = seconds * get_speed_up_multiplier();
    const double speed = get_effective_speed_multiplier();
    // Earning buys nothing, so the products hold for every business of the frame.
    const multiplier_cache& cache = multipliers();
    for (int index = 0; index < std::ssize(world().businesses); ++index) {
        business_desc& business = world().businesses[index];
        if (!is_running(business))
            continue;
        const double cycle = duration_with(cache, index, speed);
        const bool continuous = earns_continuously(business, cycle);
        // A full timer is paid on the following call: with a cycle of 2 and 0.5 worked per call,
        // four calls fill it and the fifth pays.
        if (!continuous && business.timer < cycle) {
            business.timer += worked;
            continue;
        }
        const double earned = continuous ? business.production_in_sec * worked : pay_for_cycles(business, 1);
        business.timer = continuous ? cycle : 0;
        // Without a manager the business stops here and has to be started again.
        business.in_progress = business.has_manager;
        record_earnings(business, earned);
        add_income(earned);
    }
}

double logic::tick_seconds_advanced(double duration_in_seconds, bool use_speed_boost, bool use_profit_boost,
                                    bool use_vip_pass, bool apply_calculations) {
    // Runs even when nothing is to be applied, because the sums below read production_in_sec under
    // the boosts asked about.
    update_production_and_cost_advanced(world().businesses, use_speed_boost, use_profit_boost, use_vip_pass);
    const double worked = duration_in_seconds * get_speed_up_multiplier();
    double total = 0;
    for (int index = 0; index < std::ssize(world().businesses); ++index) {
        business_desc& business = world().businesses[index];
        if (!is_running(business))
            continue;
        const double cycle = get_duration(index, use_speed_boost ? c_speed_boost : 0);
        const double cycles = completed_cycles(business, cycle, worked);
        const double earned = earns_continuously(business, cycle) ? business.production_in_sec * worked
                                                                  : pay_for_cycles(business, cycles);
        total += earned;
        // Without apply_calculations the timers and totals stay as they are, so several questions
        // can start from the same state. Either way the money itself is not paid; that is left to
        // the caller.
        if (!apply_calculations)
            continue;
        record_earnings(business, earned);
        if (!business.has_manager && cycles > 0) {
            business.in_progress = false;
            business.timer = 0;
        }
    }
    return clamped(total);
}

double logic::get_energy_after_time(double time_diff, double time_with_profit_boost,
                                    double time_with_speed_boost) const {
    const double speed_up = get_speed_up_multiplier();
    const double speed = get_effective_speed_multiplier();
    // Boosted seconds are added as extra time at the plain rate. At 2 per second, a speed-up of 1,
    // 100 seconds and 30 + 20 boosted, a continuous business gives 2 * 150 = 300. One with a
    // duration and cycle of 30 and an empty timer gives 3 cycles for 180, plus 2 * 50, so 280.
    const double boosted = time_with_profit_boost + time_with_speed_boost;
    double total = 0;
    for (int index = 0; index < std::ssize(world().businesses); ++index) {
        const business_desc& business = world().businesses[index];
        if (!is_running(business))
            continue;
        const double cycle = get_duration(index, speed);
        if (earns_continuously(business, cycle))
            total += business.production_in_sec * speed_up * (time_diff + boosted);
        else if (const double cycles = completed_cycles(business, cycle, speed_up * time_diff); cycles > 0)
            total += pay_for_cycles(business, cycles) + business.production_in_sec * boosted;
    }
    // A click boost lasts seconds, and must not inflate a warp of days.
    return clamped(total / get_current_event_click_boost_multiplier());
}

bool logic::is_any_business_has_manager_and_active() const {
    return std::ranges::any_of(world().businesses,
                               [](const auto& business) { return is_running(business) && business.has_manager; });
}

bool logic::can_any_business_make_profit() const {
    return has_any_villain();
}

/// Each boost is paid for the seconds that it lasted, and the seconds that none covered at the plain rate.
double logic::get_offline_earnings(std::int64_t left_at, std::int64_t back_at, const boost_ends& ends) {
    // Seconds from leaving to the end of a boost, kept within the absence. Left at 1000 and back
    // at 1600, an end at 1300 gives 300, one at 900 gives 0 and one at 5000 gives 600. The clamp
    // requires left_at not to be later than back_at.
    const auto seconds_until = [=](std::int64_t end) {
        return static_cast<double>(std::clamp(end, left_at, back_at) - left_at);
    };
    const auto earnings = [this](double seconds, bool speed, bool profit, bool vip) {
        return seconds > 0 ? tick_seconds_advanced(seconds, speed, profit, vip, false) : 0;
    };
    const int world_index = common().world_index;
    // The permanent pass stretches the speed and profit boosts over the whole absence, but not the
    // VIP one.
    const bool has_pass = is_permanent_no_ads_pass_active(common());
    const double with_speed =
        is_speed_boost_available_in_world_by_index(world_index) ? seconds_until(has_pass ? back_at : ends.speed) : 0;
    const double with_profit = seconds_until(has_pass ? back_at : ends.profit);
    const double with_vip = is_vip_multiplier_available_in_world_by_index(world_index) ? seconds_until(ends.vip) : 0;
    debug::log("time_with_speed_boost is {}, time_with_profit_boost is {}, time_with_vip_boost is {}", with_speed,
               with_profit, with_vip);

    // Each boost is a run of its own, so seconds that two boosts share are paid under both.
    const double boosted = earnings(with_speed, true, false, false) + earnings(with_profit, false, true, false) +
                           earnings(with_vip, false, false, true);
    // All boosts start at left_at, so the longest one covers the others. The rest is a difference
    // of two runs and not a run over the remaining seconds: an unmanaged business with a cycle of
    // 200, away for 600 with 300 boosted, finishes one cycle in both runs and so isn't paid for it
    // again.
    const double uncovered = earnings(seconds_until(back_at), false, false, false) -
                             earnings(std::max({with_speed, with_profit, with_vip}), false, false, false);
    return clamped(boosted + uncovered);
}

void logic::pay_time_away(const boost_ends& ends) {
    // Counted from the latest moment already paid: a clock that runs back pays nothing, and forward again only once.
    const std::int64_t left_at = std::max(std::exchange(world().lost_focus_time, 0), world().paid_until);
    // With 1000 already paid and the clock set back to 400, this stays at 1000; once the clock
    // shows 1100, only 100 seconds are paid.
    world().paid_until = std::max(left_at, now());
    const std::int64_t seconds = now() - left_at;
    debug::log("time difference is {}", seconds);
    if (seconds < 1)
        return;

    // Must be worked out before the applying run below, which stops unmanaged businesses that
    // finished a cycle and would leave them nothing to earn.
    const double earned = get_offline_earnings(left_at, left_at + seconds, ends);
    debug::log("final money_offline is {}", earned);
    tick_seconds_advanced(static_cast<double>(seconds), true, true, false, true);
    // Brings back the regular production figures after the runs with other boosts.
    update_production_and_cost();
    add_income(earned);

    // The money is the player's already. The popup only offers to double it.
    const bool has_managers = std::ranges::any_of(world().businesses, &business_desc::has_manager);
    // Money still pending from an earlier absence makes even a short one worth showing, and the
    // new amount joins it in the same offer.
    const bool worth_showing = seconds > settings().time_offline_to_show_ad_sec || world().pending_offline_money > 0;
    const bool doubling_offered = has_managers && !m_is_purchasing && worth_showing;
    if (doubling_offered) {
        world().pending_offline_money = clamped(world().pending_offline_money + earned);
        world().pending_offline_duration += static_cast<double>(seconds);
    }
    economy_facts::instance().on_time_away_paid.send({doubling_offered});
    save_all();
}

} // namespace orvanta

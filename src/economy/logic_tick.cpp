/*
 * Advances the game by one frame and holds it while the player is away. core_tick repairs saved
 * numbers, refills and draws boosts, ends those that ran out, recomputes production, and then
 * either pays for the time away or produces for the frame. Losing focus clears m_can_tick, which
 * blocks most of the tick; regaining it starts a task that sets the flag again after the time
 * synchronisation. Saves requested through m_need_save are gathered by save_if_due.
 */
#include "economy/logic.h"

#include "economy/facts.h"
#include "economy/screen.h"
#include "economy/shorthands.h"
#include "foundation/util/random_choice.h"

#include <algorithm>

namespace orvanta {
namespace {

using namespace std::chrono_literals;

constexpr float c_save_period = 1;

void refill_for_developer(common_data& common) {
    common.cryptocoins = 500;
    common.megatokens = 100;
    common.gold = 10000;
}

/// Returns whether the day changed.
bool refill_on_new_day(std::int64_t& stored_day, std::int64_t& available, int day, std::int64_t daily_count) {
    // The new day is stored whatever the answer, and any different day counts as new, so the turn
    // of the year needs no special case. The refill replaces what is left over.
    if (std::exchange(stored_day, day) == day)
        return false;
    available = daily_count;
    return true;
}

void refill_ad_time_warps(const logic& economy) {
    common_data& common = economy.common();
    if (economy.now() < common.ad_time_warp_reset_time)
        return;
    common.ad_time_warp_reset_time = 0;
    common.ad_time_warps_remaining = economy.settings().ad_time_warp_max_count;
}

bool has_run_out(const logic& economy, std::int64_t end_time) {
    return end_time != 0 && end_time < economy.now();
}

} // namespace

void logic::core_tick() {
    if (ask(m_sources.is_developer))
        refill_for_developer(common());
    // Comes before the guard below, so that saved values are repaired even while the tick is
    // blocked.
    fix_numbers();
    if (!internet_connection::valid() || !m_can_tick || m_paused)
        return;

    const float seconds = m_sources.frame_seconds ? m_sources.frame_seconds() : 0;
    world().seconds_from_last_save += seconds;
    if (world().seconds_from_last_save > static_cast<double>(settings().save_data_to_server_every_sec))
        world().seconds_from_last_save = 0;
    check_achievements();
    m_changes_notifier.tick();
    if (is_game_over())
        mark_game_over();
    save_if_due(seconds);
    if (m_sources.pass_frame)
        m_sources.pass_frame(seconds);

    refill_daily_boosts();
    draw_business_boosts();
    tick_ad_rewards();
    update_permanent_no_ads_pass_stage_online();
    update_permanent_no_ads_pass_offer_visibility();
    economy_facts::instance().on_time_passed.send({seconds});
    if (is_legacy_special_offers_logic_active())
        tick_special_offer();

    // A boost that ran out while the player was away still has to be paid for its part of that time.
    const boost_ends ends{.speed = world().speed_multipliers_end_time,
                          .profit = world().profit_multipliers_end_time,
                          .vip = common().vip_pass_end_time};
    // Clears the end times, so the copy above must be taken first. Production is recomputed
    // afterwards, or the frame would still earn from an ended boost.
    expire_boosts();
    refill_ad_time_warps(*this);
    tick_passes();
    reset_daily_ad_counters();

    update_production_and_cost();
    if (economy_screen::has_focus() && world().lost_focus_time != 0)
        pay_time_away(ends);
    else
        produce(seconds);
    m_ticked = true;
    world().maximum_money_achieved = std::max(world().total_money, world().maximum_money_achieved);
}

// With frames of 0.4 seconds a fresh timer reads 1.2 at the fourth call, which saves if asked to.
// The request is cleared before save_all runs, so one raised during the save is kept for the next
// round.
void logic::save_if_due(float seconds) {
    if (m_backup_timer >= c_save_period) {
        m_backup_timer = 0;
        if (std::exchange(m_need_save, false))
            save_all();
    }
    m_backup_timer += seconds;
}

/// Speed boosts come back at 06:00 UTC and profit boosts at 18:00, so there is a reason to look in twice a day.
void logic::refill_daily_boosts() {
    // Shifting the clock by 6 hours moves the change of day: at 05:59 UTC the shifted time still
    // lies in the previous day.
    if (refill_on_new_day(world().speed_multipliers_day, world().speed_multipliers_available,
                          helpers::day_of_year(date_now() - 6h), settings().speed_boost_max_periods))
        save_all();
    if (refill_on_new_day(world().profit_multipliers_day, world().profit_multipliers_available,
                          helpers::day_of_year(date_now() + 6h), settings().profit_multipliers_available))
        save_all();
}

/// Every business holds the boost that its next ad would give.
void logic::draw_business_boosts() {
    for (auto& business : world().businesses) {
        // A drawn boost waits with an end time of 0 and a nonzero duration, and is kept until it
        // has run out. A duration of 0 leads to a draw.
        if (!has_run_out(*this, business.boost_end_time) && business.boost_duration != 0)
            continue;
        business.boost_end_time = 0;
        const auto& variants = settings().disaster_boost.values;
        if (variants.empty())
            continue;
        probability_random<std::size_t> choice;
        for (std::size_t position = 0; position < variants.size(); ++position)
            choice.add_value_probability(position, static_cast<float>(variants[position].probability));
        const auto& drawn = variants[choice.get_random_value()];
        business.boost_multiplier = drawn.multiplier;
        business.boost_duration = drawn.duration_s;
    }
}

void logic::expire_boosts() {
    if (has_run_out(*this, world().speed_multipliers_end_time)) {
        world().speed_multipliers_end_time = 0;
        world().speed_multipliers = 0;
    }
    if (has_run_out(*this, world().profit_multipliers_end_time))
        world().profit_multipliers_end_time = 0;
    // A profit multiplier without an end time is dropped, while a speed multiplier without one is
    // kept.
    if (world().profit_multipliers_end_time == 0)
        world().profit_multipliers = 0;
}

// Stopping m_resuming matters: a resume still waiting for the synchronisation could otherwise set
// m_can_tick while the player is away.
void logic::on_lost_focus() {
    m_can_tick = false;
    m_resuming.stop();
    save_all();
    economy_facts::instance().on_focus_lost.send({});
}

void logic::on_focus_restored() {
    m_resuming = engine::start(resume_after_time_sync());
}

engine::task<> logic::resume_after_time_sync() {
    // The synchronisation is a flow of its own: it has to finish even if this world is left meanwhile.
    co_await engine::start(network_time::instance().sync_time());
    initialize_permanent_no_ads_pass();
    m_can_tick = true;
}

engine::task<> logic::wait_internet() {
    if (!internet_connection::valid()) {
        shorthands::save_all();
        co_await economy_screen::wait_for_connection();
    }
    // Gives up a frame even when connected; without this wait_internet_loop would spin without
    // yielding.
    co_await engine::next_frame();
}

engine::task<> logic::wait_internet_loop() {
    for (;;)
        co_await wait_internet();
}

} // namespace orvanta

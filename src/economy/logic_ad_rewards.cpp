/*
 * Runs the rewards a player can get for watching an ad: a free reward, an investors bonus and an
 * upgrade. The first two share the timed_offer template, which moves between waiting, offered and
 * paused by writing two saved times. tick_ad_rewards generates an offer once it is due, and
 * consuming or declining it clears the end time and starts the next pause. Whether an offer is
 * available is cached in member flags, so code that changes a condition behind a flag has to call
 * the matching update method afterwards. The upgrade has no clock here and works from a cached
 * cheapest price and the energy still missing.
 */
#include "economy/logic.h"

#include "app/config/feature_params.h"
#include "economy/questions.h"
#include "economy/screen.h"
#include "economy/shorthands.h"
#include "engine/random.h"

#include <tuple>

namespace orvanta {
namespace {

using reward_type = common_data::free_reward::free_reward_type;

/// The free reward and the investors bonus run on the same clockwork: unlocked by a manager, offered for a while,
/// then a pause. This is a view of one of them, over its settings and its saved fields.
template <class Rules>
struct timed_offer {
    // The members are references into the settings and the saved data, so the const methods below
    // still change the saved fields. Build a view where it is needed and let it go, because it
    // must not outlive the logic it looks at.
    const logic& economy;
    const Rules& rules;
    // Zero means that nothing is on offer. has_generated_free_reward and
    // has_generated_ads_investors_bonus test for just that and do not look at the clock.
    std::int64_t& end_time;
    std::int64_t& unlock_time;
    std::int64_t& last_usage_time;
    std::int64_t& generated_count;
    int& used_today;
    int& used_this_session;

    int villain_index() const { return rules.corrected_manager_index_from_zero(); }

    /// Owners of a pass pay no ad for it, and are limited instead.
    bool is_available() const {
        // A limit is the number of uses allowed: with a daily limit of 3, the third use brings
        // used_today to 3 and the test fails.
        const bool within_limits =
            used_today < rules.no_ads_daily_limit && used_this_session < rules.no_ads_session_limit;
        return rules.active && logic::is_starting_tutorial_finished(economy.common()) &&
               economy.has_villain(villain_index()) && (within_limits || !has_no_ads_pass());
    }

    bool has_no_ads_pass() const { return logic::has_no_ads_pass(economy.common(), economy.now()); }
    // The comparison is strict, so an offer that unlocks at second 1360 is due from 1361. A due
    // offer also waits until the screen is free.
    bool is_due() const { return unlock_time < economy.now() && economy_screen::is_free(); }

    std::int64_t pause() const {
        return has_no_ads_pass() ? rules.no_ads_delay_for_appearance : rules.delay_after_appearance;
    }

    void generate() const {
        end_time = economy.now() + rules.life_time;
        // The pause counts from the end of the offer, not from its start, so a running offer is
        // not replaced. With now 1000, a life time of 60 and a pause of 300, it ends at 1060 and
        // the next unlocks at 1360.
        unlock_time = end_time + pause();
        ++generated_count;
    }

    void put_off(std::int64_t seconds) const {
        // Withdraws a current offer as well, so this serves for a used offer, a declined one and a
        // fresh session alike.
        end_time = 0;
        unlock_time = economy.now() + seconds;
    }
    void restart_session() const { put_off(rules.delay_after_new_session); }
    void decline() const { put_off(pause()); }

    /// Returns whether that was the manager who unlocks it.
    bool unlock_by(int hired_index) const {
        if (hired_index != villain_index())
            return false;
        put_off(rules.delay_after_buy_manager);
        return true;
    }

    void consume() const {
        put_off(pause());
        last_usage_time = economy.now();
        // Uses without a pass are not counted, since is_available looks at the limits only for
        // owners of a pass.
        if (has_no_ads_pass()) {
            ++used_today;
            ++used_this_session;
        }
    }
};

auto free_reward(const logic& economy) {
    common_data& it = economy.common();
    // The fields are filled by position, and the four times and counts share one type, as do the
    // two use counters. A swapped pair would compile and write to the wrong saved field, so keep
    // the order of timed_offer.
    return timed_offer<free_reward_user_data>{economy,
                                              economy.settings().free_reward_data().free_reward_user_data,
                                              it.free_reward_end_time_s,
                                              it.free_reward_unlock_time_s,
                                              it.last_free_reward_usage_time_s,
                                              it.free_reward_generated_count,
                                              it.used_free_reward_count_daily,
                                              it.used_free_reward_count_session};
}

auto investors_bonus(const logic& economy) {
    common_data& it = economy.common();
    return timed_offer<ads_investors_bonus_user_data>{
        economy,
        economy.settings().ads_investors_bonus_data().ads_investors_bonus_user_data,
        it.ads_investors_bonus_end_time_s,
        it.ads_investors_bonus_unlock_time_s,
        it.last_ads_investors_bonus_usage_time_s,
        it.ads_investors_bonus_generated_count,
        it.used_ads_investors_bonus_count_daily,
        it.used_ads_investors_bonus_count_session};
}

std::int64_t amount_between(std::int64_t least, std::int64_t most) {
    // Both bounds are narrowed to int and one is added to the upper, so they must fit in an int
    // and most must stay below its largest value.
    return engine::random::range(static_cast<int>(least), static_cast<int>(most) + 1);
}

std::int64_t big_event_energy(const logic& economy) {
    const big_event_schedule_kind* kind = find_big_event_schedule_kind(economy_questions::instance().big_event());
    // An event kind without an entry, or whose entry names no settings field, falls back to the
    // default amount. Otherwise the entry holds a pointer to the field of the free reward rules to
    // read.
    if (!kind || !kind->free_reward_energy)
        return economy.settings().free_reward_big_event_energy_default;
    return free_reward(economy).rules.*kind->free_reward_energy;
}

/// Returns whether there was a count to clear.
bool clear_on_new_day(const logic& economy, int& count, std::int64_t last_usage_time) {
    // A last use of 0 means there is no day to compare with. The day must be later, not just
    // different: a use on day 100 is cleared on day 101, while a clock set back to day 99 leaves
    // the count as it is.
    if (count == 0 || last_usage_time == 0 ||
        helpers::day_number(economy.date_now()) <= helpers::day_number(helpers::to_datetime(last_usage_time)))
        return false;
    // Saved here at once. The caller then refreshes its cached flag, which may still be false from
    // a limit reached the day before.
    count = 0;
    economy.save_common();
    return true;
}

} // namespace

void logic::tick_ad_rewards() {
    const auto draw_free_reward = [this] {
        std::tie(common().free_reward_type, common().free_reward_amount) = generate_random_free_reward();
    };
    // One switch, rules.active, decides which of the two free reward schemes runs. The investors
    // bonus below is checked under both.
    if (!is_legacy_free_reward_available()) {
        if (can_free_reward_be_generated()) {
            free_reward(*this).generate();
            draw_free_reward();
        }
    } else if (!this_run().m_free_gift_blocks_renew && now() > common().free_gift_end_time_s &&
               common().sessions_count >= settings().sessions_for_free_reward) {
        // The end time lies ahead again after this, so the legacy gift is drawn anew once per
        // duration rather than at each tick.
        common().free_gift_end_time_s = now() + static_cast<std::int64_t>(settings().free_reward_duration_s);
        draw_free_reward();
        save_all();
    }
    if (can_ads_investors_bonus_be_generated())
        investors_bonus(*this).generate();
}

void logic::reset_daily_ad_counters() {
    common_data& it = common();
    // Each counter is paired with the time of its own last use, so one may be cleared while
    // another stays.
    if (clear_on_new_day(*this, it.used_ads_upgrade_count_daily, it.last_ads_upgrade_watch_usage_time_s))
        update_ads_upgrade_availability();
    if (clear_on_new_day(*this, it.used_ads_upgrade_count_free, it.last_ads_upgrade_free_usage_time_s))
        update_ads_upgrade_availability();
    if (clear_on_new_day(*this, it.used_free_reward_count_daily, it.last_free_reward_usage_time_s))
        update_free_reward_availability();
    if (clear_on_new_day(*this, it.used_ads_investors_bonus_count_daily, it.last_ads_investors_bonus_usage_time_s))
        update_ads_investors_bonus_availability();
}

// The free reward

bool logic::is_free_reward_available() const {
    return free_reward(*this).is_available();
}

bool logic::is_legacy_free_reward_available() const {
    // The same setting makes is_available false, so the timed free reward and the legacy one
    // exclude each other.
    return !free_reward(*this).rules.active;
}

void logic::update_free_reward_availability() {
    m_is_free_reward_available = is_free_reward_available();
}

void logic::initialize_free_reward() {
    // The flag must be fresh before the next call, which reads it to decide whether to restart the
    // clock.
    update_free_reward_availability();
    update_free_reward_unlock_time_after_new_world_loaded();
}

void logic::update_free_reward_unlock_time_after_new_world_loaded() {
    // Drops an offer carried over from before and waits out the delay for a new session.
    if (m_is_free_reward_available)
        free_reward(*this).restart_session();
}

void logic::update_free_reward_unlock_time_after_villain_bought(int villain_index) {
    // Skipped while the reward is already available, so that a later hire does not reset its
    // clock. The flag is worked out again after the unlock because the manager is by then recorded
    // as hired.
    if (!m_is_free_reward_available && free_reward(*this).unlock_by(villain_index))
        update_free_reward_availability();
}

bool logic::can_free_reward_be_generated() const {
    return m_is_free_reward_available && free_reward(*this).is_due();
}

bool logic::can_big_event_free_reward_be_generated() const {
    const auto& rules = free_reward(*this).rules;
    // Requires the active rules, so the legacy gift never draws event energy. An amount of zero
    // also keeps it out of the draw.
    return rules.active && rules.active_event_energy && economy_questions::instance().is_big_event_available() &&
           big_event_energy(*this) > 0;
}

std::pair<reward_type, std::int64_t> logic::generate_random_free_reward() const {
    const config& it = settings();
    // The draw runs over the numeric values of the enum from 0 up to this one. Event energy
    // therefore has to stay the highest value, or leaving it out would cut off another reward.
    const reward_type last =
        can_big_event_free_reward_be_generated() ? reward_type::big_event_energy : reward_type::power_crystals;
    const auto type = static_cast<reward_type>(amount_between(0, static_cast<int>(last)));
    switch (type) {
    case reward_type::crystals: return {type, amount_between(it.free_reward_crystals_min, it.free_reward_crystals_max)};
    case reward_type::quick_time_warps:
        return {type, amount_between(it.free_reward_warps_min, it.free_reward_warps_max)};
    case reward_type::power_crystals:
        return {type, amount_between(it.free_reward_power_crystals_min, it.free_reward_power_crystals_max)};
    // Reached for event energy, the one drawn value that has no case of its own.
    default: return {type, big_event_energy(*this)};
    }
}

bool logic::has_generated_free_reward() const {
    return m_is_free_reward_available && common().free_reward_end_time_s != 0;
}

void logic::consume_free_reward_usage() {
    free_reward(*this).consume();
    // Has to follow consume, which raises the counters that the limits are checked against. With a
    // limit of 2, the second use by a pass owner turns the flag off here.
    update_free_reward_availability();
    save_all();
}

void logic::decline_free_reward_usage() {
    // Starts the same pause as a use, but leaves the counters and the time of last use alone.
    free_reward(*this).decline();
}

// The investors bonus

bool logic::is_ads_investors_bonus_available() const {
    // The bonus is worth a stretch of income, so it also needs a business that can make a profit.
    return investors_bonus(*this).is_available() && can_any_business_make_profit();
}

void logic::update_ads_investors_bonus_availability() {
    m_is_ads_investors_bonus_available = is_ads_investors_bonus_available();
}

void logic::initialize_ads_investors_bonus() {
    update_ads_investors_bonus_availability();
    update_ads_investors_bonus_unlock_time_after_new_world_loaded();
}

void logic::update_ads_investors_bonus_unlock_time_after_new_world_loaded() {
    if (m_is_ads_investors_bonus_available)
        investors_bonus(*this).restart_session();
}

void logic::update_ads_investors_bonus_unlock_time_after_villain_bought(int villain_index) {
    if (!m_is_ads_investors_bonus_available && investors_bonus(*this).unlock_by(villain_index))
        update_ads_investors_bonus_availability();
}

bool logic::can_ads_investors_bonus_be_generated() const {
    return m_is_ads_investors_bonus_available && investors_bonus(*this).is_due();
}

bool logic::has_generated_ads_investors_bonus() const {
    return m_is_ads_investors_bonus_available && common().ads_investors_bonus_end_time_s != 0;
}

double logic::consume_ads_investors_bonus_usage() {
    // The bonus is the energy that get_energy_after_time gives for time_for_income. It is paid
    // through add_income, and the same amount is returned to the caller.
    const double bonus = get_energy_after_time(static_cast<double>(investors_bonus(*this).rules.time_for_income));
    add_income(bonus);
    investors_bonus(*this).consume();
    update_ads_investors_bonus_availability();
    save_all();
    return bonus;
}

void logic::decline_ads_investors_bonus_usage() {
    investors_bonus(*this).decline();
}

// The upgrade for an ad

bool logic::is_ads_upgrade_available() const {
    const auto& rules = settings().get_ads_upgrade_user_data();
    // Counts the upgrades bought with money; those bought with investors are kept in another list.
    return rules.active && can_any_business_make_profit() && is_starting_tutorial_finished(common()) &&
           std::ssize(world().activated_upgrades) >= rules.min_bought_upgrades;
}

void logic::update_ads_upgrade_availability() {
    m_is_ads_upgrade_available = is_ads_upgrade_available();
}

// Besides answering, this stores the missing energy that the two checks below work with, so it has
// to run before them.
bool logic::can_ads_upgrade_be_generated() {
    const double missing = m_cheapest_available_upgrade_price - world().money;
    // An index of -1 means no candidate is cached. With nothing missing, the player can simply buy
    // the upgrade, so there is nothing to offer.
    if (!m_is_ads_upgrade_available || m_cheapest_available_upgrade_index < 0 || missing <= 0)
        return false;
    m_ads_upgrade_insufficient_energy_amount = missing;
    // It is the full price that is held against the income of the period, not the missing part.
    // The missing amount is already stored even if this test fails.
    return m_cheapest_available_upgrade_price <
           get_energy_after_time(static_cast<double>(settings().ads_upgrade_14day_period_s));
}

bool logic::is_ads_upgrade_watch_state_available() const {
    return m_ads_upgrade_insufficient_energy_amount <=
           get_energy_after_time(static_cast<double>(settings().ads_upgrade_energy_difference_time_s));
}

bool logic::can_ads_upgrade_be_bought_for_hard_currency(int& price_in_hard_currency) const {
    const config& it = settings();
    // The periods must rise, because the first that covers the missing energy sets the price. If
    // they yield 100, 700 and 1400 energy, a lack of 500 takes the second price and a lack of 1400
    // takes none, as the test is strict.
    const std::pair<std::int64_t, std::int64_t> prices[] = {
        {it.ads_upgrade_1day_period_s, it.ads_upgrade_price_for_1day_or_less_profit},
        {it.ads_upgrade_7day_period_s, it.ads_upgrade_price_for_1to7_days_profit},
        {it.ads_upgrade_14day_period_s, it.ads_upgrade_price_for_7to14_days_profit},
    };
    for (const auto& [seconds, price] : prices) {
        if (m_ads_upgrade_insufficient_energy_amount < get_energy_after_time(static_cast<double>(seconds))) {
            price_in_hard_currency = static_cast<int>(price);
            return true;
        }
    }
    // The output is written on failure too, so a price from an earlier call does not linger in the
    // caller's variable.
    price_in_hard_currency = -1;
    return false;
}

void logic::consume_ads_upgrade_watch_use() {
    // A watched ad counts for the day and the session, while a free use below has a counter and a
    // time of its own.
    ++common().used_ads_upgrade_count_daily;
    ++common().used_ads_upgrade_count_session;
    common().last_ads_upgrade_watch_usage_time_s = now();
    reset_ads_upgrade_cached_data();
    m_need_save = true;
}

void logic::consume_ads_upgrade_free_use() {
    ++common().used_ads_upgrade_count_free;
    common().last_ads_upgrade_free_usage_time_s = now();
    reset_ads_upgrade_cached_data();
    m_need_save = true;
}

void logic::reset_ads_upgrade_cached_data() {
    // From here can_ads_upgrade_be_generated refuses until another candidate is cached.
    m_cheapest_available_upgrade_index = -1;
    m_cheapest_available_upgrade_price = std::numeric_limits<double>::max();
    // Uses the name under which register_badges registers the energy upgrades, so the two must
    // stay the same.
    m_changes_notifier.remove_force_notification_override(c_upgrades_energy_changes_notifier_name);
}

} // namespace orvanta

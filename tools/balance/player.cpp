/*
 * Acts for the player: lets time pass, watching or away, and spends what the economy has earned.
 * Shopping goes from small change to the cheapest goal and ends with levels that pay back in time.
 * Nothing is cached between calls, as purse, levels and prices are read from the global world and
 * the economy. A world must be entered before a player can act in it.
 */
#include "balance/player.h"

#include "app/config/config.h"
#include "app/save/application.h"
#include "app/time/network_time.h"

#include <algorithm>
#include <cmath>

namespace orvanta::balance {
namespace {

/// Cycles are followed in steps of this length, which costs the player a little: each ends on a whole step.
constexpr double c_frame = 0.2;
/// What costs no more than this share of the purse is bought without thinking.
constexpr double c_trifle = 0.02;
// A prestige needs at least this much of the visit left: in one of 300 s with rounds of 10 s, only
// the first 13 rounds qualify.
constexpr double c_time_to_rebuild = 180;

world_data& world() {
    return application::world();
}

} // namespace

logic& enter_afresh(int world_index) {
    config::current().use_mmp = false;
    application& app = application::instance();
    // Sets the clock and makes the first save only while the clock is not set. A later entry keeps
    // the time, which matters when the clock has been moved to an event.
    if (network_time& clock = network_time::instance(); !clock.is_set()) {
        clock.tick_delta_time2(std::chrono::duration<double>(engine::clock::utc_now() - clock.get_time()).count());
        std::map<std::string, std::string> defaults;
        config::current().add_defaults(defaults);
        app.initialize_save_data();
        application::common().first_open_time = network_time::now_seconds();
    }
    application::common().world_index = world_index;
    // The chosen world is saved before the save data is initialized again, and the world is
    // entered last.
    application::common().save();
    app.initialize_save_data();
    return logic::enter_world();
}

void player::pass(double seconds) {
    // The player's own count and the game's clock move together, so times in the diaries agree
    // with the game's timers.
    m_seconds += seconds;
    network_time::instance().tick_delta_time2(seconds);
}

void player::watch(double seconds) {
    const auto& businesses = world().businesses;
    // Only a business with a manager and a very short cycle can do without small steps. If all
    // active ones are like that, a single step covers the whole time; otherwise 10 s become 50
    // steps of 0.2 s.
    const bool has_cycles = std::ranges::any_of(businesses, [this](const auto& business) {
        return business.active && !(business.has_manager && m_economy.is_small_duration(business.index, 0));
    });
    const int steps = has_cycles ? static_cast<int>(std::ceil(seconds / c_frame)) : 1;
    for (int step = 0; step < steps; ++step) {
        for (const auto& business : businesses) {
            if (business.active)
                m_economy.run(business.index);
        }
        m_economy.produce(seconds / steps);
    }
    // The clock moves once, after all the steps, so it stands still while they are produced.
    pass(seconds);
}

void player::stay_away(double seconds) {
    // The moment of leaving is noted before time passes, so that core_tick finds the whole absence
    // between the two. The pending offline sums are cleared only after it has run.
    world().lost_focus_time = network_time::now_seconds();
    pass(seconds);
    m_economy.core_tick();
    world().pending_offline_money = 0;
    world().pending_offline_duration = 0;
}

bool player::wants_prestige(double seconds_left) const {
    return seconds_left >= c_time_to_rebuild && m_economy.would_claim_double_profits();
}

void player::try_to_reach(int index, int level) {
    const int missing = level - world().businesses[index].level;
    // All or nothing: if the purse does not cover every missing level, none is bought. A level
    // already reached gives a count below 1, which buy_levels ignores.
    if (missing <= levels_for(index, world().money))
        buy_levels(index, missing);
}

double player::income_of(int index) const {
    const auto& business = world().businesses[index];
    const double cycle = m_economy.get_duration(index, 0);
    const bool continuous = business.has_manager && cycle < logic::c_small_duration;
    // Otherwise the rate is scaled by how much the cycle differs from the base duration: 10 a
    // second with a duration of 6 and a cycle of 3 gives 20.
    return continuous ? business.production_in_sec : business.production_in_sec * business.duration / cycle;
}

double player::income() const {
    double total = 0;
    for (const auto& business : world().businesses)
        total += income_of(business.index);
    return total;
}

void player::shop(double absence) {
    spend_dark_energy();
    buy_trifles();
    std::optional<goal> next = cheapest_goal();
    // The cheapest goal is looked for again after each purchase, since levels and prices have
    // changed. The loop ends at the first one the purse cannot pay, and that is the one to save
    // for.
    for (; next && next->price <= world().money; next = cheapest_goal())
        next->buy();
    // Income is read just below and must include what was bought above.
    m_economy.update_production_and_cost();
    // With a price of 5000, a purse of 2000 and 100 a second the goal is 30 s away, so levels must
    // pay back within 30 s, or within the absence if that is longer.
    if (next)
        buy_levels_that_pay_within(std::max(absence, (next->price - world().money) / income()));
}

/// The rule of the button that buys in bulk.
void player::spend_dark_energy() {
    // The limit follows the purse, so it shrinks with each purchase.
    const auto is_trifle = [](double price) { return price <= world().investors * c_trifle; };
    if (m_economy.get_num_dark_energy_upgrades_available(world().investors * c_trifle) > 0) {
        for (int id = 0; id < std::ssize(m_economy.m_all_dark_energy_upgrades); ++id) {
            if (is_trifle(m_economy.m_all_dark_energy_upgrades[id].m_price))
                m_economy.buy_dark_energy_upgrade(id);
        }
    }
    for (const auto& manager : m_economy.m_small_discount_villains) {
        if (is_trifle(manager.price))
            m_economy.hire_small_discount_villain(manager);
    }
    if (m_economy.m_fast_activate_villain && is_trifle(m_economy.m_fast_activate_villain->price))
        m_economy.hire_fast_activate_villain();
}

/// After a prestige, whole runs of milestones and upgrades go in one press.
void player::buy_trifles() {
    for (const auto& business : world().businesses) {
        const int count = levels_for(business.index, world().money * c_trifle);
        // Levels are bought here only if they reach the next milestone: from level 20 with the
        // next at 25, seven are bought but three are not.
        if (count > 0 && business.level + count >= m_economy.get_next(business.index, business.level))
            buy_levels(business.index, count);
    }
    const auto& upgrades = m_economy.m_all_energy_upgrades;
    for (auto id = std::ssize(world().activated_upgrades);
         id < std::ssize(upgrades) && upgrades[id].m_price <= world().money * c_trifle; ++id)
        m_economy.buy_energy_upgrade(static_cast<int>(id));
}

std::optional<player::goal> player::cheapest_goal() {
    std::optional<goal> cheapest;
    // Keeps the price and the way to buy, and buys nothing yet. On equal prices the one considered
    // first stays.
    const auto consider = [&cheapest](double price, auto buy) {
        if (!cheapest || price < cheapest->price)
            cheapest = {price, buy};
    };
    const auto& businesses = world().businesses;

    // Upgrades are bought in the order of the table, which is the order of their prices.
    if (const auto id = static_cast<int>(world().activated_upgrades.size());
        id < std::ssize(m_economy.m_all_energy_upgrades))
        consider(m_economy.m_all_energy_upgrades[id].m_price, [this, id] { m_economy.buy_energy_upgrade(id); });
    // The purchase keeps a reference into the economy's table, so a goal is for use at once, not
    // for storing.
    for (const auto& manager : m_economy.m_villains) {
        if (businesses[manager.disaster_id].active && !businesses[manager.disaster_id].has_manager)
            consider(manager.price, [this, &manager] { m_economy.hire_villain(manager); });
    }
    for (const auto& manager : m_economy.m_mega_discount_villains) {
        if (!businesses[manager.disaster_id].has_cheaper_manager)
            consider(manager.price, [this, &manager] { m_economy.hire_mega_discount_villain(manager); });
    }

    const auto* group = m_economy.get_group_milestone();
    double group_price = 0;
    for (const auto& business : businesses) {
        const int index = business.index;
        // A business that is not active counts as one level, which activates it. An active one at
        // 18 with its next milestone at 25 needs seven.
        if (const int count = business.active ? m_economy.get_next(index, business.level) - business.level : 1;
            count > 0)
            consider(m_economy.get_price_of_upgrade(index, count), [this, index, count] { buy_levels(index, count); });
        // The price of the group milestone adds up only the levels still missing: for level 25, a
        // business at 20 adds five and one at 30 adds nothing.
        if (group && business.level < group->m_level)
            group_price += m_economy.get_price_of_upgrade(index, group->m_level - business.level);
    }
    if (group) {
        consider(group_price, [this, level = group->m_level] {
            for (const auto& business : world().businesses)
                buy_levels(business.index, level - business.level);
        });
    }
    return cheapest;
}

void player::buy_levels_that_pay_within(double seconds) {
    std::vector<std::pair<double, int>> by_payback;
    for (const auto& business : world().businesses) {
        if (business.active) {
            // Income is shared out evenly over the levels, which gives what one more level should
            // add. Price divided by gain is the time to pay back.
            const double gain = income_of(business.index) / business.level;
            by_payback.emplace_back(m_economy.get_price_of_upgrade(business.index, 1) / gain, business.index);
        }
    }
    std::ranges::sort(by_payback);
    for (const auto& [payback, index] : by_payback) {
        if (payback > seconds)
            break;
        // Each level is taken to cost `coefficient` times the one before, so payback grows as
        // fast. With a payback of 100 s, a limit of 400 s and a coefficient of 2 this gives 3
        // levels, paying back in 100, 200 and 400 s.
        const double paying = 1 + std::log(seconds / payback) / std::log(world().businesses[index].coefficient);
        buy_levels(index, std::min(logic::to_level_count(paying), levels_for(index, world().money)));
    }
}

int player::levels_for(int index, double budget) const {
    const auto& business = world().businesses[index];
    const int count = logic::to_level_count(m_economy.get_max_upgrades_available_by_cash(
        business.coefficient, business.get_initial_cost(application::common().world_index), index, budget));
    // With a highest level of 500 and a business at 490, a budget for 30 levels still gives 10.
    return m_economy.is_unlimited_level_allowed() ? count
                                                  : std::min(count, m_economy.get_max_level(index) - business.level);
}

void player::buy_levels(int index, int count) {
    // Activating stands for the first level, so one is taken off the count; a count of 1 ends
    // there.
    if (count > 0 && !world().businesses[index].active && m_economy.activate(index))
        --count;
    if (count < 1)
        return;
    // Asked before the upgrade, because afterwards the same call would price the levels that
    // follow.
    const double price = m_economy.get_price_of_upgrade(index, count);
    m_economy.upgrade_num(index, count, false);
    m_economy.m_on_money_spent_stream.send(price);
}

} // namespace orvanta::balance

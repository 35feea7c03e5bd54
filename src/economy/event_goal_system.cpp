/*
 * Creates event goals scaled to what the player's economy can soon reach. Init loads the world's
 * constants and the shared tables, and must run before goals are asked for. For each goal,
 * get_new_goal settles the difficulty, and a forecast turns that into a budget of energy. The
 * budget decides which kinds and businesses are open and how high the target is. The forecast
 * reads the current world and its rules directly and changes neither, so storing the finished goal
 * is left to the caller.
 */
#include "economy/event_goal_system.h"

#include "app/save/application.h"
#include "app/time/network_time.h"
#include "economy/logic.h"
#include "economy/table.h"
#include "engine/random.h"
#include "foundation/data/serializer.h"
#include "foundation/text/number_text.h"
#include "foundation/util/debug.h"
#include "foundation/util/math.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace orvanta {
namespace {

using kind = event_goal::type;

constexpr int c_completed_before_special_goals = 4;
constexpr double c_least_investors_target = 50;

// Rounds to the nearest multiple: 112 with a multiple of 5 is 22.4 steps, so 22 steps, or 110.
int round_to_multiple(float points, int multiple) {
    return multiple * math::saturating_cast<int>(std::nearbyint(points / static_cast<float>(multiple)));
}

// Loading

goals_balance load_constants() {
    const std::string path = data_helper::world_path(application::common().world_index, "goal_setup");
    try {
        if (const auto text = data_helper::read_resource(path, true))
            return serializer::from_string_json<goals_balance>(*text);
        debug::error("{} is missing", path);
    } catch (const std::exception& error) {
        debug::error("{}: {}", path, error.what());
    }
    // Reached when the file is missing or unreadable; all constants are then 0.
    return {};
}

template <class Row>
std::vector<Row> load_rows(const std::string& path, Row (*read_row)(const csv_row&)) {
    std::vector<Row> rows;
    try {
        table::for_each_row(path, true, data_helper::read_resource, [&](const csv_row& row) {
            // The inner try costs a bad row only itself. The outer one catches failures of the
            // table as a whole and keeps the rows read before.
            try {
                rows.push_back(read_row(row));
            } catch (const table_error& error) {
                debug::error("FAILED TO READ MISSION CONSTANTS: {}: {}", path, error.what());
            }
        });
    } catch (const table_error& error) {
        debug::error("GLOBAL FAILED TO READ MISSION CONSTANTS: {}", error.what());
    }
    return rows;
}

float float_in(const csv_row& row, std::string_view column) {
    return static_cast<float>(table::to_number(table::cell(row, column)));
}

levels_difficulty_ranges read_range(const csv_row& row) {
    return {float_in(row, "goal_completed_start_threshold"), float_in(row, "goal_completed_end_threshold"),
            float_in(row, "dif_coefficient_min"), float_in(row, "dif_coefficient_max")};
}

goal_probabilities read_probability(const csv_row& row) {
    const std::string& name = table::cell(row, "type");
    for (int value = 0; value < static_cast<int>(kind::count); ++value) {
        if (event_goal::name_of(static_cast<kind>(value)) == name)
            return {table::to_int(table::cell(row, "goal_type_probability")), static_cast<kind>(value)};
    }
    // load_rows catches this, so a misspelt kind loses its row and not the table.
    throw table_error("unknown kind of goal: " + name);
}

goals_bonuses read_bonus(const csv_row& row) {
    return {table::to_int(table::cell(row, "day")), float_in(row, "multiplier")};
}

/// What the player can be expected to reach soon, at one difficulty.
class forecast {
public:
    forecast(const goals_balance& constants, float difficulty) : m_constants(constants) {
        // The larger budget wins. If one of the two is not a number, as when no income is divided
        // by a zero multiplier, fmax takes the other. The budget must be set before plan_upgrades,
        // which measures prices against it.
        m_budget = helpers::clamped(std::fmax(budget_by_wealth(difficulty), budget_by_income(difficulty)));
        plan_upgrades();
    }

    /// Those without a goal of their own, of which the budget buys a level.
    std::vector<int> open_businesses() const {
        std::vector<int> open;
        for (const auto& business : m_world.businesses) {
            const bool has_goal = std::ranges::any_of(m_world.event_goals, [&](const event_goal& goal) {
                return goal.m_type == kind::reach_level_in_business && goal.m_business_index == business.index;
            });
            if (!has_goal && affordable_levels(business.index) >= 1)
                open.push_back(business.index);
        }
        return open;
    }

    std::vector<kind> open_kinds(bool has_open_business) const {
        std::vector<kind> kinds;
        // Offers a kind only while none of the world's goals has it. Level goals bypass this check
        // below, since several may run at once for different businesses.
        const auto offer = [&](kind candidate, bool is_in_reach = true) {
            if (is_in_reach && std::ranges::count(m_world.event_goals, candidate, &event_goal::m_type) == 0)
                kinds.push_back(candidate);
        };
        if (has_open_business)
            kinds.push_back(kind::reach_level_in_business);
        // Keeps out prestige goals with little to gain: with 10 investors the target must be at
        // least 50, with 40 at least 80.
        const bool prestige_pays = investors_target() >= std::max(c_least_investors_target, 2 * m_world.investors);
        offer(kind::investors_have, prestige_pays);
        offer(kind::investors_earn, prestige_pays);
        offer(kind::money_in_business);
        offer(kind::claim_money);
        offer(kind::money_spend);
        offer(kind::money_upgrades_have, are_upgrades_a_goal());
        offer(kind::watch_ad, !logic::has_no_ads_pass());
        return kinds;
    }

    // A level goal must have its m_business_index set before this call, because the target is
    // looked up by it.
    double target_of(const event_goal& goal) const {
        const double money = m_world.money;
        const double to_hold = m_budget / m_constants.spendable_share;
        const double to_earn = m_budget * m_constants.target_multiplier;
        switch (goal.m_type) {
        case kind::money_in_business: return money + (money >= to_hold ? m_budget : to_hold + money);
        // Asks for at least one more level, since a business drawn for want of an open one may be
        // beyond the budget: level 24 with nothing affordable gives 25.
        case kind::reach_level_in_business:
            return m_world.businesses[goal.m_business_index].level +
                   std::max(1.0, affordable_levels(goal.m_business_index));
        case kind::money_spend: return 2 * money + to_earn;
        case kind::money_upgrades_have: return m_upgrades_owned + m_upgrades_in_reach;
        case kind::investors_have: return investors_target();
        case kind::claim_money: return money >= to_earn ? to_earn * m_constants.spendable_share : to_earn + money;
        // Counts only the gain, unlike investors_have: with 100 investors and a target of 220 this
        // asks for 120.
        case kind::investors_earn: return investors_target() - m_world.investors;
        default: return 1;
        }
    }

private:
    // The added 1 makes the wealth of a new world 0 instead of minus infinity.
    double wealth() const { return std::log10(m_world.lifetime_money + 1); }

    double budget_by_wealth(float difficulty) const {
        const double floor = std::pow(10.0, m_constants.wealth_floor);
        double lifetime = m_world.lifetime_money;
        float head_start = 0;
        // Wealth beyond the cap counts as the cap, so this part of the budget stops growing there.
        if (wealth() >= m_constants.wealth_cap) {
            lifetime = std::pow(10.0, m_constants.wealth_cap);
        } else if (lifetime < floor) {
            lifetime = floor;
            head_start = m_constants.poor_exponent + m_constants.poor_slope * static_cast<float>(wealth() / floor);
        }
        // Difficulty adds powers of ten, but fewer as wealth grows. With a floor of 6 and a
        // lifetime of 10^12, difficulty 2 adds 2 * 6 / 12 = 1, a budget ten times as large.
        const double exponent = std::log10(lifetime + 1);
        return std::pow(10.0, head_start + exponent + difficulty * m_constants.wealth_floor / exponent +
                                  m_constants.budget_exponent);
    }

    double budget_by_income(float difficulty) const {
        double income = 0;
        // Only businesses with a manager count towards the income.
        for (const auto& business : m_world.businesses)
            income += business.has_manager ? business.production_in_sec : 0;
        // Two units of difficulty multiply the minutes by the base: base 4 and exponent 1 give 4
        // minutes at difficulty 0 and 16 at difficulty 2. The division below cancels the
        // multiplier that the earning targets apply later.
        const double minutes = std::pow(m_constants.income_base, m_constants.income_exponent + 0.5 * difficulty);
        return income * minutes * helpers::c_minute / m_constants.target_multiplier;
    }

    double affordable_levels(int index) const {
        // The index serves as a position here, so each business must stand in the vector at its
        // own index.
        const auto& business = m_world.businesses[index];
        const double cash =
            m_world.money >= m_budget ? m_budget * m_constants.spendable_share : m_budget + m_world.money;
        return m_logic.get_max_upgrades_available_by_cash(business.coefficient, business.initial_cost, index, cash);
    }

    double investors_target() const {
        const double lifetime = helpers::clamped(m_world.lifetime_money + m_budget * m_constants.target_multiplier);
        // Investors grow with the square root of lifetime energy: 10^15 gives 0.5 * sqrt(90,000) =
        // 150. With 30 spent, 120 are left; a player who has 20 then gets a target of 20 + 100 *
        // 1.2 = 140.
        const double worth = std::max(std::floor(0.5 * std::sqrt(9 * lifetime / 1e11)) - m_world.spent_investors, 0.0);
        return m_world.investors + (worth - m_world.investors) * 1.2;
    }

    /// In table order, up to the first that the spendable part of the budget does not cover.
    void plan_upgrades() {
        bool covered = true;
        // The loop runs on past the first upgrade out of reach, because owned ones further down
        // must still be counted.
        for (int id = 0; id < std::ssize(m_logic.m_all_energy_upgrades); ++id) {
            if (std::ranges::count(m_world.activated_upgrades, id) > 0) {
                ++m_upgrades_owned;
                continue;
            }
            const double sum = m_upgrades_price + m_logic.m_all_energy_upgrades[id].m_price;
            // Once false, this stays false. With 100 to spend and prices 40, 50, 30 and 5, the
            // first two are in reach for 90; the last is not taken although it would fit.
            covered = covered && sum <= m_budget * m_constants.spendable_share;
            if (covered) {
                ++m_upgrades_in_reach;
                m_upgrades_price = sum;
            }
        }
    }

    bool are_upgrades_a_goal() const {
        // The check for a price above 0 comes before the division: a positive price was covered by
        // the budget, so the budget is not 0.
        return wealth() <= m_constants.wealth_cap && m_upgrades_in_reach < std::ssize(m_logic.m_all_energy_upgrades) &&
               m_upgrades_price > 0 && m_upgrades_price / m_budget > m_constants.least_upgrades_share;
    }

    // Held by reference, so the constants must outlive the forecast.
    const goals_balance& m_constants;
    const world_data& m_world = application::world();
    const logic& m_logic = logic::current();
    double m_budget = 0;
    int m_upgrades_owned = 0;
    int m_upgrades_in_reach = 0;
    double m_upgrades_price = 0;
};

/// With no business open, any will do.
int draw_business(const std::vector<int>& open) {
    // The list is empty when draw_kind falls back on a level goal. It does so only in a world that
    // has businesses, so there is one to draw.
    if (open.empty())
        return engine::random::range(0, static_cast<int>(application::world().businesses.size()));
    return open[engine::random::range(0, static_cast<int>(open.size()))];
}

} // namespace

void event_goal_system::Init() {
    // The path depends on the current world, so Init has to run again after a change of world.
    // Each call replaces what was loaded before.
    m_constants = load_constants();
    m_range_levels = load_rows("events/goals_range_levels", read_range);
    m_probabilitis = load_rows("events/probability", read_probability);
    m_bonuses = load_rows("events/bonuses", read_bonus);
}

event_goal event_goal_system::get_new_goal() const {
    // Drawn first, because a special goal has a fixed difficulty and the forecast needs the
    // difficulty.
    const bool special = draw_is_special();
    const float difficulty = special ? static_cast<float>(m_constants.special_difficulty) : draw_difficulty();
    const forecast soon(m_constants, difficulty);
    const std::vector<int> businesses = soon.open_businesses();

    event_goal goal;
    goal.m_type = draw_kind(soon.open_kinds(!businesses.empty()));
    if (goal.m_type == kind::reach_level_in_business)
        goal.m_business_index = draw_business(businesses);
    // Kind and business must be settled by now, as the target depends on both.
    goal.m_target_value = round_target(soon.target_of(goal));
    goal.m_init_value = goal.current_value();
    // An ad goal drawn as special becomes a regular one, with the ad's points and no end time set
    // here.
    goal.m_is_special = special && goal.m_type != kind::watch_ad;
    if (goal.m_is_special) {
        goal.m_reward_points = round_to_multiple(static_cast<float>(m_constants.special_points), 100);
        goal.m_end_time = network_time::now_seconds() + static_cast<std::int64_t>(m_constants.special_seconds);
    } else {
        goal.m_reward_points = draw_regular_points(goal.m_type, difficulty);
    }
    return goal;
}

float event_goal_system::get_day_multiplier() const {
    const double days =
        static_cast<double>(network_time::now_seconds() - application::world().event_start_time) / helpers::c_day;
    // Needs the rows in ascending order of day. With rows for days 0, 1 and 3, one and a half days
    // in, this finds day 3 and the row before it, day 1, applies. Past the last row, the last one
    // goes on applying.
    const auto ahead = std::ranges::find_if(m_bonuses, [days](const goals_bonuses& row) { return row.day > days; });
    // Covers an empty table as well as a time before the first row.
    return ahead == m_bonuses.begin() ? 1 : std::prev(ahead)->multiplier;
}

double event_goal_system::round_target(double target) {
    target = helpers::clamped(target);
    // The logarithm below has no finite value for 0.
    if (target <= 0)
        return 0;
    const auto digits = static_cast<int>(std::floor(std::log10(target) + 1));
    // Steps in threes, so three to five leading digits stay: 1,234,567 has 7 digits, power 3, and
    // becomes 1,235,000. Targets below 100 get power -3 or less and keep thousandths.
    const int power = digits - digits % 3 - 3;
    // A thousandth is no exact double: multiplying by it would leave level 9 a hair above 9, out of reach.
    const double scale = std::pow(10.0, std::abs(power));
    return power < 0 ? std::nearbyint(target * scale) / scale
                     : helpers::clamped(std::nearbyint(target / scale) * scale);
}

float event_goal_system::draw_difficulty() const {
    if (m_range_levels.empty())
        return 0;
    const int completed = application::world().event_amount_all_complite_goal;
    const auto found = std::ranges::find_if(m_range_levels, [completed](const levels_difficulty_ranges& range) {
        return range.goal_completed_start_threshold <= completed && completed <= range.goal_completed_end_threshold;
    });
    // A count that no row covers, be it in a gap or past the end, takes the last row.
    const levels_difficulty_ranges& range = found == m_range_levels.end() ? m_range_levels.back() : *found;
    // Difficulties are whole numbers: a draw of 2.7 gives 2.
    return std::floor(engine::random::range(range.dif_coefficient_min, range.dif_coefficient_max));
}

bool event_goal_system::draw_is_special() const {
    const world_data& world = application::world();
    // Chance comes last, so no number is drawn while the limit is reached or too few goals are
    // completed.
    return std::ranges::count_if(world.event_goals, &event_goal::m_is_special) < m_constants.special_limit &&
           world.event_amount_all_complite_goal >= c_completed_before_special_goals &&
           engine::random::range(0, 100) < m_constants.special_percent;
}

kind event_goal_system::draw_kind(const std::vector<kind>& candidates) const {
    const auto weight_of = [this](kind candidate) {
        const auto row = std::ranges::find(m_probabilitis, candidate, &goal_probabilities::goal_type);
        // A kind without a row in the table weighs 0.
        return row == m_probabilitis.end() ? 0 : row->goal_prob;
    };
    int drawn = engine::random::range(
        0, std::transform_reduce(candidates.begin(), candidates.end(), 0, std::plus{}, weight_of));
    for (const kind candidate : candidates) {
        drawn -= weight_of(candidate);
        if (drawn <= 0)
            return candidate;
    }
    // Every kind is taken, and levels can always be asked for; a world without businesses has energy to hold.
    return application::world().businesses.empty() ? kind::money_in_business : kind::reach_level_in_business;
}

int event_goal_system::draw_regular_points(kind goal_kind, float difficulty) const {
    if (goal_kind == kind::watch_ad)
        return round_to_multiple(static_cast<float>(m_constants.watch_ad_points), 5);
    // Difficulty 0 pays like difficulty 1. With 50 base points, difficulty 2 gives 100, varied by
    // a tenth either way to 90 to 110 in steps of 5.
    return round_to_multiple(
        std::max(1.0f, difficulty) * m_constants.base_points * (1 + engine::random::range(-0.1f, 0.1f)), 5);
}

} // namespace orvanta

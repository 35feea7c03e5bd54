#pragma once

#include "app/save/event_goal.h"
#include "foundation/data/record.h"

#include <cstdint>
#include <vector>

namespace orvanta {

/// How hard one event world's goals are and what they pay, from "worlds/N/goal_setup". The file numbers its values.
/// "Wealth" is the power of ten of the lifetime energy; the budget is the energy that a goal expects to be at hand
/// soon.
struct goals_balance {
    /// Of a regular goal, for each unit of difficulty.
    float base_points = 0;
    /// Added to the budget's power of ten.
    float budget_exponent = 0;
    /// Added to it as well, below the wealth floor.
    float poor_slope = 0;
    float poor_exponent = 0;
    /// The budget is at least `income_base` to the power `income_exponent` minutes of income, less the multiplier.
    float income_base = 0;
    float income_exponent = 0;
    float spendable_share = 0;
    /// A goal of upgrades must cost more than this share of the budget.
    float least_upgrades_share = 0;
    /// On the budget, for goals of earning, spending and investors.
    float target_multiplier = 0;
    int watch_ad_points = 0;
    int special_points = 0;
    int special_limit = 0;
    int special_percent = 0;
    double special_seconds = 0;
    int special_difficulty = 0;
    float wealth_cap = 0;
    float wealth_floor = 0;

    RECORD_FIELDS(goals_balance, base_points, budget_exponent, poor_slope, income_base, poor_exponent, income_exponent,
                  spendable_share, least_upgrades_share, target_multiplier, watch_ad_points, special_points,
                  special_limit, special_percent, special_seconds, special_difficulty, wealth_cap, wealth_floor)
    RECORD_KEYS(parameter_1, parameter_2, parameter_3, parameter_4, parameter_5, parameter_6, parameter_7, parameter_9,
                parameter_10, parameter_12, parameter_13, parameter_14, parameter_15, parameter_16, parameter_17,
                parameter_18, parameter_20)
};

/// The difficulty of new goals while the number of completed ones lies between the thresholds.
struct levels_difficulty_ranges {
    double goal_completed_start_threshold = 0;
    double goal_completed_end_threshold = 0;
    float dif_coefficient_min = 0;
    float dif_coefficient_max = 0;
};

struct goal_probabilities {
    int goal_prob = 0;
    event_goal::type goal_type = event_goal::type::none;
};

struct goals_bonuses {
    int day = 0;
    float multiplier = 1;
};

/// Makes goals that the current event world's economy can reach in a short while.
class event_goal_system {
public:
    /// Loads the current world's constants and the tables that all events share. What is missing is logged and empty.
    void Init();
    /// Never of a kind, or for a business, that one of the world's goals has. The caller puts it in its place.
    event_goal get_new_goal() const;
    /// Of the event's current day. No goal applies it.
    float get_day_multiplier() const;

    /// To a number that reads well: 123,456.7 becomes 123,000.
    static double round_target(double target);

    goals_balance m_constants;
    std::vector<goal_probabilities> m_probabilitis;
    std::vector<levels_difficulty_ranges> m_range_levels;
    std::vector<goals_bonuses> m_bonuses;

private:
    float draw_difficulty() const;
    bool draw_is_special() const;
    event_goal::type draw_kind(const std::vector<event_goal::type>& candidates) const;
    int draw_regular_points(event_goal::type kind, float difficulty) const;
};

} // namespace orvanta

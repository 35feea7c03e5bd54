#pragma once

#include "app/context/purchase_item.h"
#include "app/save/event_goal.h"
#include "app/save/leaderboard_state.h"
#include "foundation/data/record.h"
#include "foundation/reactive/variable.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace orvanta {

/// The save document of one world. Times are Unix seconds of the game clock.
struct world_data {
    enum class upgrade_type_t { x1, x10, x100, Next, Max, count };
    ENUM_NAMES(upgrade_type_t, x1, x10, x100, Next, Max, count)
    enum class event_boost_t { none, golden_boost, platinum_boost };
    ENUM_NAMES(event_boost_t, none, golden_boost, platinum_boost)

    struct business_desc {
        /// The price of the first level, after the discount managers.
        double get_initial_cost(int world_index) const;
        /// What the price is multiplied by once the energy discount manager of the world is hired.
        static double mega_discount(int world_index);

        int level = 0;
        int index = 0;
        int max_level_reached = 0;
        double production_in_sec = 0;
        double event_production_in_sec = 0;
        double initial_cost = 0;
        /// How much dearer each level is than the one before.
        double coefficient = 0;
        /// Seconds into the cycle, and its length.
        double timer = 0;
        double duration = 0;
        /// Of the next level.
        double cost = 0;
        bool active = false;
        bool has_manager = false;
        bool has_cheaper_manager = false;
        bool has_small_cheaper_manager = false;
        bool in_progress = false;
        std::int64_t boost_end_time = 0;
        std::int64_t boost_duration = 0;
        double boost_multiplier = 1;
        std::int64_t megatoken_upgrades_count = 0;
        double money_earned_total = 0;

        RECORD_FIELDS(business_desc, level, index, max_level_reached, production_in_sec, event_production_in_sec,
                      initial_cost, coefficient, timer, duration, cost, active, has_manager, has_cheaper_manager,
                      has_small_cheaper_manager, in_progress, boost_end_time, boost_duration, boost_multiplier,
                      megatoken_upgrades_count, money_earned_total)
    };
    struct marketing_t {
        std::vector<event_goal> finished_goals;

        RECORD_FIELDS(marketing_t, finished_goals)
    };

    /// Makes and stores a fresh document when the world has none.
    static world_data load(const std::string& legacy_file, int world_index);
    static world_data load(int world_index) { return load(path(world_index, false), world_index); }
    /// The stored text counts time away from now, unless earlier time away is still owed.
    void save(int world_index) const;
    /// Now, or the latest moment already paid when the clock stands before it.
    std::int64_t away_since_now() const;
    /// Stores the document just as it is.
    void backup(int world_index) const;
    static bool is_world_exists(int world_index);
    static void delete_world(int world_index);
    // The files that older versions wrote.
    static std::string path(int world_index, bool prev);
    static void erase(int world_index);

    std::vector<business_desc> businesses;

    // Energy earned: since the last reset, ever, before this prestige, and as the statistics show it
    double total_money = 0;
    double lifetime_money = 0;
    double start_lifetime_money = 0;
    double session_money = 0;

    // Upgrades by index, and what the time away has earned
    std::vector<int> activated_upgrades;
    std::vector<int> activated_investor_upgrades;
    double pending_offline_money = 0;
    double pending_offline_duration = 0;

    // Balances and boosts
    double money = 0;
    double boost = 1;
    double investors = 0;
    double spent_investors = 0;
    double permanent_multipliers = 0;
    double profit_multipliers = 0;
    std::int64_t profit_multipliers_end_time = 0;
    std::int64_t profit_multipliers_available = 8;
    std::int64_t profit_multipliers_day = 0;
    double speed_multipliers = 0;
    std::int64_t speed_multipliers_end_time = 0;
    std::int64_t speed_multipliers_available = 4;
    std::int64_t speed_multipliers_day = 0;

    // Progress
    std::int64_t max_reward_level_reached = 0;
    /// Since when time away is owed; 0 while the game is up to date.
    std::int64_t lost_focus_time = 0;
    /// The latest moment up to which time away has been paid. Not stored: every stored text carries it in
    /// `lost_focus_time`, so that a clock that runs back neither pays again nor moves the stamp back.
    std::int64_t paid_until = 0;
    upgrade_type_t upgrade_type = upgrade_type_t::x1;
    double maximum_money_achieved = 0;
    std::int64_t cryptocoins_created = 0;
    bool fast_upgrade = false;
    std::int64_t num_speed_up_boosters = 0;
    bool is_game_over = false;
    std::int64_t num_game_overs = 0;
    std::int64_t cryptocoin_upgrades = 0;
    std::int64_t num_investor_claims = 0;
    double seconds_from_last_save = 0;

    // Event worlds only
    marketing_t marketing;
    std::int64_t event_start_time = 0;
    std::int64_t event_end_time = 0;
    std::int64_t event_points = 0;
    std::vector<event_goal> event_goals;
    std::vector<event_goal_reward> event_goal_rewards;
    std::optional<tavrun::leaderboard::leaderboard_state> event_leaderboard_state;
    std::vector<std::string> leader_board_users_name;
    bool event_final_rewarded = false;
    int event_isComplite_ads_goal = 0;
    int event_all_ads_watched = 0;
    int event_amount_all_complite_goal = 0;
    bool event_is_offer_unlocked = false;
    std::int64_t click_boost_availability_time = 0;
    bool event_is_first_open = true;
    std::vector<float> purchases;
    variable<float> purchases_value;
    event_boost_t event_boost = event_boost_t::none;
    std::vector<purchase_item::product> bought_event_offers;
    bool is_enter_offer_shown = false;

    RECORD_FIELDS(world_data, businesses, total_money, lifetime_money, start_lifetime_money, session_money,
                  activated_upgrades, activated_investor_upgrades, pending_offline_money, pending_offline_duration,
                  money, boost, investors, spent_investors, permanent_multipliers, profit_multipliers,
                  profit_multipliers_end_time, profit_multipliers_available, profit_multipliers_day, speed_multipliers,
                  speed_multipliers_end_time, speed_multipliers_available, speed_multipliers_day,
                  max_reward_level_reached, lost_focus_time, upgrade_type, maximum_money_achieved, cryptocoins_created,
                  fast_upgrade, num_speed_up_boosters, is_game_over, num_game_overs, cryptocoin_upgrades,
                  num_investor_claims, seconds_from_last_save, marketing, event_start_time, event_end_time,
                  event_points, event_goals, event_goal_rewards, event_leaderboard_state, leader_board_users_name,
                  event_final_rewarded, event_isComplite_ads_goal, event_all_ads_watched,
                  event_amount_all_complite_goal, event_is_offer_unlocked, click_boost_availability_time,
                  event_is_first_open, purchases, purchases_value, event_boost, bought_event_offers,
                  is_enter_offer_shown)
};

} // namespace orvanta

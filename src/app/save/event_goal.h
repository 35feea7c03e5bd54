#pragma once

#include "foundation/data/record.h"

#include <cstdint>
#include <string>

namespace orvanta {

/// One goal of a core event, as the world document stores it. What it is called is in events/core/event_goal_texts.h.
struct event_goal {
    enum class type {
        none,
        enter_event,
        money_in_business,
        reach_level_in_business,
        money_spend,
        money_upgrades_have,
        investors_have,
        watch_ad,
        claim_money,
        business_earn,
        investors_earn,
        count
    };
    ENUM_NAMES(type, none, enter_event, money_in_business, reach_level_in_business, money_spend, money_upgrades_have,
               investors_have, watch_ad, claim_money, business_earn, investors_earn, count)

    double m_money = 0;
    double m_target_value = 0;
    /// Where the progress bar starts.
    double m_init_value = 0;
    int m_business_index = 0;
    type m_type = type::none;
    /// A special goal runs out at `m_end_time`.
    bool m_is_special = false;
    int m_reward_points = 0;
    std::int64_t m_end_time = 0;

    // Counted since the goal was made.
    double m_money_spend = 0;
    double m_business_earn = 0;
    double m_investors_earn = 0;
    double m_money_earn = 0;
    int is_watched_ads = 0;

    /// As the tables write it.
    static std::string name_of(type kind);

    /// What is held against the target: an amount in the current world, or one of the counters.
    double current_value() const;
    bool is_measured() const;
    bool is_finished() const;
    std::int64_t special_time_left() const;
    bool is_special_expired() const { return m_is_special && special_time_left() <= 0; }
    bool can_be_claimed() const { return is_finished() && !is_special_expired(); }

    /// From 0 to 1.
    float get_progress_value() const;
    std::string get_progress_string() const;

    // The economy tells every goal of everything, whatever its kind.
    void on_money(double spent);
    void on_money_earn(double earned);
    void on_investors_earn(double earned);
    void on_wached_ad() { ++is_watched_ads; }

    RECORD_FIELDS(event_goal, m_money, m_target_value, m_init_value, m_business_index, m_type, m_is_special,
                  m_reward_points, m_end_time, m_money_spend, m_business_earn, m_investors_earn, m_money_earn,
                  is_watched_ads)
};

/// One of the rewards that event points unlock.
struct event_goal_reward {
    enum class type {
        cryptocoin,
        megatoken,
        timewarp_express,
        gold,
        timewarp_1d,
        timewarp_7d,
        timewarp_14d,
        multiplier_x3,
        multiplier_x12,
        multiplier_x27,
        count
    };
    ENUM_NAMES(type, cryptocoin, megatoken, timewarp_express, gold, timewarp_1d, timewarp_7d, timewarp_14d,
               multiplier_x3, multiplier_x12, multiplier_x27, count)

    type m_type = type::gold;
    int m_amount = 1;
    int m_point_to_unlock = 50;
    bool m_claimed = false;

    RECORD_FIELDS(event_goal_reward, m_type, m_amount, m_point_to_unlock, m_claimed)
};

} // namespace orvanta

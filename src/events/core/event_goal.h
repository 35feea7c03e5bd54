#pragma once

#include "foundation/data/record.h"

#include <cstdint>

namespace orvanta {

/// One goal of a core event, as the world document stores it.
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

    bool is_finished() const;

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

#pragma once

#include "app/config/big_event_params.h"

#include <cstdint>
#include <typeinfo>
#include <vector>

namespace orvanta {

/// An event's own tables (the reels', the board's), held as the record that its row names: `slot_event_tables`,
/// `dice_event_tables`. The record belongs to whoever gave it (configuration, or a test); it outlives every round.
class big_event_own_tables {
public:
    big_event_own_tables() = default;
    template <class Tables>
    explicit big_event_own_tables(const Tables& tables) : m_tables(&tables), m_type(&typeid(Tables)) {}
    template <class Tables>
    explicit big_event_own_tables(const Tables&& tables) = delete;

    /// The record, when it is a `Tables`; otherwise (an event that configuration does not know) one of empty tables.
    template <class Tables>
    const Tables& as() const {
        static const Tables c_none;
        return m_type && *m_type == typeid(Tables) ? *static_cast<const Tables*>(m_tables) : c_none;
    }

private:
    const void* m_tables = nullptr;
    const std::type_info* m_type = nullptr;
};

/// What configuration says of one big event, as its round reads it: the switches, the tables that every big event
/// has, and the event's own tables. The tables are those of the configuration that gave the record; it outlives every
/// round.
struct big_event_settings {
    /// The schedule may start the event.
    bool enabled = false;
    /// A round that holds bought energy plays the payer tables.
    bool payer_tables = false;
    /// How long before its start the player is told of the event.
    std::int64_t notice_s = 0;
    /// A first round is not started with less time than this left.
    std::int64_t first_start_min_time_s = 0;
    // The tables that every big event has, each from its event's BIG_EVENT_TABLE row; empty where there is none.
    const std::vector<slot_shop_pack>* shop = &c_no_table<std::vector<slot_shop_pack>>;
    const slot_trigger_offer_params* trigger_offer = &c_no_table<slot_trigger_offer_params>;
    const slot_checkout_booster_params* checkout_booster = &c_no_table<slot_checkout_booster_params>;
    const ordered_map<slot_task_config>* tasks = &c_no_table<ordered_map<slot_task_config>>;
    const std::vector<slot_event_reward_param>* milestones = &c_no_table<std::vector<slot_event_reward_param>>;
    const slot_leaderboard_params* leaderboard = &c_no_table<slot_leaderboard_params>;
    /// Its own tables, whose choice between the usual and the payer variant is the round's.
    big_event_own_tables own_tables;
};

} // namespace orvanta

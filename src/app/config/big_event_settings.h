#pragma once

#include "app/config/big_event_params.h"

#include <cstdint>
#include <vector>

namespace orvanta {

/// What configuration says of one big event, as its round reads it: the switches, and the tables that every big
/// event has. Each event's own tables (the reels', the board's) stay with the event. The tables are those of the
/// configuration that gave the record; it outlives every round.
struct big_event_settings {
    /// The schedule may start the event.
    bool enabled = false;
    /// A round that holds bought energy plays the payer tables.
    bool payer_tables = false;
    /// How long before its start the player is told of the event.
    std::int64_t notice_s = 0;
    /// A first round is not started with less time than this left.
    std::int64_t first_start_min_time_s = 0;
    const std::vector<slot_shop_pack>* shop = nullptr;
    const slot_trigger_offer_params* trigger_offer = nullptr;
    const slot_checkout_booster_params* checkout_booster = nullptr;
    const ordered_map<slot_task_config>* tasks = nullptr;
    const std::vector<slot_event_reward_param>* milestones = nullptr;
    const slot_leaderboard_params* leaderboard = nullptr;
};

} // namespace orvanta

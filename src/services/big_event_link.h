#pragma once

#include "economy/event_schedule.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvanta {

/// The ids of the slot and dice events' tasks that the rest of the game counts.
namespace big_events_constants {
inline constexpr auto c_task_enter_game_id = "enter_game";
inline constexpr auto c_task_watch_ad_id = "watch_ad";
inline constexpr auto c_task_spend_gold_id = "spend_gold";
inline constexpr auto c_task_soft_upgrade_id = "soft_upgrade";
inline constexpr auto c_task_currency_options_investors_id = "currency_options_investors";
inline constexpr auto c_task_time_warp_id = "time_warp";
inline constexpr auto c_task_unlock_all_id = "unlock_all";
inline constexpr auto c_task_earn_cryptocoin_id = "earn_cryptocoin";
inline constexpr auto c_task_pick_up_investors_times_id = "pick_up_investors_times";
inline constexpr auto c_task_reward_in_event_id = "reward_in_event";
inline constexpr auto c_task_make_spins_id = "make_spins";
} // namespace big_events_constants

/// What the ads, the free rewards, the reward popup and the shop ask of the slot and dice events. The events' api is
/// one from its first use to the end of the run; before that `instance()` is null, which reads as "no event runs".
class big_event_link {
public:
    static big_event_link* instance();

    /// "slot" or "dice" while that event is current, else "undefined".
    virtual std::string current_event_name() const = 0;
    /// The current event's row of the schedule's kinds; null while none is current.
    const big_event_schedule_kind* current_kind() const;
    /// The kind whose energy a reward shows: the current one, or while none runs the last shipped kind, as the reward
    /// popups always showed it.
    static const big_event_schedule_kind& energy_kind();
    /// Adds to a task of the current round. Whether a round was there to hear it.
    virtual bool inc_task_progress(std::string_view task_id, std::int64_t delta = 1) = 0;
    /// Gives a free reward's energy to the current round and saves the round. False when no round is current.
    virtual bool add_free_reward_energy(std::int64_t amount) = 0;
    /// A slot or dice shop pack or trigger offer is sold under that name (the product's id without the store's prefix).
    virtual bool has_store_pack(std::string_view product_name) const = 0;
    /// Grants a store delivery of such a pack, in the commit that confirms it. What it credited, as "amount id" for
    /// each item; nothing when no pack has the name.
    virtual std::optional<std::vector<std::string>> grant_store_pack(std::string_view product_name) = 0;

protected:
    big_event_link();
    ~big_event_link();
    big_event_link(const big_event_link&) = delete;
    big_event_link& operator=(const big_event_link&) = delete;
};

/// Counts towards a task of the current slot or dice round, when there is one.
inline void count_big_event_task(std::string_view task_id, std::int64_t delta = 1) {
    if (big_event_link* events = big_event_link::instance())
        events->inc_task_progress(task_id, delta);
}

} // namespace orvanta

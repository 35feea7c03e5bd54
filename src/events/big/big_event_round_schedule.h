#pragma once

#include "events/big/big_events_api.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace orvanta {

/// What a round asks of the game's schedule of big events, and what it tells it, for the round's own kind.
class big_event_round_schedule {
public:
    using mechanic = big_events_api::big_event_mechanic;

    virtual ~big_event_round_schedule() = default;

    /// The player has been through the event's tutorial.
    virtual bool tutorial_finished() const = 0;
    /// Whether the mechanic runs in the round that starts at `start` and lasts `duration_s`, once that can be told;
    /// none before. A first round with less than `min_time_left_s` left goes without it.
    virtual std::optional<bool> decide_mechanic(mechanic which, std::int64_t start, std::int64_t duration_s,
                                                std::int64_t min_time_left_s) = 0;
    /// The round that started at `start` has ended: its cycle starts no round again.
    virtual void conclude_cycle(std::int64_t start) = 0;
    /// The start of the round that the schedule runs at the network time.
    virtual std::int64_t scheduled_start() const = 0;
    /// The hours that the schedule gives the event's rounds now; 0 when it gives none.
    virtual std::int64_t duration_h() const = 0;
    /// Before a store payment for `product` begins: the booster that the shop shows with it.
    virtual void note_boosted_payment(std::string product, float multiplier) = 0;
    /// The booster noted for `product`, once; 1 when none was.
    virtual float take_boosted_payment(std::string_view product) = 0;
    /// The round's tasks moved: the windows show them anew.
    virtual void tasks_changed() = 0;
};

/// What a round reports to attribution of its kind, as the game's journal takes it.
class big_event_round_reports {
public:
    virtual ~big_event_round_reports() = default;

    /// The round was opened (`stage` "open"); the player had not been through its tutorial yet.
    virtual void on_event_start(const std::string& stage, bool has_tutorial) const = 0;
    /// `get_spent` ("get", "spent") `delta` of the event's energy, which leaves `energy_left`.
    virtual void on_energy(const std::string& get_spent, int delta, int energy_left,
                           const std::optional<std::string>& action_name = {},
                           const std::optional<std::string>& object_name = {}) const = 0;
    /// A task reached `task_level`; `status` "complete".
    virtual void on_task_progress(const std::string& status, const std::string& task_name, int task_level) const = 0;
};

} // namespace orvanta

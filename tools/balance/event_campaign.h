#pragma once

#include <cstdint>

#include "balance/campaign.h"

namespace orvanta::balance {

/// How somebody plays an event, from an hour after its start.
struct event_habit {
    double first_visit = 0;
    double visit = 0;
    /// From the start of one visit to the start of the next, round and round.
    std::vector<double> gaps;
    /// Without ads, a goal that asks for one takes up its place for good.
    bool watches_ads = false;

    /// Five minutes, four times a day.
    static event_habit casual();
    /// Ten minutes every two hours, except at night.
    static event_habit keen();
};

struct event_result {
    std::int64_t points = 0;
    int goals = 0;
    int rewards = 0;
    int rank = 0;
    /// Regular goals from the first half of the event that were still open at its end. Ads do not count.
    int stuck_goals = 0;
    double lifetime_energy = 0;
};

/// Plays the next event in that world to its end, without purchases or boosts. It needs what `play_main_world` needs.
event_result play_event(int world_index, const event_habit& plays);

} // namespace orvanta::balance

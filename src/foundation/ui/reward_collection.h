#pragma once

namespace orvanta {

/// What the player has just received, for the reward popup to show. A pass or event boost counts as given when it
/// is not 0.
struct reward_collection {
    int mind_crystals = 0;
    int quick_time_warps = 0;
    int ad_time_warps = 0;
    int time_warps_1d = 0;
    int time_warps_7d = 0;
    int time_warps_14d = 0;
    int permanent_multiplier = 0;
    int power_crystals = 0;
    int reality_crystals = 0;
    int speed_up = 0;
    int speed_up_deluxe = 0;
    int ad_watch_boost = 0;
    int ad_removal_pass = 0;
    int no_ads_pass = 0;
    int vip_pass = 0;
    /// 1 for the first tier.
    int event_cup_tier = 0;
    int investor_claim = 0;
    int event_boost_golden = 0;
    int event_boost_platinum = 0;
    int big_event_energy = 0;

    bool has_any_reward() const { return *this != reward_collection{}; }
    bool operator==(const reward_collection&) const = default;
};

} // namespace orvanta

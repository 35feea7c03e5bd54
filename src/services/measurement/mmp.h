#pragma once

#include "foundation/reactive/stream.h"
#include "services/ads/ad_type.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace platform {
struct attribution_event;
}
namespace orvanta::smart_offers {
enum class smart_offers_pool_type;
}

/// Install attribution: where this player came from, and reports of what they do. Most reports are dropped while
/// `config::use_mmp` is off.
namespace orvanta::mmp {

inline constexpr const char* c_trigger_offer_purchase_source = "trigger";
/// The network of every install that came through the social network.
inline constexpr const char* c_social_network_name = "social network";

// The service
/// Call it after the consent steps.
void initialize(bool reset_previous_consent);
/// Lets the service send its first session.
void finish_initialize();
bool is_initialized();
const empty_stream& on_initialized_event();
/// Sends the event unless it is switched off for this install's network and campaign.
void track_event(const platform::attribution_event& event);
bool is_event_disabled_for_attribution(const std::string& token);
float get_revenue_multiplier();

// The install. Both names are "unknown" until the service has answered.
bool has_attribution();
std::string get_network_name();
std::string get_campaign_name();
std::string get_parse_social_campaign_name(const std::string& referrer_json);
/// The label of the install link: the id of the player who sent the invitation, or the empty text.
const std::string& referrer();

// Session parameters, which go with every later event
void on_business_bought_session_parameter(int business_index);
void on_world_open_session_parameter(int world_index);
void on_investors_session_parameter(std::int64_t total_claims);
void set_previous_session_parameters();
void update_session_ad_removal_pass_parameter();
void update_session_vip_pass_parameter(bool active);
void update_session_ab_test(const std::string& name, const std::string& group);

// Progress
void on_tutorial(bool completed);
void on_business_unlocked(int business_index);
void on_world_unlocked(int world_index);
void on_world_second_unlocked();
void on_world_third_unlocked();
/// Counts in the common document, which the caller saves.
void on_all_businesses_unlocked(int world_index);
void on_investors_claimed(int world_index, std::int64_t claim_index, bool keep_progress, double current, double delta);
void on_enter_session_in_world(int world_index);
void on_lifetime_earnings_event(double world_0, double world_1, double world_2, double event_world,
                                bool event_world_played, std::int64_t investors_bonus_generated,
                                std::int64_t investors_bonus_opened, std::int64_t free_reward_generated,
                                std::int64_t free_reward_opened);

// Currencies. `get_spent` is "get" or "spent".
void on_hard_event(const std::string& get_spent, const std::string& action_group, const std::string& action_name,
                   const std::string& object_name, std::int64_t amount);
void on_crypto_coin_event(const std::string& get_spent, const std::string& action_group, const std::string& action_name,
                          const std::string& object_name, std::int64_t amount);
void on_boosters_event(const std::string& get_spent, const std::string& action_group, const std::string& action_name,
                       const std::string& object_name, const std::string& booster_name, std::int64_t count);

// Ads, friends and the shop. `ads` itself reports the ads that it shows.
void on_advertisement_finished(ad_type type, const std::string& placement,
                               const std::string& network = c_ad_network_name);
void on_friend_task_event(const std::string& parent_id, int task_id, const std::string& task_name);
void on_smart_offer_pool_event(smart_offers::smart_offers_pool_type pool, const std::string& offers_set,
                               const std::string& status);
void on_purchase_get(const std::string& product_id, const std::string& order_id, const std::string& reward);
void on_purchase_for_mmp(const std::string& product_id, const std::string& purchase_token, const std::string& order_id,
                         float price, const std::string& currency, const std::string& purchase_source);

// Core events
void on_event_goal_reward(const std::string& event_id, const std::string& status, std::int64_t goal,
                          std::int64_t points, std::int64_t reward_number, std::int64_t event_number,
                          std::int64_t start_day);
void on_start_or_open_game_event(const std::string& event_id, const std::string& status, const std::string& placement,
                                 std::int64_t event_number, std::int64_t start_day);
void on_event_tier_reward(std::int64_t tier, std::int64_t points, const std::string& event_id);
void on_event_click_boost_cooldown(double activity_time, std::int64_t click_count, const std::string& event_id);

// The slot and dice events report alike: `mmp::slot.on_tutorial(1, true)`.
struct minigame_reports {
    void on_event_start(const std::string& stage, bool has_tutorial) const;
    void on_tutorial(int step_number, bool start) const;
    void on_reward_progress(int reward_number, bool unlocked) const;
    void on_energy(const std::string& get_spent, int delta, int energy_left,
                   const std::optional<std::string>& action_name = {},
                   const std::optional<std::string>& object_name = {}) const;
    void on_task_progress(const std::string& status, const std::string& task_name, int task_level) const;
    void on_leaderboard_event(const std::string& status, int position) const;

    const char* type;
};
inline constexpr minigame_reports slot{"slot"};
inline constexpr minigame_reports dice{"dice"};

// Milestones, each sent once for an install. Those that return a bool say whether they sent one.
/// At most one in a call.
bool try_to_track_main_world_levels_reached(std::int64_t lowest_level);
void track_main_world_levels_reached_after_reset(std::int64_t lowest_level);
bool try_to_track_world_max_levels_reached();
void track_main_world_max_levels_reached_after_reset();
bool track_current_world_reset();
bool is_main_world_after_full_reset();

// One-time events. A payer fires them at their first trigger; others once both thresholds are passed, or once the
// condition holds. Without an index it is 0.
void register_one_time_event(int index, const std::string& key, const std::string& token, int num_sessions,
                             int minutes_since_first_open);
void register_one_time_event(const std::string& key, const std::string& token, int num_sessions,
                             int minutes_since_first_open);
void register_one_time_event(const std::string& key, const std::string& token, std::function<bool()> condition);
void try_fire_one_time_event(int index, const std::string& key);
void try_fire_one_time_event(const std::string& key);
void on_ad_watched();
void send_ad_and_purchase_dependent_one_time_events(bool from_purchase);

} // namespace orvanta::mmp

#pragma once

#include "online/cross_promo_api.h"
#include "online/cross_promo_config.h"

#include <string>

/// How far the player is with the two promotions: our sister game, and the tasks of the exchange.
namespace orvanta::cross_promo {

/// In place of a stage: the promotion as a whole.
inline constexpr int c_whole_event = -1;

/// What the web service has told us in this run. A country is empty until then.
struct run_state {
    std::string vn_current_country_code;
    int vn_gold_reward_value = cross_promo_config::default_gold_award;
    std::string okx_current_country_code;
};
run_state& state();
std::string user_id();

// Progress, kept in the preferences
/// A stage without a status of its own has that of the whole promotion.
cross_promo_status get_status(const std::string& event_id, int stage = c_whole_event);
bool is_collected(const std::string& event_id, int stage = c_whole_event);
bool is_all_stages_rewards_collected(const std::string& event_id, int stages_count);
void set_started(const std::string& event_id);
void set_available_to_claim(const std::string& event_id, int stage = c_whole_event);
void set_collected(const std::string& event_id, int stage = c_whole_event);

// The exchange account
void okx_set_verified(const std::string& event_id, const std::string& okx_user_id);
std::string okx_verification_id();
/// Takes the account's country, and marks the stages that are paid and those whose threshold is reached.
void evaluate_okx_stages(const cross_promo_okx_state& account);

// What is on offer
bool is_vorrinth_cross_promo_available();
bool is_okx_tasks_disabled();
bool are_okx_tasks_available();
void open_cross_promo_app(const std::string& event_id);

// The dot on the side button
bool has_new_or_unclaimed();
void update_new_and_unclaimed_status();
/// Marks the promotions on offer as seen.
void reset_new_status();

} // namespace orvanta::cross_promo

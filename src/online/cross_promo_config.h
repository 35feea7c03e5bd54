#pragma once

#include "app/config/feature_params.h"

#include <string>

/// What the two promotions pay in each country, and where they lead.
namespace orvanta::cross_promo_config {

inline constexpr const char* vorrinth_cross_promo_id = "vorrinth";
inline constexpr const char* vorrinth_cross_promo_event_id = "h5mw2u";
inline constexpr const char* okx_cross_promo_id = "okx";
inline constexpr const char* okx_cross_promo_event_id = "okx";
inline constexpr int okx_stages_count = 3;
/// This stage is measured by the month's trading volume, the others by deposits.
inline constexpr int okx_use_volume_task_index = 2;
inline constexpr int default_gold_award = 25;

// An empty or unlisted country gets the table's row "ALL".
int get_vn_reward_by_country_code(const std::string& country_code);
okx_task_set get_okx_task_by_country_code(const std::string& country_code);
int get_okx_reward_by_country_code(const std::string& country_code, int stage);

// Empty when no link is configured.
std::string get_okx_cross_promo_link(const std::string& country_code);
std::string get_vorrinth_cross_promo_tracker_link(const std::string& user);

} // namespace orvanta::cross_promo_config

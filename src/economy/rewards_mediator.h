#pragma once

#include "economy/rewards_registry.h"
#include "foundation/ui/reward_collection.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace orvanta::data {

struct reward_info {
    std::string item_id;
    int amount = 0;

    reward_info scale(int factor) const;
};

/// Credits rewards that are named by item id, and shows them.
class rewards_mediator {
public:
    static constexpr const char* c_gold_id = "gold";
    static constexpr const char* c_time_warp_1_day_id = "time_warp_1_day";
    static constexpr const char* c_time_warp_7_day_id = "time_warp_7_day";
    static constexpr const char* c_time_warp_14_day_id = "time_warp_14_day";
    static constexpr const char* c_time_warp_express_id = "time_warp_express";
    static constexpr const char* c_time_warp_ad_id = "time_warp_ad";
    static constexpr const char* c_multiplier_3_id = "multiplier_3";
    static constexpr const char* c_multiplier_12_id = "multiplier_12";
    static constexpr const char* c_multiplier_27_id = "multiplier_27";
    static constexpr const char* c_speed_up_id = "speed_up";
    static constexpr const char* c_crypto_coin_id = "crypto_coin";
    static constexpr const char* c_megatoken_id = "megatoken";
    static constexpr const char* c_investors_claim_id = "investors_claim";
    static constexpr const char* c_registry_path = "data/rewards_registry";

    static rewards_mediator& instance();

    const rewards_registry& registry() const { return m_registry; }

    /// Credits and saves the entries whose ids are known, and returns how many those were. `on_all_gathered` is
    /// called when the player has collected them in the popup, or at once when there is no popup.
    int apply_rewards(const std::vector<reward_info>& rewards, bool show_popup,
                      std::function<void()> on_all_gathered = {}) const;
    int apply_rewards(const std::map<std::string, int>& rewards, bool show_popup,
                      std::function<void()> on_all_gathered = {}) const;
    /// Credits and saves the entries whose ids are known, and returns what the reward popup would show for them.
    reward_collection credit_rewards(const std::vector<reward_info>& rewards) const;

private:
    rewards_registry m_registry = rewards_registry::load(c_registry_path);
};

} // namespace orvanta::data

#pragma once

#include "foundation/data/record.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

/// The parsed JSON settings of the smaller features. Durations are seconds. `config` hands out only records that
/// pass their `is_valid`.
namespace orvanta {

/// The upgrade that an ad pays for, for one kind of player.
struct ads_upgrade_user_data {
    bool active = false;
    int min_bought_upgrades = 0;
    int daily_limit = 0;
    int session_limit = 0;
    int free_limit = 0;

    bool is_free_limit_active() const { return daily_limit == 0 && session_limit == 0; }
    RECORD_FIELDS(ads_upgrade_user_data, active, min_bought_upgrades, daily_limit, session_limit, free_limit)
    RECORD_KEYS(active, activation, daily_limit, session_limit, free)
};

struct ads_upgrade_data {
    std::map<std::string, ads_upgrade_user_data> ads_upgrade;

    RECORD_FIELDS(ads_upgrade_data, ads_upgrade)
};

/// When a reward that comes and goes on a side button appears.
struct timed_reward_params {
    bool active = false;
    /// The manager, counted from 1, whose hiring starts it.
    int manager_index = 0;
    std::int64_t delay_after_buy_manager = 0;
    std::int64_t delay_after_appearance = 0;
    std::int64_t life_time = 0;
    std::int64_t delay_after_new_session = 0;
    // For owners of a pass, who need not watch the ad.
    std::int64_t no_ads_delay_for_appearance = 0;
    int no_ads_daily_limit = 0;
    int no_ads_session_limit = 0;

    int corrected_manager_index_from_zero() const { return std::max(manager_index, 0) - 1; }
};

struct free_reward_user_data : timed_reward_params {
    bool active_event_energy = false;
    int energy_for_slot = 0;
    int energy_for_dice = 0;

    RECORD_FIELDS(free_reward_user_data, active, manager_index, delay_after_buy_manager, delay_after_appearance,
                  life_time, delay_after_new_session, no_ads_delay_for_appearance, no_ads_daily_limit,
                  no_ads_session_limit, active_event_energy, energy_for_slot, energy_for_dice)
    RECORD_KEYS(active, manager, cd_after_buy_manager, cd_for_appearance, life_time, cd_for_new_session,
                no_ads_cd_for_appearance, no_ads_daily_limit, no_ads_session_limit, active_event_energy,
                energy_for_slot, energy_for_dice)
};

struct free_reward_data {
    orvanta::free_reward_user_data free_reward_user_data;

    RECORD_FIELDS(free_reward_data, free_reward_user_data)
    RECORD_KEYS(ads_free_gift)
};

struct ads_investors_bonus_user_data : timed_reward_params {
    /// The bonus is the income of this long.
    std::int64_t time_for_income = 0;

    RECORD_FIELDS(ads_investors_bonus_user_data, active, manager_index, delay_after_buy_manager, delay_after_appearance,
                  life_time, delay_after_new_session, time_for_income, no_ads_delay_for_appearance, no_ads_daily_limit,
                  no_ads_session_limit)
    RECORD_KEYS(active, manager, cd_after_buy_manager, cd_for_appearance, life_time, cd_for_new_session,
                time_for_income, no_ads_cd_for_appearance, no_ads_daily_limit, no_ads_session_limit)
};

struct ads_investors_bonus_data {
    orvanta::ads_investors_bonus_user_data ads_investors_bonus_user_data;

    RECORD_FIELDS(ads_investors_bonus_data, ads_investors_bonus_user_data)
    RECORD_KEYS(ads_investors_bonus)
};

struct no_ads_pass_perm_stage_data {
    std::string iap_ios;
    std::string iap_android;
    /// 0 or less is the full price.
    int discount_percentage = 0;
    std::int64_t life_time = 0;

    const std::string& iap_package() const { return iap_android; }
    RECORD_FIELDS(no_ads_pass_perm_stage_data, iap_ios, iap_android, discount_percentage, life_time)
    RECORD_KEYS(iap_ios, iap_android, discount, lifetime)
};

struct no_ads_pass_perm_data {
    bool active = false;
    int gold_bonus = 0;
    std::int64_t delay_after_popup_appearance = 0;
    std::vector<no_ads_pass_perm_stage_data> stages;

    RECORD_FIELDS(no_ads_pass_perm_data, active, gold_bonus, delay_after_popup_appearance, stages)
    RECORD_KEYS(active, gold_bonus, pop_up_cd, array_of_stages)
};

struct permanent_no_ads_pass_data {
    orvanta::no_ads_pass_perm_data no_ads_pass_perm_data;

    bool is_valid() const {
        const auto& stages = no_ads_pass_perm_data.stages;
        return !stages.empty() && std::ranges::all_of(stages, [](const auto& stage) { return stage.life_time > 0; });
    }
    RECORD_FIELDS(permanent_no_ads_pass_data, no_ads_pass_perm_data)
    RECORD_KEYS(no_ads_pass_perm)
};

struct smart_offers_data {
    bool active = false;
    std::int64_t life_time = 0;
    std::int64_t delay_after_purchase = 0;

    RECORD_FIELDS(smart_offers_data, active, life_time, delay_after_purchase)
    RECORD_KEYS(active, lifetime_offers, offers_cd)
};

struct smart_offers_system_data {
    orvanta::smart_offers_data smart_offers_data;

    bool is_valid() const { return smart_offers_data.life_time > 0 && smart_offers_data.delay_after_purchase >= 0; }
    RECORD_FIELDS(smart_offers_system_data, smart_offers_data)
    RECORD_KEYS(system_offers)
};

/// The attribution events that are not sent for players from one campaign.
struct disabled_marketing_events_source_data {
    std::string network;
    std::string campaign;
    std::optional<std::vector<std::string>> disabled_events;

    RECORD_FIELDS(disabled_marketing_events_source_data, network, campaign, disabled_events)
};

struct disabled_marketing_events_data {
    std::optional<std::vector<disabled_marketing_events_source_data>> sources;

    bool is_valid() const {
        return sources &&
               std::ranges::all_of(*sources, [](const auto& source) { return source.disabled_events.has_value(); });
    }
    RECORD_FIELDS(disabled_marketing_events_data, sources)
};

/// Gold for trying the sister game, by country code; "ALL" stands for every other country.
struct vorrinth_rewards_data {
    std::map<std::string, int> country;

    RECORD_FIELDS(vorrinth_rewards_data, country)
};

/// The threshold and the gold of each stage of the exchange's promotion.
struct okx_task_set {
    std::vector<int> Tasks;
    std::vector<int> Rewards;
    bool Available = false;
    bool Suspended = false;

    RECORD_FIELDS(okx_task_set, Tasks, Rewards, Available, Suspended)
};

struct okx_tasks_data {
    std::map<std::string, okx_task_set> okx_task;

    RECORD_FIELDS(okx_tasks_data, okx_task)
};

} // namespace orvanta

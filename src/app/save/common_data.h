/*
 * Describes the one record that holds the player's progress across worlds: currencies, tutorials,
 * offers, passes, events and counters. The default values are the state of a new player.
 * RECORD_FIELDS at the end decides what is stored, so a field missing there lives only in memory
 * and is back at its default after a load, which also happens at each change of world. Gold and
 * cryptocoins have methods of their own because other features listen for those changes. The other
 * fields are plain data, and a change to them lasts only once save, or a save of all documents,
 * has run.
 */
#pragma once

#include "foundation/data/record.h"

#include <cstdint>
#include <string>
#include <vector>

namespace orvanta {

/// The save document of everything that is not tied to one world. Times are Unix seconds of the game clock.
struct common_data {
    static constexpr int watched_ads_max_count = 40;
    /// The `tutorial_step` of a player whose first lessons are over; the profile and the friends wait for it.
    static constexpr int first_lessons_done_step = 6;

    // Serves only as a scope for the enum. A new kind has to be added both to the enum and to
    // ENUM_NAMES, which repeats the list.
    struct free_reward {
        enum class free_reward_type { crystals, quick_time_warps, power_crystals, big_event_energy };
        ENUM_NAMES(free_reward_type, crystals, quick_time_warps, power_crystals, big_event_energy)
    };
    // A record inside the record: it needs a field list of its own, as do the two structs below,
    // for its contents to be stored with the document.
    struct watched_ad_t {
        int type = 0;
        std::int64_t time = 0;

        RECORD_FIELDS(watched_ad_t, type, time)
    };
    struct marketing_t {
        std::vector<std::string> one_time_fired_event_ids;
        std::int64_t event_number_for_player = 0;
        int current_event_id = 0;
        std::int64_t event_start_day = 0;

        RECORD_FIELDS(marketing_t, one_time_fired_event_ids, event_number_for_player, current_event_id, event_start_day)
    };
    // One element of events_progresses. Both ranks begin at 1 while points, times and rewards
    // begin at 0, so a new entry already reads as first place before any result is in.
    struct event_progress {
        std::int64_t start_time = 0;
        std::int64_t end_time = 0;
        int world_index = 0;
        int latest_rank = 1;
        std::int64_t laters_points = 0;
        int fake_end_event_rank = 1;
        int max_rewards = 0;

        RECORD_FIELDS(event_progress, start_time, end_time, world_index, latest_rank, laters_points,
                      fake_end_event_rank, max_rewards)
    };

    // Storage. The paths are those of the files that older versions wrote.
    static common_data load(const std::string& legacy_file = path(false));
    // Writes the whole document under one key, so there is no way to store a single field.
    void save() const;
    // The same as save, because this document carries no time away that would have to be left
    // alone. It lets application::backup treat the three documents alike.
    void backup() const { save(); }
    // With prev set, the name of the backup copy; otherwise that of the main file.
    static std::string path(bool prev);
    static void erase();

    /// Pays when there is enough. All documents are saved at the end of the frame, with whatever the gold bought.
    [[nodiscard]] bool spend_gold(std::int64_t value);
    // These two do not save.
    void add_gold(std::int64_t value);
    // Sends on_cryptocoin_earned after the change. Raising cryptocoins directly would leave the
    // listeners uninformed.
    void add_cryptocoin(std::int64_t value);

    // True from application::events_start_index, 10, upwards; there is no upper limit.
    bool is_game_event() const;
    bool is_main_world() const { return world_index == 0; }
    // Asks the world document that is loaded now, not events_progresses. An end time of 0 means
    // that the world has no end, so the answer is false.
    bool has_game_event_finished() const;

    // Also selects the key under which application stores the loaded world. Changing it while
    // another world's document is in memory would make the next save overwrite the wrong world, so
    // application::change_world does it in the right order.
    int world_index = 0;
    /// The dollar price of everything ever bought; one entry makes the player a payer.
    std::vector<float> purchases;
    std::int64_t last_purchase_time = -1;

    // Tutorials; a flag is up until its tutorial has run.
    bool tutorial = true;
    // Lowered together with tutorial when a damaged save is replaced; the event and social flags
    // below stay up in that case.
    bool investors_tutorial = true;
    bool event_tutorial = true;
    bool social_tutorial = true;
    // Starts at -1, before step 0. Once tutorial is down, loading lifts any value below
    // first_lessons_done_step, so 5 becomes 6.
    int tutorial_step = -1;
    std::string tutorial_name = "start";
    bool first_ever_manager_bought = false;
    std::int64_t first_open_time = 0;

    // Currencies and free boosts
    std::int64_t quick_warps_available = 0;
    std::int64_t free_ad_warps_available = 0;
    std::int64_t free_speed_boost_time = 0;
    std::int64_t free_profit_boost_time = 0;
    // Spend through spend_gold, which refuses to go below zero, saves and tells the listeners.
    std::int64_t gold = 0;
    // Grows with each add_gold and is not lowered by spending: after adding 100 and spending 30,
    // gold has changed by 70 and this by 100.
    std::int64_t lifetime_gold = 0;
    std::int64_t cryptocoins = 0;
    std::int64_t megatokens = 0;

    // The free reward and the free gift
    std::int64_t free_reward_amount = 0;
    // The field shares its name with the enum, which is therefore reached through the free_reward
    // struct.
    free_reward::free_reward_type free_reward_type = free_reward::free_reward_type::crystals;
    std::int64_t free_reward_end_time_s = 0;    // this run only
    std::int64_t free_reward_unlock_time_s = 0; // this run only
    // Missing from RECORD_FIELDS on purpose, unlike the daily count below, which has to survive a
    // restart for a daily limit to hold.
    int used_free_reward_count_session = 0;     // this run only
    int used_free_reward_count_daily = 0;
    std::int64_t last_free_reward_usage_time_s = 0;
    std::int64_t free_reward_generated_count = 0;
    std::int64_t free_reward_opened_count = 0;
    float free_reward_remainder_timer = 0;
    std::int64_t free_gift_end_time_s = 0;

    // Items that wait to be used
    std::int64_t time_warps_1d = 0;
    std::int64_t time_warps_7d = 0;
    std::int64_t time_warps_14d = 0;
    std::int64_t permanent_multiplier_to_use_x3 = 0;
    std::int64_t permanent_multiplier_to_use_x12 = 0;
    std::int64_t permanent_multiplier_to_use_x27 = 0;
    std::int64_t num_speed_up_to_use = 0;
    std::int64_t last_enter_game_time = 0;

    // Offers
    std::int64_t offer_end_time = 0;
    // An offer is on while this is above 0. With the defaults, 1 here and version 1, a new player
    // gets "pack1" whether adaptive offers are on or off.
    std::int64_t offer_available = 1;
    std::int64_t offer_initial_count = 1;
    std::int64_t offer_version = 1;
    // -100 lies below -1, the lowest version in the adaptive list, so the default cannot be
    // mistaken for a version that was bought.
    std::int64_t max_offer_version_bought = -100;
    bool so_special_offer_showed = false;
    std::int64_t investors_offer_end_time = 0;
    std::int64_t investors_offer_available = 1;
    // Only 1 and 2 lead to a store id in current_investors_offer_name.
    std::int64_t investors_offer_version = 1;
    std::int64_t max_investors_offer_version_bought = -100;

    // Sessions, ads, worlds and claims
    std::int64_t reset_ads_day = 0;
    std::int64_t sessions_count = 0;
    std::vector<watched_ad_t> watched_ads;
    std::int64_t ad_watch_boost = 2;
    std::int64_t first_time_offer_end_time = 0;
    // Empty in a new document; application::initialize_save_data adds world 0 when it is absent.
    std::vector<int> unlocked_worlds;
    bool show_rate_app = true;
    std::int64_t available_free_investor_claims = 0;
    // Separate from the count of the same name in the world document, which is the one that
    // is_cross_promo_unlocked reads.
    std::int64_t num_investor_claims = 0;

    // Achievements
    bool ach_googol_energy = false;
    bool ach_googol_dark_energy = false;
    bool ach_dicillion_energy = false;
    bool ach_dicillion_dark_energy = false;
    bool ach_all_unlocked_w0 = false;
    bool ach_unlocked_w1 = false;
    bool ach_unlocked_w2 = false;
    bool ach_finish = false;
    bool ach_travel_10 = false;
    bool ach_travel_100 = false;
    bool w0_fnsh = false;
    bool w1_fnsh = false;
    bool w2_fnsh = false;

    // Passes and the free time warp
    std::int64_t ad_removal_pass_end_time = 0;
    std::int64_t vip_pass_end_time = 0;
    std::int64_t vip_pass_period_index = -1;
    std::int64_t vip_pass_duration_s = 0;
    std::int64_t vip_pass_reward_period_s = 0;
    std::int64_t vip_pass_gold_reward_per_period = 0;
    std::int64_t vip_pass_multiplier_one_time = 0;
    std::int64_t free_time_warp_ready_time = 0;
    bool free_time_warp_given = false;

    // Events, the ad time warp and the early offer
    marketing_t marketing;
    std::vector<event_progress> events_progresses;
    // -1 stands for none, the value of application::invalid_world_index. 0 would not do, since it
    // is the main world.
    int pending_event_world_index_to_reward = -1;
    std::int64_t ad_time_warp_reset_time = 0;
    std::int64_t ad_time_warps_remaining = 0;
    std::int64_t tutorial_basic_event_start_time = 0;
    int enter_event_index_shown = -1;
    bool is_early_offer_unlocked = false;
    bool is_early_offer_shown = false;

    // The upgrade and the investors bonus that ads pay for
    int used_ads_upgrade_count_daily = 0;
    // Not stored, so it begins at 0 with each load, while the daily and free counts around it are
    // kept.
    int used_ads_upgrade_count_session = 0; // this run only
    int used_ads_upgrade_count_free = 0;
    std::int64_t last_ads_upgrade_watch_usage_time_s = 0;
    std::int64_t last_ads_upgrade_free_usage_time_s = 0;
    // This and the next two fields are not stored either: a bonus that is running is forgotten
    // when the document is loaded again.
    std::int64_t ads_investors_bonus_end_time_s = 0;    // this run only
    std::int64_t ads_investors_bonus_unlock_time_s = 0; // this run only
    int used_ads_investors_bonus_count_session = 0;     // this run only
    int used_ads_investors_bonus_count_daily = 0;
    std::int64_t last_ads_investors_bonus_usage_time_s = 0;
    std::int64_t ads_investors_bonus_generated_count = 0;
    std::int64_t ads_investors_bonus_opened_count = 0;

    // The permanent no-ads pass
    int current_perm_no_ads_pass_stage_index = 0;
    std::int64_t current_perm_no_ads_pass_stage_start_time_s = 0;
    std::int64_t last_perm_no_ads_pass_shown_time_s = 0;
    bool is_perm_no_ads_pass_purchased = false;
    // Both multipliers are 0, not 1, until they are set; using them as a factor before that would
    // wipe out the result.
    double perm_no_ads_pass_speed_multiplier = 0;
    double perm_no_ads_pass_profit_multiplier = 0;

    // Counters for attribution
    std::int64_t all_businesses_unlock_loc1_event_count = 0;
    std::int64_t all_businesses_unlock_loc1_3_event_count = 0;
    std::int64_t all_businesses_unlock_loc_all_event_count = 0;

    // A new field has to be named here as well, or its value is lost without any error at the next
    // load. Only the fields marked as belonging to this run are left out.
    RECORD_FIELDS(common_data, world_index, purchases, last_purchase_time, tutorial, investors_tutorial, event_tutorial,
                  social_tutorial, tutorial_step, tutorial_name, first_ever_manager_bought, first_open_time,
                  quick_warps_available, free_ad_warps_available, free_speed_boost_time, free_profit_boost_time, gold,
                  lifetime_gold, cryptocoins, megatokens, free_reward_amount, free_reward_type,
                  used_free_reward_count_daily, last_free_reward_usage_time_s, free_reward_generated_count,
                  free_reward_opened_count, free_reward_remainder_timer, free_gift_end_time_s, time_warps_1d,
                  time_warps_7d, time_warps_14d, permanent_multiplier_to_use_x3, permanent_multiplier_to_use_x12,
                  permanent_multiplier_to_use_x27, num_speed_up_to_use, last_enter_game_time, offer_end_time,
                  offer_available, offer_initial_count, offer_version, max_offer_version_bought,
                  so_special_offer_showed, investors_offer_end_time, investors_offer_available, investors_offer_version,
                  max_investors_offer_version_bought, reset_ads_day, sessions_count, watched_ads, ad_watch_boost,
                  first_time_offer_end_time, unlocked_worlds, show_rate_app, available_free_investor_claims,
                  num_investor_claims, ach_googol_energy, ach_googol_dark_energy, ach_dicillion_energy,
                  ach_dicillion_dark_energy, ach_all_unlocked_w0, ach_unlocked_w1, ach_unlocked_w2, ach_finish,
                  ach_travel_10, ach_travel_100, w0_fnsh, w1_fnsh, w2_fnsh, ad_removal_pass_end_time, vip_pass_end_time,
                  vip_pass_period_index, vip_pass_duration_s, vip_pass_reward_period_s, vip_pass_gold_reward_per_period,
                  vip_pass_multiplier_one_time, free_time_warp_ready_time, free_time_warp_given, marketing,
                  events_progresses, pending_event_world_index_to_reward, ad_time_warp_reset_time,
                  ad_time_warps_remaining, tutorial_basic_event_start_time, enter_event_index_shown,
                  is_early_offer_unlocked, is_early_offer_shown, used_ads_upgrade_count_daily,
                  used_ads_upgrade_count_free, last_ads_upgrade_watch_usage_time_s, last_ads_upgrade_free_usage_time_s,
                  used_ads_investors_bonus_count_daily, last_ads_investors_bonus_usage_time_s,
                  ads_investors_bonus_generated_count, ads_investors_bonus_opened_count,
                  current_perm_no_ads_pass_stage_index, current_perm_no_ads_pass_stage_start_time_s,
                  last_perm_no_ads_pass_shown_time_s, is_perm_no_ads_pass_purchased, perm_no_ads_pass_speed_multiplier,
                  perm_no_ads_pass_profit_multiplier, all_businesses_unlock_loc1_event_count,
                  all_businesses_unlock_loc1_3_event_count, all_businesses_unlock_loc_all_event_count)
};

} // namespace orvanta

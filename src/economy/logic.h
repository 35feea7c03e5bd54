#pragma once

#include "app/save/common_data.h"
#include "app/save/world_data.h"
#include "economy/changes_notifier.h"
#include "economy/disaster_color_preset.h"
#include "economy/event_goal_system.h"
#include "economy/event_schedule.h"
#include "economy/level_offer.h"
#include "economy/shop_config.h"
#include "economy/world_tables.h"
#include "engine/clock.h"
#include "engine/lifetime.h"
#include "engine/task.h"
#include "foundation/reactive/stream.h"
#include "foundation/reactive/subscriptions.h"

#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace orvanta {

class config;
struct no_ads_pass_perm_stage_data;

/// The rules of the economy in the world that is loaded. The main screen makes one on entering a world and ticks it;
/// it also runs without any scene. It keeps nothing that lasts: progress lives in the save documents.
///
/// "Index" is a business index throughout, and times are Unix seconds of the network clock.
class logic : public engine::mortal, public world_tables {
public:
    using event_schedule_data = orvanta::event_schedule_data;
    using scheduled_event = orvanta::scheduled_event;
    using event_rank_reward = orvanta::event_rank_reward;
    using big_event_type = orvanta::big_event_type;
    using schedule = std::vector<scheduled_event>;

    static constexpr const char* c_upgrades_energy_changes_notifier_name = "upgrades_energy";
    /// A managed business with a shorter cycle earns continuously.
    static constexpr double c_small_duration = 0.45;
    static constexpr int c_main_world_count = 3;
    /// The end time of a special offer that waits until it is bought.
    static constexpr std::int64_t c_offer_without_end = std::numeric_limits<std::int64_t>::min();
    static constexpr double c_speed_boost = 2;

    /// What outlives a change of world, but not the run.
    struct run_state {
        bool m_allow_event_recreation_this_session = true;
        bool m_allow_investors_recreation_this_session = true;
        /// Each popup holds its flag up while it is open, so that its offer is not replaced under the player's finger.
        bool m_free_gift_blocks_renew = false;
        bool m_special_offer_blocks_renew = false;
        bool m_progressive_special_offer_blocks_renew = false;
        bool m_investors_offer_blocks_renew = false;
    };
    static run_state& this_run();

    /// The one that `application` holds; throws when there is none.
    static logic& current();

    /// What the rules read and what they ask of the run that they play in. A test fills it with its own documents and
    /// clock; a hook that is left empty does nothing and answers no.
    struct sources {
        world_data* world = nullptr;
        common_data* common = nullptr;
        config* settings = nullptr;
        /// The network clock.
        std::function<engine::date_time()> date_now;
        /// Game seconds of the frame that is being ticked.
        std::function<float()> frame_seconds;
        /// A frame of that many seconds has gone by: the clock moves on with it.
        std::function<void(float)> pass_frame;
        std::function<void()> save_all;
        /// Only the common document.
        std::function<void()> save_common;
        /// A developer's account is topped up on every frame.
        std::function<bool()> is_developer;
        /// The first change of world of this run has begun.
        std::function<bool()> is_world_changing;
        std::function<bool()> is_event_click_boost_active;

        /// The game's documents, settings, network clock and saving.
        static sources of_game();
    };

    /// Rules of the world in `given`, under these tables, that read nothing else of the game.
    logic(sources given, world_tables tables);

    world_data& world() const { return *m_sources.world; }
    common_data& common() const { return *m_sources.common; }
    config& settings() const { return *m_sources.settings; }
    engine::date_time date_now() const { return m_sources.date_now(); }
    /// Unix seconds of `date_now`.
    std::int64_t now() const;
    void save_all() const {
        if (m_sources.save_all)
            m_sources.save_all();
    }
    void save_common() const {
        if (m_sources.save_common)
            m_sources.save_common();
    }

    // Setting up: logic.cpp

    /// Makes the engine of the current world, hands it to `application` and takes it through `initialize`, then
    /// `new_game` or the set-up of a saved world, and the timers of the free rewards and passes.
    static logic& enter_world();
    /// Loads the current world's tables and pictures, and registers the badges and the listeners of the event goals.
    void initialize();
    /// Replaces the current world's document by a fresh one.
    void new_game();

    static disaster_color_preset load_color_preset(int world_index);
    double get_biggest_number() const { return m_biggest_number; }
    /// For translators: writes the localized names of all big numbers into the data folder.
    static void write_number_names_to_file();

    // Production and prices: logic_production.cpp

    /// Seconds of one cycle. Callers pass `get_effective_speed_multiplier`.
    double get_duration(int index, double speed_multiplier) const;
    bool is_small_duration(int index, double speed_multiplier) const;
    /// Of every business, whether it has a manager and a cycle that short, which pays in every frame: at once, from
    /// one look at what its milestones and upgrades were worked out from.
    std::vector<bool> flowing_businesses(double speed_multiplier) const;
    bool is_disaster_boosted(int index) const;
    void update_production_and_cost();
    void update_production_and_cost(int index, bool update_cost_only);
    /// As if exactly these boosts were running.
    void update_production_and_cost_advanced(std::vector<world_data::business_desc>& businesses, bool use_speed_boost,
                                             bool use_profit_boost, bool use_vip_pass) const;

    double get_effective_speed_multiplier() const;
    double get_effective_profit_multiplier() const;
    double get_additive_vip_permanent_multiplier() const;
    double get_speed_up_multiplier() const;
    double get_current_event_click_boost_multiplier() const;
    double get_nerf_multiplier() const;
    /// Extra production for each unit of dark energy: 0.02 at first.
    double get_dark_energy_percentage_profit() const;

    int get_levels_count_for_cost_calculating(int index) const;
    /// The price of the next `count` levels.
    double get_price_of_upgrade(double coefficient, double base_price, int index, int count) const;
    /// The same with the business's own coefficient and discounts.
    double get_price_of_upgrade(int index, int count) const;
    double get_max_upgrades_available(double coefficient, double base_price, int index) const;
    double get_max_upgrades_available_by_cash(double coefficient, double base_price, int index, double cash) const;
    /// The levels that the upgrade mode asks for, before the cap.
    int get_num_upgrades(int index, int level) const;
    /// The levels that one press of the upgrade button asks for, never past the cap.
    int get_levels_to_buy(int index) const;
    /// What the row shows and a press of it buys: the levels of the buy mode, never past the cap, or a single one when
    /// max affords none or a business that is not owned cannot afford the batch. At the cap: its cost, and nothing.
    level_offer tap_offer(int index) const;
    /// The same, as the rows ask for it in every frame: worked out again only when what it is worked out from changes.
    level_offer shown_offer(int index) const;
    /// A count that does not fit 32 bits becomes the largest that does.
    static int to_level_count(double count);

    void fix_numbers();
    void clamp_accumulations();
    static double clamp_nigatives(double value) { return value < 0 ? 0 : value; }

    // Milestones: logic_milestones.cpp

    bool is_unlimited_level_allowed() const;
    int get_max_level(int index) const;
    bool is_maximum_energy_level(int index, int level) const;
    int get_prev(int index, int level) const;
    /// The first milestone above `level`, or the last one.
    const level_t& get_next_level(int index, int level) const;
    int get_next(int index, int level) const;
    double get_unlock_multiplier(int index, int level) const;

    /// The last group milestone reached, and the first that is open; null when there is none.
    const all_levels_reward* get_the_reward_all_disasters_achieved() const;
    const all_levels_reward* get_group_milestone() const;
    bool is_all_group_rewards_achieved() const;
    int get_number_of_goals_reached() const;
    int get_total_unlocks_reached_in_current_world() const;
    int get_minimum_business_level_in_current_world() const;

    double get_accumulated_levels_multiplier(int index, bool speed, bool profit) const;
    double get_accumulated_all_levels_multiplier_for_affected_disaster(bool speed, bool profit, int index) const;
    double get_accumulated_all_levels_multiplier_affecting_all_businesses(bool speed, bool profit) const;
    /// Drops the milestone and upgrade products and the upgrades left to buy, which are otherwise worked out again
    /// only when the levels or the upgrades bought change. Call it after replacing the tables.
    void forget_multipliers() const {
        m_multipliers.filled = false;
        m_shown_offers.clear();
    }

    // Upgrades and crystals: logic_upgrades.cpp

    double get_accumulated_upgrades_multiplier(int index) const;
    /// Percent of extra production for each unit of dark energy.
    double get_accumulated_dark_energy_effectiveness() const;
    int get_accumulated_additional_energy_levels_from_de_upgrades(int index) const;
    int get_num_energy_upgrades_available() const;
    int get_num_dark_energy_upgrades_available(double less_then_price = std::numeric_limits<double>::infinity()) const;
    bool has_upgrades_available(bool show_dark_energy_as_well) const;
    static bool is_upgrade_bought(bool is_dark_energy, int upgrade_id);
    static bool is_upgrade_bought(const world_data& world, bool is_dark_energy, int upgrade_id);
    /// Pays for an upgrade that the caller has added to `activated_upgrades`.
    void on_money_upgrade_bought(const upgrade_data& upgrade);

    double get_crystals_upgrade_multiplier(int index, bool use_decimal) const;
    double get_reality_crystals_upgrade_multiplier(int index, bool use_decimal) const;
    double get_power_crystals_upgrade_multiplier(bool use_decimal) const;
    double get_next_power_crystals_upgrade_multiplier(bool use_decimal) const;
    bool is_all_disasters_used_reality_crystal() const;
    bool is_all_disasters_fully_upgraded_with_crystals() const;
    /// In power crystals; nothing once all three are bought.
    std::optional<std::int64_t> get_next_super_upgrade_price() const;

    // Buying: logic_buying.cpp

    /// Each returns whether anything happened.
    bool run(int index);
    bool activate(int index);
    bool upgrade(int index);
    void upgrade_num(int index, int num_upgrades, bool is_free_upgrade);

    /// What a row of the upgrades or managers window does to the documents: checks the price, pays and takes effect.
    /// They advance the big-event tasks and ask for a save; sounds, confirmations, attribution and avatars are the
    /// window's. False when it is too dear or already owned.
    bool buy_energy_upgrade(int upgrade_id);
    bool buy_dark_energy_upgrade(int upgrade_id);
    bool hire_villain(const villain& manager);
    bool hire_mega_discount_villain(const villain& manager);
    bool hire_small_discount_villain(const villain& manager);
    bool hire_fast_activate_villain();

    bool has_any_villain() const;
    bool has_villain(int villain_index) const;
    bool has_managers_available() const;
    void on_villain_bought(const villain& manager);

    bool is_speed_boost_available() const;
    bool is_profit_boost_available() const;
    static bool is_speed_boost_available_in_world_by_index(int world_index) { return world_index == 0; }
    static bool is_profit_boost_available_in_world_by_index(int /*world_index*/) { return true; }
    static bool is_vip_multiplier_available_in_world_by_index(int world_index) { return world_index == 0; }
    void on_disaster_boosted(int index, std::int64_t duration_in_sec);
    void on_profit_boosted(bool used_ads, std::int64_t seconds_to_add);
    void on_speed_boosted();

    // Prestige, game over and worlds: logic_prestige.cpp

    double get_dark_energy_multiplier() const;
    /// What a prestige would give now.
    double get_dark_energy() const;
    /// Whether the investors that a claim would bring now at least double what the investors add to the profits.
    bool would_claim_double_profits() const;
    double calculate_investors_by_money(double money) const;
    void reset(double additional_dark_energy, bool keep_progress);
    bool is_game_over() const;
    std::int64_t get_game_over_crystals() const;
    void reset_from_settings(bool from_game_over);
    void on_reset_on_stuck();

    double get_second_world_price_in_energy() const;
    std::int64_t get_third_world_price_in_power_crystals() const;
    bool is_world_unlocked(int world_index) const;
    bool is_world_available_to_unlock(int world_index) const;
    bool is_any_world_available_to_unlock() const;
    bool is_new_world_available() const { return false; }
    void unlock_world(int world_index);
    /// In main worlds only.
    double get_price_of_power_crystals_to_create(std::int64_t count) const;
    void check_achievements();

    // The frame: logic_tick.cpp

    void core_tick();
    void on_lost_focus();
    void on_focus_restored();
    /// Holds the player on the no-connection popup while there is none; takes at least a frame.
    static engine::task<> wait_internet();
    engine::task<> wait_internet_loop();

    // Income: logic_income.cpp

    /// Lets the businesses work through one frame of that length.
    void produce(double seconds);
    /// Adds income to the world's sums, tells the listeners and asks for a save. Time warps pay through this.
    void earn(double amount);
    /// What the running businesses earn in that time under exactly these boosts. With `apply_calculations` a business
    /// without a manager also ends its cycle, and each one's total grows.
    double tick_seconds_advanced(double duration_in_seconds, bool use_speed_boost, bool use_profit_boost,
                                 bool use_vip_pass, bool apply_calculations);
    /// The worth of a time warp.
    double get_energy_after_time(double time_diff, double time_with_profit_boost = 0,
                                 double time_with_speed_boost = 0) const;
    bool is_any_business_has_manager_and_active() const;
    bool can_any_business_make_profit() const;

    // The free reward, the investors bonus and the upgrade for an ad: logic_ad_rewards.cpp

    bool is_free_reward_available() const;
    bool is_legacy_free_reward_available() const;
    void update_free_reward_availability();
    void initialize_free_reward();
    void update_free_reward_unlock_time_after_new_world_loaded();
    void update_free_reward_unlock_time_after_villain_bought(int villain_index);
    bool can_free_reward_be_generated() const;
    bool can_big_event_free_reward_be_generated() const;
    std::pair<common_data::free_reward::free_reward_type, std::int64_t> generate_random_free_reward() const;
    bool has_generated_free_reward() const;
    void consume_free_reward_usage();
    void decline_free_reward_usage();

    bool is_ads_investors_bonus_available() const;
    void update_ads_investors_bonus_availability();
    void initialize_ads_investors_bonus();
    void update_ads_investors_bonus_unlock_time_after_new_world_loaded();
    void update_ads_investors_bonus_unlock_time_after_villain_bought(int villain_index);
    bool can_ads_investors_bonus_be_generated() const;
    bool has_generated_ads_investors_bonus() const;
    /// Pays the bonus and returns it.
    double consume_ads_investors_bonus_usage();
    void decline_ads_investors_bonus_usage();

    bool is_ads_upgrade_available() const;
    void update_ads_upgrade_availability();
    bool can_ads_upgrade_be_generated();
    bool is_ads_upgrade_watch_state_available() const;
    /// Sets the price in gold, or -1.
    bool can_ads_upgrade_be_bought_for_hard_currency(int& price_in_hard_currency) const;
    void consume_ads_upgrade_watch_use();
    void consume_ads_upgrade_free_use();
    void reset_ads_upgrade_cached_data();

    // Passes: logic_passes.cpp. The static ones need no world to be loaded.

    static bool is_ad_removal_pass_active();
    static bool is_vip_pass_active();
    static bool is_permanent_no_ads_pass_active();
    /// Either of the two passes that stand in for watching an ad.
    static bool has_no_ads_pass();
    static bool is_user_payer();
    /// The same, of that common document at that time.
    static bool is_ad_removal_pass_active(const common_data& common, std::int64_t now);
    static bool is_vip_pass_active(const common_data& common, std::int64_t now);
    static bool is_permanent_no_ads_pass_active(const common_data& common);
    static bool has_no_ads_pass(const common_data& common, std::int64_t now);
    static bool is_user_payer(const common_data& common);
    static bool are_interstitial_ads_disabled();
    static void apply_ad_removal_pass_to_all_worlds(std::int64_t current_time, std::int64_t ad_removal_pass_end_time);
    static void apply_ad_removal_pass_to_world(world_data& world, int world_index, std::int64_t current_time,
                                               std::int64_t ad_removal_pass_end_time);
    void apply_permanent_no_ads_pass();

    bool is_permanent_no_ads_pass_feature_enabled() const;
    bool is_permanent_no_ads_pass_available() const;
    bool has_permanent_no_ads_pass_cycle_started() const;
    bool is_permanent_no_ads_pass_offer_visible() const;
    bool can_permanent_no_ads_pass_be_shown() const;
    int get_current_permanent_no_ads_pass_stage_index() const;
    const no_ads_pass_perm_stage_data& get_current_permanent_no_ads_pass_stage() const;
    std::int64_t get_current_permanent_no_ads_pass_stage_end_time() const;
    bool is_current_permanent_no_ads_pass_stage_expired() const;
    void move_to_next_permanent_no_ads_pass_stage(std::int64_t next_stage_start_time);
    void start_permanent_no_ads_pass_cycle_if_needed();
    void mark_permanent_no_ads_pass_as_shown();
    void initialize_permanent_no_ads_pass();
    void initialize_and_show_permanent_no_ads_pass_if_needed();
    void update_permanent_no_ads_pass_stage_after_offline();
    void update_permanent_no_ads_pass_stage_online();
    void update_permanent_no_ads_pass_offer_visibility();

    // Offers and the shop's timers: logic_offers.cpp

    void on_purchase(const purchase_item& purchased_item, bool is_restored);
    bool is_legacy_special_offers_logic_active() const;
    bool is_special_offer_running() const;
    bool is_investors_offer_running() const;
    void initalize_special_offerst_start_state();

    bool show_ad_time_warp_in_shop() const;
    bool show_free_gift_time_warp_in_shop() const;
    bool use_special_ad_time_warp_for_payers() const;
    bool is_ad_time_warp_available() const;
    bool is_free_gift_time_warp_available() const;

    /// In the order in which they are shown.
    std::vector<shop_config::offer_pack_data> get_available_event_offers() const;
    std::optional<shop_config::offer_pack_data> get_top_available_event_offer() const;
    bool is_event_offer_available_to_purchase(purchase_item::product product) const;

    // The event calendar: logic_schedule.cpp

    /// The core events from a week before that date to a week after it.
    schedule build_events_schedule_around_date(engine::date_time date) const;
    static std::optional<scheduled_event> get_previous_event(engine::date_time time, const schedule& events);
    static std::optional<scheduled_event> get_current_event(engine::date_time time, const schedule& events);
    static std::optional<scheduled_event> get_future_event(engine::date_time time, const schedule& events);
    /// The core event that is running now.
    std::optional<scheduled_event> get_current_event() const;
    std::string get_time_till_event_end_as_string() const;
    static std::string event_index_to_name(int world_index);
    static int event_name_to_index(std::string_view name);
    static int get_tier_by_rank(int rank_1_to_100);

    /// Empty while both minigames are switched off. The times are in seconds, and -1 when there is no such event.
    static const std::vector<event_schedule_data>& m_big_events_schedule();
    static double get_big_event_time_left_sec(engine::date_time time);
    static double get_big_event_time_to_start(engine::date_time time);
    static std::int64_t get_big_event_start_time(engine::date_time time);
    static bool is_big_event_active(engine::date_time time);
    static big_event_type get_active_big_event_type();
    static big_event_type get_scheduled_big_event_type_to_announce();
    static big_event_type get_available_big_event_type(big_event_type scheduled);
    static big_event_type get_fallback_big_event_type(big_event_type type);
    static big_event_type get_big_event_type_from_string(std::string_view name);
    static bool is_big_event_enabled(big_event_type type);
    static bool is_big_event_in_schedule(big_event_type type);

    // Tutorials and event worlds: logic_events.cpp

    static bool is_starting_tutorial_finished();
    static bool is_starting_tutorial_finished(const common_data& common);
    void on_starting_tutorial_finished();
    static bool is_basic_tutorial_event_started();
    static bool is_basic_tutorial_event_finished();
    /// Reads world 0 from the store.
    static bool is_tutorial_event_unlocked_SLOW_IMPL();
    /// Null for an event that the player has never entered.
    static common_data::event_progress* find_event_progress(int world_index);
    static bool has_event_progress(int world_index);
    static bool is_tutorial_event_ever_entered();
    static bool is_tutorial_event_skipped();

    void initalize_event_goal_system();
    void first_time_initialize_goals_and_rewards();
    void fill_event_goal_rewards_from_config();
    void refresh_event_goals();
    static event_goal generate_event_enter_event_goal();
    /// 1 on the first day; 0 outside event worlds.
    int get_current_event_day() const;
    void update_event_leaderboard_rank_SLOW();
    void on_event_points_chanched();

    // What others listen to.

    stream<double> m_on_money_spent_stream;
    stream<double> m_on_money_earn_stream;
    stream<double> m_on_invetors_earn_stream;
    stream<float> m_on_purchase_stream;
    empty_stream m_on_ad_wached_stream;
    empty_stream m_on_ad_removal_pass_ended;
    empty_stream m_on_vip_pass_ended;
    empty_stream m_on_permanent_no_ads_pass_stage_changed;
    empty_stream m_on_permanent_no_ads_pass_offer_visibility_changed;
    changes_notifier m_changes_notifier;

    // What windows set.

    bool m_is_purchasing = false;
    bool m_is_showing_post_offline_rewards = false;
    /// Holds the economy still.
    bool m_paused = false;
    /// Has the documents saved within a second. Set it after a change that is not saved at once.
    bool m_need_save = false;

    // What windows read.

    /// The first tick is done, and with it the payment for the time away.
    bool m_ticked = false;
    double m_biggest_number = 1e307;
    double m_start_dark_energy_effectiveness = 2;
    bool m_is_free_reward_available = false;
    bool m_is_ads_investors_bonus_available = false;
    bool m_is_ads_upgrade_available = false;
    bool m_can_ads_upgrade_be_generated = false;
    int m_cheapest_available_upgrade_index = -1;
    double m_cheapest_available_upgrade_price = std::numeric_limits<double>::max();
    double m_ads_upgrade_insufficient_energy_amount = 0;

    disaster_color_preset m_world_color_preset;
    std::string m_main_current_sprite;
    std::string m_main_current_congrats_sprite;
    std::string m_avatar_sprite;
    std::string m_background_sprite;
    std::string m_join_event_banner_sprite;
    std::string m_click_boost_sprite;

    // Event worlds only.

    std::string m_leaderboard_avatar_sprite;
    std::string m_event_welcome_sprite;
    std::optional<shop_config> m_event_shop_config;
    std::vector<event_goal_reward> m_event_goal_rewards;
    double m_event_click_boost_multiplier = 1;
    std::int64_t m_event_click_boost_cooldown_s = 0;
    std::int64_t m_event_click_boost_duration_s = 0;
    event_goal_system m_event_goal_system;

private:
    /// What a hook that is left empty answers.
    static bool ask(const std::function<bool()>& question) { return question && question(); }

    sources m_sources;

    /// The products of the milestones reached and the upgrades bought, with what they were worked out from.
    struct multiplier_cache {
        bool filled = false;
        std::vector<std::pair<int, bool>> businesses;
        std::vector<int> upgrades;
        std::vector<int> investor_upgrades;
        double start_dark_energy_effectiveness = 0;

        /// By business: its own milestones and the group milestones that name it, for speed and for profit.
        std::vector<std::array<double, 2>> own_milestones;
        std::vector<std::array<double, 2>> group_milestones;
        std::array<double, 2> every_business_milestones{1, 1};
        std::vector<double> upgrade_products;
        std::vector<int> extra_levels;
        double dark_energy_effectiveness = 0;
        /// The prices and ids of the upgrades not bought yet, cheapest first, in energy and in dark energy: the badges
        /// count those within reach in every frame.
        std::vector<std::pair<double, int>> unbought_upgrades;
        std::vector<std::pair<double, int>> unbought_investor_upgrades;

        bool is_for(const world_data& world, double start_effectiveness) const;
        static double part_of(const std::array<double, 2>& parts, bool speed, bool profit) {
            return (speed ? parts[0] : 1) * (profit ? parts[1] : 1);
        }
        /// A business's own and group milestones; 1 for one that is not owned.
        double levels(int index, bool speed, bool profit) const;
        double every_business(bool speed, bool profit) const {
            return part_of(every_business_milestones, speed, profit);
        }
        int extra_levels_of(int index) const {
            return index >= 0 && index < std::ssize(extra_levels) ? extra_levels[index] : 0;
        }
    };
    const multiplier_cache& multipliers() const;
    void work_out_milestone_multipliers(multiplier_cache& cache) const;
    void work_out_upgrade_multipliers(multiplier_cache& cache) const;
    double duration_with(const multiplier_cache& cache, int index, double speed_multiplier) const;

    /// The boosts under which production is worked out.
    struct boosts {
        double speed = 0;
        double profit = 0;
        double vip = 0;
    };
    /// When the boosts end, as it stood before this frame let any of them run out.
    struct boost_ends {
        std::int64_t speed = 0;
        std::int64_t profit = 0;
        std::int64_t vip = 0;
    };

    void announce_schedule();
    void load_event_tables();
    void register_badges();
    int count_energy_upgrades_for_badge();
    void feed_event_goals();
    void top_up_event_goals();

    int get_levels_left(int index) const;
    boosts running_boosts() const;
    /// The main screen's frame works out every business, so the products are looked up once for all of them.
    void update_production(world_data::business_desc& business, int index, const boosts& active,
                           const multiplier_cache& cache) const;
    void update_cost(world_data::business_desc& business, int index, const multiplier_cache& cache) const;
    int paid_levels(const multiplier_cache& cache, int index) const;
    void add_income(double amount);
    void pay_time_away(const boost_ends& ends);
    double get_offline_earnings(std::int64_t left_at, std::int64_t back_at, const boost_ends& ends);

    /// Takes `count` levels, which the caller has checked, for that price.
    void buy_levels(int index, int count, double price);
    void spend_energy(double price);
    void spend_dark_energy(double price);
    reward_collection reach_milestones(int index, int old_level, int old_group_count);
    void unlock_offers(int index);
    void mark_game_over();
    void reset_progress();
    void refresh_after_reset();
    void open_investors_offer_if_due();

    void save_if_due(float seconds);
    void refill_daily_boosts();
    void draw_business_boosts();
    void expire_boosts();
    void tick_passes();
    void tick_ad_rewards();
    void reset_daily_ad_counters();
    void tick_special_offer();
    engine::task<> resume_after_time_sync();

    std::vector<event_schedule_data> m_looped_events_schedule;
    subscriptions m_session_subscriptions;
    bool m_was_permanent_no_ads_pass_offer_visible = false;
    bool m_can_tick = true;
    engine::flow m_resuming;
    float m_backup_timer = 0;
    mutable multiplier_cache m_multipliers;

    /// What a business's offer was worked out from: its money only where the buy mode makes the levels depend on it,
    /// and beside it the investor upgrades bought, which give levels for nothing.
    struct offer_inputs {
        double money = 0;
        int level = 0;
        bool active = false;
        bool cheaper = false;
        bool a_little_cheaper = false;
        double initial_cost = 0;
        double coefficient = 0;
        double cost = 0;
        int world_index = 0;
        world_data::upgrade_type_t mode = world_data::upgrade_type_t::x1;
        bool unlimited = false;

        bool operator==(const offer_inputs&) const = default;
    };
    offer_inputs inputs_of_offer(int index) const;
    struct shown_offer_t {
        offer_inputs inputs;
        std::vector<int> investor_upgrades;
        level_offer offer;
    };
    /// By business, the offer last shown and what it was worked out from.
    mutable std::vector<std::optional<shown_offer_t>> m_shown_offers;
};

} // namespace orvanta

#pragma once

#include "app/config/big_event_settings.h"
#include "engine/lifetime.h"
#include "events/big/big_event_kinds.h"
#include "events/big/big_event_provider_interfaces.h"
#include "events/big/big_event_round_schedule.h"
#include "foundation/ui/reward_collection.h"
#include "platform/preferences.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvanta {

/// One item of a reward set as it was credited.
struct granted_item {
    std::string item_id;
    std::int64_t amount = 0;

    bool operator==(const granted_item&) const = default;
};

/// What a reward set gave. All of it is credited and saved before any popup shows it, so the popups only show.
struct reward_set_outcome {
    /// False when nothing changed: no reward due, a limit reached, gold short, no such pack.
    bool granted = false;
    /// The round's own items ("energy", the event's chip) in the set's order: one prize popup each, first.
    std::vector<granted_item> event_items;
    /// Then the game's reward popup, which shows these at once.
    reward_collection game_items;
    /// Every item as credited, in the set's order, for attribution.
    std::vector<granted_item> all_items;
    /// Event energy that the cap left no room for.
    std::int64_t energy_not_fitted = 0;
    /// Said to the player after the popups, as the energy that could not fit.
    std::string notice;
    /// The round had ended when it was paid: these event items wait for the event's next round.
    std::vector<granted_item> waiting_items;
};

namespace data {
struct reward_info;
}

/// What a round reads and writes outside itself, as the live game hands it over: a test hands its own.
struct big_event_round_sources {
    /// What configuration says of the event now.
    std::function<big_event_settings()> settings;
    /// Unix seconds of the network clock.
    std::function<std::int64_t()> now;
    /// The wallet: credits the game's own goods of a payout to the game's documents, and tells what it credited.
    std::function<reward_collection(const std::vector<data::reward_info>&)> credit;
    /// Pays gold from the wallet for a pack that costs gold; false, taking nothing, when there is not enough.
    std::function<bool(std::int64_t)> spend_gold;
    /// The event's reports to attribution.
    std::shared_ptr<const big_event_round_reports> reports;
    /// Reports to attribution the game's goods that a play paid (gold, crypto coins, express time warps, by their
    /// item ids) with the balance that the game's documents then hold. The play's action group and object name.
    std::function<void(std::string_view, std::int64_t, const std::string&, const std::string&)> report_goods;
    /// Where the round is saved, read and deleted under its kind's key.
    std::function<platform::preferences_store&()> store;
    /// The game's schedule of big events.
    std::shared_ptr<big_event_round_schedule> schedule;
    /// The player has paid.
    std::function<bool()> is_payer;
    /// The event world that the player is in, if any: a new round belongs to it.
    std::function<std::optional<int>()> event_world;
    /// The payer's pack 4 takes the place of the usual one: the player has paid, and configuration says so.
    std::function<bool()> offers_payer_pack_4;
    /// The prices of the player's purchases, oldest first.
    std::function<std::vector<float>()> purchases;
    /// Unix seconds of the player's last purchase; 0 for none.
    std::function<std::int64_t()> last_purchase_time;
    /// "5 spins", "5 dice": an amount of the event's energy, as the player reads it.
    std::function<std::string(std::int64_t)> energy_text;
    /// Takes back a store sheet still up for the product.
    std::function<void(const std::string&)> withdraw_store_sheet;
    /// A build for developers: the round logs how it draws each play.
    std::function<bool()> developer_build;

    /// The live game's: its configuration, network clock, reward mediator, preferences, big events' schedule,
    /// purchases, store and the kind's reports.
    static big_event_round_sources of_game(const big_event_kind& kind);
};

/// The logic of one round of a big event, which the slot and dice providers build on. It answers the shared
/// windows and popups through the provider interfaces, and it alone writes the round.
///
/// - round timing, offers availability, trigger offer and checkout booster
/// - shop limits, tasks and milestones, and the reward sets that pay them
/// - the dirty flag that has a changed round saved at the end of the frame

class big_event_data_provider_base : public i_big_event_data_provider, public i_leaderboard_round_provider {
public:
    using big_event_type = big_events_api::big_event_type;

    static constexpr std::int64_t c_reset_shop_limits_utc_hours = 12;

    ~big_event_data_provider_base() override;

    // What each event answers
    virtual big_event_state_base& base_state() = 0;
    virtual const big_event_state_base& base_state() const = 0;
    /// Writes the round now. Nothing for a round that is shown only or has been erased.
    void save_state() override = 0;

    // The kind
    const big_event_kind& kind() const { return m_kind; }
    big_event_type event_type() const { return m_kind.type; }
    /// What configuration says of the event now.
    big_event_settings event_settings() const;
    std::int64_t min_event_time_left_to_enable_cycle_s() const override;
    std::string event_chip_item_id() const { return m_kind.names.chip_item_id; }
    std::string payer_pack_4_id() const { return m_kind.names.payer_pack_4_id; }
    std::string non_payer_pack_4_id() const { return m_kind.names.non_payer_pack_4_id; }
    std::string c_shop_pack_id_prefix() const { return m_kind.names.shop_pack_id_prefix; }
    std::string get_shop_ads_pack_id() const override { return m_kind.names.shop_ads_pack_id; }
    std::string get_event_action_group() const override { return m_kind.names.action_group; }
    std::string text_prefix() const override { return m_kind.names.text_prefix; }
    std::string energy_counted_key() const override { return m_kind.energy_counted_key; }
    std::string get_checkout_booster_offer_shop_banner_localization_id() const override {
        return m_kind.names.coupon_banner_key;
    }
    std::string get_checkout_booster_offer_title_localization_id() const override {
        return m_kind.names.coupon_title_key;
    }
    const slot_trigger_offer_params* get_trigger_offer_data() const;
    const slot_checkout_booster_params* get_checkout_booster_data() const;
    const slot_leaderboard_params* get_leaderboard_data() const override;
    const std::vector<slot_shop_pack>& get_shop_data_with_all_optional_packs() const override;
    const std::vector<slot_event_reward_param>& get_rewards_data() const override;
    const ordered_map<slot_task_config>& get_tasks_data() const override;
    /// The payer tables are played: the round holds bought energy and configuration allows them. Never for a round
    /// that is shown only.
    bool uses_payer_tables() const;

    // Energy and chips. None of these saves.
    /// The most event energy that the round holds.
    virtual std::int64_t energy_cap() const = 0;
    /// Adds event energy within 0 and the event's cap; bought energy counts apart, within the same bounds.
    void add_energy(std::int64_t delta, item_source source);
    /// Adds event chips, the round's score, within 0 and the largest count.
    void add_event_chips(std::int64_t delta);
    /// The round's chips: milestone progress and leaderboard score.
    int current_chips() const override { return base_state().chips(); }

    // The round
    /// The constructor created the round.
    bool is_new() const { return m_is_new; }
    /// It may be played and saved: neither shown only (outside a round) nor erased.
    bool is_live() const { return !m_is_display_only && !m_is_erased; }
    /// Deletes the saved round; this one is not saved again.
    void erase_state();
    /// The first opening of the event window in the round: marks it and saves.
    void mark_event_window_opened();
    /// The tutorial's scripts decide the next outcomes while they last.
    bool allow_predefined_rolls() const { return m_allow_predefined_rolls; }
    void set_allow_predefined_rolls(bool allowed) { m_allow_predefined_rolls = allowed; }
    std::int64_t round_start_time() const override { return base_state().start_time; }
    std::int64_t round_duration_sec() const override { return base_state().duration_sec(); }
    bool event_window_opened() const { return base_state().event_window_opened; }
    /// Its time has run out: its shop and offers sell nothing more.
    bool has_round_ended() const;
    int assigned_event_world_id() const override { return base_state().assigned_event_world_id; }
    bool event_task_suspended() const override { return base_state().event_task_suspended(); }
    /// The round changed; it is saved at the end of the frame.
    void mark_dirty() { m_is_dirty = true; }
    /// A spin or reward set is being credited: the round must not be dropped under it, even if it ends meanwhile.
    bool is_in_transaction() const { return m_transactions > 0; }
    bool is_dirty() const { return m_is_dirty; }
    /// Saves the round when it changed since the last save.
    void save_if_dirty();
    /// Applies the schedule's duration at network time and saves when it changed.
    void apply_schedule_duration_to_state();
    void mark_enter_banner_shown(bool shown);

    // Offers
    void ensure_offers_cycle_decided();
    void ensure_offers_availability_decided();
    bool are_offers_enabled_this_cycle();
    bool is_trigger_offer_generation_window_open(const slot_trigger_offer_params& params);
    /// 0 for a player who never paid, then 1 to 5 by the last price paid.
    static int select_trigger_offer_tier_index(const std::vector<float>& purchase_prices);
    trigger_offer_result try_trigger_offer() override;
    const slot_shop_pack* get_active_trigger_offer_pack() override;
    std::int64_t get_trigger_offer_time_left_sec() const override;
    void update_trigger_offer_expiry() override;
    void confirm_trigger_offer_purchase() override;
    bool is_checkout_booster_active() override;
    std::int64_t get_checkout_booster_time_left_sec() const override;
    float get_checkout_booster_multiplier() override;
    bool is_checkout_booster_auto_show_available() override;
    bool try_consume_checkout_booster_auto_show() override;

    // Shop
    bool should_use_payer_shop_pack() const { return base_state().should_use_payer_shop_pack; }
    void set_should_use_payer_shop_pack(bool value) { base_state().should_use_payer_shop_pack = value; }
    bool should_use_payer_pack_4();
    void try_unlock_payer_shop_pack();
    /// 12:00 UTC of today, or of yesterday before it.
    static std::int64_t get_last_shop_reset_time(std::int64_t now);
    /// In the same shop day, which runs from 12:00 UTC to 12:00 UTC.
    static bool is_same_day(std::int64_t time_1_seconds, std::int64_t time_2);
    /// In a later shop day than `than`; a time before it is in no later day, however far back the clock went.
    static bool is_later_day(std::int64_t time, std::int64_t than);
    std::vector<slot_shop_pack> get_shop_data() override;
    bool is_shop_pack_excluded(std::string_view pack_id) override;
    std::string get_shop_item_localization_key(std::string_view item_id) const override;
    void increment_shop_item_purchase(std::string_view item_id) override;
    int shop_item_purchase_count(std::string_view item_id) const override;
    int shop_item_today_purchases_count(std::string_view item_id) const override;
    /// Null when the shop has no such pack.
    const slot_shop_pack* find_shop_pack(std::string_view pack_id) const;
    /// Within the pack's daily and round limits.
    bool can_buy_shop_pack(const slot_shop_pack& pack) const;

    // Tasks
    std::string get_task_name_localization_key(std::string_view task_id) const override;
    slot_task_status get_task_status(std::string_view task_id) const override;
    bool inc_task_progress(std::string_view task_id, std::int64_t delta) override;
    /// Adds to a task and tells attribution of the levels that it reached, and the windows unless `tell_windows` is
    /// off. Does not save.
    void advance_task(std::string_view task_id, std::int64_t delta, bool tell_windows = true);
    int gather_next_task_reward(std::string_view task_id) override;
    /// The task rewards that the round has paid so far.
    int task_rewards_gathered() const;
    /// Levels (from 1) whose threshold lies above `old_task_value` and within the count now, in order.
    std::vector<int> get_reached_task_levels(std::string_view task_id, std::int64_t old_task_value) const;

    // Milestones and badges
    int next_reward_index() const override { return base_state().last_clamed_reward_index + 1; }
    int last_claimed_reward_index() const override { return base_state().last_clamed_reward_index; }
    int get_chip_target_threshold_index(std::int64_t chips) const override;
    std::string get_energy_item_id() const override { return "energy"; }
    bool is_energy_item(std::string_view item_id) const override;
    bool show_event_notification();
    bool has_uncollected_milestone_rewards() const;
    bool show_tasks_notification() const;
    bool show_shop_notification();

    // Reward sets. Each credits the whole set to the round and the game's documents and saves both in this frame;
    // the popups then show the outcome. A refused one changes nothing.
    /// The next milestone, when the chips reach it.
    reward_set_outcome claim_next_milestone_reward();
    /// The energy of the task's next level, when it is reached.
    reward_set_outcome claim_task_reward(std::string_view task_id);
    /// A pack of type "free", "ads" (after its ad, or in place of it with a pass) or "hard" (paid here in gold).
    /// Store packs come through `grant_store_pack`.
    reward_set_outcome buy_shop_pack(std::string_view pack_id);
    /// A store pack or trigger offer whose purchase is being confirmed. The booster multiplies a shop pack's energy;
    /// a trigger offer ends the offer. Saved with the purchase.
    reward_set_outcome grant_store_pack(const slot_shop_pack& pack, bool is_trigger_offer);
    /// Credits `rewards` as they stand, and saves.
    reward_set_outcome grant_reward_set(const reward_amounts& rewards, item_source source);
    /// What a set would give after the booster, when it applies: its energy times the multiplier, rounded half to
    /// even. The pack's own map is not changed.
    reward_amounts apply_checkout_booster(const reward_amounts& rewards);
    /// The set with its energy times `multiplier`, rounded half to even; as it is for a multiplier of 1 or less.
    static reward_amounts boosted(const reward_amounts& rewards, float multiplier);
    /// Takes back a store sheet still up for one of the round's packs or offers.
    void withdraw_store_sheets() const;
    /// Before a store pack's payment begins: the booster that its row shows is what its delivery gives.
    void note_store_payment(const slot_shop_pack& pack);

    // Leaderboard
    std::string leaderboard_score_item_id() const override;
    bool is_leaderboard_feature_active() override;
    int max_rewarded_place() const override;
    const tavrun::leaderboard::ILeaderboard* get_live_leaderboard() override;
    const slot_leaderboard_reward_tier* get_leaderboard_reward_tier(int rank) const override;
    std::string get_leaderboard_bot_display_name(int actor_index) const override;
    int get_rank_change_direction() const override;
    void update_rank_change_tracking() override;
    bool is_leaderboard_to_be_made() const override;
    bool is_leaderboard_enabled_this_cycle();
    void ensure_leaderboard_cycle_decided();
    void capture_leaderboard_result_if_pending();

    /// The cell of the last wheel that was paid, from 0, which the wheel shows.
    int get_wheel_reward_index() override { return m_last_wheel_cell; }
    /// Developer override: the next `count` wheels stop on `cell` (from 0); a cell below 0 sets none.
    void set_predefined_wheel_rolls(int cell, int count);
    /// Decides where the next wheel stops, from 0: a pending developer override, else the tutorial's script, else
    /// the draw.
    int decide_wheel_reward_index();

    /// Where the round's wheel stops, from 0: the `forced` cell of the developer tools, else while scripts are allowed
    /// the tutorial's cell for this wheel (the scripted ones count from 1), else a draw by the cells' percentages. A
    /// forced or scripted cell that the wheel lacks is logged and drawn instead.
    int choose_wheel_cell(std::optional<int> forced, const std::vector<int>& scripted, bool scripts_allowed) const;

    /// Reads a saved round from the store of `sources` as it stands at their clock, applying the schedule's present
    /// duration (and saving when that changed). None when nothing is saved or it does not read. Defined in
    /// big_event_state_loading.h.
    template <class State>
    static std::optional<State> load_and_sync_saved_state(const std::string& save_key,
                                                          const big_event_round_sources& sources);

protected:
    big_event_data_provider_base(const big_event_kind& kind, big_event_round_sources sources)
        : m_kind(kind), m_sources(std::move(sources)) {}
    const big_event_round_sources& sources() const { return m_sources; }
    /// Unix seconds of the round's clock.
    std::int64_t now() const { return m_sources.now(); }
    const big_event_round_reports& reports() const { return *m_sources.reports; }
    void saved() { m_is_dirty = false; }
    /// The tutorial's wheel cells, from 1, in the order of the round's wheels.
    virtual const std::vector<int>& scripted_wheel_cells() const = 0;
    /// Uses a developer's override once, when one is pending: `count` left of `index`.
    static std::optional<int> take_override(int index, int& count);
    /// Held while a transaction credits the round.
    [[nodiscard]] engine::scope_guard<std::function<void()>> begin_transaction() {
        ++m_transactions;
        return engine::scope_guard<std::function<void()>>([this] { --m_transactions; });
    }

    std::unique_ptr<big_event_leaderboard> m_leaderboard;
    bool m_is_new = false;
    bool m_is_display_only = false;
    int m_last_wheel_cell = -1;

private:
    const big_event_kind& m_kind;
    const big_event_round_sources m_sources;
    bool m_is_erased = false;
    bool m_allow_predefined_rolls = false;
    int m_wheel_override_cell = -1;
    int m_wheel_overrides_left = 0;
    bool m_is_dirty = false;
    int m_transactions = 0;
};

} // namespace orvanta

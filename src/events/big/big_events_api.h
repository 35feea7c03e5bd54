#pragma once

#include "economy/event_schedule.h"
#include "engine/event.h"
#include "engine/task.h"
#include "foundation/data/ordered_map.h"
#include "foundation/data/record.h"
#include "services/big_event_link.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvanta {

class big_event_data_provider_base;
class i_leaderboard_display_provider;
struct reward_set_outcome;
struct slot_shop_pack;

namespace big_events_constants {
inline constexpr auto c_energy_id = "energy";
inline constexpr int c_reset_shop_limits_utc_hours = 12;
inline constexpr std::array c_trigger_offer_tier_price_thresholds = {1.9f, 6.0f, 12.0f, 23.0f};
inline constexpr std::int64_t c_trigger_offer_blackout_before_event_end_s = 86400;
inline constexpr int c_checkout_offer_shop_percentage_value = 200;
inline constexpr int c_leaderboard_actors_count = 99;
inline constexpr int c_leaderboard_first_podium_rank_count = 1;
inline constexpr int c_leaderboard_last_podium_rank_count = 3;
inline constexpr std::int64_t c_legacy_event_duration_h = 144;
} // namespace big_events_constants

/// What is remembered of one kind of big event from round to round.
struct big_event_type_record {
    /// More rounds than a player could play in decades.
    static constexpr std::size_t c_kept_concluded_cycles = 1000;

    /// The start of the latest round that has ended.
    std::int64_t concluded_cycle_start_time = -1;
    std::int64_t last_seen_duration_h = 0;
    // When configuration first had the mechanic switched on.
    std::int64_t offers_live_since = 0;
    std::int64_t leaderboard_live_since = 0;
    /// Event energy and chips that were paid for after their round had ended; the next round of the event gets them.
    std::int64_t waiting_energy = 0;
    std::int64_t waiting_chips = 0;
    /// The starts of the rounds that ended before the latest one: a clock set back into one of them plays none again.
    std::vector<std::int64_t> earlier_concluded_cycle_start_times;
    /// The checkout booster that the shop showed on a store product as its payment began; 0 for none. The delivery
    /// gives at least that much, even after a kill and a clock set back.
    std::string boosted_payment_product;
    float boosted_payment_multiplier = 0;

    void conclude(std::int64_t cycle_start_time);
    bool is_concluded(std::int64_t cycle_start_time) const;

    RECORD_FIELDS(big_event_type_record, concluded_cycle_start_time, last_seen_duration_h, offers_live_since,
                  leaderboard_live_since, waiting_energy, waiting_chips, earlier_concluded_cycle_start_times,
                  boosted_payment_product, boosted_payment_multiplier)
};

struct slot_leaderboard_result_entry {
    int rank = 0;
    std::optional<std::string> display_name;
    int score = 0;
    bool is_player = false;
    int actor_id = -1;

    RECORD_FIELDS(slot_leaderboard_result_entry, rank, display_name, score, is_player, actor_id)
};

/// The rivals of the last rounds, so that they do not come again at once, and a result that has not been paid yet.
struct slot_leaderboard_cycle_history {
    static constexpr std::size_t c_tracked_cycles_count = 3;

    std::vector<std::vector<int>> recent_bot_number_sets;
    bool has_pending_reward = false;
    int pending_final_rank = 0;
    ordered_map<int> pending_reward;
    std::vector<slot_leaderboard_result_entry> pending_top_entries;

    void push_bot_number_set(std::vector<int> numbers);
    void set_pending_reward(int final_rank, ordered_map<int> reward,
                            std::vector<slot_leaderboard_result_entry> top_entries);
    void clear_pending_reward();
    RECORD_FIELDS(slot_leaderboard_cycle_history, recent_bot_number_sets, has_pending_reward, pending_final_rank,
                  pending_reward, pending_top_entries)
};

/// The one entry to the slot and dice events: which one is current, the provider of its live round, and what the rest
/// of the game reports to it.
///
/// - the current round and its provider, made on first use and dropped when the round ends
/// - task progress from the rest of the game, and the round's core-event world
/// - the schedule: announcement, entry banner, realignment and reconciliation of saved rounds
/// - rounds played, the tutorial, cycles and mechanics, leaderboard results (big_events_records.cpp)
/// - saving: a live round that changed is saved at the end of the frame and on losing focus
class big_events_api final : public big_event_link {
public:
    using big_event_type = orvanta::big_event_type;
    enum class big_event_mechanic { offers, leaderboard };

    static big_events_api& instance();
    big_events_api();
    ~big_events_api();
    big_events_api(const big_events_api&) = delete;
    big_events_api& operator=(const big_events_api&) = delete;

    /// Task progress of the current round changed.
    engine::event<> e_on_tasks_progress_updated;

    // The current round
    big_event_type current_event_type() const;
    bool is_event_available() const { return current_event_type() != big_event_type::undefined; }
    std::string current_event_name() const override { return name_of(current_event_type()); }
    /// The event's side button shows its notification: its round is current and has something to take.
    bool show_notification(big_event_type type) const;
    /// The live round's provider of the type, made for the current round on first use; null while that type is not
    /// current.
    big_event_data_provider_base* data_provider(big_event_type type);
    /// The same, as the event's own class.
    template <class Provider>
    Provider* data_provider() {
        return static_cast<Provider*>(data_provider(Provider::c_type));
    }
    /// The provider of the current type, or null.
    big_event_data_provider_base* get_current_data_provider();
    /// The live provider, or one that only shows the event's leaderboard; null for `undefined`.
    i_leaderboard_display_provider* get_leaderboard_display_provider(big_event_type type);
    void set_active_event_start_time(big_event_type type, std::int64_t start_time_seconds);
    /// Captures the live round's leaderboard result, erases its state and drops it.
    void erase_active_event_data(big_event_type type);
    /// A round of the type that has run out is captured, concluded and dropped.
    void ensure_leaderboard_reward_captured(big_event_type type);
    /// A live provider or a saved round.
    bool has_saved_event(big_event_type type) const;

    // What the rest of the game reports. Each returns whether a round was there to hear it.
    /// Adds to a task of the current round, making the round first when needed. The count saturates.
    bool inc_task_progress(std::string_view task_id, std::int64_t delta = 1) override;
    /// The same, but not for a round made in this run, and without telling the windows.
    bool inc_task_progress_if_not_new(std::string_view task_id, int delta = 1);
    bool add_free_reward_energy(std::int64_t amount) override;
    /// The core-event world running now, or -1.
    bool notify_current_event_world_id(int event_world_id);

    // Saving
    /// Saves a live round that changed. Runs before each commit of the preferences, and when focus is lost.
    void save_changed_rounds();

    // The store
    /// A slot or dice shop pack or trigger offer is sold under that name (the product's id without the store's prefix).
    bool has_store_pack(std::string_view product_name) const override;
    /// A store delivery of a slot or dice pack or trigger offer, in the commit that confirms it. Event energy goes to
    /// the live round of its event; without one, the rest is granted, the event's own goods wait for its next round,
    /// and the player is told so. Gives what was credited; it is also kept for `take_store_delivery`. False when no
    /// pack has the name.
    bool grant_store_delivery(std::string_view product_name, reward_set_outcome& outcome);
    std::optional<std::vector<std::string>> grant_store_pack(std::string_view product_name) override;
    /// Before the payment of an event's store product: the booster that its row shows, which its delivery keeps.
    void note_boosted_payment(big_event_type type, std::string product_name, float multiplier);
    /// The booster noted for the product's payment, which is then forgotten; 1 for none.
    float take_boosted_payment(big_event_type type, std::string_view product_name);
    /// What the last delivery of that product gave, once, for the popups of the row that bought it.
    bool take_store_delivery(std::string_view product_name, reward_set_outcome& outcome);

    // The schedule
    std::int64_t current_event_time_left_sec() const;
    std::int64_t current_event_time_to_start_sec() const;
    bool is_event_announce_active(big_event_type type) const;
    bool was_enter_banner_shown(big_event_type type);
    void mark_enter_banner_shown();
    void reset_enter_banner_shown_mark();
    void reconcile_cycles_after_duration_change();
    void realign_saved_start_times_with_schedule();

    // Rounds played, and the tutorial
    int get_event_play_count(big_event_type type) const;
    void inc_event_play_count(big_event_type type);
    int get_event_tutor_stage(big_event_type type) const;
    void set_event_tutor_stage(big_event_type type, int stage);
    bool was_event_tutor_finished(big_event_type type) const;
    void set_event_tutor_finished(big_event_type type, bool is_finished = true);
    /// Wipes the event's rounds and its count of rounds played (developer tools).
    void reset_all_data(big_event_type type);

    // Cycles and mechanics
    big_event_type_record& get_type_record(big_event_type type);
    void save_type_record(big_event_type type);
    void mark_cycle_concluded(big_event_type type, std::int64_t cycle_start_time);
    bool is_cycle_marked_concluded(big_event_type type, std::int64_t cycle_start_time);
    void ensure_live_mechanics_recorded();
    /// Whether a round gets the mechanic; undecided while configuration has it off. One that came on during the
    /// round counts only if enough of the round was left.
    std::optional<bool> try_decide_mechanic_availability(big_event_type type, big_event_mechanic mechanic,
                                                         std::int64_t cycle_start_time, std::int64_t cycle_duration_sec,
                                                         std::int64_t min_time_left_s);

    // Leaderboard results
    const slot_leaderboard_cycle_history& get_leaderboard_history(big_event_type type);
    void save_leaderboard_history(big_event_type type, slot_leaderboard_cycle_history history);
    bool has_pending_leaderboard_reward(big_event_type type) {
        return get_leaderboard_history(type).has_pending_reward;
    }
    bool has_any_pending_leaderboard_reward();
    /// The history with its pending result, which is then cleared; nothing when none is pending.
    std::optional<slot_leaderboard_cycle_history> try_consume_pending_leaderboard_reward(big_event_type type);

    /// "10 Spins" or "10 Rolls", in the player's language.
    static std::string energy_text(big_event_type type, std::int64_t amount);

private:
    /// The rounds of one kind of event.
    struct rounds {
        std::unique_ptr<big_event_data_provider_base> live;
        std::unique_ptr<big_event_data_provider_base> display_only;
        // The provider of the last round that ended. The windows that still show that round (a wheel turning as the
        // clock runs out) hold it by a plain pointer, so it lives on, erased and never saved again, until the next
        // round of its type ends.
        std::unique_ptr<big_event_data_provider_base> retired;
        /// The live round was begun in this run.
        bool is_new = false;
    };

    static std::string name_of(big_event_type type);
    /// For this run, and in the current round when there is one.
    void set_enter_banner_shown(bool shown);
    /// Where the round of the type is saved; empty for `undefined`.
    static std::string round_key(big_event_type type);
    /// The event's own goods of a pack whose round has ended, kept for its next round, and the rest credited.
    reward_set_outcome keep_for_next_round(big_event_type type, const ordered_map<int>& rewards);
    /// Gives a new or loaded round what was kept for it.
    void hand_over_waiting_goods(big_event_data_provider_base& round, big_event_type type);
    /// 0 while the mechanic is off.
    std::int64_t record_live_since(big_event_type type, big_event_mechanic mechanic);

    void watch_frames();
    /// Parses the round's milestones, in a later frame.
    engine::task<> read_milestones_ahead(big_event_type type);
    /// The live provider of the type, or null.
    big_event_data_provider_base* live_provider(big_event_type type) const;
    /// Applies the schedule's duration to the round of the type, live or saved.
    void apply_schedule_duration_to_round(big_event_type type);
    void drop_live_provider(big_event_type type);
    /// Takes the live provider out of play; it stays readable until the next one of its type is retired.
    void retire(rounds& of_type);

    std::map<big_event_type, rounds> m_rounds;
    std::map<big_event_type, big_event_type_record> m_type_records;
    std::map<big_event_type, slot_leaderboard_cycle_history> m_leaderboard_histories;
    bool was_enter_banner_showed_this_session = false;
    bool m_watches_frames = false;
    bool m_had_focus = true;
    struct store_delivery;
    std::unique_ptr<store_delivery> m_last_store_delivery;
};

} // namespace orvanta

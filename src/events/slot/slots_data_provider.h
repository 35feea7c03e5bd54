#pragma once

#include "events/big/big_event_data_provider_base.h"
#include "events/slot/slots_model.h"
#include "events/slot/slots_state.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvanta::slot {

/// The reels' choice for one spin, before anything is paid.
struct spin_data {
    std::vector<std::string> symbols;
    slot_combination kind = slot_combination::none;
    /// The combination's configured value, 0 when the table lacks it. The payout multiplies it by the factor.
    int value = 0;
    int combination_id = -1;
    /// The last reel stops slowly.
    bool slow = false;
};

enum class spin_refusal {
    none,
    /// The reels have not shown the last result yet.
    result_unclaimed,
    /// The factor is not one of the model's.
    bad_factor,
    not_enough_energy,
};

/// One spin as it was taken and paid. Everything in it is already credited and saved; the reels, panels and popups
/// only show it.
struct spin_outcome {
    spin_refusal refusal = spin_refusal::none;
    /// The spin's number in the round, from 0.
    int spin_index = 0;
    /// The factor charged; it multiplied every payout below.
    int factor = 1;
    /// Reel 1 first.
    std::vector<std::string> symbols;
    slot_combination kind = slot_combination::none;
    int combination_id = -1;
    /// The configured value times the factor: the gold, warps, energy or chips paid for `kind`. 0 for the minigames.
    std::int64_t value = 0;
    bool slow = false;

    /// The safe, for `run_hacker_minigame`: the chips of each cell in the order in which the player opens them, 0
    /// for an empty one, before the factor; and their sum times the factor, already added to the chips.
    std::vector<int> safe_cells;
    std::int64_t safe_chips = 0;

    /// The wheel, for `run_wheel_minigame`: the sector (from 0) and its prize times the factor, already credited.
    int wheel_sector = -1;
    std::string wheel_item_id;
    std::int64_t wheel_amount = 0;

    /// The round after the spin.
    int energy_after = 0;
    int chips_after = 0;

    bool spun() const { return refusal == spin_refusal::none; }
};

/// The logic of one round of the slot event. It decides every outcome (the spin, the safe's cells, the wheel's
/// sector) and pays it in the same frame, before anything moves.
///
/// - the round: loading, creating, saving, erasing, and the static operations on a saved round
/// - spins, one transaction each (`spin`), and what the reels need to show them
/// - the slot event's answers to the shared windows and popups
class slots_data_provider final : public big_event_data_provider_base {
public:
    static constexpr big_event_type c_type = big_event_type::slot;

    /// The live round: the saved one, or a new one that starts at `event_start_time`.
    slots_data_provider(slots_model model, std::int64_t event_start_time);
    /// Only for showing a leaderboard outside a round; never saved.
    explicit slots_data_provider(slots_model model);
    ~slots_data_provider() override;

    // The round
    slots_state& state() { return m_state; }
    const slots_state& state() const { return m_state; }
    const slots_model& model() const { return m_model; }
    /// The constructor created the round.
    bool is_new() const { return m_is_new; }
    bool allow_predefined_rolls() const { return m_allow_predefined_rolls; }
    void set_allow_predefined_rolls(bool allowed) { m_allow_predefined_rolls = allowed; }
    void save_state() override;
    void erase_state();
    /// The first opening of the event window in the round: marks it and saves.
    void mark_event_window_opened();

    static bool does_state_exist();
    /// A saved round that has run out: its leaderboard result is captured, its cycle concluded and it is deleted.
    static bool try_capture_and_erase_expired_state();
    static void apply_schedule_duration_to_saved_state();

    // Spins
    /// Takes one spin of `factor`: charges the energy, decides the combination and everything that it leads to (the
    /// safe's cells, the wheel's sector), credits all of it to the round and the game's documents, counts the spin
    /// and the "make_spins" task, and saves. Refused, changing nothing, while the last result is unclaimed or when
    /// the factor cannot be paid.
    spin_outcome spin(int factor);
    /// The reels have shown the last spin's result: the next spin may be taken (a payout may still be on screen).
    void claim_spin_result();
    bool has_unclaimed_spin() const { return m_state.session_slot_rolls_count > 0; }
    /// The spin number of the next spin.
    int rolls_count() const { return m_state.slot_rolls_count; }
    bool is_next_roll_predefined() const;
    /// One of the model's factors (1 when it has none). A spin at such a factor needs only its energy.
    bool is_offered_factor(int factor) const;
    /// Whether `factor` may be chosen with the energy there is: the button and auto-spin follow the thresholds.
    bool can_use_factor(int factor) const;
    /// The combination of the next spin, recorded as if it were taken; nothing is paid or saved. `spin` uses it.
    spin_data get_spin_data();
    const slot_combinations_data& get_slot_combinations_data() const;
    /// The symbols and kind that show a combination.
    static std::pair<std::vector<std::string>, slot_combination> slot_combination_id_to_items(int combination_id,
                                                                                              const slots_model& model);
    /// Developer overrides: the next `count` spins get that combination; the next `count` wheels stop on that
    /// sector (from 1).
    void set_predefined_rolls(int combination_id, int count);
    void set_predefined_wheel_rolls(int sector, int count);

    // The safe and the wheel
    /// Keys of the safe: how many cells a player opens.
    int slot_minigame_moves() const;
    const slot_hack_game_params& get_slot_minigame_data() const;
    /// The chips of the next opened cell, 0 for an empty one. Counts the cell in the safe being decided.
    int get_slot_minigame_cell_bitchips(int factor);
    const std::vector<slot_crypto_wheel_param>& get_wheel_mini_game_data() const override;
    /// The sector of the last wheel that a spin earned, which the wheel shows.
    int get_wheel_reward_index() override { return m_last_wheel_sector; }
    /// Decides where the next wheel stops, from 0.
    int decide_wheel_reward_index();

    // The base's questions
    big_event_state_base& base_state() override { return m_state; }
    const big_event_state_base& base_state() const override { return m_state; }
    big_event_type event_type() const override { return big_event_type::slot; }
    std::int64_t min_event_time_left_to_enable_cycle_s() const override;
    void add_energy(std::int64_t delta, item_source source) override;
    void add_event_chips(std::int64_t delta) override;
    const slot_trigger_offer_params* get_trigger_offer_data() const override;
    const slot_checkout_booster_params* get_checkout_booster_data() const override;
    int current_chips() const override { return m_state.current_bitchips; }
    const slot_leaderboard_params* get_leaderboard_data() const override;
    const std::vector<slot_shop_pack>& get_shop_data_with_all_optional_packs() const override;
    const std::vector<slot_event_reward_param>& get_rewards_data() const override;
    const ordered_map<slot_task_config>& get_tasks_data() const override;

    // Pictures
    std::string get_energy_sprite(int energy_value) const override { return m_model.get_energy_sprite(energy_value); }
    std::string get_energy_sprite_for_pack(std::string_view pack_id) const override {
        return m_model.get_energy_sprite_for_pack(pack_id);
    }
    std::string get_item_icon(std::string_view item_id) const override;
    std::string get_rank_background(int rank) const override { return m_model.get_rank_background(rank); }
    std::string get_trigger_offer_reward_sprite() const override { return m_model.trigger_offer_reward_icon; }

private:
    bool load_or_create_state(std::int64_t event_start_time);
    /// What a spin gave the player outside the round's chips, for attribution.
    void report_payout(const spin_outcome& outcome) const;
    int get_next_slot_combination_id(const slot_combinations_data& table, const char*& way) const;
    bool uses_payer_tables() const;

    slots_state m_state;
    slots_model m_model;
    bool m_is_new = false;
    bool m_instance_erased = false;
    bool m_is_display_only = false;
    int m_predef_combination_id = -1;
    int m_predef_combinations_left = -1;
    int m_predef_wheel_combination_id = -1;
    int m_predef_wheel_combinations_left = -1;
    bool m_allow_predefined_rolls = false;
    int m_last_wheel_sector = -1;
    /// Stands in for a configured wheel that does not fit the six sectors.
    mutable std::optional<std::vector<slot_crypto_wheel_param>> m_built_in_wheel;
};

/// A round read back from storage after it ended, for its leaderboard's capture.
class slot_expired_round_provider final : public i_leaderboard_round_provider {
public:
    explicit slot_expired_round_provider(slots_state state) : m_state(std::move(state)) {}

    int current_chips() const override { return m_state.current_bitchips; }
    std::int64_t round_start_time() const override { return m_state.start_time; }
    std::int64_t round_duration_sec() const override { return m_state.duration_sec(); }
    const slot_leaderboard_params* get_leaderboard_data() const override;
    void save_state() override {}

    slots_state m_state;
};

} // namespace orvanta::slot

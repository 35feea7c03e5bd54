#pragma once

#include "events/big/big_event_round.h"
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
    /// No live round: a display-only or erased one.
    no_round,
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
class slots_data_provider final : public big_event_round<slots_state> {
public:
    static constexpr big_event_type c_type = big_event_type::slot;

    /// The live round: the saved one, or a new one that starts at `event_start_time`.
    slots_data_provider(slots_model model, std::int64_t event_start_time,
                        big_event_round_sources sources = game_sources());
    /// Only for showing a leaderboard outside a round; never saved.
    explicit slots_data_provider(slots_model model, big_event_round_sources sources = game_sources());
    ~slots_data_provider() override;

    const slots_model& model() const { return m_model; }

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
    /// The slot's own tables, as the round's settings give them; the getters below choose the variant it plays.
    const slot_event_tables& own_tables() const;
    const slot_combinations_data& get_slot_combinations_data() const;
    /// The symbols and kind that show a combination.
    static std::pair<std::vector<std::string>, slot_combination> slot_combination_id_to_items(int combination_id,
                                                                                              const slots_model& model);
    /// Developer override: the next `count` spins get that combination.
    void set_predefined_rolls(int combination_id, int count);

    // The safe and the wheel
    /// Keys of the safe: how many cells a player opens.
    int slot_minigame_moves() const;
    const slot_hack_game_params& get_slot_minigame_data() const;
    /// The chips of the next opened cell, 0 for an empty one. Counts the cell in the safe being decided.
    int get_slot_minigame_cell_bitchips(int factor);
    const std::vector<slot_crypto_wheel_param>& get_wheel_mini_game_data() const override;

    // Pictures
    std::string get_energy_sprite(int energy_value) const override { return m_model.get_energy_sprite(energy_value); }
    std::string get_energy_sprite_for_pack(std::string_view pack_id) const override {
        return m_model.get_energy_sprite_for_pack(pack_id);
    }
    std::string get_item_icon(std::string_view item_id) const override;
    std::string get_rank_background(int rank) const override { return m_model.get_rank_background(rank); }
    std::string get_trigger_offer_reward_sprite() const override { return m_model.trigger_offer_reward_icon; }

private:
    slots_state new_round(std::int64_t start_time, std::int64_t duration_h) const override;
    std::int64_t energy_cap() const override { return m_model.max_energy; }
    const std::vector<int>& scripted_wheel_cells() const override;
    /// What a spin gave the player outside the round's chips, for attribution.
    void report_payout(const spin_outcome& outcome) const;
    int get_next_slot_combination_id(const slot_combinations_data& table, const char*& way) const;

    slots_model m_model;
    int m_predef_combination_id = -1;
    int m_predef_combinations_left = -1;
    /// Stands in for a configured wheel that does not fit the six sectors.
    mutable std::optional<std::vector<slot_crypto_wheel_param>> m_built_in_wheel;
};

} // namespace orvanta::slot

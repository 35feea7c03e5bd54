#pragma once

#include "events/big/big_event_round.h"
#include "events/dice/dice_model.h"
#include "events/dice/dice_state.h"

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace orvanta::data {
struct reward_info;
}

namespace orvanta::dice {

/// Where a roll lands, before anything is paid.
struct roll_choice {
    int tile_id = 0;
    dice_roll_type type = dice_roll_type::none;
    /// From the pawn's tile to the target, round the board.
    int steps = 0;
    /// The tile's value per unit of factor in the round's table; 0 when the table lacks the tile.
    int value = 0;
    /// Scripted by the tutorial or forced by a developer: the counters did not move.
    bool scripted = false;
    /// The tile was due by its guarantee.
    bool guaranteed = false;
};

enum class roll_refusal {
    none,
    /// The board has not shown the last roll yet.
    roll_unresolved,
    /// The factor is not one of the model's.
    bad_factor,
    not_enough_dice,
    /// No live round: a display-only or erased one.
    no_round,
};

/// One roll as it was taken and paid. Everything in it is already credited and saved; the board, the gift box, the
/// wheel, the mini slot and the popups only show it, and a window can show it again from the start or skip to its
/// end.
struct roll_outcome {
    roll_refusal refusal = roll_refusal::none;
    /// The roll's number in the round, from 0.
    int roll_index = 0;
    /// The factor charged; it multiplied every payout below.
    int factor = 1;

    /// The pawn's way: from the position it stood on, `steps` tiles round the board, to `to_index`.
    int from_index = 0;
    int to_index = 0;
    int steps = 0;
    int tile_id = 0;
    dice_roll_type type = dice_roll_type::none;
    /// The tile's table value per unit of factor, as the tile shows it; -1 for the tiles that decide their own.
    int tile_value = 0;
    /// The chips, dice or gold of a chip, dice or gold tile: the table value times the factor.
    std::int64_t value = 0;

    /// The gift, for `add_gift`: its kind and amount, factor included.
    gift_tile_reward_type gift_kind = gift_tile_reward_type::none;
    std::int64_t gift_amount = 0;

    /// The lucky wheel, for `run_lucky_wheel`: the cell (from 0), its item and its value times the factor. An item
    /// that the event does not know is shown and pays nothing.
    int wheel_cell = -1;
    std::string wheel_item_id;
    std::int64_t wheel_amount = 0;

    /// The mini slot, for `run_mini_slot`: the drum's amount (from 0) and the wheel's multiplier (from 0), and the
    /// chips they pay: the amount times the factor times the multiplier.
    int mini_slot_reward_index = -1;
    int mini_slot_factor_index = -1;
    std::int64_t mini_slot_chips = 0;

    /// The round after the roll.
    int dice_after = 0;
    int chips_after = 0;

    bool rolled() const { return refusal == roll_refusal::none; }
    /// The positions that the pawn passes, ending on the one it lands on.
    std::vector<int> path(int board_size) const;
};

/// The logic of one round of the dice event. It decides every outcome (the tile a roll lands on, the gift, the
/// lucky wheel's cell, the mini slot's amount and multiplier) and pays it in the same frame, before anything moves.
///
/// - the round: loading, creating, saving, erasing, and the static operations on a saved round
/// - rolls, one transaction each (`roll`), and the factor rules of the board
/// - the tables that a round plays, checked before they are used as indexes
/// - the dice event's answers to the shared windows and popups
class dice_data_provider final : public big_event_round<dice_state> {
public:
    static constexpr big_event_type c_type = big_event_type::dice;

    static constexpr int c_no_consecutive_reward_index = 3;
    static constexpr int c_no_consecutive_factor_index = 2;
    static constexpr int c_min_steps = 2;
    static constexpr int c_max_steps = 12;
    /// A board on which the tiles 2 to 12 steps ahead are eleven others.
    static constexpr int c_min_board_size = c_max_steps + 1;
    /// Cells of the lucky wheel and of the mini slot's multiplier wheel.
    static constexpr int c_wheel_cells = 6;

    /// The live round: the saved one, or a new one that starts at `event_start_time`.
    dice_data_provider(dice_model model, std::int64_t event_start_time,
                       big_event_round_sources sources = game_sources());
    /// Only for showing a leaderboard outside a round; never saved.
    explicit dice_data_provider(dice_model model, big_event_round_sources sources = game_sources());
    ~dice_data_provider() override;

    const dice_model& model() const { return m_model; }

    // Rolls
    /// Takes one roll of `factor`: charges its dice (bought dice first), decides the tile and everything that it
    /// leads to (the gift, the wheel's cell, the mini slot's pair), credits all of it to the round and the game's
    /// documents, counts the roll and the "make_spins" task, and saves. Refused, changing nothing, while the last
    /// roll is unresolved or when the factor cannot be paid.
    roll_outcome roll(int factor);
    /// The board has shown the last roll and its payout: the next roll may be taken.
    void mark_roll_resolved() { m_is_roll_in_progress = false; }
    bool is_roll_in_progress() const { return m_is_roll_in_progress; }
    /// The roll of this run that the board has not finished showing, already paid: a window that was hidden while
    /// the pawn moved finishes it from here when it is shown again. Null when none is unresolved.
    const roll_outcome* unresolved_roll() const { return m_is_roll_in_progress ? &m_last_roll : nullptr; }
    /// The tutorial's script decides the next roll (whether or not it is allowed now).
    bool is_next_roll_predefined() const;
    int board_size() const { return m_state.board_size(); }

    // Factors, by their index in the model's list
    int factor_at(int index) const;
    /// Index 0 always; another while the dice reach its threshold.
    bool is_factor_index_valid(int index) const;
    /// The factor button: the next valid index, else 0.
    int next_factor_index(int index) const;
    /// Before a roll: from `index` down, the first factor that the dice can pay; 0 when none can.
    int affordable_factor_index(int index) const;

    /// The dice's own tables, as the round's settings give them; the getters below choose the variant it plays.
    const dice_event_tables& own_tables() const;
    // The tables that the round plays: the payer ones when it holds bought dice and configuration allows them. Each
    // is checked before use; one that cannot be used as an index is logged and the built-in one taken.
    const dice_game_data& get_dice_game_data() const;
    const mini_slot_data& get_dice_mini_slot_data() const;
    const std::vector<slot_crypto_wheel_param>& get_wheel_mini_game_data() const override;
    /// The table entry of a board position's tile; null when the table lacks it.
    const tile_data* tile_at(int board_index) const;
    /// The chips of the board's chip tiles, of the wheel's chip cells and the dice of its dice cells: distinct,
    /// ascending. The window sizes its bursts of icons by them.
    std::vector<int> tile_etherchip_values() const;
    std::vector<int> wheel_etherchip_values() const { return wheel_values(dice_model::c_etherchip_id); }
    std::vector<int> wheel_dice_values() const { return wheel_values(c_energy_item_id); }

    /// The drum's amount and the multiplier of the last roll's mini slot, from 0, which the mini slot shows.
    std::pair<int, int> get_mini_slot_reward_and_factor_indexes() const { return m_last_mini_slot_pair; }

    /// Developer overrides: the next `count` rolls land on that board position; the next `count` mini slots show
    /// that amount or that multiplier (all from 0).
    void set_predefined_rolls(int index, int count);
    void set_predefined_mini_slot_rolls(int index, int count);
    void set_predefined_mini_slot_wheel_rolls(int index, int count);

    // Pictures
    std::string get_energy_sprite(int /*energy_value*/) const override { return m_model.get_energy_sprite(); }
    std::string get_energy_sprite_for_pack(std::string_view pack_id) const override {
        return m_model.get_energy_sprite_for_pack(pack_id);
    }
    std::string get_item_icon(std::string_view item_id) const override { return m_model.get_item_icon(item_id); }
    std::string get_item_reward_icon(std::string_view item_id) const { return m_model.get_item_reward_icon(item_id); }
    std::string get_rank_background(int rank) const override { return m_model.get_rank_background(rank); }
    std::string get_trigger_offer_reward_sprite() const override { return m_model.trigger_offer_reward_icon; }

private:
    static constexpr auto c_energy_item_id = "energy";

    dice_state new_round(std::int64_t start_time, std::int64_t duration_h) const override;
    bool mend_read_round() override;
    std::int64_t energy_cap() const override { return m_model.max_dice_amount; }
    const std::vector<int>& scripted_wheel_cells() const override;
    /// Chooses the next roll and moves the pawn and the counters for it; nothing is paid.
    roll_choice get_dice_roll_data();
    int get_next_tile_id(const dice_game_data& table, bool& guaranteed) const;
    /// A scripted tile that the board has; none for one out of range (logged).
    std::optional<int> predefined_roll_tile_id() const;
    std::pair<gift_tile_reward_type, int> get_gift_tile_reward();
    std::pair<int, int> decide_mini_slot_reward_and_factor_indexes();
    void pay_wheel(roll_outcome& outcome, std::vector<data::reward_info>& game_rewards);
    /// Attribution of what a roll gave the game and its dice.
    void report_payout(const roll_outcome& outcome) const;
    std::vector<int> wheel_values(std::string_view item_id) const;
    /// Logs a fault of configuration once for the round.
    void log_bad_config(const std::string& message) const;

    dice_model m_model;
    bool m_is_roll_in_progress = false;
    int m_predefined_roll_index = -1;
    int m_predefined_rolls_count = -1;
    int m_predefined_mini_slot_roll_index = -1;
    int m_predefined_mini_slot_rolls_count = -1;
    int m_predefined_mini_slot_wheel_roll_index = -1;
    int m_predefined_mini_slot_wheel_rolls_count = -1;
    std::pair<int, int> m_last_mini_slot_pair = {-1, -1};
    roll_outcome m_last_roll;
    mutable std::set<std::string> m_logged_config_faults;
};

} // namespace orvanta::dice

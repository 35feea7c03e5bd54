/*
 * Decides each spin of the slot event and pays its prize. A spin is settled whole in one call: it
 * checks for a refusal, picks a combination, charges energy, plays out the safe or the wheel,
 * credits the prize, saves and then reports, so the returned outcome already holds the final
 * result. Combinations come from a debug override, a script for the first spins, a guarantee or a
 * weighted draw, in that order. The counters in the state steer the script, the guarantees and the
 * safe, so they are raised after the draws that read them.
 */
#include "events/slot/slots_data_provider.h"

#include "app/config/config.h"
#include "economy/rewards_mediator.h"
#include "engine/random.h"
#include "foundation/data/serializer.h"
#include "foundation/util/debug.h"
#include "services/measurement/mmp.h"

#include <algorithm>
#include <limits>

namespace orvanta::slot {
namespace {

// A configured wheel may have 1 to 6 cells; with none or more, the built-in wheel takes its place.
constexpr std::size_t c_wheel_sectors = 6;

// Multiplies in 64 bits and limits the result to the int range, so that the later casts to int
// lose nothing. For example, 1,500,000,000 times 2 gives 2,147,483,647.
std::int64_t times(std::int64_t value, int factor) {
    constexpr std::int64_t c_most = std::numeric_limits<int>::max();
    return std::clamp(value * factor, -c_most, c_most);
}

/// A pair goes to reels 1 and 2; three different symbols are shuffled.
void randomize_array(std::vector<std::string>& symbols) {
    std::string& a = symbols[0];
    std::string& b = symbols[1];
    std::string& c = symbols[2];
    if (a == b && b == c)
        return;
    if (a == b)
        return;
    if (a == c) {
        // The pair stands on reels 1 and 3: A B A becomes A A B.
        std::swap(b, c);
        return;
    }
    if (b == c) {
        // The pair stands on reels 2 and 3: A B B becomes B B A.
        std::swap(a, c);
        return;
    }
    for (int i = 2; i >= 1; --i)
        std::swap(symbols[i], symbols[engine::random::range(0, i + 1)]);
}

} // namespace

slots_data_provider::slots_data_provider(slots_model model, std::int64_t event_start_time,
                                         big_event_round_sources sources)
    : big_event_round(std::move(sources)), m_model(std::move(model)) {
    open_live(event_start_time);
}

slots_data_provider::slots_data_provider(slots_model model, big_event_round_sources sources)
    : big_event_round(std::move(sources)), m_model(std::move(model)) {
    open_display_only();
}

slots_data_provider::~slots_data_provider() = default;

slots_state slots_data_provider::new_round(std::int64_t start_time, std::int64_t duration_h) const {
    return slots_state(m_model.start_energy, start_time, duration_h);
}

// Spins

bool slots_data_provider::is_offered_factor(int factor) const {
    // A model without a list of factors offers factor 1 alone.
    return m_model.factors.empty() ? factor == 1 : std::ranges::find(m_model.factors, factor) != m_model.factors.end();
}

// Tells whether the energy reaches the threshold at the factor's place in the list. With factors
// 1, 2, 5 and thresholds 0, 20, 50, factor 5 needs 50 energy. The first factor, and one past the
// end of the thresholds, needs none. A spin itself checks only that the factor is offered and can
// be paid for.
bool slots_data_provider::can_use_factor(int factor) const {
    const auto& factors = m_model.factors;
    if (!is_offered_factor(factor))
        return false;
    const auto found = std::ranges::find(factors, factor);
    // Reached only with an empty list, where factor 1 has just been accepted.
    if (found == factors.end())
        return true;
    const auto index = static_cast<std::size_t>(found - factors.begin());
    return index == 0 || index >= m_model.min_energy_for_factors.size() ||
           m_state.current_energy >= m_model.min_energy_for_factors[index];
}

spin_outcome slots_data_provider::spin(int factor) {
    spin_outcome outcome{.factor = factor};
    if (!is_live())
        outcome.refusal = spin_refusal::no_round;
    else if (has_unclaimed_spin())
        outcome.refusal = spin_refusal::result_unclaimed;
    else if (!is_offered_factor(factor))
        outcome.refusal = spin_refusal::bad_factor;
    else if (m_state.current_energy < factor)
        outcome.refusal = spin_refusal::not_enough_energy;
    if (!outcome.spun())
        return outcome;

    // Opened once nothing can refuse the spin any more, and held until the function returns, so it
    // spans the draw, the payment, the save and the reports.
    const auto transaction = begin_transaction();
    // Read before this spin is counted, so the first spin has the index that the script's first
    // entry uses.
    outcome.spin_index = rolls_count();
    const spin_data chosen = get_spin_data();
    outcome.symbols = chosen.symbols;
    outcome.kind = chosen.kind;
    outcome.combination_id = chosen.combination_id;
    outcome.slow = chosen.slow;

    // The energy goes first: the safe's and the wheel's tables follow what bought energy is left.
    m_state.current_energy -= factor;
    // Bought energy counts as spent first. With 30 energy, 4 of it bought, a spin at factor 10
    // leaves 20 and none bought.
    m_state.energy_from_iap = std::max(0, m_state.energy_from_iap - factor);
    // Kept for the report of the charge, because an energy prize changes the balance before that
    // report is sent. From 20 energy, a spin at 5 that wins 10 reports 15 here and ends at 25.
    const int energy_after_charge = m_state.current_energy;

    const std::int64_t value = times(chosen.value, factor);
    // Gold and time warps are gathered here and credited together after the switch, while energy
    // and chips go straight into the round.
    std::vector<data::reward_info> game_rewards;
    switch (chosen.kind) {
    case slot_combination::add_gold:
        outcome.value = value;
        game_rewards.push_back({data::rewards_mediator::c_gold_id, static_cast<int>(value)});
        break;
    case slot_combination::add_timewarp:
        outcome.value = value;
        game_rewards.push_back({data::rewards_mediator::c_time_warp_express_id, static_cast<int>(value)});
        break;
    case slot_combination::add_energy:
        outcome.value = value;
        add_energy(value, item_source::game);
        break;
    case slot_combination::add_bitchip:
        outcome.value = value;
        add_event_chips(value);
        break;
    case slot_combination::run_hacker_minigame: {
        // The cells hold their plain values, which the safe shows; the spin's factor multiplies their sum.
        const int keys = slot_minigame_moves();
        // Cells of 100, 0 and 250 at factor 5 add up to 350 and pay 1750.
        std::int64_t found = 0;
        for (int cell = 0; cell < keys; ++cell) {
            outcome.safe_cells.push_back(get_slot_minigame_cell_bitchips(1));
            found += outcome.safe_cells.back();
        }
        outcome.safe_chips = times(found, factor);
        add_event_chips(outcome.safe_chips);
        // Raised only after all cells are drawn, because each cell compares this count with the
        // play that last had an empty cell.
        ++m_state.minigame_plays_count;
        m_state.apply_session_minigame_unlocked_cells();
        break;
    }
    case slot_combination::run_wheel_minigame: {
        const auto& cells = get_wheel_mini_game_data();
        outcome.wheel_sector = m_last_wheel_cell = decide_wheel_reward_index();
        // A sector outside the table pays nothing, but the wheel's roll is still counted.
        if (outcome.wheel_sector >= 0 && outcome.wheel_sector < static_cast<int>(cells.size())) {
            const slot_crypto_wheel_param& prize = cells[outcome.wheel_sector];
            outcome.wheel_item_id = prize.reward_id;
            outcome.wheel_amount = times(prize.reward_value, factor);
            const auto amount = static_cast<int>(outcome.wheel_amount);
            if (prize.reward_id == slots_model::c_energy_id)
                add_energy(amount, item_source::none);
            else if (prize.reward_id == slots_model::c_bitchip_id)
                add_event_chips(amount);
            else if (prize.reward_id == "time_warp" ||
                     prize.reward_id == data::rewards_mediator::c_time_warp_express_id)
                game_rewards.push_back({data::rewards_mediator::c_time_warp_express_id, amount});
            else if (prize.reward_id == data::rewards_mediator::c_gold_id)
                game_rewards.push_back({data::rewards_mediator::c_gold_id, amount});
            else
                debug::error("Slot wheel: unexpected item id = {}", prize.reward_id);
        }
        ++m_state.wheel_rolls_count;
        break;
    }
    case slot_combination::none: break;
    }

    // The pick above measured its guarantees and pauses with the old count, so the spin is counted
    // only now.
    ++m_state.slot_rolls_count;
    advance_task(big_events_constants::c_task_make_spins_id, 1);
    if (!game_rewards.empty())
        sources().credit(game_rewards);
    save_state();

    outcome.energy_after = m_state.current_energy;
    outcome.chips_after = m_state.current_bitchips;
    reports().on_energy("spent", factor, energy_after_charge, "roll", std::to_string(chosen.combination_id));
    report_payout(outcome);
    return outcome;
}

// Reports the goods and energy that were won. Chips pass without a report, whether they come from
// the reels, the safe or the wheel, and both names of the time warp are reported under one id.
void slots_data_provider::report_payout(const spin_outcome& outcome) const {
    const std::string group = slots_model::c_event_action_group;
    const auto report = [&](std::string_view item_id, std::int64_t amount, const std::string& object) {
        if (item_id == data::rewards_mediator::c_gold_id)
            sources().report_goods(item_id, amount, group, object);
        else if (item_id == slots_model::c_timewarp_id || item_id == data::rewards_mediator::c_time_warp_express_id)
            sources().report_goods(data::rewards_mediator::c_time_warp_express_id, amount, group, object);
        else if (item_id == slots_model::c_energy_id)
            reports().on_energy("get", static_cast<int>(amount), m_state.current_energy, std::nullopt, object);
    };
    switch (outcome.kind) {
    case slot_combination::add_gold: return report(slots_model::c_gold_id, outcome.value, "spin");
    case slot_combination::add_timewarp: return report(slots_model::c_timewarp_id, outcome.value, "spin");
    case slot_combination::add_energy: return report(slots_model::c_energy_id, outcome.value, "spin");
    case slot_combination::run_wheel_minigame:
        return report(outcome.wheel_item_id, outcome.wheel_amount, "crypto wheel");
    default: return;
    }
}

// Resets the count that get_spin_data raises. It pays nothing, since the spin has already credited
// its prize.
void slots_data_provider::claim_spin_result() {
    m_state.session_slot_rolls_count = 0;
}

bool slots_data_provider::is_next_roll_predefined() const {
    return rolls_count() < static_cast<int>(own_tables().scripted->slot_event_predefined_combinations.slot.size());
}

const slot_event_tables& slots_data_provider::own_tables() const {
    return event_settings().own_tables.as<slot_event_tables>();
}

const slot_combinations_data& slots_data_provider::get_slot_combinations_data() const {
    return own_tables().combinations.played(uses_payer_tables());
}

// Picks the combination and records it in the state, so every call uses up a spin's worth of
// script, override and history. It must run once for each spin.
spin_data slots_data_provider::get_spin_data() {
    const slot_combinations_data& table = get_slot_combinations_data();
    const int index = rolls_count();
    const char* way = nullptr;
    int combination_id = -1;
    // The override needs both a positive id and spins left, and each pick takes one of them.
    if (m_predef_combination_id > 0 && m_predef_combinations_left > 0) {
        combination_id = m_predef_combination_id;
        --m_predef_combinations_left;
        way = "Debug";
    } else if (allow_predefined_rolls() && is_next_roll_predefined()) {
        const int scripted = own_tables().scripted->slot_event_predefined_combinations.slot[index];
        // A scripted id that the table lacks leaves the way unset, so that the spin falls through
        // to the ordinary draw.
        if (table.get_combination_by_id(scripted)) {
            combination_id = scripted;
            way = "Predefined";
        } else {
            debug::error("SLOT: the scripted spin #{} names the combination {}, which the table lacks", index,
                         scripted);
        }
    }
    if (!way)
        combination_id = get_next_slot_combination_id(table, way);
    if (sources().developer_build())
        debug::log("SLOT: Generate spin data #{}: {}; combination_id = {}", index, way, combination_id);

    spin_data chosen;
    chosen.combination_id = combination_id;
    const combination_info* entry = table.get_combination_by_id(combination_id);
    // An id without a table entry is worth 0, so the spin still has symbols but pays nothing.
    chosen.value = entry ? entry->value : 0;
    std::tie(chosen.symbols, chosen.kind) = slot_combination_id_to_items(combination_id, m_model);

    // Must follow the draw, which needs to know when each combination last came up before this
    // spin.
    m_state.update_combination_spin_index(combination_id);
    m_state.previous_drum_combination = chosen.symbols;
    ++m_state.session_slot_rolls_count;

    // Only a match on the first two reels can make the last one slow, which is why pairs are moved
    // to reels 1 and 2. A full triple and a mere pair have their own chances.
    if (chosen.symbols[0] == chosen.symbols[1]) {
        const float u = engine::random::range(0.0f, 1.0f);
        chosen.slow = chosen.symbols[1] == chosen.symbols[2] ? u < slots_model::c_slow_for_3_of_3_probability
                                                             : u < slots_model::c_slow_for_2_of_3_probability;
    }
    return chosen;
}

// Picks in one pass over the table a guaranteed entry, if one is due, and builds running totals
// for the draw. Probabilities 50, 30 and 20 give totals 50, 80 and 100, so a draw of 65 takes the
// second entry. If that one is pausing, the totals are 50, -1 and 70, and 65 takes the third.
int slots_data_provider::get_next_slot_combination_id(const slot_combinations_data& table, const char*& way) const {
    int total = 0;
    const combination_info* candidate = nullptr;
    for (const auto& [name, entry] : table.slot_event_combination_params) {
        const int since = m_state.slot_rolls_count - m_state.get_combination_last_spin_index(entry.id);
        // An entry pauses until more than `pass` spins have gone by since it last came up. This
        // comes before the guarantee, so a pausing entry cannot be forced either.
        if (since <= entry.pass) {
            // The weight is scratch space inside the shared table. Each entry is rewritten on
            // every call, so that the draw below never meets a total from an earlier spin.
            entry.progressive_weight = -1;
            continue;
        }
        // An entry with no probability repeats the total before it, so the draw finds its
        // predecessor first; only a guarantee can bring it up.
        total += std::max(0, entry.probability);
        entry.progressive_weight = total;
        // A guarantee below 1 is off. Among several that are due, the highest priority wins, and
        // on a tie the first in the table's order.
        if (entry.guarantee >= 1 && since >= entry.guarantee && (!candidate || entry.priority > candidate->priority))
            candidate = &entry;
    }
    if (candidate) {
        way = "Guarantee";
        return candidate->id;
    }
    const float drawn = engine::random::range(0.0f, static_cast<float>(total));
    for (const auto& [name, entry] : table.slot_event_combination_params)
        if (entry.progressive_weight >= 1 && static_cast<float>(entry.progressive_weight) >= drawn) {
            way = "Random";
            return entry.id;
        }
    // Reached when every entry is pausing or has no weight, as no total is then 1 or more.
    way = "Nothing";
    return slots_model::c_nothing_id;
}

// Turns an id into the symbols to show and the kind of prize. Symbols that must be drawn come from
// the random generator, so the same id can look different from spin to spin.
std::pair<std::vector<std::string>, slot_combination>
slots_data_provider::slot_combination_id_to_items(int combination_id, const slots_model& model) {
    const std::string bitchip = slots_model::c_bitchip_id;
    const std::string coins = slots_model::c_coins_id;
    std::vector<std::string> symbols;
    // Plain symbols of one spin are all different, and never a chip.
    const auto plain = [&] {
        std::vector<std::string> excluded = {bitchip, coins};
        excluded.insert(excluded.end(), symbols.begin(), symbols.end());
        symbols.push_back(slots_model::get_random_slot_item(excluded));
    };
    const auto triple = [&](const char* id, slot_combination kind) {
        return std::pair{std::vector<std::string>(3, id), kind};
    };
    // A pair with the strip's neighbour as the third symbol, or a random plain one if the model
    // gives no neighbour.
    const auto with_neighbour = [&](const std::string& id) {
        symbols = {id, id};
        if (const auto neighbour = model.get_neighboring_slot_item_id(id, 1.0f))
            symbols.push_back(*neighbour);
        else
            plain();
    };
    switch (combination_id) {
    case 1: return triple(slots_model::c_hacker_id, slot_combination::run_hacker_minigame);
    case 2: return triple(slots_model::c_casino_id, slot_combination::run_wheel_minigame);
    case 3: return triple(slots_model::c_gold_id, slot_combination::add_gold);
    case 4: return triple(slots_model::c_energy_id, slot_combination::add_energy);
    case 5: return triple(slots_model::c_timewarp_id, slot_combination::add_timewarp);
    case 7:
        symbols = {bitchip};
        plain();
        plain();
        randomize_array(symbols);
        break;
    case 8: with_neighbour(bitchip); break;
    case 9: return triple(slots_model::c_bitchip_id, slot_combination::add_bitchip);
    case 10:
        symbols = {bitchip, coins};
        plain();
        randomize_array(symbols);
        break;
    // Ids 11 and 12 already have their pair in front, so they need no reordering.
    case 11: symbols = {bitchip, bitchip, coins}; break;
    case 12: symbols = {coins, coins, bitchip}; break;
    case 13:
        symbols = {coins};
        plain();
        plain();
        randomize_array(symbols);
        break;
    case 14: with_neighbour(coins); break;
    case 15: return triple(slots_model::c_coins_id, slot_combination::add_bitchip);
    default:
        plain();
        plain();
        plain();
        randomize_array(symbols);
        break;
    }
    // All but the special triples count as chip wins. How much they pay is set by the table entry
    // alone, and it may be 0.
    return {symbols, slot_combination::add_bitchip};
}

void slots_data_provider::set_predefined_rolls(int combination_id, int count) {
    m_predef_combination_id = combination_id;
    m_predef_combinations_left = count;
}

// The safe and the wheel

const slot_hack_game_params& slots_data_provider::get_slot_minigame_data() const {
    return own_tables().safe.played(uses_payer_tables()).slot_hack_game_params;
}

int slots_data_provider::slot_minigame_moves() const {
    const int keys = get_slot_minigame_data().key_for_player;
    // A safe whose keys outnumber its cells could never be finished, and the window would wait for it forever.
    if (keys > slots_model::c_safe_cell_count) {
        debug::error("SLOT: the safe has {} keys for its {} cells; it opens them all", keys,
                     slots_model::c_safe_cell_count);
        return slots_model::c_safe_cell_count;
    }
    // A negative number of keys becomes 0, and the safe then opens no cell.
    return std::max(keys, 0);
}

// Draws one cell and advances the count of opened cells once, whichever way it returns. A scripted
// entry of 0 is an empty cell, and an entry n means the nth value, so 2 reads index 1; this is why
// an entry equal to the number of values is still in range.
int slots_data_provider::get_slot_minigame_cell_bitchips(int factor) {
    const slot_hack_game_params& params = get_slot_minigame_data();
    const std::vector<int>& scripted = own_tables().scripted->slot_event_predefined_combinations.cryptosafe;
    // The script runs on across the cells, one entry for each cell opened, and does not start
    // again within a safe.
    const int opened = m_state.minigame_unlocked_cells_count + m_state.session_minigame_unlocked_cells_count;
    if (allow_predefined_rolls() && opened >= 0 && opened < static_cast<int>(scripted.size())) {
        const int entry = scripted[opened];
        if (entry >= 0 && entry <= static_cast<int>(params.bitchip_value.size())) {
            ++m_state.session_minigame_unlocked_cells_count;
            if (entry >= 1)
                return static_cast<int>(times(params.bitchip_value[entry - 1], factor));
            // Remembers the play that had an empty cell, which changes the odds of the cells that
            // follow.
            m_state.minigame_nothing_at_game_index = m_state.minigame_plays_count;
            return 0;
        }
        debug::error("SLOT: the scripted safe cell #{} is {}, past the {} values", opened, entry,
                     params.bitchip_value.size());
    }

    // Works in percent: whatever the values' chances leave below 100 is the chance of an empty
    // cell. With chances of 40, 30 and 10, a draw of 85 is empty.
    const double drawn = engine::random::range(0.0f, 1.0f) * 100.0;
    // True if this play or the one before it had an empty cell.
    const bool is_empty_recent = m_state.minigame_nothing_at_game_index >= m_state.minigame_plays_count - 1;
    double sum = 0;
    for (int i = 0; i < params.elements_count(); ++i) {
        sum += params.bitchip_probability[i];
        // The empty share then goes to one value, numbered from 1, so 0 names none. With 40, 30
        // and 10, an empty share of 20 and value 2 chosen, the sums become 40, 90 and 100, and a
        // draw of 85 pays the second value.
        if (is_empty_recent && params.change_probability == i + 1)
            sum += params.nothing;
        if (drawn <= sum) {
            ++m_state.session_minigame_unlocked_cells_count;
            return static_cast<int>(times(params.bitchip_value[i], factor));
        }
    }
    ++m_state.session_minigame_unlocked_cells_count;
    m_state.minigame_nothing_at_game_index = m_state.minigame_plays_count;
    return 0;
}

const std::vector<slot_crypto_wheel_param>& slots_data_provider::get_wheel_mini_game_data() const {
    const auto& cells = own_tables().wheel.played(uses_payer_tables()).slot_crypto_wheel_params;
    if (!cells.empty() && cells.size() <= c_wheel_sectors)
        return cells;
    // Loaded at the first need and kept, so the error is logged once and the returned reference
    // stays valid for later calls.
    if (!m_built_in_wheel) {
        debug::error("SLOT: the wheel has {} cells, for {} sectors; the built-in wheel is used", cells.size(),
                     c_wheel_sectors);
        m_built_in_wheel =
            serializer::from_string_json<slot_wheel_data>(config::built_in_text("slot_crypto_wheel_params"))
                .slot_crypto_wheel_params;
    }
    return *m_built_in_wheel;
}

const std::vector<int>& slots_data_provider::scripted_wheel_cells() const {
    return own_tables().scripted->slot_event_predefined_combinations.crypto_wheel;
}

// Chips and energy have pictures among the event's own art; the model knows the icons of all other
// items.
std::string slots_data_provider::get_item_icon(std::string_view item_id) const {
    if (item_id == slots_model::c_bitchip_id || item_id == slots_model::c_energy_id)
        return std::string("art/slot/") + std::string(item_id);
    return m_model.get_item_icon(item_id);
}

} // namespace orvanta::slot

/*
 * Decides and pays each roll of a board-game round at the moment it is taken, leaving the display
 * only to replay the result. A roll passes its refusal checks, picks a target tile, moves the
 * pawn, charges the dice, pays what the tile gives, saves and returns the whole outcome. Chips and
 * dice go into the round state, while gold and other goods are gathered and credited together. The
 * target comes from a developer override, else the tutorial script, else a draw over the tiles in
 * reach. After a roll, `mark_roll_resolved` must be called before the next one is accepted.
 */
#include "events/dice/dice_data_provider.h"

#include "app/config/config.h"
#include "economy/rewards_mediator.h"
#include "engine/random.h"
#include "foundation/util/debug.h"
#include "services/measurement/mmp.h"

#include <algorithm>
#include <limits>

namespace orvanta::dice {
namespace {

// Both pointers are followed unchecked, so the settings must supply a scripted table whenever a
// roll or mini slot is decided, even when the script has run out.
const dice_roll_predefined_combination& script(const dice_data_provider& round) {
    return round.own_tables().scripted->dice_event_predefined_combinations;
}

/// An index drawn uniformly below `count`.
int uniform_index(std::size_t count) {
    // The upper bound of `range` is exclusive, so the result can index a list of `count` entries
    // directly.
    return engine::random::range(0, static_cast<int>(count));
}

/// The first entry whose running sum of percentages reaches a uniform draw; a uniform one when they add up to less.
template <class Entry>
int draw_by_percentage(const std::vector<Entry>& entries, int Entry::* percentage) {
    // With percentages 50, 30 and 20, a target of 65 passes over the first sum (50) and stops at
    // the second (80), giving index 1. With only 50 and 30, a target of 90 is never reached and
    // each entry is then equally likely.
    const double target = engine::random::value() * 100;
    double sum = 0;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        sum += entries[i].*percentage;
        if (sum >= target)
            return static_cast<int>(i);
    }
    return uniform_index(entries.size());
}

/// One of the entries that share the highest percentage, wherever they stand in the list.
int most_probable_index(const std::vector<reward_data>& entries) {
    // The list must not be empty, since `std::ranges::max` has no result for an empty range. For
    // 10, 40, 40, 10 the highest is 40 and the choice is between indexes 1 and 2.
    const int highest = std::ranges::max(entries, {}, &reward_data::probability).probability;
    std::vector<int> indexes;
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (entries[i].probability == highest)
            indexes.push_back(static_cast<int>(i));
    return indexes.at(static_cast<std::size_t>(uniform_index(indexes.size())));
}

// Clamps instead of wrapping: a payout too large for an int becomes the largest int, not a
// negative number.
int saturated_int(std::int64_t value) {
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

/// A table value times the factor, within what a count can hold.
std::int64_t times(std::int64_t value, int factor) {
    // The product is formed in 64 bits and then clamped, so 2,000,000,000 times 5 gives
    // 2,147,483,647. Because the result fits an int, calls can be nested without overflowing the
    // next product.
    return saturated_int(value * factor);
}

using ids = data::rewards_mediator;

/// The game's reward item of a gift.
const char* item_of(gift_tile_reward_type kind) {
    // There is no `default`, so a compiler that checks enum switches can point here when a gift
    // kind is added.
    switch (kind) {
    case gift_tile_reward_type::express_time_warp: return ids::c_time_warp_express_id;
    case gift_tile_reward_type::gold: return ids::c_gold_id;
    case gift_tile_reward_type::crypto_coin: return ids::c_crypto_coin_id;
    case gift_tile_reward_type::none: break;
    }
    return "";
}

} // namespace

std::vector<int> roll_outcome::path(int board_size) const {
    // The starting position is left out and the landing one included. From 10 with 5 steps on a
    // board of 12 the path is 11, 0, 1, 2, 3.
    std::vector<int> positions;
    if (board_size <= 0)
        return positions;
    for (int i = 1; i <= steps; ++i)
        positions.push_back((from_index + i) % board_size);
    return positions;
}

dice_data_provider::dice_data_provider(dice_model model, std::int64_t event_start_time, big_event_round_sources sources)
    : big_event_round(std::move(sources)), m_model(std::move(model)) {
    // Opened in the constructor body because only here do virtual calls reach this class's
    // `new_round` and `mend_read_round`, and `new_round` reads `m_model`, which must be set by
    // then.
    open_live(event_start_time);
}

dice_data_provider::dice_data_provider(dice_model model, big_event_round_sources sources)
    : big_event_round(std::move(sources)), m_model(std::move(model)) {
    open_display_only();
}

dice_data_provider::~dice_data_provider() = default;

dice_state dice_data_provider::new_round(std::int64_t start_time, std::int64_t duration_h) const {
    // A board is laid from the usual tiles even for a payer. The payer table may only replace the
    // values later, and `get_dice_game_data` checks that it covers the same tiles.
    dice_state round(m_model.start_dice_amount, start_time, duration_h, *own_tables().tiles.usual);
    round.should_use_payer_shop_pack = sources().is_payer();
    return round;
}

// Returns true only when the board was laid again. Aligning the previous position at the end is
// done for every round read and is not reported as a mend.
bool dice_data_provider::mend_read_round() {
    bool mended = false;
    // A board that cannot be played is laid again; the round's chips, dice and tasks stay.
    if (m_state.board_size() < c_min_board_size || m_state.current_tile_index < 0 ||
        m_state.current_tile_index >= m_state.board_size()) {
        debug::error("dice_data_provider: the saved board of {} tiles cannot be played, it is laid again",
                     m_state.board_size());
        m_state.initialize_tile_states(*own_tables().tiles.usual);
        mended = true;
    }
    // A move that was still being shown when the round was saved is not resumed: the roll in
    // progress lives in this object, not in the state, so the pawn starts at rest on its tile.
    m_state.previous_tile_index = m_state.current_tile_index;
    return mended;
}

// Rolls

roll_outcome dice_data_provider::roll(int factor) {
    // The checks below run in order and the first that applies is the one reported. Nothing in the
    // round has changed when a refusal is returned.
    roll_outcome outcome{.factor = factor};
    if (!is_live())
        outcome.refusal = roll_refusal::no_round;
    else if (m_is_roll_in_progress)
        outcome.refusal = roll_refusal::roll_unresolved;
    else if (std::ranges::find(m_model.factors, factor) == m_model.factors.end())
        outcome.refusal = roll_refusal::bad_factor;
    else if (m_state.current_energy < factor)
        outcome.refusal = roll_refusal::not_enough_dice;
    if (!outcome.rolled())
        return outcome;

    // Opened after the refusals and held by a local, so it spans every change below up to the
    // return.
    const auto transaction = begin_transaction();
    // The number and starting position must be copied now, because `get_dice_roll_data` advances
    // the counter and moves the pawn.
    outcome.roll_index = m_state.dice_rolls_count;
    outcome.from_index = m_state.current_tile_index;
    // The round's tables are those of the dice held before the roll, bought ones among them.
    const roll_choice choice = get_dice_roll_data();
    m_state.current_energy -= factor;
    // Bought dice are used up first. With 3 bought among 10 dice and a factor of 5, the total
    // drops to 5 and the bought part to 0, the other 2 coming from the rest.
    m_state.energy_from_iap = std::max(0, m_state.energy_from_iap - factor);
    // Kept apart because a dice tile or the wheel may add dice below, while the "spent" report
    // needs the balance right after the charge.
    const int dice_after_charge = m_state.current_energy;

    outcome.to_index = m_state.current_tile_index;
    outcome.steps = choice.steps;
    outcome.tile_id = choice.tile_id;
    outcome.type = choice.type;
    outcome.tile_value = choice.value;

    std::vector<data::reward_info> game_rewards;
    // Only collects. Gold, gifts and wheel goods are credited in one call after the switch, so a
    // branch that adds goods must not credit them itself.
    const auto give = [&game_rewards](const char* item_id, std::int64_t amount) {
        game_rewards.push_back({item_id, saturated_int(amount)});
    };
    switch (choice.type) {
    case dice_roll_type::add_ether:
        outcome.value = times(choice.value, factor);
        add_event_chips(outcome.value);
        break;
    case dice_roll_type::add_dice:
        outcome.value = times(choice.value, factor);
        add_energy(outcome.value, item_source::game);
        break;
    case dice_roll_type::add_gold:
        outcome.value = times(choice.value, factor);
        give(ids::c_gold_id, outcome.value);
        break;
    case dice_roll_type::add_gift: {
        // The amount is drawn per unit of factor and multiplied afterwards, so a drawn 3 at factor
        // 5 pays 15. The call also advances the gift streak, so it must run once per gift.
        const auto [kind, value] = get_gift_tile_reward();
        outcome.gift_kind = kind;
        outcome.gift_amount = times(value, factor);
        give(item_of(kind), outcome.gift_amount);
        break;
    }
    case dice_roll_type::run_lucky_wheel: pay_wheel(outcome, game_rewards); break;
    case dice_roll_type::run_mini_slot: {
        // The pair must be decided before the mini slot counter is raised, because that counter
        // selects the script entry.
        const auto [reward_index, factor_index] = decide_mini_slot_reward_and_factor_indexes();
        const mini_slot_data& table = get_dice_mini_slot_data();
        outcome.mini_slot_reward_index = reward_index;
        outcome.mini_slot_factor_index = factor_index;
        // An amount of 20 at factor 5 with a multiplier of 3 pays 100 times 3, or 300 chips. Each
        // step is clamped to the range of an int.
        outcome.mini_slot_chips = times(times(table.value_reward_data.at(reward_index).award_value, factor),
                                        table.value_multiplier_data.at(factor_index).award_value);
        add_event_chips(outcome.mini_slot_chips);
        ++m_state.mini_slot_rolls_count;
        break;
    }
    case dice_roll_type::none: break;
    }
    // From here `roll` refuses until the board calls `mark_roll_resolved`.
    m_is_roll_in_progress = true;
    // One roll counts once, whatever its factor.
    advance_task(big_events_constants::c_task_make_spins_id, 1);
    // The game's goods and their documents first, then the round: both reach storage in this frame's commit.
    if (!game_rewards.empty())
        sources().credit(game_rewards);
    save_state();

    outcome.dice_after = m_state.current_energy;
    outcome.chips_after = m_state.current_etherchips;
    reports().on_energy("spent", factor, dice_after_charge, "roll", std::to_string(choice.tile_id));
    report_payout(outcome);
    // `unresolved_roll` hands out a pointer to this member, so what it points to is overwritten by
    // the next roll.
    m_last_roll = outcome;
    return outcome;
}

// Must run after the payout, since the dice report includes the current balance. Chip tiles and
// mini slots fall to `default` and send nothing from here. Both time warp ids are reported under
// the one the game uses, and an item that matches no branch is left out.
void dice_data_provider::report_payout(const roll_outcome& outcome) const {
    const std::string group = dice_model::c_event_action_group;
    const auto report = [&](std::string_view item_id, std::int64_t amount, const std::string& object) {
        if (item_id == ids::c_gold_id || item_id == ids::c_crypto_coin_id)
            sources().report_goods(item_id, amount, group, object);
        else if (item_id == ids::c_time_warp_express_id || item_id == dice_model::c_timewarp_id)
            sources().report_goods(ids::c_time_warp_express_id, amount, group, object);
        else if (is_energy_item(item_id))
            reports().on_energy("get", saturated_int(amount), m_state.current_energy, std::nullopt, object);
    };
    switch (outcome.type) {
    case dice_roll_type::add_dice: return report(dice_model::c_dice_id, outcome.value, "throw");
    case dice_roll_type::add_gold: return report(ids::c_gold_id, outcome.value, "throw");
    case dice_roll_type::add_gift: return report(item_of(outcome.gift_kind), outcome.gift_amount, "gift tile");
    case dice_roll_type::run_lucky_wheel: return report(outcome.wheel_item_id, outcome.wheel_amount, "lucky wheel");
    default: return;
    }
}

// Fills the outcome before looking at the item, so the wheel can show a cell whose item is
// unknown. Such a cell is logged and pays nothing, yet still counts as a wheel roll. Dice and
// chips go straight to the round, while gold and time warps are added to the caller's list for the
// common credit.
void dice_data_provider::pay_wheel(roll_outcome& outcome, std::vector<data::reward_info>& game_rewards) {
    const int cell = decide_wheel_reward_index();
    const slot_crypto_wheel_param& prize = get_wheel_mini_game_data().at(static_cast<std::size_t>(cell));
    m_last_wheel_cell = outcome.wheel_cell = cell;
    outcome.wheel_item_id = prize.reward_id;
    outcome.wheel_amount = times(prize.reward_value, outcome.factor);
    const int amount = saturated_int(outcome.wheel_amount);
    const std::string& item = prize.reward_id;
    if (is_energy_item(item))
        add_energy(amount, item_source::game);
    else if (item == dice_model::c_etherchip_id)
        add_event_chips(amount);
    else if (item == dice_model::c_timewarp_id || item == ids::c_time_warp_express_id)
        game_rewards.push_back({ids::c_time_warp_express_id, amount});
    else if (item == ids::c_gold_id)
        game_rewards.push_back({ids::c_gold_id, amount});
    else
        debug::error("Lucky wheel: unexpected item id = {}", item);
    ++m_state.wheel_rolls_count;
}

bool dice_data_provider::is_next_roll_predefined() const {
    // The counter includes drawn and forced rolls, so script entry n belongs to roll n and a
    // forced roll uses up its entry. A script of 3 covers the counts 0, 1 and 2.
    return m_state.dice_rolls_count < static_cast<int>(script(*this).dice.size());
}

std::optional<int> dice_data_provider::predefined_roll_tile_id() const {
    // Call only while `is_next_roll_predefined` holds; past the script's end `at` throws. The
    // script names a tile by id, not by board position, so whether it is 2 to 12 steps away
    // depends on where the pawn stands.
    const int tile_id = script(*this).dice.at(static_cast<std::size_t>(m_state.dice_rolls_count));
    const int steps = m_state.get_dice_value_needed_to_reach_tile(tile_id);
    if (steps >= c_min_steps && steps <= c_max_steps)
        return tile_id;
    log_bad_config(fmt::format("dice_data_provider: scripted roll {} to tile {} cannot be thrown, it is drawn instead",
                               m_state.dice_rolls_count + 1, tile_id));
    return std::nullopt;
}

// Tries the override, then the script, then the draw, and a target out of reach falls through to
// the next source. The pawn and the roll counter move in every case, so call it once per roll and
// before the charge.
roll_choice dice_data_provider::get_dice_roll_data() {
    const dice_game_data& table = get_dice_game_data();
    const int size = board_size();
    roll_choice choice;
    int target_index = -1;
    if (const auto forced = take_override(m_predefined_roll_index, m_predefined_rolls_count)) {
        // Adding the size keeps the difference from going negative when the way crosses the start:
        // on a board of 20, from 18 to 3 is (3 + 20 - 18) % 20, or 5 steps. The `max` avoids a
        // division by zero on an empty board.
        const int steps = (*forced + size - m_state.current_tile_index) % std::max(size, 1);
        if (*forced < size && steps >= c_min_steps && steps <= c_max_steps)
            target_index = *forced;
        else
            debug::error("dice_data_provider: a forced roll to position {} cannot be thrown, it is drawn instead",
                         *forced);
    }
    if (target_index < 0 && allow_predefined_rolls() && is_next_roll_predefined())
        if (const auto tile_id = predefined_roll_tile_id())
            target_index = m_state.get_tile_index(*tile_id);
    // Also true for a developer's forced roll, not just for the tutorial.
    choice.scripted = target_index >= 0;
    if (!choice.scripted)
        target_index = m_state.get_tile_index(get_next_tile_id(table, choice.guaranteed));

    const dice_game_tile_state& target = m_state.dice_game_tile_states.at(static_cast<std::size_t>(target_index));
    choice.tile_id = target.id;
    choice.type = target.type;
    choice.steps = (target_index + size - m_state.current_tile_index) % size;
    // Must come before the current index is overwritten, or the tile the pawn left is lost.
    m_state.previous_tile_index = m_state.current_tile_index;
    m_state.current_tile_id = target.id;
    m_state.current_tile_index = target_index;
    // Scripted and forced landings leave the guarantee and pass counters alone, so they do not
    // alter the odds of later draws.
    if (!choice.scripted)
        m_state.update_guarantee_and_pass_values_for_current_tile_result(choice.guaranteed, table);
    ++m_state.dice_rolls_count;
    const tile_data* entry = table.get_tile_data_by_id(target.id);
    choice.value = entry ? entry->value : 0;
    return choice;
}

// Three stages: a tile due by its guarantee wins outright, else tiles held back by their pass
// value are dropped, else the rest are drawn by weight. A due tile wins even while its pass
// counter would block it. The method changes no counters; the caller does that with the
// `guaranteed` flag it receives.
int dice_data_provider::get_next_tile_id(const dice_game_data& table, bool& guaranteed) const {
    const int size = board_size();
    struct candidate {
        const dice_game_tile_state* tile;
        const tile_data* entry;
    };
    std::vector<candidate> candidates;
    // Gives eleven candidates. A board of at least `c_min_board_size` tiles makes them distinct
    // and keeps the pawn's own tile out; on a smaller one the modulo would bring tiles up twice.
    for (int steps = c_min_steps; steps <= c_max_steps; ++steps) {
        const auto& tile =
            m_state.dice_game_tile_states.at(static_cast<std::size_t>((m_state.current_tile_index + steps) % size));
        candidates.push_back({&tile, table.get_tile_data_by_id(tile.id)});
    }

    std::vector<candidate> due;
    // A negative guarantee in the table switches the rule off. With a guarantee of 10, the tile is
    // due once its own counter stands at 10 or more.
    for (const candidate& each : candidates)
        if (each.entry && each.entry->guarantee >= 0 && each.tile->guarantee >= each.entry->guarantee)
            due.push_back(each);
    if (!due.empty()) {
        // Only the highest priority stays: with priorities 1, 3 and 3, one of the last two is
        // taken with equal chance, and their probabilities play no part.
        const int top =
            std::ranges::max(due, {}, [](const candidate& each) { return each.entry->priority; }).entry->priority;
        std::erase_if(due, [top](const candidate& each) { return each.entry->priority < top; });
        guaranteed = true;
        return due.at(static_cast<std::size_t>(uniform_index(due.size()))).tile->id;
    }

    guaranteed = false;
    std::vector<candidate> available;
    // A tile is held back only when its table entry has a pass of 0 or more and its own counter is
    // still above 0. A tile without an entry stays available, but its weight is 0.
    for (const candidate& each : candidates)
        if (!each.entry || each.entry->pass < 0 || each.tile->pass <= 0)
            available.push_back(each);
    if (available.empty()) {
        debug::error("No available tiles, all tiles in range are blocked by Pass value");
        // A roll must land somewhere, so when every tile is blocked the pass rule is given up and
        // all candidates are equally likely.
        return candidates.at(static_cast<std::size_t>(uniform_index(candidates.size()))).tile->id;
    }
    const auto weight = [](const candidate& each) { return each.entry ? each.entry->probability : 0; };
    // Summed in 64 bits so that large weights cannot overflow before the check against the int
    // range, which `range` needs.
    std::int64_t total = 0;
    for (const candidate& each : available)
        total += weight(each);
    if (total <= 0 || total > std::numeric_limits<int>::max()) {
        debug::error("No available tiles with positive probability value");
        return available.at(static_cast<std::size_t>(uniform_index(available.size()))).tile->id;
    }
    const int draw = engine::random::range(0, static_cast<int>(total));
    std::int64_t sum = 0;
    for (const candidate& each : available) {
        // With weights 5, 0 and 15 the draw runs from 0 to 19. Draws 0 to 4 take the first tile
        // and 5 to 19 the third; the strict comparison below keeps a tile of weight 0 from being
        // taken.
        sum += weight(each);
        if (sum > draw)
            return each.tile->id;
    }
    debug::error("Tile random weighted selection failed, returning random available tile");
    return available.at(static_cast<std::size_t>(uniform_index(available.size()))).tile->id;
}

std::pair<gift_tile_reward_type, int> dice_data_provider::get_gift_tile_reward() {
    struct kind : dice_gift_reward_params {
        gift_tile_reward_type type;
    };
    const dice_gift_rewards& gifts = own_tables().gifts;
    const kind kinds[] = {
        {gifts.express_time_warp, gift_tile_reward_type::express_time_warp},
        {gifts.gold, gift_tile_reward_type::gold},
        {gifts.crypto_coin, gift_tile_reward_type::crypto_coin},
    };
    std::vector<kind> possible;
    // Only the kind given last can be excluded, once its streak has reached its limit. With a
    // limit of 2, two gold gifts in a row rule out gold for the third.
    for (const kind& each : kinds)
        if (each.type != m_state.last_gift_tile_reward_type ||
            m_state.last_gift_tile_reward_type_streak < each.max_streak)
            possible.push_back(each);
    // Streaks of 0 would leave nothing; the gift still comes.
    if (possible.empty())
        possible.assign(std::begin(kinds), std::end(kinds));

    const kind* chosen = nullptr;
    int total = 0;
    // A negative weight counts as 0 here and in the loop below; both must treat it alike, or the
    // running sum would not match the total. If no weight is positive, the kinds left are equally
    // likely.
    for (const kind& each : possible)
        total += std::max(each.weight, 0);
    if (total > 0) {
        const int draw = engine::random::range(0, total);
        int sum = 0;
        for (const kind& each : possible)
            if ((sum += std::max(each.weight, 0)) > draw) {
                chosen = &each;
                break;
            }
    }
    if (!chosen)
        chosen = &possible.at(static_cast<std::size_t>(uniform_index(possible.size())));

    // The streak counts gifts of the same kind in a row, this one included, so a change of kind
    // starts it at 1.
    if (chosen->type == m_state.last_gift_tile_reward_type) {
        ++m_state.last_gift_tile_reward_type_streak;
    } else {
        m_state.last_gift_tile_reward_type = chosen->type;
        m_state.last_gift_tile_reward_type_streak = 1;
    }
    // Accepts the bounds in either order and includes both: 3 and 5 become `range(3, 6)`, which
    // yields 3, 4 or 5.
    const int low = std::min(chosen->min, chosen->max);
    return {chosen->type, engine::random::range(low, std::max(chosen->min, chosen->max) + 1)};
}

const std::vector<int>& dice_data_provider::scripted_wheel_cells() const {
    return script(*this).lucky_wheel;
}

std::pair<int, int> dice_data_provider::decide_mini_slot_reward_and_factor_indexes() {
    const mini_slot_data& table = get_dice_mini_slot_data();
    const auto& amounts = table.value_reward_data;
    const auto& multipliers = table.value_multiplier_data;
    const auto& scripted = script(*this).mini_slot;
    // The script is followed by the count of mini slots played, not of rolls. The count is not
    // advanced here but by `roll`, after the pair is paid.
    const bool is_scripted =
        allow_predefined_rolls() && m_state.mini_slot_rolls_count < static_cast<int>(scripted.size());

    // One index: a pending override of its own, else the script's (from 1), else a draw.
    const auto pick = [&](const std::vector<reward_data>& list, int index, int& count,
                          int mini_slot_predefined_combination::* member) {
        const int size = static_cast<int>(list.size());
        if (const auto forced = take_override(index, count); forced && *forced < size)
            return *forced;
        if (is_scripted) {
            // Script values start at 1, so 1 means index 0. A 0 becomes -1, fails the range check
            // and leads to a draw.
            const int from_script = scripted.at(static_cast<std::size_t>(m_state.mini_slot_rolls_count)).*member - 1;
            if (from_script >= 0 && from_script < size)
                return from_script;
            log_bad_config("dice_data_provider: a scripted mini slot is past its table, it is drawn instead");
        }
        return draw_by_percentage(list, &reward_data::probability);
    };
    const auto draw_pair = [&] {
        const int amount = pick(amounts, m_predefined_mini_slot_roll_index, m_predefined_mini_slot_rolls_count,
                                &mini_slot_predefined_combination::value);
        return std::pair{amount,
                         pick(multipliers, m_predefined_mini_slot_wheel_roll_index,
                              m_predefined_mini_slot_wheel_rolls_count, &mini_slot_predefined_combination::factor)};
    };

    // Tested before `draw_pair`, which passes the counts to `take_override` by reference. One
    // override is enough to take this path; the other half of the pair then comes from the script
    // or a draw. A forced pair skips the rule against repeats and is not recorded in the round's
    // state.
    const bool forced = (m_predefined_mini_slot_rolls_count > 0 && m_predefined_mini_slot_roll_index >= 0) ||
                        (m_predefined_mini_slot_wheel_rolls_count > 0 && m_predefined_mini_slot_wheel_roll_index >= 0);
    if (forced)
        return m_last_mini_slot_pair = draw_pair();

    constexpr std::pair c_no_consecutive_pair{c_no_consecutive_reward_index, c_no_consecutive_factor_index};
    // Compares with the pair kept in the round's state, so the rule that this pair may not come
    // twice running still holds after a reload.
    const bool last_was_rare =
        std::pair{m_state.last_mini_slot_reward_index, m_state.last_mini_slot_factor_index} == c_no_consecutive_pair;
    std::pair<int, int> chosen = draw_pair();
    for (int rejected = 0; last_was_rare && chosen == c_no_consecutive_pair; ++rejected) {
        // The first draw may be followed by three more. If all four give the barred pair, the most
        // probable amount and multiplier are taken, which bounds the loop.
        if (rejected == 3) {
            chosen = {most_probable_index(amounts), most_probable_index(multipliers)};
            break;
        }
        chosen = draw_pair();
    }
    m_state.last_mini_slot_reward_index = chosen.first;
    m_state.last_mini_slot_factor_index = chosen.second;
    return m_last_mini_slot_pair = chosen;
}

void dice_data_provider::set_predefined_rolls(int index, int count) {
    // Nothing is checked on entry; the position is tested against the board and the pawn's reach
    // when a roll uses it.
    m_predefined_roll_index = index;
    m_predefined_rolls_count = count;
}

void dice_data_provider::set_predefined_mini_slot_rolls(int index, int count) {
    // Sets the amount only. The multiplier has its own override below, so either can be forced
    // alone.
    m_predefined_mini_slot_roll_index = index;
    m_predefined_mini_slot_rolls_count = count;
}

void dice_data_provider::set_predefined_mini_slot_wheel_rolls(int index, int count) {
    m_predefined_mini_slot_wheel_roll_index = index;
    m_predefined_mini_slot_wheel_rolls_count = count;
}

// Factors

int dice_data_provider::factor_at(int index) const {
    // An index outside the list gives 1, which leaves a payout unchanged when multiplied.
    return index >= 0 && index < static_cast<int>(m_model.factors.size())
               ? m_model.factors.at(static_cast<std::size_t>(index))
               : 1;
}

bool dice_data_provider::is_factor_index_valid(int index) const {
    // Index 0 is valid even with no dice, so valid does not mean affordable; `roll` makes the
    // final check. For the others, the threshold list must be at least as long as the factor list,
    // or `at` throws.
    if (index == 0)
        return true;
    return index > 0 && index < static_cast<int>(m_model.factors.size()) &&
           m_state.current_energy >= m_model.min_dices_for_factors.at(static_cast<std::size_t>(index));
}

int dice_data_provider::next_factor_index(int index) const {
    // Does not search further: if the next index is past the end or its threshold is not met, the
    // button returns to 0.
    return is_factor_index_valid(index + 1) ? index + 1 : 0;
}

int dice_data_provider::affordable_factor_index(int index) const {
    // Tests the threshold and the price separately, since they are different numbers in the model.
    // An index past the end starts from the last factor, and a negative one gives 0.
    for (int i = std::min(index, static_cast<int>(m_model.factors.size()) - 1); i > 0; --i)
        if (is_factor_index_valid(i) && m_state.current_energy >= factor_at(i))
            return i;
    return 0;
}

// Tables

const dice_event_tables& dice_data_provider::own_tables() const {
    return event_settings().own_tables.as<dice_event_tables>();
}

const dice_game_data& dice_data_provider::get_dice_game_data() const {
    const payer_table_pair<dice_game_data>& tiles = own_tables().tiles;
    const dice_game_data& played = tiles.played(uses_payer_tables());
    // The board's tile ids come from the usual table, so another table can be played only if it
    // has the same tiles. Without this check a roll could land on a tile with no entry and pay 0.
    if (&played == tiles.usual || played.has_tiles_of(*tiles.usual))
        return played;
    log_bad_config("dice_data_provider: the payer tiles are not those of the board, the board's table is played");
    return *tiles.usual;
}

const mini_slot_data& dice_data_provider::get_dice_mini_slot_data() const {
    return own_tables().mini_slot.played(uses_payer_tables()).dice_mini_slot_params;
}

const std::vector<slot_crypto_wheel_param>& dice_data_provider::get_wheel_mini_game_data() const {
    return own_tables().lucky_wheel.played(uses_payer_tables()).dice_lucky_wheel_params;
}

const tile_data* dice_data_provider::tile_at(int board_index) const {
    // Null therefore has two causes: a position off the board, or a tile that the played table
    // lacks.
    if (board_index < 0 || board_index >= board_size())
        return nullptr;
    return get_dice_game_data().get_tile_data_by_id(
        m_state.dice_game_tile_states.at(static_cast<std::size_t>(board_index)).id);
}

std::vector<int> dice_data_provider::tile_etherchip_values() const {
    std::vector<int> values;
    for (int i = 0; i < board_size(); ++i)
        if (const tile_data* entry = tile_at(i);
            entry && m_state.dice_game_tile_states.at(static_cast<std::size_t>(i)).type == dice_roll_type::add_ether)
            values.push_back(entry->value);
    // Sorting must come first, because `std::unique` removes only neighbouring duplicates: 20, 5,
    // 20 becomes 5, 20, 20 and then 5, 20.
    std::ranges::sort(values);
    values.erase(std::unique(values.begin(), values.end()), values.end());
    return values;
}

std::vector<int> dice_data_provider::wheel_values(std::string_view item_id) const {
    std::vector<int> values;
    // Values are per unit of factor, as in the table, and the id must match exactly.
    for (const slot_crypto_wheel_param& cell : get_wheel_mini_game_data())
        if (cell.reward_id == item_id)
            values.push_back(cell.reward_value);
    std::ranges::sort(values);
    values.erase(std::unique(values.begin(), values.end()), values.end());
    return values;
}

void dice_data_provider::log_bad_config(const std::string& message) const {
    // `insert` reports true only for a text not seen before. Messages that differ in a number,
    // such as the roll, are each logged once. The set is mutable because const getters log through
    // here and may meet the same fault at every lookup.
    if (m_logged_config_faults.insert(message).second)
        debug::error("{}", message);
}

} // namespace orvanta::dice

/*
 * Runs the rivals' leaderboard of a big event's round, from deciding whether the cycle has one to
 * storing the player's final result as a pending reward. Reading the live board first makes sure a
 * generator exists, either resumed from the saved state or built from a template, then advances it
 * to the current chips and time. The generator is the working copy; its state is written back to
 * the shared round state after each advance, and the round provider does the saving. Capturing the
 * result works from that saved state alone. The helpers at the end pick the rivals' numbers and
 * look up pictures and colours by rank.
 */
#include "events/big/big_event_leaderboard.h"

#include "app/config/big_event_params.h"
#include "app/config/big_event_settings.h"
#include "app/time/network_time.h"
#include "engine/log.h"
#include "engine/per_run.h"
#include "engine/random.h"
#include "engine/resources.h"
#include "events/big/big_event_kinds.h"
#include "events/big/big_event_leaderboard_state.h"
#include "events/leaderboard/leaderboard_generator.h"
#include "events/leaderboard/leaderboard_models.h"
#include "foundation/data/serializer.h"
#include "foundation/localization/localization.h"
#include "foundation/util/debug.h"
#include "foundation/util/math.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>
#include <set>

namespace orvanta {

// Keeps the addresses of the state, the round provider and the schedule without owning them, so
// all three must outlive this object.
big_event_leaderboard::big_event_leaderboard(slot_leaderboard_event_state& state, big_event_type event_type,
                                             std::string template_event_id, std::string score_item_id,
                                             i_leaderboard_round_provider& round_provider,
                                             big_event_round_schedule& schedule)
    : m_state(&state),
      m_event_type(event_type),
      m_template_event_id(std::move(template_event_id)),
      m_score_item_id(std::move(score_item_id)),
      m_round_provider(&round_provider),
      m_schedule(&schedule) {}

big_event_leaderboard::~big_event_leaderboard() = default;

// Not const, because asking may settle the cycle's availability. With no parameters or inactive
// ones the check stops early and the cycle stays undecided.
bool big_event_leaderboard::is_feature_active() {
    const slot_leaderboard_params* params = m_round_provider->get_leaderboard_data();
    return params && params->active && is_enabled_this_cycle();
}

// Gives 0 when there are no parameters or no tiers. With tiers for places {1} and {2, 3} it gives
// 3.
int big_event_leaderboard::max_rewarded_place() const {
    const slot_leaderboard_params* params = m_round_provider->get_leaderboard_data();
    int most = 0;
    if (params)
        for (const slot_leaderboard_reward_tier& tier : params->reward_tiers_table)
            for (const int place : tier.place)
                most = std::max(most, place);
    return most;
}

const slot_leaderboard_reward_tier* big_event_leaderboard::get_reward_tier(int rank) const {
    return find_reward_tier(m_round_provider->get_leaderboard_data(), rank);
}

// Takes the first tier that lists the rank, so a place listed twice gets the earlier one. With
// tiers {1} and {2, 3}, rank 3 finds the second and rank 4 gives null. The pointer leads into
// `params` and is valid only as long as they are.
const slot_leaderboard_reward_tier* big_event_leaderboard::find_reward_tier(const slot_leaderboard_params* params,
                                                                            int rank) {
    if (!params)
        return nullptr;
    const auto found = std::ranges::find_if(
        params->reward_tiers_table, [rank](const auto& tier) { return std::ranges::count(tier.place, rank) > 0; });
    return found == params->reward_tiers_table.end() ? nullptr : &*found;
}

bool big_event_leaderboard::is_enabled_this_cycle() {
    ensure_availability_decided();
    return m_state->availability_this_cycle == slot_leaderboard_cycle_availability::enabled;
}

// Saves only on the step from undecided to decided, so repeated calls do not write the round
// again. `ensure_availability_decided` itself changes the state without saving.
void big_event_leaderboard::ensure_cycle_decided() {
    const bool was_undecided = m_state->availability_this_cycle == slot_leaderboard_cycle_availability::undecided;
    ensure_availability_decided();
    if (was_undecided && m_state->availability_this_cycle != slot_leaderboard_cycle_availability::undecided)
        m_round_provider->save_state();
}

void big_event_leaderboard::ensure_availability_decided() {
    // A decision stands for the whole cycle: once made, the schedule is not asked again, even if
    // the time left or the settings change.
    if (m_state->availability_this_cycle != slot_leaderboard_cycle_availability::undecided)
        return;
    const std::optional<bool> decided = m_schedule->decide_mechanic(
        big_events_api::big_event_mechanic::leaderboard, m_round_provider->round_start_time(),
        m_round_provider->round_duration_sec(), min_time_left_to_enable_this_cycle_s());
    // An empty answer is not a "no". It leaves the cycle undecided, and the next call asks again.
    if (decided)
        m_state->availability_this_cycle =
            *decided ? slot_leaderboard_cycle_availability::enabled : slot_leaderboard_cycle_availability::disabled;
}

std::int64_t big_event_leaderboard::min_time_left_to_enable_this_cycle_s() const {
    return m_round_provider->min_event_time_left_to_enable_cycle_s();
}

std::string big_event_leaderboard::type_name() const {
    return big_event_kind_of(m_event_type).name;
}

void big_event_leaderboard::ensure_generated() {
    using tavrun::leaderboard::leaderboard_generator;
    if (m_leaderboard_generator)
        return;
    // A saved board is resumed before parameters or availability are looked at, so a board that
    // has started carries on even if the feature is switched off meanwhile.
    if (m_state->state) {
        m_leaderboard_generator = std::make_unique<leaderboard_generator>(*m_state->state);
        return;
    }
    const slot_leaderboard_params* params = m_round_provider->get_leaderboard_data();
    // Availability is asked before `active`, so a cycle can be decided here even when the
    // parameters are inactive and no board is built.
    if (!params || !is_enabled_this_cycle() || !params->active)
        return;
    const auto* model =
        tavrun::leaderboard::leaderboards_models_registry::instance().get_leaderboard_model(m_template_event_id);
    // Without a template the generator stays null, and the next call tries again and logs again.
    if (!model) {
        debug::error("big_event_leaderboard.ensure_generated - no leaderboard template registered for id {}",
                     m_template_event_id);
        return;
    }
    m_leaderboard_generator = std::make_unique<leaderboard_generator>(
        static_cast<double>(m_round_provider->round_start_time()),
        static_cast<double>(m_round_provider->round_duration_sec()), math::saturating_cast<int>(params->final_score),
        *model, big_events_constants::c_leaderboard_actors_count);

    big_events_api& api = big_events_api::instance();
    slot_leaderboard_cycle_history history = api.get_leaderboard_history(m_event_type);
    // The recent sets are read before the new one is pushed, so the new numbers are compared with
    // earlier boards and not with themselves. The history is saved apart from the round.
    m_state->bot_display_numbers = slot_leaderboard_bot_naming::generate_numbers(
        big_events_constants::c_leaderboard_actors_count, history.recent_bot_number_sets);
    history.push_bot_number_set(m_state->bot_display_numbers);
    api.save_leaderboard_history(m_event_type, std::move(history));

    // A newcomer meets rivals that are already under way; where they end is not changed.
    if (!m_schedule->tutorial_finished()) {
        const int head_start = math::saturating_cast<int>(params->tutorial_score);
        // The sum is made in 64 bits and then clamped, so it cannot wrap: 2,147,483,000 plus 1,000
        // becomes 2,147,483,647.
        for (auto& actor : m_leaderboard_generator->current_state().m_actor_states)
            actor.m_current_score = math::saturating_cast<int>(std::int64_t{actor.m_current_score} + head_start);
        m_leaderboard_generator->current_state().m_is_dirty = true;
    }
    // Advancing first fills the saved state and gives a real starting rank. Without it the first
    // rank check would compare against a leftover value and could report a move that never
    // happened. The save must come last to include both.
    m_state->last_known_rank = advance_to_now().player_rank();
    m_round_provider->save_state();
}

// Needs an existing generator; callers go through `ensure_generated` first. It updates the round
// state in memory but does not save it. The returned board belongs to the generator.
const tavrun::leaderboard::ILeaderboard& big_event_leaderboard::advance_to_now() {
    m_leaderboard_generator->process(m_round_provider->current_chips(),
                                     static_cast<double>(network_time::now_seconds()));
    const tavrun::leaderboard::ILeaderboard& board = m_leaderboard_generator->get_leaderboard();
    m_state->state = m_leaderboard_generator->current_state();
    return board;
}

const tavrun::leaderboard::ILeaderboard* big_event_leaderboard::get_live_leaderboard() {
    ensure_generated();
    if (!m_leaderboard_generator)
        return nullptr;
    return &advance_to_now();
}

// A smaller rank is better: going from 5 to 3 records 1, and from 3 to 4 records -1. An unchanged
// rank keeps the previous direction and saves nothing.
void big_event_leaderboard::update_rank_change_tracking() {
    const tavrun::leaderboard::ILeaderboard* board = get_live_leaderboard();
    if (!board)
        return;
    const int rank = board->player_rank();
    if (rank == m_state->last_known_rank)
        return;
    // Must run before the next line overwrites the rank it compares with.
    m_state->last_rank_change_direction = rank < m_state->last_known_rank ? 1 : -1;
    m_state->last_known_rank = rank;
    m_round_provider->save_state();
}

std::string big_event_leaderboard::get_bot_display_name(int actor_index) const {
    const auto& numbers = m_state->bot_display_numbers;
    // An index without a stored number falls back to its position counted from one. With numbers
    // {7, 3}, index 1 shows 3 and index 5 shows 6.
    const bool is_known = actor_index >= 0 && actor_index < static_cast<int>(numbers.size());
    return localization::localize("PLAYER") + " " + std::to_string(is_known ? numbers[actor_index] : actor_index + 1);
}

int big_event_leaderboard::get_rank_change_direction() const {
    return m_state->last_rank_change_direction;
}

void big_event_leaderboard::capture_result_if_pending() {
    if (!m_state->state) {
        debug::log("big_event_leaderboard ({}) - leaderboard was never generated this cycle, nothing to capture",
                   type_name());
        return;
    }
    big_events_api& api = big_events_api::instance();
    // Keeps an unclaimed result from being overwritten, and makes a second capture of the same
    // round harmless while the first is pending.
    if (api.get_leaderboard_history(m_event_type).has_pending_reward) {
        debug::log("big_event_leaderboard ({}) - a reward is already pending, skipping", type_name());
        return;
    }
    // Rebuilt over the saved board, so that every rival's final score is known; one without a profile stands still.
    tavrun::leaderboard::leaderboard_generator final_board(*m_state->state);
    std::vector<slot_leaderboard_result_entry> entries;
    // The player goes in first and so gets position 0, which is what wins ties in the sort below.
    entries.push_back({.score = m_round_provider->current_chips(), .is_player = true, .actor_id = -1});
    for (const auto& actor : final_board.current_state().m_actor_states)
        entries.push_back({.display_name = get_bot_display_name(actor.m_id),
                           .score = actor.m_final_score,
                           .is_player = false,
                           .actor_id = actor.m_id});
    // The player wins a tie; rivals keep their order in the board.
    std::vector<std::pair<int, slot_leaderboard_result_entry>> ordered;
    for (auto& entry : entries)
        ordered.emplace_back(static_cast<int>(ordered.size()), std::move(entry));
    // Sorts by negated score, then by original position. For a player with 50 and rivals with 80
    // and 50, the keys are (-50, 0), (-80, 1) and (-50, 2), so the player comes second. Positions
    // are unique, so the result does not depend on the sort being stable.
    std::ranges::sort(ordered, {}, [](const auto& item) { return std::pair(-item.second.score, item.first); });
    entries.clear();
    for (auto& item : ordered)
        entries.push_back(std::move(item.second));
    int final_rank = 0;
    for (int index = 0; index < std::ssize(entries); ++index) {
        entries[index].rank = index + 1;
        if (entries[index].is_player)
            final_rank = index + 1;
    }
    ordered_map<int> reward;
    // A rank without a tier, or with an empty one, still stores a result, just with an empty
    // reward.
    if (const slot_leaderboard_reward_tier* tier =
            find_reward_tier(m_round_provider->get_leaderboard_data(), final_rank);
        tier && !tier->rewards.empty())
        reward = tier->rewards;
    else
        debug::log("big_event_leaderboard ({}) - final_rank {} has no configured reward tier, popup will show with no "
                   "reward",
                   type_name(), final_rank);
    std::vector<slot_leaderboard_result_entry> top(
        entries.begin(), entries.begin() + std::min<std::ptrdiff_t>(c_top_rows, std::ssize(entries)));
    // A player below the top rows is added as one extra row, so the stored list always contains
    // them. Ranks count from one, hence the index minus one.
    if (final_rank > c_top_rows)
        top.push_back(entries[final_rank - 1]);
    slot_leaderboard_cycle_history history = api.get_leaderboard_history(m_event_type);
    history.set_pending_reward(final_rank, std::move(reward), std::move(top));
    api.save_leaderboard_history(m_event_type, std::move(history));
}

namespace slot_leaderboard_bot_naming {
namespace {

// Fills the list with consecutive numbers from `c_min_number`, shuffles it in place and then
// separates neighbours. A count of zero or less gives an empty list.
std::vector<int> shuffle_pool(int count) {
    std::vector<int> numbers(static_cast<std::size_t>(std::max(count, 0)));
    std::iota(numbers.begin(), numbers.end(), c_min_number);
    for (int i = count - 1; i > 0; --i)
        std::swap(numbers[i], numbers[engine::random::range(0, i + 1)]);
    avoid_consecutive_neighbors(numbers);
    return numbers;
}

bool are_consecutive(int a, int b) {
    return std::abs(a - b) == 1;
}

} // namespace

// Goes left to right, and where two neighbours differ by one swaps the right one with a later
// number. In {1, 2, 5, 3}, 5 is passed over because 2 would land beside 3, so 3 is taken, giving
// {1, 3, 5, 2}. It is a best effort: with no fitting later number, as in {1, 2}, the pair stays.
void avoid_consecutive_neighbors(std::vector<int>& numbers) {
    const std::size_t size = numbers.size();
    for (std::size_t i = 1; i < size; ++i) {
        if (!are_consecutive(numbers[i - 1], numbers[i]))
            continue;
        for (std::size_t j = i + 1; j < size; ++j) {
            if (are_consecutive(numbers[j], numbers[i - 1]))
                continue;
            // Rejects a swap that would put the moved number beside a consecutive one on its
            // right. The left side of `j` needs no check, as the outer loop still has to reach
            // that pair.
            if (j + 1 < size && are_consecutive(numbers[i], numbers[j + 1]))
                continue;
            std::swap(numbers[i], numbers[j]);
            break;
        }
    }
}

// Every shuffle holds the same numbers, so what counts is a rival wearing the number that it wore before.
int count_overlap_with_recent(const std::vector<int>& candidate,
                              const std::vector<std::vector<int>>& recent_number_sets) {
    // Compares position by position, up to the shorter list. {4, 2, 7} against {4, 7, 2} and {1,
    // 2, 7} scores 1 + 2 = 3.
    int overlap = 0;
    for (const auto& recent : recent_number_sets)
        for (std::size_t i = 0; i < std::min(candidate.size(), recent.size()); ++i)
            overlap += candidate[i] == recent[i] ? 1 : 0;
    return overlap;
}

// Keeps the shuffle with the least overlap, the earlier one on a tie, and stops at the first with
// none. With no history the first shuffle is taken. If every attempt overlaps, the best of them is
// still returned.
std::vector<int> generate_numbers(int count, const std::vector<std::vector<int>>& recent_number_sets) {
    std::vector<int> best;
    int best_score = 0;
    for (int attempt = 0; attempt < c_reshuffle_attempts; ++attempt) {
        std::vector<int> candidate = shuffle_pool(count);
        const int score = count_overlap_with_recent(candidate, recent_number_sets);
        if (best.empty() || score < best_score) {
            best = std::move(candidate);
            best_score = score;
        }
        if (best_score == 0)
            break;
    }
    return best;
}

} // namespace slot_leaderboard_bot_naming

// Ranks count from one, so rank 1 reads element 0; a rank outside the list gives an empty string.
std::string slot_leaderboard_visuals::get_rank_sprite(const std::vector<std::string>& sprites, int rank) {
    return rank >= 1 && rank <= std::ssize(sprites) ? sprites[rank - 1] : std::string();
}

// The colour is written in either case: a rank without an entry gets fully transparent black along
// with false.
bool slot_leaderboard_visuals::try_get_rank_avatar_frame_color(int rank, engine::color& color) const {
    if (rank < 1 || rank > std::ssize(rank_avatar_frame_colors)) {
        color = {0, 0, 0, 0};
        return false;
    }
    color = engine::color::from_hex(rank_avatar_frame_colors[rank - 1]);
    return true;
}

slot_leaderboard_visuals_provider& slot_leaderboard_visuals_provider::instance() {
    return engine::per_run<slot_leaderboard_visuals_provider>();
}

slot_leaderboard_visuals_provider::slot_leaderboard_visuals_provider() {
    engine::log::guarded("leaderboard visuals", [this] {
        // If the asset has no text, `m_visuals` keeps its default value.
        if (const auto text = engine::resources::text(c_asset_path))
            m_visuals = serializer::from_string_json<slot_leaderboard_visuals>(*text);
    });
}

} // namespace orvanta

#include "events/big/big_event_leaderboard.h"

#include "app/config/config.h"
#include "events/big/big_event_leaderboard_state.h"
#include "events/big/big_event_params.h"
#include "foundation/util/debug.h"

#include <algorithm>

namespace orvanta {

big_event_leaderboard::big_event_leaderboard(slot_leaderboard_event_state& state, big_event_type event_type,
                                             std::string template_event_id, std::string score_item_id,
                                             i_leaderboard_round_provider& round_provider)
    : m_state(&state),
      m_event_type(event_type),
      m_template_event_id(std::move(template_event_id)),
      m_score_item_id(std::move(score_item_id)),
      m_round_provider(&round_provider) {}

// No board is generated yet, so none is shown even where configuration switches it on.
bool big_event_leaderboard::is_feature_active() {
    return false;
}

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

void big_event_leaderboard::ensure_cycle_decided() {
    const bool was_undecided = m_state->availability_this_cycle == slot_leaderboard_cycle_availability::undecided;
    ensure_availability_decided();
    if (was_undecided && m_state->availability_this_cycle != slot_leaderboard_cycle_availability::undecided)
        m_round_provider->save_state();
}

void big_event_leaderboard::ensure_availability_decided() {
    if (m_state->availability_this_cycle != slot_leaderboard_cycle_availability::undecided)
        return;
    const std::optional<bool> decided = big_events_api::instance().try_decide_mechanic_availability(
        m_event_type, big_events_api::big_event_mechanic::leaderboard, m_round_provider->round_start_time(),
        m_round_provider->round_duration_sec(), min_time_left_to_enable_this_cycle_s());
    if (decided)
        m_state->availability_this_cycle =
            *decided ? slot_leaderboard_cycle_availability::enabled : slot_leaderboard_cycle_availability::disabled;
}

std::int64_t big_event_leaderboard::min_time_left_to_enable_this_cycle_s() const {
    const config& settings = config::current();
    return m_event_type == big_event_type::dice ? settings.dice_first_start_min_time_s
                                                : settings.slot_first_start_min_time_s;
}

std::string big_event_leaderboard::get_bot_display_name(int actor_index) const {
    const auto& numbers = m_state->bot_display_numbers;
    const bool is_known = actor_index >= 0 && actor_index < static_cast<int>(numbers.size());
    return "Player " + std::to_string(is_known ? numbers[actor_index] : actor_index + 1);
}

int big_event_leaderboard::get_rank_change_direction() const {
    return m_state->last_rank_change_direction;
}

void big_event_leaderboard::capture_result_if_pending() {
    if (!m_state->state)
        debug::log("big_event_leaderboard ({}) - leaderboard was never generated this cycle, nothing to capture",
                   m_event_type == big_event_type::dice ? "dice" : "slot");
}

} // namespace orvanta

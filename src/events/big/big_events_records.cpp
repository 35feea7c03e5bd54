/*
 * Keeps in the preferences what has to outlast a single round: rounds played, the tutorial stage,
 * the type record and the leaderboard history of a kind of event. The last two are read at first
 * use into a map and served from there, so a change made through a returned record reaches the
 * preferences only with the matching save. Ending a round marks its cycle in the type record, and
 * its leaderboard result waits in the history until it is consumed.
 */
#include "events/big/big_events_api.h"

#include "app/config/big_event_params.h"
#include "app/config/big_event_settings.h"
#include "app/config/config.h"
#include "app/save/stored_record.h"
#include "app/time/network_time.h"
#include "engine/per_run.h"
#include "events/big/big_event_kinds.h"
#include "foundation/data/value_range.h"

#include <algorithm>
#include <limits>

namespace orvanta {
namespace {

using event_type = big_events_api::big_event_type;
using mechanic_type = big_events_api::big_event_mechanic;

// The event's name is appended to these prefixes to form the saved keys, so changing a prefix or a
// name leaves the players' stored values unread.
constexpr auto c_big_event_runs_key_prefix = "BIG_EVENT_PLAY_COUNT_";
constexpr auto c_big_event_tutor_key_prefix = "BIG_EVENT_TUTOR_STATUS_";
constexpr auto c_type_record_key_prefix = "BIG_EVENT_TYPE_RECORD_";
constexpr auto c_leaderboard_history_key_prefix = "BIG_EVENT_LEADERBOARD_HISTORY_";

// Offers count as live when either the trigger offer or the checkout booster is active; a type
// without a kind has no live mechanic.
bool is_mechanic_live(event_type type, mechanic_type mechanic) {
    const big_event_kind* kind = find_big_event_kind(type);
    if (!kind)
        return false;
    const big_event_settings settings = config::current().big_event(kind->name);
    return mechanic == mechanic_type::leaderboard ? settings.leaderboard->active
                                                  : settings.trigger_offer->active || settings.checkout_booster->active;
}

/// Times and counts within what the game could have written, and nothing owed below 0.
bool bound(big_event_type_record& record) {
    bool changed = value_range::limit_all(record, value_range::c_large_limit);
    for (std::int64_t* waiting : {&record.waiting_energy, &record.waiting_chips})
        changed |= value_range::limit(*waiting, 0, value_range::c_large_limit);
    return changed;
}

bool bound(slot_leaderboard_cycle_history& history) {
    bool changed = value_range::limit_all(history, value_range::c_large_limit);
    for (auto& [item_id, amount] : history.pending_reward)
        changed |= value_range::limit(amount, 0, std::numeric_limits<int>::max());
    // Only a result to pay has a prize, so one whose mark did not read is still owed.
    if (!history.has_pending_reward && !history.pending_reward.empty()) {
        history.has_pending_reward = true;
        changed = true;
    }
    return changed;
}

/// The key is put together only for the first reading: the main screen asks in every frame. It is read field by
/// field, as the documents are.
template <class Record>
Record& cached(std::map<event_type, Record>& cache, event_type type, auto key) {
    // A map entry stays where it is when others are added, so callers may hold the returned
    // reference while another type is loaded.
    auto found = cache.find(type);
    if (found == cache.end()) {
        // When nothing could be loaded, a default record is cached in its place, so the
        // preferences are not read again for that type.
        Record read =
            stored_record::load_mended<Record>(key(), [](Record& each) { return bound(each); }).value_or(Record());
        found = cache.emplace(type, std::move(read)).first;
    }
    return found->second;
}

} // namespace

// The latest start moves to the earlier ones and the new start takes its place. After 100 and then
// 200, the latest is 200 and the earlier list holds 100; concluding 100 again swaps the two, and
// both still count as concluded. The initial -1 is not moved to the list.
void big_event_type_record::conclude(std::int64_t cycle_start_time) {
    if (cycle_start_time == concluded_cycle_start_time)
        return;
    std::vector<std::int64_t>& earlier = earlier_concluded_cycle_start_times;
    if (concluded_cycle_start_time >= 0 && std::ranges::find(earlier, concluded_cycle_start_time) == earlier.end())
        earlier.push_back(concluded_cycle_start_time);
    std::erase(earlier, cycle_start_time);
    // New entries go to the back, so the surplus is cut from the front: with 1001 entries the one
    // concluded longest ago goes.
    if (earlier.size() > c_kept_concluded_cycles)
        earlier.erase(earlier.begin(), earlier.end() - c_kept_concluded_cycles);
    concluded_cycle_start_time = cycle_start_time;
}

// Starts are compared exactly, so a round whose start has shifted by a second counts as a
// different one.
bool big_event_type_record::is_concluded(std::int64_t cycle_start_time) const {
    return cycle_start_time == concluded_cycle_start_time ||
           std::ranges::find(earlier_concluded_cycle_start_times, cycle_start_time) !=
               earlier_concluded_cycle_start_times.end();
}

// The newest set goes first, so a fourth one pushes out the oldest. The minimum keeps the resize
// from padding a shorter list with empty sets.
void slot_leaderboard_cycle_history::push_bot_number_set(std::vector<int> numbers) {
    recent_bot_number_sets.insert(recent_bot_number_sets.begin(), std::move(numbers));
    recent_bot_number_sets.resize(std::min(recent_bot_number_sets.size(), c_tracked_cycles_count));
}

void slot_leaderboard_cycle_history::set_pending_reward(int final_rank, ordered_map<int> reward,
                                                        std::vector<slot_leaderboard_result_entry> top_entries) {
    has_pending_reward = true;
    pending_final_rank = final_rank;
    pending_reward = std::move(reward);
    pending_top_entries = std::move(top_entries);
}

// The new value is built before it is assigned, so the rival sets are moved out first and survive.
// Other fields return to their defaults, and so would a field added later unless it is named here.
void slot_leaderboard_cycle_history::clear_pending_reward() {
    *this = {.recent_bot_number_sets = std::move(recent_bot_number_sets)};
}

big_events_api& big_events_api::instance() {
    return engine::per_run<big_events_api>();
}

std::string big_events_api::name_of(big_event_type type) {
    const big_event_kind* kind = find_big_event_kind(type);
    return kind ? kind->name : "undefined";
}

std::string big_events_api::round_key(big_event_type type) {
    const big_event_kind* kind = find_big_event_kind(type);
    return kind ? kind->state_save_key : "";
}

int big_events_api::get_event_play_count(big_event_type type) const {
    return static_cast<int>(platform::preferences().get_int(c_big_event_runs_key_prefix + name_of(type)));
}

void big_events_api::inc_event_play_count(big_event_type type) {
    platform::preferences().set_int(c_big_event_runs_key_prefix + name_of(type), get_event_play_count(type) + 1);
}

int big_events_api::get_event_tutor_stage(big_event_type type) const {
    return static_cast<int>(platform::preferences().get_int(c_big_event_tutor_key_prefix + name_of(type)));
}

void big_events_api::set_event_tutor_stage(big_event_type type, int stage) {
    platform::preferences().set_int(c_big_event_tutor_key_prefix + name_of(type), stage);
}

// Stages from 100 up count as finished; finishing writes 1000, and undoing it removes the key
// instead of storing a stage.
bool big_events_api::was_event_tutor_finished(big_event_type type) const {
    return get_event_tutor_stage(type) >= 100;
}

void big_events_api::set_event_tutor_finished(big_event_type type, bool is_finished) {
    if (is_finished)
        set_event_tutor_stage(type, 1000);
    else
        platform::preferences().delete_key(c_big_event_tutor_key_prefix + name_of(type));
}

// The tutorial stage, the type record and the leaderboard history stay, so a cycle that was
// concluded remains so after the wipe.
void big_events_api::reset_all_data(big_event_type type) {
    if (!find_big_event_kind(type))
        return;
    drop_live_provider(type);
    platform::preferences().delete_key(c_big_event_runs_key_prefix + name_of(type));
    platform::preferences().delete_key(round_key(type));
}

big_event_type_record& big_events_api::get_type_record(big_event_type type) {
    return cached(m_type_records, type, [type] { return c_type_record_key_prefix + name_of(type); });
}

void big_events_api::save_type_record(big_event_type type) {
    stored_record::save(c_type_record_key_prefix + name_of(type), get_type_record(type));
}

void big_events_api::mark_cycle_concluded(big_event_type type, std::int64_t cycle_start_time) {
    get_type_record(type).conclude(cycle_start_time);
    save_type_record(type);
}

bool big_events_api::is_cycle_marked_concluded(big_event_type type, std::int64_t cycle_start_time) {
    return get_type_record(type).is_concluded(cycle_start_time);
}

// The first moment seen is kept: switching the mechanic off returns 0 here but does not clear the
// stored time, so switching it on again brings the old time back.
std::int64_t big_events_api::record_live_since(big_event_type type, big_event_mechanic mechanic) {
    if (!is_mechanic_live(type, mechanic))
        return 0;
    big_event_type_record& record = get_type_record(type);
    std::int64_t& since = mechanic == mechanic_type::offers ? record.offers_live_since : record.leaderboard_live_since;
    if (since <= 0) {
        since = network_time::now_seconds();
        save_type_record(type);
    }
    return since;
}

// Stamps the times without waiting for a round to ask; otherwise a mechanic would seem to have
// come on only when first asked about.
void big_events_api::ensure_live_mechanics_recorded() {
    for (const big_event_kind& kind : big_event_kinds())
        for (const mechanic_type mechanic : {mechanic_type::offers, mechanic_type::leaderboard})
            record_live_since(kind.type, mechanic);
}

// A mechanic that was live before the round started is granted outright. Otherwise the time left
// when it came on must exceed the minimum: with a start of 1000, a duration of 500 and a minimum
// of 200, coming on at 1200 leaves 300 and is enough, while 1350 leaves 150 and is not. Asking can
// itself stamp the time as now.
std::optional<bool> big_events_api::try_decide_mechanic_availability(big_event_type type, big_event_mechanic mechanic,
                                                                     std::int64_t cycle_start_time,
                                                                     std::int64_t cycle_duration_sec,
                                                                     std::int64_t min_time_left_s) {
    const std::int64_t since = record_live_since(type, mechanic);
    if (since == 0)
        return std::nullopt;
    return since < cycle_start_time ||
           min_time_left_s < std::max<std::int64_t>(0, cycle_start_time + cycle_duration_sec - since);
}

const slot_leaderboard_cycle_history& big_events_api::get_leaderboard_history(big_event_type type) {
    return cached(m_leaderboard_histories, type, [type] { return c_leaderboard_history_key_prefix + name_of(type); });
}

void big_events_api::save_leaderboard_history(big_event_type type, slot_leaderboard_cycle_history history) {
    stored_record::save(c_leaderboard_history_key_prefix + name_of(type), history);
    m_leaderboard_histories[type] = std::move(history);
}

// More than a query: it can end a live round and retire its provider.
bool big_events_api::has_any_pending_leaderboard_reward() {
    // A live round that has run out ends here, so that its result comes before anything of the next one. A saved
    // round without a provider is read by the main screen's check every second and at the start, not at each ask.
    for (const big_event_kind& kind : big_event_kinds())
        if (live_provider(kind.type))
            ensure_leaderboard_reward_captured(kind.type);
    return std::ranges::any_of(
        big_event_kinds(), [this](const big_event_kind& kind) { return has_pending_leaderboard_reward(kind.type); });
}

std::optional<slot_leaderboard_cycle_history>
big_events_api::try_consume_pending_leaderboard_reward(big_event_type type) {
    if (!has_pending_leaderboard_reward(type))
        return std::nullopt;
    // A copy, because saving overwrites the cached entry that the getter refers to.
    const slot_leaderboard_cycle_history pending = get_leaderboard_history(type);
    slot_leaderboard_cycle_history cleared = pending;
    cleared.clear_pending_reward();
    // The cleared history is stored before the result is handed out, so a second call finds
    // nothing and the caller holds the result to pay.
    save_leaderboard_history(type, std::move(cleared));
    return pending;
}

} // namespace orvanta

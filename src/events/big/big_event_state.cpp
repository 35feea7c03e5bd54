/*
 * Keeps the arithmetic of a big event's saved round: its time left, task progress, shop purchase
 * counts and trigger offer. The functions work on the round's own fields and leave saving to the
 * caller; several return whether something changed so that the caller can tell. Times come in as
 * arguments, in seconds, so nothing here reads a clock. Task levels are not stored: they are
 * worked out afresh from a task's raw value, its count of gathered rewards and the configured
 * thresholds, so changed thresholds apply to old progress too.
 */
#include "events/big/big_event_state.h"

#include "app/config/big_event_params.h"
#include "app/config/config.h"
#include "app/save/application.h"
#include "events/big/big_event_data_provider_base.h"
#include "foundation/data/value_range.h"
#include "foundation/util/debug.h"

#include <algorithm>
#include <limits>

namespace orvanta {
namespace {

constexpr auto c_reward_in_event_id = big_events_constants::c_task_reward_in_event_id;

} // namespace

void trigger_offer_state::generate(std::string tier_id, std::int64_t current_time) {
    active_tier_id = std::move(tier_id);
    generated_time = current_time;
}

// An empty tier id stands for no active offer. The cooldown counts from the moment of expiry, not
// from when the offer was generated.
void trigger_offer_state::expire(std::int64_t cooldown_s, std::int64_t current_time) {
    active_tier_id.clear();
    cooldown_end_time_s = current_time + cooldown_s;
}

// The level reached and the reward due are separate: the level follows the value, the reward
// follows what was gathered. With thresholds 10, 30, 60, a value of 35 and one reward gathered,
// the level is 2 while the target is still 30, so a reward is due and progress shows 1. Once that
// is gathered the target is 60 and progress is (35 - 30) / (60 - 30), about 0.17.
slot_task_status slot_task_status::of(const slot_task_record* record, const slot_task_config& config) {
    const std::vector<int>& thresholds = config.threshold;
    // Index -1 gives 0, which makes 0 the base of the first level; an empty threshold list reads
    // as 0 as well.
    const auto threshold_at = [&](int index) {
        return index >= 0 && index < static_cast<int>(thresholds.size()) ? thresholds[index] : 0;
    };
    slot_task_status status;
    if (!record) {
        status.target_value = status.next_reward_value = threshold_at(0);
        return status;
    }
    const int count = static_cast<int>(thresholds.size());
    status.current_value = record->current_value;
    // Finds the first threshold above the value, so the thresholds must ascend for this to equal
    // the number of levels reached.
    status.current_level = static_cast<int>(
        std::ranges::find_if(thresholds, [&](int each) { return each > record->current_value; }) - thresholds.begin());
    const int gathered = std::max(0, record->rewards_gathared);
    status.is_finished = gathered >= count;
    // Stays on the last level when all are gathered, so a finished task still shows its final
    // target.
    status.next_reward_index = std::max(0, std::min(gathered, count - 1));
    status.target_value = status.next_reward_value = threshold_at(status.next_reward_index);
    if (status.is_finished) {
        status.progress = 1;
        return status;
    }
    status.has_reward = status.current_value >= status.target_value;
    const int base = threshold_at(status.next_reward_index - 1);
    // The test of target against base keeps equal or descending thresholds from dividing by zero
    // or giving a negative share.
    status.progress =
        status.has_reward || status.target_value <= base
            ? (status.has_reward ? 1.0f : 0.0f)
            : static_cast<float>(status.current_value - base) / static_cast<float>(status.target_value - base);
    status.progress = std::clamp(status.progress, 0.0f, 1.0f);
    return status;
}

bool big_event_state_base::bound_counts(std::int64_t now, std::int64_t scheduled_start) {
    constexpr int c_most = std::numeric_limits<int>::max();
    bool changed = false;
    // Years ahead, the round would never end and would hold back every round after it; years back, it would end at
    // once and take its progress with it. Its nearest true start is the schedule's.
    if (start_time < now - value_range::c_small_limit || start_time > now + value_range::c_small_limit) {
        debug::error("big event: the round's start {} lies years from now; it is taken as the schedule's", start_time);
        start_time = scheduled_start >= 0 ? scheduled_start : now;
        changed = true;
    }
    // A duration below 0 has always meant the legacy one, as 0 does.
    changed |= value_range::limit(duration_h, 0, value_range::c_large_limit);
    for (int* count : {&current_energy, &energy_from_iap, &wheel_rolls_count})
        changed |= value_range::limit(*count, 0, c_most);
    for (shop_item_record& item : shop_items_states)
        for (int* count : {&item.count, &item.today_count})
            changed |= value_range::limit(*count, 0, c_most);
    return changed;
}

bool big_event_state_base::event_task_suspended() const {
    return assigned_event_world_id < application::events_start_index;
}

std::int64_t big_event_state_base::duration_sec() const {
    return duration_h > 0 ? duration_h * 3600 : c_legacy_event_duration_sec;
}

std::int64_t big_event_state_base::cycle_time_left_sec(std::int64_t current_time) const {
    return std::max<std::int64_t>(0, start_time + duration_sec() - current_time);
}

// A round already past its duration is left alone, so a longer schedule cannot revive it: 50 hours
// into a 48-hour round, a change to 72 does nothing, but 30 hours in it leaves 42. Hours of 0, the
// answer for an event without a schedule entry, change nothing either.
bool big_event_state_base::apply_schedule_duration(std::int64_t current_time, std::int64_t hours) {
    if (hours <= 0 || hours == duration_h || duration_sec() < current_time - start_time)
        return false;
    duration_h = hours;
    return true;
}

std::int64_t big_event_state_base::get_schedule_duration_h(std::string_view event_id) {
    const event_schedule_data* entry = config::current().events_schedule.get_event_data(std::string(event_id));
    return entry ? entry->duration_h : 0;
}

// The pointer leads into the task list, so adding or erasing a task can invalidate it.
const slot_task_record* big_event_state_base::get_task_state(std::string_view task_id) const {
    const auto found = std::ranges::find(task_states, task_id, &slot_task_record::task_id);
    return found == task_states.end() ? nullptr : &*found;
}

bool big_event_state_base::notify_current_event_world_id(int event_world_id) {
    if (event_world_id == assigned_event_world_id)
        return false;
    assigned_event_world_id = event_world_id;
    // Entering another event world drops this one task's record, its gathered rewards included, so
    // it starts over there; the other tasks keep theirs.
    if (event_world_id >= application::events_start_index)
        std::erase_if(task_states, [](const slot_task_record& each) { return each.task_id == c_reward_in_event_id; });
    return true;
}

// A count that would pass the largest int stays there: a huge gold spend must not turn a task's progress negative.
bool big_event_state_base::inc_task_progress(std::string_view task_id, std::int64_t delta) {
    constexpr std::int64_t c_most = std::numeric_limits<int>::max();
    constexpr std::int64_t c_least = std::numeric_limits<int>::min();
    const auto found = std::ranges::find(task_states, task_id, &slot_task_record::task_id);
    const std::int64_t old_value = found == task_states.end() ? 0 : found->current_value;
    // The delta is clamped before the addition, since a delta near the 64-bit limit would overflow
    // the sum itself.
    const std::int64_t sum = std::clamp(delta, c_least, c_most) + old_value;
    const int value = static_cast<int>(std::clamp(sum, c_least, c_most));
    if (found == task_states.end())
        task_states.push_back({.task_id = std::string(task_id), .current_value = value});
    else
        found->current_value = value;
    return true;
}

// Pays one level per call, lowest first: with thresholds 10, 30, 60, a value of 35 and nothing
// gathered, calls return 0, then 1, then -1.
int big_event_state_base::gather_next_task_reward(std::string_view task_id, const slot_task_config& config) {
    const auto found = std::ranges::find(task_states, task_id, &slot_task_record::task_id);
    if (found == task_states.end())
        return -1;
    // Checked before the gathered count moves, so a level without a configured reward is not used
    // up.
    if (config.energy.size() < config.threshold.size()) {
        debug::error("big event: the task {} has fewer energy rewards than levels; it pays nothing", task_id);
        return -1;
    }
    if (!slot_task_status::of(&*found, config).has_reward)
        return -1;
    return found->rewards_gathared++;
}

int big_event_state_base::shop_item_purchase_count(std::string_view item_id) const {
    const auto found = std::ranges::find(shop_items_states, item_id, &shop_item_record::item_id);
    return found == shop_items_states.end() ? 0 : found->count;
}

int big_event_state_base::shop_item_today_purchases_count(std::string_view item_id, std::int64_t now) const {
    const auto found = std::ranges::find(shop_items_states, item_id, &shop_item_record::item_id);
    if (found == shop_items_states.end())
        return 0;
    // The stored count of the day is not reset when the day turns; it is only read as 0 until the
    // next purchase restarts it at 1.
    return big_event_data_provider_base::is_later_day(now, found->last_buy_time) ? 0 : found->today_count;
}

void big_event_state_base::increment_shop_item_purchase(std::string_view item_id, std::int64_t now) {
    const auto found = std::ranges::find(shop_items_states, item_id, &shop_item_record::item_id);
    if (found == shop_items_states.end()) {
        shop_items_states.push_back(
            {.item_id = std::string(item_id), .count = 1, .last_buy_time = now, .today_count = 1});
        return;
    }
    // A clock set back counts in the latest shop day seen: that day's purchases stay counted.
    found->today_count =
        big_event_data_provider_base::is_later_day(now, found->last_buy_time) ? 1 : found->today_count + 1;
    ++found->count;
    found->last_buy_time = std::max(found->last_buy_time, now);
}

} // namespace orvanta

/*
 * Runs the rules of one timed event round: energy and chips, offers, shop, tasks, milestones,
 * leaderboard and wheel. Settings are asked for again on each use, progress lives in
 * `base_state()`, and the rest of the game is reached through `m_sources`. Some changes call
 * `save_state()` at once, while others only call `mark_dirty()` and leave the writing to
 * `save_if_dirty()` or the next save. Claims and purchases first book themselves in the state and
 * then meet in `grant_reward_set`, which credits the items and saves both together. Leaderboard
 * questions go to `m_leaderboard`, with a neutral answer when there is none.
 */
#include "events/big/big_event_data_provider_base.h"

#include "app/config/big_event_settings.h"
#include "economy/rewards_mediator.h"
#include "engine/random.h"
#include "foundation/localization/localization.h"
#include "foundation/text/strings.h"
#include "foundation/util/debug.h"
#include "services/measurement/mmp.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace orvanta {
namespace {

constexpr std::int64_t c_day = 86400;
// A shop day starts this many seconds after midnight UTC, so the day functions subtract it before
// they divide.
constexpr std::int64_t c_shop_day_shift = big_event_data_provider_base::c_reset_shop_limits_utc_hours * 3600;

// Rounds down, where plain C++ division rounds toward zero: -1 / 86400 is 0 with the remainder -1,
// so this gives -1. Without it the day before and the day after the zero point would count as one.
// The divisor must be positive.
std::int64_t floor_div(std::int64_t value, std::int64_t divisor) {
    return value / divisor - (value % divisor < 0 ? 1 : 0);
}

/// Single precision and halves to even, as the shop's rows show it.
int boosted_amount(int amount, float multiplier) {
    // 1.5 times 3 is 4.5 and becomes 4, while 1.5 times 5 is 7.5 and becomes 8. `nearbyint`
    // follows the current rounding mode, which is to even by default.
    return static_cast<int>(std::nearbyint(multiplier * static_cast<float>(amount)));
}

} // namespace

big_event_data_provider_base::~big_event_data_provider_base() = default;

// The kind

big_event_settings big_event_data_provider_base::event_settings() const {
    // The settings come by value, and the getters below hand out pointers and references taken
    // from that temporary. The tables must therefore live outside the struct.
    return m_sources.settings();
}

std::int64_t big_event_data_provider_base::min_event_time_left_to_enable_cycle_s() const {
    return event_settings().first_start_min_time_s;
}

// May be null, which the offer functions take as "no trigger offer".
const slot_trigger_offer_params* big_event_data_provider_base::get_trigger_offer_data() const {
    return event_settings().trigger_offer;
}

const slot_checkout_booster_params* big_event_data_provider_base::get_checkout_booster_data() const {
    return event_settings().checkout_booster;
}

const slot_leaderboard_params* big_event_data_provider_base::get_leaderboard_data() const {
    return event_settings().leaderboard;
}

// Holds both variants of pack 4, so a pack can be looked up here even while `get_shop_data` leaves
// it out.
const std::vector<slot_shop_pack>& big_event_data_provider_base::get_shop_data_with_all_optional_packs() const {
    return *event_settings().shop;
}

const std::vector<slot_event_reward_param>& big_event_data_provider_base::get_rewards_data() const {
    return *event_settings().milestones;
}

const ordered_map<slot_task_config>& big_event_data_provider_base::get_tasks_data() const {
    return *event_settings().tasks;
}

bool big_event_data_provider_base::uses_payer_tables() const {
    return !m_is_display_only && base_state().is_energy_from_iap() && event_settings().payer_tables;
}

// Energy and chips

void big_event_data_provider_base::add_energy(std::int64_t delta, item_source source) {
    const std::int64_t most = energy_cap();
    big_event_state_base& state = base_state();
    // The sum is made in 64 bits and clamped before the cast, so a large delta does not wrap. With
    // a cap of 100, adding 25 to 90 gives 100; a negative delta stops at 0. `grant_reward_set`
    // compares the energy before and after to learn how much fitted.
    state.current_energy = static_cast<int>(std::clamp<std::int64_t>(state.current_energy + delta, 0, most));
    // Purchased energy is counted in addition to the total, under the same cap.
    if (source == item_source::shop_iap)
        state.energy_from_iap = static_cast<int>(std::clamp<std::int64_t>(state.energy_from_iap + delta, 0, most));
    mark_dirty();
}

void big_event_data_provider_base::add_event_chips(std::int64_t delta) {
    constexpr std::int64_t c_most = std::numeric_limits<int>::max();
    // A reference into the state, so the assignment below changes the state itself.
    int& chips = base_state().chips();
    chips = static_cast<int>(std::clamp<std::int64_t>(chips + delta, 0, c_most));
    mark_dirty();
}

bool big_event_data_provider_base::has_round_ended() const {
    return base_state().is_out_dated(now());
}

void big_event_data_provider_base::erase_state() {
    m_is_erased = true;
    m_sources.store().delete_key(m_kind.state_save_key);
    saved();
}

void big_event_data_provider_base::mark_event_window_opened() {
    if (base_state().event_window_opened)
        return;
    // The flag is saved before the report goes out, and later calls return early, so the opening
    // is reported once per state.
    base_state().event_window_opened = true;
    save_state();
    reports().on_event_start("open", !m_sources.schedule->tutorial_finished());
}

void big_event_data_provider_base::save_if_dirty() {
    if (m_is_dirty)
        save_state();
}

void big_event_data_provider_base::apply_schedule_duration_to_state() {
    if (base_state().apply_schedule_duration(now(), m_sources.schedule->duration_h()))
        save_state();
}

void big_event_data_provider_base::mark_enter_banner_shown(bool shown) {
    base_state().enter_banner_shown = shown;
    save_state();
}

// Offers

void big_event_data_provider_base::ensure_offers_cycle_decided() {
    // The inner function changes the state without marking it, so the value is compared before and
    // after, and only a real decision marks the state dirty.
    const bool was_undecided = base_state().offers_availability_this_cycle == offers_cycle_availability::undecided;
    ensure_offers_availability_decided();
    if (was_undecided && base_state().offers_availability_this_cycle != offers_cycle_availability::undecided)
        mark_dirty();
}

void big_event_data_provider_base::ensure_offers_availability_decided() {
    big_event_state_base& state = base_state();
    // A decision stands once made, so offers do not come and go within a cycle.
    if (state.offers_availability_this_cycle != offers_cycle_availability::undecided)
        return;
    // The answer has three forms: true and false are stored, while an empty one leaves the state
    // undecided, and the next call asks again.
    const std::optional<bool> decided =
        m_sources.schedule->decide_mechanic(big_events_api::big_event_mechanic::offers, state.start_time,
                                            round_duration_sec(), min_event_time_left_to_enable_cycle_s());
    if (decided)
        state.offers_availability_this_cycle =
            *decided ? offers_cycle_availability::enabled : offers_cycle_availability::disabled;
}

// Asking may make the decision, hence not const. A cycle that is still undecided counts as not
// enabled.
bool big_event_data_provider_base::are_offers_enabled_this_cycle() {
    ensure_offers_availability_decided();
    return base_state().offers_availability_this_cycle == offers_cycle_availability::enabled;
}

// The offer must be able to live its whole life before the blackout begins. With a life time of
// 3600 s and a blackout of 600 s, more than 4200 s must be left: 4201 passes and 4200 does not.
bool big_event_data_provider_base::is_trigger_offer_generation_window_open(const slot_trigger_offer_params& params) {
    return params.life_time + big_events_constants::c_trigger_offer_blackout_before_event_end_s <
           base_state().cycle_time_left_sec(now());
}

// Only the last price in the list counts; 0 is kept for players without purchases. With thresholds
// of 5 and 20, a last price of 3 gives 1, 5 gives 2, and 20 gives 3. The first match wins, so the
// thresholds must ascend. The result can exceed the number of tiers, and the caller has to limit
// it.
int big_event_data_provider_base::select_trigger_offer_tier_index(const std::vector<float>& purchase_prices) {
    if (purchase_prices.empty())
        return 0;
    const float last = purchase_prices.back();
    const auto& thresholds = big_events_constants::c_trigger_offer_tier_price_thresholds;
    for (std::size_t i = 0; i < thresholds.size(); ++i)
        if (last < thresholds[i])
            return static_cast<int>(i) + 1;
    return static_cast<int>(thresholds.size()) + 1;
}

trigger_offer_result big_event_data_provider_base::try_trigger_offer() {
    const std::int64_t time = now();
    // Runs before the state is looked at; otherwise an offer whose life is over would still be
    // answered with `already_active`.
    update_trigger_offer_expiry();
    big_event_state_base& state = base_state();
    if (!state.trigger_offer.active_tier_id.empty())
        return trigger_offer_result::already_active;
    if (state.trigger_offer.is_on_cooldown(time) || !are_offers_enabled_this_cycle())
        return trigger_offer_result::unavailable;
    const slot_trigger_offer_params* params = get_trigger_offer_data();
    // The test for empty tiers also protects the index below, which would become -1 with no tiers.
    if (!params || !params->active || params->tiers.empty() || !is_trigger_offer_generation_window_open(*params))
        return trigger_offer_result::unavailable;
    // With three tiers, a selected index of 4 becomes 2, the last tier.
    const int tier =
        std::min(select_trigger_offer_tier_index(m_sources.purchases()), static_cast<int>(params->tiers.size()) - 1);
    // Only the tier's description is stored. The pack itself is looked up in the settings whenever
    // it is needed.
    state.trigger_offer.generate(params->tiers[tier].description, time);
    save_state();
    return trigger_offer_result::generated;
}

// Null when no offer is active or when the settings no longer have its tier. It does not check the
// time: an offer past its life is still returned until `update_trigger_offer_expiry` has run.
const slot_shop_pack* big_event_data_provider_base::get_active_trigger_offer_pack() {
    const std::string& tier_id = base_state().trigger_offer.active_tier_id;
    const slot_trigger_offer_params* params = get_trigger_offer_data();
    if (tier_id.empty() || !params)
        return nullptr;
    const auto found = std::ranges::find(params->tiers, tier_id, &slot_shop_pack::description);
    return found == params->tiers.end() ? nullptr : &*found;
}

std::int64_t big_event_data_provider_base::get_trigger_offer_time_left_sec() const {
    const trigger_offer_state& offer = base_state().trigger_offer;
    const slot_trigger_offer_params* params = get_trigger_offer_data();
    if (offer.active_tier_id.empty())
        return 0;
    // An offer made at 1000 with a life time of 600 has 150 left at 1450, and 0 from 1600 on.
    // Without settings the life time counts as 0.
    return std::max<std::int64_t>(0, offer.generated_time + (params ? params->life_time : 0) - now());
}

// Cheap to call often, since it saves only when an offer really expires. Missing settings count as
// a life time and a delay of 0.
void big_event_data_provider_base::update_trigger_offer_expiry() {
    const slot_trigger_offer_params* params = get_trigger_offer_data();
    trigger_offer_state& offer = base_state().trigger_offer;
    const std::int64_t time = now();
    if (!offer.is_expired(params ? params->life_time : 0, time))
        return;
    offer.expire(params ? params->delay_after_lifetime : 0, time);
    save_state();
}

// Ends the offer and passes on the delay after a purchase, but grants nothing. `grant_store_pack`
// does the same clearing itself before it grants.
void big_event_data_provider_base::confirm_trigger_offer_purchase() {
    const slot_trigger_offer_params* params = get_trigger_offer_data();
    base_state().trigger_offer.clear_after_purchase(params ? params->delay_after_purchase : 0, now());
    save_state();
}

// On during the last `time_generation` seconds of the cycle: with 7200 it is active from 7200 s
// left down to 1, and off at 0. It may settle the offers decision on the way, hence not const.
bool big_event_data_provider_base::is_checkout_booster_active() {
    const slot_checkout_booster_params* params = get_checkout_booster_data();
    if (!params || !params->active || !are_offers_enabled_this_cycle())
        return false;
    const std::int64_t left = base_state().cycle_time_left_sec(now());
    return left > 0 && left <= params->time_generation;
}

// The booster runs until the cycle ends, so its time left is the cycle's. The number is returned
// whether or not the booster is active; ask `is_checkout_booster_active` for that.
std::int64_t big_event_data_provider_base::get_checkout_booster_time_left_sec() const {
    return base_state().cycle_time_left_sec(now());
}

float big_event_data_provider_base::get_checkout_booster_multiplier() {
    // The settings are dereferenced only after the active check has found them present. 1 means no
    // boost.
    return is_checkout_booster_active() ? get_checkout_booster_data()->multiplier : 1.0f;
}

bool big_event_data_provider_base::is_checkout_booster_auto_show_available() {
    return is_checkout_booster_active() && !base_state().checkout_booster_shown_this_session;
}

// True for the first caller only: the flag it sets turns the availability check off. Nothing is
// marked dirty or saved for it.
bool big_event_data_provider_base::try_consume_checkout_booster_auto_show() {
    if (!is_checkout_booster_auto_show_available())
        return false;
    base_state().checkout_booster_shown_this_session = true;
    return true;
}

// Shop

bool big_event_data_provider_base::should_use_payer_pack_4() {
    // Asked first, so a player who is not offered the pack does not unlock it either. After that
    // the question itself may unlock it, which is why the shop getters that lead here are not
    // const.
    if (!m_sources.offers_payer_pack_4())
        return false;
    try_unlock_payer_shop_pack();
    return should_use_payer_shop_pack();
}

// A purchase made since the last shop reset does not unlock the pack yet, so it does not change in
// the middle of that shop day. If the day starts at 10:00 and the player pays at 11:00, the unlock
// comes at 10:00 the next day. This function never takes the unlock back.
void big_event_data_provider_base::try_unlock_payer_shop_pack() {
    if (should_use_payer_shop_pack() || m_sources.last_purchase_time() >= get_last_shop_reset_time(now()))
        return;
    set_should_use_payer_shop_pack(true);
    mark_dirty();
}

// With a shift of 10800 s, the time 90000 gives 10800, while 5000 lies before that day's reset and
// gives -75600, the reset of the day before. A time exactly on a reset gives itself.
std::int64_t big_event_data_provider_base::get_last_shop_reset_time(std::int64_t time) {
    return floor_div(time - c_shop_day_shift, c_day) * c_day + c_shop_day_shift;
}

// Compares shop days, not calendar days: if they start at 03:00 UTC, 02:59 and 03:00 of one date
// are different days.
bool big_event_data_provider_base::is_same_day(std::int64_t time_1_seconds, std::int64_t time_2) {
    return floor_div(time_1_seconds - c_shop_day_shift, c_day) == floor_div(time_2 - c_shop_day_shift, c_day);
}

// Also false when `time` lies on an earlier day, so a clock that went back does not look like a
// new day.
bool big_event_data_provider_base::is_later_day(std::int64_t time, std::int64_t than) {
    return floor_div(time - c_shop_day_shift, c_day) > floor_div(than - c_shop_day_shift, c_day);
}

std::vector<slot_shop_pack> big_event_data_provider_base::get_shop_data() {
    std::vector<slot_shop_pack> packs;
    for (const slot_shop_pack& pack : get_shop_data_with_all_optional_packs())
        if (!is_shop_pack_excluded(pack.description))
            packs.push_back(pack);
    return packs;
}

bool big_event_data_provider_base::is_shop_pack_excluded(std::string_view pack_id) {
    // One of the two pack 4 ids is left out at a time: the ordinary one when the payer pack is in
    // use, otherwise the payer one. Other ids pass.
    return pack_id == (should_use_payer_pack_4() ? non_payer_pack_4_id() : payer_pack_4_id());
}

// Variants of a pack share one name, since what follows the next underscore is dropped. With the
// pack prefix `p_`, `p_4_payer` ends in `PACK_4`. An id without the prefix is kept whole,
// underscores included.
std::string big_event_data_provider_base::get_shop_item_localization_key(std::string_view item_id) const {
    const std::string prefix = c_shop_pack_id_prefix();
    std::string_view rest = item_id;
    if (rest.starts_with(prefix)) {
        rest.remove_prefix(prefix.size());
        rest = rest.substr(0, rest.find('_'));
    }
    return text_prefix() + "PACK_" + std::string(rest);
}

void big_event_data_provider_base::increment_shop_item_purchase(std::string_view item_id) {
    base_state().increment_shop_item_purchase(item_id, now());
    mark_dirty();
}

int big_event_data_provider_base::shop_item_purchase_count(std::string_view item_id) const {
    return base_state().shop_item_purchase_count(item_id);
}

int big_event_data_provider_base::shop_item_today_purchases_count(std::string_view item_id) const {
    return base_state().shop_item_today_purchases_count(item_id, now());
}

// Finds packs that are not on offer too, so a buyer must also ask `is_shop_pack_excluded`.
const slot_shop_pack* big_event_data_provider_base::find_shop_pack(std::string_view pack_id) const {
    const auto& packs = get_shop_data_with_all_optional_packs();
    const auto found = std::ranges::find(packs, pack_id, &slot_shop_pack::description);
    return found == packs.end() ? nullptr : &*found;
}

// A limit of 0 or less means no limit, and both limits must hold. With 5 per event and 2 per day,
// a player with 4 bought, 2 of them today, is refused now and may buy one more on another day.
bool big_event_data_provider_base::can_buy_shop_pack(const slot_shop_pack& pack) const {
    return (pack.limit_event <= 0 || shop_item_purchase_count(pack.description) < pack.limit_event) &&
           (pack.limit_daily <= 0 || shop_item_today_purchases_count(pack.description) < pack.limit_daily);
}

// Tasks

std::string big_event_data_provider_base::get_task_name_localization_key(std::string_view task_id) const {
    return text_prefix() + "TASK_" + std::string(task_id);
}

// An id that the settings do not have gives a default status. A known task without a record passes
// null on to `slot_task_status::of`.
slot_task_status big_event_data_provider_base::get_task_status(std::string_view task_id) const {
    const auto& tasks = get_tasks_data();
    const auto found =
        std::ranges::find(tasks, task_id, [](const auto& entry) { return std::string_view(entry.first); });
    if (found == tasks.end())
        return {};
    return slot_task_status::of(base_state().get_task_state(task_id), found->second);
}

bool big_event_data_provider_base::inc_task_progress(std::string_view task_id, std::int64_t delta) {
    mark_dirty();
    return base_state().inc_task_progress(task_id, delta);
}

void big_event_data_provider_base::advance_task(std::string_view task_id, std::int64_t delta, bool tell_windows) {
    const slot_task_record* record = base_state().get_task_state(task_id);
    // Copied before the progress is added, because the levels passed are found by comparing the
    // old value with the new one in the state. One large step can pass several levels, and each is
    // reported.
    const std::int64_t old_value = record ? record->current_value : 0;
    inc_task_progress(task_id, delta);
    if (tell_windows)
        m_sources.schedule->tasks_changed();
    for (const int level : get_reached_task_levels(task_id, old_value))
        reports().on_task_progress("complete", std::string(task_id), level);
}

// Returns the index of the reward gathered, from 0, or a negative number when there is none; -1
// also stands for an unknown task. Only a real gathering marks the state dirty. The energy is
// credited by `claim_task_reward`, not here.
int big_event_data_provider_base::gather_next_task_reward(std::string_view task_id) {
    const auto& tasks = get_tasks_data();
    const auto found =
        std::ranges::find(tasks, task_id, [](const auto& entry) { return std::string_view(entry.first); });
    if (found == tasks.end())
        return -1;
    const int index = base_state().gather_next_task_reward(task_id, found->second);
    if (index >= 0)
        mark_dirty();
    return index;
}

// Goes by the tasks in the current settings, so records of tasks no longer there are not counted.
int big_event_data_provider_base::task_rewards_gathered() const {
    int gathered = 0;
    for (const auto& [task_id, config] : get_tasks_data())
        if (const slot_task_record* record = base_state().get_task_state(task_id))
            gathered += record->rewards_gathared;
    return gathered;
}

// Call it after the progress is recorded, as the new value is read from the state. Levels count
// from 1. With thresholds of 10, 20 and 30, going from 5 to 22 gives levels 1 and 2; going on from
// 20 does not give level 2 again.
std::vector<int> big_event_data_provider_base::get_reached_task_levels(std::string_view task_id,
                                                                       std::int64_t old_task_value) const {
    const auto& tasks = get_tasks_data();
    const auto found =
        std::ranges::find(tasks, task_id, [](const auto& entry) { return std::string_view(entry.first); });
    std::vector<int> levels;
    if (found == tasks.end())
        return levels;
    const slot_task_record* record = base_state().get_task_state(task_id);
    const std::int64_t value = record ? record->current_value : 0;
    const std::vector<int>& thresholds = found->second.threshold;
    for (std::size_t i = 0; i < thresholds.size(); ++i)
        if (old_task_value < thresholds[i] && thresholds[i] <= value)
            levels.push_back(static_cast<int>(i) + 1);
    return levels;
}

// Milestones and badges

bool big_event_data_provider_base::is_energy_item(std::string_view item_id) const {
    // Null for a kind without an alias. It is tested first because comparing a string view with a
    // null pointer is undefined.
    const char* alias = m_kind.names.energy_alias_item_id;
    return item_id == get_energy_item_id() || (alias && item_id == alias);
}

// The first milestone that needs more than `chips`, which relies on ascending points. With
// milestones at 100 and 300, 100 chips give index 1; 300 chips run past the end and give the last
// index, again 1. With no milestones the result is -1.
int big_event_data_provider_base::get_chip_target_threshold_index(std::int64_t chips) const {
    const auto& rewards = get_rewards_data();
    const auto found = std::ranges::find_if(rewards, [chips](const auto& each) { return each.event_points > chips; });
    if (found == rewards.end())
        return static_cast<int>(rewards.size()) - 1;
    return static_cast<int>(found - rewards.begin());
}

// The shop comes last and is asked only if the others say no. That question may unlock the payer
// pack as a side effect.
bool big_event_data_provider_base::show_event_notification() {
    return !event_window_opened() || has_uncollected_milestone_rewards() || show_tasks_notification() ||
           show_shop_notification();
}

bool big_event_data_provider_base::has_uncollected_milestone_rewards() const {
    const auto& rewards = get_rewards_data();
    const int index = next_reward_index();
    // The index is past the end once all milestones are claimed, so it is checked before the table
    // is read.
    return index >= 0 && index < static_cast<int>(rewards.size()) && current_chips() >= rewards[index].event_points;
}

bool big_event_data_provider_base::show_tasks_notification() const {
    for (const auto& [task_id, config] : get_tasks_data()) {
        // A suspended task raises no notice, even if it has a reward waiting.
        if (task_id == big_events_constants::c_task_reward_in_event_id && event_task_suspended())
            continue;
        if (slot_task_status::of(base_state().get_task_state(task_id), config).has_reward)
            return true;
    }
    return false;
}

// Only packs of the types `free` and `ads` raise a notice. Going through `get_shop_data` keeps the
// pack 4 variant that is not on offer from raising one.
bool big_event_data_provider_base::show_shop_notification() {
    for (const slot_shop_pack& pack : get_shop_data())
        if ((pack.type == "free" || pack.type == "ads") &&
            (pack.limit_daily <= 0 || shop_item_today_purchases_count(pack.description) < pack.limit_daily))
            return true;
    return false;
}

// Reward sets

reward_set_outcome big_event_data_provider_base::claim_next_milestone_reward() {
    if (!has_uncollected_milestone_rewards())
        return {};
    const slot_event_reward_param milestone = get_rewards_data()[next_reward_index()];
    // Moved before the grant, whose save then writes the claim and its rewards together. Chips are
    // not spent, so a player with 350 chips and milestones at 100, 300 and 500 can claim two in a
    // row.
    ++base_state().last_clamed_reward_index;
    return grant_reward_set(milestone.rewards, item_source::reward);
}

reward_set_outcome big_event_data_provider_base::claim_task_reward(std::string_view task_id) {
    const auto& tasks = get_tasks_data();
    const auto found =
        std::ranges::find(tasks, task_id, [](const auto& entry) { return std::string_view(entry.first); });
    if (found == tasks.end())
        return {};
    // This books the claim and picks the energy at the same position: with amounts of 5, 10 and
    // 20, index 1 grants 10.
    const int index = gather_next_task_reward(task_id);
    if (index < 0 || index >= static_cast<int>(found->second.energy.size()))
        return {};
    reward_amounts energy;
    energy[get_energy_item_id()] = found->second.energy[index];
    return grant_reward_set(energy, item_source::none);
}

reward_set_outcome big_event_data_provider_base::buy_shop_pack(std::string_view pack_id) {
    // Opened before anything is spent, so the gold, the purchase count and the rewards belong to
    // one transaction.
    const auto transaction = begin_transaction();
    const slot_shop_pack* found = find_shop_pack(pack_id);
    // Other types are refused here; packs paid for through the store are granted by
    // `grant_store_pack`.
    if (!found || has_round_ended() || is_shop_pack_excluded(pack_id) || !can_buy_shop_pack(*found) ||
        !(found->type == "free" || found->type == "ads" || found->type == "hard"))
        return {};
    // A copy, so what follows does not depend on the settings table that `found` points into.
    const slot_shop_pack pack = *found;
    // Gold is taken after every other check, as nothing below refuses the purchase any more.
    if (pack.type == "hard" && !m_sources.spend_gold(pack.hard_price))
        return {};
    increment_shop_item_purchase(pack.description);
    return grant_reward_set(pack.rewards, item_source::shop);
}

// Unlike `buy_shop_pack`, it checks neither limits nor the end of the round. A trigger offer is
// cleared and starts its delay, without the booster and without a shop purchase being counted; a
// shop pack gets both.
reward_set_outcome big_event_data_provider_base::grant_store_pack(const slot_shop_pack& pack, bool is_trigger_offer) {
    if (is_trigger_offer) {
        const slot_trigger_offer_params* params = get_trigger_offer_data();
        base_state().trigger_offer.clear_after_purchase(params ? params->delay_after_purchase : 0, now());
        return grant_reward_set(pack.rewards, item_source::shop_iap);
    }
    // The booster that the shop showed when the payment began counts, also when the clock has since gone back.
    const float paid_with =
        m_sources.schedule->take_boosted_payment(helpers::get_product_name_only(pack.iap_package()));
    // The better of the two multipliers applies: a payment begun at 1.5 keeps it even if the
    // booster has ended by now and gives 1.
    const reward_amounts rewards = boosted(pack.rewards, std::max(paid_with, get_checkout_booster_multiplier()));
    increment_shop_item_purchase(pack.description);
    return grant_reward_set(rewards, item_source::shop_iap);
}

// Sorts the rewards three ways: energy and chips go into the event state, and the rest is
// collected for one `credit` call. The save comes last, when all of them are in.
reward_set_outcome big_event_data_provider_base::grant_reward_set(const reward_amounts& rewards, item_source source) {
    const auto transaction = begin_transaction();
    reward_set_outcome outcome{.granted = true};
    std::vector<data::reward_info> game_rewards;
    for (const auto& [item_id, amount] : rewards) {
        std::int64_t credited = amount;
        if (item_id == get_energy_item_id()) {
            // Near the cap only part of it fits: the popups show what was credited, and say that the rest did not.
            const int before = base_state().current_energy;
            add_energy(amount, source);
            // With a cap of 100 and 95 held, a reward of 10 credits 5 and leaves 5 as not fitted.
            // An amount of 0 or less is passed on unchanged, so it adds nothing to the part that
            // did not fit.
            credited = amount > 0 ? base_state().current_energy - before : amount;
            outcome.energy_not_fitted += amount - credited;
            if (credited > 0)
                outcome.event_items.push_back({item_id, credited});
        } else if (item_id == event_chip_item_id()) {
            add_event_chips(amount);
            outcome.event_items.push_back({item_id, amount});
        } else {
            game_rewards.push_back({item_id, amount});
        }
        // Lists each reward with what was credited, even energy that came to 0, which
        // `event_items` leaves out.
        outcome.all_items.push_back({item_id, credited});
    }
    outcome.game_items = m_sources.credit(game_rewards);
    if (outcome.energy_not_fitted > 0)
        outcome.notice =
            localization::format("BIG_EVENT_ENERGY_DID_NOT_FIT", m_sources.energy_text(outcome.energy_not_fitted));
    save_state();
    return outcome;
}

reward_amounts big_event_data_provider_base::apply_checkout_booster(const reward_amounts& rewards) {
    return boosted(rewards, get_checkout_booster_multiplier());
}

// Raises energy only: at 1.5, 100 energy become 150 while other items keep their amounts. A
// multiplier of 1 or less changes nothing, so a boost cannot shrink a pack.
reward_amounts big_event_data_provider_base::boosted(const reward_amounts& rewards, float multiplier) {
    reward_amounts boosted_rewards = rewards;
    if (multiplier <= 1)
        return boosted_rewards;
    for (auto& [item_id, amount] : boosted_rewards)
        if (item_id == big_events_constants::c_energy_id)
            amount = boosted_amount(amount, multiplier);
    return boosted_rewards;
}

// Covers both pack 4 variants and every offer tier, not just what is on offer now. Packs without a
// store product are skipped.
void big_event_data_provider_base::withdraw_store_sheets() const {
    for (const slot_shop_pack& pack : get_shop_data_with_all_optional_packs())
        if (!pack.iap_package().empty())
            m_sources.withdraw_store_sheet(pack.iap_package());
    if (const slot_trigger_offer_params* offers = get_trigger_offer_data())
        for (const slot_shop_pack& tier : offers->tiers)
            if (!tier.iap_package().empty())
                m_sources.withdraw_store_sheet(tier.iap_package());
}

// The counterpart of `take_boosted_payment` in `grant_store_pack`: both must use the same product
// name, or the noted multiplier is not found. Without an active booster, 1 is noted.
void big_event_data_provider_base::note_store_payment(const slot_shop_pack& pack) {
    m_sources.schedule->note_boosted_payment(helpers::get_product_name_only(pack.iap_package()),
                                             get_checkout_booster_multiplier());
}

// Leaderboard

std::string big_event_data_provider_base::leaderboard_score_item_id() const {
    // Without a leaderboard, the event's chips stand in as the score.
    return m_leaderboard ? m_leaderboard->score_item_id() : event_chip_item_id();
}

bool big_event_data_provider_base::is_leaderboard_feature_active() {
    return m_leaderboard && m_leaderboard->is_feature_active();
}

int big_event_data_provider_base::max_rewarded_place() const {
    return m_leaderboard ? m_leaderboard->max_rewarded_place() : 0;
}

const tavrun::leaderboard::ILeaderboard* big_event_data_provider_base::get_live_leaderboard() {
    return m_leaderboard ? m_leaderboard->get_live_leaderboard() : nullptr;
}

const slot_leaderboard_reward_tier* big_event_data_provider_base::get_leaderboard_reward_tier(int rank) const {
    return m_leaderboard ? m_leaderboard->get_reward_tier(rank) : nullptr;
}

std::string big_event_data_provider_base::get_leaderboard_bot_display_name(int actor_index) const {
    return m_leaderboard ? m_leaderboard->get_bot_display_name(actor_index) : std::string();
}

// Read from the state, so it answers even without a leaderboard object.
int big_event_data_provider_base::get_rank_change_direction() const {
    return base_state().leaderboard.last_rank_change_direction;
}

bool big_event_data_provider_base::is_leaderboard_to_be_made() const {
    return m_leaderboard && !m_leaderboard->is_generated();
}

void big_event_data_provider_base::update_rank_change_tracking() {
    if (m_leaderboard)
        m_leaderboard->update_rank_change_tracking();
}

bool big_event_data_provider_base::is_leaderboard_enabled_this_cycle() {
    return m_leaderboard && m_leaderboard->is_enabled_this_cycle();
}

void big_event_data_provider_base::ensure_leaderboard_cycle_decided() {
    if (m_leaderboard)
        m_leaderboard->ensure_cycle_decided();
}

void big_event_data_provider_base::capture_leaderboard_result_if_pending() {
    if (m_leaderboard)
        m_leaderboard->capture_result_if_pending();
}

// The wheel

std::optional<int> big_event_data_provider_base::take_override(int index, int& count) {
    if (count <= 0 || index < 0)
        return std::nullopt;
    --count;
    return index;
}

// The cell counts from 0: a cell of 2 with a count of 3 forces the third cell for the next three
// decisions.
void big_event_data_provider_base::set_predefined_wheel_rolls(int cell, int count) {
    m_wheel_override_cell = cell;
    m_wheel_overrides_left = count;
}

int big_event_data_provider_base::decide_wheel_reward_index() {
    return choose_wheel_cell(take_override(m_wheel_override_cell, m_wheel_overrides_left), scripted_wheel_cells(),
                             m_allow_predefined_rolls);
}

// A forced cell wins over a scripted one, and a scripted one over a draw; a cell outside the wheel
// is logged and passed over. It does not count the roll, so until `wheel_rolls_count` changes, the
// same scripted cell comes up again.
int big_event_data_provider_base::choose_wheel_cell(std::optional<int> forced, const std::vector<int>& scripted,
                                                    bool scripts_allowed) const {
    const auto& cells = get_wheel_mini_game_data();
    const int count = static_cast<int>(cells.size());
    if (forced) {
        if (*forced >= 0 && *forced < count)
            return *forced;
        debug::error("{}: the forced wheel cell {} is past the {} cells, it is drawn instead", text_prefix(), *forced,
                     count);
    }
    const int wheels = base_state().wheel_rolls_count;
    if (scripts_allowed && wheels >= 0 && wheels < static_cast<int>(scripted.size())) {
        // Scripts name cells from 1, unlike the forced cell: a scripted 3 is index 2. The roll
        // count picks the script entry, so the first wheel uses entry 0.
        const int cell = scripted[static_cast<std::size_t>(wheels)] - 1;
        if (cell >= 0 && cell < count)
            return cell;
        debug::error("{}: the scripted wheel #{} names the cell {}, not one of the {}; it is drawn instead",
                     text_prefix(), wheels, cell + 1, count);
    }
    // The probabilities are percentages, added up until they reach the drawn number. With 50, 30
    // and 20, a draw of 65 passes 50 and stops at 80, which is index 1.
    const double drawn = engine::random::value() * 100;
    double sum = 0;
    for (int i = 0; i < count; ++i) {
        sum += cells[static_cast<std::size_t>(i)].probability;
        if (sum >= drawn)
            return i;
    }
    // Reached when the probabilities add up to less than the draw, such as 90 against 95; a second
    // draw then ignores them. With no cells the answer is 0, which names no cell.
    return count > 0 ? engine::random::range(0, count) : 0;
}

} // namespace orvanta

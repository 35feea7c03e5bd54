/*
 * Runs the timed ad removal pass, the VIP pass and the permanent no-ads pass, together with the
 * discounted offer of the latter. tick_passes pays VIP gold and closes timed passes that have run
 * out, using an end time of 0 to mean that there is none. The offer of the permanent pass walks
 * through stages held in the settings, while the stage index and its start time live in
 * common_data. Its cycle begins when the offer is first marked as shown, and from then on the
 * online and offline updates move it along. Changes are announced through the logic's own streams
 * and through economy_facts.
 */
#include "economy/logic.h"

#include "app/config/feature_params.h"
#include "economy/facts.h"
#include "economy/screen.h"
#include "economy/shorthands.h"
#include "foundation/util/debug.h"
#include "foundation/util/math.h"

#include <algorithm>

namespace orvanta {
namespace {

const auto& offer(const logic& economy) {
    return economy.settings().permanent_no_ads_pass_data().no_ads_pass_perm_data;
}

/// Periods that passed while the game was closed are not made up for: the one that runs now is paid, once.
void pay_vip_period(const logic& economy) {
    common_data& player = economy.common();
    const std::int64_t duration = player.vip_pass_duration_s;
    // Whole periods only. A zero or negative period length, or a pass shorter than one period,
    // gives no periods and ends the function, which also keeps the division by duration below away
    // from zero.
    const std::int64_t period_count =
        player.vip_pass_reward_period_s > 0 ? duration / player.vip_pass_reward_period_s : 0;
    if (period_count <= 0)
        return;
    const auto elapsed = static_cast<double>(duration - (player.vip_pass_end_time - economy.now()));
    // The pass is cut into period_count equal parts. A duration of 400 with a period of 100 makes
    // 4 parts, and 200 elapsed gives 200 / 400 × 4 = index 2. A duration of 250 makes only 2
    // parts, each 125 long.
    const auto period = math::saturating_cast<std::int64_t>(
        std::max(0.0, elapsed / static_cast<double>(duration) * static_cast<double>(period_count)));
    // An index equal to the stored one has been paid already. At the very end of the pass the
    // index equals period_count, which is no period any more.
    if (period == player.vip_pass_period_index || period >= period_count)
        return;

    const std::int64_t gold = player.vip_pass_gold_reward_per_period;
    debug::log("current_period_index:{}", period);
    player.add_gold(gold);
    economy_facts::instance().on_crystals_got.send({.mind_crystals = gold, .from = crystals_got::source::vip_pass});
    application::instance().push_pending_reward(gold, 0, "");
    debug::log("ADDED VIP GOLD: {}", gold);
    // Recorded before the save, so that the gold and the mark that it was paid are stored
    // together. Without the mark the same period would pay again on the next tick.
    player.vip_pass_period_index = period;
    economy.save_common();
}

} // namespace

bool logic::is_ad_removal_pass_active() {
    return is_ad_removal_pass_active(shorthands::common(), shorthands::now());
}

bool logic::is_ad_removal_pass_active(const common_data& common, std::int64_t now) {
    // The pass is over in the very second of its end time, and an end time of 0 reads as no pass.
    return now < common.ad_removal_pass_end_time;
}

bool logic::is_vip_pass_active() {
    return is_vip_pass_active(shorthands::common(), shorthands::now());
}

bool logic::is_vip_pass_active(const common_data& common, std::int64_t now) {
    return now < common.vip_pass_end_time;
}

bool logic::is_permanent_no_ads_pass_active() {
    return is_permanent_no_ads_pass_active(shorthands::common());
}

bool logic::is_permanent_no_ads_pass_active(const common_data& common) {
    return common.is_perm_no_ads_pass_purchased;
}

bool logic::has_no_ads_pass() {
    return has_no_ads_pass(shorthands::common(), shorthands::now());
}

bool logic::has_no_ads_pass(const common_data& common, std::int64_t now) {
    // Either pass is enough; the timed one runs out, the permanent one is a plain flag.
    return is_ad_removal_pass_active(common, now) || is_permanent_no_ads_pass_active(common);
}

bool logic::is_user_payer() {
    return is_user_payer(shorthands::common());
}

bool logic::is_user_payer(const common_data& common) {
    return !common.purchases.empty();
}

bool logic::are_interstitial_ads_disabled() {
    // A single purchase of any kind also switches interstitials off, even without a pass.
    return has_no_ads_pass() || is_user_payer();
}

void logic::tick_passes() {
    common_data& player = common();
    if (player.ad_removal_pass_end_time != 0 && player.ad_removal_pass_end_time < now()) {
        // Clearing the end time makes the notices below go out once and not on every tick.
        player.ad_removal_pass_end_time = 0;
        m_on_ad_removal_pass_ended.send();
        economy_facts::instance().on_pass_changed.send({pass_changed::pass::ad_removal, false});
    }

    // At now equal to the end time this still calls pay_vip_period, which then finds no period
    // left to pay.
    if (player.vip_pass_end_time >= now()) {
        pay_vip_period(*this);
    } else if (player.vip_pass_end_time != 0) {
        player.vip_pass_end_time = 0;
        // No period has index -1, so the next pass is paid from its first period, index 0.
        player.vip_pass_period_index = -1;
        save_common();
        m_on_vip_pass_ended.send();
        economy_facts::instance().on_pass_changed.send({pass_changed::pass::vip, false});
    }
}

void logic::apply_ad_removal_pass_to_all_worlds(std::int64_t current_time, std::int64_t ad_removal_pass_end_time) {
    const int current = shorthands::common().world_index;
    // The current world is changed in memory and then saved. Working on a loaded copy would leave
    // the live world without the pass.
    apply_ad_removal_pass_to_world(shorthands::world(), current, current_time, ad_removal_pass_end_time);
    shorthands::world().save(current);

    for (int index = 0; index <= application::events_end_index; ++index) {
        // Main worlds are always taken, event worlds only if they exist. Indices between the two
        // ranges are skipped.
        const bool is_open_event = index >= application::events_start_index && world_data::is_world_exists(index);
        if (index == current || (index >= c_main_world_count && !is_open_event))
            continue;
        world_data other = world_data::load(index);
        apply_ad_removal_pass_to_world(other, index, current_time, ad_removal_pass_end_time);
        // The world keeps its time away, which is still to be paid.
        other.backup(index);
    }
}

void logic::apply_ad_removal_pass_to_world(world_data& world, int world_index, std::int64_t current_time,
                                           std::int64_t ad_removal_pass_end_time) {
    const auto put_after_pass = [=](std::int64_t& end_time) {
        // Time left on a boost is moved behind the pass and not lost. At 1000, with a pass until
        // 5000, a boost that ends at 1300 now ends at 5300; one that ended at 800 counts as having
        // nothing left and ends at 5000.
        end_time = ad_removal_pass_end_time + std::max(end_time, current_time) - current_time;
    };
    if (is_speed_boost_available_in_world_by_index(world_index)) {
        world.speed_multipliers = c_speed_boost;
        put_after_pass(world.speed_multipliers_end_time);
    }
    world.profit_multipliers = static_cast<double>(shorthands::common().ad_watch_boost);
    put_after_pass(world.profit_multipliers_end_time);
}

void logic::apply_permanent_no_ads_pass() {
    // Sets the flag and tests its old value in one step, so a repeated call changes and announces
    // nothing.
    if (std::exchange(common().is_perm_no_ads_pass_purchased, true))
        return;
    // The multipliers are copied at the time of purchase, so later changes to the settings or to
    // ad_watch_boost do not reach them through this function.
    common().perm_no_ads_pass_speed_multiplier = static_cast<double>(settings().ad_watch_speed_boost_mult);
    common().perm_no_ads_pass_profit_multiplier = static_cast<double>(common().ad_watch_boost);
    save_all();
    economy_facts::instance().on_pass_changed.send({pass_changed::pass::ad_removal, true});
    m_on_ad_wached_stream.send();
}

// The offer of the permanent pass, which goes round a cycle of discounts

bool logic::is_permanent_no_ads_pass_feature_enabled() const {
    return offer(*this).active;
}

bool logic::is_permanent_no_ads_pass_available() const {
    // A running timed pass hides the offer too, not only the permanent one.
    return is_starting_tutorial_finished(common()) && !has_no_ads_pass(common(), now()) &&
           is_permanent_no_ads_pass_feature_enabled();
}

bool logic::has_permanent_no_ads_pass_cycle_started() const {
    return common().current_perm_no_ads_pass_stage_start_time_s > 0;
}

bool logic::is_permanent_no_ads_pass_offer_visible() const {
    return is_permanent_no_ads_pass_available() && has_permanent_no_ads_pass_cycle_started();
}

bool logic::can_permanent_no_ads_pass_be_shown() const {
    const std::int64_t last_shown = common().last_perm_no_ads_pass_shown_time_s;
    // Does not ask for a started cycle, unlike is_permanent_no_ads_pass_offer_visible: the first
    // showing is what starts it. A last_shown of 0 means never shown.
    return is_permanent_no_ads_pass_available() &&
           (last_shown == 0 || now() - last_shown >= offer(*this).delay_after_popup_appearance);
}

int logic::get_current_permanent_no_ads_pass_stage_index() const {
    // The stored index may lie beyond a stage list that has become shorter, so it is pulled back
    // to the last stage. The list needs at least one stage.
    return math::clamp(common().current_perm_no_ads_pass_stage_index, 0,
                       static_cast<int>(offer(*this).stages.size()) - 1);
}

const no_ads_pass_perm_stage_data& logic::get_current_permanent_no_ads_pass_stage() const {
    return offer(*this).stages.at(get_current_permanent_no_ads_pass_stage_index());
}

std::int64_t logic::get_current_permanent_no_ads_pass_stage_end_time() const {
    return common().current_perm_no_ads_pass_stage_start_time_s + get_current_permanent_no_ads_pass_stage().life_time;
}

bool logic::is_current_permanent_no_ads_pass_stage_expired() const {
    return now() >= get_current_permanent_no_ads_pass_stage_end_time();
}

// After the last stage comes the first again: with three stages, index 2 goes to 0. Saving and
// announcing are left to the callers, which may take several steps first.
void logic::move_to_next_permanent_no_ads_pass_stage(std::int64_t next_stage_start_time) {
    const int next = get_current_permanent_no_ads_pass_stage_index() + 1;
    common().current_perm_no_ads_pass_stage_index = next < std::ssize(offer(*this).stages) ? next : 0;
    common().current_perm_no_ads_pass_stage_start_time_s = next_stage_start_time;
}

void logic::start_permanent_no_ads_pass_cycle_if_needed() {
    if (has_permanent_no_ads_pass_cycle_started())
        return;
    common().current_perm_no_ads_pass_stage_index = 0;
    common().current_perm_no_ads_pass_stage_start_time_s = now();
    save_all();
    m_on_permanent_no_ads_pass_stage_changed.send();
}

void logic::mark_permanent_no_ads_pass_as_shown() {
    if (!is_permanent_no_ads_pass_available())
        return;
    // Does nothing once the cycle runs, so showing the offer again does not restart its discounts.
    start_permanent_no_ads_pass_cycle_if_needed();
    common().last_perm_no_ads_pass_shown_time_s = now();
    save_all();
}

void logic::initialize_permanent_no_ads_pass() {
    if (is_permanent_no_ads_pass_offer_visible())
        update_permanent_no_ads_pass_stage_after_offline();
}

void logic::initialize_and_show_permanent_no_ads_pass_if_needed() {
    // The stage is brought up to date first, so that the popup does not open on an expired
    // discount.
    initialize_permanent_no_ads_pass();
    if (can_permanent_no_ads_pass_be_shown())
        economy_screen::show_permanent_no_ads_pass();
}

/// However long the player was away, they miss no discount.
void logic::update_permanent_no_ads_pass_stage_after_offline() {
    if (!is_current_permanent_no_ads_pass_stage_expired())
        return;
    // One step only, and the new stage starts now with its full life time, whatever the time away.
    move_to_next_permanent_no_ads_pass_stage(now());
    save_all();
    m_on_permanent_no_ads_pass_stage_changed.send();
}

void logic::update_permanent_no_ads_pass_stage_online() {
    if (!is_permanent_no_ads_pass_offer_visible() || !is_current_permanent_no_ads_pass_stage_expired())
        return;
    // Each stage starts where the last one ended, so a late tick does not shift the schedule. With
    // life times of 100, a start at 1000 and now at 1250, the starts move to 1100 and then 1200.
    // The loop relies on the life times pushing the end forward.
    while (is_current_permanent_no_ads_pass_stage_expired())
        move_to_next_permanent_no_ads_pass_stage(get_current_permanent_no_ads_pass_stage_end_time());
    save_all();
    m_on_permanent_no_ads_pass_stage_changed.send();
}

void logic::update_permanent_no_ads_pass_offer_visibility() {
    const bool visible = is_permanent_no_ads_pass_offer_visible();
    // Stores the new state and compares it with the old, so the stream fires only on a change.
    if (std::exchange(m_was_permanent_no_ads_pass_offer_visible, visible) != visible)
        m_on_permanent_no_ads_pass_offer_visibility_changed.send();
}

} // namespace orvanta

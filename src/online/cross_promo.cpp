/*
 * Tracks the player's progress in two promotions as numbers in the preferences, with one entry for
 * a whole event and one for each stage that has its own. The exchange account from the web service
 * enters through evaluate_okx_stages, which sets the country for this run and updates the stage
 * entries. The availability checks read both. The side button's dot is a cached flag that changes
 * only in update_new_and_unclaimed_status, so that has to run after a status changes.
 */
#include "online/cross_promo.h"

#include "app/config/config.h"
#include "app/identity/user_id.h"
#include "engine/per_run.h"
#include "foundation/ui/dialogs.h"
#include "foundation/util/debug.h"
#include "platform/preferences.h"

#include <algorithm>

namespace orvanta::cross_promo {
namespace {

using namespace cross_promo_config;
using platform::preferences;

constexpr const char* c_verification_id_key = "cross_promo_okx_verification_id";

struct side_button_dot {
    bool is_shown = false;
};

// For an event "a" the whole promotion is stored under "cross_promo_collected_a" and stage 2 under
// "cross_promo_collected_a_2". The entry holds any status, not just collected, and changing the
// format would lose track of stored progress.
std::string status_key(const std::string& event_id, int stage) {
    return "cross_promo_collected_" + event_id + (stage >= 0 ? "_" + std::to_string(stage) : "");
}

std::string viewed_key(const std::string& game_id) {
    return "cross_promo_viewed_" + game_id;
}

cross_promo_status stored_status(const std::string& event_id, int stage) {
    return static_cast<cross_promo_status>(preferences().get_int(status_key(event_id, stage)));
}

void store_status(const std::string& event_id, int stage, cross_promo_status status) {
    preferences().set_int(status_key(event_id, stage), static_cast<int>(status));
}

bool is_exchange_open_here() {
    // The exchange counts as closed until the account's country is known in this run, whatever the
    // preferences hold.
    return config::current().use_okx_cross_promo && !state().okx_current_country_code.empty() &&
           !is_okx_tasks_disabled();
}

bool sister_game_needs_attention() {
    return config::current().use_vorrinth_cross_promo &&
           (!preferences().has_key(viewed_key(vorrinth_cross_promo_id)) ||
            get_status(vorrinth_cross_promo_event_id) == cross_promo_status::can_claim);
}

bool exchange_needs_attention() {
    if (!is_exchange_open_here())
        return false;
    // Claimable stages are checked before the viewed mark, so a promotion the player has already
    // seen still lights the dot when a reward is waiting.
    for (int stage = 0; stage < okx_stages_count; ++stage)
        if (get_status(okx_cross_promo_event_id, stage) == cross_promo_status::can_claim)
            return true;
    return !preferences().has_key(viewed_key(okx_cross_promo_id));
}

} // namespace

run_state& state() {
    return engine::per_run<run_state>();
}

std::string user_id() {
    return orvanta::user_id::instance().m_value;
}

cross_promo_status get_status(const std::string& event_id, int stage) {
    // If the promotion is started and stage 1 has no entry, stage 1 reads as started too; once it
    // has an entry, later changes to the whole promotion no longer affect it.
    return stored_status(event_id, preferences().has_key(status_key(event_id, stage)) ? stage : c_whole_event);
}

bool is_collected(const std::string& event_id, int stage) {
    // Reads the stage's own entry without the fallback of get_status, so a collected whole event
    // does not make its stages collected.
    return stored_status(event_id, stage) == cross_promo_status::collected;
}

bool is_all_stages_rewards_collected(const std::string& event_id, int stages_count) {
    for (int stage = 0; stage < stages_count; ++stage)
        if (!is_collected(event_id, stage))
            return false;
    return true;
}

void set_started(const std::string& event_id) {
    store_status(event_id, c_whole_event, cross_promo_status::started);
}

void set_available_to_claim(const std::string& event_id, int stage) {
    store_status(event_id, stage, cross_promo_status::can_claim);
}

void set_collected(const std::string& event_id, int stage) {
    store_status(event_id, stage, cross_promo_status::collected);
}

void okx_set_verified(const std::string& event_id, const std::string& okx_user_id) {
    preferences().set_string(c_verification_id_key, okx_user_id);
    // This replaces the status of the whole event, so stages without an entry now read as verified
    // as well.
    store_status(event_id, c_whole_event, cross_promo_status::verified);
}

std::string okx_verification_id() {
    return preferences().get_string(c_verification_id_key);
}

void evaluate_okx_stages(const cross_promo_okx_state& account) {
    state().okx_current_country_code = account.country;
    const std::vector<int> thresholds = get_okx_task_by_country_code(account.country).Tasks;
    const bool is_logged = config::current().developer_build;
    for (int stage = 0; stage < std::ssize(thresholds); ++stage) {
        // One stage is measured by the month's volume, the others by the deposited amount.
        // Reaching the threshold exactly is enough: 100 against 100 can be claimed.
        const bool is_volume = stage == okx_use_volume_task_index;
        const float reached = is_volume ? account.volMonth : account.depAmt;
        // This must be tested before the threshold, or a stage already paid would become claimable
        // again while its amount is still reached. A stage that meets neither test keeps its
        // stored status.
        if (std::ranges::count(account.claimed_tasks, stage) > 0) {
            set_collected(okx_cross_promo_event_id, stage);
            if (is_logged)
                debug::log("OKX set task #{} to collected due to server response!", stage);
        } else if (static_cast<float>(thresholds[stage]) <= reached) {
            set_available_to_claim(okx_cross_promo_event_id, stage);
            if (is_logged)
                debug::log("OKX set task #{} to available to claim due to task goal ({}) <= current {} ({})!", stage,
                           thresholds[stage], is_volume ? "Volume" : "Deposit", reached);
        }
    }
}

bool is_vorrinth_cross_promo_available() {
    return config::current().use_vorrinth_cross_promo && !is_collected(vorrinth_cross_promo_event_id);
}

bool is_okx_tasks_disabled() {
    const okx_task_set set = get_okx_task_by_country_code(state().okx_current_country_code);
    // The comparison depends on the order of the enum. A suspended set is closed to players at
    // not_started (0) or started (1), but stays open at can_claim (2), collected (3) and verified
    // (5).
    return !set.Available || (set.Suspended && get_status(okx_cross_promo_event_id) < cross_promo_status::can_claim);
}

bool are_okx_tasks_available() {
    return config::current().use_okx_cross_promo && !is_okx_tasks_disabled() &&
           !is_all_stages_rewards_collected(okx_cross_promo_event_id, okx_stages_count);
}

void open_cross_promo_app(const std::string& event_id) {
    if (event_id == vorrinth_cross_promo_event_id)
        open_link_or_explain(get_vorrinth_cross_promo_tracker_link(user_id()), "LINK_UNSET_PROMOTION");
    else if (event_id == okx_cross_promo_event_id)
        open_link_or_explain(get_okx_cross_promo_link(state().okx_current_country_code), "LINK_UNSET_PROMOTION");
    else
        debug::error("Event with id {} wasn't implemented yet!", event_id);
}

bool has_new_or_unclaimed() {
    return engine::per_run<side_button_dot>().is_shown;
}

void update_new_and_unclaimed_status() {
    engine::per_run<side_button_dot>().is_shown = sister_game_needs_attention() || exchange_needs_attention();
}

void reset_new_status() {
    if (config::current().use_vorrinth_cross_promo)
        preferences().set_int(viewed_key(vorrinth_cross_promo_id), 1);
    // A promotion that is not open yet is left unmarked, so it still counts as new when it opens
    // later.
    if (is_exchange_open_here())
        preferences().set_int(viewed_key(okx_cross_promo_id), 1);
    // The dot is worked out again and not just cleared, because a reward waiting to be claimed
    // keeps it lit after viewing.
    update_new_and_unclaimed_status();
}

} // namespace orvanta::cross_promo

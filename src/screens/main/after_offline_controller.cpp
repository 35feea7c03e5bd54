/*
 * Runs the window that offers to double what was earned offline, from the question to the payout.
 * show_and_wait asks, has the doubling earned by an ad or a pass, then clears the pending amount,
 * pays and saves, and last refreshes bonus and ad timers. The pending amount in the world data is
 * what the window displays, so it stays untouched until the answer is final.
 */
#include "screens/main/after_offline_controller.h"

#include "app/save/application.h"
#include "economy/logic.h"
#include "foundation/localization/localization.h"
#include "foundation/reactive/button_extensions.h"
#include "foundation/text/number_text.h"
#include "foundation/text/time_text.h"
#include "foundation/ui/controllers_holder.h"
#include "foundation/ui/dialogs.h"
#include "foundation/util/debug.h"
#include "foundation/util/math.h"
#include "online/social_service.h"
#include "services/ads/ads.h"
#include "services/measurement/analytics.h"

#include <utility>

namespace orvanta {
namespace {

struct wording {
    const char* button;
    const char* message;
};

// The ad removal pass is checked first, so its wording wins when both passes are active.
wording current_wording() {
    if (logic::is_ad_removal_pass_active())
        return {"CONTINUE", "AFTEROFF_MESS_AD_REM_PASS_X"};
    if (logic::is_permanent_no_ads_pass_active())
        return {"CLAIM", "AFTEROFF_MESS_NO_ADS_PASS_X"};
    return {"WATCH_AD", "WATCH_FOR_DOUBLE_EARN_X"};
}

engine::task<bool> earn_doubling() {
    // Read before the wait, so a pass that becomes active meanwhile does not change whether the
    // event is logged.
    const bool needs_ad = !logic::has_no_ads_pass();
    const bool earned = co_await ads::instance().watch_rewarded_unless_pass("x2 offline soft");
    if (earned && needs_ad)
        analytics::log_event("ad_after_offline_rewarded");
    co_return earned;
}

} // namespace

// Also runs from on_update, so the window follows an ad that finishes loading or a pass that
// becomes active while it is open.
void after_offline_controller::update() const {
    const world_data& world = application::world();
    const bool has_pass = logic::has_no_ads_pass();
    const bool can_double = has_pass || ads::instance().is_rewarded_ads_available();
    const wording words = current_wording();

    self().set("needsAd", !has_pass);
    // With a pass there is no ad to decline, so only the other button remains.
    m_continue_button.set_active(!has_pass);
    m_watch_button.set_interactable(can_double);
    m_watch_button_text.set_text(engine::to_upper(localization::localize(words.button)));
    m_watch_text.set_text(can_double ? "" : localization::localize("LOADING") + "...");
    m_energy2->set_big_number(world.pending_offline_money);
    m_earnings_amount.set_text(localization::format(
        words.message, helpers::get_number_and_name_as_string(helpers::clamped(2 * world.pending_offline_money))));
    m_time_offline.set_text(localization::format(
        "YOU_WERE_OFF_X",
        helpers::seconds_to_formated_time(math::saturating_cast<std::int64_t>(world.pending_offline_duration))));
}

engine::task<bool> after_offline_controller::ask(bool show_immediately) {
    m_pass_offer->update_visibility();
    button_extensions::on_click(m_pass_offer->m_unlock_button, m_subscriptions, [this] {
        logic::current().mark_permanent_no_ads_pass_as_shown();
        close();
    });
    // Fills in the texts before the window becomes visible.
    update();
    if (show_immediately) {
        set_active(true);
        // No appear() runs on this path, so the background gets its full opacity directly.
        m_background->m_image.set_opacity(m_background->m_maximum_fade);
    } else {
        co_await appear();
    }
    const bool wants_double = co_await first_click(m_watch_button, m_continue_button) == m_watch_button;
    social_service::instance().flush_incomes_and_pending_tasks(true);
    // The window is gone before the caller starts an ad.
    co_await disappear();
    co_return wants_double;
}

engine::task<> after_offline_controller::show_and_wait(bool show_immediately) {
    debug::log("after_offline_controller show");
    logic& rules = logic::current();
    rules.m_is_showing_post_offline_rewards = true;
    // earn_doubling runs only if the player chose to double, so declining never starts an ad.
    const bool doubled = co_await ask(show_immediately) && co_await earn_doubling();

    // Paid and struck off in one save, so that quitting on the congratulation cannot double it again.
    const double earned = std::exchange(application::world().pending_offline_money, 0);
    application::world().pending_offline_duration = 0;
    // Only the amount itself is added, since it has been paid once already: for 1500 pending, 1500
    // more is earned and the congratulation shows 3000. Declining clears the pending amount too,
    // so the offer does not return.
    if (doubled)
        rules.earn(earned);
    application::instance().save();
    if (doubled)
        co_await window<common_energy_congrats>()->show_and_wait(helpers::clamped(2 * earned), 0);

    rules.update_free_reward_unlock_time_after_new_world_loaded();
    rules.update_ads_investors_bonus_unlock_time_after_new_world_loaded();
    if (!application::common().tutorial)
        ads::instance().initialize_interstitial_ads_and_reset_cooldown(false);
    // Cleared last, so the flag covers the ad, the congratulation and the timers as well.
    rules.m_is_showing_post_offline_rewards = false;
    debug::log("after_offline_controller end");
}

} // namespace orvanta

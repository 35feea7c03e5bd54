/*
 * Runs the popups that trade an ad for a reward. Each `show_and_wait` takes its turn, then `offer`
 * shows the popup, waits for one click, closes it and plays the ad. Only a true answer leads to
 * the grant and to the window that shows it. A refusal runs its callback, if there is one, and may
 * be followed by an interstitial.
 */
#include "services/free_rewards/free_reward_popups.h"

#include "app/config/config.h"
#include "app/config/feature_params.h"
#include "app/save/application.h"
#include "economy/logic.h"
#include "engine/clock.h"
#include "foundation/localization/localization.h"
#include "foundation/ui/controllers_holder.h"
#include "foundation/ui/dialogs.h"
#include "foundation/ui/reward_looks.h"
#include "foundation/util/debug.h"
#include "services/ads/ads.h"
#include "services/big_event_link.h"
#include "services/measurement/analytics.h"
#include "services/measurement/mmp.h"
#include "services/ui/reward_receive_controller.h"

namespace orvanta {
namespace {

using reward_type = common_data::free_reward::free_reward_type;

constexpr double c_update_tick_s = 1;
constexpr const char* c_free_bonus = "free bonus";

struct reward_look {
    const char* key;
    const char* picture;
    /// Empty where the name follows the count as it is.
    const char* counted = "";
};

// A pass owner needs no loaded ad. The button's state and the check after the click both ask here,
// so they follow one rule.
bool can_be_taken() {
    return ads::is_covered_by_pass() || ads::instance().is_rewarded_ads_available();
}

reward_look look_of(reward_type type) {
    switch (type) {
    case reward_type::crystals: return {"MIND_CRYSTALS", "art/rewards/mind_crystals", "MIND_CRYSTALS_COUNTED"};
    case reward_type::quick_time_warps:
        return {"TIME_WARP_EXPRESS", "art/rewards/time_warp_express", "TIME_WARP_EXPRESS_COUNTED"};
    case reward_type::power_crystals: return {"POWER_CRYSTALS", "art/rewards/power_crystals", "POWER_CRYSTALS_COUNTED"};
    case reward_type::big_event_energy: break;
    }
    const big_event_schedule_kind& kind = big_event_link::energy_kind();
    // No counted key is given, so `offer_reward` puts the number before the localized name itself.
    return {kind.energy_title_key, kind.energy_icon};
}

reward_collection grant(reward_type type, std::int64_t amount) {
    common_data& common = application::common();
    // The windows take an int, while the credits below use the full 64-bit amount.
    const int shown = static_cast<int>(amount);
    switch (type) {
    case reward_type::crystals:
        common.add_gold(amount);
        mmp::on_hard_event("get", "adv", "rewarded", c_free_bonus, amount);
        analytics::log_event("ad_free_reward_crystals");
        return {.mind_crystals = shown};
    case reward_type::quick_time_warps:
        common.quick_warps_available += amount;
        mmp::on_boosters_event("get", "adv", "rewarded", c_free_bonus, "express time warp", amount);
        analytics::log_event("ad_free_reward_quick_warps");
        return {.quick_time_warps = shown};
    case reward_type::power_crystals:
        common.add_cryptocoin(amount);
        mmp::on_crypto_coin_event("get", "adv", "rewarded", c_free_bonus, amount);
        analytics::log_event("ad_free_reward_power_crystals");
        return {.power_crystals = shown};
    case reward_type::big_event_energy: break;
    }
    // Only a running slot or dice event can take it; the round is saved with the documents.
    if (big_event_link* events = big_event_link::instance(); !events || !events->add_free_reward_energy(amount)) {
        debug::error("free reward: {} event energy had no round to go to", amount);
    }
    return {.big_event_energy = shown};
}

} // namespace

engine::task<bool> ad_offer_popup::offer(std::string placement, bool backdrop_closes,
                                         std::function<void()> on_declined) {
    co_await appear();
    // Unless `backdrop_closes` is set, an empty button stands in for the backdrop, and the popup
    // waits for one of its own two buttons.
    const engine::button tapped =
        co_await first_click(m_watch_button, m_close_button, backdrop_closes ? m_backdrop : engine::button());
    // Availability is asked again at the click, as it may have changed since the last update. A
    // tap on the watch button without an ad or a pass then counts as a refusal.
    const bool taken = tapped == m_watch_button && can_be_taken();
    if (!taken && on_declined)
        on_declined();
    co_await disappear();
    if (taken)
        co_return co_await ads::instance().watch_rewarded_unless_pass(std::move(placement));
    co_await ads::instance().watch_interstitial_if_needed_and_wait("close-popup");
    co_return false;
}

// Runs on enable and on each update, so the caption, icon and button follow a pass that starts or
// ends while the popup is open.
void ad_offer_popup::on_update() {
    // The order matters when both passes hold: the ad-removal pass is asked first, so its caption
    // wins.
    const char* caption = logic::is_ad_removal_pass_active()         ? "CONTINUE"
                          : logic::is_permanent_no_ads_pass_active() ? "CLAIM"
                                                                     : "WATCH";
    m_watch_button_text.set_key(caption, engine::label::letter_case::upper);
    m_watch_button.set("icon", ads::is_covered_by_pass() ? "" : "art/icons/play_ad");
    m_watch_button.set_interactable(can_be_taken());
    update_amount();
}

engine::task<> ads_investors_bonus_controller::show_and_wait() {
    const auto turn = co_await take_turn();
    // Zero makes the next `update_amount` refresh at once, whatever time an earlier showing left
    // here.
    m_next_update_time = 0;
    // The usage is consumed only after the reward was earned, and the window shows what that call
    // returned.
    if (co_await offer("rp investor", false, [] { logic::current().decline_ads_investors_bonus_usage(); }))
        co_await window<common_energy_congrats>()->show_and_wait(logic::current().consume_ads_investors_bonus_usage(),
                                                                 0);
}

void ads_investors_bonus_controller::update_amount() {
    if (engine::clock::time() < m_next_update_time)
        return;
    // Limits the recalculation to one per tick: after a refresh at 10.0 the next comes at 11.0 or
    // later.
    m_next_update_time = engine::clock::time() + c_update_tick_s;
    const auto seconds = config::current().ads_investors_bonus_data().ads_investors_bonus_user_data.time_for_income;
    m_reward_amount_controller->set_big_number(logic::current().get_energy_after_time(static_cast<double>(seconds)));
}

engine::task<> free_reward_popup::offer_reward(bool backdrop_closes, std::function<void()> on_declined,
                                               std::function<void()> on_granted) {
    // The next reward may be drawn while the ad plays; the player gets the one that was shown.
    const reward_type type = application::common().free_reward_type;
    const std::int64_t amount = application::common().free_reward_amount;
    // Zero means that no reward waits. The popup stays closed and neither callback runs.
    if (amount == 0)
        co_return;
    const reward_look look = look_of(type);
    // A counted key leaves the number's place in the phrase to the translation. Otherwise number
    // and name are joined by a non-breaking space, which keeps them on one line.
    m_name.set_text(*look.counted ? localization::counted(look.counted, amount)
                                  : fmt::format("{}\u00A0{}", amount, localization::localize(look.key)));
    // Crystals show the pack of their amount, as the popup that hands them over does.
    m_picture.set_source(type == reward_type::crystals ? gold_picture(amount) : look.picture);
    if (!co_await offer(c_free_bonus, backdrop_closes, std::move(on_declined)))
        co_return;

    const reward_collection granted = grant(type, amount);
    // Cleared before `on_granted`, which has to save: the saved document then holds the credit
    // together with the spent offer, so the same reward cannot be taken again after a restart.
    application::common().free_reward_amount = 0;
    on_granted();
    co_await window<reward_receive_controller>()->show_and_wait(granted);
}

engine::task<> free_reward_controller::show_and_wait() {
    const auto turn = co_await take_turn();
    co_await offer_reward(
        false, [] { logic::current().decline_free_reward_usage(); },
        [] { logic::current().consume_free_reward_usage(); });
}

engine::task<> free_gift_controller::show_and_wait() {
    const auto turn = co_await take_turn();
    logic::this_run().m_free_gift_blocks_renew = true;
    // Lifts the block on each way out of the coroutine, a refusal or an empty gift included.
    const engine::scope_guard unblock([] { logic::this_run().m_free_gift_blocks_renew = false; });
    // There is no decline callback: a refused gift keeps its amount in the common document. Once
    // it is granted, this save is what stores the credit.
    co_await offer_reward(true, {}, [] { application::instance().save(); });
}

} // namespace orvanta

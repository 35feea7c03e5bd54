/*
 * Carries out what a tap in the boosters window asks for, as coroutines that wait for purchases,
 * ads and popups. The usual path is to check availability, take the cost (gold, a stocked item or
 * an ad), report it, change the save data, write it to disk and then show the reward. Time warps
 * end in reward_with_time_warp, other goods bought with gold in save_and_show. Checks that can
 * refuse come before the cost is taken, so a refusal leaves the counters as they were.
 */
#include "shop/window/boosters_controller.h"

#include "app/config/config.h"
#include "app/save/application.h"
#include "app/time/network_time.h"
#include "economy/logic.h"
#include "foundation/localization/localization.h"
#include "foundation/text/time_text.h"
#include "foundation/ui/animation_popups.h"
#include "foundation/ui/dialogs.h"
#include "services/ads/ads.h"
#include "services/big_event_link.h"
#include "services/measurement/analytics.h"
#include "services/measurement/mmp.h"
#include "services/ui/reward_receive_controller.h"
#include "shop/gold_spending.h"
#include "shop/purchasing.h"
#include "shop/window/permanent_no_ads_pass.h"

namespace orvanta {
namespace {

void report_got(const std::string& name, int count = 1) {
    mmp::on_boosters_event("get", "shop", "simple", name, name, count);
}

void report_bought(const std::string& name, std::int64_t price, int count = 1) {
    mmp::on_hard_event("spent", "shop", "boosters", name, price);
    report_got(name, count);
}

void report_used(const std::string& name) {
    mmp::on_boosters_event("spent", "use", "use", "use", name, 1);
}

double worth_of(std::int64_t seconds) {
    return logic::current().get_energy_after_time(static_cast<double>(seconds));
}

/// The goods are on disk before the player sees them.
engine::task<> save_and_show(reward_collection goods) {
    application::instance().save();
    co_await window<reward_receive_controller>()->show_and_wait(goods);
}

// Runs once the ad call has succeeded and before reward_with_time_warp, whose save writes the
// counter and the timer together with the energy.
void count_ad_warp() {
    common_data& common = application::common();
    const config& settings = config::current();
    const bool waits_each_time = logic::current().use_special_ad_time_warp_for_payers() && logic::is_user_payer();
    const std::int64_t wait = application::instance().m_is_developer ? 30
                              : waits_each_time                      ? settings.ad_time_warp_payers_cooldown_s
                                                                     : settings.ad_time_warp_cooldown_s;
    // A reset time of zero means that no wait is running. With a wait of 30, a warp at second 1000
    // sets 1030; a second warp at 1010 leaves 1030 in place, unless waits_each_time is set, which
    // moves it to 1040.
    if (waits_each_time || common.ad_time_warp_reset_time == 0)
        common.ad_time_warp_reset_time = network_time::now_seconds() + wait;
    --common.ad_time_warps_remaining;
    report_got("ad time warp");
}

} // namespace

engine::task<> boosters_controller::on_buy_product(std::string product_id, bool refill, std::string purchase_source) {
    m_buy_subscriptions.pause();
    const bool bought = co_await purchasing::buy_product(std::move(product_id), {}, std::move(purchase_source));
    m_buy_subscriptions.start();
    // The window may have been closed while the purchase was awaited, so it is asked again here.
    // Passing refill as false keeps the list where the player left it, since fill scrolls back to
    // the top.
    if (bought && refill && is_shown())
        fill();
}

void boosters_controller::on_buy_permanent_no_ads_pass() {
    if (const auto product_id = permanent_no_ads_pass_to_buy())
        engine::start(on_buy_product(*product_id, true));
    else
        fill();
}

engine::task<> boosters_controller::show_permanent_no_ads_pass_popup_and_refresh() {
    if (logic::current().is_permanent_no_ads_pass_available())
        co_await window<permanent_no_ads_pass_controller>()->show_and_wait();
    // Asked after the popup, as the offer may have gone while it was open; an offer that is still
    // visible leaves the list and its scroll position alone.
    if (!logic::current().is_permanent_no_ads_pass_offer_visible() && is_shown())
        fill();
}

engine::task<bool> boosters_controller::can_warp() {
    if (logic::current().is_any_business_has_manager_and_active())
        co_return true;
    co_await window<common_congrats>()->show_and_wait(localization::localize("NO_SENSE_TO_TIMEWARP"));
    co_return false;
}

// The energy is saved with whatever paid for it, so quitting during the animation loses nothing.
engine::task<> boosters_controller::reward_with_time_warp(double energy) {
    logic::current().earn(energy);
    count_big_event_task(big_events_constants::c_task_time_warp_id);
    application::instance().save();
    co_await window<time_warp_animation>()->show_and_wait();
    co_await window<common_energy_congrats>()->show_and_wait(energy, 0);
}

engine::task<> boosters_controller::on_buy_time_warp(time_warp warp) {
    // The worth is fixed at the tap, before the awaits below let time pass.
    const double energy = worth_of(warp.days * helpers::c_day);
    // The order matters: gold is spent last, so a player who lacks it or has no managed business
    // running loses nothing.
    if (!has_gold_or_open_shop(warp.price) || !co_await can_warp() || !co_await try_spend_gold(warp.price))
        co_return;
    const std::string name = fmt::format("time warp {}d", warp.days);
    analytics::log_event(fmt::format("buy_time_warp_{}", warp.days));
    report_bought(name, warp.price);
    report_used(name);
    co_await reward_with_time_warp(energy);
}

engine::task<> boosters_controller::on_use_time_warp(time_warp warp) {
    // warp.stock is a pointer to a member of common_data, so the same code serves the counter of
    // each warp length.
    if (application::common().*warp.stock <= 0 || !co_await can_warp())
        co_return;
    --(application::common().*warp.stock);
    report_used("time warp");
    analytics::log_event(fmt::format("use_free_time_warp_{}", warp.days));
    co_await reward_with_time_warp(worth_of(warp.days * helpers::c_day));
}

engine::task<> boosters_controller::on_use_ad_time_warp(bool is_free) {
    const bool available =
        is_free ? application::common().free_ad_warps_available > 0
                : logic::current().is_ad_time_warp_available() && application::common().ad_time_warps_remaining > 0;
    if (!available || !co_await can_warp())
        co_return;
    const double energy = worth_of(config::current().ad_time_warp_duration_s);
    // A free warp plays no ad and leaves the ad counter and its wait untouched. If the ad call
    // returns false, the method ends before a counter changes.
    if (is_free)
        --application::common().free_ad_warps_available;
    else if (co_await ads::instance().watch_rewarded_unless_pass("ad time warp"))
        count_ad_warp();
    else
        co_return;
    report_used("ad time warp");
    co_await reward_with_time_warp(energy);
}

engine::task<> boosters_controller::on_use_free_gift_time_warp() {
    if (!logic::current().is_free_gift_time_warp_available() || !co_await can_warp())
        co_return;
    const config& settings = config::current();
    common_data& common = application::common();
    // The new wait is set before the reward, so the save inside reward_with_time_warp writes it
    // along with the energy.
    common.free_time_warp_ready_time =
        network_time::now_seconds() +
        (application::instance().m_is_developer ? 10 : settings.free_gift_time_warp_pause_s);
    common.free_time_warp_given = false;
    report_used("free time warp");
    analytics::log_event("show_free_gift_time_warp_in_shop");
    co_await reward_with_time_warp(worth_of(settings.free_gift_time_warp_duration_s));
}

engine::task<> boosters_controller::on_buy_multiplier(multiplier item) {
    analytics::log_event(fmt::format("buy_multiplier_{}", item.value));
    // Stock goes first, and gold is asked for only when there is none, whichever way the tile was
    // tapped.
    if (application::common().*item.stock > 0) {
        --(application::common().*item.stock);
    } else if (co_await try_spend_gold(item.price)) {
        const std::string name = fmt::format("multiplier x{}", item.value);
        report_bought(name, item.price);
        report_used(name);
    } else {
        co_return;
    }
    // Multipliers add up: taking x3 and then x12 raises this by 15.
    application::world().permanent_multipliers += item.value;
    co_await save_and_show({.permanent_multiplier = item.value});
}

// Has three outcomes. A single booster from stock is applied and saved without a reward window; a
// single one for gold is applied at once and shown; a deluxe purchase applies nothing and puts
// three into stock, each reported as used only when it is taken from there.
engine::task<> boosters_controller::on_buy_speed_up_booster(bool is_deluxe, std::int64_t gold) {
    constexpr int c_deluxe_count = 3;
    const auto apply_one = [] {
        report_used("speed up");
        ++application::world().num_speed_up_boosters;
    };
    if (!is_deluxe && application::common().num_speed_up_to_use > 0) {
        --application::common().num_speed_up_to_use;
        apply_one();
        application::instance().save();
        co_return;
    }
    if (!co_await try_spend_gold(gold))
        co_return;
    if (is_deluxe) {
        application::common().num_speed_up_to_use += c_deluxe_count;
        report_bought("speed up deluxe", gold, c_deluxe_count);
    } else {
        report_bought("speed up", gold);
        apply_one();
    }
    co_await save_and_show({.speed_up = !is_deluxe, .speed_up_deluxe = is_deluxe});
}

engine::task<> boosters_controller::on_buy_ad_watch_boost(std::int64_t gold) {
    analytics::log_event("buy_ad_watch_boost");
    if (!co_await try_spend_gold(gold))
        co_return;
    report_bought("ad watch boost", gold);
    report_used("ad watch boost");
    application::common().ad_watch_boost += config::current().ad_watch_profit_boost_mult;
    co_await save_and_show({.ad_watch_boost = 1});
}

engine::task<> boosters_controller::on_try_buying_event_booster(world_data::event_boost_t type, std::int64_t price) {
    if (!co_await try_spend_gold(price))
        co_return;
    const bool golden = type == world_data::event_boost_t::golden_boost;
    application::world().event_boost = type;
    // The list is made again before the reward window opens, so the boost just bought is no longer
    // on sale behind it.
    fill();
    report_got(golden ? "golden boost" : "platinum boost");
    co_await save_and_show({.event_boost_golden = golden, .event_boost_platinum = !golden});
}

} // namespace orvanta

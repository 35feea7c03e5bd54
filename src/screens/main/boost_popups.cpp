/*
 * Fills the boost popups from the saved world and the config, and turns an earned ad reward or
 * spent gold into a call on the economy logic, which applies the boost. An ad click awaits the ad,
 * and the grant and the congratulations follow only if the reward was earned. Remaining times are
 * saved end times measured against the network clock, so the tank of time and the business boost
 * sync that clock before they grant. The two world popups return to their caller once they are up,
 * while the business popup holds its caller until it is closed.
 */
#include "screens/main/boost_popups.h"

#include "app/config/config.h"
#include "app/save/application.h"
#include "app/time/network_time.h"
#include "economy/logic.h"
#include "foundation/localization/localization.h"
#include "foundation/text/number_text.h"
#include "foundation/text/time_text.h"
#include "foundation/ui/controllers_holder.h"
#include "foundation/ui/dialogs.h"
#include "screens/main/upgrade_texts.h"
#include "services/ads/ads.h"
#include "services/measurement/analytics.h"
#include "shop/gold_spending.h"

#include <algorithm>
#include <utility>

namespace orvanta {
namespace {

// The reports know this placement by a name that begins with a Cyrillic letter.
constexpr auto c_speed_placement = "\u04452 speed";
constexpr auto c_profit_placement = "x2 soft";
constexpr auto c_time_added = "BOOST_TIME_ADDED";

// Goes negative once the time has passed: an end at 1000 seen at 1030 gives -30. Callers have to
// deal with that, as time_remain() does with its floor of 0.
std::int64_t seconds_until(std::int64_t time) {
    return time - network_time::now_seconds();
}

// Gives the sliders their fraction. A whole of zero or less yields 0 instead of a division, and
// the clamp holds expired or overfull parts in range: 5400 of 14400 gives 0.375, -30 of 14400
// gives 0.
float share(std::int64_t part, std::int64_t whole) {
    return whole > 0 ? std::clamp(static_cast<float>(part) / static_cast<float>(whole), 0.f, 1.f) : 0.f;
}

void congratulate() {
    engine::start(window<common_congrats>()->show_and_wait(localization::localize("BOOST_TIME_ADDED")));
}

} // namespace

// Both boosts of a world

engine::task<> world_boost_popup::show(std::function<void()> on_close) {
    // Drops the background binding of an earlier showing, so that one tap does not run dismiss
    // twice.
    m_subscriptions.cancel();
    m_on_close = std::move(on_close);
    // The texts are set before the popup appears, so it never slides in with those of the last
    // showing. The clicks are bound only after appear() has ended.
    update();
    co_await appear();

    const auto dismiss = [this] { engine::start(hide()); };
    on_click(m_close_button, dismiss);
    m_background->subscribe(m_subscriptions, dismiss);
    // With a pass this button only closes the popup. Otherwise m_ad holds the running ad flow, and
    // further clicks are ignored until it ends, so two ads never overlap here.
    on_click(m_show_ad_button, [this, dismiss] {
        if (logic::has_no_ads_pass())
            dismiss();
        else if (!m_ad.is_running())
            m_ad = engine::start(watch_ad());
    });
    bind_buttons();
}

engine::task<> world_boost_popup::hide() {
    // Taken out before the wait: a second hide() started meanwhile finds it empty, so the callback
    // runs once, and a callback set by a new show() is not wiped.
    const auto on_close = std::exchange(m_on_close, {});
    co_await disappear();
    if (on_close)
        on_close();
    co_await ads::instance().watch_interstitial_if_needed_and_wait("close-popup");
}

void world_boost_popup::show_state(const boost_state& boost, const std::string& description) const {
    const bool has_pass = logic::has_no_ads_pass();
    const char* word = has_pass ? "CONTINUE" : boost.is_running ? "WATCH_MORE" : "WATCH";
    engine::label(m_show_ad_button).set_key(word, engine::label::letter_case::upper);
    m_show_ad_button.set("forAd", !has_pass);
    // With a pass the button stays live whatever the count, since it only closes. Without one it
    // needs both a boost left and an available ad.
    m_show_ad_button.set_interactable(has_pass ||
                                      (boost.boosts_left != 0 && ads::instance().is_rewarded_ads_available()));

    m_desc.set_active(!(boost.is_running && logic::is_permanent_no_ads_pass_active()));
    m_desc.set_text(description);
    m_num_remain_text.set_active(!has_pass);
    m_num_remain_text.set_text(localization::format("SPEED_PROFIT_MESS_3", boost.boosts_left));
}

// Speed

void boost_controller::update() {
    const world_data& world = application::world();
    // The effective multiplier decides which text is shown, not the end time, so the countdown is
    // formatted only while the boost counts as running.
    const bool running = logic::current().get_effective_speed_multiplier() > 1;
    const std::int64_t hours = config::current().speed_boost_h;
    show_state({.is_running = running, .boosts_left = world.speed_multipliers_available},
               running ? localization::format(
                             "SPEED_MESS_2",
                             helpers::seconds_to_formated_time(seconds_until(world.speed_multipliers_end_time)), hours)
                       : localization::format("SPEED_MESS_1", "x2", hours));
}

engine::task<> boost_controller::watch_ad() {
    // An ad without a reward ends the flow here, before anything is reported or granted.
    if (!co_await ads::instance().watch_rewarded(c_speed_placement))
        co_return;
    analytics::log_event("ad_speed_boost_rewarded");
    logic::current().on_speed_boosted();
    congratulate();
}

// Profit

void profit_boost_controller::bind_buttons() {
    on_click(m_use_crystals_button, [this] { engine::start(buy_for_gold()); });
}

void profit_boost_controller::update() {
    const config& settings = config::current();
    const world_data& world = application::world();
    const bool running = logic::current().get_effective_profit_multiplier() > 1;
    const std::string factor = fmt::format("x{}", application::common().ad_watch_boost);

    m_headline.set_text(localization::format(running ? "PROFIT_MESS_1" : "PROFIT_MESS_0", factor));
    show_state({.is_running = running, .boosts_left = world.profit_multipliers_available},
               running ? localization::format(
                             "PROFIT_MESS_3",
                             helpers::seconds_to_formated_time(seconds_until(world.profit_multipliers_end_time)),
                             settings.profit_boost_h)
                       : localization::format("PROFIT_MESS_2", factor, settings.profit_boost_h));
    m_gold_offer.set_active(settings.purchase_of_booster_for_hard && !logic::has_no_ads_pass());
    engine::label(m_use_crystals_button).set_text(std::to_string(settings.crystals_price_for_profit_boost));
}

engine::task<> profit_boost_controller::watch_ad() {
    if (!co_await ads::instance().watch_rewarded(c_profit_placement))
        co_return;
    analytics::log_event("ad_profit_boost_rewarded");
    // Passes a full period, without the cut to the remaining room that period_to_add() makes for
    // the tank popup.
    logic::current().on_profit_boosted(true, profit_boost_controller0::max_adding_period());
    congratulate();
}

engine::task<> profit_boost_controller::buy_for_gold() {
    // Read once because the flow waits below: the amount compared with the gold is also the amount
    // handed on for spending.
    const std::int64_t price = config::current().crystals_price_for_profit_boost;
    // Too little gold closes this popup, but hide() runs as a flow of its own, so try_spend_gold()
    // is still reached and decides the outcome.
    if (application::common().gold < price)
        engine::start(hide());
    if (!co_await try_spend_gold(price))
        co_return;
    logic::current().on_profit_boosted(false, 0);
    congratulate();
}

// Profit, as a tank of time

std::int64_t profit_boost_controller0::time_remain() {
    return std::max<std::int64_t>(0, seconds_until(application::world().profit_multipliers_end_time));
}

std::int64_t profit_boost_controller0::max_adding_period() {
    return config::current().profit_boost_h * helpers::c_hour;
}

// Built from the configured number of boosts, not from the world's count of those left, so the
// tank keeps its size while boosts are used up.
std::int64_t profit_boost_controller0::total_max_duration() {
    return config::current().profit_multipliers_available * max_adding_period();
}

// One period, cut to the room left. With a period of 4 hours and a tank of 24, 10 hours remaining
// allow the full 4, 22 hours allow 2, and 24 or more allow 0.
std::int64_t profit_boost_controller0::period_to_add() {
    return std::max<std::int64_t>(0, std::min(max_adding_period(), total_max_duration() - time_remain()));
}

float profit_boost_controller0::get_progress() {
    return share(time_remain(), total_max_duration());
}

engine::task<bool> profit_boost_controller0::watch_add() {
    const bool earned = co_await ads::instance().watch_rewarded(c_profit_placement);
    if (earned) {
        analytics::log_event("ad_profit_boost_rewarded");
        engine::start(add_profit_boost());
    }
    co_return earned;
}

engine::task<> profit_boost_controller0::add_profit_boost() {
    // The sync has to come first, because period_to_add() is worked out from the current time and
    // a stale clock would misjudge the room left.
    co_await network_time::instance().sync_time();
    logic::current().on_profit_boosted(true, period_to_add());
    co_await window<common_congrats>()->show_and_wait(localization::localize(c_time_added));
}

void profit_boost_controller0::subscribe() {
    on_click(m_show_ad_button, [this] {
        if (!m_ad.is_running())
            m_ad = engine::start(watch_add());
    });
    on_update();
}

void profit_boost_controller0::on_update() {
    m_show_ad_button.set_interactable(ads::instance().is_rewarded_ads_available());
    engine::label(m_show_ad_button)
        .set_text(localization::format("ADD_TIME_X", helpers::seconds_to_formated_time(period_to_add())));
    m_timer.set_text(helpers::seconds_to_formated_time(time_remain(), 3));
    m_progress_current.set_value(get_progress());
    // Marks where one more ad would bring the tank. With 24 hours in all, 9 remaining and 4 to
    // add, the two sliders stand at 0.375 and about 0.54.
    m_progress_next.set_value(share(time_remain() + period_to_add(), total_max_duration()));
}

// One business

engine::task<> disaster_boost_controller::show_and_wait(int disaster_index) {
    const auto turn = co_await take_turn();
    // Set only after the turn is taken, since on_update() and watch_ad() read this index for the
    // showing under way.
    m_disaster_index = disaster_index;
    m_icon.set_source(logic::current().m_disasters.at(disaster_index).icon);
    on_update();
    co_await appear();
    // An ad click plays the ad and comes back to waiting, so the popup stays open afterwards. The
    // close button or the backdrop ends the loop.
    while (co_await first_click(m_show_ad_button, m_close_button, m_backdrop) == m_show_ad_button)
        co_await watch_ad();
    co_await disappear();
}

engine::task<> disaster_boost_controller::watch_ad() {
    // Read before the ad and passed on by value with the index, so the grant does not depend on
    // what the window shows by then.
    const std::int64_t duration = application::world().businesses.at(m_disaster_index).boost_duration;
    if (!co_await ads::instance().watch_rewarded("business boost"))
        co_return;
    analytics::log_event("ad_disaster_boost_rewarded");
    engine::start(add_boost(m_disaster_index, duration));
}

engine::task<> disaster_boost_controller::add_boost(int disaster_index, std::int64_t duration_in_sec) {
    co_await network_time::instance().sync_time();
    logic::current().on_disaster_boosted(disaster_index, duration_in_sec);
    co_await window<common_congrats>()->show_and_wait(localization::localize(c_time_added));
}

void disaster_boost_controller::on_update() {
    const auto& business = application::world().businesses.at(m_disaster_index);
    const bool boosted = logic::current().is_disaster_boosted(m_disaster_index);
    const std::int64_t left = seconds_until(business.boost_end_time);
    const std::string name = "<color=#FFAA00>" + upgrade_texts::business_name(m_disaster_index) + "</color>";

    m_show_ad_button.set_interactable(ads::instance().is_rewarded_ads_available());
    // The offer and the progress bar take turns: while the boost runs there is no button to start
    // another ad.
    m_show_ad_button.set_active(!boosted);
    m_progress_current.set_active(boosted);
    m_progress_current.set_value(share(left, business.boost_duration));
    // An expired or unset end time gives a negative rest, which is shown as an empty text rather
    // than a negative clock.
    m_timer.set_text(left < 0 ? "" : helpers::seconds_to_formated_time(left, 3));
    m_multiplier.set_text("x" + helpers::to_general_text(business.boost_multiplier));
    m_desc.set_text(boosted ? localization::format("BUSINESS_BOOST_RUNNING_X", name)
                            : localization::format("BUSINESS_BOOST_OFFER_X", name,
                                                   "<color=#00AAFF>" +
                                                       helpers::seconds_to_formated_time(business.boost_duration) +
                                                       "</color>"));
}

} // namespace orvanta

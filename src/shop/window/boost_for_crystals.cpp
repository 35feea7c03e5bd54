/*
 * One set of code runs both popups, with a `terms` table for each boost naming the settings, save
 * fields and calls it works on. `show()` draws the texts, lets the popup appear and then binds the
 * buttons, while `on_update` redraws it in every frame. Paying with gold and taking the boost for
 * free both end in `grant`, which applies, saves and congratulates.
 */
#include "shop/window/boost_for_crystals.h"

#include "app/config/config.h"
#include "app/save/application.h"
#include "app/time/network_time.h"
#include "economy/logic.h"
#include "foundation/localization/localization.h"
#include "foundation/text/time_text.h"
#include "foundation/ui/controllers_holder.h"
#include "foundation/ui/dialogs.h"
#include "services/measurement/analytics.h"
#include "shop/gold_spending.h"

#include <fmt/format.h>

namespace orvanta {

// Pointers to members name a field but no object, so the tables can be constants while each use
// reads the current config, save and world.
struct boost_for_crystals_popup::terms {
    std::int64_t config::* price;
    std::int64_t config::* hours;
    std::int64_t config::* free_wait_hours;
    std::int64_t common_data::* next_free_time;
    std::int64_t world_data::* end_time;
    double (logic::*multiplier)() const;
    void (*apply)();
    const char* picture;
    const char* offer_text;
    const char* running_text;
    const char* idle_text;
    const char* analytics_event;
};

namespace {

constexpr boost_for_crystals_popup::terms c_profit{
    .price = &config::crystals_price_for_profit_boost,
    .hours = &config::profit_boost_h,
    .free_wait_hours = &config::free_profit_boost_wait_h,
    .next_free_time = &common_data::free_profit_boost_time,
    .end_time = &world_data::profit_multipliers_end_time,
    .multiplier = &logic::get_effective_profit_multiplier,
    .apply = [] { logic::current().on_profit_boosted(false, 0); },
    .picture = "art/icons/profit",
    .offer_text = "CRYSTAL_PROFIT_BOOST_OFFER_X",
    .running_text = "CRYSTAL_PROFIT_BOOST_RUNNING",
    .idle_text = "CRYSTAL_PROFIT_BOOST_IDLE",
    .analytics_event = "profit_boost_for_crystals",
};

constexpr boost_for_crystals_popup::terms c_speed{
    .price = &config::price_for_speed_boost,
    .hours = &config::speed_boost_h,
    .free_wait_hours = &config::free_speed_boost_wait_h,
    .next_free_time = &common_data::free_speed_boost_time,
    .end_time = &world_data::speed_multipliers_end_time,
    .multiplier = &logic::get_effective_speed_multiplier,
    .apply = [] { logic::current().on_speed_boosted(); },
    .picture = "art/icons/rocket",
    .offer_text = "CRYSTAL_SPEED_BOOST_OFFER_X",
    .running_text = "CRYSTAL_SPEED_BOOST_RUNNING",
    .idle_text = "CRYSTAL_SPEED_BOOST_IDLE",
    .analytics_event = "speed_boost_for_crystals",
};

} // namespace

profit_boost_for_crystals_controller::profit_boost_for_crystals_controller() : boost_for_crystals_popup(c_profit) {}

speed_boost_for_crystals_controller::speed_boost_for_crystals_controller() : boost_for_crystals_popup(c_speed) {}

// Keeps a reference to the table, which must therefore outlive the popup; the two constants at
// namespace scope do.
boost_for_crystals_popup::boost_for_crystals_popup(const terms& boost) : m_terms(boost) {
    self().set("picture", boost.picture);
}

void boost_for_crystals_popup::update() const {
    const config& settings = config::current();
    const std::int64_t now = network_time::now_seconds();
    // Negative once the wait is over. With a stored time of 1000, the button is still locked at
    // second 1000 and becomes free at 1001.
    const std::int64_t until_free = application::common().*m_terms.next_free_time - now;
    const std::int64_t hours = settings.*m_terms.hours;
    // Whether a boost runs is judged by its effective multiplier, not by its end time. With the
    // permanent pass the countdown stays hidden even then.
    const bool running = (logic::current().*m_terms.multiplier)() > 1;

    m_timer.set_active(running && !logic::is_permanent_no_ads_pass_active());
    m_timer.set_text(localization::format(
        "TIME_REMAINING_X", helpers::seconds_to_formated_time(application::world().*m_terms.end_time - now)));
    m_desc.set_text(localization::format(running ? "CRYSTAL_BOOST_EXTEND_X" : m_terms.offer_text, hours));
    m_desc2.set_text(localization::localize(running ? m_terms.running_text : m_terms.idle_text));
    m_free_boost_button.set_interactable(until_free < 0);
    engine::label(m_free_boost_button)
        .set_text(until_free < 0 ? localization::localize("FREE")
                                 : localization::format("FREE_IN_X", helpers::seconds_to_formated_time(until_free)));
    engine::label(m_use_crystals_button).set_text(std::to_string(settings.*m_terms.price));
}

engine::task<> boost_for_crystals_popup::show() {
    // Drops what an earlier showing subscribed, or the background would gain another handler at
    // each opening. The texts are drawn before the popup appears, and the buttons are bound only
    // once it is up.
    m_subscriptions.cancel();
    update();
    co_await appear();
    on_click(bind("m_close"), [this] { engine::start(hide()); });
    m_background->subscribe(m_subscriptions, [this] { engine::start(hide()); });
    on_click(m_use_crystals_button, [this] { engine::start(buy()); });
    on_click(m_free_boost_button, [this] { take_for_free(); });
}

engine::task<> boost_for_crystals_popup::buy() {
    const std::int64_t price = config::current().*m_terms.price;
    // With a price of 50, a player with 49 gold sees the popup close, while one with 50 goes on to
    // the spending. The boost is granted only if that reports success, and the popup then stays
    // open.
    if (application::common().gold < price)
        co_await hide();
    else if (co_await try_spend_gold(price))
        grant(m_terms.analytics_event);
}

void boost_for_crystals_popup::take_for_free() const {
    // The next free time is set before `grant`, which saves and redraws: the other way round, the
    // save would miss the new wait and the button would still read as free.
    application::common().*m_terms.next_free_time =
        network_time::now_seconds() + config::current().*m_terms.free_wait_hours * helpers::c_hour;
    grant(std::string(m_terms.analytics_event) + "_free");
}

void boost_for_crystals_popup::grant(const std::string& analytics_event) const {
    m_terms.apply();
    // Saved right after the boost is applied, so that both the boost and the new free time are
    // kept. The congratulation is started without being awaited, so `grant` returns while it is
    // still showing.
    application::instance().save();
    update();
    analytics::log_event(analytics_event);
    engine::start(window<common_congrats>()->show_and_wait(localization::localize("BOOST_TIME_ADDED")));
}

} // namespace orvanta

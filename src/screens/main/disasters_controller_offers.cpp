/*
 * Decides when offers open by themselves and opens them over the main screen. The paths that open
 * one unasked share one allowance: they ask may_open_unasked_offer, and call note_unasked_offer
 * before the window opens. Where a path waits for the player, it asks after the wait, since
 * another path may have used the allowance meanwhile. listen_to_smart_offers has to run before the
 * first of them, because it records how this launch began.
 */
#include "screens/main/disasters_controller.h"

#include "app/config/config.h"
#include "app/save/application.h"
#include "app/time/network_time.h"
#include "economy/facts.h"
#include "economy/logic.h"
#include "engine/clock.h"
#include "engine/per_run.h"
#include "foundation/text/time_text.h"
#include "foundation/ui/controllers_holder.h"
#include "platform/preferences.h"
#include "shop/offers/investors_power_pack_offer_controller.h"
#include "shop/offers/special_offer_controller.h"
#include "shop/smart_offers/smart_offers_api.h"
#include "shop/smart_offers/smart_offers_windows.h"
#include "shop/window/permanent_no_ads_pass.h"

#include <string_view>
#include <utility>

namespace orvanta {
namespace {

/// The first special offer, which comes in the middle of play and not at a start.
bool is_early_offer_pending() {
    const common_data& common = application::common();
    // Stays true until is_early_offer_shown is set in try_show_offers_during_play; until then the
    // startup offers are held back.
    return logic::current().is_legacy_special_offers_logic_active() && config::current().use_offer_early_start &&
           common.is_early_offer_unlocked && !common.is_early_offer_shown;
}

bool is_session_for_offers() {
    const std::int64_t every = config::current().show_offer_on_start_every_session;
    const std::int64_t session = application::common().sessions_count;
    // With -1 each session passes. With 3, sessions 3, 6 and 9 pass, since the remainder is 0.
    // With 0 the session number itself is compared, so just session 0 would pass; this case is
    // split off because a remainder by zero is undefined.
    return every == -1 || (every == 0 ? session : session % every) == 0;
}

bool are_startup_offers_due() {
    const common_data& common = application::common();
    const config& settings = config::current();
    return !application::instance().m_world_changing && !common.is_game_event() && !is_early_offer_pending() &&
           is_session_for_offers() && !(settings.social_enable && common.social_tutorial) && !common.tutorial &&
           settings.show_offer_on_start;
}

/// Offers that open by themselves, without a tap. None in a player's first session, so that a newcomer learns the game
/// first; after it at most one in four hours and one a launch, none at a launch within an hour of leaving, and none
/// straight after a welcome back or a claim of investors. The offers wait in the shop and the side column all along.
constexpr std::int64_t c_unasked_offer_pause_s = 4 * helpers::c_hour;
constexpr std::int64_t c_quick_return_s = helpers::c_hour;
constexpr double c_rest_after_welcome_s = 5 * 60;
constexpr std::string_view c_last_unasked_offer_key = "last_unasked_offer_time";

// Belongs to the run of the game and not to a screen, so a screen that is made anew finds the
// allowance as the last one left it.
struct unasked_offers {
    bool shown_this_launch = false;
    bool launch_seen = false;
    /// This launch came within an hour of leaving the game.
    bool quick_return = false;
    /// Game time before which none opens.
    double resting_until = 0;
};

void note_launch() {
    unasked_offers& offers = engine::per_run<unasked_offers>();
    // Just the first call in a run judges the absence. A later screen in the same run returns
    // here, or a change of world would look like a quick return.
    if (std::exchange(offers.launch_seen, true))
        return;
    const std::int64_t left_at = application::system().last_open_time;
    // A stored time of 0 means that there is nothing to measure from, and it is not a quick
    // return. Forty minutes away is 2400 seconds, less than the 3600 of an hour, and counts as
    // one; two hours do not.
    offers.quick_return = left_at > 0 && network_time::now_seconds() - left_at < c_quick_return_s;
}

} // namespace

bool disasters_controller::may_open_unasked_offer() {
    const unasked_offers& offers = engine::per_run<unasked_offers>();
    // A value of 0 or less counts as no offer so far. After an offer at second 1000 the pause of
    // 14400 seconds lasts until 15400; a clock that now reads 900 does not pause anything.
    const std::int64_t last = platform::preferences().get_int(c_last_unasked_offer_key);
    const std::int64_t now = network_time::now_seconds();
    // A clock set back does not hold them for ever.
    const bool paused = last > 0 && now >= last && now - last < c_unasked_offer_pause_s;
    // The session count must be above 1, so the first session is refused whatever the other marks
    // say.
    return application::common().sessions_count > 1 && !offers.shown_this_launch && !offers.quick_return && !paused &&
           engine::clock::time() >= offers.resting_until;
}

void disasters_controller::note_unasked_offer() {
    // The flag blocks further offers in this run, and the saved time carries the pause over to
    // later launches.
    engine::per_run<unasked_offers>().shown_this_launch = true;
    platform::preferences().set_int(c_last_unasked_offer_key, network_time::now_seconds());
}

void disasters_controller::rest_unasked_offers() {
    // Measured on the game clock, the one that may_open_unasked_offer compares with. A call at 100
    // rests the offers until 400, and a second call at 200 moves that to 500.
    engine::per_run<unasked_offers>().resting_until = engine::clock::time() + c_rest_after_welcome_s;
}

namespace {

/// Empty when none runs.
std::string running_smart_offer_id() {
    // Returned as a copy, so a caller can keep the id across a wait while the running offer
    // changes.
    const auto& running = smart_offers_api::instance().data_provider().active_offer_state();
    return running ? running->id : "";
}

} // namespace

engine::task<> disasters_controller::show_current_special_offer() {
    if (config::current().adaptive_offers)
        co_await window<progressive_special_offer_controller>()->show_and_wait();
    else
        co_await window<special_offer_controller>()->show_and_wait();
}

engine::task<> disasters_controller::show_unasked_investors_offer() {
    if (!may_open_unasked_offer())
        co_return;
    note_unasked_offer();
    co_await show_current_investors_offer();
}

engine::task<> disasters_controller::show_current_investors_offer() {
    // Without investor packs no window opens and the task ends at once.
    if (config::current().investor_packs)
        co_await window<investors_power_pack_offer_controller>()->show_and_wait();
}

void disasters_controller::listen_to_smart_offers() {
    // First of all, since quick_return is false until this has run and a quick return would not be
    // noticed.
    note_launch();
    economy_facts::instance().on_prestige_paid.subscribe(m_lifetime_subscriptions, [] { rest_unasked_offers(); });
    smart_offers_api& offers = smart_offers_api::instance();
    offers.e_offer_activated.subscribe(m_lifetime_subscriptions,
                                       [this, &offers](const smart_offers::smart_offer_model& offer) {
                                           // An offer refused here is not marked as triggered, so
                                           // one activated during the startup windows can still be
                                           // shown by show_active_smart_offer_on_startup_and_wait.
                                           if (offers.is_offer_popup_triggered(offer.id) ||
                                               application::common().is_game_event() || m_is_showing_startup_windows)
                                               return;
                                           offers.mark_offer_popup_triggered(offer.id);
                                           start(show_smart_offer_when_main_screen_only(offer.id));
                                       });
    // Comes after the subscription, so that an offer activated by this call reaches the handler.
    if (!application::common().is_game_event())
        offers.initialize_state_on_session_start();
}

// The id is taken by value, because the task lives on after the model given to the handler may be
// gone.
engine::task<> disasters_controller::show_smart_offer_when_main_screen_only(std::string offer_id) {
    co_await engine::wait_seconds(c_delay_before_showing_startup_popup);
    co_await player_is_free();
    // The offer may have ended or given way to another during the wait; the popup is for the id
    // that started this task and for no other.
    if (running_smart_offer_id() == offer_id && may_open_unasked_offer()) {
        note_unasked_offer();
        co_await show_active_smart_offer_and_wait();
    }
}

engine::task<> disasters_controller::show_active_smart_offer_and_wait() {
    co_await smart_offers::show_active_offer_and_wait();
}

engine::task<> disasters_controller::show_active_smart_offer_on_startup_and_wait() {
    const std::string offer_id = running_smart_offer_id();
    // An id already marked does not open again, whichever of the two paths marked it.
    if (offer_id.empty() || smart_offers_api::instance().is_offer_popup_triggered(offer_id) ||
        !may_open_unasked_offer())
        co_return;
    smart_offers_api::instance().mark_offer_popup_triggered(offer_id);
    note_unasked_offer();
    co_await show_active_smart_offer_and_wait();
}

engine::task<> disasters_controller::try_show_startup_offers() {
    if (!are_startup_offers_due())
        co_return;
    // While an investors offer runs, the special offer is passed over here; a smart offer may
    // still be tried before the investors offer below.
    if (logic::current().is_special_offer_running() && !logic::current().is_investors_offer_running()) {
        co_await engine::wait_seconds(c_delay_before_showing_startup_popup);
        co_await player_is_free();
        if (may_open_unasked_offer()) {
            note_unasked_offer();
            co_await show_current_special_offer();
        }
    } else if (smart_offers_api::instance().is_offer_available()) {
        co_await engine::wait_seconds(c_delay_before_showing_startup_popup);
        co_await player_is_free();
        co_await show_active_smart_offer_on_startup_and_wait();
    }
    // Asked after the waits above. If one of those offers has opened, the launch is used up and
    // show_unasked_investors_offer returns without a window.
    if (logic::current().is_investors_offer_running()) {
        co_await engine::wait_seconds(c_delay_before_showing_startup_popup);
        co_await player_is_free();
        co_await show_unasked_investors_offer();
    }
}

engine::task<> disasters_controller::try_show_offers_during_play() {
    if (is_early_offer_pending()) {
        // It waits for a session in which an offer may open; the pass that follows it is in the shop meanwhile.
        if (!may_open_unasked_offer()) {
            keep_permanent_no_ads_pass_in_shop();
            co_return;
        }
        common_data& common = application::common();
        // Set even if the offer has run out by now. Otherwise it would stay pending, and the
        // startup offers and the smart offers would go on being held back.
        common.is_early_offer_shown = true;
        if (common.offer_available > 0 && common.offer_end_time >= network_time::now_seconds()) {
            note_unasked_offer();
            co_await show_current_special_offer();
        }
        // If the special offer has just been shown, this launch has had its offer, and the pass
        // only starts its round in the shop. If the time of the special offer had run out, the
        // pass may open itself.
        co_await show_permanent_no_ads_pass_offer_on_main_screen_if_available();
    } else if (smart_offers_api::is_feature_enabled() && !application::common().is_game_event()) {
        co_await show_active_smart_offer_on_startup_and_wait();
    }
}

engine::task<> disasters_controller::try_show_startup_permanent_no_ads_pass_offer() {
    // In an event world a pending early offer does not hold the pass back.
    const bool early_offer_comes_first = !application::common().is_game_event() && is_early_offer_pending();
    if (!application::instance().m_world_changing && !early_offer_comes_first)
        co_await show_permanent_no_ads_pass_offer_on_main_screen_if_available();
}

// Held back while it may not open by itself, the pass still starts its round of discounts in the shop.
void disasters_controller::keep_permanent_no_ads_pass_in_shop() {
    if (application::common().sessions_count > 1 && logic::current().can_permanent_no_ads_pass_be_shown())
        logic::current().start_permanent_no_ads_pass_cycle_if_needed();
}

engine::task<> disasters_controller::show_permanent_no_ads_pass_offer_on_main_screen_if_available() {
    if (logic::current().can_permanent_no_ads_pass_be_shown())
        co_await show_permanent_no_ads_pass_offer_popup_on_main_screen();
}

engine::task<> disasters_controller::show_permanent_no_ads_pass_offer_popup_on_main_screen() {
    // Read before the waits and compared after them. If two requests both read 500 and the first
    // shows the pass, the second finds a newer time and stops.
    const std::int64_t last_shown = application::common().last_perm_no_ads_pass_shown_time_s;
    co_await engine::wait_seconds(c_delay_before_showing_startup_popup);
    co_await main_screen_only();
    // Another request may have shown it during the wait.
    if (last_shown != application::common().last_perm_no_ads_pass_shown_time_s ||
        !logic::current().can_permanent_no_ads_pass_be_shown())
        co_return;
    if (!may_open_unasked_offer()) {
        keep_permanent_no_ads_pass_in_shop();
        co_return;
    }
    note_unasked_offer();
    // Marked before the window is awaited, so that a request waking up while it is open already
    // sees the new time.
    logic::current().mark_permanent_no_ads_pass_as_shown();
    co_await window<permanent_no_ads_pass_controller>()->show_and_wait();
}

} // namespace orvanta

/*
 * Registers the buttons of the column, each with a test of whether it is due and nearly all with
 * the window or action that a tap starts. The manager runs the tests in each frame, so they read
 * the saved data and the rules afresh. Those of the core event, the big events and the cross
 * promotion also refresh their button's face. The core event's schedule is rebuilt at most once a
 * second, and its timer, its test and its tap all work from that result.
 */
#include "screens/meta/side_buttons_manager.h"

#include "app/config/config.h"
#include "app/save/application.h"
#include "app/time/network_time.h"
#include "economy/changes_notifier_helper.h"
#include "economy/logic.h"
#include "events/big/big_event_kinds.h"
#include "events/big/big_events_api.h"
#include "events/big/enter_big_event_controller.h"
#include "events/core/event_controller.h"
#include "events/core/event_popups.h"
#include "foundation/ui/controllers_holder.h"
#include "online/cross_promo.h"
#include "online/windows/promotion_actions.h"
#include "screens/main/boost_popups.h"
#include "screens/main/disasters_controller.h"
#include "services/free_rewards/free_reward_popups.h"
#include "shop/offers/event_offer_controller.h"
#include "shop/smart_offers/smart_offers_api.h"

#include <utility>

namespace orvanta {
namespace {

const common_data& common() {
    return application::common();
}

// Needs the screen to exist, as the reference is taken without asking.
disasters_controller& screen() {
    return *disasters_controller::instance();
}

// When a button is due

bool has_event_tabs() {
    return config::current().use_game_events && common().is_game_event();
}

bool has_speed_boost() {
    return logic::is_speed_boost_available_in_world_by_index(common().world_index) &&
           common().sessions_count >= config::current().sessions_for_speed_boost;
}

bool has_profit_boost() {
    return common().sessions_count >= config::current().sessions_for_profit_boost;
}

// A gift with an amount of 0 has nothing to give and shows no button, even when the rules call it
// available.
bool has_free_gift() {
    return logic::current().is_legacy_free_reward_available() && common().free_reward_amount != 0 &&
           !common().is_game_event();
}

bool has_investors_deal() {
    return !common().is_game_event() && logic::current().is_investors_offer_running();
}

// The investors' deal goes first: while both run, only its button is due, and this one follows
// once that deal has ended.
bool has_deal() {
    return !common().is_game_event() && !has_investors_deal() && logic::current().is_special_offer_running();
}

bool has_smart_offer() {
    const smart_offers_api& offers = smart_offers_api::instance();
    // The last second is included, in step with show_time_until, which still shows a timer of 0
    // then. The offer's availability is asked before its expiration time is read.
    return offers.is_offer_available() && !common().is_game_event() &&
           offers.data_provider().get_active_offer_expiration_time() >= network_time::now_seconds();
}

// One button serves two promotions, and either is enough. The first counts until it is collected;
// the second counts while its tasks are enabled and some stage's reward is left.
bool has_cross_promo() {
    using namespace cross_promo_config;
    if (!application::instance().is_cross_promo_unlocked())
        return false;
    if (config::current().use_vorrinth_cross_promo && !cross_promo::is_collected(vorrinth_cross_promo_event_id))
        return true;
    return config::current().use_okx_cross_promo && !cross_promo::is_okx_tasks_disabled() &&
           !cross_promo::is_all_stages_rewards_collected(okx_cross_promo_event_id, okx_stages_count);
}

// What it opens

engine::task<> open_goals() {
    return window<event_controller>()->show(event_controller::tab_name::tab_goals);
}

engine::task<> open_leaderboard() {
    return window<event_controller>()->show(event_controller::tab_name::tab_leaderboard);
}

engine::task<> open_speed_boost() {
    return window<boost_controller>()->show();
}

engine::task<> open_profit_boost() {
    return window<profit_boost_controller>()->show();
}

engine::task<> open_free_gift() {
    return window<free_gift_controller>()->show_and_wait();
}

engine::task<> open_free_reward() {
    ++application::common().free_reward_opened_count;
    // An end time of 0 lies in the past for show_fleeting_reward, so if the rules still hold the
    // reward at the button's next update, the button declines it there.
    application::common().free_reward_end_time_s = 0;
    return window<free_reward_controller>()->show_and_wait();
}

engine::task<> open_investors_bonus() {
    ++application::common().ads_investors_bonus_opened_count;
    // Works as in open_free_reward: the button's next update takes the bonus for one that has run
    // out.
    application::common().ads_investors_bonus_end_time_s = 0;
    return window<ads_investors_bonus_controller>()->show_and_wait();
}

engine::task<> open_event_offer() {
    // Asked again at the tap, since the offer may have changed after the frame in which the button
    // was found due.
    const auto offer = logic::current().get_top_available_event_offer();
    if (!offer || !application::world().event_is_offer_unlocked)
        co_return;
    co_await window<event_offer_controller>()->show_and_wait(offer->product_id);
}

engine::task<> open_cross_promo() {
    cross_promo::reset_new_status();
    return promotion_actions::open();
}

} // namespace

void side_buttons_manager::add_event_buttons() {
    m_event =
        add("m_event", kind::event_, [this] { return update_core_event(); }, [this] { return open_core_event(); });
    // A kind without a side_button_name gets no button. The handlers copy the type and look the
    // button up in the map by it when they run, so the map has to be filled before the first
    // frame, which on_create sees to.
    for (const big_event_kind& event : big_event_kinds())
        if (event.side_button_name)
            m_big_event_buttons[event.type] = add(
                event.side_button_name, kind::big_event, [this, type = event.type] { return update_big_event(type); },
                [this, type = event.type] { return open_big_event(type); });
    add("m_leaderboard", kind::leaderboard, has_event_tabs, open_leaderboard);
    m_goals = add("m_goals", kind::goals, has_event_tabs, open_goals);
    m_goals->self().add<changes_notifier_helper>(m_goals->m_notification, "event_goal_and_rewards");
}

void side_buttons_manager::add_reward_buttons() {
    add("m_speed_boost", kind::speed, has_speed_boost, open_speed_boost);
    add("m_profit_boost", kind::profit, has_profit_boost, open_profit_boost);
    add("m_free_gift", kind::free_gift, has_free_gift, open_free_gift);
    add("m_ad_reward", kind::reward, [] { return logic::current().has_generated_free_reward(); }, open_free_reward);
    add(
        "m_investors_bonus", kind::investors_bonus, [] { return logic::current().has_generated_ads_investors_bonus(); },
        open_investors_bonus);
    add(
        "m_express_warp", kind::warp, [] { return !common().tutorial; },
        [] { return screen().on_quick_time_warp_button(); });

    // It is there to be tapped quickly, so it has no guard.
    const auto run_all = add("m_run_all", kind::run_all, [] { return screen().num_waiting_to_run() > 0; });
    // Has to follow its add directly, because back() is whichever entry was added last.
    m_entries.back().moves_others = false;
    on_click(run_all->m_button, [] { screen().run_all_next(); });
}

void side_buttons_manager::add_offer_buttons() {
    add("m_deal", kind::deal, has_deal, [] { return screen().show_current_special_offer(); });
    add("m_smart_offer", kind::smart_offer, has_smart_offer,
        [] { return screen().show_active_smart_offer_and_wait(); });
    add(
        "m_event_small_deal", kind::event_deal_small,
        [] { return logic::current().get_top_available_event_offer().has_value(); }, open_event_offer);
    add("m_investors_deal", kind::investors_deal, has_investors_deal,
        [] { return screen().show_current_investors_offer(); });

    // Uses m_cross_promo, which is assigned a few lines further down. That works because add only
    // stores the test, and its first call comes from on_update.
    const auto update_cross_promo = [this] {
        const bool due = has_cross_promo();
        // The test for being due comes first, so a button that is not due loses its notification
        // as well.
        m_cross_promo->m_notification.set_active(due && cross_promo::has_new_or_unclaimed());
        return due;
    };
    m_cross_promo = add("m_cross_promo", kind::cross_promo, update_cross_promo, open_cross_promo);
}

// Returns whether a core event runs or is to come. Called in each frame by the button's test and
// once more at a tap. Within the same second it only passes on what is waiting to be told and
// returns the stored result.
bool side_buttons_manager::update_core_event() {
    if (!config::current().use_game_events || common().is_game_event())
        return false;
    // Telling may have to make the round of a week that began while the player was away, which the frame that
    // shows them back can do without.
    if (const auto world = std::exchange(m_core_event_world_to_tell, std::nullopt))
        big_events_api::instance().notify_current_event_world_id(*world);
    // Nothing of it changes within a second.
    if (const std::int64_t second = network_time::now_seconds(); std::exchange(m_schedule_time, second) != second) {
        const engine::date_time now = network_time::instance().get_time();
        const logic::schedule schedule = logic::current().build_events_schedule_around_date(now);
        const auto running = logic::get_current_event(now, schedule);
        m_is_core_event_running = running.has_value();
        // A running event wins over the next one. With neither, the optional is empty and the
        // button is not due.
        m_core_event = running ? running : logic::get_future_event(now, schedule);
        // With no event running, the invalid index is told instead of leaving this empty: empty
        // means that there is nothing to tell, while the invalid index tells the big events that
        // no core event's world is current.
        m_core_event_world_to_tell = running ? running->world_index : application::invalid_world_index;
        m_event->self().set("lit", m_is_core_event_running);
        // Counts down to the end of an event that runs, or to the start of one that is announced.
        if (m_core_event)
            m_event->show_time_until(
                helpers::to_long_in_seconds(running ? running->end_time : m_core_event->start_time));
    }
    return m_core_event.has_value();
}

engine::ref<side_button_controller>& side_buttons_manager::big_event_button(big_events_api::big_event_type type) {
    // at() throws for a type without a button. The types come from the handlers of buttons that
    // were registered, so they are in the map.
    return m_big_event_buttons.at(type);
}

namespace {

bool shows_notification(big_events_api::big_event_type type) {
    return big_events_api::instance().show_notification(type);
}

} // namespace

bool side_buttons_manager::update_big_event(big_events_api::big_event_type type) {
    // An event that is switched off is left before its button is looked up or touched.
    if (!logic::is_big_event_enabled(type))
        return false;
    const engine::ref<side_button_controller>& button = big_event_button(type);
    // What the window changes shows once it has closed.
    if (is_big_event_window_open(type))
        return button->self().is_active();
    big_events_api& api = big_events_api::instance();
    const bool running = m_running_big_event == type;
    // An event is announced only while none runs.
    const bool shown = running || (m_running_big_event == big_events_api::big_event_type::undefined &&
                                   api.is_event_announce_active(type));
    // An event that is only announced shows no notification, whatever the service answers.
    button->m_notification.set_active(running && shows_notification(type));
    if (shown) {
        // The service gives a length of time while show_time_until wants a moment, hence the sum
        // below: with now at 1000 and 90 seconds left it is passed 1090.
        const std::int64_t seconds =
            running ? api.current_event_time_left_sec() : api.current_event_time_to_start_sec();
        button->show_time_until(network_time::now_seconds() + seconds);
    }
    return shown;
}

engine::task<> side_buttons_manager::open_big_event(big_events_api::big_event_type type) {
    big_events_api& api = big_events_api::instance();
    big_event_button(type)->m_notification.set_active(shows_notification(type));
    // Asked anew instead of taken from m_running_big_event, which dates from the last update: the
    // event may have started or ended since. Awaiting the window keeps the manager's flow running,
    // so other buttons open nothing meanwhile.
    if (api.current_event_type() == type) {
        application::instance().m_event_last_placement_open = "hud";
        co_await open_big_event_window(type);
    } else {
        co_await show_big_event_entry(type);
    }
}

engine::task<> side_buttons_manager::open_core_event() {
    // Brings the schedule up to the second of the tap, so an event that has just ended is not
    // entered. If none is left, the tap does nothing.
    if (!update_core_event())
        co_return;
    // The event is still to come, so the tap shows its window and leaves the world as it is.
    if (!m_is_core_event_running) {
        co_await window<enter_event_controller>()->show_and_wait();
        co_return;
    }
    application::instance().m_event_last_placement_open = "hud";
    screen().m_subscriptions.cancel();
    // As a flow of its own, since this one ends with the scene.
    co_await engine::start(application::instance().change_world(m_core_event->world_index, true));
}

} // namespace orvanta

/*
 * Fills the cheats window with captions, buttons and value prompts that edit the live save,
 * schedule and configuration. build_rows adds its own rows first and then calls the currency,
 * event, big event and reset groups, so the order of these calls is the order of the rows.
 * Captions are passed as functions rather than strings, which lets them read the value of the
 * moment. Handlers that edit save fields directly then write them out, mostly through full_save.
 * Big event handlers go through big_events_api and the first schedule entry instead, and the
 * forced event rows hand over to cheats_events_controller.
 */
#include "app/config/config.h"
#include "app/config/feature_params.h"
#include "app/save/application.h"
#include "devtools/cheat_values.h"
#include "devtools/cheats_controller.h"
#include "devtools/cheats_input_field_controller.h"
#include "economy/logic.h"
#include "events/big/big_event_kinds.h"
#include "foundation/localization/localization.h"
#include "foundation/text/number_text.h"
#include "foundation/ui/controllers_holder.h"
#include "foundation/util/debug.h"
#include "online/social_service.h"
#include "platform/preferences.h"
#include "platform/services/ad_service.h"
#include "platform/services/notification_service.h"
#include "screens/meta/tutorial/tutorial.h"
#include "services/ads/ad_mediation.h"
#include "services/notifications.h"

#include <algorithm>
#include <chrono>
#include <fmt/format.h>

namespace orvanta {
namespace {

using big_event_type = big_events_api::big_event_type;
using namespace std::chrono_literals;

void full_save() {
    application::instance().save();
}

// Saves through the system data, the object that holds cheats(), for a handler that touches
// nothing else.
void device_save() {
    application::system().save();
}

std::string true_or_false(bool value) {
    return value ? "True" : "False";
}

std::string formatted(double value) {
    return helpers::get_number_and_name_as_string(value, true);
}

std::string world_name(int world) {
    return localization::localize("WORLD_NAME_" + std::to_string(world));
}

// Called before a handler overwrites the tutorial flags and step, so that a lesson in progress
// does not go on against the new values. With no tutorial instance it does nothing.
void stop_tutorial() {
    if (const engine::ref<tutorial> lessons = tutorial::instance())
        lessons->stop();
}

// Returns a reference, so an assignment through it changes the system data itself and lasts beyond
// the run only once something saves it.
system_data::cheats_t& cheats() {
    return application::system().cheats;
}

// Takes a pointer to member so that one helper can write either utc_hours or duration_h. The saved
// start times are realigned after the write; the other way round they would be matched with the
// old schedule.
void set_first_big_event_entry(std::int64_t event_schedule_data::* field, std::int64_t value, bool reconcile) {
    cheats_controller::first_big_event_entry().*field = value;
    big_events_api::instance().realign_saved_start_times_with_schedule();
    // Only a new length needs this step: the duration_h rows pass true and the utc_hours rows pass
    // false.
    if (reconcile)
        big_events_api::instance().reconcile_cycles_after_duration_change();
}

// Both conditions must hold: the type is switched on, and it is the one the big events report as
// current. The rows that end or shorten an event use this to leave any other event alone.
bool is_current_big_event(big_event_type type) {
    return logic::is_big_event_enabled(type) && big_events_api::instance().current_event_type() == type;
}

void test_push_notification() {
    // The permission is logged and not required. The push is made either way, and the log line
    // helps to tell why a notification did not show up.
    debug::log("NOTIFICATION: has permission = {}",
               true_or_false(platform::notification_service::instance().is_allowed()));
    platform::preferences().delete_key("dont_request_notifications_permission");
    notifications::instance().push(5s, "Test notification!", "");
}

} // namespace

// Adds a button that opens the text prompt. The title and callback are moved into the handler but
// copied at each tap, so the row can be used again. The callback receives raw text, which is empty
// when the prompt is dismissed, so each caller has to parse it and cope with getting no value.
void cheats_controller::add_input_button(std::string label, std::string title,
                                         std::function<void(const std::string&)> on_result) {
    add_button([label = std::move(label)] { return label; },
               [this, title = std::move(title), on_result = std::move(on_result)] {
                   // The pause covers the moment in which the prompt opens, when a second quick
                   // tap on the button would ask for it again.
                   m_subscriptions.pause_for_seconds(0.25f);
                   // Not tied to the cheats: they may close in the frame of the tap, and the question would then stay
                   // open with no flow left to take it down.
                   engine::start(
                       popups2::instance()->get<cheats_input_field_controller>()->show_and_wait(title, on_result));
               });
}

// Handlers and captions fetch application::world() when they run and do not capture it, so they
// act on the world that is current at the tap and not on the one that was current when the rows
// were built.
void cheats_controller::build_rows() {
    add_text([] { return "Global profit multiplier: " + formatted(cheats().multiplier); });
    add_button([] { return "Increase X10 Global multiplier"; },
               [] {
                   // Clamped after the tenfold step, so repeated taps stop at the money limit
                   // instead of running off to infinity. Starting from 1, three taps give 1000.
                   cheats().multiplier = cheat_values::clamp_money(cheats().multiplier * 10);
                   full_save();
               });
    add_button([] { return "Decrease X10 Global multiplier"; },
               [] {
                   // Needs no clamp, because dividing a finite number by ten cannot overflow.
                   cheats().multiplier /= 10;
                   full_save();
               });
    add_input_button("Add Soft...", "Soft", [](const std::string& text) {
        // Text that is no finite number leaves the money as it was. Otherwise the balance and the
        // total are set to the number, while the lifetime and session sums grow by it: with 500 in
        // hand, typing 200 leaves 200 in hand and adds 200 to both sums.
        if (const std::optional<double> soft = cheat_values::parse_finite(text)) {
            world_data& current = application::world();
            current.total_money = cheat_values::clamp_money(*soft);
            current.lifetime_money = cheat_values::add_money(current.lifetime_money, *soft);
            current.session_money = cheat_values::add_money(current.session_money, *soft);
            current.money = cheat_values::clamp_money(*soft);
        }
        full_save();
    });
    // Runs both lookups and drops their results, so the row itself shows and saves nothing.
    add_button([] { return "Test Crosspromo"; },
               [] {
                   (void)config::current().cross_promo_vorrinth_rewards_by_country();
                   (void)config::current().cross_promo_daz_rewards_by_country();
               });
    add_button([] { return "Set max Soft"; },
               [] {
                   world_data& current = application::world();
                   current.total_money = current.money = cheat_values::c_max_money;
                   // The lifetime and session sums may already hold something, so they go through
                   // add_money, which takes the old sum and the addition together, where the
                   // balance is simply overwritten.
                   current.lifetime_money = cheat_values::add_money(current.lifetime_money, cheat_values::c_max_money);
                   current.session_money = cheat_values::add_money(current.session_money, cheat_values::c_max_money);
                   full_save();
               });
    add_button([] { return "Set zero Soft"; },
               [] {
                   // Only the balance and the total are cleared. The lifetime and session sums
                   // keep what was earned.
                   application::world().total_money = application::world().money = 0;
                   full_save();
               });
    add_button([] { return "Max - 1 all Businesses"; },
               [] {
                   std::vector<world_data::business_desc>& businesses = application::world().businesses;
                   for (std::size_t i = 0; i < businesses.size(); ++i) {
                       businesses[i].active = true;
                       // One level short of the maximum, so that a single upgrade reaches it: a
                       // business with a maximum of 500 is set to 499. The index in the list
                       // doubles as the business number that get_max_level expects.
                       businesses[i].level = logic::current().get_max_level(static_cast<int>(i)) - 1;
                   }
                   full_save();
               });
    add_empty_space();
    add_empty_space();
    add_button([] { return "Skip base tutorial"; },
               [] {
                   stop_tutorial();
                   common_data& common = application::common();
                   // event_tutorial is not touched here; "Skip event tutorial" among the event
                   // rows clears that one.
                   common.tutorial = common.investors_tutorial = common.social_tutorial = false;
                   common.tutorial_step = tutorial::investors_done;
                   full_save();
               });
    add_button([] { return "Unlock Special offer"; },
               [] {
                   stop_tutorial();
                   common_data& common = application::common();
                   common.tutorial = common.investors_tutorial = false;
                   common.tutorial_step = tutorial::investors_done;
                   // Set to the configured threshold rather than raised by one, so a new save gets
                   // there in one tap.
                   common.sessions_count = config::current().sessions_for_special_offer;
                   std::vector<world_data::business_desc>& businesses = application::world().businesses;
                   // Covers at most the first five businesses. In a world with three, the bound
                   // becomes 3 and the loop ends after index 2.
                   for (std::size_t i = 0; i < std::min<std::size_t>(5, businesses.size()); ++i) {
                       businesses[i].active = businesses[i].has_manager = true;
                       businesses[i].level = 10;
                   }
                   full_save();
               });
    add_button([] { return "Using local time (now is " + true_or_false(cheats().use_local_time) + ")"; },
               [] {
                   cheats().use_local_time = !cheats().use_local_time;
                   full_save();
               });
    add_button([] { return "Get more investors (you have: " + formatted(application::world().investors) + ")"; },
               [] {
                   double& investors = application::world().investors;
                   // Ten times zero would stay zero, so an empty count starts from one: the first
                   // tap gives 10, the second 100.
                   if (investors <= 0)
                       investors = 1;
                   investors = cheat_values::clamp_money(investors * 10);
                   full_save();
               });
    add_button([] { return "Reset world investors (you have: " + formatted(application::world().investors) + ")"; },
               [] {
                   application::world().investors = 0;
                   full_save();
               });
    add_button([] { return "Reset Ad Time Warp"; },
               [] {
                   application::common().ad_time_warp_reset_time = 0;
                   application::common().ad_time_warps_remaining = config::current().ad_time_warp_max_count;
                   full_save();
               });
    // Hands over to the game logic's own reset instead of editing fields, so the handler has no
    // save of its own.
    add_button([] { return "Reset progress in this world"; }, [] { logic::current().on_reset_on_stuck(); });
    add_button([] { return "Clear purchases"; },
               [] {
                   common_data& common = application::common();
                   common.purchases.clear();
                   common.max_offer_version_bought = -100;
                   // Both offers return to version 1 and available, with their end times at zero,
                   // so that the offer state fits the emptied list of purchases.
                   common.offer_available = common.offer_version = 1;
                   common.offer_end_time = common.investors_offer_end_time = 0;
                   common.investors_offer_available = common.investors_offer_version = 1;
                   common.so_special_offer_showed = false;
                   full_save();
               });
    add_button([] { return "Clear ADS data and resend requests"; }, [] { ad_mediation::instance().clear(true); });
    add_button([] { return "Show Applovin Mediation Debugger"; },
               [] { platform::ad_service::instance().show_mediation_debugger(); });
    add_empty_space();
    add_currency_rows();
    add_event_rows();
    add_big_event_rows();
    add_reset_rows();
}

// The three prompts take whole 32-bit numbers, unlike the soft money prompt, which takes any
// finite number. Text that does not parse adds nothing, though the save still runs.
void cheats_controller::add_currency_rows() {
    add_text([] { return "CURRENCIES"; });
    add_input_button("Add Gold...", "Gold", [](const std::string& text) {
        if (const std::optional<std::int32_t> gold = cheat_values::parse_int32(text))
            application::common().add_gold(*gold);
        full_save();
    });
    add_input_button("Add Cryptocoins...", "Cryptocoins", [](const std::string& text) {
        if (const std::optional<std::int32_t> coins = cheat_values::parse_int32(text))
            application::common().add_cryptocoin(*coins);
        full_save();
    });
    add_input_button("Add Megatokens...", "Megatokens", [](const std::string& text) {
        if (const std::optional<std::int32_t> tokens = cheat_values::parse_int32(text))
            application::common().megatokens += *tokens;
        full_save();
    });
    add_button([] { return "Reset all currencies"; },
               [this] {
                   m_subscriptions.pause_for_seconds(0.25f);
                   common_data& common = application::common();
                   // lifetime_gold is cleared along with the balance. Of the world's money only
                   // the balance goes, and only in the current world; the total, lifetime and
                   // session sums stay.
                   common.cryptocoins = common.gold = common.lifetime_gold = common.megatokens = 0;
                   application::world().money = 0;
                   full_save();
               });
    add_empty_space();
}

void cheats_controller::add_event_rows() {
    add_text([] { return "EVENT CHEATS"; });
    add_text([] { return "Your points: " + std::to_string(application::world().event_points); });
    add_input_button("Add event points...", "Event points", [](const std::string& text) {
        // Checked when the prompt answers, since the player's world may differ from the one in
        // which the rows were built. It comes before the parsing, so in a world without event
        // progress nothing is changed or saved.
        if (!logic::find_event_progress(application::common().world_index))
            return debug::log("cheats: world {} keeps no event progress, so it takes no points",
                              application::common().world_index);
        if (const std::optional<std::int32_t> points = cheat_values::parse_int32(text)) {
            application::world().event_points += *points;
            // Comes after the sum, so that the logic sees the new points, and before the save, so
            // that what it changes in response is written too.
            logic::current().on_event_points_chanched();
        }
        full_save();
    });
    add_button([] { return "Skip event tutorial"; },
               [] {
                   stop_tutorial();
                   application::common().event_tutorial = false;
                   application::common().tutorial_step = tutorial::event_done;
                   full_save();
               });
    add_button([] { return "Finish tutorial event"; },
               [] {
                   // A start long past: the tutorial event is over and the looped schedule applies.
                   application::common().tutorial_basic_event_start_time = 1;
                   full_save();
               });
    add_text([] { return cheats_events_controller::forced_event_text(); });
    add_button([] { return "Don't force event (Use Schedule)"; },
               [] {
                   // Minus one stands for no forced world. Only the system data changes here, so
                   // device_save is enough.
                   cheats().forced_event = -1;
                   device_save();
               });
    // The tutorial event and the looped one share the name of world 10, so both captions use it,
    // while this row passes the tutorial's own index.
    add_button([] { return "Force " + world_name(10) + " Basic"; },
               [] { cheats_events_controller::force_event(application::tutorial_basic_event_index); });
    add_button([] { return "Force " + world_name(10) + " Looped"; }, [] { cheats_events_controller::force_event(10); });
    // Each lambda captures the world by value, because the loop variable is gone by the time a
    // caption is read or a button tapped.
    for (const int world : {11, 12, 13, 14})
        add_button([world] { return "Force " + world_name(world); },
                   [world] { cheats_events_controller::force_event(world); });
    add_empty_space();
    // Only the first element is spelled as a pair; the others take their type from it. The labels
    // are string literals, so the captured pointers stay valid after this temporary list is gone.
    for (const auto& [label, seconds] : {std::pair{"Set Forced Event duration 15 sec", 15},
                                         {"Set Forced Event duration 1 minute", 60},
                                         {"Set Forced Event duration 5 minutes", 300}})
        add_button([label] { return std::string(label); },
                   [seconds] { cheats_events_controller::set_forced_duration(seconds); });
    // add_input_button takes a fixed label, and this caption has to follow the current duration,
    // so the prompt is opened by hand in the same way.
    add_button(
        [] {
            // Integer division drops the remainder: 300 seconds reads as 5 minutes, and the 15
            // second setting as 0.
            return fmt::format("Set Forced Event custom: duration {} minutes", cheats().forced_event_duration_s / 60);
        },
        [this] {
            m_subscriptions.pause_for_seconds(0.25f);
            engine::start(popups2::instance()->get<cheats_input_field_controller>()->show_and_wait(
                "Event duration", [](const std::string& text) {
                    if (const std::optional<std::int32_t> minutes = cheat_values::parse_int32(text))
                        cheats_events_controller::set_forced_duration(std::int64_t{*minutes} * 60);
                }));
        });
    add_empty_space();
}

void cheats_controller::add_big_event_rows() {
    add_text(
        [] { return "Big events schedule (mimics a change in fetched events_schedule values on new game session)"; });
    add_button(
        [] {
            return "Toggle use_announcement_logic (" +
                   true_or_false(config::current().big_events_use_announcement_logic) + ")";
        },
        [] {
            // Flips the loaded configuration object, the same one the caption reads. No save
            // follows.
            config::current().big_events_use_announcement_logic = !config::current().big_events_use_announcement_logic;
        });
    add_button([] { return "Set schedule utc_hours to 12 (12 hours after old announce)"; },
               [] { set_first_big_event_entry(&event_schedule_data::utc_hours, 12, false); });
    add_button([] { return "Set schedule utc_hours to 0 (at old announce time)"; },
               [] { set_first_big_event_entry(&event_schedule_data::utc_hours, 0, false); });
    add_button([] { return "Set schedule duration_h to 144 (6 days)"; },
               [] { set_first_big_event_entry(&event_schedule_data::duration_h, 144, true); });
    add_button([] { return "Set schedule duration_h to 168 (7 days)"; },
               [] { set_first_big_event_entry(&event_schedule_data::duration_h, 168, true); });
    add_empty_space();
    for (const big_event_kind& kind : big_event_kinds())
        add_big_event_rows_of(kind.type);
    // A second pass over the same kinds keeps the leaderboard rows together after the start, end
    // and tutor rows of all events. The type and name are copied out, so the lambdas do not refer
    // to the loop variable.
    for (const big_event_kind& kind : big_event_kinds()) {
        const big_event_type type = kind.type;
        const std::string name = kind.name;
        // The number is the place that the reward is staged for: 3 lies within the top five and 12
        // outside it. The third row uses 12 again and differs only in its last argument.
        add_button([name] { return "Trigger " + name + " leaderboard reward (top 5)"; },
                   [type] { trigger_leaderboard_reward_cheat(type, 3, false); });
        add_button([name] { return "Trigger " + name + " leaderboard reward (outside top 5)"; },
                   [type] { trigger_leaderboard_reward_cheat(type, 12, false); });
        add_button([name] { return "Trigger " + name + " leaderboard reward (no reward)"; },
                   [type] { trigger_leaderboard_reward_cheat(type, 12, true); });
    }
    add_empty_space();
}

void cheats_controller::add_big_event_rows_of(big_event_type type) {
    const big_event_kind& kind = big_event_kind_of(type);
    const std::string name = kind.name;
    // The device's own clock, not the game's.
    const auto force_start_in = [this, name, type](std::string label, engine::date_time::duration from_now) {
        // The offset is captured but the start is reckoned at the tap: the 1h row tapped at 10:00
        // asks for 11:00, however long the window has been open.
        add_button([label = "Force start " + name + " event" + label] { return label; },
                   [type, from_now] { force_start_big_event(type, engine::clock::utc_now() + from_now); });
    };
    // One minute more than twelve hours, so the twelve hour mark is still ahead at the tap and
    // passes a minute later.
    force_start_in(" in 12h 01m", 12h + 1min);
    force_start_in(" in 1h", 1h);
    force_start_in(" in 01m", 1min);
    // One minute in the past, so the start has already been reached: a tap at 10:00 asks for
    // 09:59.
    force_start_in("", -1min);
    add_button([name] { return "Force end " + name + " event in 01m"; },
               [type] {
                   if (is_current_big_event(type))
                       force_end_big_event_in_1m(type);
               });
    add_button([name] { return "Force " + name + " event duration to 1h"; },
               [type] {
                   // The guard matters because the entry edited below is the first of the schedule
                   // and is not looked up by type.
                   if (!is_current_big_event(type))
                       return;
                   // Shortened before the time is set, so that anything set_big_event_time reads
                   // from this entry is already the one hour length.
                   first_big_event_entry().duration_h = 1;
                   set_big_event_time(type, engine::clock::utc_now());
               });
    add_button([name] { return "Skip " + name + " tutor"; },
               [type] { big_events_api::instance().set_event_tutor_finished(type, true); });
    add_button([name] { return "Reset " + name + " tutor"; },
               [type] { big_events_api::instance().set_event_tutor_finished(type, false); });
    add_button([label = kind.reset_data_label] { return std::string(label); },
               [type] {
                   big_events_api::instance().reset_all_data(type);
                   // Follows the data reset, so that the window is not reset while the old data is
                   // still there.
                   reset_event_window(type);
               });
    add_empty_space();
}

// These rows only pass the tap on and save nothing themselves, so what is kept afterwards is
// decided by the functions they call.
void cheats_controller::add_reset_rows() {
    add_button([] { return "Reset event rewards"; }, [] { cheats_events_controller::reset_event_rewards(); });
    add_button([] { return "Clear bought offers"; }, [] { cheats_events_controller::clear_bought_offers(); });
    add_button([] { return "Clear unlocked avatars"; }, [] { social_service::instance().clear_unlocked_avatars(); });
    add_button([] { return "Remove tutorial Base Event availability"; },
               [] { cheats_events_controller::remove_tutorial_event(); });
    add_button([] { return "Test Push Notification"; }, [] { test_push_notification(); });
}

} // namespace orvanta

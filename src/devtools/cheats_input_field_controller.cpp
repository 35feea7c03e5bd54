/*
 * Runs two developer windows: a popup that asks for a text and hands it to a callback, and a panel
 * of event cheats. The panel's actions change the system, common or world data and save it at
 * once. `force_event` and `set_forced_duration` also carry the change into the event world being
 * played, through `fit_event_world_to_forced_event`. The panel's read-outs are taken from the
 * saved cheats at each update, so the actions needn't touch them.
 */
#include "devtools/cheats_input_field_controller.h"

#include "app/save/application.h"
#include "app/time/network_time.h"
#include "economy/logic.h"
#include "foundation/localization/localization.h"
#include "foundation/reactive/button_extensions.h"
#include "foundation/text/time_text.h"

#include <algorithm>
#include <memory>
#include <utility>

namespace orvanta {

engine::task<> cheats_input_field_controller::show_and_wait(std::string title,
                                                            std::function<void(const std::string&)> on_result) {
    const auto turn = co_await take_turn();
    m_input_field.set_text("");
    // Drops the previous question's handlers; otherwise a tap would call its callback as well.
    m_subscriptions.cancel();
    m_title.set_text(title);

    // The answer is given at the tap, before the popup goes, and only once: two taps may come in one frame.
    const auto answered = std::make_shared<bool>(false);
    // Each subscription below holds its own copy of this lambda. The flag is behind a shared
    // pointer so that all the copies see the same one.
    const auto answer = [this, on_result, answered](bool confirmed) {
        if (std::exchange(*answered, true))
            return;
        // Closing without confirming also calls the callback, with an empty text, so the callback
        // can't tell that from confirming an empty field.
        const std::string text = confirmed ? m_input_field.text() : std::string();
        close();
        if (on_result)
            on_result(text);
    };
    button_extensions::on_click(m_done, m_subscriptions, [answer] { answer(true); });
    button_extensions::on_click(m_close_button, m_subscriptions, [answer] { answer(false); });
    m_background->subscribe(m_subscriptions, [answer] { answer(false); });

    co_await appear();
    m_input_field.set_focused(true);
    co_await wait_for_close();
    co_await disappear();
}

std::string cheats_events_controller::forced_event_text() {
    const system_data::cheats_t& cheats = application::system().cheats;
    // -1 means that no event is forced; the "m_force_event_none" button writes it.
    if (cheats.forced_event == -1)
        return "Forced event: No";
    return "Forced event: " + localization::localize("WORLD_NAME_" + std::to_string(cheats.forced_event)) + "(" +
           std::to_string(cheats.forced_event_duration_s) + "sec)";
}

void cheats_events_controller::change_forced_rank(int step) {
    int& rank = application::system().cheats.forced_event_rank;
    // Held between -1 and 100. The read-out shows both -1 and 0 as "No", so from -1 it takes two
    // steps up before a rank appears.
    rank = std::clamp(rank + step, -1, 100);
    application::system().save();
}

void cheats_events_controller::force_event(int world) {
    system_data::cheats_t& cheats = application::system().cheats;
    cheats.forced_event = world;
    // The forced event starts at the moment of the tap, by the game clock and not the device's.
    cheats.forced_event_start_time = network_time::now_seconds();
    application::system().save();
    // Comes last because it reads the cheats written above.
    fit_event_world_to_forced_event();
}

void cheats_events_controller::set_forced_duration(std::int64_t seconds) {
    application::system().cheats.forced_event_duration_s = seconds;
    application::system().save();
    fit_event_world_to_forced_event();
}

void cheats_events_controller::fit_event_world_to_forced_event() {
    const common_data& common = application::common();
    // There is something to adjust only while the player is in the event world that is being
    // forced.
    if (!common.is_game_event() || application::system().cheats.forced_event != common.world_index)
        return;
    // Forced, in a developer build, the schedule is that one event, over or not.
    const logic::schedule forced =
        logic::current().build_events_schedule_around_date(network_time::instance().get_time());
    // Any other result means that the schedule isn't the forced event alone, and the world then
    // keeps its times.
    if (forced.size() != 1 || forced.front().world_index != common.world_index)
        return;
    world_data& world = application::world();
    // The world holds its own start and end in Unix seconds, so changing the cheats alone would
    // not move an event already entered.
    world.event_start_time = helpers::to_long_in_seconds(forced.front().start_time);
    world.event_end_time = helpers::to_long_in_seconds(forced.front().end_time);
    application::instance().save();
}

void cheats_events_controller::reset_event_rewards() {
    // Refilled before the loop below, so that the claimed marks are cleared on the new list of
    // rewards.
    logic::current().fill_event_goal_rewards_from_config();
    application::world().event_points = 0;
    for (auto& reward : application::world().event_goal_rewards)
        reward.m_claimed = false;
    // Null when this world has no stored progress; the points and rewards are reset all the same.
    if (common_data::event_progress* progress = logic::find_event_progress(application::common().world_index)) {
        progress->max_rewards = 0;
        progress->latest_rank = 0;
    }
    application::instance().save();
}

void cheats_events_controller::clear_bought_offers() {
    application::world().bought_event_offers.clear();
    application::world().event_boost = world_data::event_boost_t::none;
    application::instance().save();
}

void cheats_events_controller::remove_tutorial_event() {
    application::common().tutorial_basic_event_start_time = 0;
    application::instance().save();
}

engine::task<> cheats_events_controller::show_and_wait() {
    const auto turn = co_await take_turn();
    // The window is reused, so without this a tap would run its action once for every opening so
    // far.
    m_subscriptions.cancel();
    bind_buttons();
    co_await appear();
    co_await wait_for_close(m_close_button, m_backdrop);
    co_await disappear();
}

void cheats_events_controller::bind_buttons() {
    // Pairs a button's node name with the value it sets: a world index, or a duration in seconds.
    struct choice {
        const char* button;
        std::int64_t value;
    };
    on_click(bind("m_reset_event_rewards"), [] { reset_event_rewards(); });
    on_click(bind("m_clear_bought_offers"), [] { clear_bought_offers(); });
    on_click(bind("m_reset_tutor_event_time"), [] { remove_tutorial_event(); });
    on_click(bind("m_force_event_rank_inc"), [] { change_forced_rank(1); });
    on_click(bind("m_force_event_rank_dec"), [] { change_forced_rank(-1); });

    // Goes straight to `button_extensions` instead of the window's own `on_click`, and ties the
    // handler to `m_subscriptions`.
    const auto silent = [this](const char* name, std::function<void()> action) {
        button_extensions::on_click(bind(name), m_subscriptions, std::move(action));
    };
    // The handler captures `world` by value, because the list it comes from is gone by the time of
    // a tap. The button "m_force_event_2", for example, calls `force_event(12)`.
    for (const choice world : {choice{"m_force_event_basic", application::tutorial_basic_event_index},
                               {"m_force_event_0", 10},
                               {"m_force_event_1", 11},
                               {"m_force_event_2", 12},
                               {"m_force_event_3", 13},
                               {"m_force_event_4", 14}})
        silent(world.button, [world] { force_event(static_cast<int>(world.value)); });
    // Only the index is reset: the duration and the rank stay as they are for the next forced
    // event.
    silent("m_force_event_none", [] {
        application::system().cheats.forced_event = -1;
        application::system().save();
    });
    for (const choice duration : {choice{"m_force_event_duration_15s", 15},
                                  {"m_force_event_duration_60s", 60},
                                  {"m_force_event_duration_60m", 3600},
                                  {"m_force_event_duration_24h", 86400}})
        silent(duration.button, [duration] {
            application::system().cheats.forced_event_duration_s = duration.value;
            application::system().save();
        });

    const auto world_name = [](int world) { return localization::localize("WORLD_NAME_" + std::to_string(world)); };
    // The first two buttons share the name of world 10, and only the suffix tells them apart.
    engine::label(bind("m_force_event_basic")).set_text(world_name(10) + " basic");
    engine::label(bind("m_force_event_0")).set_text(world_name(10) + " looped");
    // Button i shows world 10 + i, in step with the indices bound above: button 3 forces world 13.
    // A change to one list needs the same change here.
    for (int i = 1; i <= 4; ++i)
        engine::label(bind("m_force_event_" + std::to_string(i))).set_text(world_name(10 + i));
    engine::label(bind("m_force_event_none")).set_text("don't force \n use schedule");
}

void cheats_events_controller::on_update() {
    const int rank = application::system().cheats.forced_event_rank;
    m_force_event_rank_text.set_text("Forced event rank: " + (rank <= 0 ? std::string("No") : std::to_string(rank)));
    m_forced_event_text.set_text(forced_event_text());
}

} // namespace orvanta

/*
 * Leads the player through a core event: the enter window, the welcome in its world, the finish
 * and the reward for the rank. An ended event is handled in one of three ways: in its own world
 * once the time is up, from a pending index kept in the common data, or by settling it when the
 * current event is seen to change. Where a reward window is shown, the payment is saved before it
 * opens. A separate tick unlocks the tutorial event and drops lessons that are over.
 */
#include "screens/main/disasters_controller.h"

#include "app/config/config.h"
#include "app/save/application.h"
#include "app/time/network_time.h"
#include "economy/logic.h"
#include "events/big/big_events_api.h"
#include "events/core/event_popups.h"
#include "events/core/event_settlement.h"
#include "foundation/ui/controllers_holder.h"
#include "foundation/ui/dialogs.h"
#include "foundation/util/debug.h"
#include "screens/meta/tutorial/tutorial.h"
#include "services/ui/reward_receive_controller.h"

#include <utility>

namespace orvanta {

engine::task<> disasters_controller::try_show_core_event_reward_popups() {
    if (!config::current().use_game_events)
        co_return;
    if (application::common().is_game_event()) {
        // An end time of 0 counts as none set, and such a world is not finished from here.
        const std::int64_t end_time = application::world().event_end_time;
        if (end_time != 0 && network_time::now_seconds() >= end_time)
            co_await finish_event_world();
    } else if (application::common().pending_event_world_index_to_reward != application::invalid_world_index) {
        co_await pay_pending_event_reward();
    } else {
        notice_end_of_event();
    }
}

engine::task<> disasters_controller::pay_pending_event_reward() {
    // The index is cleared in the same step in which it is read, so one pending event is paid at
    // most once.
    const int world_index =
        std::exchange(application::common().pending_event_world_index_to_reward, application::invalid_world_index);
    debug::log("tick_activities on load, pending_event_world_index_to_reward:{}", world_index);
    std::optional<event_rank_reward> reward;
    if (auto* progress = logic::find_event_progress(world_index)) {
        // The final rank goes into the progress before the payment, which is handed this same
        // object.
        progress->latest_rank = progress->fake_end_event_rank;
        reward = event_settlement::pay_rank_reward(*progress);
    }
    // Saved even when there is no reward, because the pending index has been cleared either way.
    application::instance().save();
    if (!reward)
        co_return;
    // The windows below use just the local reward and index, so nothing of the progress is needed
    // once the saves are gone.
    application::instance().delete_all_events_saves();
    co_await window<event_finished_controller>()->show_and_wait(reward->cup_tier, world_index);
    co_await window<reward_receive_controller>()->show_and_wait(reward->to_collection(), false);
}

void disasters_controller::notice_end_of_event() {
    const auto current = logic::current().get_current_event();
    // The stored event is replaced as it is read, so a change is noticed once. Going from world 7
    // to none or to 8 settles 7; 7 followed by 7 does nothing, and neither does an empty previous
    // value.
    const auto previous = std::exchange(m_previous_event_check, current);
    if (previous && (!current || current->world_index != previous->world_index))
        event_settlement::settle_from_outside(previous->world_index);
}

engine::task<> disasters_controller::finish_event_world() {
    debug::log("tick_activities, in event");
    const auto* found = logic::find_event_progress(application::common().world_index);
    // A world marked as paid skips the windows and goes straight on to being left.
    if (found && !application::world().event_final_rewarded) {
        // A copy, since windows are awaited before the payment and the pointer need not stay valid
        // that long.
        const common_data::event_progress progress = *found;
        if (is_window_shown<message_popup_controller>())
            co_await window<message_popup_controller>()->hide();
        co_await window<event_finished_controller>()->show_and_wait(logic::get_tier_by_rank(progress.latest_rank),
                                                                    progress.world_index);
        if (const auto reward = event_settlement::pay_rank_reward(progress)) {
            // The world stays, marked as paid, until the player has left it: quitting on the popup must not pay again.
            application::world().event_final_rewarded = true;
            application::instance().save();
            co_await window<reward_receive_controller>()->show_and_wait(reward->to_collection(), false);
        }
    }
    // Reached without a payment too, so a finished world is left whether or not there was a
    // reward.
    m_core_event_world_change_triggered = true;
    engine::start(application::instance().leave_finished_event());
}

engine::task<> disasters_controller::try_show_event_welcome() {
    if (!config::current().use_game_events || !application::common().is_game_event() ||
        !application::world().event_is_first_open)
        co_return;
    co_await main_screen_only();
    // Cleared after the wait but before the window: a player who quits while the screen is busy
    // gets the welcome next time, one who quits on the window does not.
    application::world().event_is_first_open = false;
    application::instance().save();
    co_await window<event_welcome_controller>()->show_and_wait();
}

engine::task<> disasters_controller::try_show_core_event_enter_window() {
    if (!config::current().use_game_events)
        co_return;
    const auto mark_announced = [](int world_index) {
        // The exchange gives back the old index, so a save is made just when the index is new.
        if (std::exchange(application::common().enter_event_index_shown, world_index) != world_index)
            application::instance().save();
    };
    if (application::common().is_game_event()) {
        // Being in the world of the event counts as having been told of it, so the enter window
        // does not come up for it after the player leaves.
        mark_announced(application::common().world_index);
        co_return;
    }
    const auto current = logic::current().get_current_event();
    if (!current || current->world_index == application::common().enter_event_index_shown)
        co_return;
    // A slot or dice round's result comes first; and the event may have ended while the player was busy.
    const auto main_screen_free = [this] {
        return is_main_screen_only() && !big_events_api::instance().has_any_pending_leaderboard_reward();
    };
    // The world index is compared as well, because another event may have taken the place of this
    // one during the wait.
    const auto still_on = [world_index = current->world_index] {
        const auto still = logic::current().get_current_event();
        return still && still->world_index == world_index;
    };
    // One thing a frame: a player back after a long time away first sees the main screen as it is, and the window
    // comes in the frames after.
    co_await engine::next_frame();
    co_await engine::wait_until(main_screen_free);
    if (!still_on())
        co_return;
    // Marked before the last wait, so an event is announced once even if it ends, or the player
    // quits, before the window opens.
    mark_announced(current->world_index);
    co_await engine::next_frame();
    co_await engine::wait_until(main_screen_free);
    if (!still_on())
        co_return;
    co_await window<enter_event_controller>()->show_and_wait();
    big_events_api::instance().notify_current_event_world_id(current->world_index);
}

void disasters_controller::tick_tutorial_event() {
    constexpr std::size_t c_key_business = 9;
    constexpr int c_key_level = 5;
    common_data& common = application::common();
    const auto& businesses = application::world().businesses;
    // A lambda and not a stored value: the start time may be set just below, and the banner at the
    // end must follow it in the same tick.
    const auto is_locked = [&] { return common.tutorial_basic_event_start_time == 0 && common.is_main_world(); };

    // Indices count from 0, so this is the tenth business, and the size test guards worlds with
    // fewer. Level 4 keeps the event locked; at level 5 the start time is set, which ends the lock
    // and keeps this block from running again.
    if (is_locked() && businesses.size() > c_key_business && businesses[c_key_business].level >= c_key_level) {
        common.tutorial_basic_event_start_time = network_time::now_seconds();
        common.save();
    }
    // A lesson whose moment has passed is dropped, or it would hold back for ever all that waits for the tutorials.
    if (common.investors_tutorial && !common.tutorial && common.num_investor_claims > 0) {
        common.investors_tutorial = false;
        common.tutorial_step = tutorial::investors_done;
        common.save();
    }
    if (common.event_tutorial && logic::is_basic_tutorial_event_finished()) {
        common.event_tutorial = false;
        common.save();
    }
    m_tutorial_event_bottom_banner.set_active(is_locked() && !logic::is_tutorial_event_ever_entered());
}

} // namespace orvanta

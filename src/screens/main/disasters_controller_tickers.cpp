/*
 * Runs the loops that watch the game during play and open popups when something is due.
 * tick_activities handles offline money, queued rewards, offers and the free gift; the other two
 * follow game events and the offer of an event world. A loop awaits the popup it opens, so its own
 * popups come one after another, and between passes it sleeps for the shared tick. State that must
 * outlast a popup or a restart is written to the save documents.
 */
#include "screens/main/disasters_controller.h"

#include "app/config/config.h"
#include "app/save/application.h"
#include "economy/logic.h"
#include "foundation/ui/controllers_holder.h"
#include "screens/main/after_offline_controller.h"
#include "services/free_rewards/free_reward_popups.h"
#include "services/measurement/mmp.h"
#include "services/ui/reward_receive_controller.h"
#include "shop/offers/event_offer_controller.h"

namespace orvanta {
namespace {

// The least pause between two passes; a popup that a pass waits for makes it longer.
constexpr double c_tick_seconds = 0.1;

void report_start_of(const scheduled_event& event) {
    common_data::marketing_t& marketing = application::common().marketing;
    // The loop calls this on each pass, and the stored id lets an event through once. With id 3
    // stored and event 4 running, the number goes from, say, 5 to 6; the next pass finds 4 and
    // returns.
    if (marketing.current_event_id == event.world_index)
        return;
    marketing.current_event_id = event.world_index;
    ++marketing.event_number_for_player;
    mmp::on_start_or_open_game_event(logic::event_index_to_name(event.world_index), "start", "",
                                     marketing.event_number_for_player, 1);
    application::common().save();
}

} // namespace

engine::task<> disasters_controller::tick_activities() {
    for (;;) {
        if (application::world().pending_offline_money > 0) {
            co_await window<after_offline_controller>()->show_and_wait(false);
            rest_unasked_offers();
        }
        // Rewards and offers wait until no window is open and no tutorial step is active; they are
        // tried again on the next pass.
        if (is_main_screen_only() && !is_tutorial_step_active()) {
            co_await show_pending_rewards();
            co_await try_show_offers_during_play();
        }
        co_await remind_of_free_reward();
        co_await engine::wait_seconds(c_tick_seconds);
    }
}

// One at a time, since more may be queued while a popup is open.
engine::task<> disasters_controller::show_pending_rewards() {
    // Held by reference, so rewards added while a popup is open are seen by the loop's next check.
    auto& queue = application::instance().m_pending_rewards;
    while (!queue.empty()) {
        // Taken out before the popup is awaited, so the queue may change meanwhile without
        // touching the reward on show.
        const application::pending_reward reward = std::move(queue.front());
        queue.pop_front();
        const reward_collection shown{.mind_crystals = static_cast<int>(reward.gold),
                                      .permanent_multiplier = static_cast<int>(reward.multiplier)};
        co_await window<reward_receive_controller>()->show_and_wait(shown, false, reward.message);
    }
}

engine::task<> disasters_controller::remind_of_free_reward() {
    // Passes without a gift neither add to the count nor clear it. With a limit of 300 and a count
    // starting at 0, pass 300 still returns and pass 301 goes on.
    if (!logic::current().is_legacy_free_reward_available() || application::common().free_reward_amount == 0)
        co_return;
    // It counts passes, not seconds.
    if (++application::common().free_reward_remainder_timer <=
        static_cast<float>(config::current().remaind_free_reward_sec))
        co_return;
    co_await main_screen_only();
    co_await window<free_gift_controller>()->show_and_wait();
    // Cleared only after the popup has closed, so the next count starts from there.
    application::common().free_reward_remainder_timer = 0;
}

engine::task<> disasters_controller::tick_event_related_activities() {
    // Read anew on each pass, so switching events off in the config ends the loop.
    while (config::current().use_game_events) {
        tick_tutorial_event();
        const auto current = logic::current().get_current_event();
        if (current)
            report_start_of(*current);
        // Listeners hear of the current event only in a main world; with no event running they get
        // the invalid index.
        if (!application::common().is_game_event())
            on_current_event_set.set(current ? current->world_index : application::invalid_world_index);

        co_await try_show_core_event_reward_popups();
        if (m_core_event_world_change_triggered)
            co_return;
        // A reward still to be given for an earlier event holds back the invitation to enter a new
        // one.
        if (application::common().pending_event_world_index_to_reward == application::invalid_world_index)
            co_await try_show_core_event_enter_window();
        co_await engine::wait_seconds(c_tick_seconds);
        // An event that began while the player was away brings its banner, which moves the businesses: not in the
        // frame in which the player is back.
        co_await engine::next_frame();
    }
}

engine::task<> disasters_controller::tick_event_offer_activities() {
    if (!config::current().use_game_events || !application::common().is_game_event())
        co_return;
    while (!application::world().is_enter_offer_shown) {
        co_await engine::wait_seconds(c_tick_seconds);
        if (!is_main_screen_only() || is_tutorial_step_active())
            continue;
        const auto offer = logic::current().get_top_available_event_offer();
        if (!offer)
            continue;
        // Marked and saved before the popup opens, so closing the game while it is up doesn't
        // bring it back.
        application::world().is_enter_offer_shown = true;
        // It opens once in an event world, when its pack is first for sale, and holds back the other offers.
        note_unasked_offer();
        application::instance().save();
        co_await window<event_offer_controller>()->show_and_wait(offer->product_id);
    }
}

} // namespace orvanta

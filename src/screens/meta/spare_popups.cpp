/*
 * Holds a handful of small popups and a panel for the group milestone. Most popups are coroutines
 * that appear, wait for a click and disappear, so a caller can await them one after another. The
 * one for a lost connection repeats a countdown and a retry until the connection is back, and the
 * one for a name returns the text chosen. The panel is no coroutine: it is rebuilt from the rules
 * at each call of fill.
 */
#include "screens/meta/spare_popups.h"

#include "app/save/application.h"
#include "app/time/network_time.h"
#include "economy/logic.h"
#include "engine/clock.h"
#include "foundation/localization/localization.h"
#include "foundation/sound/sounder.h"
#include "foundation/ui/controllers_holder.h"
#include "foundation/ui/dialogs.h"
#include "online/social_service.h"
#include "screens/meta/milestone_texts.h"
#include "screens/meta/unlocks_list_controller.h"

#include <utility>

namespace orvanta {

engine::task<> new_version_available_controller::show_and_wait() {
    co_await appear();
    co_await first_click(bind("m_update_button"));
    co_await disappear();
    // Comes after disappear, so the player returns from the store to a screen without the popup.
    open_link_or_explain(application::get_store_url(), "LINK_UNSET_STORE");
}

engine::task<> update_app::show(std::function<void()> on_shown) {
    sounder::instance().play_popup_show();
    co_await popup_controller::show(std::move(on_shown));
    // The click only sends the signal. The task itself lasts until is_shown turns false.
    on_click(bind("m_update_button"), [this] { on_popup_closed_by_user.send(); });
    co_await engine::wait_while([this] { return is_shown(); });
}

engine::task<> connection_lost_2::show(std::function<void()> on_shown) {
    m_self_exit = false;
    m_close_button.set_active(false);
    // Locked before the popup appears, so that it cannot be tapped before the first countdown has
    // run.
    m_retry.set_interactable(false);
    co_await popup_controller::show(std::move(on_shown));
    // The countdown comes before each click, so a retry that fails locks the button for the full
    // wait again.
    do {
        co_await counting();
        co_await first_click(m_retry);
    } while (!internet_connection::valid());
    // Started and not awaited: the caller goes on while the popup is still hiding.
    engine::start(hide());
}

engine::task<> connection_lost_2::counting() {
    m_retry.set_interactable(false);
    for (float seconds = m_num_seconds_to_retry; seconds > 0; seconds -= engine::clock::delta()) {
        // Rounded up to whole seconds: 2.4 left shows 3 and 0.3 shows 1, so the locked button does
        // not show a 0.
        m_button_text.set_text(std::to_string(static_cast<int>(seconds) + 1));
        co_await engine::next_frame();
    }
    m_button_text.set_text(localization::localize("RETRY"));
    m_retry.set_interactable(true);
}

engine::task<> event_finished_controller_REMOVE::show_and_wait(std::string message) {
    engine::label(bind("m_message")).set_text(message);
    co_await appear();
    co_await first_click(bind("m_ok"));
    co_await disappear();
}

engine::task<> world_ready_to_unlock_message_controller::show_and_wait(int world_index) {
    engine::image(bind("m_preview")).set_source(data_helper::world_picture(world_index, "preview"));
    engine::label(bind("m_world_name")).set_key(fmt::format("WORLD_NAME_{}", world_index));
    co_await appear();
    // Any of the three closes it, and the caller is not told which one it was.
    co_await first_click(bind("m_show_button"), bind("m_close"), m_backdrop);
    co_await disappear();
}

engine::task<std::string> user_name::show_and_wait(std::string proposed) {
    engine::label(bind("m_default_name")).set_text(proposed);
    m_result_name.set_text("");
    m_result_name.set_max_length(social_service::max_user_nick_len);
    sounder::instance().play_popup_show();
    co_await appear();
    co_await first_click(bind("m_ok"));
    // The name is returned without waiting for the popup to finish disappearing.
    engine::start(disappear());
    // A field left empty means that the proposed name is accepted.
    co_return m_result_name.text().empty() ? proposed : m_result_name.text();
}

// Can be called again at any time. The old click handler and the old icons go first, or a tap
// would open the list twice and the icons would pile up.
void group_milestone::fill() {
    m_subscriptions.cancel();
    for (const engine::node& item : std::exchange(m_items, {}))
        item.destroy();
    const logic& rules = logic::current();
    const logic::all_levels_reward* next = rules.get_group_milestone();
    // Without a next milestone the whole panel is hidden and left empty.
    set_active(next != nullptr);
    if (!next)
        return;

    on_click(bind("m_button"), [] {
        engine::start(window<unlocks_list_controller>()->show_and_wait(unlocks_list_controller::c_group_milestones));
    });
    engine::label(bind("m_goal_desc")).set_text(milestone_texts::get_current_group_milestone_description(*next));
    engine::label(bind("m_unlocked"))
        .set_text(fmt::format("{}/{}", rules.get_number_of_goals_reached(), rules.m_all_levels_reward.size()));
    for (int index = 0; index < std::ssize(rules.m_disasters); ++index) {
        const engine::node item = m_items.emplace_back(bind("m_disaster_template").clone());
        item.set("source", milestone_texts::business_icon(index));
        // Grey marks a business still below the milestone: for level 50, one at 49 is grey and one
        // at 50 is in colour. at() requires the world to have an entry for each row of
        // m_disasters.
        item.set("greyscale", application::world().businesses.at(index).level < next->m_level);
    }
}

} // namespace orvanta

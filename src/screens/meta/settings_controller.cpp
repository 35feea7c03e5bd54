/*
 * Runs the settings popup and the list of languages opened from it. Each show_and_wait takes a
 * turn, wires its controls, appears, waits for the close and disappears. The switches write
 * straight into the system data and save it on each tap. Buttons that lead elsewhere close the
 * popup themselves before they run their action, which ends the same wait as the close button
 * does.
 */
#include "screens/meta/settings_controller.h"

#include "app/config/config.h"
#include "app/identity/user_id.h"
#include "app/save/application.h"
#include "economy/logic.h"
#include "foundation/reactive/button_extensions.h"
#include "foundation/ui/controllers_holder.h"
#include "foundation/ui/dialogs.h"
#include "online/cross_promo.h"
#include "online/windows/promotion_actions.h"
#include "platform/device.h"
#include "screens/main/game_over_controller.h"
#include "screens/meta/developer_windows.h"
#include "services/ads/ads.h"
#include "services/notifications.h"

#include <utility>

namespace orvanta {

engine::task<> settings_controller::show_and_wait() {
    // Held in a local until the coroutine ends, so the turn also covers the interstitial after the
    // popup has gone.
    const auto turn = co_await take_turn();
    system_data& system = application::system();
    bind_switch("m_sounds", system.sounds);
    bind_switch("m_music", system.music);
    bind_switch("m_notifications", system.notifications);
    bind_switch("m_scientific_notation", system.scientific_notation);
    system.notifications.subscribe(m_subscriptions, [](bool) { notifications::instance().on_enabled_or_disabled(); });
    // Tapping this switch also clears the notifications, whichever way it is turned.
    on_click(bind("m_notifications"), [] { notifications::instance().clear(); });
    bind_links();

    show_what_applies();
    bind_way_out("m_game_over_reset_button", [] { game_over_controller::ask_and_reset_game(); });
    bind_way_out("m_dev_reset_button", [] { logic::current().on_reset_on_stuck(); });
    bind_way_out("m_cheats_button", [] {
        if (const auto& open = developer_windows::instance().open_cheats)
            open();
    });
    bind_way_out("m_earn_button", [] { engine::start(promotion_actions::open()); });

    co_await appear();
    co_await wait_for_close(m_close_button, m_backdrop);
    co_await disappear();
    co_await ads::instance().watch_interstitial_if_needed_and_wait("close-window");
}

// The handlers keep a reference to the value, so it must outlive the subscriptions; pass a member
// of the system data, not a local.
void settings_controller::bind_switch(std::string_view name, toggle_variable& value) {
    const engine::toggle face = bind(name);
    value.subscribe(m_subscriptions, [face](bool on) { face.set_on(on); });
    // The tap changes the value and not the face, which follows through the subscription above; a
    // change made elsewhere therefore moves the switch too.
    on_click(face, [&value] {
        value.toggle();
        application::system().save();
    });
}

void settings_controller::bind_links() {
    on_click(bind("m_rate"),
             [] { open_link_or_explain(application::get_store_write_review_url(), "LINK_UNSET_STORE"); });
    on_click(bind("m_support"), [] { open_link_or_explain(application::get_mailus_url(), "LINK_UNSET_SUPPORT"); });
    on_click(bind("m_language_button"), [] { engine::start(window<language_controller>()->show_and_wait()); });

    on_click(bind("m_copy_id_button"), [this] {
        platform::device::copy_to_clipboard(user_id::instance().m_value);
        // Stays visible until show_what_applies hides it at the next showing.
        m_copied.set_active(true);
    });
}

bool settings_controller::prepare(int part) {
    if (part == 0)
        show_what_applies();
    // There is a single part of work, so any later part reports that nothing was done.
    return part == 0;
}

// The way outs and the id row set the popup's height: drawn unseen with all of them, it would be laid out and drawn
// afresh at its showing.
void settings_controller::show_what_applies() {
    bind("m_game_over_reset_button").set_active(application::world().is_game_over);
    bind("m_dev_reset_button").set_active(config::current().developer_build_show_reset);
    bind("m_cheats_button").set_active(config::current().developer_build);
    bind("m_earn_button")
        .set_active(cross_promo::is_vorrinth_cross_promo_available() || cross_promo::are_okx_tasks_available());
    m_copied.set_active(false);
    m_user_id.set_text(user_id::instance().m_value);
    bind("m_id_row").set_active(user_id::instance().is_ready());
}

// The action is called without a test for emptiness, so it has to be callable; an optional one,
// such as the cheats window, does its own test inside.
void settings_controller::bind_way_out(std::string_view name, std::function<void()> action) {
    on_click(bind(name), [this, action = std::move(action)] {
        // Pausing comes first, so that another tap during the closing does not start a second
        // action. The action then runs without waiting for the popup to disappear.
        m_subscriptions.pause();
        close();
        action();
    });
}

engine::task<> language_controller::show_and_wait() {
    const auto turn = co_await take_turn();
    // The list is emptied as the old rows are destroyed, because make_next_item counts its rows to
    // find the next language. Fresh rows also mark the language that is current now.
    for (const engine::node& item : std::exchange(m_items, {}))
        item.destroy();
    // Read in the background soon after the start, or here if this comes first.
    if (application::instance().s_preloaded_language_names.empty())
        application::instance().preload_language_names();
    // One row is made at once and one in each later step, until make_next_item returns false.
    m_making.make(1, 1, [this] { return make_next_item(); });
    co_await appear();
    co_await wait_for_close(m_close_button, m_backdrop);
    co_await disappear();
}

bool language_controller::make_next_item() {
    const auto& names = application::instance().s_preloaded_language_names;
    if (m_items.size() >= names.size())
        return false;
    // With 3 rows made, the next is the language at index 3, so rows and names must keep the same
    // order.
    const auto& [language, name] = names[m_items.size()];
    const engine::node item = m_items.emplace_back(m_language_button_template.clone());
    item.set_name(localization::name_of(language));
    item.set("current", language == application::system().language.data());
    engine::label(item).set_text(name);
    // The handler holds its own copy of the language and does not depend on the list of names.
    button_extensions::on_click(item, m_subscriptions, [this, chosen = language] {
        application::system().language.set(chosen);
        // The choice is saved before the popup is closed, so it does not wait for the end of the
        // window.
        application::system().save();
        close();
    });
    return true;
}

} // namespace orvanta

/*
 * Wires a popup of buttons, each of which starts another window or action and mostly hides the
 * popup as well. show() renews the handlers, decides which optional buttons are visible and then
 * lets the popup appear. Most entries go through bind_entry, which runs the action and the hiding
 * side by side; the time button waits for the hiding first.
 */
#include "screens/meta/menu_controller.h"

#include "app/config/config.h"
#include "app/save/application.h"
#include "foundation/localization/localization.h"
#include "foundation/reactive/button_extensions.h"
#include "foundation/ui/controllers_holder.h"
#include "foundation/ui/dialogs.h"
#include "screens/main/dark_energy_controller.h"
#include "screens/main/game_over_controller.h"
#include "screens/main/managers_controller.h"
#include "screens/main/upgrades_controller.h"
#include "screens/meta/achievements_controller.h"
#include "screens/meta/developer_windows.h"
#include "screens/meta/settings_controller.h"
#include "services/ui/small_popups.h"

namespace orvanta {

engine::task<> menu_controller::show() {
    // show() subscribes afresh each time, so the handlers of the last showing must go first, or
    // one tap would run them twice.
    m_subscriptions.cancel();
    for (const char* name : {"m_close", "m_worlds_button", "m_shop_button"})
        bind_entry(name);
    m_background->subscribe(m_subscriptions, [this] { engine::start(hide()); });
    bind_entry("m_about_music_button", [] { engine::start(window<about_music_controller>()->show()); });
    bind_entry("m_managers_button", [] { engine::start(window<managers_controller>()->show()); });
    bind_entry("m_upgrades_button", [] { engine::start(window<upgrades_controller>()->show()); });
    bind_entry("m_energy_levels_button", [] { engine::start(window<achievements_controller>()->show()); });
    bind_entry("m_settings_button", [] { engine::start(window<settings_controller>()->show_and_wait()); });
    bind_entry("m_log_button", [] {
        // Calling an empty std::function throws, hence the test; the menu closes either way.
        if (const auto& open = developer_windows::instance().open_log)
            open();
    });
    bind_entry("m_game_over_reset_button", [] { game_over_controller::ask_and_reset_game(); });
    bind_entry("m_test_button", [] {
        engine::start(window<common_congrats>()->show_and_wait(localization::localize("MORE_WORLDS_SOON")));
    });
    on_click(bind("m_time_button"), [this] { engine::start(hide_and_show_dark_energy()); });
    for (const int world : {0, 1, 2})
        button_extensions::on_click(bind("m_world_button_" + std::to_string(world)), m_subscriptions,
                                    [world] { engine::start(application::instance().change_world(world, true)); });

    // Read at each showing, so a game that has ended since the last one now offers its reset.
    bind("m_about_music_button").set_active(config::current().show_about_music_dialog);
    bind("m_game_over_reset_button").set_active(application::world().is_game_over);
    bind("m_log_button").set_active(application::instance().m_is_developer && config::current().show_log);
    co_await appear();
}

engine::task<> menu_controller::hide_and_show_dark_energy() {
    // The next window starts only after the menu has gone, unlike the entries of bind_entry, which
    // do not wait.
    co_await hide();
    co_await window<dark_energy_controller>()->show();
}

// With the default empty action, the entry does nothing but close the menu.
void menu_controller::bind_entry(std::string_view name, std::function<void()> action) {
    on_click(bind(name), [this, action = std::move(action)] {
        if (action)
            action();
        engine::start(hide());
    });
}

} // namespace orvanta

/*
 * Fills the table of callbacks through which the economy reaches the main screen, and empties it
 * when that screen is destroyed. With no screen alive, the questions answer "focused" and "free",
 * and the requests for the screen's own windows do nothing. Windows are started and not awaited,
 * so the caller goes on at once.
 */
#include "screens/main/disasters_controller.h"

#include "economy/screen.h"
#include "foundation/ui/controllers_holder.h"
#include "screens/main/game_over_controller.h"
#include "screens/meta/unlock_notification.h"

namespace orvanta {
namespace {

engine::task<> show_investors_offer_when_free(engine::ref<disasters_controller> screen) {
    co_await engine::wait_until(economy_screen::is_free);
    co_await screen->show_unasked_investors_offer();
}

} // namespace

// Each entry asks for the screen of the moment, so that a screen that has died answers as none would.
void disasters_controller::fill_economy_screen() {
    economy_screen::screen() = {
        .owner = this,
        .has_focus =
            [] {
                const auto screen = instance();
                return !screen || screen->m_has_focus;
            },
        .is_free =
            [] {
                const auto screen = instance();
                return !screen || screen->is_main_screen_only();
            },
        .show_unlock =
            [](int business_index, const std::string& text) {
                // The toast depends on its own instance and not on this screen; without one the
                // unlock passes unshown.
                if (const auto toast = unlock_notification::instance())
                    toast->show(business_index, text);
            },
        .show_game_over =
            [] {
                if (instance())
                    engine::start(window<game_over_controller>()->show_and_wait());
            },
        .show_investors_offer =
            [] {
                if (const auto screen = instance())
                    screen->start(show_investors_offer_when_free(screen));
            },
        .show_permanent_no_ads_pass =
            [] {
                if (const auto screen = instance())
                    engine::start(screen->show_permanent_no_ads_pass_offer_popup_on_main_screen());
            },
    };
}

void disasters_controller::on_destroy() {
    // Another screen may have filled the table before this one is destroyed. The owner test keeps
    // the old screen from wiping the entries of the new one.
    if (economy_screen::screen().owner == this)
        economy_screen::screen() = {};
}

} // namespace orvanta

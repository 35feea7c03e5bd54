#include "economy/screen.h"

#include "app/startup/loading_screen.h"
#include "app/time/network_time.h"
#include "foundation/ui/controllers_holder.h"
#include "screens/main/disasters_controller.h"
#include "screens/main/game_over_controller.h"
#include "screens/meta/unlock_notification.h"
#include "services/ui/reward_receive_controller.h"

namespace orvanta::economy_screen {
namespace {

engine::task<> show_investors_offer_when_free(engine::ref<disasters_controller> screen) {
    co_await engine::wait_until(is_free);
    co_await screen->show_unasked_investors_offer();
}

} // namespace

bool has_focus() {
    const auto screen = disasters_controller::instance();
    return !screen || screen->m_has_focus;
}

bool is_free() {
    const auto screen = disasters_controller::instance();
    return !screen || screen->is_main_screen_only();
}

void show_unlock(int business_index, const std::string& text) {
    if (const auto toast = unlock_notification::instance())
        toast->show(business_index, text);
}

void show_rewards(const reward_collection& rewards, bool interstitial_after, std::function<void()> on_gathered) {
    if (popups2::instance())
        engine::start(window<reward_receive_controller>()->show_and_wait(rewards, interstitial_after, {},
                                                                         std::move(on_gathered)));
    else if (on_gathered)
        on_gathered();
}

void show_game_over() {
    if (disasters_controller::instance())
        engine::start(window<game_over_controller>()->show_and_wait());
}

void show_investors_offer() {
    if (const auto screen = disasters_controller::instance())
        screen->start(show_investors_offer_when_free(screen));
}

void show_permanent_no_ads_pass() {
    if (const auto screen = disasters_controller::instance())
        engine::start(screen->show_permanent_no_ads_pass_offer_popup_on_main_screen());
}

engine::task<> wait_for_connection() {
    if (popups2::instance())
        co_await window<wait_internet_connection>()->show_and_wait_connection();
    else
        co_await engine::wait_until(internet_connection::valid);
}

} // namespace orvanta::economy_screen

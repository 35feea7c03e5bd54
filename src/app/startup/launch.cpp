#include "app/startup/launch.h"

#include "app/startup/game_entry.h"
#include "app/startup/loading_screen.h"
#include "app/startup/startup_screen.h"
#include "economy/screen.h"
#include "engine/per_run.h"
#include "engine/runtime.h"
#include "engine/scenes.h"
#include "events/big/big_events_economy.h"
#include "events/core/core_events_economy.h"
#include "foundation/ui/controllers_holder.h"
#include "online/achievements.h"
#include "online/social_economy.h"
#include "platform/preferences.h"
#include "platform/session.h"
#include "screens/main/game_scene.h"
#include "services/ads/ads_economy.h"
#include "services/measurement/economy_reports.h"
#include "shop/smart_offers/smart_offers_economy.h"

namespace orvanta {
namespace {

/// A player whose saves are failing must know before they close the game.
void warn_while_saving_fails() {
    engine::on_commit().add([shared = std::make_shared<engine::node>()] {
        engine::node& banner = *shared;
        const bool failing = !platform::preferences().write_error().empty();
        if (failing && !banner)
            banner = engine::instantiate("ui/startup/save_warning", engine::scenes::lasting_root());
        banner.set_active(failing);
    });
}

engine::task<> show_connection_window() {
    co_await window<wait_internet_connection>()->show_and_wait_connection();
}

} // namespace

void wire_features() {
    struct wiring {
        subscriptions set;
        bool done = false;
    };
    wiring& wired = engine::per_run<wiring>();
    if (std::exchange(wired.done, true))
        return;
    // For one fact the listeners hear it in this order.
    achievements::listen_to_economy(wired.set);
    measurement::listen_to_economy(wired.set);
    social::listen_to_economy(wired.set);
    smart_offers::listen_to_economy(wired.set);
    big_events::listen_to_economy(wired.set);
    core_events::listen_to_economy(wired.set);
    ad_service::listen_to_economy(wired.set);
    economy_screen::connection_window() = show_connection_window;
}

void launch(const platform::options& options) {
    platform::open_session(options);
    wire_features();
    warn_while_saving_fails();
    engine::scenes::define("boot", "ui/startup/boot_scene",
                           [](const engine::node& root) { root.child("m_screen").add<startup_screen>(); });
    engine::scenes::define("loading", "ui/startup/loading_scene",
                           [](const engine::node& root) { root.child("m_screen").add<loading_screen>(); });
    engine::scenes::define("game", game_scene::c_template, [](const engine::node& root) {
        main::create_once();
        game_scene::populate(root);
    });
    engine::scenes::load("boot");
}

} // namespace orvanta

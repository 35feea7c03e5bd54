/*
 * Takes the program from its options to its first scene: opens the session, sets up the developer
 * windows and the save warning, then defines three scenes by name and loads `boot`. The
 * definitions come before the load, which refers to its scene by name alone.
 */
#include "app/startup/launch.h"

#include "app/startup/game_entry.h"
#include "app/startup/loading_screen.h"
#include "app/startup/startup_screen.h"
#include "devtools/developer_windows.h"
#include "engine/runtime.h"
#include "engine/scenes.h"
#include "platform/preferences.h"
#include "platform/session.h"
#include "screens/main/game_scene.h"

namespace orvanta {
namespace {

/// A player whose saves are failing must know before they close the game.
void warn_while_saving_fails() {
    // The handler outlives this function, so it owns the banner's node. The banner is made at the
    // first failure, then hidden or shown again at later commits as the write error clears or
    // returns.
    engine::on_commit().add([shared = std::make_shared<engine::node>()] {
        engine::node& banner = *shared;
        const bool failing = !platform::preferences().write_error().empty();
        if (failing && !banner)
            banner = engine::instantiate("ui/startup/save_warning", engine::scenes::lasting_root());
        banner.set_active(failing);
    });
}

} // namespace

void launch(const platform::options& options) {
    platform::open_session(options);
    devtools::fill_in_developer_windows();
    warn_while_saving_fails();
    engine::scenes::define("boot", "ui/startup/boot_scene",
                           [](const engine::node& root) { root.child("m_screen").add<startup_screen>(); });
    engine::scenes::define("loading", "ui/startup/loading_scene",
                           [](const engine::node& root) { root.child("m_screen").add<loading_screen>(); });
    engine::scenes::define("game", game_scene::c_template, [](const engine::node& root) {
        // Created inside the builder, not at launch, and before `populate` fills the scene.
        main::create_once();
        game_scene::populate(root);
    });
    engine::scenes::load("boot");
}

} // namespace orvanta

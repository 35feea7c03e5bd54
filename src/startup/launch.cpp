/*
 * Brings the program up: it opens the platform session, connects the layers, defines the three
 * scenes and loads the first. Each definition pairs a template with a function that adds the
 * scene's components, so the names must be defined before a load asks for them.
 */
#include "startup/launch.h"

#include "engine/runtime.h"
#include "engine/scenes.h"
#include "platform/preferences.h"
#include "platform/session.h"
#include "screens/main/game_scene.h"
#include "startup/game_entry.h"
#include "startup/loading_screen.h"
#include "startup/startup_screen.h"
#include "startup/wiring.h"

namespace orvanta {
namespace {

/// A player whose saves are failing must know before they close the game.
void warn_while_saving_fails() {
    // The shared pointer keeps the node between commits. The first failure makes the banner; later
    // commits show or hide that same one, so it goes away when the write error clears.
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
    connect_layers();
    warn_while_saving_fails();
    engine::scenes::define("boot", "ui/startup/boot_scene",
                           [](const engine::node& root) { root.child("m_screen").add<startup_screen>(); });
    engine::scenes::define("loading", "ui/startup/loading_scene",
                           [](const engine::node& root) { root.child("m_screen").add<loading_screen>(); });
    engine::scenes::define("game", game_scene::c_template, [](const engine::node& root) {
        // Runs for every load of the game scene, also after a change of world, so create_once has
        // to bear repeated calls.
        main::create_once();
        game_scene::populate(root);
    });
    engine::scenes::load("boot");
    // Behind the boot scene, which is compiled first.
    game_scene::compile_ahead();
    engine::start(hurry_while_starting());
}

} // namespace orvanta

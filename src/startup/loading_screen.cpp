/*
 * Keeps one cover for the run while worlds change: it outlives its own scene, shows the
 * destination, loads the game scene and goes when hide is called.
 */
#include "startup/loading_screen.h"

#include "economy/world_tables.h"
#include "engine/per_run.h"
#include "engine/scenes.h"
#include "foundation/util/debug.h"

#include <fmt/format.h>

namespace orvanta {

engine::ref<loading_screen> loading_screen::instance() {
    return engine::per_run<engine::ref<loading_screen>>();
}

void loading_screen::on_create() {
    // The slot already points to the new screen when an earlier one is destroyed, so instance()
    // does not return the old one.
    if (const auto earlier = std::exchange(engine::per_run<engine::ref<loading_screen>>(), this))
        earlier->self().destroy();
    self().keep_across_scenes();
}

void loading_screen::show_destination(int world_index) const {
    self().set("background", data_helper::world_picture(world_index, "background"));
    // World 2 gives the key WORLD_NAME_2.
    self().set("nameKey", fmt::format("WORLD_NAME_{}", world_index));
    self().set("preview", data_helper::world_picture(world_index, "preview"));
}

engine::task<> loading_screen::load_game() {
    const auto loading = engine::scenes::load("game");
    co_await engine::wait_until([&] { return loading->is_done; });
}

void loading_screen::hide() {
    // Emptied before the node goes, so a later hide_covers finds no screen and does nothing.
    engine::per_run<engine::ref<loading_screen>>() = nullptr;
    self().destroy();
    debug::log("loading_screen HIDDEN");
}

void intro_video_controller::show() const {
    set_active(true);
    self().set_as_last_sibling();
}

} // namespace orvanta

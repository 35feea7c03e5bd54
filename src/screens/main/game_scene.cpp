/*
 * Assembles the scene of a world and names the templates to compile before it is made.
 */
#include "screens/main/game_scene.h"

#include "engine/scenes.h"
#include "foundation/ui/controllers_holder.h"
#include "screens/main/after_offline_controller.h"
#include "screens/main/disaster_item_controller.h"
#include "screens/main/disasters_controller.h"
#include "screens/meta/hud.h"
#include "screens/meta/side_buttons_manager.h"
#include "screens/meta/tutorial/tutorial.h"
#include "screens/meta/unlock_notification.h"
#include "shop/window/permanent_no_ads_pass.h"

namespace orvanta {

void game_scene::populate(const engine::node& root) {
    // The holder of the windows goes on before the main screen, whose methods open windows.
    root.add<popups2>();
    root.add<disasters_controller>();
    hud::populate(root);
}

void game_scene::compile_ahead() {
    // A new template made in the first frames belongs here, at its place in the order, or its
    // compilation can fall into the frame that makes it.
    engine::scenes::compile_ahead({c_template, hud::c_indicators_template, side_buttons_manager::c_template,
                                   unlock_notification::c_template, tutorial::c_template,
                                   disaster_item_controller::c_template, after_offline_controller::c_template,
                                   permanent_no_ads_pass_popup_bottom_controller::c_template});
}

} // namespace orvanta

/*
 * Fills the holders of an existing scene with the widgets around the main screen. The currency
 * indicators come from one template and get a controller each, while the profile button is a scene
 * node that only gains one.
 */
#include "screens/meta/hud.h"

#include "screens/meta/avatar_widgets.h"
#include "screens/meta/side_buttons_manager.h"
#include "screens/meta/tutorial/tutorial.h"
#include "screens/meta/unlock_notification.h"
#include "shop/value_widgets.h"

namespace orvanta {

void hud::populate(const engine::node& scene) {
    using currency = resource_indicator_controller::type;
    const engine::node indicators = engine::instantiate(c_indicators_template, scene.child("m_indicators_holder"));
    indicators.child("m_gold_indicator").add<resource_indicator_controller>(currency::gold);
    indicators.child("m_cryptocoin_indicator").add<resource_indicator_controller>(currency::cryptocoin);
    indicators.child("m_megatoken_indicator").add<resource_indicator_controller>(currency::megatoken);
    scene.child("m_profile_button").add<player_avatar_controller>();

    // Each of these three has a template of its own and is spawned under its own holder, not added
    // to a node already there.
    engine::spawn<side_buttons_manager>(side_buttons_manager::c_template, scene.child("m_side_buttons"));
    engine::spawn<unlock_notification>(unlock_notification::c_template, scene.child("m_toast_layer"));
    engine::spawn<tutorial>(tutorial::c_template, scene.child("m_tutorial_layer"));
}

} // namespace orvanta

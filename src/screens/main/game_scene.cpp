#include "screens/main/game_scene.h"

#include "foundation/ui/controllers_holder.h"
#include "screens/main/disasters_controller.h"

namespace orvanta {

void game_scene::populate(const engine::node& root) {
    root.add<popups2>();
    root.add<disasters_controller>();
    // LATER(hud): the indicators in "m_indicators_holder", "m_side_buttons" and the tutorial in "m_tutorial_layer"
}

} // namespace orvanta

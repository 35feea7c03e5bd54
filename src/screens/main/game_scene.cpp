#include "screens/main/game_scene.h"

#include "foundation/ui/controllers_holder.h"
#include "screens/main/disasters_controller.h"
#include "screens/meta/hud.h"

namespace orvanta {

void game_scene::populate(const engine::node& root) {
    root.add<popups2>();
    root.add<disasters_controller>();
    hud::populate(root);
}

} // namespace orvanta

/*
 * Plays the press and release animations of a touch area and passes its clicks on.
 */
#include "screens/main/main_widgets.h"

#include "engine/animator.h"
#include "foundation/reactive/button_extensions.h"

namespace orvanta {

button_controller::button_controller() {
    engine::button(self()).on_pointer().add([face = engine::animator(self())](const engine::pointer_event& event) {
        using phase = engine::pointer_event::phase;
        // Moves are ignored, as they would restart the animation under a resting finger; phases
        // other than down play "up".
        if (event.what != phase::move)
            face.play_resource(event.what == phase::down ? "animations/button/down" : "animations/button/up");
    });
}

void button_controller::subscribe(subscriptions& set, std::function<void()> action) const {
    button_extensions::on_click(self(), set, std::move(action));
}

} // namespace orvanta

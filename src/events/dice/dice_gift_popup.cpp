/*
 * Activating the popup starts its animation and sound through `on_enable`, so `open_and_wait` only
 * sets the picture, shows the box, waits and hides it.
 */
#include "events/dice/dice_gift_popup.h"

#include "engine/animator.h"
#include "foundation/sound/sounder2.h"

namespace orvanta::dice {

void dice_gift_popup::on_enable() {
    engine::animator(self()).play("Open");
    sounder2::instance().play(m_gift_sound);
}

engine::task<> dice_gift_popup::open_and_wait(std::string_view prize_icon) {
    // Set before the box is shown, so that it does not open with an earlier prize.
    m_prize.set_source(prize_icon);
    set_active(true);
    co_await engine::wait_seconds(c_open_animation_time);
    set_active(false);
}

} // namespace orvanta::dice

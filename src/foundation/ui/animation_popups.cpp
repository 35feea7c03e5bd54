/*
 * One showing takes its turn and resets the progress before appearing, so no old progress is seen.
 */
#include "foundation/ui/animation_popups.h"

namespace orvanta {

engine::task<> animation_popup::show_and_wait() {
    const auto turn = co_await take_turn();
    self().set("progress", 0.0);
    co_await appear();
    sounder2::instance().play(m_sound);
    co_await m_animator.play_and_wait(m_clip_name);
    co_await disappear();
}

} // namespace orvanta

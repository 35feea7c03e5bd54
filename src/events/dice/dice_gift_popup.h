#pragma once

#include "engine/audio.h"
#include "engine/task.h"
#include "engine/widgets.h"
#include "foundation/ui/base_controller.h"

#include <string_view>

namespace orvanta::dice {

/// The gift box of a gift tile, opening in front of the board before the generic reward popup lists what it held.
/// Each showing plays the opening ("Open" on its template) and the gift's sound; the window hides it after
/// `c_open_animation_time`, or lets `open_and_wait` do both.
class dice_gift_popup : public base_controller {
public:
    static constexpr float c_open_animation_time = 1.7f;

    /// Shows the box with the picture of what it holds, waits while it opens and hides it again.
    engine::task<> open_and_wait(std::string_view prize_icon);

private:
    void on_enable() override;

    const engine::audio_clip m_gift_sound{"sound/dice_gift"};
    engine::image m_prize = bind("m_prize");
};

} // namespace orvanta::dice

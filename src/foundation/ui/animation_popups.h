/*
 * A shared base keeps a clip name and a sound, and each struct derived from it passes its own pair
 * to the protected constructor. The inherited show_and_wait() plays that pair, so the structs
 * differ in data alone and hold no control flow.
 */
#pragma once

#include "engine/animator.h"
#include "foundation/sound/sounder2.h"
#include "foundation/ui/window_controller.h"

/// The short films that play over the whole screen while the economy jumps.
namespace orvanta {

class animation_popup : public window_controller {
public:
    engine::task<> show_and_wait();

protected:
    // The name is kept as a bare pointer, so its text must outlive the popup, as the string
    // literals passed below do.
    animation_popup(const char* clip_name, const sounder2::clip& sound) : m_clip_name(clip_name), m_sound(sound) {}

private:
    const char* m_clip_name;
    sounder2::clip m_sound;
    engine::animator m_animator = self();
};

struct time_travel_animation : animation_popup {
    // Code that builds windows, such as controllers_holder, reads this member by name from the
    // class.
    static constexpr auto c_template = "ui/windows/time_travel_animation";
    time_travel_animation() : animation_popup("InvestorsAnim", sounder2::instance().m_time_travel) {}
};

struct time_warp_animation : animation_popup {
    static constexpr auto c_template = "ui/windows/time_warp_animation";
    time_warp_animation() : animation_popup("TimeWrapEff", sounder2::instance().m_warp) {}
};

struct create_power_crystals_animation : animation_popup {
    static constexpr auto c_template = "ui/windows/create_power_crystals_animation";
    create_power_crystals_animation() : animation_popup("Exchange", sounder2::instance().m_cryptocoin) {}
};

struct create_reality_crystals_animation : animation_popup {
    static constexpr auto c_template = "ui/windows/create_reality_crystals_animation";
    create_reality_crystals_animation() : animation_popup("Megatoken", sounder2::instance().m_megotoken) {}
};

} // namespace orvanta

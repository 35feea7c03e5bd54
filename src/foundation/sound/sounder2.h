#pragma once

#include "foundation/sound/sound_manager.h"

namespace orvanta {

/// Plays the game's effects and the music of the worlds. It lives for the whole run.
class sounder2 : public sound_manager {
public:
    static sounder2& instance();

    void play_upgrade_button_click() { play(m_upgrade_button); }
    void play_villain_upgrade_button_click() { play(m_villain_button); }

    const clip m_annihilate{"sound/annihilate"};
    const clip m_activate_disaster{"sound/activate_disaster"};
    const clip m_upgrade_business{"sound/upgrade_business"};
    const clip m_warp{"sound/warp"};
    const clip m_time_travel{"sound/time_travel"};
    const clip m_upgrade_button{"sound/upgrade_button"};
    const clip m_villain_button{"sound/villain_button"};
    const clip m_cryptocoin{"sound/cryptocoin"};
    const clip m_megotoken{"sound/megotoken"};
};

} // namespace orvanta

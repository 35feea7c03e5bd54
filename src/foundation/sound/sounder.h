#pragma once

#include "foundation/sound/sound_manager.h"

namespace orvanta {

/// The older manager, which the self-closing popups still use. It lives for the whole run.
class sounder : public sound_manager {
public:
    static sounder& instance();

    void play_popup_show() { play(m_popup_ribbon_show); }
    void play_popup_ribbon_show() { play(m_popup_ribbon_show); }

    const clip m_popup_ribbon_show{"sound/popup_ribbon_show"};
    const clip m_main_theme{"worlds/0/music"};
    const clip m_western_theme{"worlds/12/music"};
    const clip m_robbery_theme{"worlds/13/music"};
    const clip m_castle_theme{"worlds/11/music"};
    const clip m_cyber_robbery_theme{"worlds/10/music"};

private:
    void on_start() override;
};

/// Says what a node sounds like, for whoever plays it.
struct audio_clip_controller : engine::component {
    bool m_loop = false;
    sounder::group_name m_sound_group = sounder::group_name::default_group;
    engine::audio_clip m_clip;
};

} // namespace orvanta

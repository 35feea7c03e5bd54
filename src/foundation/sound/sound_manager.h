#pragma once

#include "engine/audio.h"
#include "engine/component.h"

#include <functional>
#include <list>
#include <memory>
#include <vector>

namespace orvanta {

/// The player's two switches, which the game fills in at its start. While it is empty, both are on.
struct sound_switches {
    static sound_switches& instance();

    bool (*sounds)() = nullptr;
    bool (*music)() = nullptr;
};

/// What the two sound managers share: a voice for each sound that is playing, under the player's two switches.
class sound_manager : public engine::component {
public:
    using clip = engine::audio_clip;
    enum class group_name { card_and_movie_scene_group, game_scene_group, default_group };

    /// An effect is not started while sounds are off. Music always is, silently, so that it can be switched on.
    void play(const clip& sound, bool loop = false, group_name group = group_name::default_group);
    void stop(const clip& sound);
    void stop_all() { m_sources.clear(); }
    bool is_playing(const clip& sound) const;
    /// That of the first voice that holds the clip; 0 when there is none.
    float volume_of(const clip& sound) const;

    /// Lowers the music for that long, then brings it back; an effect as long as a win's does so by itself.
    void duck_music(double seconds);
    void register_as_music(const clip& sound);
    bool is_music(const clip& sound) const;
    bool is_allowed(const clip& sound) const;
    void enable_music(bool value);

    // For the time of an ad.
    void mute();
    void unmute();

    void toggle(group_name group, bool value);
    void toggle(const clip& sound, bool value);
    void update_volumes();

    /// The click of nearly every button, in either manager.
    void play_button_click() { play(m_button_click); }

    const clip m_button_click{"sound/button_click"};

private:
    struct audio_source {
        group_name m_group = group_name::default_group;
        engine::audio_source m_source;
        float m_local_volume = 1;
    };

    void on_update() override;
    const audio_source* find(const clip& sound) const;
    void toggle_where(const std::function<bool(const audio_source&)>& applies, bool value);

    float volume_for(const audio_source& voice) const;
    void follow_ducking();

    std::list<audio_source> m_sources;
    std::vector<clip> m_musics;
    float m_global_volume = 1;
    double m_ducked_until = 0;
    /// Of the music, under the effects that duck it.
    float m_music_level = 1;
};

/// For a voice that a screen owns itself. The caller checks the player's sounds switch.
namespace AudioSourceExtension {

void play_clip(engine::audio_source& source, const engine::audio_clip& clip);
/// Calls `on_finished` when a clip that is not looped has ended, unless the returned flow is stopped before.
engine::flow play_clip(const std::shared_ptr<engine::audio_source>& source, const engine::audio_clip& clip, bool looped,
                       std::function<void()> on_finished = {});

} // namespace AudioSourceExtension
} // namespace orvanta

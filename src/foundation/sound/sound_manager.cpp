/*
 * Plays clips as a list of voices and sets their volumes from the player's switches, muting,
 * toggled groups and ducking. `play` adds a voice and may duck the music; each update drops the
 * voices that no longer play and then moves the music level towards its target. What counts as
 * music is decided by a list of registered clips, which picks the switch a clip obeys and whether
 * ducking touches it.
 */
#include "foundation/sound/sound_manager.h"

#include "engine/clock.h"
#include "engine/per_run.h"
#include "engine/scenes.h"
#include "foundation/sound/sounder.h"
#include "foundation/sound/sounder2.h"

#include <algorithm>

namespace orvanta {
namespace {

template <class Manager>
Manager& lasting_manager(std::string_view name) {
    // The slot keeps the manager for the run: the first call makes its node under the lasting
    // root, and later calls find it there.
    auto& manager = engine::per_run<engine::ref<Manager>>();
    if (!manager)
        manager = engine::make_node(name, engine::scenes::lasting_root()).add<Manager>();
    return *manager;
}

// Polls the source without owning it. If its owner lets it go, the wait ends and `on_finished` is
// not called.
engine::task<> notify_at_end(std::weak_ptr<engine::audio_source> source, std::function<void()> on_finished) {
    co_await engine::wait_while([&] { return !source.expired() && source.lock()->is_playing(); });
    if (!source.expired())
        on_finished();
}

// Effects at least this long are a win's or a payout's, and the music makes way for them.
constexpr double c_ducking_length = 0.5;
// About 6 dB lower.
constexpr float c_ducked_level = 0.5f;
// How fast the music goes down and comes back, in level each second.
constexpr float c_duck_speed = 12;
constexpr float c_return_speed = 2;

} // namespace

sound_switches& sound_switches::instance() {
    return engine::per_run<sound_switches>();
}

sounder2& sounder2::instance() {
    return lasting_manager<sounder2>("sounder2");
}

sounder& sounder::instance() {
    return lasting_manager<sounder>("sounder");
}

void sounder::on_start() {
    // Until this has run, the themes count as effects: not started while sounds are off, and not
    // ducked.
    for (const clip& theme : {m_main_theme, m_western_theme, m_robbery_theme, m_castle_theme, m_cyber_robbery_theme})
        register_as_music(theme);
}

void sound_manager::play(const clip& sound, bool loop, group_name group) {
    if (!is_music(sound) && !is_allowed(sound))
        return;
    audio_source& voice = m_sources.emplace_back();
    voice.m_group = group;
    voice.m_source.set_clip(sound);
    voice.m_source.set_loop(loop);
    voice.m_source.set_volume(is_allowed(sound) ? volume_for(voice) : 0);
    voice.m_source.play();
    // An effect of exactly 0.5 s ducks too. A looped one ducks for a single length of its clip,
    // not for as long as it repeats.
    if (!is_music(sound) && sound.length() >= c_ducking_length)
        duck_music(sound.length());
}

void sound_manager::duck_music(double seconds) {
    // The later end wins: with 2 s of ducking left, an effect of 1 s changes nothing, while one of
    // 3 s extends it to 3 s from now.
    m_ducked_until = std::max(m_ducked_until, engine::clock::time() + seconds);
}

// Leaves the player's switches out, so a caller has to check them itself, or a clip that is
// switched off would be heard.
float sound_manager::volume_for(const audio_source& voice) const {
    return m_global_volume * voice.m_local_volume * (is_music(voice.m_source.clip()) ? m_music_level : 1);
}

void sound_manager::follow_ducking() {
    const bool ducked = engine::clock::time() < m_ducked_until;
    const float wanted = ducked ? c_ducked_level : 1;
    if (m_music_level == wanted)
        return;
    // From 1 down to 0.5 at 12 a second takes about 0.04 s, and back up at 2 a second 0.25 s.
    // `max` and `min` land the level exactly on the target, which lets the comparison above end
    // the work.
    const float step = engine::clock::delta() * (ducked ? c_duck_speed : c_return_speed);
    m_music_level = ducked ? std::max(wanted, m_music_level - step) : std::min(wanted, m_music_level + step);
    for (audio_source& voice : m_sources)
        if (is_music(voice.m_source.clip()) && is_allowed(voice.m_source.clip()))
            voice.m_source.set_volume(volume_for(voice));
}

void sound_manager::stop(const clip& sound) {
    // Stops every voice that holds the clip, but leaves them in the list; `on_update` drops those
    // that no longer play.
    for (audio_source& voice : m_sources)
        if (voice.m_source.clip() == sound)
            voice.m_source.stop();
}

const sound_manager::audio_source* sound_manager::find(const clip& sound) const {
    const auto found =
        std::ranges::find_if(m_sources, [&](const audio_source& voice) { return voice.m_source.clip() == sound; });
    // The pointer holds until that voice is removed, since a list does not move its elements when
    // others come or go.
    return found == m_sources.end() ? nullptr : &*found;
}

bool sound_manager::is_playing(const clip& sound) const {
    const audio_source* voice = find(sound);
    return voice && voice->m_source.is_playing();
}

float sound_manager::volume_of(const clip& sound) const {
    const audio_source* voice = find(sound);
    return voice ? voice->m_source.volume() : 0;
}

void sound_manager::register_as_music(const clip& sound) {
    if (!is_music(sound))
        m_musics.push_back(sound);
}

bool sound_manager::is_music(const clip& sound) const {
    return std::ranges::find(m_musics, sound) != m_musics.end();
}

bool sound_manager::is_allowed(const clip& sound) const {
    const sound_switches& switches = sound_switches::instance();
    // The switch is asked again at each call. A voice that is already playing keeps its volume
    // until something sets it anew, as `enable_music` does.
    const auto is_on = is_music(sound) ? switches.music : switches.sounds;
    return !is_on || is_on();
}

void sound_manager::enable_music(bool value) {
    // Goes by `value` and does not ask the player's switch, while later volume updates do ask it,
    // so the two have to agree.
    for (audio_source& voice : m_sources)
        if (is_music(voice.m_source.clip()))
            voice.m_source.set_volume(value ? volume_for(voice) : 0);
}

void sound_manager::mute() {
    // Voices play on at volume 0, and one that starts meanwhile gets 0 through `volume_for`. Local
    // volumes and the music level are kept, so `unmute` brings back the former mix.
    m_global_volume = 0;
    update_volumes();
}

void sound_manager::unmute() {
    m_global_volume = 1;
    update_volumes();
}

void sound_manager::toggle(group_name group, bool value) {
    toggle_where([group](const audio_source& voice) { return voice.m_group == group; }, value);
}

void sound_manager::toggle(const clip& sound, bool value) {
    toggle_where([&](const audio_source& voice) { return voice.m_source.clip() == sound; }, value);
}

// Changes the voices that exist now; one that starts later begins at local volume 1, whatever its
// group was set to.
void sound_manager::toggle_where(const std::function<bool(const audio_source&)>& applies, bool value) {
    for (audio_source& voice : m_sources)
        if (applies(voice) && is_allowed(voice.m_source.clip()))
            voice.m_local_volume = value ? 1 : 0;
    update_volumes();
}

void sound_manager::update_volumes() {
    for (audio_source& voice : m_sources)
        if (is_allowed(voice.m_source.clip()))
            voice.m_source.set_volume(volume_for(voice));
}

void sound_manager::on_update() {
    m_sources.remove_if([](const audio_source& voice) { return !voice.m_source.is_playing(); });
    follow_ducking();
}

void AudioSourceExtension::play_clip(engine::audio_source& source, const engine::audio_clip& clip) {
    source.set_clip(clip);
    source.set_loop(false);
    source.play();
}

engine::flow AudioSourceExtension::play_clip(const std::shared_ptr<engine::audio_source>& source,
                                             const engine::audio_clip& clip, bool looped,
                                             std::function<void()> on_finished) {
    source->set_clip(clip);
    source->set_loop(looped);
    source->play();
    // A loop has no end to wait for, so its `on_finished` is dropped and the flow is empty. The
    // wait watches the source, not the clip: if another clip is playing on it at the next check,
    // the call comes after that one.
    return looped || !on_finished ? engine::flow() : engine::start(notify_at_end(source, std::move(on_finished)));
}

} // namespace orvanta

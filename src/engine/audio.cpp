#include "engine/audio.h"

#include "engine/clock.h"
#include "engine/frame.h"
#include "engine/log.h"
#include "engine/per_run.h"
#include "engine/resources.h"
#include "engine/runtime.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>
// Only the decoding functions: the file callbacks that the header would define are not used.
#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstring>
#include <future>
#include <map>
#include <memory>
#include <thread>
#include <utility>

namespace engine {
namespace {

constexpr int c_voices = 32;
// A longer clip is streamed: decoding a whole piece of music would stall the frame and take megabytes.
constexpr double c_longest_effect = 10;
constexpr int c_rate = 44100;
constexpr int c_channels = 2;

template <class Number>
Number read_number(std::string_view bytes, std::size_t marker, std::size_t offset) {
    Number value = 0;
    if (marker != std::string_view::npos && marker + offset + sizeof value <= bytes.size())
        std::memcpy(&value, bytes.data() + marker + offset, sizeof value);
    return value;
}

/// The last page of an Ogg file counts all its samples, and the first gives their rate.
double ogg_length(std::string_view bytes) {
    const auto rate = read_number<std::uint32_t>(bytes, bytes.find("\x01vorbis"), 12);
    const auto samples = read_number<std::int64_t>(bytes, bytes.rfind("OggS"), 6);
    return rate > 0 ? static_cast<double>(samples) / rate : 0;
}

// What the game calls of SDL and its mixer.
#define SOUND_FUNCTIONS(X)                                                                                             \
    X(SDL_SetHint)                                                                                                     \
    X(SDL_Init)                                                                                                        \
    X(SDL_GetError)                                                                                                    \
    X(SDL_Quit)                                                                                                        \
    X(SDL_RWFromFile)                                                                                                  \
    X(Mix_OpenAudio)                                                                                                   \
    X(Mix_CloseAudio)                                                                                                  \
    X(Mix_AllocateChannels)                                                                                            \
    X(Mix_LoadWAV_RW)                                                                                                  \
    X(Mix_FreeChunk)                                                                                                   \
    X(Mix_LoadMUS)                                                                                                     \
    X(Mix_FreeMusic)                                                                                                   \
    X(Mix_PlayChannelTimed)                                                                                            \
    X(Mix_PlayMusic)                                                                                                   \
    X(Mix_HaltChannel)                                                                                                 \
    X(Mix_GroupAvailable)                                                                                              \
    X(Mix_Volume)                                                                                                      \
    X(Mix_VolumeMusic)                                                                                                 \
    X(Mix_Pause)                                                                                                       \
    X(Mix_Resume)                                                                                                      \
    X(Mix_PauseMusic)                                                                                                  \
    X(Mix_ResumeMusic)                                                                                                 \
    X(Mix_HookMusic)                                                                                                   \
    X(SDL_MixAudioFormat)                                                                                              \
    X(ov_fopen)                                                                                                        \
    X(ov_info)                                                                                                         \
    X(ov_pcm_total)                                                                                                    \
    X(ov_read)                                                                                                         \
    X(ov_clear)

/// SDL and its mixer bring some forty libraries of their own, whose loading and relocation took a tenth of the start;
/// so the program does not name them, and they are loaded on a thread while the start goes on. The music is decoded
/// with the mixer's own Vorbis library, which comes with it.
struct sound_library {
#define SOUND_FUNCTION(name) decltype(&::name) name = nullptr;
    SOUND_FUNCTIONS(SOUND_FUNCTION)
#undef SOUND_FUNCTION
    std::string fault;
};

/// Once for the process, on whichever thread asks first.
const sound_library& sound() {
    static const sound_library s_library = [] {
        sound_library library;
        void* const handle = dlopen("libSDL2_mixer-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
        if (!handle)
            return sound_library{.fault = dlerror()};
#define SOUND_FUNCTION(name)                                                                                           \
    library.name = reinterpret_cast<decltype(&::name)>(dlsym(handle, #name));                                          \
    if (!library.name)                                                                                                 \
        return sound_library{.fault = "no " #name};
        SOUND_FUNCTIONS(SOUND_FUNCTION)
#undef SOUND_FUNCTION
        return library;
    }();
    return s_library;
}

/// The device, opened on the thread that loads the library; a fault in words, or nothing.
std::string open_device() {
    const sound_library& sdl = sound();
    if (!sdl.fault.empty())
        return sdl.fault;
    sdl.SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (sdl.SDL_Init(SDL_INIT_AUDIO) != 0 || sdl.Mix_OpenAudio(c_rate, AUDIO_S16SYS, c_channels, 1024) != 0)
        return sdl.SDL_GetError();
    sdl.Mix_AllocateChannels(c_voices);
    return {};
}

int to_sdl_volume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

/// The music that plays, decoded once on a thread of its own, a little ahead of the device, into the device's own
/// samples, which the device then takes from memory: decoding took a tenth of the game's work at rest, again each
/// time the music came round. The samples are those the mixer's stream would have made, mixed in at the same volume.
/// Only the one piece that plays is kept, some 8 MB a minute.
class decoded_music {
public:
    /// Nothing if the file is not music at the device's own rate and channels, which the mixer's stream converts.
    static std::unique_ptr<decoded_music> open(const std::string& file, bool loop) {
        auto music = std::unique_ptr<decoded_music>(new decoded_music(loop));
        if (sound().ov_fopen(file.c_str(), &music->m_file) != 0)
            return nullptr;
        const vorbis_info* info = sound().ov_info(&music->m_file, -1);
        const ogg_int64_t frames = sound().ov_pcm_total(&music->m_file, -1);
        if (!info || info->rate != c_rate || info->channels != c_channels || frames <= 0) {
            sound().ov_clear(&music->m_file);
            return nullptr;
        }
        music->m_size = static_cast<std::size_t>(frames) * c_channels;
        music->m_samples.reset(new Sint16[music->m_size]);
        music->m_decoding = std::jthread([music = music.get()](std::stop_token stop) { music->decode(stop); });
        return music;
    }

    ~decoded_music() {
        m_decoding.request_stop();
        if (m_decoding.joinable())
            m_decoding.join();
    }

    std::atomic<int> volume = MIX_MAX_VOLUME;
    std::atomic<bool> held = false;

    /// On the device's thread: mixes the next samples into the device's block, as far as they are decoded yet.
    static void fill(void* self, Uint8* block, int bytes) {
        auto& music = *static_cast<decoded_music*>(self);
        if (music.held)
            return;
        std::size_t wanted = static_cast<std::size_t>(bytes) / sizeof(Sint16);
        while (wanted > 0) {
            const bool finished = music.m_finished.load(std::memory_order_acquire);
            const std::size_t decoded = music.m_decoded.load(std::memory_order_acquire);
            if (finished && music.m_position == decoded && decoded > 0 && music.m_loop)
                music.m_position = 0;
            // What is not decoded yet is a moment of silence rather than a skip.
            const std::size_t ready = std::min(wanted, decoded - music.m_position);
            if (ready == 0)
                return;
            const auto size = static_cast<Uint32>(ready * sizeof(Sint16));
            const auto* samples = reinterpret_cast<const Uint8*>(&music.m_samples[music.m_position]);
            // The music comes first into a silent block, so at full volume mixing it in is copying it, as the
            // mixer's stream does.
            if (const int volume = music.volume; volume == MIX_MAX_VOLUME)
                std::memcpy(block, samples, size);
            else
                sound().SDL_MixAudioFormat(block, samples, AUDIO_S16SYS, size, volume);
            block += size;
            music.m_position += ready;
            wanted -= ready;
        }
    }

private:
    explicit decoded_music(bool loop) : m_loop(loop) {}

    void decode(const std::stop_token& stop) {
        std::size_t decoded = 0;
        while (!stop.stop_requested() && decoded < m_size) {
            constexpr std::size_t c_block = 4096;
            const std::size_t bytes = std::min(c_block, (m_size - decoded) * sizeof(Sint16));
            int section = 0;
            const long read = sound().ov_read(&m_file, reinterpret_cast<char*>(&m_samples[decoded]),
                                              static_cast<int>(bytes), SDL_BYTEORDER == SDL_BIG_ENDIAN, 2, 1, &section);
            // A damaged page ends the music where it is, as it ends the mixer's stream.
            if (read <= 0)
                break;
            decoded += static_cast<std::size_t>(read) / sizeof(Sint16);
            m_decoded.store(decoded, std::memory_order_release);
        }
        sound().ov_clear(&m_file);
        m_finished.store(true, std::memory_order_release);
    }

    const bool m_loop;
    OggVorbis_File m_file{};
    std::size_t m_size = 0;
    std::unique_ptr<Sint16[]> m_samples;
    std::atomic<std::size_t> m_decoded = 0;
    std::atomic<bool> m_finished = false;
    /// Only the device's thread moves it.
    std::size_t m_position = 0;
    std::jthread m_decoding;
};

/// The sound device, with its voices and its one stream. Without a device every call does nothing.
class mixer {
public:
    ~mixer() {
        if (!wait_until_open())
            return;
        stop(m_stream_owner, true);
        sound().Mix_HaltChannel(-1);
        for (const auto& [path, effect] : m_effects)
            sound().Mix_FreeChunk(effect);
        sound().Mix_CloseAudio();
        sound().SDL_Quit();
    }

    void open() { m_opening = std::async(std::launch::async, open_device); }

    void pause(bool paused) {
        m_paused = paused;
        if (!is_open())
            return;
        paused ? sound().Mix_Pause(-1) : sound().Mix_Resume(-1);
        follow_stream();
    }

    double length(const std::string& path) {
        if (!m_lengths.contains(path))
            m_lengths[path] = ogg_length(resources::text(path).value_or(""));
        return m_lengths[path];
    }

    void play(const audio_source* source) {
        const auto file = resources::find(source->clip().path());
        if (!file)
            return;
        const bool stream = source->clip().length() > c_longest_effect;
        // Music waits for the device, which may not yet have been asked for.
        if (!is_open()) {
            if (stream)
                m_stream_waiting = source;
            return;
        }
        if (stream && !m_stream_owner)
            play_stream(source, *file);
        else
            play_effect(source, *file);
    }

    /// The music asked for while the device was opening starts in the frame that finds it open.
    void follow_opening() {
        if (m_opening.valid() && !is_opening() && is_open()) {
            if (const audio_source* waiting = std::exchange(m_stream_waiting, nullptr);
                waiting && waiting->is_playing())
                play(waiting);
            pause(m_paused);
        }
    }

    /// Only what plays has a voice or the stream, and only an open device plays.
    void apply_volume(const audio_source* source) {
        if (source == m_stream_owner) {
            sound().Mix_VolumeMusic(to_sdl_volume(source->volume()));
            follow_stream();
        } else if (const int voice = voice_of(source); voice < c_voices)
            sound().Mix_Volume(voice, to_sdl_volume(source->volume()));
    }

    void stop(const audio_source* source, bool cut_off) {
        if (!source)
            return;
        if (source == m_stream_waiting)
            m_stream_waiting = nullptr;
        if (source == m_stream_owner) {
            // Once the hook is gone the device no longer reads the decoded music.
            if (m_music)
                sound().Mix_HookMusic(nullptr, nullptr);
            m_music.reset();
            sound().Mix_FreeMusic(std::exchange(m_stream, nullptr));
            m_stream_owner = nullptr;
        } else if (const int voice = voice_of(source); voice < c_voices) {
            if (cut_off)
                sound().Mix_HaltChannel(voice);
            m_voice_owners[voice] = nullptr;
        }
    }

private:
    /// The frames go on while the device opens on its thread, which a loaded machine may keep waiting: what plays
    /// before then is not heard, but for the music. Stepped frames wait for it, as tests must not depend on how fast
    /// another thread is.
    bool is_opening() const {
        return m_opening.valid() && !is_stepped() &&
               m_opening.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
    }

    bool is_open() { return !is_opening() && wait_until_open(); }

    bool wait_until_open() {
        if (m_opening.valid()) {
            const std::string fault = m_opening.get();
            m_open = fault.empty();
            if (!m_open)
                log::warning("playing without sound: " + fault);
        }
        return m_open;
    }

    /// Music that cannot be heard is not decoded: it waits where it is until it can be.
    void follow_stream() {
        const bool held = m_paused || !m_stream_owner || to_sdl_volume(m_stream_owner->volume()) == 0;
        if (m_music) {
            m_music->volume = to_sdl_volume(m_stream_owner->volume());
            m_music->held = held;
            return;
        }
        if (std::exchange(m_stream_held, held) != held || held)
            held ? sound().Mix_PauseMusic() : sound().Mix_ResumeMusic();
    }

    int voice_of(const audio_source* source) const {
        return static_cast<int>(std::ranges::find(m_voice_owners, source) - m_voice_owners.begin());
    }

    void play_stream(const audio_source* source, const std::string& file) {
        m_stream_owner = source;
        if ((m_music = decoded_music::open(file, source->loops()))) {
            follow_stream();
            sound().Mix_HookMusic(&decoded_music::fill, m_music.get());
            return;
        }
        m_stream = sound().Mix_LoadMUS(file.c_str());
        apply_volume(source);
        sound().Mix_PlayMusic(m_stream, source->loops() ? -1 : 1);
        // Playing resumes the music.
        m_stream_held = false;
        follow_stream();
    }

    void play_effect(const audio_source* source, const std::string& file) {
        Mix_Chunk*& effect = m_effects[file];
        if (!effect)
            effect = sound().Mix_LoadWAV_RW(sound().SDL_RWFromFile(file.c_str(), "rb"), 1);
        const int voice = sound().Mix_GroupAvailable(-1);
        if (!effect || voice < 0)
            return;
        m_voice_owners[voice] = source;
        apply_volume(source);
        sound().Mix_PlayChannelTimed(voice, effect, source->loops() ? -1 : 0, -1);
    }

    std::future<std::string> m_opening;
    bool m_open = false;
    std::map<std::string, double> m_lengths;
    std::map<std::string, Mix_Chunk*> m_effects;
    std::array<const audio_source*, c_voices> m_voice_owners{};
    Mix_Music* m_stream = nullptr;
    std::unique_ptr<decoded_music> m_music;
    const audio_source* m_stream_owner = nullptr;
    const audio_source* m_stream_waiting = nullptr;
    bool m_paused = false;
    bool m_stream_held = false;
};

} // namespace

void detail::open_audio() {
    per_run<mixer>().open();
}

void detail::follow_audio() {
    per_run<mixer>().follow_opening();
}

void detail::pause_audio(bool paused) {
    per_run<mixer>().pause(paused);
}

double audio_clip::length() const {
    return *this ? per_run<mixer>().length(m_path) : 0;
}

void audio_source::set_clip(audio_clip clip) {
    stop();
    m_clip = std::move(clip);
}

void audio_source::set_volume(float volume) {
    m_volume = volume;
    per_run<mixer>().apply_volume(this);
}

void audio_source::play() {
    stop();
    if (const double length = m_clip.length(); length > 0) {
        m_end_time = m_loop ? INFINITY : clock::real_time() + length;
        per_run<mixer>().play(this);
    }
}

void audio_source::stop() {
    // The device runs a little behind the clock, so an effect that has just ended is left to ring out.
    per_run<mixer>().stop(this, is_playing());
    m_end_time = 0;
}

bool audio_source::is_playing() const {
    return clock::real_time() < m_end_time;
}

} // namespace engine

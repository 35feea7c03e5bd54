#pragma once

#include <string>
#include <string_view>

namespace engine {

/// An Ogg resource, by its path. Two clips of the same path are the same clip.
class audio_clip {
public:
    audio_clip() = default;
    explicit audio_clip(std::string_view path) : m_path(path) {}

    const std::string& path() const { return m_path; }
    /// Seconds.
    double length() const;

    explicit operator bool() const { return !m_path.empty(); }
    bool operator==(const audio_clip&) const = default;

private:
    std::string m_path;
};

/// One voice. Whether it is playing is decided by the clock, so a clip also ends when there is no sound device.
class audio_source {
public:
    audio_source() = default;
    audio_source(const audio_source&) = delete;
    audio_source& operator=(const audio_source&) = delete;
    ~audio_source() { stop(); }

    const audio_clip& clip() const { return m_clip; }
    void set_clip(audio_clip clip);
    bool loops() const { return m_loop; }
    void set_loop(bool loop) { m_loop = loop; }
    float volume() const { return m_volume; }
    void set_volume(float volume);

    void play();
    void stop();
    bool is_playing() const;

private:
    audio_clip m_clip;
    bool m_loop = false;
    float m_volume = 1;
    double m_end_time = 0;
};

} // namespace engine

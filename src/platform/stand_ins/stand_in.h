#pragma once

#include "engine/task.h"
#include "platform/services/service.h"

#include <string>
#include <string_view>

namespace platform {

/// What all stand-ins share: their settings under "stand_ins/NAME", their lines in the journal, and how they answer.
class stand_in {
public:
    explicit stand_in(std::string name) : m_name(std::move(name)) {}

    // Its own settings.
    bool flag(std::string_view setting) const;
    double number(std::string_view setting) const;
    std::string text(std::string_view setting) const;

    /// Writes to the journal; `grouped` go into the object "parameters".
    void record(std::string_view call, parameters values = {}, const parameters& grouped = {}) const;

    /// Waits for the setting "delay", and at least for the next frame. True unless the setting "fail" is on or the
    /// device has no network.
    engine::task<bool> answer() const;

    /// Differs from call to call and from run to run, whatever the game's random seed.
    static std::string new_id(int hex_digits);

private:
    std::string path_of(std::string_view setting) const;

    std::string m_name;
};

} // namespace platform

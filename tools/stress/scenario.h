#pragma once

#include "events/big/big_events_api.h"
#include "playtest/game_driver.h"

#include <cstdint>
#include <stdexcept>
#include <string>

namespace stress {

/// Something that the game got wrong.
struct finding : std::runtime_error {
    using runtime_error::runtime_error;
};

/// A player's save and the features that are switched on for them. Any twelve seeds in a row give every pairing of a
/// new, mid-game, late-game or event save with the built-in, the shipped or the fullest configuration.
class scenario {
public:
    scenario(std::int64_t seed, std::string folder);

    /// Writes the save and the configuration into the folder, which it empties first.
    void prepare();
    std::string describe() const;
    /// Whether the save has left the first lessons behind, with the slot and dice events switched on.
    bool plays_the_big_events() const;
    /// Switches the slot and dice events on in the built-in configuration too, which then plays their built-in tables.
    void switch_on_the_big_events() { m_big_events_on = true; }
    /// Two days into a week in which a round of that event runs.
    void move_into_a_round(orvanta::big_events_api::big_event_type type);

    /// How to start the game on it. Carry the date over from one start to the next.
    platform::options game_options;
    engine::runtime_options engine_options;

private:
    std::int64_t m_seed;
    bool m_big_events_on = false;
};

/// A folder of this process's own, under the temporary one.
std::string make_work_folder();
/// Sends the game's log to a file, so that only the verdict is on the terminal. Sanitizer reports go there as well.
/// No name sends it back to the terminal.
void log_to(const std::string& file);
platform::option number_option(std::string name, std::string help, std::int64_t& value);

/// Throws the faults since the last call.
void require_no_faults();
bool is_world_ready();

} // namespace stress

#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace platform {

/// Why the program cannot start, in one line for the player.
struct start_failure : std::runtime_error {
    using runtime_error::runtime_error;
};

/// What the command line says.
struct options {
    /// Empty for the user's XDG data folder.
    std::string data_dir;
    std::string settings_file;
    std::string remote_config_file;
    bool offline = false;
};

struct option {
    std::string name;
    /// What its value is called in the help; empty for a switch.
    std::string value_name;
    std::string help;
    /// Returns whether the value is good.
    std::function<bool(const std::string& value)> take;
};

/// The whole of a program's `main`: reads the game's options and `extra` ones, then calls `run`. It answers --help
/// itself, and turns a bad option or a `start_failure` into one line and exit status 2.
int run_program(int argc, char** argv, std::vector<option> extra, const std::function<int(const options&)>& run);

} // namespace platform

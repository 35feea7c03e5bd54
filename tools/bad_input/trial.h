#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace bad_input {

/// One whole game on bad input, all chosen by the seed. It makes a good save in the empty `folder`, spoils the save, a
/// legacy file, the remote values, the web service's answers or the clock, starts the game, taps about and starts it
/// again. `tell` hears what was spoilt before the game runs, in case it never returns.
///
/// Returns what went wrong: faults, a game that does not start, a balance out of range, a damaged save thrown away.
std::vector<std::string> run_trial(std::uint64_t seed, const std::string& folder,
                                   const std::function<void(const std::string&)>& tell);

} // namespace bad_input

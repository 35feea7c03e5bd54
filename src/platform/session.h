#pragma once

#include "platform/options.h"

namespace platform {

/// Readies the platform for this run of the engine: reads the settings, takes the data folder for this process alone,
/// opens the preferences and commits them with every frame. All of it ends with the run.
/// Throws a `start_failure` when the game cannot be played like this.
void open_session(const options& chosen);

const options& session_options();

} // namespace platform

#pragma once

#include "platform/options.h"

namespace orvanta {

/// Starts the game on the running engine; the boot scene comes with the next frame.
/// Throws a `platform::start_failure` when the settings or the data folder are no good.
void launch(const platform::options& options);
/// Has the features listen to the economy and answer its questions, once in a run. `launch` does it; a test that
/// boots the game in its own way calls it.
void wire_features();

} // namespace orvanta

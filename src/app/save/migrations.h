#pragma once

#include "engine/task.h"

/// Brings the saves of older versions up to `system_data::current_version`. The steps depend on configuration, so
/// they wait for it.
namespace orvanta::migrations {

/// Starts a run and returns at once. A step that fails is logged and skipped.
void migrate();
bool in_progress();
engine::task<> migrate_to(int version);

} // namespace orvanta::migrations

#pragma once

#include "engine/task.h"

/// Brings the saves of older versions up to `system_data::current_version`. The steps depend on configuration, so
/// they wait for it.
namespace orvanta::migrations {

/// Starts a run and returns at once. A step that fails is logged and skipped.
void migrate();
/// A step that belongs to a feature, for the version that it brings the saves to. Start-up adds them before the
/// documents load; where none was added, that version has nothing to do.
void add_feature_step(int version, void (*step)());
bool in_progress();
engine::task<> migrate_to(int version);

} // namespace orvanta::migrations

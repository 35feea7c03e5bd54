#pragma once

namespace orvanta {

struct system_data;
struct common_data;
struct world_data;

// For a document that can be read and holds what the game could never have written. Each changes as little as makes
// it safe to play on, and returns whether it changed anything. What needs a world's tables is left to the economy.
bool repair(system_data& system);
bool repair(common_data& common);
bool repair(world_data& world);

} // namespace orvanta

#pragma once

namespace orvanta {

/// Fills in what the lower layers ask of the higher ones: the listeners of the economy's facts, the covers of a
/// change of world, the first use of the context, what the documents report, the migrations' steps that features
/// own, what the settings know of the player, the outside accounts of the identity, and what the kit reads of the
/// player's choices and the clock. Each run calls it once at its start, before any document loads: `launch` does,
/// and so does every harness that opens a session by itself.
void connect_layers();

} // namespace orvanta

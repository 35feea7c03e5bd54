#pragma once

namespace orvanta::slot {

class slots_data_provider;

/// The provider of the slot round that is live now, or null when no slot round runs.
slots_data_provider* live_slot_provider();

} // namespace orvanta::slot

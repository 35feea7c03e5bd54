#pragma once

#include "engine/task.h"
#include "foundation/reactive/stream.h"

#include <string>

/// What the buttons of the promotion windows do. Start each on the global runner: an answer must be paid even when
/// its window has gone.
namespace orvanta::promotion_actions {

/// Opens the window of whatever promotion is on offer.
engine::task<> open();

// A claim is ignored while the same one is in flight.
engine::task<> claim_sister_game();
engine::task<> claim_exchange_stage(int stage);

/// Links an exchange account, and then asks how far it has come.
engine::task<> verify_exchange_account(std::string account_id);

/// The status of some promotion may have changed.
const empty_stream& on_progress();

} // namespace orvanta::promotion_actions

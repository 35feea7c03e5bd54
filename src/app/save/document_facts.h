#pragma once

#include "engine/per_run.h"
#include "foundation/reactive/stream.h"

#include <cstdint>

namespace orvanta {

/// What the save documents report as it happens, for the features that count it. Each is sent after the document
/// has changed.
struct document_facts {
    static const document_facts& instance() { return engine::per_run<document_facts>(); }

    /// Gold that a payment took; the document is saved by then.
    stream<std::int64_t> on_gold_spent;
    /// Power crystals added to the document.
    stream<std::int64_t> on_cryptocoin_earned;
};

} // namespace orvanta

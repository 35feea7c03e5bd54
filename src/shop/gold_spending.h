#pragma once

#include "engine/task.h"

#include <cstdint>

/// The steps of every button that costs gold.
namespace orvanta {

void open_gold_shop();

/// Whether the player has that much. If not, a popup says how much is missing, and then the gold shop opens.
bool has_gold_or_open_shop(std::int64_t price);
/// The same, and then the player is asked, when the configuration says so. Nothing is spent.
engine::task<bool> confirm_gold_purchase(std::int64_t price);
/// The same, and then the gold is spent. Grant the goods without a wait, so that both are saved together.
engine::task<bool> try_spend_gold(std::int64_t price);

} // namespace orvanta

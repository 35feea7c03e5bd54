#pragma once

namespace orvanta {

/// The places at which the shop can be opened.
enum class shop_section { top, list_time_warps, list_multipliers, list_golds, free_gift };

} // namespace orvanta

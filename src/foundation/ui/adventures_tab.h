#pragma once

namespace orvanta {

/// The pages of the worlds window.
enum class adventures_tab { tab_planets, tab_exchange, tab_megatoken, tab_events };

} // namespace orvanta

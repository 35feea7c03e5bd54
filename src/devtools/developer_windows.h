#pragma once

namespace orvanta::devtools {

/// Lets the menus open the cheats and the log window.
void fill_in_developer_windows();

} // namespace orvanta::devtools

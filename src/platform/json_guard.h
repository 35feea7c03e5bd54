#pragma once

#include <string_view>

/// Every JSON text that comes from outside is measured here before it is parsed. No document that the game writes is
/// nearly this deep, and walking one that is much deeper, to copy, print or free it, could exhaust the stack.
namespace platform::json_guard {

inline constexpr int c_deepest = 48;

/// Whether the brackets of the text, outside its strings, nest deeper than `deepest`. The text need not be JSON.
bool is_too_deep(std::string_view text, int deepest = c_deepest);
/// The same, and then logs one line that names `what`.
bool refuses(std::string_view text, std::string_view what, int deepest = c_deepest);

} // namespace platform::json_guard

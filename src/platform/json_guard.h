#pragma once

#include <cstddef>
#include <string_view>

/// Every JSON text that comes from outside is measured here before it is parsed. No document that the game writes is
/// nearly this deep, and walking one that is much deeper, to copy, print or free it, could exhaust the stack.
namespace platform::json_guard {

inline constexpr int c_deepest = 48;

/// Calls `visit(index, character)` for every character of a JSON text that is not inside one of its strings; the quotes
/// that open strings are visited.
template <class Visit>
void for_each_outside_strings(std::string_view text, Visit visit) {
    bool in_string = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (in_string) {
            i += c == '\\';
            in_string = c != '"';
        } else {
            visit(i, c);
            in_string = c == '"';
        }
    }
}

/// Whether the brackets of the text, outside its strings, nest deeper than `deepest`. The text need not be JSON.
bool is_too_deep(std::string_view text, int deepest = c_deepest);
/// The same, and then logs one line that names `what`.
bool refuses(std::string_view text, std::string_view what, int deepest = c_deepest);

} // namespace platform::json_guard

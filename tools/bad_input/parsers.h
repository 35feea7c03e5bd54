#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace bad_input {

/// One way in which outside bytes become values.
struct parser {
    std::string_view name;
    /// Swallows the failures that the game expects of it. Anything else that it throws is a find.
    void (*read)(std::string_view bytes);
    /// Good inputs to start from.
    std::vector<std::string> (*examples)();
};

std::span<const parser> parsers();

/// A good answer to "friends/state".
extern const char* const c_friends_answer;

} // namespace bad_input

#include "platform/json_guard.h"

#include "engine/log.h"

#include <algorithm>
#include <string>

namespace platform::json_guard {

bool is_too_deep(std::string_view text, int deepest) {
    int depth = 0;
    int deepest_seen = 0;
    for_each_outside_strings(text, [&](std::size_t, char c) {
        depth += (c == '{' || c == '[') - (c == '}' || c == ']');
        deepest_seen = std::max(deepest_seen, depth);
    });
    return deepest_seen > deepest;
}

bool refuses(std::string_view text, std::string_view what, int deepest) {
    if (!is_too_deep(text, deepest))
        return false;
    engine::log::error(std::string(what) + " is nested too deeply and is not read");
    return true;
}

} // namespace platform::json_guard

#include "platform/json_guard.h"

#include "engine/log.h"

#include <string>

namespace platform::json_guard {

bool is_too_deep(std::string_view text, int deepest) {
    int depth = 0;
    bool in_string = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (in_string) {
            i += c == '\\';
            in_string = c != '"';
        } else if (c == '{' || c == '[') {
            if (++depth > deepest)
                return true;
        } else if (c == '}' || c == ']') {
            --depth;
        } else {
            in_string = c == '"';
        }
    }
    return false;
}

bool refuses(std::string_view text, std::string_view what, int deepest) {
    if (!is_too_deep(text, deepest))
        return false;
    engine::log::error(std::string(what) + " is nested too deeply and is not read");
    return true;
}

} // namespace platform::json_guard

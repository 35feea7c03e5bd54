/*
 * Formats a message with fmt and hands the finished text to the engine's log as info, a warning or
 * an error; the format string is checked against the argument types at compile time.
 */
#pragma once

#include "engine/log.h"

#include <fmt/core.h>

#include <utility>

/// The game's log, with format strings.
namespace orvanta::debug {

template <class... Args>
void log(fmt::format_string<Args...> message, Args&&... args) {
    engine::log::info(fmt::format(message, std::forward<Args>(args)...));
}

// Comes out at the same level as `log`.
template <class... Args>
void bright_log(fmt::format_string<Args...> message, Args&&... args) {
    log(message, std::forward<Args>(args)...);
}

template <class... Args>
void warning(fmt::format_string<Args...> message, Args&&... args) {
    engine::log::warning(fmt::format(message, std::forward<Args>(args)...));
}

template <class... Args>
void error(fmt::format_string<Args...> message, Args&&... args) {
    engine::log::error(fmt::format(message, std::forward<Args>(args)...));
}

} // namespace orvanta::debug

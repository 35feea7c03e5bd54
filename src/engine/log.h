#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

/// The log, on standard error.
namespace engine::log {

void info(std::string_view message);
void warning(std::string_view message);
void error(std::string_view message);

/// Logs a mistake of ours: a missing child, resource or text, a QML warning, an exception that ended a flow.
/// The game goes on, but playtest lists it and whole-game tests fail on it. Bad luck (a service that is down,
/// a damaged save) is an `error`, not a fault.
void fault(std::string_view message);

/// The faults since the last call.
std::vector<std::string> take_faults();

/// Runs `action` and turns an exception into a fault that names `where`.
void guarded(std::string_view where, const std::function<void()>& action);

} // namespace engine::log

/*
 * Writes prefixed lines to standard error and keeps a per-run list of distinct faults until
 * take_faults empties it.
 */
#include "engine/log.h"

#include "engine/per_run.h"

#include <cstdio>
#include <exception>
#include <utility>

namespace engine::log {
namespace {

// Nobody takes the faults in normal play.
constexpr std::size_t c_max_faults = 200;

struct fault_list {
    std::vector<std::string> messages;
};

void write(const char* level, std::string_view message) {
    // The precision bounds the read, since a string_view need not end in a null character.
    std::fprintf(stderr, "%s%.*s\n", level, static_cast<int>(message.size()), message.data());
}

} // namespace

void info(std::string_view message) {
    write("", message);
}

void warning(std::string_view message) {
    write("warning: ", message);
}

void error(std::string_view message) {
    write("error: ", message);
}

void fault(std::string_view message) {
    // A repeat is dropped only while its message is in the list: after take_faults, or when 200
    // others had filled the list first, it is written again.
    auto& messages = per_run<fault_list>().messages;
    // A fault in an update comes again in every frame.
    for (const std::string& known : messages)
        if (known == message)
            return;
    write("fault: ", message);
    if (messages.size() < c_max_faults)
        messages.emplace_back(message);
}

std::vector<std::string> take_faults() {
    return std::exchange(per_run<fault_list>().messages, {});
}

void guarded(std::string_view where, const std::function<void()>& action) {
    try {
        action();
    } catch (const std::exception& failure) {
        fault("exception in " + std::string(where) + ": " + failure.what());
    } catch (...) {
        // Something thrown that is not a std::exception has no message to add.
        fault("exception in " + std::string(where));
    }
}

} // namespace engine::log

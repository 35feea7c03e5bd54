/*
 * Runs COUNT trials, one for each seed from FIRST_SEED on, each in a forked child whose exit
 * status tells the parent how it went. A passed trial's folder is removed, while that of a failed
 * one stays with its log. The exit code is 0 when no trial failed, 1 when one did and 2 for wrong
 * arguments.
 */
#include "bad_input/trial.h"
#include "foundation/text/strings.h"

#include <fmt/core.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr unsigned c_seconds_until_hung = 120;

[[noreturn]] void run_in_child(std::int64_t seed, const std::string& folder) {
    if (!std::freopen((folder + "/log.txt").c_str(), "w", stderr))
        std::exit(2);
    // Without a buffer, what was logged before a crash is already in the file.
    std::setbuf(stderr, nullptr);
    alarm(c_seconds_until_hung);
    const auto problems =
        bad_input::run_trial(seed, folder, [](const std::string& story) { fmt::print(stderr, "spoilt: {}\n", story); });
    for (const std::string& problem : problems)
        fmt::print("seed {}: {}\n", seed, problem);
    std::exit(problems.empty() ? 0 : 1);
}

/// Each trial has a process of its own, so that a crash or a hang is one find among others.
bool passes(std::int64_t seed) {
    std::string folder = std::filesystem::temp_directory_path() / fmt::format("orvanta_bad_input_{}_XXXXXX", seed);
    if (!mkdtemp(folder.data()))
        return false;
    const pid_t child = fork();
    if (child == 0)
        run_in_child(seed, folder);

    int status = -1;
    waitpid(child, &status, 0);
    if (status == 0)
        return std::filesystem::remove_all(folder) > 0;
    const char* outcome = !WIFSIGNALED(status) ? "failed" : WTERMSIG(status) == SIGALRM ? "hung" : "crashed";
    fmt::print("seed {} {}: see {}/log.txt\n", seed, outcome, folder);
    return false;
}

} // namespace

int main(int argc, char** argv) {
    const auto first = argc == 3 ? orvanta::strings::to_integer(argv[1]) : std::nullopt;
    const auto count = argc == 3 ? orvanta::strings::to_integer(argv[2]) : std::nullopt;
    if (!first || !count) {
        fmt::print(stderr, "usage: bad_input FIRST_SEED COUNT\n");
        return 2;
    }
    // Text waiting in a buffer would be copied into each forked child and printed again when that
    // exits.
    std::setbuf(stdout, nullptr);
    int failures = 0;
    for (std::int64_t seed = *first; seed < *first + *count; ++seed)
        failures += !passes(seed);
    fmt::print("{} trials, {} failed\n", *count, failures);
    return failures > 0;
}

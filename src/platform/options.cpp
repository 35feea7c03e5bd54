#include "platform/options.h"

#include "platform/settings.h"

#include <fmt/core.h>

#include <algorithm>

namespace platform {
namespace {

std::function<bool(const std::string&)> taker(options& chosen, std::string_view name) {
    const auto into = [](std::string& field) {
        return [&field](const std::string& value) { return !(field = value).empty(); };
    };
    if (name == "--data-dir")
        return into(chosen.data_dir);
    if (name == "--settings")
        return into(chosen.settings_file);
    if (name == "--remote-config")
        return into(chosen.remote_config_file);
    // --offline, the one switch.
    return [&chosen](const std::string&) { return chosen.offline = true; };
}

std::vector<option> game_options(options& chosen) {
    return {
#define GAME_OPTION(name, value_name, help) {name, value_name, help, taker(chosen, name)},
#include "platform/game_options.inc"
#undef GAME_OPTION
    };
}

void print_help(std::string_view program, const std::vector<option>& known) {
    fmt::print("usage: {} [options]\n\n", program);
    for (const option& each : known)
        fmt::print("  {:<22}{}\n", each.name + " " + each.value_name, each.help);
    fmt::print("  {:<22}{}\n", "--help", "show this list");
}

void read_arguments(const std::vector<std::string>& arguments, const std::vector<option>& known) {
    for (auto argument = arguments.begin(); argument != arguments.end(); ++argument) {
        const auto found = std::ranges::find(known, *argument, &option::name);
        if (found == known.end())
            throw start_failure(fmt::format("unknown option {}; --help lists them", *argument));
        const bool has_value = !found->value_name.empty();
        if (has_value && ++argument == arguments.end())
            throw start_failure(fmt::format("{} needs {}", found->name, found->value_name));
        if (!found->take(has_value ? *argument : ""))
            throw start_failure(fmt::format("{} needs {}, not '{}'", found->name, found->value_name, *argument));
    }
}

} // namespace

int run_program(int argc, char** argv, std::vector<option> extra, const std::function<int(const options&)>& run) {
    const std::string path = argv[0];
    const std::string program = path.substr(path.rfind('/') + 1);
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    options chosen;
    std::vector<option> known = game_options(chosen);
    known.insert(known.end(), extra.begin(), extra.end());

    if (std::ranges::count(arguments, "--help") > 0) {
        print_help(program, known);
        return 0;
    }
    try {
        read_arguments(arguments, known);
        settings::read_ahead(chosen);
        return run(chosen);
    } catch (const start_failure& failure) {
        fmt::print(stderr, "{}: {}\n", program, failure.what());
        return 2;
    }
}

} // namespace platform

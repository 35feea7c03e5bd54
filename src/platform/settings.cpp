/*
 * Builds the settings of a run from the shipped JSON, with an optional file laid over it, and
 * keeps the remote values beside them as texts. `read_files` does the reading and hands its
 * complaints back instead of logging them, since it may run on another thread before the run
 * exists. `load` takes such an early result if it was for the same files, or else reads at once,
 * and stores it for the run. The getters look paths up in that, so they depend on `load` having
 * come first.
 */
#include "platform/settings.h"

#include "engine/log.h"
#include "engine/per_run.h"
#include "engine/resources.h"
#include "platform/json_guard.h"
#include "platform/options.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>

namespace platform::settings {
namespace {

using json = nlohmann::ordered_json;

struct loaded {
    json values = json::object();
    std::map<std::string, std::string> remote;
    /// What to log once the run has begun.
    std::vector<std::string> complaints;
};

std::string read_text(const std::string& file) {
    std::ifstream stream(file, std::ios::binary);
    // On Linux a directory can be opened for reading, so it needs a test of its own.
    if (!stream || std::filesystem::is_directory(file))
        throw start_failure("cannot read " + file);
    return {std::istreambuf_iterator<char>(stream), {}};
}

json parse_object(const std::string& text, const std::string& file) {
    // With exceptions off, bad JSON gives a discarded value, which is no object, so one test
    // covers both failures.
    json parsed = json::parse(text, nullptr, false);
    if (!parsed.is_object())
        throw start_failure(file + " does not hold a JSON object");
    return parsed;
}

json read_object(const std::string& file) {
    const std::string text = read_text(file);
    // Checked on the raw text, which also bounds the recursion of `override_with`.
    if (json_guard::is_too_deep(text))
        throw start_failure(file + " is nested too deeply");
    return parse_object(text, file);
}

/// Where each member of the outermost object lies in the text, and how deep it goes.
struct member_span {
    std::size_t begin;
    std::size_t end;
    int deepest = 0;
};

// Spans leave out the outer brackets and the commas: {"a":1,"b":[2]} gives 1 to 6 with depth 0,
// and 7 to 14 with depth 1. A member that is never closed ends with the text.
std::vector<member_span> outer_members(const std::string& text) {
    std::vector<member_span> members;
    int depth = 0;
    json_guard::for_each_outside_strings(text, [&](std::size_t i, char c) {
        if (c == '{' || c == '[') {
            if (++depth == 1)
                members.push_back({i + 1, text.size()});
        } else if ((c == '}' || c == ']') && depth-- == 1 && !members.empty()) {
            // Only the outermost closing bracket gets here; the condition has lowered `depth` for
            // the inner ones too.
            members.back().end = i;
        } else if (c == ',' && depth == 1) {
            members.back().end = i;
            members.push_back({i + 1, text.size()});
        }
        if (!members.empty())
            members.back().deepest = std::max(members.back().deepest, depth - 1);
    });
    return members;
}

/// As a fetch would: a value nested too deeply is left out, with a complaint, so that its built-in value holds, and
/// the rest are taken.
json read_remote(const std::string& file, std::vector<std::string>& complaints) {
    std::string text = read_text(file);
    if (json_guard::is_too_deep(text)) {
        const std::vector<member_span> members = outer_members(text);
        std::string kept;
        for (const member_span& each : members) {
            const std::string_view member = std::string_view(text).substr(each.begin, each.end - each.begin);
            // A member left out is named by its text up to the first colon, 60 characters at most;
            // without a colon `find` gives npos and the 60 holds.
            if (each.deepest <= json_guard::c_deepest)
                kept.append(kept.empty() ? "" : ",").append(member);
            else
                complaints.push_back("a remote value in " + file + " is nested too deeply and is not read: " +
                                     std::string(member.substr(0, std::min<std::size_t>(member.find(':'), 60))));
        }
        text = members.empty() ? "{}" : "{" + kept + "}";
    }
    return parse_object(text, file);
}

std::string shipped(std::string_view path) {
    return engine::resources::find(path).value_or(engine::resources::folder() + "/" + std::string(path) + ".json");
}

/// A misspelt setting would otherwise do nothing, silently.
void override_with(json& defaults, const json& given, const std::string& where) {
    for (const auto& [key, value] : given.items()) {
        if (!defaults.contains(key))
            throw start_failure("there is no setting " + where + key);
        json& known = defaults[key];
        // The library names whole and fractional numbers alike "number", so 1 may replace 0.5.
        if (std::string_view(known.type_name()) != value.type_name())
            throw start_failure("the setting " + where + key + " must be a JSON " + known.type_name());
        // Objects merge, while anything else, arrays included, is replaced whole: {"x":5} over
        // {"x":1,"y":2} leaves y at 2.
        if (known.is_object())
            override_with(known, value, where + key + "/");
        else
            known = value;
    }
}

template <class Value>
Value get(std::string_view path) {
    // Paths come without the leading slash. A missing one gives an empty value, but a value that
    // cannot convert to the type asked for throws.
    return engine::per_run<loaded>().values.value(json::json_pointer("/" + std::string(path)), Value{});
}

loaded read_files(const options& chosen) {
    loaded read;
    read.values = read_object(shipped("data/settings"));
    if (!chosen.settings_file.empty())
        override_with(read.values, read_object(chosen.settings_file), "");

    const json remote = read_remote(
        chosen.remote_config_file.empty() ? shipped("data/remote_config") : chosen.remote_config_file, read.complaints);
    // A string loses its quotes, while other values keep their JSON spelling, such as true or
    // [1,2].
    for (const auto& [key, value] : remote.items())
        read.remote[key] = value.is_string() ? value.get<std::string>() : value.dump();
    return read;
}

/// The files that a program's options name are read while the toolkit starts, before the run that uses them; it lives
/// outside the run, whose state is emptied as it begins.
struct reading_ahead {
    std::string settings_file;
    std::string remote_config_file;
    std::future<loaded> reading;
};

reading_ahead& read_ahead_of_the_run() {
    static reading_ahead s_ahead;
    return s_ahead;
}

} // namespace

void load(const options& chosen) {
    auto& ahead = read_ahead_of_the_run();
    const bool same = ahead.reading.valid() && ahead.settings_file == chosen.settings_file &&
                      ahead.remote_config_file == chosen.remote_config_file;
    // A `start_failure` thrown on the reading thread comes out of `get` here.
    loaded read = same ? ahead.reading.get() : read_files(chosen);
    // Also drops a read made for other files; a future from `std::async` waits for its thread when
    // it is let go.
    ahead = {};
    for (const std::string& complaint : read.complaints)
        engine::log::error(complaint);
    engine::per_run<loaded>() = std::move(read);
}

void read_ahead(const options& chosen) {
    // `std::async` copies the options, so the caller's may be gone before the thread ends.
    read_ahead_of_the_run() = {chosen.settings_file, chosen.remote_config_file,
                               std::async(std::launch::async, read_files, chosen)};
}

std::string text(std::string_view path) {
    return get<std::string>(path);
}

std::vector<std::string> texts(std::string_view path) {
    std::vector<std::string> found;
    // A missing path gives null, which has no elements; a lone string counts as a list of one.
    for (const json& each : get<json>(path))
        if (each.is_string())
            found.push_back(each);
    return found;
}

double number(std::string_view path) {
    return get<double>(path);
}

bool flag(std::string_view path) {
    return get<bool>(path);
}

const std::map<std::string, std::string>& remote_values() {
    return engine::per_run<loaded>().remote;
}

} // namespace platform::settings

/*
 * Turns each call into one line of JSON and appends it to a file of limited size. `write` builds
 * the line; `journal_file` opens the file at the first append, counts its bytes and drops the
 * older half before a line would bring it to the limit.
 */
#include "platform/stand_ins/journal.h"

#include "engine/clock.h"
#include "engine/log.h"
#include "engine/per_run.h"
#include "platform/device.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

namespace platform::journal {
namespace {

using json = nlohmann::ordered_json;

class journal_file {
public:
    void append(const std::string& line) {
        if (!m_stream.is_open())
            open();
        if (m_size + line.size() >= c_max_bytes)
            drop_older_half();
        // Flushed line by line, so that what is written outlasts a crash of the program.
        m_stream << line << '\n' << std::flush;
        m_size += line.size() + 1;
        // The exchange lets the warning through once only.
        if (!m_stream && !std::exchange(m_complained, true))
            engine::log::warning("cannot write to " + m_path);
    }

private:
    void open() {
        m_stream.open(m_path, std::ios::app);
        std::error_code failure;
        const auto size = std::filesystem::file_size(m_path, failure);
        // On failure `file_size` gives the largest possible number, which would look like a full
        // file.
        m_size = failure ? 0 : size;
    }

    void drop_older_half() {
        m_stream.close();
        std::string kept;
        std::ifstream old(m_path);
        // With 1,048,500 bytes this starts at 524,212. The `min` keeps the unsigned difference
        // from wrapping when the file is shorter than half the limit.
        old.seekg(static_cast<std::streamoff>(m_size - std::min(m_size, c_max_bytes / 2)));
        std::string cut_line;
        // The start most likely falls inside a line; its rest is thrown away so that the kept part
        // begins with a whole one.
        std::getline(old, cut_line);
        // JSON text escapes the null character, so this reads to the end of the file.
        std::getline(old, kept, '\0');
        m_stream.open(m_path, std::ios::trunc);
        m_stream << kept;
        m_size = kept.size();
    }

    std::string m_path = device::data_folder() + "/journal.jsonl";
    std::ofstream m_stream;
    std::uintmax_t m_size = 0;
    bool m_complained = false;
};

} // namespace

void write(std::string_view service, std::string_view call, const parameters& values) {
    if (device::data_folder().empty())
        return;
    const auto now = std::chrono::floor<std::chrono::seconds>(engine::clock::utc_now());
    json line{{"time", now.time_since_epoch().count()}, {"service", service}, {"call", call}};
    for (const auto& [name, value] : values) {
        const auto slash = name.find('/');
        // "session/level" goes to `level` in the object `session`; only the first slash divides.
        json& place = slash == std::string::npos ? line[name] : line[name.substr(0, slash)][name.substr(slash + 1)];
        std::visit([&](const auto& plain) { place = plain; }, value);
    }
    engine::per_run<journal_file>().append(line.dump(-1, ' ', false, json::error_handler_t::replace));
}

} // namespace platform::journal

/*
 * Finds and reads the files of the resource folder by name. The folder is scanned once, at the
 * first lookup, and every later one uses that table, so files added while the program runs are not
 * found.
 */
#include "engine/resources.h"

#include "engine/log.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace engine::resources {
namespace {

namespace fs = std::filesystem;

// Only what is listed here can be named, so no path leads out of the folder.
const std::map<std::string, std::string, std::less<>>& files() {
    static const auto s_files = [] {
        std::map<std::string, std::string, std::less<>> found;
        std::error_code missing;
        for (const auto& entry : fs::recursive_directory_iterator(folder(), missing)) {
            if (!entry.is_regular_file())
                continue;
            const std::string file = entry.path().string();
            // The `+ 1` skips the slash after the folder, so "worlds/0/music.ogg" is listed as
            // "worlds/0/music". Of files that differ only in extension, the first one met keeps
            // the name.
            found.emplace(fs::path(file.substr(folder().size() + 1)).replace_extension().string(), file);
        }
        return found;
    }();
    return s_files;
}

} // namespace

const std::string& folder() {
    // The link leads to the running program, so the working directory does not matter.
    static const std::string s_folder = (fs::read_symlink("/proc/self/exe").parent_path() / "resources").string();
    return s_folder;
}

std::optional<std::string> find(std::string_view path) {
    const auto found = files().find(path);
    return found == files().end() ? std::nullopt : std::optional(found->second);
}

bool exists(std::string_view path) {
    return files().contains(path);
}

// Paths come sorted, as the table is. The extension is compared with the end of the file's name.
std::vector<std::string> list(std::string_view prefix, std::string_view extension) {
    std::vector<std::string> paths;
    for (const auto& [path, file] : files())
        if (path.starts_with(prefix) && file.ends_with(extension))
            paths.push_back(path);
    return paths;
}

std::optional<std::string> optional_text(std::string_view path) {
    std::ifstream file(find(path).value_or(""), std::ios::binary);
    if (!file)
        return std::nullopt;
    std::ostringstream content;
    // An empty file gives an empty string, not `nullopt`.
    content << file.rdbuf();
    return std::move(content).str();
}

std::optional<std::string> text(std::string_view path) {
    auto content = optional_text(path);
    if (!content)
        log::fault("missing resource " + std::string(path));
    return content;
}

} // namespace engine::resources

/*
 * Makes a uniquely named folder under the system's temporary directory and removes it on
 * destruction.
 */
#include "support/temp_folder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace support {

temp_folder::temp_folder() : m_path(std::filesystem::temp_directory_path() / "orvanta-test-XXXXXX") {
    // mkdtemp replaces the X's in place, so m_path holds the real name from here on.
    if (!mkdtemp(m_path.data()))
        throw std::runtime_error("cannot make " + m_path);
}

temp_folder::~temp_folder() {
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

std::string temp_folder::write(const std::string& name, const std::string& content) const {
    // The unnamed stream closes at the end of this statement, so the content is written before the
    // path is returned.
    std::ofstream(file(name), std::ios::binary) << content;
    return file(name);
}

std::string temp_folder::read(const std::string& name) const {
    std::ostringstream content;
    content << std::ifstream(file(name), std::ios::binary).rdbuf();
    return content.str();
}

bool temp_folder::has(const std::string& name) const {
    return std::filesystem::exists(file(name));
}

} // namespace support

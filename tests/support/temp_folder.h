#pragma once

#include <string>

namespace support {

/// A new, empty folder that goes away with everything in it.
class temp_folder {
public:
    temp_folder();
    temp_folder(const temp_folder&) = delete;
    temp_folder& operator=(const temp_folder&) = delete;
    ~temp_folder();

    const std::string& path() const { return m_path; }
    std::string file(const std::string& name) const { return m_path + "/" + name; }
    /// Returns the file's path.
    std::string write(const std::string& name, const std::string& content) const;
    /// Empty when there is no such file.
    std::string read(const std::string& name) const;
    bool has(const std::string& name) const;

private:
    std::string m_path;
};

} // namespace support

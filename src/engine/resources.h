#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The files beside the program, named by their path without extension: "worlds/0/music".
namespace engine::resources {

/// The resource folder itself.
const std::string& folder();

/// The file behind a path, whatever its extension.
std::optional<std::string> find(std::string_view path);
bool exists(std::string_view path);
/// The paths that begin with `prefix`, of the files with that extension.
std::vector<std::string> list(std::string_view prefix, std::string_view extension);

/// The content of a resource that the game can do without.
std::optional<std::string> optional_text(std::string_view path);
/// The content of a resource that must be there; a missing one is a fault.
std::optional<std::string> text(std::string_view path);

} // namespace engine::resources

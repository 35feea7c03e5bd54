#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct options;

/// Addresses, keys and the behaviour of the stand-ins: the resource "data/settings" under the file that --settings
/// names. A setting is named by its path, "web_api/address"; one that is not there reads as empty.
namespace settings {

void load(const options& chosen);
/// Starts reading what `load` reads on a thread, for the next `load` with the same files; a program does it before its
/// run begins.
void read_ahead(const options& chosen);

std::string text(std::string_view path);
std::vector<std::string> texts(std::string_view path);
double number(std::string_view path);
bool flag(std::string_view path);

/// The keys and values that the stand-in of the remote configuration serves, each as a text.
const std::map<std::string, std::string>& remote_values();

} // namespace settings
} // namespace platform

#pragma once

#include "platform/services/service.h"

#include <cstdint>
#include <string_view>

/// `journal.jsonl` in the data folder: one JSON line for each thing that a stand-in was told. Keep secrets out of it.
namespace platform::journal {

/// A file that would grow beyond this loses its older half.
inline constexpr std::uintmax_t c_max_bytes = 1 << 20;

/// A name of the form "group/name" puts the value into the object "group".
void write(std::string_view service, std::string_view call, const parameters& values);

} // namespace platform::journal

#pragma once

#include "engine/task.h"

#include <cstdint>
#include <map>
#include <string>

/// The remote values: those last fetched and activated, or else the defaults.
namespace orvanta::remote_config {

/// Each value as its text.
using defaults_map = std::map<std::string, std::string>;

/// Ends ready, whether the fetch worked or not.
engine::task<> yield_initialize(defaults_map defaults);
bool is_ready();
bool has_fetch_failed();

bool has_fetched_for_current_app_version();
/// A new version of the game always fetches.
std::uint64_t get_minimum_fetch_interval_ms();

// A remote value of the wrong type is logged and gives the default.
bool get_bool_value(const std::string& key);
std::int64_t get_long_value(const std::string& key);
double get_double_value(const std::string& key);
std::string get_string_value(const std::string& key);

} // namespace orvanta::remote_config

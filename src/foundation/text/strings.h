#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvanta {

/// Plain text work, the same in every language of the device.
namespace strings {

inline constexpr std::string_view c_white_space = " \t\r\n";

inline bool is_space(char c) {
    return c_white_space.find(c) != std::string_view::npos;
}
std::string_view trim(std::string_view text, std::string_view characters = c_white_space);
std::string_view without_byte_order_mark(std::string_view text);
std::string replace_all(std::string_view text, std::string_view from, std::string_view to);
/// At each of the characters; empty pieces count.
std::vector<std::string> split(std::string_view text, std::string_view separators);
std::string ascii_lower(std::string_view text);
/// Everything but letters, digits and "-_.~" becomes %XX.
std::string url_encode(std::string_view text);

// The whole text, less the white space around it, or nothing.
std::optional<std::int64_t> to_integer(std::string_view text);
std::optional<double> to_double(std::string_view text);
std::optional<bool> to_bool(std::string_view text);

/// As booleans are written in the log and in reports.
inline const char* title_case(bool value) {
    return value ? "True" : "False";
}

} // namespace strings

namespace helpers {

inline constexpr std::string_view c_product_prefix = "com.pellwyn.orvanta.";

std::string get_product_name_only(std::string_view value);
std::string get_last_word_dot_separated(std::string_view value);
/// Throws on a text that is not a number.
float string_to_float(std::string_view value);

struct geo_coordinate {
    float degree = 0;
    float minutes = 0;
    float seconds = 0;
    /// "n", "s", "w", "e" or empty.
    std::string direction;
};
std::optional<geo_coordinate> parse_degree_minutes_seconds(std::string_view value);
float combine_geographical_coordinates(float degree, float minutes, float seconds);
/// South and west are negative.
std::optional<float> parse_singe_geo_coordinate(std::string_view latitude_or_longitude);

} // namespace helpers
} // namespace orvanta

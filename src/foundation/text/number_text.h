#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace orvanta {

/// Big numbers, and the texts that show them. Every text rounds to 15 significant digits first and then half away
/// from zero, so 12.345 reads 12.35 although the double lies just below it.
namespace helpers {

inline constexpr double max_double_number = 1e307;

/// Whatever is too large, infinite or not a number becomes the largest number.
constexpr double clamp_big_number(double value) {
    return value <= max_double_number && value >= -1.7976931348623157e308 ? value : max_double_number;
}
constexpr double clamped(double value) {
    return clamp_big_number(value);
}

// 123.457 million
struct number_and_name {
    std::string m_number;
    /// Empty below a million.
    std::string m_name;
};
/// The notation makes no difference here; it only changes how the number widgets lay the two out.
number_and_name get_number_and_name(double value, bool scientific_notation = false);
std::string get_number_and_name_as_string(double value, bool scientific_notation = false);
/// The number and, when there is one, its name, with the space that the language writes between them.
std::string with_name(std::string_view number, std::string_view name);
/// The player's word for that power (all its forms, see `localization::name_after_number`), or with `generate` the
/// English one that the tables are written in.
std::string get_name_by_power_of_10(int power, bool scientific_notation, bool generate = false);

// 1.235*10 and 8. A value below 1 stays whole, with the power 0.
struct number_and_power {
    double number = 0;
    double power = 0;
    std::string number_str_with_10;
    std::string power_str;
};
number_and_power get_number_and_power_of_10(double value, int num_digits = 3);
std::string get_formated_number(double value);
std::string get_formated_power_of_10(double value);

/// With at most that many decimals and no zeros at the end.
std::string to_decimal_text(double value, int decimals);
/// Up to 15 significant digits, as short as they allow.
std::string to_general_text(double value);

std::string add_number_dividers(std::string_view value, std::string_view divider = " ");
std::string add_spaces(std::string_view value);
std::string to_formated_money_text(std::int64_t amount);
/// 1.5K, 20M.
std::string to_short_number(std::int64_t number);

} // namespace helpers

namespace NumberExtensions {
std::string ToSpaceSeparatedString(std::int64_t number);
}

} // namespace orvanta

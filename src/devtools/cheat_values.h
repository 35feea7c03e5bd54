#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

/// How the cheats read what a developer types and keep what they store within what the saves can hold.
namespace orvanta::cheat_values {

/// The most that a cheat puts into a balance of energy, investors or the profit multiplier, either way.
inline constexpr double c_max_money = 1e307;

/// A number, or nothing for text that is not one or is not finite ("inf", "nan", "1e999").
std::optional<double> parse_finite(std::string_view text);
/// A whole number that fits 32 bits, or nothing.
std::optional<std::int32_t> parse_int32(std::string_view text);
/// Within `c_max_money` either way; what is not a number becomes 0.
double clamp_money(double value);
/// The sum, held within `c_max_money`, so that repeated presses never reach infinity.
double add_money(double balance, double amount);

} // namespace orvanta::cheat_values

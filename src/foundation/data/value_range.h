#pragma once

#include "foundation/data/record_mapping.h"

#include <algorithm>
#include <cstdint>
#include <ranges>
#include <type_traits>

/// A text can be well-formed and still hold numbers that no game would write. Within the limits here, numbers can be
/// added up, or turned from seconds into microseconds, without overflowing.
namespace orvanta::value_range {

/// For settings and for integers of 32 bits. In seconds it is three years.
inline constexpr std::int64_t c_small_limit = 100'000'000;
/// For stored counts and Unix times.
inline constexpr std::int64_t c_large_limit = 1'000'000'000'000;

/// Each of these returns whether it had to change anything.
template <class T>
bool limit(T& value, std::type_identity_t<T> lowest, std::type_identity_t<T> highest) {
    if (value >= lowest && value <= highest)
        return false;
    // A NaN compares false both ways, and becomes the value nearest to 0.
    value = std::clamp(value < lowest || value > highest ? value : T{}, lowest, highest);
    return true;
}

/// Limits every number in a value, and gives an enumeration that has no such name its first one.
template <class T>
bool limit_all(T& value, std::int64_t integer_limit) {
    bool changed = false;
    if constexpr (std::same_as<T, std::int64_t>) {
        changed = limit(value, -integer_limit, integer_limit);
    } else if constexpr (std::same_as<T, int>) {
        changed = limit(value, -c_small_limit, c_small_limit);
    } else if constexpr (std::is_floating_point_v<T>) {
        constexpr T c_largest = std::same_as<T, float> ? 1e30 : 1e307;
        changed = limit(value, -c_largest, c_largest);
    } else if constexpr (std::is_enum_v<T>) {
        constexpr std::string_view c_names = record_mapping::names_of_values<T>();
        const auto number = static_cast<std::int64_t>(value);
        changed = !c_names.empty() && (number < 0 || number > std::ranges::count(c_names, ','));
        value = changed ? T{} : value;
    } else if constexpr (record<T>) {
        value.with_fields([&](auto&... fields) { ((changed |= limit_all(fields, integer_limit)), ...); });
    } else if constexpr (record_mapping::is_optional<T>) {
        changed = value && limit_all(*value, integer_limit);
    } else if constexpr (record_mapping::is_variable<T>) {
        auto held = value.data();
        changed = limit_all(held, integer_limit);
        value.set(held);
    } else if constexpr (record_mapping::is_map<T>) {
        for (auto& [key, item] : value)
            changed |= limit_all(item, integer_limit);
    } else if constexpr (!std::same_as<T, std::string> && std::ranges::range<T>) {
        for (auto& item : value)
            changed |= limit_all(item, integer_limit);
    }
    return changed;
}

} // namespace orvanta::value_range

/*
 * The parsers refuse what doesn't fit, while the money helpers pull it into range, so their result
 * is finite for every input.
 */
#include "devtools/cheat_values.h"

#include "foundation/text/strings.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace orvanta {

std::optional<double> cheat_values::parse_finite(std::string_view text) {
    const std::optional<double> value = strings::to_double(text);
    return value && std::isfinite(*value) ? value : std::nullopt;
}

std::optional<std::int32_t> cheat_values::parse_int32(std::string_view text) {
    // Read as 64 bits first, so that 2147483648 is seen to be too large instead of wrapping.
    const std::optional<std::int64_t> value = strings::to_integer(text);
    if (!value || *value < std::numeric_limits<std::int32_t>::min() ||
        *value > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(*value);
}

double cheat_values::clamp_money(double value) {
    return std::isnan(value) ? 0 : std::clamp(value, -c_max_money, c_max_money);
}

double cheat_values::add_money(double balance, double amount) {
    // Clamping both terms first keeps the sum within 2e307, which a double can hold, and keeps
    // opposite infinities from making a NaN.
    return clamp_money(clamp_money(balance) + clamp_money(amount));
}

} // namespace orvanta

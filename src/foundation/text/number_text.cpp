/*
 * Turns numbers into display text: grouped digits, a mantissa with a named power, a mantissa with
 * a power of ten, or a short form with a suffix. The rounding is done by `decimal`, which prints
 * the value once and then works on the digits as text, so no new binary error creeps in. Doubles
 * are clamped before they reach it, because infinity and NaN have no exponent to parse. Rounding
 * can raise the power, so callers round first and pick the name or the power afterwards.
 */
#include "foundation/text/number_text.h"

#include "foundation/localization/localization.h"
#include "foundation/text/strings.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace orvanta {
namespace {

constexpr const char* table_0[] = {"", "un", "duo", "tre", "quattuor", "quin", "sex", "septen", "octo", "novem"};
constexpr const char* table_1[] = {"illion",           "decillion",         "vigintillion",   "trigintillion",
                                   "quadragintillion", "quinquagintillion", "sexagintillion", "septuagintillion",
                                   "octogintillion",   "nonagintillion"};
constexpr const char* table_2[] = {"", "centillion", "ducentillion"};
constexpr const char* table_3[] = {"", "m", "b", "tr", "quadr", "quint", "sext", "sept", "oct", "non"};

/// A number as decimal digits, so that it can be rounded the way people do: d.ddd times ten to the `power`.
struct decimal {
    explicit decimal(double value, int significant = 15) : negative(value < 0) {
        // 12.345 prints as 1.23450000000000e+01 and is kept as the 15 digits 123450000000000 with
        // power 1.
        const std::string text = fmt::format("{:.{}e}", std::abs(value), significant - 1);
        digits = text[0] + text.substr(2, significant - 1);
        power = std::stoi(text.substr(text.find('e') + 1));
    }

    void round_to(int count) {
        if (count >= std::ssize(digits))
            return;
        // A count of 0 can still round up: 0.7 without decimals becomes 1. A negative count means
        // the value is too small to matter, and no digits remain.
        const bool up = count >= 0 && digits[count] >= '5';
        digits.resize(std::max(count, 0));
        if (!up)
            return;
        // The carry runs through the nines: 1296 cut to 129 becomes 13, and 9996 cut to 999
        // becomes 1 with the power one higher. `text` puts back the zeros that the whole part
        // needs.
        digits.resize(digits.find_last_not_of('9') + 1);
        if (digits.empty()) {
            digits = "1";
            ++power;
        } else {
            ++digits.back();
        }
    }

    // Rounds its own digits in place, so it uses the object up.
    std::string text(int decimals) && {
        round_to(power + 1 + decimals);
        // Leading zeros make room for the point: 0.05 has the digit 5 and power -2, which gives
        // 005 and then 0.05.
        std::string all = std::string(std::max(-power, 0), '0') + digits;
        const std::size_t whole = std::max(power, 0) + 1;
        // Drops zeros at the end, but not those of the whole part: 1200 keeps its four places.
        all.resize(std::max(all.find_last_not_of('0') + 1, whole), '0');
        if (all.size() > whole)
            all.insert(whole, ".");
        // -0.001 with two decimals reads 0, not -0.
        return negative && all != "0" ? "-" + all : all;
    }

    bool negative;
    std::string digits;
    int power = 0;
};

std::string with_dividers(std::string_view value, std::string_view divider, int most) {
    std::string text(value);
    const auto first_digit = static_cast<std::ptrdiff_t>(value.starts_with('-'));
    // Goes from right to left, so an insertion does not shift the places still to come. The sign
    // is no digit: -123 gets no divider. Once `most` are used, the digits further left stay
    // together.
    for (auto at = std::ssize(value) - 3; at > first_digit && most > 0; at -= 3, --most)
        text.insert(at, divider);
    return text;
}

} // namespace

std::string helpers::to_decimal_text(double value, int decimals) {
    return decimal(clamped(value)).text(decimals);
}

std::string helpers::to_general_text(double value) {
    return fmt::format("{:.15G}", value);
}

helpers::number_and_name helpers::get_number_and_name(double value, bool scientific_notation) {
    value = clamped(value);
    if (value < 1e6) {
        const std::string text = to_decimal_text(value, value < 1e3 ? 2 : 0);
        // Only the whole part is grouped; the decimals are cut off first, or they would be counted
        // as digits too.
        const std::size_t point = std::min(text.find('.'), text.size());
        return {add_number_dividers(text.substr(0, point), ",") + text.substr(point), ""};
    }
    decimal number(value);
    // Comes before the name is chosen: 999,999,900 rounds to 1 with power 9 and is named as 1 of
    // the ninth power, not as 1000 of the sixth. 123,456,789 becomes 123457 with power 8, so the
    // name is for 6 and the mantissa reads 123.457.
    number.round_to(6);
    const int named_power = number.power - number.power % 3;
    number.power -= named_power;
    std::string mantissa = std::move(number).text(3);
    std::string name =
        localization::name_after_number(get_name_by_power_of_10(named_power, scientific_notation), mantissa);
    return {std::move(mantissa), std::move(name)};
}

std::string helpers::get_number_and_name_as_string(double value, bool scientific_notation) {
    const auto [number, name] = get_number_and_name(value, scientific_notation);
    return with_name(number, name);
}

std::string helpers::with_name(std::string_view number, std::string_view name) {
    return name.empty() ? std::string(number) : fmt::format("{}{}{}", number, localization::space_before_unit(), name);
}

std::string helpers::get_name_by_power_of_10(int power, bool scientific_notation, bool generate) {
    if (!generate)
        return localization::localize("NN_" + std::to_string(power));
    if (scientific_notation)
        return "E" + std::to_string(power);
    // Power 6 gives n = 1 and million, 36 gives 11 and undecillion, 303 gives 100 and centillion.
    // Clamped values stop at power 307, so n goes no higher than 101.
    const int n = power / 3 - 1;
    if (n < 1)
        return "";
    if (n < 10)
        return std::string(table_3[n]) + table_1[0];
    return std::string(table_0[n % 10]) + (n < 100 ? table_1[n / 10] : table_2[std::min(n / 100, 2)]);
}

helpers::number_and_power helpers::get_number_and_power_of_10(double value, int num_digits) {
    decimal mantissa(clamped(value));
    mantissa.round_to(num_digits + 1);
    const int power = std::max(mantissa.power, 0);
    mantissa.power -= power;
    // Below 1 the power stays in the mantissa, and more decimals keep the four digits: 0.0012345
    // has power -3, gets 6 decimals and reads 0.001235.
    const int decimals = num_digits - mantissa.power;
    const double number = strings::to_double(std::move(mantissa).text(decimals)).value_or(0);
    return {number, static_cast<double>(power), to_general_text(number) + "*10", std::to_string(power)};
}

std::string helpers::get_formated_number(double value) {
    return get_number_and_power_of_10(value).number_str_with_10;
}

std::string helpers::get_formated_power_of_10(double value) {
    return get_number_and_power_of_10(value).power_str;
}

std::string helpers::add_number_dividers(std::string_view value, std::string_view divider) {
    // Six dividers are enough for the 19 digits of the largest 64-bit integer.
    return with_dividers(value, divider, 6);
}

std::string helpers::add_spaces(std::string_view value) {
    return with_dividers(value, " ", 3);
}

std::string helpers::to_formated_money_text(std::int64_t amount) {
    return add_number_dividers(std::to_string(amount), ",");
}

std::string helpers::to_short_number(std::int64_t number) {
    if (number < 1000)
        return std::to_string(number);
    std::int64_t unit = 1000;
    const char* suffix = "KMBT";
    // Ends at the last suffix, which also keeps `unit` from overflowing: 5,000,000,000,000,000
    // reads 5000T.
    for (; suffix[1] && number >= unit * 1000; ++suffix)
        unit *= 1000;
    const float scaled = static_cast<float>(number) / static_cast<float>(unit);
    // Seven digits hide the float's error: 1550 is held as slightly less than 1.55 and still reads
    // 1.6K. A value just under 10 may round up to it, so 9960 reads 10K.
    return decimal(scaled, 7).text(scaled < 10 ? 1 : 0) + *suffix;
}

std::string NumberExtensions::ToSpaceSeparatedString(std::int64_t number) {
    return helpers::add_number_dividers(std::to_string(number));
}

} // namespace orvanta

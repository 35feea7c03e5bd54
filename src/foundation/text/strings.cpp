/*
 * Trims, splits, replaces, encodes and parses text, and reads coordinates written in degrees,
 * minutes and seconds. The number readers share `parse`, which accepts a text only if all of it is
 * a number; they return an empty optional on failure, except `string_to_float`, which throws.
 * `trim` and `without_byte_order_mark` return views into the caller's text, which has to outlive
 * them.
 */
#include "foundation/text/strings.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <stdexcept>

namespace orvanta {
namespace {

template <class Number>
std::optional<Number> parse(std::string_view text) {
    text = strings::trim(text);
    // `from_chars` accepts neither leading spaces nor a plus sign, so both go first.
    if (text.starts_with('+'))
        text.remove_prefix(1);
    Number value{};
    const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Text left over is a failure, so 12px gives nothing, as do an empty text and a number out of
    // range.
    return failure == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

} // namespace

std::string_view strings::trim(std::string_view text, std::string_view characters) {
    // If the text holds nothing but `characters`, the search finds no place and `min` removes all
    // of it. The search below then returns `npos`, and adding 1 wraps it to a length of 0.
    text.remove_prefix(std::min(text.find_first_not_of(characters), text.size()));
    return text.substr(0, text.find_last_not_of(characters) + 1);
}

std::string_view strings::without_byte_order_mark(std::string_view text) {
    return text.substr(text.starts_with("\xEF\xBB\xBF") ? 3 : 0);
}

std::string strings::replace_all(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would be found at the start for ever, so it leaves the text as it is.
    // Replacements are not searched again: aaa with aa turned into a gives aa.
    for (std::size_t found; !from.empty() && (found = text.find(from)) != std::string_view::npos;) {
        result.append(text.substr(0, found)).append(to);
        text.remove_prefix(found + from.size());
    }
    return result.append(text);
}

// Each byte of `separators` cuts by itself, and empty pieces are kept: a,,b cut at commas gives
// three pieces, and an empty text gives one.
std::vector<std::string> strings::split(std::string_view text, std::string_view separators) {
    std::vector<std::string> pieces;
    for (std::size_t found; (found = text.find_first_of(separators)) != std::string_view::npos;) {
        pieces.emplace_back(text.substr(0, found));
        text.remove_prefix(found + 1);
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string strings::ascii_lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower)
        c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    return lower;
}

std::string strings::url_encode(std::string_view text) {
    std::string encoded;
    // Unsigned, since bytes of 128 and more could be negative as `char`, which neither `isalnum`
    // nor the two hex digits can take. In UTF-8, é becomes %C3%A9.
    for (const unsigned char c : text) {
        const bool is_plain = c < 128 && (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~');
        encoded += is_plain ? std::string(1, static_cast<char>(c)) : fmt::format("%{:02X}", c);
    }
    return encoded;
}

std::optional<std::int64_t> strings::to_integer(std::string_view text) {
    return parse<std::int64_t>(text);
}

std::optional<double> strings::to_double(std::string_view text) {
    return parse<double>(text);
}

std::optional<bool> strings::to_bool(std::string_view text) {
    const std::string word = ascii_lower(trim(text));
    if (word == "true" || word == "1")
        return true;
    return word == "false" || word == "0" ? std::optional(false) : std::nullopt;
}

std::string helpers::get_product_name_only(std::string_view value) {
    return strings::replace_all(value, c_product_prefix, "");
}

std::string helpers::get_last_word_dot_separated(std::string_view value) {
    const std::size_t dot = value.rfind('.');
    // a.b.c gives c, and a. gives an empty text. A value whose last dot is its first character
    // comes back whole.
    return std::string(dot == 0 || dot == std::string_view::npos ? value : value.substr(dot + 1));
}

float helpers::string_to_float(std::string_view value) {
    if (const auto number = parse<float>(value))
        return *number;
    throw std::invalid_argument(fmt::format("'{}' is not a number", value));
}

std::optional<helpers::geo_coordinate> helpers::parse_degree_minutes_seconds(std::string_view value) {
    // `split` cuts at single bytes, and the degree sign has two in UTF-8, so an asterisk stands in
    // for it. 40°26'46"N gives 40, 26, 46 and N.
    const auto pieces =
        strings::split(strings::replace_all(strings::replace_all(value, " ", ""), "°", "*"), "'\\\"\t\n\r*");
    // The closing quote leaves an empty fourth piece, so 40°26'46" passes even without a
    // direction.
    if (pieces.size() < 4)
        return std::nullopt;
    // A piece that is not a number throws here; the empty result is for too few pieces.
    geo_coordinate parsed{string_to_float(pieces[0]), string_to_float(pieces[1]), string_to_float(pieces[2])};
    const auto direction = std::find_if(pieces.begin() + 3, pieces.end(), [](const std::string& piece) {
        return piece.size() == 1 && piece.find_first_of("NnSsWwEe") == 0;
    });
    if (direction != pieces.end())
        parsed.direction = strings::ascii_lower(*direction);
    return parsed;
}

float helpers::combine_geographical_coordinates(float degree, float minutes, float seconds) {
    return degree + minutes / 60 + seconds / 3600;
}

std::optional<float> helpers::parse_singe_geo_coordinate(std::string_view latitude_or_longitude) {
    const auto parsed = parse_degree_minutes_seconds(latitude_or_longitude);
    if (!parsed)
        return std::nullopt;
    const float degrees = combine_geographical_coordinates(parsed->degree, parsed->minutes, parsed->seconds);
    // The sign goes on the finished sum, because minutes added to negative degrees would count
    // towards zero. 40°26'46"S is 40 + 26/60 + 46/3600, so about -40.446.
    return parsed->direction == "s" || parsed->direction == "w" ? -degrees : degrees;
}

} // namespace orvanta

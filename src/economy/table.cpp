/*
 * Converts table cells strictly and reports failures as `table_error`, to which `for_each_row`
 * adds the place.
 */
#include "economy/table.h"

#include "foundation/text/strings.h"

#include <fmt/core.h>

#include <cmath>
#include <utility>

namespace orvanta::table {

const std::string& cell(const csv_row& row, std::string_view column) {
    const auto found = row.find(column);
    if (found == row.end())
        throw table_error(fmt::format("the cell '{}' is missing", column));
    return found->second;
}

double to_number(std::string_view text) {
    const auto value = strings::to_double(text);
    // Infinity and NaN parse as doubles but are refused here.
    if (!value || !std::isfinite(*value))
        throw table_error(fmt::format("'{}' is not a number", text));
    return *value;
}

int to_int(std::string_view text) {
    const auto value = strings::to_integer(text);
    // The range check comes before the cast: 3000000000 is a whole number but does not fit an int,
    // so it throws.
    if (!value || !std::in_range<int>(*value))
        throw table_error(fmt::format("'{}' is not a whole number", text));
    return static_cast<int>(*value);
}

void for_each_row(const std::string& path, bool decipher, const data_helper::table_reader& read,
                  const std::function<void(const csv_row&)>& read_row) {
    // A table that cannot be found reads as empty and calls nothing; callers that need rows must
    // check for them.
    const std::string text = read(path, decipher).value_or("");
    int number = 1;
    for (const csv_row& row : CSVReader::ReadText(strings::without_byte_order_mark(text))) {
        // Counted up before reading, so the first row after the header is reported as row 2.
        ++number;
        try {
            read_row(row);
        } catch (const table_error& error) {
            throw table_error(fmt::format("{}, row {}: {}", path, number, error.what()));
        }
    }
}

} // namespace orvanta::table

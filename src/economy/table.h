#pragma once

#include "economy/world_tables.h"
#include "foundation/data/csv_data.h"

#include <functional>
#include <string>
#include <string_view>

/// Reading the cells of a world's tables. Whatever is wrong with one throws a `table_error`.
namespace orvanta::table {

const std::string& cell(const csv_row& row, std::string_view column);
double to_number(std::string_view text);
int to_int(std::string_view text);

/// Calls `read_row` for every row, and adds the path and the row's number to its errors. The header is row 1.
void for_each_row(const std::string& path, bool decipher, const data_helper::table_reader& read,
                  const std::function<void(const csv_row&)>& read_row);

} // namespace orvanta::table

#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace orvanta {

/// Cells by the header of their column.
using csv_row = std::map<std::string, std::string, std::less<>>;
using csv_table = std::vector<csv_row>;

namespace CSVReader {

/// A missing resource gives an empty table. With `prepare_content` the resource's other form, enciphered or plain,
/// is also written to the assets folder.
csv_table Read(std::string_view path, bool decipher, bool prepare_content = false);

/// Skips lines whose first cell is empty. A cell loses the quotes at its ends and its backslashes, and "[newline]"
/// becomes a line feed.
csv_table ReadText(std::string_view text);

/// Like `Read` of a plain resource, with only the cells of the named columns: a table of which little is wanted reads
/// faster so.
csv_table ReadColumns(std::string_view path, std::span<const std::string_view> columns);

} // namespace CSVReader

/// One loaded table.
struct csv_data {
    void load(std::string_view path, bool decipher, bool prepare_content = false) {
        data.clear();
        data = CSVReader::Read(path, decipher, prepare_content);
    }

    csv_table data;
};

} // namespace orvanta

/*
 * Turns CSV text into rows keyed by column header. The text loses its byte order mark, is cut into
 * lines and then into cells, all as views into one buffer; only the wanted cells are cleaned and
 * copied, so the table outlives that buffer. Lines are cut before quotes are looked at, so a cell
 * cannot span a line break.
 */
#include "foundation/data/csv_data.h"

#include "engine/resources.h"
#include "foundation/data/encryption_helper.h"
#include "foundation/data/serializer.h"
#include "foundation/text/strings.h"

#include <algorithm>

namespace orvanta {
namespace {

/// Takes the first line off `text`. CR LF and LF CR each count as one break.
std::string_view take_line(std::string_view& text) {
    const std::size_t end = std::min(text.find_first_of("\r\n"), text.size());
    const std::string_view line = text.substr(0, end);
    const std::string_view line_break = text.substr(end, 2);
    // In "a\r\nb" the line ends at 1 and 3 characters go. "\n\n" loses only one, which leaves an
    // empty line, and at the end of the text there is no break to remove.
    text.remove_prefix(end + (line_break == "\r\n" || line_break == "\n\r" ? 2 : !line_break.empty()));
    return line;
}

/// A comma ends a cell when an even number of quotes follows it in the line.
std::vector<std::string_view> split_cells(std::string_view line) {
    std::vector<std::string_view> cells;
    // Counting down from the line's total avoids a rescan at each comma. In a,"b,c",d the commas
    // have 2, 1 and 0 quotes ahead, so the middle one stays inside its cell.
    auto quotes_ahead = std::ranges::count(line, '"');
    std::size_t start = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        quotes_ahead -= line[i] == '"';
        if (line[i] == ',' && quotes_ahead % 2 == 0) {
            cells.push_back(line.substr(start, i - start));
            start = i + 1;
        }
    }
    cells.push_back(line.substr(start));
    return cells;
}

std::string cell_text(std::string_view cell) {
    std::string text(strings::trim(cell, "\""));
    std::erase(text, '\\');
    return strings::replace_all(text, "[newline]", "\n");
}

/// With no columns named, every column.
csv_table read_text(std::string_view text, std::span<const std::string_view> columns) {
    const auto headers = split_cells(take_line(text));
    std::vector<bool> wanted(headers.size(), columns.empty());
    // Headers are compared and stored as they stand in the file, without the cleaning that cells
    // get.
    for (std::size_t i = 0; i < headers.size(); ++i)
        wanted[i] = wanted[i] || std::ranges::find(columns, headers[i]) != columns.end();
    csv_table table;
    while (!text.empty()) {
        const auto cells = split_cells(take_line(text));
        if (cells.front().empty())
            continue;
        csv_row& row = table.emplace_back();
        // A short row simply lacks the keys of its missing cells, and cells beyond the last header
        // are dropped.
        for (std::size_t i = 0; i < std::min(headers.size(), cells.size()); ++i)
            if (wanted[i])
                row[std::string(headers[i])] = cell_text(cells[i]);
    }
    return table;
}

} // namespace

csv_table CSVReader::Read(std::string_view path, bool decipher, bool prepare_content) {
    const auto stored = engine::resources::optional_text(path);
    if (!stored)
        return {};
    const std::string text = decipher ? encryption_helper::decrypt(*stored) : *stored;
    if (prepare_content)
        serializer::detail::write_file(serializer::detail::resource_file(path) + "_NEW.txt", text, !decipher);
    return ReadText(strings::without_byte_order_mark(text));
}

csv_table CSVReader::ReadText(std::string_view text) {
    return read_text(text, {});
}

csv_table CSVReader::ReadColumns(std::string_view path, std::span<const std::string_view> columns) {
    const auto stored = engine::resources::optional_text(path);
    return stored ? read_text(strings::without_byte_order_mark(*stored), columns) : csv_table();
}

} // namespace orvanta

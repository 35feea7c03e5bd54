/*
 * Supplies the name and number conversions behind `record_mapping`, and the file access behind the
 * `serializer` templates. Text passes through the cipher right after it is read and right before
 * it is written, so the templates handle only plain JSON or XML. Failures are thrown, except where
 * `log_failure` wraps an action.
 */
#include "foundation/data/serializer.h"

#include "engine/resources.h"
#include "foundation/data/encryption_helper.h"
#include "foundation/text/strings.h"
#include "foundation/util/debug.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace orvanta {

// The lists come from macro arguments turned into text, with blanks after the commas: "gold, gems"
// gives "gold" and "gems".
std::vector<std::string> record_mapping::split_names(std::string_view names) {
    std::vector<std::string> split;
    for (const std::string& name : strings::split(names, ","))
        split.emplace_back(strings::trim(name));
    return split;
}

double record_mapping::shortest_double(float value) {
    // `fmt` prints the fewest digits that still identify the float, and these are read again as a
    // double. If that fails, the float is simply widened.
    return strings::to_double(fmt::format("{}", value)).value_or(value);
}

int record_mapping::enum_value(const data_tree& tree, std::string_view names) {
    // A known name counts by its position, so with "low, high" the text "high" gives 1. Renaming a
    // value breaks stored names, and reordering breaks stored numbers.
    if (!tree.text.empty()) {
        const auto known = split_names(names);
        if (const auto found = std::ranges::find(known, tree.text); found != known.end())
            return static_cast<int>(found - known.begin());
    }
    // A number is not compared with the names, so one beyond the last name passes through.
    return static_cast<int>(tree.as_integer(INT32_MIN, INT32_MAX));
}

std::string record_mapping::enum_name(std::int64_t value, std::string_view names) {
    const auto known = split_names(names);
    // A value outside the list has no name and gives an empty text.
    return value >= 0 && value < std::ssize(known) ? known[value] : "";
}

namespace serializer::detail {

std::string read_file(const std::string& path, bool decipher) {
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw std::runtime_error("cannot read " + path);
    std::ostringstream content;
    content << file.rdbuf();
    // The mark must go before deciphering, as it is not Base64.
    const std::string text(strings::without_byte_order_mark(content.view()));
    return decipher ? encryption_helper::decrypt(text) : text;
}

void write_file(const std::string& path, std::string text, bool encipher) {
    if (encipher)
        text = encryption_helper::encrypt(text);
    // The draft lies beside its target, so that the rename stays within one file system.
    const std::string draft = path + ".new";
    std::ofstream file(draft, std::ios::binary);
    file << text;
    // Closing flushes what is still buffered, so only the test after it sees a full disk. Until
    // the rename, the old file stays untouched.
    file.close();
    if (!file)
        throw std::runtime_error("cannot write " + path);
    std::filesystem::rename(draft, path);
}

std::string read_resource(std::string_view path) {
    // A missing resource reads as an empty text and does not throw here.
    return engine::resources::text(path).value_or("");
}

// A build folder lies two levels below the project's root.
std::string resource_file(std::string_view path) {
    return engine::resources::folder() + "/../../../assets/" + std::string(path);
}

void log_failure(std::string_view prefix, const std::function<void()>& action) {
    try {
        action();
    } catch (const std::exception& failure) {
        debug::error("{}{}", prefix, failure.what());
    }
}

} // namespace serializer::detail
} // namespace orvanta

#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace orvanta {

/// A text that is not JSON or XML, or whose values do not fit the record.
struct format_error : std::runtime_error {
    using runtime_error::runtime_error;
};

/// A parsed JSON or XML document, and what a record turns into on its way to becoming one.
struct data_tree {
    /// XML does not say what an element is: `element` is read as whatever the field needs.
    enum class kind { null, boolean, integer, real, text, list, object, element };

    kind type = kind::null;
    /// Its key in an object; in a list, its element name for XML.
    std::string name;
    /// Also holds a boolean.
    std::int64_t integer = 0;
    double real = 0;
    /// Also holds the name of an enumeration's value.
    std::string text;
    std::vector<data_tree> children;

    // Trailing commas are accepted. Numbers that are not finite are written as the texts that `as_real` reads.
    static data_tree from_json(std::string_view json);
    std::string to_json(bool optimised) const;
    static data_tree from_xml(std::string_view xml);
    std::string to_xml(bool optimised) const;

    /// The last member of that name, or null.
    const data_tree* find(std::string_view key) const;

    /// Removes every member that is null, at any depth, so that its field keeps its default.
    void drop_null_members();

    // Each throws a `format_error` when the value does not fit.
    bool as_bool() const;
    std::int64_t as_integer(std::int64_t min, std::int64_t max) const;
    double as_real() const;
    std::string as_text() const;
    void require(kind container) const;
};

} // namespace orvanta

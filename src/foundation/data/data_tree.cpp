/*
 * Converts between JSON or XML text and one tree of named, typed nodes, and reads typed values out
 * of that tree. Parsing goes through a library document that is copied into the tree, and writing
 * takes the reverse path. JSON brings its types along, while XML leaves carry only text, so the
 * typed getters parse text on demand. Text that does not parse and values that do not fit are
 * reported as format_error.
 */
#include "foundation/data/data_tree.h"

#include "foundation/text/strings.h"
#include "platform/json_guard.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include <cmath>
#include <sstream>

namespace orvanta {
namespace {

using json = nlohmann::ordered_json;
using kind = data_tree::kind;

constexpr int c_deepest = platform::json_guard::c_deepest;

// Being noreturn, it lets the getters end with this call instead of a return value.
[[noreturn]] void misfit(const data_tree& value, std::string_view wanted) {
    throw format_error(fmt::format("{} is not {}", value.name.empty() ? "the value" : value.name, wanted));
}

/// Blanks out the commas before a closing bracket, and refuses nesting that is too deep.
std::string strict_json(std::string_view loose) {
    // Checked before parsing, because the conversion into a tree recurses once for each level.
    if (platform::json_guard::is_too_deep(loose))
        throw format_error("the JSON is nested too deeply");
    std::string text(loose);
    std::size_t open_comma = std::string::npos;
    platform::json_guard::for_each_outside_strings(loose, [&](std::size_t i, char c) {
        if (strings::is_space(c))
            return;
        // In [1,2,] the comma at index 4 becomes a space. Overwriting instead of erasing keeps the
        // other characters at their offsets, so positions in parser errors still match the input.
        // Of two commas in a row only the last is blanked, and the parser refuses the other.
        if ((c == '}' || c == ']') && open_comma != std::string::npos)
            text[open_comma] = ' ';
        open_comma = c == ',' ? i : std::string::npos;
    });
    return text;
}

data_tree tree_of(const json& value) {
    if (value.is_boolean())
        return {.type = kind::boolean, .integer = value.get<bool>()};
    // An unsigned number above the signed 64-bit maximum is kept as a real, which may round it,
    // since a cast to the integer field could not hold it. This test has to precede the general
    // number test below.
    if (value.is_number_float() || (value.is_number_unsigned() && value.get<std::uint64_t>() > INT64_MAX))
        return {.type = kind::real, .real = value.get<double>()};
    if (value.is_number())
        return {.type = kind::integer, .integer = value.get<std::int64_t>()};
    if (value.is_string())
        return {.type = kind::text, .text = value.get<std::string>()};
    if (value.is_null())
        return {};
    data_tree tree{.type = value.is_array() ? kind::list : kind::object};
    for (const auto& item : value.items())
        tree.children.emplace_back(tree_of(item.value())).name = value.is_object() ? item.key() : "";
    return tree;
}

// The caller names infinity because the formats differ: JSON output uses "Infinity" and XML uses
// "INF". Minus infinity gets a "-" in front.
std::string real_text(double value, const char* infinity) {
    if (std::isfinite(value))
        return fmt::format("{}", value);
    return std::isnan(value) ? "NaN" : std::string(value < 0 ? "-" : "") + infinity;
}

json json_of(const data_tree& tree) {
    switch (tree.type) {
    case kind::null: return nullptr;
    case kind::boolean: return tree.integer != 0;
    case kind::integer: return tree.integer;
    // JSON has no number for infinity or NaN, so these are written as strings.
    case kind::real: return std::isfinite(tree.real) ? json(tree.real) : json(real_text(tree.real, "Infinity"));
    case kind::text: return tree.text;
    default: break;
    }
    json container = tree.type == kind::list ? json::array() : json::object();
    // Members are assigned by name, so of two children with the same name the later one's value
    // remains, in agreement with `find`.
    for (const data_tree& child : tree.children)
        (tree.type == kind::list ? container.emplace_back() : container[child.name]) = json_of(child);
    return container;
}

data_tree tree_of(const pugi::xml_node& element, int depth) {
    if (depth > c_deepest)
        throw format_error("the XML is nested too deeply");
    // An element marked xsi:nil becomes a null but keeps its name. Other attributes are not
    // carried into the tree.
    data_tree tree{.type = element.attribute("xsi:nil").as_bool() ? kind::null : kind::element,
                   .name = element.name(),
                   .text = element.text().get()};
    for (const pugi::xml_node& child : element.children())
        if (child.type() == pugi::node_element)
            tree.children.push_back(tree_of(child, depth + 1));
    return tree;
}

void append_element(pugi::xml_node parent, const data_tree& tree) {
    // A null is written as no element at all, not as an empty one.
    if (tree.type == kind::null)
        return;
    pugi::xml_node element = parent.append_child(tree.name.c_str());
    if (!tree.text.empty())
        element.text() = tree.text.c_str();
    else if (tree.type == kind::real)
        element.text() = real_text(tree.real, "INF").c_str();
    else if (tree.type == kind::boolean || tree.type == kind::integer)
        element.text() = tree.as_text().c_str();
    for (const data_tree& child : tree.children)
        append_element(element, child);
}

// An element without children counts as text, which is how numbers and flags from XML reach the
// typed getters.
bool holds_text(const data_tree& value) {
    return value.type == kind::text || (value.type == kind::element && value.children.empty());
}

} // namespace

data_tree data_tree::from_json(std::string_view text) {
    try {
        return tree_of(json::parse(strict_json(text)));
    } catch (const json::exception& failure) {
        // Callers have one exception type to catch, whichever parser failed.
        throw format_error(failure.what());
    }
}

std::string data_tree::to_json(bool optimised) const {
    // An indent of -1 puts everything on one line. The replace handler substitutes invalid UTF-8
    // instead of throwing.
    return json_of(*this).dump(optimised ? -1 : 2, ' ', false, json::error_handler_t::replace);
}

data_tree data_tree::from_xml(std::string_view xml) {
    pugi::xml_document document;
    // Whatever encoding the text declares, it has been decoded before it gets here.
    if (const auto result = document.load_buffer(xml.data(), xml.size(), pugi::parse_default, pugi::encoding_utf8);
        !result)
        throw format_error(result.description());
    return tree_of(document.document_element(), 0);
}

std::string data_tree::to_xml(bool optimised) const {
    pugi::xml_document document;
    append_element(document, *this);
    std::ostringstream text;
    document.save(text, "  ", optimised ? pugi::format_raw : pugi::format_indent);
    return std::move(text).str();
}

const data_tree* data_tree::find(std::string_view key) const {
    // The search runs from the back, so the last of several children with one name is found. The
    // pointer goes into `children` and does not survive a change that moves them.
    for (auto child = children.rbegin(); child != children.rend(); ++child)
        if (child->name == key)
            return &*child;
    return nullptr;
}

void data_tree::drop_null_members() {
    // Nulls in a list stay, since removing them would shift the positions of later items. Objects
    // inside lists are still reached by the recursion.
    if (type == kind::object)
        std::erase_if(children, [](const data_tree& child) { return child.type == kind::null; });
    for (data_tree& child : children)
        child.drop_null_members();
}

bool data_tree::as_bool() const {
    if (type == kind::boolean || type == kind::integer)
        return integer != 0;
    if (const auto flag = holds_text(*this) ? strings::to_bool(text) : std::nullopt)
        return *flag;
    misfit(*this, "true or false");
}

std::int64_t data_tree::as_integer(std::int64_t min, std::int64_t max) const {
    std::optional<std::int64_t> value;
    if (type == kind::integer)
        value = integer;
    else if (type == kind::real && real == std::trunc(real) && std::abs(real) < 0x1p63)
        value = static_cast<std::int64_t>(real);
    else if (holds_text(*this))
        value = strings::to_integer(text);
    // The bounds are inclusive: with 0 and 255, 255 passes and 256 throws.
    if (!value || *value < min || *value > max)
        misfit(*this, "a whole number of its size");
    return *value;
}

double data_tree::as_real() const {
    if (type == kind::real || type == kind::integer)
        return type == kind::real ? real : static_cast<double>(integer);
    if (const auto number = holds_text(*this) ? strings::to_double(text) : std::nullopt)
        return *number;
    misfit(*this, "a number");
}

std::string data_tree::as_text() const {
    if (type == kind::null || holds_text(*this))
        return text;
    if (type == kind::boolean || type == kind::integer || type == kind::real)
        return to_json(true);
    misfit(*this, "a text");
}

void data_tree::require(kind container) const {
    // An XML element passes as either container, because its markup does not say whether its
    // children are items or members.
    if (type != container && type != kind::element)
        misfit(*this, container == kind::list ? "a list" : "an object");
}

} // namespace orvanta

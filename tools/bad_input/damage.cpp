/*
 * Damages input in two ways: `spoil_bytes` edits raw text, and `spoil_values` changes values
 * inside a tree that stays well-formed. The choices come from one random generator through `below`
 * and `pick`, so adding, removing or reordering a draw changes what a seed produces. A value meant
 * to be very deep is at first a short mark in the tree; `deepen` replaces it once the tree has
 * been written as JSON, so the tree itself stays shallow.
 */
#include "bad_input/damage.h"

#include "foundation/data/data_tree.h"

#include <fmt/core.h>

#include <limits>
#include <vector>

namespace bad_input {
namespace {

using orvanta::data_tree;
using kind = data_tree::kind;

constexpr std::int64_t c_int_limit = std::numeric_limits<int>::max();
constexpr std::int64_t c_long_limit = std::numeric_limits<std::int64_t>::max();
constexpr double c_infinity = std::numeric_limits<double>::infinity();

constexpr std::int64_t c_integers[] = {0,  0,  1,   -1,   -2,    3,         7,           11,
                                       15, 99, 101, 5000, -5000, 1'000'000, c_int_limit, -c_int_limit - 1};
/// Seldom used: in a field of 32 bits they only make the whole document unreadable.
constexpr std::int64_t c_huge_integers[] = {253'402'300'800, 1'000'000'000'000'000, c_long_limit, -c_long_limit,
                                            -c_long_limit - 1};
constexpr double c_reals[] = {0,    0,     1,       -1,         0.5,         1e-300,
                              1e30, -1e30, 1.7e308, c_infinity, -c_infinity, std::numeric_limits<double>::quiet_NaN()};
constexpr const char* c_texts[] = {"", "nonsense", "{0}{1}%s<b>", "../../..", "\"\\\n"};
/// A value of another type, or one beyond every field's size.
const data_tree c_misfits[] = {{kind::text, "", 0, 0, "abc"}, {kind::boolean, "", 1},      {kind::null},
                               {kind::real, "", 0, 1e300},    {kind::real, "", 0, 0x1p64}, {kind::list}};
/// Stands for a value nested this deep.
constexpr std::string_view c_deep_mark = "\"deep as can be\"";
constexpr std::size_t c_deep_levels = 100'000;

// The pointer goes into the tree, and holds only until a list above the value changes size.
struct place {
    std::string path;
    data_tree* value;
};

// Objects and nulls are not listed themselves, but objects are walked for what they hold; lists
// are both listed and walked. List elements are named by position, so a path reads like
// `/friends/0/nick_name`.
void list_places(data_tree& tree, const std::string& path, std::vector<place>& places) {
    for (data_tree& child : tree.children) {
        const std::string name = tree.type == kind::list ? std::to_string(&child - tree.children.data()) : child.name;
        if (child.type != kind::object && child.type != kind::null)
            places.push_back({path + "/" + name, &child});
        // The first and the last element speak for a long list.
        if (tree.type != kind::list || &child == &tree.children.front() || &child == &tree.children.back())
            list_places(child, path + "/" + name, places);
    }
}

} // namespace

std::string damage::spoil_bytes(std::string text) {
    // One to three edits, fewer once the text is empty, since `below(0)` would divide by zero.
    for (std::size_t edits = 1 + below(3); edits > 0 && !text.empty(); --edits) {
        const std::size_t at = below(text.size());
        const std::size_t length = 1 + below(40);
        switch (below(5)) {
        case 0: text.resize(at); break;
        case 1: text[at] = static_cast<char>(below(256)); break;
        case 2: text[at] = pick(std::string_view("0-9e,\"{}[]<>\n")); break;
        case 3: text.erase(at, length); break;
        // With `abcdef`, position 2 and length 3 the text becomes `abcdecdef`. A length that
        // reaches past the end is cut there, as it is when erasing.
        default: text.insert(at, text.substr(at, length));
        }
        note(fmt::format("bytes at {}", at));
    }
    return text;
}

void damage::spoil_values(data_tree& tree, std::size_t count) {
    for (; count > 0; --count) {
        // Listed anew for each change, since the last one may have resized a list and left old
        // pointers dangling.
        std::vector<place> places;
        list_places(tree, "", places);
        if (places.empty())
            return;
        const place chosen = pick(places);
        data_tree& value = *chosen.value;
        spoil_value(value);
        note(chosen.path + " = " +
             (value.type == kind::list ? fmt::format("{} elements", value.children.size()) : value.to_json(true)));
    }
}

std::string damage::deep_value() {
    return std::string(c_deep_levels, '[') + std::string(c_deep_levels, ']');
}

std::string damage::deepen(std::string json) {
    const std::string deep = deep_value();
    for (auto at = json.find(c_deep_mark); at != std::string::npos; at = json.find(c_deep_mark, at + deep.size()))
        json.replace(at, c_deep_mark.size(), deep);
    return json;
}

void damage::spoil_value(data_tree& value) {
    // One in five values that are not lists is replaced by a misfit; of these, one in eight is the
    // deep mark, so 1 in 40. The mark is stored without its quotes, as writing the JSON adds them.
    // The name is kept so that the field stays where its reader looks.
    if (value.type != kind::list && below(5) == 0) {
        const std::string name = value.name;
        value = below(8) == 0
                    ? data_tree{kind::text, "", 0, 0, std::string(c_deep_mark.substr(1, c_deep_mark.size() - 2))}
                    : pick(c_misfits);
        value.name = name;
        return;
    }
    switch (value.type) {
    case kind::boolean: value.integer = !value.integer; break;
    case kind::integer:
        value = {kind::integer, value.name, below(8) == 0 ? pick(c_huge_integers) : pick(c_integers)};
        break;
    case kind::real: value.real = pick(c_reals); break;
    case kind::text: value.text = pick(c_texts); break;
    default:
        // A list that is cut keeps between none and all but one of its elements. `pick` returns a
        // copy, so the appended element does not refer into the list while that grows.
        if (value.children.empty())
            value.children.push_back({kind::integer, "int", pick(c_integers)});
        else if (below(2) == 0)
            value.children.resize(below(value.children.size()));
        else
            value.children.push_back(pick(value.children));
    }
}

} // namespace bad_input

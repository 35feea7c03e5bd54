/*
 * Converts values to `data_tree` and back, choosing at compile time by the type of the value.
 * `write` and `read` recurse through records, lists, maps and optionals, and their branches must
 * mirror each other for a stored value to come back. Records are walked with `with_fields`, in
 * step with their list of keys. Reading is strict by default and throws at the first misfit; given
 * a `mends`, each field, map entry and list item is read through `read_mending`, which repairs it
 * and carries on.
 */
#pragma once

#include "foundation/data/data_tree.h"
#include "foundation/data/record.h"

#include <cmath>
#include <concepts>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

/// Between values and trees. A value is a number, text, enumeration, optional, `variable`, list, map with text keys,
/// or a record of such values.
namespace orvanta::record_mapping {

using kind = data_tree::kind;

// Also yields the position of each name, which is the value of an enumeration and the place of a
// field.
std::vector<std::string> split_names(std::string_view names);
/// 0.99f is stored as 0.99, not as the 0.9900000095 that it really is.
double shortest_double(float value);
int enum_value(const data_tree& tree, std::string_view names);
std::string enum_name(std::int64_t value, std::string_view names);

template <class T>
concept is_optional = std::same_as<T, std::optional<typename T::value_type>>;
// Recognised by shape alone: any type whose `set` accepts what its `data` returns. A vector has
// `data` but no `set`.
template <class T>
concept is_variable = requires(T value) { value.set(value.data()); };
template <class T>
concept is_map = requires { typename T::mapped_type; };

// Finds the friend function that `ENUM_NAMES` defines. An enumeration without it gives an empty
// text, and is then stored by number alone.
template <class T>
constexpr std::string_view names_of_values() {
    if constexpr (requires { names_of(T{}); })
        return names_of(T{});
    return {};
}

// Names the items of a list, which have no key of their own. A size of 8 bytes gives "long" and
// any smaller integer "int".
template <class T>
constexpr std::string_view element_name() {
    if constexpr (record<T>)
        return T::c_record_name;
    else if constexpr (std::is_floating_point_v<T>)
        return sizeof(T) == 4 ? "float" : "double";
    else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>)
        return sizeof(T) == 8 ? "long" : "int";
    return "string";
}

template <record T>
const std::vector<std::string>& field_names() {
    // Split once for each record type and then shared. `RECORD_KEYS` must give as many keys as
    // there are fields, in the same order, because `write` and `read` advance one key per field
    // without checking for the end.
    static const std::vector<std::string> s_names = [] {
        if constexpr (requires { T::c_stored_keys; })
            return split_names(T::c_stored_keys);
        return split_names(T::c_field_names);
    }();
    return s_names;
}

template <class T>
data_tree write(const T& value, std::string_view name) {
    data_tree tree{.type = kind::object, .name = std::string(name)};
    if constexpr (std::same_as<T, data_tree>) {
        tree = value;
        // The copied tree brings its own name along, which must give way to the key it is stored
        // under.
        tree.name = name;
    } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
        tree.type = std::same_as<T, bool> ? kind::boolean : kind::integer;
        tree.integer = static_cast<std::int64_t>(value);
        // Keeps the number and the name together, so that the text format can pick either. A value
        // without a name leaves the text empty.
        if constexpr (std::is_enum_v<T>)
            tree.text = enum_name(tree.integer, names_of_values<T>());
    } else if constexpr (std::is_floating_point_v<T>) {
        tree.type = kind::real;
        tree.real = std::same_as<T, float> ? shortest_double(static_cast<float>(value)) : value;
    } else if constexpr (std::same_as<T, std::string>) {
        tree.type = kind::text;
        tree.text = value;
    } else if constexpr (record<T>) {
        // The comma fold runs from left to right, which keeps each key with its field.
        auto key = field_names<T>().begin();
        value.with_fields([&](const auto&... fields) { (tree.children.push_back(write(fields, *key++)), ...); });
    } else if constexpr (is_optional<T>) {
        // An empty optional still leaves a member, of kind null, and reading that empties the
        // optional again.
        return value ? write(*value, name) : data_tree{.name = std::string(name)};
    } else if constexpr (is_variable<T>) {
        tree.children.push_back(write(value.data(), "data"));
    } else if constexpr (is_map<T>) {
        for (const auto& [key, item] : value)
            tree.children.push_back(write(item, key));
    } else {
        tree.type = kind::list;
        // Naming the item type turns the proxies of a `std::vector<bool>` into real booleans.
        for (const typename T::value_type& item : value)
            tree.children.push_back(write(item, element_name<typename T::value_type>()));
    }
    return tree;
}

/// For what the game stored itself: a field whose value does not fit takes the nearest value that does, or keeps its
/// default, and is noted here by its path, so that one bad number costs no more than itself.
struct mends {
    // Steps are joined by slashes and list items go by index, as in "items/2/count".
    std::vector<std::string> fields;
    // Where the reading is now. `read_mending` lengthens it on the way down and cuts it back on
    // the way up.
    std::string path;
};

template <class T>
void read(const data_tree& tree, T& value, mends* noted = nullptr);

// Starts from a default value, so members that the tree lacks get the defaults of `T`. A misfit of
// the outermost value itself still throws, even with `noted`, since only the parts below it are
// mended.
template <class T>
T read_new(const data_tree& tree, mends* noted = nullptr) {
    T value{};
    read(tree, value, noted);
    return value;
}

template <class T>
void read_member(const data_tree& parent, std::string_view key, T& value) {
    if (const data_tree* member = parent.find(key))
        read(*member, value);
}

/// A whole number beyond the field's size becomes its largest or smallest; anything else leaves the value as it is.
template <class T>
void take_nearest(const data_tree& tree, T& value) {
    // Booleans, enumerations, texts and fractional fields have no nearest value here and keep what
    // they had.
    if constexpr (std::is_integral_v<T> && !std::same_as<T, bool>) {
        using limits = std::numeric_limits<T>;
        const double number = tree.type == kind::integer ? static_cast<double>(tree.integer) : tree.real;
        if ((tree.type == kind::integer || tree.type == kind::real) && !std::isnan(number))
            value = number <= static_cast<double>(limits::min())   ? limits::min()
                    : number >= static_cast<double>(limits::max()) ? limits::max()
                                                                   : static_cast<T>(std::trunc(number));
    }
}

/// Goes one level down the path while it reads.
template <class T>
void read_mending(const data_tree& tree, std::string_view step, T& value, mends& noted) {
    const std::size_t outer = noted.path.size();
    noted.path += (outer == 0 ? "" : "/") + std::string(step);
    // A copy from before the read, to fall back on when it throws.
    T kept = value;
    try {
        read(tree, value, &noted);
    } catch (const format_error&) {
        // First the old value, then the nearest one, because `take_nearest` changes nothing when
        // it finds no fit. Misfits further down are caught at their own level, so the values
        // around them survive.
        value = std::move(kept);
        take_nearest(tree, value);
        noted.fields.push_back(noted.path);
    }
    noted.path.resize(outer);
}

template <class T>
void read_field(const data_tree& parent, std::string_view key, T& value, mends* noted) {
    // Without `noted` the first misfit throws out of the whole read.
    if (!noted)
        return read_member(parent, key, value);
    if (const data_tree* member = parent.find(key))
        read_mending(*member, key, value, *noted);
}

/// Members that the tree lacks keep their values; a list or map in the tree replaces the whole of the old one.
template <class T>
void read(const data_tree& tree, T& value, mends* noted) {
    if constexpr (std::same_as<T, data_tree>) {
        value = tree;
    } else if constexpr (std::same_as<T, bool>) {
        value = tree.as_bool();
    } else if constexpr (std::is_integral_v<T>) {
        value = static_cast<T>(tree.as_integer(std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
    } else if constexpr (std::is_enum_v<T>) {
        value = static_cast<T>(enum_value(tree, names_of_values<T>()));
    } else if constexpr (std::is_floating_point_v<T>) {
        value = static_cast<T>(tree.as_real());
    } else if constexpr (std::same_as<T, std::string>) {
        value = tree.as_text();
    } else if (tree.type == kind::null) {
        // Null empties an optional, list or map, but leaves a record or `variable` as it was. The
        // simple types above never get here: their own conversions decide what null means.
        if constexpr (!record<T> && !is_variable<T>)
            value = {};
    } else if constexpr (record<T>) {
        tree.require(kind::object);
        auto key = field_names<T>().begin();
        value.with_fields([&](auto&... fields) { (read_field(tree, *key++, fields, noted), ...); });
    } else if constexpr (is_optional<T>) {
        // Built afresh, so nothing of the optional's former content is mixed in.
        value = read_new<typename T::value_type>(tree, noted);
    } else if constexpr (is_variable<T>) {
        tree.require(kind::object);
        // Without a "data" member the `variable` keeps its value and `set` is not called.
        if (const data_tree* member = tree.find("data"))
            value.set(read_new<typename T::value_type>(*member, noted));
    } else if constexpr (is_map<T>) {
        tree.require(kind::object);
        // Cleared only after the kind has been checked, so a tree of the wrong kind leaves the old
        // entries alone.
        value.clear();
        for (const data_tree& item : tree.children) {
            typename T::mapped_type element{};
            if (noted)
                read_mending(item, item.name, element, *noted);
            else
                read(item, element);
            // If a key occurs twice, the later entry wins: a:1, b:2, a:3 ends with a at 3.
            value[item.name] = std::move(element);
        }
    } else {
        tree.require(kind::list);
        value.clear();
        for (const data_tree& item : tree.children) {
            typename T::value_type element{};
            // The items lie side by side in a vector, so the distance between pointers is the
            // index. An item that does not fit stays in the list as a default or nearest value,
            // and the later ones keep their positions.
            if (noted)
                read_mending(item, std::to_string(&item - tree.children.data()), element, *noted);
            else
                read(item, element);
            // Inserting at the end works for sets as well as for vectors.
            value.insert(value.end(), std::move(element));
        }
    }
}

} // namespace orvanta::record_mapping

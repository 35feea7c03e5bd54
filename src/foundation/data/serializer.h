#pragma once

#include "foundation/data/record_mapping.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace orvanta {

/// Records to text and back: JSON for all that is stored today, XML for the files of older versions.
/// Reading throws a `format_error`, or another exception for a file or cipher that fails.
namespace serializer {

namespace detail {
std::string read_file(const std::string& path, bool decipher);
/// Replaces the file in one step, so that it is never half written.
void write_file(const std::string& path, std::string text, bool encipher);
std::string read_resource(std::string_view path);
std::string resource_file(std::string_view path);
void log_failure(std::string_view prefix, const std::function<void()>& action);
} // namespace detail

// JSON
template <class T>
std::string to_string_json(const T& value, bool optimised = false) {
    return record_mapping::write(value, "").to_json(optimised);
}
/// With `noted`, a value that does not fit costs only its own field (`record_mapping::mends`).
template <class T>
T from_string_json(std::string_view text, record_mapping::mends* noted = nullptr) {
    const data_tree tree = data_tree::from_json(text);
    if (tree.type == data_tree::kind::null)
        throw format_error("the JSON is null");
    return record_mapping::read_new<T>(tree, noted);
}
template <class T>
T from_file_json(const std::string& path, bool decipher) {
    return from_string_json<T>(detail::read_file(path, decipher));
}
template <class T>
void to_file_json(const T& value, const std::string& path, bool optimised, bool encipher) {
    detail::write_file(path, to_string_json(value, optimised), encipher);
}

// XML. Writing logs a failure instead of throwing.
template <record T>
std::string to_string_xml(const T& value, bool optimised = false) {
    std::string text;
    detail::log_failure("to_string_xml exception: ",
                        [&] { text = record_mapping::write(value, T::c_record_name).to_xml(optimised); });
    return text;
}
template <record T>
T from_string_xml(std::string_view text, record_mapping::mends* noted = nullptr) {
    const data_tree tree = data_tree::from_xml(text);
    if (tree.name != T::c_record_name)
        throw format_error("the XML holds no " + std::string(T::c_record_name));
    return record_mapping::read_new<T>(tree, noted);
}
template <record T>
std::string to_string(const T& value, bool optimised = false) {
    return to_string_xml(value, optimised);
}
template <record T>
T from_string(std::string_view text) {
    return from_string_xml<T>(text);
}
template <record T>
T from_file(const std::string& path, bool decipher, record_mapping::mends* noted = nullptr) {
    return from_string_xml<T>(detail::read_file(path, decipher), noted);
}
template <record T>
void to_file(const T& value, const std::string& path, bool optimised, bool encipher) {
    detail::log_failure("to_file, write file exception: ",
                        [&] { detail::write_file(path, to_string_xml(value, optimised), encipher); });
}
template <record T>
T from_text_asset(std::string_view path) {
    return from_string_xml<T>(detail::read_resource(path));
}

// For preparing content: files in the project's assets folder.
template <record T>
T from_resource(std::string_view path, bool decipher) {
    return from_file<T>(detail::resource_file(path), decipher);
}
template <record T>
void to_resource(const T& value, std::string_view path, bool optimised, bool encipher) {
    to_file(value, detail::resource_file(path), optimised, encipher);
}

} // namespace serializer

namespace ObjectCopier {

/// Records hold their parts by value and a `variable` leaves its handlers behind, so a plain copy is a deep one.
template <class T>
    requires record<T> || record_mapping::is_optional<T>
T Clone(const T& source) {
    return source;
}

} // namespace ObjectCopier

namespace JsonHelper {

template <class T>
std::vector<T> getJsonArray(std::string_view text) {
    return serializer::from_string_json<std::vector<T>>(text);
}

} // namespace JsonHelper
} // namespace orvanta

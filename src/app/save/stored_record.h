#pragma once

#include "foundation/data/serializer.h"
#include "platform/preferences.h"

#include <memory>
#include <optional>
#include <string>

/// Records as JSON in the preferences.
namespace orvanta::stored_record {

/// Logs the failure and moves the text to a side key, `key` + "_unreadable", where nothing overwrites it.
void set_aside(const std::string& key, const char* reason);

inline bool exists(const std::string& key) {
    return platform::preferences().is_made_later(key) || !platform::preferences().get_string(key).empty();
}

/// Nothing when the key is empty, or when its text cannot be read and has been set aside. With `noted`, only a text
/// that is not JSON, or is no record at all, counts as unreadable.
template <class T>
std::optional<T> load(const std::string& key, record_mapping::mends* noted = nullptr) {
    try {
        if (const std::string text = platform::preferences().get_string(key); !text.empty())
            return serializer::from_string_json<T>(text, noted);
    } catch (const format_error& failure) {
        set_aside(key, failure.what());
    }
    return std::nullopt;
}

/// Keeps a copy of the record as it is now, which becomes JSON when the key is read or the frame's changes are written:
/// a document saved several times in a frame is written out once, as it was at its last save.
template <class T>
void save(const std::string& key, T record) {
    platform::preferences().set_string_later(
        key, [kept = std::make_shared<const T>(std::move(record))] { return serializer::to_string_json(*kept); });
}

} // namespace orvanta::stored_record

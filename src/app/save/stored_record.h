#pragma once

#include "foundation/data/serializer.h"
#include "foundation/util/debug.h"
#include "platform/preferences.h"

#include <memory>
#include <optional>
#include <string>

/// Records as JSON in the preferences.
namespace orvanta::stored_record {

// Each reads and writes the game's preferences, or the `store` given.

/// Logs the failure and moves the text to a side key, `key` + "_unreadable", where nothing overwrites it.
void set_aside(const std::string& key, const char* reason,
               platform::preferences_store& store = platform::preferences());

inline bool exists(const std::string& key, platform::preferences_store& store = platform::preferences()) {
    return store.is_made_later(key) || !store.get_string(key).empty();
}

/// Nothing when the key is empty, or when its text cannot be read and has been set aside. With `noted`, only a text
/// that is not JSON, or is no record at all, counts as unreadable.
template <class T>
std::optional<T> load(const std::string& key, record_mapping::mends* noted = nullptr,
                      platform::preferences_store& store = platform::preferences()) {
    try {
        if (const std::string text = store.get_string(key); !text.empty())
            return serializer::from_string_json<T>(text, noted);
    } catch (const format_error& failure) {
        set_aside(key, failure.what(), store);
    }
    return std::nullopt;
}

template <class T>
void save(const std::string& key, T record, platform::preferences_store& store = platform::preferences());

/// For a record that was read with `noted`: logs each field that took the nearest value that fits, or its default, then
/// lets `repair` (a `bool(T&)`) bound what the game could never have written. A record that needed either is saved
/// as it is now, its stored text kept under `key` + "_before_repair".
template <class T, class Repair>
T mended(T record, const std::string& key, const record_mapping::mends& noted, Repair&& repair,
         platform::preferences_store& store = platform::preferences()) {
    for (const std::string& field : noted.fields)
        debug::error("{}: {} held a value that does not fit it, and has the nearest that does, or its default", key,
                     field);
    if (!repair(record) && noted.fields.empty())
        return record;
    debug::error("{} held impossible values and has been repaired", key);
    if (exists(key, store)) {
        store.set_string(key + "_before_repair", store.get_string(key));
        save(key, record, store);
    }
    return record;
}

/// `load` field by field, then `mended`: one bad value costs only itself.
template <class T, class Repair>
std::optional<T> load_mended(const std::string& key, Repair&& repair,
                             platform::preferences_store& store = platform::preferences()) {
    record_mapping::mends noted;
    std::optional<T> loaded = load<T>(key, &noted, store);
    if (loaded)
        loaded = mended(std::move(*loaded), key, noted, repair, store);
    return loaded;
}

/// Keeps a copy of the record as it is now, which becomes JSON when the key is read or the frame's changes are written:
/// a document saved several times in a frame is written out once, as it was at its last save.
template <class T>
void save(const std::string& key, T record, platform::preferences_store& store) {
    store.set_string_later(
        key, [kept = std::make_shared<const T>(std::move(record))] { return serializer::to_string_json(*kept); });
}

} // namespace orvanta::stored_record

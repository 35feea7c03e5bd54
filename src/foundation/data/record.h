#pragma once

#include <string_view>

/// Ends a plain struct that is saved or parsed, and names its stored fields in their stored order. This one list
/// drives JSON, XML and the deep copy; a field that it leaves out is never stored.
#define RECORD_FIELDS(type, ...)                                                                                       \
    [[maybe_unused]] static constexpr std::string_view c_record_name = #type;                                          \
    static constexpr std::string_view c_field_names = #__VA_ARGS__;                                                    \
    void with_fields(auto&& visit) {                                                                                   \
        visit(__VA_ARGS__);                                                                                            \
    }                                                                                                                  \
    void with_fields(auto&& visit) const {                                                                             \
        visit(__VA_ARGS__);                                                                                            \
    }

/// Follows `RECORD_FIELDS` in a record whose stored keys are not the names of its fields.
#define RECORD_KEYS(...) static constexpr std::string_view c_stored_keys = #__VA_ARGS__;

/// Follows a stored enumeration inside its record and names its values from 0 up, as XML writes them.
#define ENUM_NAMES(type, ...)                                                                                          \
    friend constexpr std::string_view names_of(type) {                                                                 \
        return #__VA_ARGS__;                                                                                           \
    }

namespace orvanta {

template <class T>
concept record = requires { T::c_field_names; };

} // namespace orvanta

#pragma once

#include <string>
#include <utility>
#include <vector>

namespace orvanta {

/// A small map with text keys that keeps the order of its JSON object.
template <class T>
struct ordered_map : std::vector<std::pair<std::string, T>> {
    using mapped_type = T;

    T& operator[](const std::string& key) {
        for (auto& entry : *this)
            if (entry.first == key)
                return entry.second;
        return this->emplace_back(key, T{}).second;
    }

    /// The first value that passes the test, or null.
    const T* first(auto test) const {
        for (const auto& entry : *this)
            if (test(entry.second))
                return &entry.second;
        return nullptr;
    }
};

} // namespace orvanta

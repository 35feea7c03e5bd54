#pragma once

#include <cstdint>
#include <iterator>
#include <random>
#include <string>

namespace orvanta {
struct data_tree;
}

namespace bad_input {

/// Spoils texts and documents, the same way for the same seed, and remembers what it did.
class damage {
public:
    explicit damage(std::uint64_t seed) : m_random(seed) {}

    std::size_t below(std::size_t limit) { return m_random() % limit; }
    template <class List>
    auto pick(const List& choices) {
        return *std::next(std::begin(choices), below(std::size(choices)));
    }

    /// Cuts it short, or changes, drops or repeats some bytes.
    std::string spoil_bytes(std::string text);
    /// Keeps it well-formed, and makes `count` of its values absurd: out of range, of another type, or a mark that
    /// `deepen` turns into nesting far deeper than any walk through it could go.
    void spoil_values(orvanta::data_tree& tree, std::size_t count);
    /// The JSON text of a spoilt tree, with its marks made deep.
    static std::string deepen(std::string json);
    /// A list nested as deep as the marks become.
    static std::string deep_value();

    void note(const std::string& what) { m_story += what + "; "; }
    const std::string& story() const { return m_story; }

private:
    void spoil_value(orvanta::data_tree& value);

    std::mt19937_64 m_random;
    std::string m_story;
};

} // namespace bad_input

#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <variant>

struct sqlite3;

namespace platform {

/// Texts and integers by key. Changes are readable at once and reach the database together at the end of the frame,
/// so a kill never parts one from another. A text may also be given as the way to make it, which runs only when the key
/// is read or the changes are written: what is saved several times in a frame is then made into text once.
class preferences_store {
public:
    preferences_store() = default;
    preferences_store(const preferences_store&) = delete;
    preferences_store& operator=(const preferences_store&) = delete;
    ~preferences_store();

    /// A damaged database is moved aside and reported; one that cannot be used at all is a `start_failure`.
    void open(const std::string& file);

    bool has_key(std::string_view key);
    std::string get_string(std::string_view key, std::string_view fallback = {});
    std::int64_t get_int(std::string_view key, std::int64_t fallback = 0);
    void set_string(std::string_view key, std::string text) { set(key, std::move(text)); }
    /// Like `set_string` with what `make` returns. A later change of the key takes its place unmade.
    void set_string_later(std::string_view key, std::function<std::string()> make);
    /// Whether the key holds a text that is yet to be made.
    bool is_made_later(std::string_view key) const { return m_later.contains(key); }
    void set_int(std::string_view key, std::int64_t number) { set(key, number); }
    void delete_key(std::string_view key);

    /// Writes all changes in one transaction. After a failure they are kept for the next try.
    bool commit();
    /// The same, but after a failure at most once a second.
    void commit_when_due();
    /// Also waits for the disk, so that even a power cut loses nothing.
    void commit_to_disk();
    bool is_committed() const { return m_changed.empty() && m_later.empty(); }
    /// Why the last commit failed; empty when it did not.
    const std::string& write_error() const { return m_write_error; }

private:
    using value = std::variant<std::int64_t, std::string>;

    void set(std::string_view key, value changed);
    /// Makes the text of `key` if it waits to be made, or all of them.
    void make_waiting(std::string_view key);
    void make_all_waiting();
    int connect(const std::string& file);
    int read_all();
    bool write(const std::string& key);
    void close();

    sqlite3* m_database = nullptr;
    std::map<std::string, value, std::less<>> m_values;
    std::set<std::string> m_changed;
    std::map<std::string, std::function<std::string()>, std::less<>> m_later;
    std::string m_write_error;
    double m_next_try = 0;
};

preferences_store& preferences();

} // namespace platform

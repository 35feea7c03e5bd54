#include "engine/clock.h"
#include "platform/json_guard.h"
#include "platform/preferences.h"
#include "platform/services/cloud_database.h"
#include "platform/stand_ins/stand_in.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace platform {
namespace {

using json = nlohmann::ordered_json;

constexpr const char* c_tree_key = "stand_in_cloud_database";
// The tree lies beside the player's saves, so the logs in it must not grow for ever.
constexpr std::size_t c_most_pushed_children = 50;

// For the records only: the steps "users" and "7" give "users/7".
std::string joined(const cloud_path& path) {
    std::string text;
    for (const std::string& step : path)
        text += (text.empty() ? "" : "/") + step;
    return text;
}

// The tree holds values of the usual depth at paths of at most that many steps.
constexpr int c_deepest_tree = 2 * json_guard::c_deepest + 1;

// A text that is empty, broken, too deep or not an object counts as an empty tree, which the next
// save then puts in its place.
json load_tree() {
    const std::string text = preferences().get_string(c_tree_key);
    if (json_guard::refuses(text, "the cloud stand-in's tree", c_deepest_tree))
        return json::object();
    json tree = json::parse(text, nullptr, false);
    return tree.is_object() ? tree : json::object();
}

/// Nothing, in place of a value that is not JSON or is too deep to keep.
json value_of(const std::string& text) {
    return json_guard::refuses(text, "a record for the cloud stand-in") ? json(json::value_t::discarded)
                                                                        : json::parse(text, nullptr, false);
}

// Invalid UTF-8 is replaced on the way out; by default `dump` would throw on it.
void save_tree(const json& tree) {
    preferences().set_string(c_tree_key, tree.dump(-1, ' ', false, json::error_handler_t::replace));
}

/// Makes the way there if need be.
json& value_at(json& tree, const cloud_path& path) {
    // A value that stands in the way is overwritten: the path "a", "b" in {"a": 5} leaves {"a":
    // {"b": null}}. An empty path gives the tree itself. The reference points into `tree` and is
    // good only until that is changed.
    json* value = &tree;
    for (const std::string& step : path) {
        if (!value->is_object())
            *value = json::object();
        value = &(*value)[step];
    }
    return *value;
}

std::optional<std::string> stored(const cloud_path& path) {
    // `value_at` may add steps, but to this local tree, which is not saved, so reading leaves no
    // trace. A missing value and a stored null both read as nothing.
    json tree = load_tree();
    const json& value = value_at(tree, path);
    return value.is_null() ? std::nullopt : std::optional(value.dump());
}

bool store(const cloud_path& path, const std::string& text) {
    // Parsed before the tree is loaded, so a bad text fails without changing anything.
    json value = value_of(text);
    if (value.is_discarded())
        return false;
    json tree = load_tree();
    value_at(tree, path) = std::move(value);
    save_tree(tree);
    return true;
}

class cloud_database_stand_in final : public cloud_database {
public:
    engine::task<bool> check_dependencies() override {
        m_stand_in.record("check_dependencies");
        return m_stand_in.answer();
    }
    void set_verbose_log(bool verbose) override { m_stand_in.record("set_verbose_log", {{"verbose", verbose}}); }

    engine::task<cloud_reply> read(cloud_path path) override {
        m_stand_in.record("read", {{"path", joined(path)}});
        if (!co_await reach(path))
            co_return cloud_reply{};
        co_return cloud_reply{true, stored(path)};
    }

    engine::task<bool> write(cloud_path path, std::string text) override {
        m_stand_in.record("write", {{"path", joined(path)}, {"json", text}});
        co_return co_await reach(path) && store(path, text);
    }

    engine::task<bool> write_server_time(cloud_path path) override {
        const auto now = std::chrono::floor<std::chrono::milliseconds>(engine::clock::utc_now());
        // The milliseconds as decimal digits are valid JSON, so `write` stores them as a number;
        // the call is recorded as a "write".
        return write(std::move(path), std::to_string(now.time_since_epoch().count()));
    }

    engine::task<cloud_reply> transact(cloud_path path, change make) override {
        m_stand_in.record("transact", {{"path", joined(path)}});
        // Nothing is awaited between reading the old value and storing the new one, so no other
        // coroutine of this thread can change it in between. `make` gets nothing if the path holds
        // no value.
        if (!co_await reach(path) || !store(path, make(stored(path))))
            co_return cloud_reply{};
        co_return cloud_reply{true, stored(path)};
    }

    void push(cloud_path path, std::string text) override {
        m_stand_in.record("push", {{"path", joined(path)}, {"json", text}});
        engine::start(add_child(std::move(path), std::move(text)));
    }

private:
    engine::task<bool> reach(cloud_path path) const {
        // An empty path would stand for the whole tree, and a write to it would replace
        // everything. The limit on the steps keeps path and value together within
        // `c_deepest_tree`.
        co_return co_await m_stand_in.answer() && !path.empty() && std::ssize(path) < json_guard::c_deepest &&
            std::ranges::none_of(path, &std::string::empty);
    }

    engine::task<> add_child(cloud_path path, std::string text) const {
        const json child = value_of(text);
        if (!co_await reach(path) || child.is_discarded())
            co_return;
        // Loaded only after the wait; a tree loaded before it would undo, when saved, whatever was
        // stored in the meantime.
        json tree = load_tree();
        json& children = value_at(tree, path);
        value_at(children, {stand_in::new_id(20)}) = child;
        // `ordered_json` keeps the order of insertion, also through saving and parsing, so the
        // first child is the oldest: the 51st push drops the first. With a sorted `json` the
        // smallest id would go instead.
        if (children.size() > c_most_pushed_children)
            children.erase(children.begin());
        save_tree(tree);
    }

    stand_in m_stand_in{"cloud_database"};
};

} // namespace

std::unique_ptr<cloud_database> cloud_database::make_stand_in() {
    return std::make_unique<cloud_database_stand_in>();
}

} // namespace platform

/*
 * Launches one game for the whole test and restarts that same object on later launches, so its
 * data folder carries over. What the services were told is read back from the journal, one JSON
 * object to a line, filtered by service and call. A test has to call launch before it runs, taps
 * or reads, because those helpers use m_game without a check.
 */
#pragma once

#include "support/test_game.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace support {

/// A fixture for tests that launch a `Game` under changing settings and read what its services were told.
template <class Game>
class service_run : public testing::Test {
protected:
    using json = nlohmann::ordered_json;

    /// On a later launch the preferences stay, and the journal starts empty.
    void launch(const std::string& settings = "{}", const std::string& remote_values = "{}") {
        if (!m_game) {
            m_game.emplace(game_setup{.settings = settings, .remote_config = remote_values});
            return;
        }
        // The old run ends before its journal is removed, so nothing it writes while quitting
        // lands in the new one. The setup changes before start, which reads it.
        m_game->quit();
        std::filesystem::remove(m_game->folder.file(c_journal));
        m_game->setup.settings = settings;
        m_game->setup.remote_config = remote_values;
        m_game->start();
    }
    static std::string stand_in(const std::string& name, const std::string& settings) {
        // The name "store" with {"ask": false} gives {"stand_ins":{"store":{"ask":false}}}, which
        // launch takes as settings.
        return json{{"stand_ins", {{name, json::parse(settings)}}}}.dump();
    }

    void run(double seconds) { m_game->run(seconds); }
    void tap(std::string_view path) { m_game->tap(path); }
    template <class T>
    T finish(engine::task<T> routine) {
        return m_game->finish(std::move(routine));
    }
    /// The result is there once the flow has ended.
    template <class T>
    std::shared_ptr<std::optional<T>> begin(engine::task<T> routine) {
        // Owned by both the caller and the flow, so the flow can still write its result if the
        // caller drops the pointer.
        const auto result = std::make_shared<std::optional<T>>();
        engine::start(keep(std::move(routine), result));
        return result;
    }

    std::vector<json> journal(const std::string& service, const std::string& call) const {
        std::vector<json> found;
        std::istringstream lines(m_game->folder.read(c_journal));
        // An entry without one of the two keys compares as null and is passed over, but a line
        // that is not JSON throws.
        for (std::string line; std::getline(lines, line);)
            if (json entry = json::parse(line); entry["service"] == service && entry["call"] == call)
                found.push_back(std::move(entry));
        return found;
    }
    std::vector<std::string> journal(const std::string& service, const std::string& call, const char* field) const {
        std::vector<std::string> values;
        for (const json& entry : journal(service, call))
            values.push_back(entry.at(field));
        return values;
    }
    std::vector<std::string> analytics_events() const { return journal("analytics", "event", "name"); }
    // Of attribution events.
    std::vector<std::string> tokens() const { return journal("attribution", "event", "token"); }
    json last_event() const {
        const auto events = journal("attribution", "event");
        // With no events the index wraps round to the largest size, and at throws instead of
        // reading past the end.
        return events.at(events.size() - 1);
    }

    static constexpr const char* c_journal = "journal.jsonl";
    std::optional<Game> m_game;

private:
    template <class T>
    static engine::task<> keep(engine::task<T> routine, std::shared_ptr<std::optional<T>> result) {
        result->emplace(co_await routine);
    }
};

} // namespace support

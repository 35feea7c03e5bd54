/*
 * Gives a test a running engine and platform session on a temporary folder, without a game. A test
 * launches with its settings, starts flows with begin or finish, and steps frames until they are
 * done; what the services were asked is then read from the journal file. The runtime exists from
 * launch to quit, so stepping before the first launch is not possible. Quitting also fails the
 * test if faults were logged in the meantime.
 */
#pragma once

#include "engine/log.h"
#include "engine/robot.h"
#include "engine/runtime.h"
#include "engine/task.h"
#include "platform/session.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

/// The engine and the platform on a data folder of their own, with no game on top.
class service_run : public testing::Test {
protected:
    using json = nlohmann::ordered_json;

    service_run() {
        // mkdtemp writes the folder's name over the six X, so it needs a string it may change.
        std::string pattern = testing::TempDir() + "orvanta_services_XXXXXX";
        m_folder = mkdtemp(pattern.data());
    }
    ~service_run() override {
        // The runtime has to end before its files are deleted.
        quit();
        std::filesystem::remove_all(m_folder);
    }

    /// Quits first, if need be. The preferences stay, and the journal starts empty.
    void launch(const std::string& settings = "{}", const std::string& remote_values = "{}") {
        quit();
        std::filesystem::remove(journal_file());
        // The unnamed stream is closed at the end of this statement, so both files are complete
        // before the session opens them.
        std::ofstream(m_folder / "settings.json") << settings;
        std::ofstream(m_folder / "remote.json") << remote_values;
        m_runtime.emplace();
        platform::open_session({m_folder / m_player, m_folder / "settings.json", m_folder / "remote.json", false});
    }
    // With the name "ads" and the settings {"fail":true} this gives
    // {"stand_ins":{"ads":{"fail":true}}}, ready to be passed to launch.
    static std::string stand_in(const std::string& name, const std::string& settings) {
        return json{{"stand_ins", {{name, json::parse(settings)}}}}.dump();
    }

    void run(double seconds) { m_runtime->step_seconds(seconds); }

    /// The result is there once the flow has ended.
    template <class T>
    std::shared_ptr<std::optional<T>> begin(engine::task<T> routine) {
        // Shared by the caller and the flow, so the flow can still write its result after the
        // caller has let go of it.
        const auto result = std::make_shared<std::optional<T>>();
        engine::start(keep(std::move(routine), result));
        return result;
    }
    template <class T>
    T finish(engine::task<T> routine) {
        if constexpr (std::is_void_v<T>) {
            const engine::flow flow = engine::start(std::move(routine));
            // A task without a value leaves nothing to look for, so here the end of the flow is
            // what is waited for.
            step_until([&] { return !flow.is_running(); });
        } else {
            const auto result = begin(std::move(routine));
            step_until([&] { return result->has_value(); });
            // Throws if the frames ran out before the result came, after step_until has reported
            // the failure.
            return result->value();
        }
    }

    static bool can_tap(const std::string& name) {
        return std::ranges::count(engine::robot::controls(), name, &engine::robot::control::name) > 0;
    }
    void tap(const std::string& name) {
        step_until([&] { return can_tap(name); });
        // The controls are fetched again after the wait, so the point belongs to the frame on the
        // screen now.
        const auto controls = engine::robot::controls();
        const auto found = std::ranges::find(controls, name, &engine::robot::control::name);
        ASSERT_NE(found, controls.end()) << name;
        engine::robot::press(found->point);
        engine::robot::release(found->point);
        // Gives the tap time to take effect before the test goes on.
        run(0.1);
    }

    // With an empty player name the journal lies directly in the test's folder. A name set before
    // launch leads to another journal, and the former player's stays as it was.
    std::filesystem::path journal_file() const { return m_folder / m_player / "journal.jsonl"; }
    std::vector<json> journal(const std::string& service, const std::string& call) const {
        std::vector<json> found;
        // One JSON object per line. If no journal has been written, the stream fails to open and
        // the result is empty.
        std::ifstream file(journal_file());
        for (std::string line; std::getline(file, line);)
            if (json entry = json::parse(line); entry["service"] == service && entry["call"] == call)
                found.push_back(std::move(entry));
        return found;
    }
    std::vector<std::string> journal(const std::string& service, const std::string& call, const char* field) const {
        std::vector<std::string> values;
        // Throws for an entry that lacks the field or holds something other than a string there.
        for (const json& entry : journal(service, call))
            values.push_back(entry.at(field));
        return values;
    }

    std::filesystem::path m_folder;
    std::optional<engine::runtime> m_runtime;
    /// Each name has a data folder of its own from the next launch on.
    std::string m_player;

private:
    template <class T>
    static engine::task<> keep(engine::task<T> routine, std::shared_ptr<std::optional<T>> result) {
        // The task and the result are taken by value, so they live in the coroutine's own frame
        // while it is suspended, after begin has returned.
        result->emplace(co_await routine);
    }

    void step_until(const std::function<bool()>& done) {
        // Limited to 1000 frames, so that a condition that never comes true fails the test and
        // does not hang it.
        for (int frame = 0; frame < 1000 && !done(); ++frame)
            m_runtime->step();
        EXPECT_TRUE(done());
    }

    void quit() {
        // Makes quitting harmless before the first launch and when done twice.
        if (!m_runtime)
            return;
        // The app loses focus before it ends, as when a player leaves it.
        m_runtime->set_focus(false);
        EXPECT_THAT(engine::log::take_faults(), testing::IsEmpty());
        m_runtime.reset();
    }
};

#pragma once

#include "engine/node.h"
#include "engine/task.h"
#include "playtest/game_driver.h"
#include "support/temp_folder.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace support {

struct game_setup {
    /// JSON texts. Without one the shipped file is used, so "{}" is how to get the built-in configuration.
    std::string settings;
    std::string remote_config;
    engine::runtime_options engine;
    bool offline = false;
};

/// The remote configuration with the developer build's rules switched off, as `force_no_developer_build` switches
/// them off for a player: its shortened durations, its prices of 1 and its buttons for developers. For a test of the
/// plain rules, which a release build has, to run them in either build.
std::string plain_rules(std::string_view remote_config = "{}");

/// A game on a data folder of its own, which a test can quit and start again. Any fault fails the test.
/// A helper that cannot do what it is asked throws, which ends the test with what was on the screen.
class test_game {
public:
    test_game(const test_game&) = delete;
    test_game& operator=(const test_game&) = delete;
    virtual ~test_game();

    // Leaving and coming back. The date carries over.
    void quit();
    /// Ends the run without going to the background: only what has been committed is left.
    void kill();
    void start(double seconds_later = 0);
    void restart(double seconds_later = 0);

    // Time
    void run(double seconds) { driver().run(seconds); }
    void away(double seconds) { driver().away(seconds); }
    void run_until(const std::function<bool()>& condition, double most_seconds = 20);
    /// Runs a task to its end and returns its result.
    template <class T>
    T finish(engine::task<T> routine, double most_seconds = 20) {
        if constexpr (std::is_void_v<T>) {
            const engine::flow flow = engine::start(std::move(routine));
            run_until([&] { return !flow.is_running(); }, most_seconds);
        } else {
            const auto result = std::make_shared<std::optional<T>>();
            finish(store(std::move(routine), result), most_seconds);
            return std::move(result->value());
        }
    }

    // The screen. A path is a control's name, with any of its named ancestors before it: "m_row_1/m_buy".
    bool can_tap(std::string_view path) const { return playtest::driver::find(path).has_value(); }
    /// Waits until a tap would reach the control and its window has settled, taps it, and lets animations pass.
    void tap(std::string_view path);
    /// Whether some text on the screen holds this one.
    bool shows(std::string_view text) const;
    std::string describe_screen() const;

    playtest::driver& driver() { return *m_driver; }

    /// Read at each start.
    game_setup setup;
    const temp_folder folder;

protected:
    explicit test_game(game_setup chosen) : setup(std::move(chosen)) {}
    virtual void boot(const platform::options& options) = 0;

private:
    template <class T>
    static engine::task<> store(engine::task<T> routine, std::shared_ptr<std::optional<T>> result) {
        result->emplace(co_await routine);
    }

    std::optional<playtest::driver> m_driver;
};

/// Only the engine and the platform layer.
class bare_game : public test_game {
public:
    explicit bare_game(game_setup chosen = {});

private:
    void boot(const platform::options& options) override;
};

/// Loaded documents, configuration and a set clock, but no start-up and no main screen: for tests of rules.
/// Windows can be opened, and the game clock moves only when the test moves it.
class saved_game : public test_game {
public:
    explicit saved_game(game_setup chosen = {});

private:
    void boot(const platform::options& options) override;
};

/// The whole game. Starting runs until the boot screen has gone, unless `waits_for_boot` is lowered.
class played_game : public test_game {
public:
    /// `prepare` may change the documents, as `application` holds them, before the first launch.
    explicit played_game(game_setup chosen = {}, const std::function<void()>& prepare = {}, bool wait_for_boot = true);

    /// Runs until the main screen of that world is up.
    void arrive_in(int world_index);

    bool waits_for_boot;

private:
    void boot(const platform::options& options) override;

    bool m_preparing = false;
};

/// A `prepare` for a player who has been through all the tutorials.
void skip_tutorials();

/// Empty while the lessons' hand rests with its fingertip on the control that it points at, a little inside its edges,
/// also when it has drawn back to tap; otherwise what is wrong.
std::string hand_off_its_control();

/// Empty while step `step` of the lesson of the event named `event` ("slot") shows as it should: the tutorial is named
/// for it ("slot_02"), its text ("SLOT_TUTORIAL_2") is on the screen, the last step reported is its start, and the
/// hand has the picture `hand_picture` when one is given; otherwise what is wrong.
std::string tutorial_step_amiss(const test_game& game, std::string_view event, int step,
                                std::string_view hand_picture = {});

} // namespace support

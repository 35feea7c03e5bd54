#pragma once

#include "engine/task.h"
#include "foundation/localization/localization.h"
#include "playtest/game_driver.h"

#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// A picture of every screen of the game.
namespace gallery {

struct setup {
    engine::runtime_options engine;
    orvanta::localization::language_name language{};
};

/// A run of the real game for one picture, as a player who is some days into the first world. Its saves are thrown
/// away. A step that cannot be done throws.
class sitting {
public:
    explicit sitting(setup chosen);
    sitting(const sitting&) = delete;
    sitting& operator=(const sitting&) = delete;
    ~sitting();

    orvanta::localization::language_name language() const { return m_setup.language; }

    /// Starts again from that player's save.
    void reset();
    /// Starts again from the saves as they are now, and waits for the main screen. The texts are JSON, laid over the
    /// shipped remote configuration and settings.
    void relaunch(std::string_view remote_values = "{}", std::string_view settings = "{}");
    /// Does not wait for anything.
    void launch(std::string_view remote_values, std::string_view settings, bool offline = false);
    void forget_player();
    void enter_world(int world_index);

    void run(double seconds) { m_driver->run(seconds); }
    void run_until(const std::function<bool()>& condition);
    void away(double seconds) { m_driver->away(seconds); }
    void tap(std::string_view path);
    /// Scrolls a list of the scene: 1 is its end.
    void scroll(std::string_view path, float progress);
    /// Does it inside the next frame, as a tap or a flow of the game would, and lets the time pass.
    void in_a_frame(std::function<void()> action, double settle_seconds = 1.5);
    template <class T>
    void open(engine::task<T> showing, double settle_seconds = 1.5) {
        auto held = std::make_shared<engine::task<T>>(std::move(showing));
        in_a_frame([held] { engine::start(std::move(*held)); }, settle_seconds);
    }
    /// For a window that is made on its first use: that too happens in the frame.
    template <std::invocable Showing>
    void open(Showing showing, double settle_seconds = 1.5) {
        in_a_frame([showing] { engine::start(showing()); }, settle_seconds);
    }

    /// From here on every frame is drawn and timed, except those of a launch or a change of world. After each launch
    /// `prepare` runs, untimed. `reset` stops it.
    void start_timing(std::function<void()> prepare);
    /// The longest frame since `start_timing`, in real milliseconds.
    double longest_frame() const { return m_longest_frame; }
    int timed_frames() const { return m_timed_frames; }

private:
    /// Leaves the frames of its life untimed.
    [[nodiscard]] std::shared_ptr<void> untimed();
    void follow_timing();
    /// Whatever it finds, leaving its time out of the frames.
    template <class Look>
    auto look(Look look);
    void quit();
    void make_player();
    void close_popups();

    setup m_setup;
    std::string m_folder;
    engine::date_time m_saved_at;
    std::optional<playtest::driver> m_driver;
    std::function<void()> m_prepare;
    bool m_timing = false;
    int m_untimed = 0;
    double m_longest_frame = 0;
    int m_timed_frames = 0;
};

struct exhibit {
    std::string name;
    /// Brings the screen up.
    std::function<void(sitting&)> arrange;
    /// Caught in the middle of a motion (a wheel that turns), whose texts nobody reads until it stops: their
    /// contrast is not measured.
    bool in_motion = false;
    /// A developer's tool, whose texts are in English whatever the language: they are not read for English.
    bool for_developers = false;
};

const std::vector<exhibit>& exhibits();

/// Arranges the exhibit, leaves it on the screen, and returns what is wrong with it: faults, and texts that do not fit.
/// With `prepare`, the arranging is timed (`sitting::start_timing`).
std::vector<std::string> present(sitting& game, const exhibit& shown, const std::function<void()>& prepare = {});

} // namespace gallery

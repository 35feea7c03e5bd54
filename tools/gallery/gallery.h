#pragma once

#include "engine/task.h"
#include "foundation/localization/localization.h"
#include "playtest/game_driver.h"

#include <functional>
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
    template <class T>
    void open(engine::task<T> showing, double settle_seconds = 1.5) {
        engine::start(std::move(showing));
        run(settle_seconds);
    }

private:
    void quit();
    void make_player();
    void close_popups();

    setup m_setup;
    std::string m_folder;
    engine::date_time m_saved_at;
    std::optional<playtest::driver> m_driver;
};

struct exhibit {
    std::string name;
    /// Brings the screen up.
    std::function<void(sitting&)> arrange;
};

const std::vector<exhibit>& exhibits();

/// Arranges the exhibit, leaves it on the screen, and returns what is wrong with it: faults, and texts that do not fit.
std::vector<std::string> present(sitting& game, const exhibit& shown);

} // namespace gallery

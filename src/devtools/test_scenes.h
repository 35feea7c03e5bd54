#pragma once

#include "engine/animator.h"
#include "engine/clock.h"
#include "engine/component.h"
#include "engine/task.h"
#include "engine/widgets.h"
#include "foundation/data/record.h"

#include <optional>
#include <string>
#include <string_view>

namespace orvanta {

/// Scripts of the developers' test scenes. Nothing in the game's own flow makes them: a scene holds them.

/// Checks the game clock against a public time service, plays its particles under itself, and shows or hides its
/// own animation on a button.
class test_assetbundles : public engine::component {
public:
    /// The answer of the time service.
    struct TimeClass {
        std::string datetime;

        RECORD_FIELDS(TimeClass, datetime)
    };

    /// Asks the time service that the settings name under "test_scenes/time_service" for the time in UTC. Gives up
    /// silently when the request fails; an answer that cannot be read is logged and leaves `ready` down.
    engine::task<> fetch_time();
    /// "2026-12-29T01:38:00.123456", with or without "+00:00", or nothing.
    static std::optional<engine::date_time> parse_datetime(std::string_view text);

    bool m_appeared = false;
    engine::date_time m_time{};
    bool ready = false;

private:
    void on_create() override;
    void on_update() override;
    void on_focus_changed(bool focused) override;
    void on_pause_changed(bool paused) override;
    void toggle();

    engine::button m_start_rotation = self().find("m_start_rotation");
    engine::particles m_particles = self().find("m_particles");
};

/// Switches its animation to the scene's other clip once it has run for three seconds.
class test : public engine::component {
public:
    static constexpr float c_switch_after_seconds = 3;

    float timer = 0;

private:
    void on_update() override;

    /// The clip that the scene names in the property "controller".
    std::string m_controller = self().has("controller") ? self().get_text("controller") : std::string();
};

/// Placeholders that a scene holds.
class spline_test : public engine::component {};
class test_rc : public engine::component {};

} // namespace orvanta

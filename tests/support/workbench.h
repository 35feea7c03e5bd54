/*
 * Gives widget tests an engine that moves only when stepped, on a scene that can be loaded afresh.
 */
#pragma once

#include "engine/log.h"
#include "engine/scenes.h"
#include "engine/widgets.h"
#include "playtest/game_driver.h"

#include <gtest/gtest.h>

#include <vector>

namespace support {

/// A stepped engine with one of every widget on it. A window pixel is two design units.
class workbench : public testing::Test, public playtest::driver {
protected:
    workbench() {
        engine::scenes::define("workbench", "tests/workbench", [](const engine::node&) {});
        reload();
    }
    // A test that provokes a fault has to take it from the log itself, or it fails here.
    ~workbench() override { EXPECT_EQ(engine::log::take_faults(), std::vector<std::string>()); }

    void reload() {
        engine::scenes::load("workbench");
        step();
    }
    static engine::node at(std::string_view path) { return engine::scenes::current_root().child(path); }
    static engine::vec2 middle_of(const engine::node& item) {
        // A center at 200,100 on the canvas is the window pixel 100,50.
        return item.bounds_in(engine::screen::canvas()).center() * 0.5f;
    }

    static std::vector<engine::button> add_rows(int count) {
        std::vector<engine::button> rows;
        for (int i = 0; i < count; ++i)
            rows.emplace_back(at("m_row").clone());
        // Places the new rows at once, so their bounds can be used without a step.
        engine::force_layout();
        return rows;
    }
};

} // namespace support

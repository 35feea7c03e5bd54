/*
 * Checks the arithmetic of motion and then its effect on nodes. Eases, paths, angles and reel
 * columns are called directly with numbers and need no scene. The tween tests run frames on the
 * bench and read back positions and callback counts, so their tolerances allow for a callback that
 * falls on a frame rather than on its exact time.
 */
#include "engine/path.h"
#include "engine/reel.h"
#include "engine/tween.h"
#include "support/workbench.h"

#include <gmock/gmock.h>

#include <cmath>
#include <map>

namespace {

using motion = support::workbench;
using engine::tween;
using engine::vec2;

TEST(eases, start_at_nothing_and_end_at_the_whole_way) {
    const std::map<const char*, float (*)(float)> eases = {
        {"in_out_cubic", engine::ease::in_out_cubic}, {"in_quart", engine::ease::in_quart},
        {"out_quart", engine::ease::out_quart},       {"in_sine", engine::ease::in_sine},
        {"out_sine", engine::ease::out_sine},         {"in_expo", engine::ease::in_expo},
        {"out_expo", engine::ease::out_expo},         {"in_out_back", engine::ease::in_out_back},
        {"out_elastic", engine::ease::out_elastic},   {"in_bounce", engine::ease::in_bounce},
    };
    for (const auto& [name, shape] : eases) {
        // The tolerance leaves room for exponential curves: 2^(10(t-1)), for one, is about 0.00098
        // at 0, not exactly 0.
        EXPECT_NEAR(shape(0), 0, 1e-3) << name;
        EXPECT_NEAR(shape(1), 1, 1e-3) << name;
    }
    EXPECT_NEAR(engine::ease::in_out_cubic(0.5f), 0.5f, 1e-6);
    EXPECT_GT(engine::ease::out_elastic(0.2f), 1) << "it overshoots";
    EXPECT_LT(engine::ease::in_out_back(0.1f), 0) << "it draws back first";
}

TEST(paths, pass_through_every_point_at_an_even_pace) {
    const engine::catmull_rom_path line({{0, 0}, {100, -200}, {400, 0}});
    EXPECT_EQ(line.at(0), (vec2{0, 0}));
    EXPECT_EQ(line.at(1), (vec2{400, 0}));
    EXPECT_EQ(line.at(-1), (vec2{0, 0}));
    EXPECT_EQ(line.at(2), (vec2{400, 0}));
    // The middle point is on the line.
    float nearest = INFINITY;
    // The straight legs measure about 224 and 361, so a thousand even steps lie roughly 0.6 apart
    // and some sample must come within 1 of the point.
    for (int i = 0; i <= 1000; ++i) {
        const vec2 point = line.at(static_cast<float>(i) / 1000);
        nearest = std::min(nearest, std::hypot(point.x - 100, point.y + 200));
    }
    EXPECT_LT(nearest, 1);
    // Equal parts of time cover equal lengths.
    float shortest = INFINITY;
    float longest = 0;
    for (int i = 0; i < 20; ++i) {
        // Were time shared equally between the two legs instead, their pieces would differ by
        // about 361 / 224, or 1.6. The 1.1 allowed covers chords that cut across a bend.
        const vec2 piece = line.at(static_cast<float>(i + 1) / 20) - line.at(static_cast<float>(i) / 20);
        shortest = std::min(shortest, std::hypot(piece.x, piece.y));
        longest = std::max(longest, std::hypot(piece.x, piece.y));
    }
    EXPECT_LT(longest / shortest, 1.1f);
    // A path of one point stays on it, and a path of none gives the zero vector.
    EXPECT_EQ(engine::catmull_rom_path({{5, 5}}).at(0.5f), (vec2{5, 5}));
    EXPECT_EQ(engine::catmull_rom_path({}).at(0.5f), (vec2{}));
}

TEST(angles, counter_clockwise_with_y_up_turn_into_the_screen_s_own) {
    EXPECT_NEAR(engine::polar_y_up(10, 90).y, -10, 1e-4) << "up is towards the top of the screen";
    EXPECT_NEAR(engine::polar_y_up(10, 0).x, 10, 1e-4);
    EXPECT_EQ(engine::clockwise(60), -60);
    EXPECT_EQ(engine::y_up(vec2{3, 4}), (vec2{3, -4}));
}

TEST(reels, a_long_frame_brings_back_every_view_that_fell_and_keeps_the_strip_in_order) {
    constexpr int c_strip = 7;
    engine::reel_column column(5, c_strip, 100, -300);
    std::map<int, int> shown;
    const auto show = [&](int view, int symbol) { shown[view] = symbol; };
    column.set_top(2, show);
    EXPECT_EQ(column.middle_index(), 3);
    EXPECT_EQ(column.position_at(1), 0);
    // Views rest at 100, 0, -100, -200, -300; the lowest is already at the line.
    EXPECT_EQ(column.move_down(0, show), 1);
    EXPECT_EQ(column.top_index(), 1);
    // A frame that stalled long enough to pass three and a half symbols.
    EXPECT_EQ(column.move_down(350, show), 3);
    // The strip length is added first because the remainder of a negative number is negative in
    // C++: -2 % 7 is -2, not 5.
    EXPECT_EQ(column.top_index(), (1 - 3 + c_strip) % c_strip);
    for (int place = 0; place < column.view_count(); ++place) {
        EXPECT_EQ(shown[column.view_at(place)], (column.top_index() + place) % c_strip) << place;
        if (place > 0)
            EXPECT_FLOAT_EQ(column.position_at(place - 1) - column.position_at(place), 100) << place;
        EXPECT_GT(column.position_at(place), -300) << place;
    }
    // Taking one step at a time off an infinite distance leaves it infinite, so a plain loop would
    // never return.
    EXPECT_LT(column.move_down(INFINITY, show), 5000) << "a distance that is no number of steps ends";
}

TEST_F(motion, an_inserted_part_plays_at_its_time_and_a_kill_is_told_once) {
    const engine::node item = at("m_mover");
    float x_when_faded = -1;
    const tween sequence =
        tween::sequence(item)
            .append(tween::move(item, {100, 0}, 1).with_ease(engine::ease::linear))
            .insert(0.5f, tween::fade(item, 0, 0.1f).on_complete([&] { x_when_faded = item.position().x; }));
    run(1.2);
    EXPECT_NEAR(x_when_faded, 60, 5);
    EXPECT_FALSE(sequence.is_playing());

    int kills = 0;
    int completions = 0;
    const tween killed = tween::rotate(item, 90, 1).on_kill([&] { ++kills; }).on_complete([&] { ++completions; });
    run(0.3);
    killed.kill();
    // A second kill must not call back again. The scale below runs to its end, so it counts as a
    // completion and not as a kill.
    killed.kill();
    tween::scale(item, 2, 0.2f).on_kill([&] { ++kills; }).on_complete([&] { ++completions; });
    run(0.5);
    EXPECT_EQ(kills, 1);
    EXPECT_EQ(completions, 1);

    tween::fade(item, 1, 1).on_kill([&] { ++kills; });
    tween::kill_all(item);
    tween::move(item, {0, 0}, 1).on_kill([&] { ++kills; });
    // Destroying the node kills the move still running on it, which brings the count to 3 after
    // the one from kill_all.
    item.destroy();
    run(0.1);
    EXPECT_EQ(kills, 3);
}

TEST_F(motion, a_path_and_a_change_of_parent_keep_to_the_screen) {
    const engine::node item = at("m_mover");
    item.set_position({10, 20});
    const tween flight = tween::path(item, {{200, 0}, {300, 300}}, 0.5f).with_ease(engine::ease::linear);
    run(0.6);
    EXPECT_EQ(item.position(), (vec2{300, 300}));

    const engine::node other = at("m_list");
    // The item's origin is measured in the same fixed node before and after, since its own
    // position is relative to a parent that changes.
    const engine::vec2 on_screen = item.map_to(at("m_top"), {});
    item.set_parent_in_place(other);
    EXPECT_EQ(item.parent(), other);
    const engine::vec2 after = item.map_to(at("m_top"), {});
    EXPECT_NEAR(after.x, on_screen.x, 0.01);
    EXPECT_NEAR(after.y, on_screen.y, 0.01);
}

} // namespace

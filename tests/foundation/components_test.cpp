/*
 * Puts interface components and the quad batch through frames of a small scene and reads back what
 * a player would see or what callers would hear. Most tests add a component to a named node of the
 * workbench, let presses or frames act on it, and then compare offsets, sizes or saved pictures.
 * The canvas tests queue quads instead and look at the batch's vertices before a flush hands them
 * to a mesh view. Where callbacks matter, they append to one string, so a single comparison checks
 * which of them ran and in what order.
 */
#include "engine/robot.h"
#include "foundation/layout/hold_buttons.h"
#include "foundation/layout/mesh_effects.h"
#include "foundation/layout/motion.h"
#include "foundation/layout/screen_fitting.h"
#include "foundation/ui/scrolling.h"
#include "foundation/util/commands.h"
#include "foundation/util/scene_helpers.h"
#include "support/temp_folder.h"
#include "support/workbench.h"

namespace orvanta {
namespace {

using components = support::workbench;
using engine::vec2;

TEST_F(components, a_hold_button_tells_a_tap_from_a_hold) {
    const auto button = at("m_first").add<tavrun::common::UI::HoldButton>(0.5f);
    std::string heard;
    button->OnFastClick.add([&] { heard += "fast "; });
    button->OnHoldClick.add([&] { heard += "hold "; });
    for (const bool blocked : {false, true}) {
        button->BlockHold = blocked;
        for (const double seconds : {0.05, 0.3, 2.0})
            hold(middle_of(at("m_first")), seconds);
    }
    // Six presses leave three words. Unblocked, 0.05 s is a tap, 2 s is a hold, and 0.3 s is
    // neither: too long for a tap, yet short of the 0.5 given to the button. Blocked, only the tap
    // is heard.
    EXPECT_EQ(heard, "fast hold fast ");
}

TEST_F(components, a_repeating_button_clicks_while_it_is_held) {
    const auto button = at("m_first").add<common::ui::MoveContentHoldButton>(std::vector{at("m_mover")}, vec2{0, 8});
    button->_clickTimeoutByHoldDuration = {{{0, 0.2f}}};
    int clicks = 0;
    engine::button(at("m_first")).on_click().add([&] { ++clicks; });
    engine::robot::press(middle_of(at("m_first")));
    run(1.1);
    EXPECT_EQ(clicks, 3);
    // The shift is applied once per press, not once per click: three clicks would otherwise have
    // moved the node by 24.
    EXPECT_EQ(at("m_mover").offset().y, 8);
    // The press is never released here, so blocking alone has to stop the clicks and put the moved
    // node back.
    button->set_IsBlocked(true);
    run(1);
    EXPECT_EQ(clicks, 3);
    EXPECT_EQ(at("m_mover").offset().y, 0);
}

TEST_F(components, a_list_glides_to_a_row_and_only_the_last_caller_hears_of_it) {
    const auto rows = add_rows(10);
    const auto scroller = at("m_list").add<scroll_to_selected>();
    EXPECT_TRUE(scroller->is_object_hidden_down(rows[4], 0));
    int arrivals = 0;
    // The second call takes over before any frame has run, so this callback must be dropped, not
    // called early or late.
    scroller->move_to(rows[2], [] { FAIL(); });
    scroller->move_to(rows[9], [&] { ++arrivals; });
    run(2);
    EXPECT_EQ(arrivals, 1);
    EXPECT_EQ(engine::scroll_view(at("m_list")).progress(), 1);
    EXPECT_TRUE(scroller->is_object_hidden_up(rows[4], 0));
    EXPECT_EQ(scroller->get_docked_local_position(rows[4], 800, 0, 10), 1410);
}

TEST_F(components, a_shaking_node_returns_to_rest_when_it_is_stopped) {
    const auto shake = at("m_picture").add<UI_ObjectShake>();
    // Waits until the node is visibly away from rest, for at most 300 frames. Stopping it at
    // offset zero would prove nothing about the return.
    for (int frames = 0; frames < 300 && at("m_picture").offset().y > -2; ++frames)
        step();
    ASSERT_LE(at("m_picture").offset().y, -2);
    shake->set_enabled(false);
    run(1);
    EXPECT_EQ(at("m_picture").offset(), vec2());
}

TEST_F(components, layouts_blend_by_aspect_and_backdrops_cover_their_parent) {
    // Scales are interpolated between neighbouring layouts and held at the ends. Aspect 1.9 lies
    // 0.123 into the 0.223 between 1.777 and 2, which gives 2 + 0.5516, while 3.0 still gets the
    // last scale, 4.
    const dynamic_ui_element::layouts layouts{{1}, {2}, {3}, {4}};
    for (const auto& [aspect, scale] : {std::pair{1.0f, 1.0f}, {1.777f, 2}, {1.9f, 2.5516f}, {2.17f, 4}, {3.0f, 4}})
        EXPECT_NEAR(layouts.at(aspect).scale, scale, 1e-3);

    engine::screen::set_safe_insets(10, 100, 10, 0);
    at("m_mover").add<adaptive_rect>(true, false);
    // The width is 1080 less 10 at each side; the inset of 100 leaves the vertical extent at 0.
    EXPECT_EQ(at("m_mover").bounds_in(engine::screen::canvas()), (engine::rect{10, 0, 1060, 0}));
    at("m_picture").add<tavrun::common::image_cover_fill>();
    step();
    EXPECT_EQ(at("m_picture").size(), (vec2{1080, 1920}));
}

TEST_F(components, a_warp_bends_what_is_drawn) {
    const support::temp_folder folder;
    engine::robot::save_picture(folder.file("flat.png"));
    const auto warp = at("m_picture").add<UI_HeightLinear_v2>();
    const engine::rect bounds{-50, -50, 100, 100};
    EXPECT_EQ(warp->Warp({50, 50}, bounds), (vec2{50, 25}));
    warp->useTrapezoid = true;
    warp->trapezoidAmount = 0.5f;
    // The trapezoid replaces the first bend instead of adding to it: y is back at 50, and x is
    // halved to 25.
    EXPECT_EQ(warp->Warp({50, 50}, bounds), (vec2{25, 50}));
    // Three cuts to a side turn each of the quad's two triangles into nine, hence 18 triangles of
    // three vertices.
    EXPECT_EQ(UI_HeightLinear::SubdivideStream(quad_triangles(bounds, bounds), 3).size(), 18u * 3);

    step();
    engine::robot::save_picture(folder.file("bent.png"));
    at("m_picture").set_active(false);
    engine::robot::save_picture(folder.file("none.png"));
    EXPECT_NE(folder.read("bent.png"), folder.read("flat.png"));
    // Differing from the flat picture is not enough, since a warp that drew nothing would pass
    // that too.
    EXPECT_NE(folder.read("bent.png"), folder.read("none.png"));
}

TEST_F(components, a_batch_holds_quads_of_one_texture) {
    canvas batch{engine::mesh_view(at("m_top"))};
    const auto coin = helpers::load_texture_2d("art/icons/energy");
    ASSERT_TRUE(coin);
    batch.render_quad(coin, {}, {10, 10}, {});
    batch.render_quad(coin, {}, {10, 10}, {});
    EXPECT_EQ(batch.batch().size(), 12u);
    // A change of texture, here to none, sends off the 12 vertices queued so far, so only this
    // quad's six remain.
    batch.render_quad_rotated(nullptr, {100, 100}, {20, 60}, math::half_pi, {});
    ASSERT_EQ(batch.batch().size(), 6u);
    EXPECT_TRUE(math::similar(batch.batch()[2].position, {110, 130}, 0.01f));
    EXPECT_FALSE(helpers::load_texture_channel("no/such/picture", 0, 1, 0));
}

TEST_F(components, a_sprite_draws_the_piece_of_its_texture_that_each_overload_names) {
    canvas batch{engine::mesh_view(at("m_top"))};
    const auto coin = helpers::load_texture_2d("art/icons/energy");
    ASSERT_TRUE(coin);
    const auto width = static_cast<float>(coin->width), height = static_cast<float>(coin->height);
    const sprite piece{coin, {0, 0, width / 2, height / 2}, {width / 2, height / 2, width / 2, height / 2}};
    batch.render_quad(piece, {}, {10, 10}, {});
    batch.render_quad_2(piece, {}, {10, 10}, {});
    batch.render_quad_rotated(piece, {}, {10, 10}, 0, {});
    batch.render_quad(sprite{.rect = {0, 0, 5, 5}}, {}, {10, 10}, {});
    const auto uv_at = [&](std::size_t corner) { return batch.batch()[corner].uv; };
    ASSERT_EQ(batch.batch().size(), 6u);
    // Without a texture there is no size to divide the 5 by 5 rectangle by, and the quad gets the
    // full 0 to 1 range.
    EXPECT_EQ(uv_at(2), (vec2{1, 1}));
    batch.clear();

    batch.render_quad(piece, {}, {10, 10}, {});
    batch.render_quad_2(piece, {}, {10, 10}, {});
    batch.render_quad_rotated(piece, {}, {10, 10}, 0, {});
    // Each quad takes six vertices, so the three start at 0, 6 and 12, and corner 2 lies opposite
    // corner 0. The first call reads the sprite's second rectangle, 0.5 to 1; the other two read
    // the first, 0 to 0.5.
    EXPECT_TRUE(math::similar(uv_at(0), {0.5f, 0.5f}, 0.001f));
    EXPECT_TRUE(math::similar(uv_at(2), {1, 1}, 0.001f));
    EXPECT_TRUE(math::similar(uv_at(6), {0, 0}, 0.001f));
    EXPECT_TRUE(math::similar(uv_at(8), {0.5f, 0.5f}, 0.001f));
    EXPECT_TRUE(math::similar(uv_at(14), {0.5f, 0.5f}, 0.001f));
}

TEST_F(components, a_batch_is_drawn_in_screen_units_or_round_when_its_flush_asks) {
    const support::temp_folder folder;
    at("m_mover").set_position({300, 400});
    const engine::mesh_view view(at("m_mover"));
    canvas batch{view};
    const auto draw = [&](vec2 position, bool identity_view, bool circle_clip, const char* picture) {
        view.clear();
        batch.render_quad(nullptr, position, {400, 400}, {1, 0, 0});
        batch.flush(identity_view, circle_clip);
        EXPECT_TRUE(batch.batch().empty());
        step();
        engine::robot::save_picture(folder.file(picture));
    };
    // The node stands at 300, 400, so 200, 200 in its own units and 500, 600 in screen units are
    // the same place, and the two pictures must match.
    draw({200, 200}, false, false, "local.png");
    draw({500, 600}, true, false, "screen.png");
    draw({200, 200}, false, true, "round.png");
    batch.flush();
    EXPECT_EQ(folder.read("screen.png"), folder.read("local.png"));
    EXPECT_NE(folder.read("round.png"), folder.read("local.png"));
}

TEST_F(components, commands_tick_side_by_side_and_end_with_their_card) {
    commands::command_processor processor;
    std::string heard;
    processor.push_command(
        std::make_unique<commands::card_size_animation_command>(at("m_mover"), vec2{3, 3}, 1),
        [&] { heard += "start "; }, [&] { heard += "grown "; });
    processor.push_command(std::make_unique<commands::card_flying_animation_command>(at("m_first"), vec2(), 9, 0), {},
                           [&] { heard += "gone "; });
    at("m_first").destroy();
    step();
    for (int tick = 0; tick < 3; ++tick)
        processor.tick(0.6f);
    // The flight is given 9 but only 1.8 is ticked, so it is the destroyed card that ends it, on
    // the first tick. The growth, given 1, ends on the second, at 1.2, and the overshoot must not
    // carry the scale past 3.
    EXPECT_EQ(heard, "start gone grown ");
    EXPECT_EQ(at("m_mover").scale().x, 3);
}

} // namespace
} // namespace orvanta

#include "engine/animator.h"
#include "engine/audio.h"
#include "engine/input.h"
#include "engine/qt/node_state.h"
#include "engine/qt/stage.h"
#include "engine/runtime.h"
#include "engine/tween.h"
#include "support/held_workers.h"
#include "support/temp_folder.h"
#include "support/workbench.h"

#include <QImage>
#include <QSGTransformNode>
#include <QThreadPool>
#include <fmt/core.h>

#include <private/qquickitem_p.h>

namespace {

using widgets = support::workbench;
using motion = support::workbench;
namespace robot = engine::robot;

std::shared_ptr<int> count_clicks(const engine::button& button) {
    const auto clicks = std::make_shared<int>();
    button.on_click().add([clicks] { ++*clicks; });
    return clicks;
}

TEST_F(widgets, a_button_takes_mouse_and_finger_and_the_observer_sees_both) {
    const engine::button button = at("m_first");
    const auto clicks = count_clicks(button);
    tap(middle_of(button));
    ASSERT_EQ(engine::input::touches().size(), 1u);
    EXPECT_TRUE(engine::input::touches()[0].ended);

    robot::finger_down(middle_of(button));
    step();
    EXPECT_TRUE(button.is_held());
    ASSERT_EQ(engine::input::touches().size(), 1u);
    EXPECT_TRUE(engine::input::touches()[0].began);
    robot::finger_up(middle_of(button));
    step();
    EXPECT_EQ(*clicks, 2);

    drag(middle_of(button), middle_of(at("m_second")));
    button.set_interactable(false);
    tap(middle_of(button));
    EXPECT_EQ(*clicks, 2);
    EXPECT_FALSE(find("m_first"));
}

TEST_F(widgets, a_struck_out_price_in_a_window_that_grows_in_has_nothing_dark_behind_it) {
    const engine::node grower = at("m_struck").clone().find("m_grower");
    grower.set_scale(0.7f);
    for (int frame = 0; frame < 40; ++frame) {
        if (frame > 0 && frame <= 12)
            grower.set_scale(0.7f + 0.3f * frame / 12);
        step();
        const QImage drawn =
            engine::detail::stage::current().window().grabWindow().convertToFormat(QImage::Format_RGB32);
        // The text is light on a slate blue: nothing near black belongs there.
        int dark = 0;
        for (int y = 0; y < std::min(drawn.height(), 150); ++y)
            for (int x = 0; x < drawn.width(); ++x)
                dark += qGray(drawn.pixel(x, y)) < 30;
        ASSERT_EQ(dark, 0) << "frame " << frame;
    }
}

TEST_F(widgets,
       the_robot_finds_texts_too_small_or_too_faint_to_read_or_lacking_a_letter_but_not_those_hidden_or_passing) {
    at("m_readability").clone();
    step();
    const auto texts_of = [](const std::vector<robot::text_flaw>& flaws) {
        std::vector<std::string> texts;
        for (const robot::text_flaw& flaw : flaws)
            texts.push_back(flaw.text);
        return texts;
    };
    EXPECT_EQ(texts_of(robot::small_texts(26)), (std::vector<std::string>{"Tiny", "A long line that shrinks"}));
    const std::vector<robot::text_flaw> faint = robot::faint_texts(4.5);
    ASSERT_EQ(texts_of(faint), std::vector<std::string>{"Faint"});
    // #5d6192 on #3a3d68.
    EXPECT_NEAR(faint[0].measure, 1.6, 0.2);
    // Latin, Cyrillic and the signs of Japanese and Korean are drawn; a letter outside them is not.
    EXPECT_EQ(robot::texts_lacking_letters(), std::vector<std::string>{"Box \uE000"});
    // Words that never part are wider than their paragraph, which breaks them between letters.
    EXPECT_EQ(robot::texts_broken_inside_words(), std::vector<std::string>{"Unbreakable\u00a0words\u00a0here"});
}

TEST_F(widgets, a_handler_can_destroy_its_own_row) {
    const auto rows = add_rows(3);
    rows[0].on_click().add([row = rows[0]] { row.destroy(); });
    const auto later_listener = count_clicks(rows[0]);
    // Two taps before the next frame: the second must not reach the dead row.
    for (int taps = 0; taps < 2; ++taps) {
        robot::press(middle_of(rows[0]));
        robot::release(middle_of(rows[0]));
    }
    step();
    EXPECT_EQ(*later_listener, 1);
    EXPECT_FALSE(rows[0]);
    EXPECT_EQ(rows[1].position().y, 0);

    rows[2].set_sibling_index(0);
    engine::force_layout();
    EXPECT_EQ(rows[2].position().y, 0);
    EXPECT_EQ(rows[1].position().y, 200);
}

TEST_F(widgets, a_list_scrolls_by_drag_and_wheel_without_clicking_unless_it_is_locked) {
    const auto rows = add_rows(10);
    const engine::scroll_view list = at("m_list");
    const auto clicks = count_clicks(rows[2]);
    EXPECT_EQ(list.range(), 1400);
    drag(middle_of(rows[2]), middle_of(rows[0]));
    run(1);
    EXPECT_NEAR(list.scrolled(), 350, 60);
    EXPECT_EQ(*clicks, 0);

    list.set_scrolled(0);
    robot::wheel(middle_of(list), 2);
    run(0.5);
    EXPECT_EQ(list.scrolled(), 480);

    list.reveal(rows[9]);
    EXPECT_EQ(list.progress(), 1);
    list.set_locked(true);
    drag(middle_of(rows[7]), middle_of(rows[9]));
    robot::wheel(middle_of(list), -2);
    run(0.5);
    EXPECT_EQ(list.progress(), 1);
}

TEST_F(widgets, a_filter_admits_one_control_and_a_lifted_control_shows_above_it) {
    const support::temp_folder folder;
    const auto picture = [&] {
        robot::save_picture(folder.file("shot.png"));
        return folder.read("shot.png");
    };
    // The control as the window shows it, in window pixels, within its rounded corners.
    const auto control_in = [&](const std::string& shot) {
        const engine::rect bounds = at("m_first").bounds_in(engine::screen::canvas());
        const QRect place(static_cast<int>(bounds.x / 2), static_cast<int>(bounds.y / 2),
                          static_cast<int>(bounds.width / 2), static_cast<int>(bounds.height / 2));
        return QImage::fromData(reinterpret_cast<const uchar*>(shot.data()), static_cast<int>(shot.size()))
            .copy(place.adjusted(8, 8, -8, -8))
            .convertToFormat(QImage::Format_ARGB32);
    };
    const QImage plain = control_in(picture());
    const auto first = count_clicks(at("m_first"));
    const auto second = count_clicks(at("m_second"));
    const engine::button filter = at("m_filter");
    filter.set_active(true);
    filter.admit_only(at("m_second"));
    tap(middle_of(at("m_first")));
    tap(middle_of(at("m_second")));
    EXPECT_EQ(std::pair(*first, *second), std::pair(0, 1));
    EXPECT_EQ(robot::controls().size(), 1u);

    const std::string dark = picture();
    const engine::node lifted = engine::input::lift(at("m_first"), at("m_top"));
    tap(middle_of(at("m_first")));
    EXPECT_EQ(*first, 1);
    const std::string lit = picture();
    EXPECT_NE(lit, dark);
    // Upright and whole, as if nothing lay between the control and the player.
    const QImage copy = control_in(lit);
    ASSERT_EQ(copy.size(), plain.size());
    int farthest = 0;
    for (int y = 0; y < plain.height(); ++y)
        for (int x = 0; x < plain.width(); ++x) {
            const QRgb a = copy.pixel(x, y), b = plain.pixel(x, y);
            farthest = std::max({farthest, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                 std::abs(qBlue(a) - qBlue(b))});
        }
    // The copy is sampled afresh, which shifts an edge by a shade; one upside down is far off.
    EXPECT_LE(farthest, 40);
    lifted.destroy();
    step();
    EXPECT_EQ(picture(), dark);
}

// The lifted copy is made again whenever its control changes: a part that changes in every frame lies beside it, where
// it was on the screen, and goes back in its place and order when the control comes down.
TEST_F(widgets, a_part_that_changes_in_every_frame_lies_beside_the_lifted_copy_and_goes_back_after) {
    const engine::node scene = engine::instantiate("tests/lifted_beside", engine::screen::canvas());
    QQuickItem* canvas = engine::detail::item_of(engine::screen::canvas());
    const auto item = [canvas](const char* name) { return canvas->findChild<QQuickItem*>(name); };
    QQuickItem* breathing = item("m_breathing");
    const QPointF seen = breathing->mapToScene({});
    const QList<QQuickItem*> order = item("m_holder")->childItems();
    step();
    const engine::node lifted = engine::input::lift(scene.find("m_control"), scene.find("m_layer"));
    for (int frame = 0; frame < 5; ++frame) {
        step();
        EXPECT_EQ(breathing->parentItem(), engine::detail::item_of(lifted)) << frame;
        EXPECT_EQ(breathing->mapToScene({}), seen) << frame;
        EXPECT_TRUE(breathing->isVisible()) << frame;
    }
    lifted.destroy();
    step();
    EXPECT_EQ(breathing->parentItem(), item("m_holder"));
    EXPECT_EQ(item("m_holder")->childItems(), order);
    EXPECT_EQ(breathing->mapToScene({}), seen);
}

TEST_F(widgets, a_control_over_the_window_edge_is_told_but_not_a_row_scrolled_out_of_its_list) {
    add_rows(12);
    EXPECT_EQ(robot::controls_off_screen(), std::vector<std::string>());
    at("m_second").set("x", 900);
    step();
    EXPECT_EQ(robot::controls_off_screen(), std::vector<std::string>{"m_second"});
}

TEST_F(widgets, toggles_sliders_and_text_fields_answer_the_player) {
    tap(middle_of(at("m_toggle")));
    EXPECT_TRUE(engine::toggle(at("m_toggle")).is_on());

    const engine::slider slider = at("m_slider");
    int moves = 0;
    slider.on_moved().add([&] { ++moves; });
    drag(middle_of(slider), middle_of(slider) + engine::vec2{200, 0});
    EXPECT_EQ(slider.value(), 1);
    EXPECT_GT(moves, 0);

    const engine::text_input field = at("m_field");
    bool finished = false;
    field.on_finished().add([&] { finished = true; });
    field.set_max_length(4);
    tap(middle_of(field));
    type("Zoëx\b99\n");
    EXPECT_EQ(field.text(), "Zoë9");
    EXPECT_TRUE(finished);
}

TEST_F(widgets, a_field_that_goes_with_its_scene_says_nothing_afterwards) {
    const engine::text_input field = at("m_field");
    field.on_finished().add([] { FAIL() << "the window that listened is gone"; });
    tap(middle_of(field));
    type("half a name");
    reload();
    step();
}

TEST_F(widgets, a_rounded_surface_drawn_once_follows_its_colours_and_size) {
    const support::temp_folder folder;
    // A hash, so that a failure does not print the pictures.
    const auto picture = [&] {
        step();
        robot::save_picture(folder.file("shot.png"));
        return std::hash<std::string>()(folder.read("shot.png"));
    };
    const auto pixels_of = [](QColor color) {
        const QImage drawn = engine::detail::stage::current().window().grabWindow();
        int seen = 0;
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x)
                seen += drawn.pixelColor(x, y).rgb() == color.rgb();
        return seen;
    };
    const engine::node surfaces = engine::instantiate("tests/surfaces", engine::screen::canvas());
    const std::size_t first = picture();
    surfaces.set("shade", engine::color::from_hex("#e03010"));
    const std::size_t recoloured = picture();
    EXPECT_NE(recoloured, first);
    // The flat fill is of the new colour through and through, and none of it is left of the old one.
    EXPECT_GT(pixels_of(QColor("#e03010")), 1000);
    EXPECT_LT(pixels_of(QColor("#3050c0")), 100);
    surfaces.set("across", 600);
    EXPECT_NE(picture(), recoloured);
    surfaces.set("across", 400);
    // A flat fill is pictured again once its size has kept still.
    draw(31);
    EXPECT_EQ(picture(), recoloured);
    surfaces.set("shade", engine::color::from_hex("#3050c0"));
    EXPECT_EQ(picture(), first);
}

// A filling bar would need a new picture at each width: its flat fill is drawn as a rectangle while it grows, and
// pictured once it has kept still.
TEST_F(widgets, a_flat_surface_is_pictured_but_drawn_as_a_rectangle_while_its_size_keeps_changing) {
    const engine::node surfaces = engine::instantiate("tests/surfaces", engine::screen::canvas());
    const auto pictured = [] {
        const auto* flat = engine::detail::stage::current().window().contentItem()->findChild<QQuickItem*>("m_flat");
        return dynamic_cast<QSGTransformNode*>(QQuickItemPrivate::get(flat)->paintNode) != nullptr;
    };
    draw(1);
    EXPECT_TRUE(pictured());
    for (int frame = 1; frame <= 10; ++frame) {
        surfaces.set("across", 400 + 8 * frame);
        draw(1);
        EXPECT_FALSE(pictured()) << frame;
    }
    draw(20);
    EXPECT_FALSE(pictured());
    draw(20);
    EXPECT_TRUE(pictured());
}

TEST_F(widgets, a_sheen_passing_over_bars_leaves_the_screen_as_a_fresh_drawing_would) {
    const support::temp_folder folder;
    const engine::node sheen = engine::instantiate("tests/sheen", engine::screen::canvas());
    draw(1);
    // Each frame repaints only what changed; what it skips beneath the bars must still be right.
    for (int frame = 1; frame <= 40; ++frame) {
        sheen.set("along", frame / 40.0);
        draw(1);
    }
    ASSERT_TRUE(robot::save_screen(folder.file("drawn.png")));
    ASSERT_TRUE(robot::save_picture(folder.file("afresh.png")));
    const QImage drawn = QImage(QString::fromStdString(folder.file("drawn.png"))).convertToFormat(QImage::Format_RGB32);
    const QImage afresh =
        QImage(QString::fromStdString(folder.file("afresh.png"))).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(drawn.isNull());
    EXPECT_TRUE(drawn == afresh);
}

// Under a window's card lies an opaque underlay, so that the software renderer leaves out what the card hides. It is
// never seen, whatever its colour: the card covers it whole, up to its rounded corners and its smoothed sides.
TEST_F(widgets, a_windows_underlay_is_hidden_by_its_card_whatever_its_colour) {
    for (const char* kind : {"ui/Kit/Popup", "ui/Kit/Panel"}) {
        const engine::node window = engine::instantiate(kind, engine::screen::canvas());
        window.child("m_underlay").set("color", engine::color::from_hex("#ff00ff"));
        step();
        const QImage drawn = engine::detail::stage::current().window().grabWindow();
        int seen = 0;
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x)
                seen += drawn.pixelColor(x, y).rgb() == QColor(255, 0, 255).rgb();
        EXPECT_EQ(seen, 0) << kind;
        window.destroy();
        step();
    }
}

// The event windows' bars and rows name their colour as text; it once came out black, having no hue in script.
TEST_F(widgets, a_shade_under_white_keeps_the_hue_of_a_colour_written_as_text) {
    const engine::node shades = engine::instantiate("tests/under_white", engine::screen::canvas());
    const engine::color from_text = shades.get_color("fromText");
    EXPECT_GT(from_text.b, 0.5f) << "violet, not black";
    EXPECT_GT(from_text.r, from_text.g);
    EXPECT_EQ(shades.get_color("fromColour"), from_text) << "a shade that white stands out on is kept";
}

TEST_F(widgets, a_sheen_carried_by_its_sweep_goes_and_fades_as_one_animated_by_its_place_and_opacity_apart) {
    const engine::node sweeps = engine::instantiate("tests/sweeps", engine::screen::canvas());
    const engine::node parts = sweeps.child("m_parts");
    const engine::node swept = sweeps.child("m_swept");
    bool shone = false;
    // Past the turn of its fading and into its next round.
    for (int frame = 0; frame < 90; ++frame) {
        step();
        EXPECT_NEAR(swept.position().x, parts.position().x, 1e-3) << "frame " << frame;
        EXPECT_NEAR(swept.opacity(), parts.opacity(), 1e-5) << "frame " << frame;
        shone = shone || parts.opacity() > 0.99f;
    }
    EXPECT_TRUE(shone);
}

TEST_F(widgets, a_sheen_drawn_from_its_picture_shows_as_one_moved_by_its_place_while_its_item_stays) {
    const engine::node sweeps = engine::instantiate("tests/sweeps", engine::screen::canvas());
    const engine::node parts = sweeps.child("m_parts");
    const engine::node swept = sweeps.child("m_swept");
    // Clear of the bench's controls. In window pixels, half the canvas's units: the two lie 35 pixels apart, each 30
    // high and its way 350 long.
    sweeps.set("y", 1200);
    const support::temp_folder folder;
    bool moved = false;
    bool shown = false;
    for (int frame = 0; frame < 80; ++frame) {
        draw(1);
        // What the frames left on the screen, each drawing only what changed.
        ASSERT_TRUE(robot::save_screen(folder.file("drawn.png")));
        const QImage drawn =
            QImage(QString::fromStdString(folder.file("drawn.png"))).convertToFormat(QImage::Format_RGB32);
        const std::string where = fmt::format("frame {}", frame);
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 350; ++x)
                ASSERT_EQ(drawn.pixel(x, 600 + y), drawn.pixel(x, 635 + y)) << where << " at " << x << ", " << y;
        moved = moved || parts.position().x > 100;
        shown = shown || qRed(drawn.pixel(int(parts.position().x / 2) + 50, 615)) > 20;
        if (frame > 1)
            EXPECT_EQ(swept.position().x, 0) << where;
    }
    EXPECT_TRUE(moved);
    EXPECT_TRUE(shown);
}

TEST_F(widgets, rows_scrolled_out_of_a_list_hear_it_and_are_drawn_again_as_they_come_back) {
    const engine::node list = engine::instantiate("tests/rows_in_view", engine::screen::canvas());
    const engine::rect view = list.bounds_in(engine::screen::canvas());
    // The rows in sight, 200 high in a view of 700; those farther than 150 beyond it are left out of the drawing.
    const auto expect_rows = [&](double scrolled, int first_seen) {
        list.set("contentY", scrolled);
        draw(1);
        const QImage drawn = engine::detail::stage::current().window().grabWindow();
        for (int index = 0; index < 12; ++index) {
            const engine::node row = list.child("m_row_" + std::to_string(index));
            const std::string where = fmt::format("row {} scrolled by {}", index, scrolled);
            EXPECT_EQ(row.get_bool("inView"), index >= first_seen && index < first_seen + 4) << where;
            EXPECT_TRUE(row.is_active_in_scene()) << where;
            // A row whose middle is in sight shows its colour there.
            const engine::vec2 middle = row.bounds_in(engine::screen::canvas()).center();
            if (middle.y > view.y && middle.y < view.y + view.height)
                EXPECT_EQ(drawn.pixelColor(int(middle.x / 2), int(middle.y / 2)).rgb(),
                          QColor::fromHslF(index / 12.0f, 0.8f, 0.5f).rgb())
                    << where;
        }
    };
    expect_rows(0, 0);
    expect_rows(1000, 5);
    expect_rows(1700, 8);
    expect_rows(300, 1);
    expect_rows(0, 0);

    // The last row, far out, moves to the top in the place of another.
    const engine::node last = list.child("m_row_11");
    last.set_sibling_index(0);
    draw(2);
    const engine::vec2 middle = last.bounds_in(engine::screen::canvas()).center();
    EXPECT_LT(middle.y, view.y + 200);
    EXPECT_TRUE(last.get_bool("inView"));
    EXPECT_EQ(
        engine::detail::stage::current().window().grabWindow().pixelColor(int(middle.x / 2), int(middle.y / 2)).rgb(),
        QColor::fromHslF(11 / 12.0f, 0.8f, 0.5f).rgb());
}

TEST_F(widgets, rows_under_a_window_that_hides_the_screen_hear_that_they_are_out_of_view_until_it_goes) {
    const engine::node list = engine::instantiate("tests/rows_in_view", engine::screen::canvas());
    const engine::node window = engine::instantiate("tests/rows_in_view", engine::screen::canvas());
    const auto in_view = [](const engine::node& rows) {
        int seen = 0;
        for (int index = 0; index < 12; ++index)
            seen += rows.child("m_row_" + std::to_string(index)).get_bool("inView");
        return seen;
    };
    // The list shows through where the window is hidden: its rows are of other colours.
    window.child("m_row_0").set("color", engine::color{1, 1, 1, 1});
    const auto list_drawn = [&] {
        const QImage drawn = engine::detail::stage::current().window().grabWindow();
        const engine::vec2 middle = list.child("m_row_0").bounds_in(engine::screen::canvas()).center();
        return drawn.pixelColor(int(middle.x / 2), int(middle.y / 2)).rgb() == QColor::fromHslF(0, 0.8f, 0.5f).rgb();
    };
    list.set_active(false);
    window.set_active(false);
    draw(2);
    const int neither = robot::scene_nodes();
    list.set_active(true);
    draw(2);
    const int of_the_list = robot::scene_nodes() - neither;
    ASSERT_TRUE(list_drawn());
    window.set_active(true);
    draw(2);
    const int both = robot::scene_nodes();
    ASSERT_GT(of_the_list, 12);
    ASSERT_EQ(in_view(list), 4);
    engine::screen::cover_lists(window);
    draw(1);
    EXPECT_EQ(in_view(list), 0);
    EXPECT_EQ(in_view(window), 4) << "the window's own lists are seen";
    // Nothing under the window is drawn, the list nor what lay there before it.
    const int covered = robot::scene_nodes();
    EXPECT_LT(covered, both - of_the_list);
    list.set_active(false);
    draw(1);
    EXPECT_EQ(robot::scene_nodes(), covered);
    list.set_active(true);
    window.set_active(false);
    draw(1);
    EXPECT_EQ(in_view(list), 4) << "a hidden window hides nothing";
    EXPECT_TRUE(list_drawn()) << "in the first frame without the window";
    window.set_active(true);
    draw(1);
    EXPECT_EQ(in_view(list), 0);
    EXPECT_EQ(robot::scene_nodes(), covered);
    engine::screen::cover_lists({});
    draw(1);
    EXPECT_EQ(in_view(list), 4);
    EXPECT_EQ(robot::scene_nodes(), both);
    window.set_active(false);
    draw(1);
    EXPECT_TRUE(list_drawn());
}

TEST_F(widgets, the_script_heap_is_swept_half_a_second_after_the_last_making_and_never_at_rest) {
    draw(40);
    const int before = robot::heap_sweeps();
    draw(120);
    EXPECT_EQ(robot::heap_sweeps(), before) << "nothing was made";
    // Rows made in every frame hold the sweep back until they stop.
    for (int frame = 0; frame < 40; ++frame) {
        add_rows(1);
        draw(1);
    }
    EXPECT_EQ(robot::heap_sweeps(), before);
    draw(20);
    EXPECT_EQ(robot::heap_sweeps(), before);
    draw(20);
    EXPECT_EQ(robot::heap_sweeps(), before + 1);
    draw(120);
    EXPECT_EQ(robot::heap_sweeps(), before + 1);
    // A row or two is not worth a sweep of its own, but counts towards the next.
    add_rows(2);
    draw(60);
    EXPECT_EQ(robot::heap_sweeps(), before + 1);
    add_rows(6);
    draw(60);
    EXPECT_EQ(robot::heap_sweeps(), before + 2);
}

TEST_F(widgets, a_hidden_window_leaves_the_drawing_and_comes_back_as_it_is_now_in_the_frame_that_shows_it) {
    const support::temp_folder folder;
    // The colour that the last frame left on the screen in the middle of a part.
    const auto drawn_at = [&](const engine::node& part) {
        EXPECT_TRUE(robot::save_screen(folder.file("drawn.png")));
        const engine::vec2 middle = part.bounds_in(engine::screen::canvas()).center();
        return QImage(QString::fromStdString(folder.file("drawn.png")))
            .pixelColor(int(middle.x / 2), int(middle.y / 2));
    };
    // The bench settles first, its texts rastered and its pictures made, so that only the window changes the nodes.
    draw(40);
    QThreadPool::globalInstance()->waitForDone();
    draw(2);
    const int without = robot::scene_nodes();
    const engine::node window = engine::instantiate("tests/hidden_window", engine::screen::canvas());
    const engine::node part = window.child("m_part");
    const engine::node inner = window.child("m_inner");
    draw(1);
    const int with = robot::scene_nodes();
    ASSERT_GT(with, without);
    EXPECT_EQ(drawn_at(inner), QColor("#30c020"));

    window.set_active(false);
    draw(1);
    EXPECT_EQ(robot::scene_nodes(), without);
    EXPECT_NE(drawn_at(inner), QColor("#30c020"));
    // Changed while hidden, and a part of it hidden too.
    part.set("color", engine::color{1, 1, 0, 1});
    inner.set_active(false);
    draw(1);
    EXPECT_EQ(robot::scene_nodes(), without);

    window.set_active(true);
    draw(1);
    const int without_inner = robot::scene_nodes();
    EXPECT_GT(without_inner, without);
    EXPECT_LT(without_inner, with);
    EXPECT_EQ(drawn_at(inner), QColor(Qt::yellow));
    inner.set_active(true);
    draw(1);
    // Qt keeps a node for the opacity of each item that was once hidden.
    const int shown_again = robot::scene_nodes();
    EXPECT_GE(shown_again, with);
    EXPECT_LE(shown_again, with + 2);
    EXPECT_EQ(drawn_at(inner), QColor("#30c020"));
    // Hidden and shown again in one frame, it is drawn as before.
    window.set_active(false);
    window.set_active(true);
    draw(1);
    EXPECT_EQ(robot::scene_nodes(), shown_again);
    EXPECT_EQ(drawn_at(inner), QColor("#30c020"));
    // Shown again by its template rather than by code.
    window.set_active(false);
    draw(1);
    EXPECT_EQ(robot::scene_nodes(), without);
    window.set("visible", true);
    draw(1);
    EXPECT_EQ(robot::scene_nodes(), shown_again);
    EXPECT_EQ(drawn_at(inner), QColor("#30c020"));
}

TEST_F(widgets, pictures_made_only_after_the_frames_that_wanted_them_are_drawn_also_where_they_share_one) {
    draw(1);
    // Every worker is held, so that the frames that first want the picture cannot have it.
    support::held_workers workers;
    const engine::node locks = engine::instantiate("tests/pictures", engine::screen::canvas());
    draw(3);
    EXPECT_TRUE(locks.has_drawing_left());
    EXPECT_FALSE(at("m_plain").has_drawing_left());
    workers.release();
    draw(2);
    EXPECT_FALSE(locks.has_drawing_left());
    // Only what the frames drew: a grab of the robot's would draw every picture again.
    const QImage drawn = engine::detail::stage::current().window().grabWindow();
    for (const char* name : {"m_lock_0", "m_lock_1", "m_lock_2"}) {
        const engine::rect area = locks.child(name).bounds_in(engine::screen::canvas());
        int lit = 0;
        for (int y = int(area.y / 2); y < int((area.y + area.height) / 2); ++y)
            for (int x = int(area.x / 2); x < int((area.x + area.width) / 2); ++x)
                lit += qGray(drawn.pixel(x, y)) > 128;
        EXPECT_GT(lit, 100) << name;
    }
}

TEST_F(widgets, a_text_rastered_once_follows_each_change_and_shows_its_glyphs_while_it_keeps_changing) {
    const support::temp_folder folder;
    const auto picture = [&] {
        robot::save_picture(folder.file("shot.png"));
        return std::hash<std::string>()(folder.read("shot.png"));
    };
    const engine::label label = at("m_plain");
    label.set_text("");
    draw(40);
    const std::size_t blank = picture();
    label.set_text("1,234.5 quadrillion");
    draw(40);
    const std::size_t still = picture();
    EXPECT_NE(still, blank);
    // Changed in every frame, it shows its glyphs themselves.
    for (int frame = 0; frame < 5; ++frame) {
        label.set_text(std::to_string(frame));
        draw(1);
    }
    label.set_text("1,234.5 quadrillion");
    draw(1);
    const std::size_t changing = picture();
    EXPECT_NE(changing, blank);
    // At rest it is rastered again, and a change after that is drawn at once.
    draw(40);
    EXPECT_EQ(picture(), still);
    label.set_text("6,789.0 quadrillion");
    draw(1);
    const std::size_t changed = picture();
    EXPECT_NE(changed, still);
    draw(40);
    EXPECT_EQ(picture(), changed);
    // Hidden and shown again, in either state, it shows its glyphs until it has kept still.
    for (const bool at_rest : {false, true}) {
        for (int frame = 0; frame < 5 && !at_rest; ++frame) {
            label.set_text(std::to_string(frame));
            draw(1);
        }
        label.set_text("1,234.5 quadrillion");
        draw(at_rest ? 40 : 1);
        label.set_active(false);
        draw(1);
        EXPECT_EQ(picture(), blank);
        label.set_active(true);
        draw(1);
        EXPECT_EQ(picture(), changing);
        draw(40);
        EXPECT_EQ(picture(), still);
    }
}

TEST_F(widgets, a_padded_text_is_rastered_whole_where_its_paddings_put_it) {
    const support::temp_folder folder;
    const auto picture = [&] {
        robot::save_picture(folder.file("shot.png"));
        return std::hash<std::string>()(folder.read("shot.png"));
    };
    const engine::node texts = engine::instantiate("tests/padded_text", engine::screen::canvas());
    const auto only = [&](const char* shown) {
        for (const engine::node& text : texts.children())
            text.set_active(text.name() == shown);
        draw(40);
        return picture();
    };
    EXPECT_EQ(only("m_padded"), only("m_placed"));
}

TEST_F(widgets, a_new_text_in_a_window_that_grows_in_is_rastered_at_once_and_ends_as_sharp_as_any) {
    const support::temp_folder folder;
    const auto picture = [&] {
        robot::save_picture(folder.file("shot.png"));
        return std::hash<std::string>()(folder.read("shot.png"));
    };
    const engine::label label = at("m_plain");
    label.set_text("1,234.5 quadrillion");
    draw(40);
    const std::size_t still = picture();
    label.set_active(false);
    draw(1);
    // Shown again in a window on its way in, as one that scales from 0.7 to whole over a few frames.
    const engine::node window = label.parent();
    for (const float scale : {0.7f, 0.8f, 0.9f, 1.0f}) {
        window.set_scale(scale);
        label.set_active(true);
        draw(1);
    }
    draw(40);
    EXPECT_EQ(picture(), still);
}

TEST_F(widgets, texts_that_come_to_rest_together_end_as_sharp_as_those_that_come_to_rest_a_few_at_a_time) {
    const support::temp_folder folder;
    const auto picture = [&] {
        robot::save_picture(folder.file("shot.png"));
        return std::hash<std::string>()(folder.read("shot.png"));
    };
    const auto show = [this](const engine::node& texts, bool all_at_once) {
        const std::vector<engine::node> shown = texts.children();
        for (const engine::node& text : shown)
            text.set_active(false);
        texts.set_active(true);
        for (std::size_t first = 0; first < shown.size(); first += all_at_once ? shown.size() : 10) {
            for (std::size_t next = first; next < std::min(shown.size(), first + (all_at_once ? shown.size() : 10));
                 ++next)
                shown[next].set_active(true);
            draw(all_at_once ? 1 : 40);
        }
        // Their rastering is spread over the frames after they come to rest, however many they are.
        draw(150);
    };
    const engine::node texts = engine::instantiate("tests/many_texts", engine::screen::canvas());
    ASSERT_EQ(texts.children().size(), 121u) << "the texts and their repeater";
    show(texts, false);
    const std::size_t a_few_at_a_time = picture();
    texts.set_active(false);
    draw(1);
    show(texts, true);
    EXPECT_EQ(picture(), a_few_at_a_time);
}

TEST_F(widgets, only_a_rich_label_reads_tags_and_only_ours) {
    const std::string text =
        "<link=\"https://a.invalid/?b&c\"><u>terms of use</u></link> <color=#ff0000>red</color> <img src=x>";
    const engine::label plain = at("m_plain");
    const engine::label rich = at("m_rich");
    plain.set_text(text);
    rich.set_text(text);
    engine::force_layout();
    EXPECT_EQ(plain.text(), text);
    EXPECT_EQ(rich.text(), "terms of use red <img src=x>");
    EXPECT_EQ(rich.link_at({100, 565}), "https://a.invalid/?b&c");
    EXPECT_EQ(rich.link_at({320, 565}), "");
}

TEST_F(motion, clips_run_on_the_stepped_clock_also_through_pauses) {
    const engine::animator mover = at("m_mover");
    EXPECT_FLOAT_EQ(mover.length("go"), 1);
    EXPECT_FLOAT_EQ(mover.time_of("go", "halfway"), 0.5f);
    EXPECT_EQ(mover.length("none"), -1);
    mover.play("go");
    run(0.25);
    EXPECT_NEAR(mover.position().x, 50, 4);
    run(0.4);
    EXPECT_EQ(mover.position().x, 100);
    run(0.4);
    EXPECT_EQ(mover.position().x, 200);
    EXPECT_FALSE(mover.is_playing("go"));
}

TEST_F(motion, a_sequence_plays_in_order_and_a_killed_tween_does_not_complete) {
    using engine::tween;
    const engine::node item = at("m_mover");
    float x_at_call = -1;
    const tween sequence = tween::sequence(item)
                               .append(tween::move(item, {100, 0}, 0.5f))
                               .join(tween::fade(item, 0, 0.25f))
                               .append_call([&] { x_at_call = item.position().x; })
                               .append(tween::move(item, {0, 0}, 1).with_ease(engine::ease::linear));
    run(1);
    EXPECT_EQ(x_at_call, 100);
    EXPECT_EQ(item.opacity(), 0);
    EXPECT_NEAR(item.position().x, 50, 2);
    run(0.6);
    EXPECT_FALSE(sequence.is_playing());

    tween::scale(item, 3, 0.2f).with_loops(2, true);
    const tween killed = tween::rotate(item, 90, 1).on_complete([] { FAIL(); });
    run(0.5);
    killed.kill();
    run(1);
    EXPECT_EQ(item.scale().x, 1);
    EXPECT_LT(item.rotation(), 90);
}

TEST_F(motion, a_sound_ends_without_a_device) {
    engine::audio_source voice;
    voice.set_clip(engine::audio_clip("sound/warp"));
    EXPECT_NEAR(voice.clip().length(), 1.84, 0.01);
    voice.play();
    run(1.7);
    EXPECT_TRUE(voice.is_playing());
    run(0.2);
    EXPECT_FALSE(voice.is_playing());
}

TEST(canvas, is_as_wide_as_the_design_from_a_shape_of_32_to_19_and_as_high_below_it) {
    struct window {
        int width, height;
        engine::vec2 canvas;
    };
    for (const window& shape :
         {window{1080, 1819, {1080, 1819}}, window{1080, 1818, {1140.59f, 1920}}, window{540, 960, {1080, 1920}},
          window{442, 960, {1080, 2345.7f}}, window{720, 960, {1440, 1920}}, window{1280, 960, {1440, 1920}}}) {
        engine::runtime run({.width = shape.width, .height = shape.height});
        const engine::vec2 size = engine::screen::canvas().size();
        EXPECT_NEAR(size.x, shape.canvas.x, 0.1) << shape.width << " x " << shape.height;
        EXPECT_NEAR(size.y, shape.canvas.y, 0.1) << shape.width << " x " << shape.height;
    }
}

} // namespace

/*
 * Drives windows, sound and text widgets inside a test game whose time moves just when a test
 * steps or runs it. A typical test starts a showing with engine::start, which leaves it waiting
 * beside the test, then advances some frames, looks at nodes and taps them by name. Windows are
 * fetched by type through window, so repeated calls within a test reach the same one. Each test
 * makes its own game first, since the windows and settings it uses live there.
 */
#include "app/save/application.h"
#include "app/time/network_time.h"
#include "foundation/localization/localization.h"
#include "foundation/sound/sounder2.h"
#include "foundation/ui/controllers_holder.h"
#include "foundation/ui/dialogs.h"
#include "foundation/ui/number_widgets.h"
#include "services/ui/reward_receive_controller.h"
#include "support/held_workers.h"
#include "support/test_game.h"

#include <gtest/gtest.h>

namespace orvanta {
namespace {

// Four calls make seven pages. The first gives three, ordered crystals before time warp whatever
// the order of the fields; the second gives the cup and then the warp; the last two give one each.
// Just the first two calls pass a callback, so the count ends at 2.
TEST(reward_popup, calls_that_nobody_awaits_show_one_kind_at_a_time_and_in_order) {
    support::saved_game game;
    const auto popup = window<reward_receive_controller>();
    int gathered = 0;
    engine::start(popup->show_and_wait({.mind_crystals = 500, .time_warps_7d = 3, .power_crystals = 3}, false, "Thanks",
                                       [&] { ++gathered; }));
    engine::start(popup->show_and_wait({.time_warps_1d = 1, .event_cup_tier = 11}, false, "", [&] { ++gathered; }));
    engine::start(popup->show_and_wait({.event_cup_tier = 2}));

    // Nothing has been tapped yet, so this call has to queue behind the three before it.
    engine::start(popup->show_and_wait({.permanent_multiplier = 3}));

    // Crystals and a multiplier look and read as the shop's pack of the same amount does.
    const std::pair<const char*, const char*> expected[] = {
        {"500\u00A0Mind Crystals", "art/shop/gold_3"},         {"3\u00A0Power Crystals", "art/rewards/power_crystals"},
        {"3x 7-Day Time Warp", "art/rewards/time_warp_7_day"}, {"Tier #11", ""},
        {"1-Day Time Warp", "art/rewards/time_warp_1_day"},    {"Tier #2", "art/rewards/cup_2"},
        {"x3\u00A0Multiplier", "art/rewards/multiplier_3"}};
    for (const auto& [name, picture] : expected) {
        // The short run lets the next page fill in before it is read; the tap at the end of the
        // loop moves on to the one after.
        game.run(0.1);
        EXPECT_EQ(engine::label(popup->self().child("m_name")).text(), name);
        EXPECT_EQ(engine::image(popup->self().child("m_picture")).source(), picture);
        // The title belongs to the first call, so it has to vanish together with that call's
        // callback, not with its first page.
        EXPECT_EQ(game.shows("Thanks"), gathered == 0);
        game.tap("m_ok");
    }
    EXPECT_EQ(gathered, 2);
    EXPECT_FALSE(background_controller::is_any_active());
}

// Made or filled in and drawn in one frame, a large window would stall it; it counts as shown at once all the same.
// The first frame that draws it brings its nodes up to date and paints nothing of it: it is seen from the frame after,
// and counts as shown and takes taps all along. So at each showing, as its texts may have changed while it was hidden.
TEST(dialogs, a_window_shown_is_drawn_unseen_in_the_next_frame_and_seen_from_the_one_after) {
    support::saved_game game;
    // Taking the node before the first showing lets the same node be checked through both.
    const engine::node made = window<message_dialog>()->self();
    for (const char* text : {"Wait", "Again"}) {
        engine::start(window<message_dialog>()->show_and_wait(text));
        // The checks come before the step, so they cover the moment of showing and the state one
        // frame later; the second step is what makes the window visible.
        for (int frame = 0; frame < 2; ++frame) {
            EXPECT_TRUE(is_window_shown<message_dialog>());
            EXPECT_TRUE(background_controller::is_any_active());
            EXPECT_EQ(made.opacity(), 0);
            EXPECT_TRUE(made.get_bool("enabled"));
            game.driver().step();
        }
        EXPECT_EQ(made.opacity(), 1);
        game.run(0.3);
        EXPECT_TRUE(game.shows(text));
        game.tap("m_ok");
        // The closing has to finish before the loop shows the window again.
        game.run(0.5);
        EXPECT_FALSE(is_window_shown<message_dialog>());
    }
}

TEST(dialogs, the_one_shown_last_takes_the_taps_and_a_question_ignores_its_backdrop) {
    support::saved_game game;
    auto answer = yes_no_dialog::result_type::none;
    // This window is made before the question but shown after it, so an order taken from creation
    // would put it underneath.
    window<message_dialog>();
    engine::start(window<yes_no_dialog>()->show_and_wait("Sell?", [&](auto result) { answer = result; }));
    engine::start(window<message_dialog>()->show_and_wait("Wait"));
    game.run(0.3);
    EXPECT_FALSE(game.can_tap("m_no"));
    game.tap("m_ok");
    // With the message gone, this tap in the corner reaches the question's backdrop, which must
    // neither close it nor give an answer.
    game.driver().tap({5, 5});
    game.run(0.3);
    EXPECT_TRUE(background_controller::is_any_active());
    game.tap("m_no");
    EXPECT_EQ(answer, yes_no_dialog::result_type::no);
    EXPECT_FALSE(background_controller::is_any_active());
}

// Drawn once while hidden, so that its first showing finds its texts and pictures made, a window is not seen, counts
// as hidden and takes no taps; a showing that begins meanwhile stands.
TEST(dialogs, a_window_drawn_unseen_stays_out_of_the_way_for_its_frame) {
    support::saved_game game;
    const auto unseen = window<message_dialog>();
    engine::start(window<yes_no_dialog>()->show_and_wait("Sell?"));
    game.run(0.3);
    engine::start(unseen->draw_unseen());
    // The node is active because it has to be drawn, yet it does not count as shown; the two
    // states must be kept apart.
    EXPECT_TRUE(unseen->is_active());
    EXPECT_EQ(unseen->self().opacity(), 0);
    EXPECT_FALSE(is_window_shown<message_dialog>());
    EXPECT_FALSE(unseen->self().get_bool("enabled"));
    game.driver().step();
    EXPECT_FALSE(unseen->is_active());
    // Opacity is restored when the window is hidden again, or its next showing could stay
    // transparent.
    EXPECT_EQ(unseen->self().opacity(), 1);

    engine::start(unseen->draw_unseen());
    // The showing starts before the unseen drawing has had its frame. When that drawing ends, it
    // must not hide a window that is now really shown.
    engine::start(unseen->show_and_wait("Wait"));
    EXPECT_TRUE(is_window_shown<message_dialog>());
    game.run(0.3);
    EXPECT_TRUE(game.shows("Wait"));
    game.tap("m_ok");
    // The question from the start of the test is still open underneath and gets its taps back.
    EXPECT_TRUE(game.can_tap("m_no"));
}

// Its pictures are made on other threads, and a frame may have no time for some: it stays unseen until they are all
// drawn.
TEST(dialogs, a_window_drawn_unseen_stays_unseen_until_its_pictures_are_drawn) {
    support::saved_game game;
    // Drawing is called explicitly after the step, because the window under test waits for its
    // pictures to be drawn.
    const auto frame = [&] {
        game.driver().step();
        game.driver().runtime().draw();
    };
    // One whole frame passes before the workers are held.
    frame();
    support::held_workers workers;
    const auto unseen = window<common_congrats>();
    engine::start(unseen->draw_unseen());
    game.driver().runtime().draw();
    // A plain window is done after one frame, as the test above shows, so after five it is the
    // held pictures alone that keep this one unseen.
    for (int frames = 0; frames < 5; ++frames)
        frame();
    EXPECT_TRUE(unseen->is_active());
    EXPECT_FALSE(is_window_shown<common_congrats>());
    EXPECT_EQ(unseen->self().opacity(), 0);
    workers.release();
    for (int frames = 0; frames < 3; ++frames)
        frame();
    EXPECT_FALSE(unseen->is_active());
    EXPECT_EQ(unseen->self().opacity(), 1);
}

// Shown in the frame that made it and began to draw it unseen, it is held back for that frame and then seen whole.
TEST(dialogs, a_window_shown_while_it_is_drawn_unseen_is_seen_whole) {
    support::saved_game game;
    const auto made_now = window<message_dialog>();
    engine::start(made_now->draw_unseen());
    engine::start(made_now->show_and_wait("Wait"));
    game.run(0.5);
    EXPECT_TRUE(is_window_shown<message_dialog>());
    // Both the unseen drawing and the start of a showing set the opacity to 0; neither may leave
    // it there.
    EXPECT_EQ(made_now->self().opacity(), 1);
    EXPECT_TRUE(game.shows("Wait"));
}

TEST(dialogs, are_built_ahead_only_in_real_time_so_a_stepped_run_builds_each_when_asked_for) {
    support::saved_game game;
    popups2::instance()->build_ahead<message_dialog>();
    game.run(1);
    // This lookup makes nothing, whereas window makes what is absent, so it has to be checked
    // first.
    EXPECT_FALSE(popups2::instance()->existing<message_dialog>());
    EXPECT_TRUE(window<message_dialog>());
}

TEST(dialogs, show_only_what_applies) {
    support::saved_game game;
    engine::start(window<common_energy_congrats>()->show_and_wait(0, 5e6));
    game.run(0.3);
    EXPECT_TRUE(game.shows("5 million"));
    // The first amount is 0, so its line must be hidden; the trailing space looks for a zero
    // followed by a name.
    EXPECT_FALSE(game.shows("0 "));
    game.tap("m_ok");

    // The flow finishes once the popup is up, without waiting for it to be closed, so it can be
    // examined afterwards.
    game.finish(window<message_popup_controller>()->show("TIER"));
    EXPECT_TRUE(game.shows("Tier") && game.shows("Heads up"));
    EXPECT_FALSE(game.shows("did not work"));
    // The node is kept across the closing and read again below, which works because the same
    // window is shown the second time.
    const engine::node sign = window<message_popup_controller>()->self().child("m_sign");
    EXPECT_EQ(sign.get_text("source"), "art/icons/warning");
    game.tap("m_ok");
    EXPECT_FALSE(is_window_shown<message_popup_controller>());

    // With a title of its own it explains, as a help button's popup does, and warns of nothing.
    game.run(0.5);
    game.finish(window<message_popup_controller>()->show("CLICK_BOOSTER_DESC", "CLICK_BOOSTER_NAME"));
    EXPECT_EQ(sign.get_text("source"), "art/icons/info");
    game.tap("m_ok");
}

TEST(dialogs, a_congratulation_goes_away_on_a_tap_anywhere) {
    support::played_game game({}, support::skip_tutorials);
    const engine::flow showing = engine::start(window<common_congrats>()->show_and_wait("Well done"));
    game.run(1);
    // A second without a tap must not end the showing; the tap below, aimed at a point and not at
    // a button, does.
    EXPECT_TRUE(showing.is_running());
    game.driver().tap({270, 480});
    game.run(0.3);
    EXPECT_FALSE(showing.is_running());
}

// Borrows the message dialog's layout but adds no behavior, so what is tested is the base class.
// Being a type of its own, it is made and counted apart from the message dialog.
struct self_closing_popup : popup_controller {
    static constexpr auto c_template = "ui/dialogs/message_dialog";
};

TEST(dialogs, a_tap_on_the_backdrop_closes_but_a_drag_does_not) {
    support::saved_game game;
    // The second showing reveals handlers that pile up: the count of listeners must still be 1.
    for (int showing = 0; showing < 2; ++showing) {
        game.finish(window<self_closing_popup>()->show());
        game.driver().drag({10, 10}, {10, 200});
        game.run(0.3);
        EXPECT_TRUE(is_window_shown<self_closing_popup>());
        EXPECT_EQ(window<self_closing_popup>()->on_popup_closed_by_user.size(), 1u);
        game.tap("m_background");
        EXPECT_FALSE(is_window_shown<self_closing_popup>());
    }
}

TEST(sound, music_that_started_switched_off_is_heard_after_an_ad) {
    support::saved_game game;
    sounder2& sound = sounder2::instance();
    const engine::audio_clip music("worlds/0/music");
    // Both settings go off before the music is registered, so it has to begin silent and still be
    // ready to be heard.
    application::system().music.set(false);
    application::system().sounds.set(false);
    sound.register_as_music(music);
    sound.play(music, true);
    sound.play_button_click();
    // A click with sounds off is not played at all, while the music is judged by its volume.
    EXPECT_FALSE(sound.is_playing(sound.m_button_click));
    EXPECT_EQ(sound.volume_of(music), 0);

    // No second play follows, so turning the setting on must be enough to make the music audible.
    application::system().music.set(true);
    EXPECT_EQ(sound.volume_of(music), 1);
    sound.mute();
    EXPECT_EQ(sound.volume_of(music), 0);
    sound.unmute();
    // A minute leaves time for a gradual return and shows that the volume then stays up.
    game.run(60);
    EXPECT_EQ(sound.volume_of(music), 1);
}

TEST(countdown, refreshes_once_a_second_and_stays_at_zero_until_it_is_started_again) {
    support::saved_game game;
    const auto countdown = engine::spawn<countdown_timer_view>("ui/Kit/Label", popups2::instance()->self());
    const engine::label shown = countdown->self();
    std::int64_t end = 0;
    // The view is given a function and not a fixed time, so moving this variable changes the end
    // it reads at its next refresh.
    const auto end_in = [&end](std::int64_t seconds) { end = network_time::now_seconds() + seconds; };

    end_in(100);
    countdown->initialize([&end] { return end; }, countdown_timer_view::format_type::colon);
    EXPECT_EQ(shown.text(), "01:40");
    end_in(50);
    // Half a second is too soon for a refresh, so the old text stands; the further 0.6 passes the
    // one-second mark.
    game.run(0.5);
    EXPECT_EQ(shown.text(), "01:40");
    game.run(0.6);
    EXPECT_NE(shown.text(), "01:40");

    end_in(-5);
    game.run(1.1);
    EXPECT_EQ(shown.text(), "00:00");
    // Reaching zero has stopped the timer, so a later end has no effect until start_timer, which
    // also refreshes at once.
    end_in(100);
    game.run(2);
    EXPECT_EQ(shown.text(), "00:00");
    countdown->start_timer();
    EXPECT_EQ(shown.text(), "01:40");

    countdown->clear();
    end_in(50);
    // Clearing stops the refreshes but leaves the text, which would otherwise have dropped below
    // 50 seconds.
    game.run(2);
    EXPECT_EQ(shown.text(), "01:40");
}

TEST(number_widgets, a_number_that_stays_the_same_follows_the_language) {
    support::saved_game game;
    const auto line = engine::spawn<number_line_ui_controller>("ui/Kit/Label", popups2::instance()->self());
    const engine::label shown = line->self();
    // A bare number is parted from its suffix by a space, while a named one is joined to it
    // directly.
    line->set_big_number(12, "/s");
    EXPECT_EQ(shown.text(), "12 /s");
    line->set_big_number(1.5e6, "/s");
    EXPECT_EQ(shown.text(), "1.5\u00A0million/s");
    application::system().language.set(localization::language_name::russian);
    // The value and suffix are the same as before, so an update skipped on those alone would leave
    // the English name.
    line->set_big_number(1.5e6, "/s");
    EXPECT_EQ(shown.text(), "1.5\u00A0млн/s");
    // Now just the suffix differs, and that too must rewrite the text.
    line->set_big_number(1.5e6);
    EXPECT_EQ(shown.text(), "1.5\u00A0млн");
}

} // namespace
} // namespace orvanta

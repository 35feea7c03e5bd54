/*
 * Taps through the settings, achievements, profile and spare popup windows and checks the texts on
 * screen, the saved data and what reached the device, such as opened links and the clipboard. Most
 * tests start a played_game with prepare_player, which enters the world with the tutorials
 * skipped, and some then set application::world() or common() by hand to reach a rare state. Nodes
 * are looked up from the current root at each use, so the same paths work after a restart.
 * Whatever must last is checked after restart, or after kill and start.
 */
#include "app/save/application.h"
#include "app/time/network_time.h"
#include "economy/logic.h"
#include "engine/scenes.h"
#include "foundation/ui/controllers_holder.h"
#include "foundation/ui/dialogs.h"
#include "online/social_service.h"
#include "platform/device.h"
#include "screens/main/dark_energy_controller.h"
#include "screens/meta/achievements_controller.h"
#include "screens/meta/menu_controller.h"
#include "screens/meta/milestone_texts.h"
#include "screens/meta/player_profile_controller.h"
#include "screens/meta/settings_controller.h"
#include "screens/meta/spare_popups.h"
#include "screens/meta/tutorial/tutorial.h"
#include "screens/meta/unlocks_list_controller.h"
#include "support/test_game.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace orvanta {
namespace {

void prepare_player() {
    logic::enter_world();
    support::skip_tutorials();
    // Counts the offer of the pass as shown just now, so that it is not due while a test is
    // tapping.
    application::common().last_perm_no_ads_pass_shown_time_s = network_time::now_seconds();
}

engine::node on_screen(std::string_view path) {
    return engine::scenes::current_root().child(path);
}

std::string text_of(std::string_view path) {
    return engine::label(on_screen(path)).text();
}

TEST(settings_window, switches_and_the_language_survive_a_kill) {
    support::played_game game({}, prepare_player);
    game.tap("m_menu_button");
    EXPECT_FALSE(game.can_tap("m_game_over_reset_button") || game.can_tap("m_dev_reset_button"));
    // The music is switched twice and so ends on again, which shows that a switch works both ways,
    // while the other switches change once. After the kill, sounds and notifications must be off,
    // music and scientific notation on.
    for (const char* name : {"m_sounds", "m_music", "m_music", "m_notifications", "m_scientific_notation"})
        game.tap(name);
    game.tap("m_copy_id_button");
    EXPECT_EQ(platform::device::clipboard_text(), social_service::instance().user_id());
    EXPECT_TRUE(game.shows("ID copied"));

    game.tap("m_language_button");
    // English first, so that choosing Japanese is a real change whatever language the game started
    // in. The window must stay open through both changes and name the language in its own script.
    game.tap("english");
    game.tap("m_language_button");
    game.tap("japanese");
    EXPECT_TRUE(is_window_shown<settings_controller>());
    EXPECT_EQ(text_of("m_language_button"), "日本語");

    // A kill gives no chance to save on the way out, so each setting has to be stored when it is
    // changed.
    game.kill();
    game.start();
    const system_data& system = application::system();
    EXPECT_EQ(system.language.data(), localization::language_name::japanese);
    EXPECT_TRUE(!system.sounds.data() && system.music.data() && !system.notifications.data());
    game.tap("m_menu_button");
    EXPECT_FALSE(engine::toggle(on_screen("m_sounds")).is_on());
    EXPECT_TRUE(engine::toggle(on_screen("m_scientific_notation")).is_on());
}

// With no address in the settings the button says so; with one, the address goes to the desktop's opener.
TEST(settings_window, support_and_rate_open_their_address_or_say_why_they_cannot) {
    struct button_case {
        const char* settings;
        const char* button;
        const char* opened;
        const char* said;
    };
    for (const auto& [settings, button, opened, said] : {
             button_case{"{}", "m_support", "", "No support address is set in this version of the game."},
             button_case{"{}", "m_rate", "", "This version of the game has no store page to open."},
             button_case{R"({"links": {"support_mail": "help@example.org"}})", "m_support",
                         "mailto:help@example.org?subject=Orvanta&body=", ""},
             button_case{R"({"links": {"store_page": "https://example.org/orvanta"}})", "m_rate",
                         "https://example.org/orvanta", ""},
         }) {
        // A new game for each case, because the settings are handed over when the game is made.
        support::played_game game({.settings = settings}, prepare_player);
        game.tap("m_menu_button");
        game.tap(button);
        game.run(1);
        const std::vector<std::string>& links = platform::device::opened_links();
        // Only the beginning is compared, as long as the expected text: the mail address goes on
        // after "body=" with content that this table does not fix.
        EXPECT_EQ(links.empty() ? "" : links.back().substr(0, std::string_view(opened).size()), opened) << button;
        if (*said) {
            EXPECT_TRUE(game.shows(said)) << button;
            game.tap("m_ok");
        }
        EXPECT_TRUE(is_window_shown<settings_controller>()) << button;
        EXPECT_FALSE(is_window_shown<message_popup_controller>()) << button;
    }
}

TEST(settings_window, offers_to_start_a_finished_world_over) {
    support::played_game game({}, prepare_player);
    // Set before the window opens, since the button to start over appears only in a finished
    // world.
    application::world().is_game_over = true;
    game.tap("m_menu_button");
    game.tap("m_game_over_reset_button");
    game.tap("m_yes");
    game.run(3);
    EXPECT_FALSE(is_window_shown<settings_controller>());
    EXPECT_EQ(application::world().num_game_overs, 1);
}

TEST(achievements, show_the_next_milestones_and_list_them_all) {
    support::played_game game({}, prepare_player);
    logic& rules = logic::current();
    const auto milestones = rules.m_levels[0];
    // The business starts at level 1, hence the minus one: if the second milestone were at level
    // 25, 24 levels are added and it is just reached. The third is then the next one to show.
    rules.upgrade_num(0, milestones[1].m_level - 1, true);
    const auto level = [&](int index) { return std::to_string(milestones[index].m_level); };

    game.tap("m_statistics_button");
    EXPECT_EQ(text_of("milestones_0/m_level"), level(2));
    game.tap("milestones_0");
    EXPECT_TRUE(on_screen("level_" + level(1)).get_bool("reached"));
    EXPECT_TRUE(on_screen("level_" + level(2)).get_bool("selected"));
    EXPECT_TRUE(game.shows("Level " + level(2) + " Old Laptop"));
    // Tapping a milestone already reached moves the selection to it, so the one selected before
    // must let go.
    game.tap("level_" + level(0));
    EXPECT_FALSE(on_screen("level_" + level(2)).get_bool("selected"));
    EXPECT_TRUE(game.shows("Level " + level(0) + " Old Laptop"));
    game.tap("m_close");

    game.tap("milestones_all");
    EXPECT_TRUE(game.shows(std::to_string(rules.m_all_levels_reward[0].m_level) + " All"));
    game.tap("m_close");

    game.tap("m_tab_button_statistics");
    // The lifetime count is those held plus those spent, 1500 + 500, written with a separator as
    // "2,000", while the resets are written plainly as "1234". The two unlocks are the two
    // milestones passed above.
    application::world().investors = 1500;
    application::world().spent_investors = 500;
    application::world().num_investor_claims = 1234;
    game.run(0.2);
    EXPECT_EQ(text_of("LIFETIME_INVESTORS_EARNED/m_text"), "2,000");
    EXPECT_EQ(text_of("TOTAL_RESETS/m_text"), "1234");
    EXPECT_EQ(text_of("TOTAL_UNLOCKS/m_text"), "2");
}

TEST(achievements, a_list_makes_the_milestones_in_view_at_once_and_the_others_a_line_in_each_frame) {
    support::played_game game({}, prepare_player);
    std::vector<std::string> names;
    // Milestones whose multiplier is practically 1 get no place in the list, so the expected names
    // leave them out too.
    for (const logic::level_t& milestone : logic::current().m_levels[0])
        if (milestone.m_multiplier > 1.0001)
            names.push_back("level_" + std::to_string(milestone.m_level));
    const auto made = [&names] {
        return std::ranges::count_if(
            names, [](const std::string& name) { return bool(engine::scenes::current_root().find(name)); });
    };
    // More than thirty are needed, or the check after one frame could not tell a list still
    // growing from a finished one.
    ASSERT_GT(names.size(), 30U);
    // Starting the flow runs it up to its first wait, so the 25 in view exist before any frame has
    // passed. One step then adds a line of five, which makes 30.
    engine::start(window<unlocks_list_controller>()->show_and_wait(0));
    EXPECT_EQ(made(), 25) << "five lines of five";
    game.driver().step();
    EXPECT_EQ(made(), 30);
    game.run(1);
    EXPECT_EQ(made(), std::ssize(names));
}

// The main screen fills it in ahead only in real time; here by hand, before a business passes two milestones.
TEST(achievements, a_window_filled_ahead_opens_with_the_milestones_reached_since) {
    support::played_game game({}, prepare_player);
    logic& rules = logic::current();
    const auto milestones = rules.m_levels[0];
    window<achievements_controller>()->prepare_all();
    // Kept from before the levels are bought. The check that it differs from the new milestone
    // proves that the text was refreshed on opening and was not right from the start.
    const std::string ahead = text_of("milestones_0/m_level");
    rules.upgrade_num(0, milestones[1].m_level - 1, true);

    game.tap("m_statistics_button");
    EXPECT_NE(ahead, std::to_string(milestones[2].m_level));
    EXPECT_EQ(text_of("milestones_0/m_level"), std::to_string(milestones[2].m_level));
    game.tap("milestones_0");
    EXPECT_TRUE(on_screen("level_" + std::to_string(milestones[2].m_level)).get_bool("selected"));
}

TEST(achievements, a_group_milestone_names_only_the_crystals_that_are_still_to_come) {
    support::saved_game game;
    logic::enter_world();
    // Crystals are paid once for each group level, and 100 already counts as reached. Levels 300
    // and 150 still name theirs; level 100 drops its 9 and 9 and keeps the speed bonus; level 50
    // has nothing but crystals, so its text is empty.
    application::world().max_reward_level_reached = 100;
    const std::pair<logic::all_levels_reward, const char*> cases[] = {
        {{.m_multiplier = 3, .m_mind_crystals = 10, .m_level = 300},
         "Level\u00A0300 All businesses. Profit: All businesses x3, 10\u00A0Mind Crystals"},
        {{.m_mind_crystals = 2, .m_power_crystals = 5, .m_level = 150},
         "150 All businesses - 5\u00A0Power Crystals, 2\u00A0Mind Crystals"},
        {{logic::multiplier_type::speed, 1.05, 9, 9, 100, 1},
         "Level\u00A0100 All businesses. Speed: Graphics Rig x1.05"},
        {{.m_mind_crystals = 2, .m_level = 50}, ""},
    };
    for (const auto& [milestone, description] : cases)
        EXPECT_EQ(milestone_texts::get_current_group_milestone_description(milestone), description);
}

TEST(profile, stays_shut_until_the_first_lessons_are_over_even_with_the_tutorial_off) {
    support::played_game game({}, prepare_player);
    // Steps -1 and 5 keep the button shut and 6 is the first to open it, so the step decides even
    // though the tutorial itself is off.
    for (const int step : {-1, 5}) {
        application::common().tutorial_step = step;
        game.run(0.5);
        EXPECT_FALSE(game.can_tap("m_profile_button")) << step;
    }
    application::common().tutorial_step = 6;
    game.run(0.5);
    game.tap("m_profile_button");
    EXPECT_TRUE(is_window_shown<player_profile_controller>());
}

TEST(profile, opens_once_the_lessons_are_over_by_any_path) {
    // A save rebuilt after damage, one whose first lesson ended early, and lessons stopped while they run.
    const struct {
        bool tutorial;
        int step;
    } cases[] = {{false, 5}, {false, 1}, {true, tutorial::buy_second_business}};
    for (const auto& [running, step] : cases) {
        SCOPED_TRACE(step);
        // The case's values are written after prepare_player, which would otherwise overwrite them
        // when it skips the tutorials.
        support::played_game game({}, [running, step] {
            prepare_player();
            application::common().tutorial = running;
            application::common().tutorial_step = step;
        });
        // Only running lessons have to be stopped by hand. With the tutorial off, the steps 5 and
        // 1 must already have been moved to main_stages_done while the game was starting.
        if (running)
            tutorial::instance()->stop();
        EXPECT_EQ(application::common().tutorial_step, tutorial::main_stages_done);
        game.restart();
        game.tap("m_profile_button");
        EXPECT_TRUE(is_window_shown<player_profile_controller>());
    }
}

TEST(profile, a_nick_is_kept_when_it_fits_also_without_enter) {
    support::played_game game({}, prepare_player);
    const auto type_nick = [&](const std::string& keys) {
        game.tap("m_edit_name_button");
        // Thirty backspaces empty the field first, more than any nick typed here is long;
        // otherwise the new keys would be added to the old name.
        game.driver().type(std::string(30, '\b') + keys);
        game.run(0.5);
    };
    game.tap("m_profile_button");
    type_nick("Ann\n");
    EXPECT_TRUE(game.shows("Name saved"));
    // Two letters are too few, while the three of "Ann" were accepted. A refusal puts the last
    // good name back into the field.
    type_nick("Al\n");
    EXPECT_TRUE(game.shows("not accepted"));
    EXPECT_EQ(engine::text_input(on_screen("m_name_input")).text(), "Ann");
    game.run(3);
    EXPECT_FALSE(game.shows("not accepted"));

    // No line end follows, so closing the window has to save the name. Its markup must come back
    // as typed, neither stripped nor changed.
    type_nick("<b>Bea</b>");
    game.tap("m_close");
    EXPECT_EQ(social_service::instance().user_nick(), "<b>Bea</b>");
}

TEST(profile, a_hired_manager_can_be_worn_and_a_locked_face_says_how_to_get_it) {
    support::played_game game({}, prepare_player);
    const auto has_dot = [] { return on_screen("m_profile_button/m_new_notification").is_active(); };
    social_service& social = social_service::instance();
    EXPECT_FALSE(has_dot());
    for (const char* manager : {"VN_0", "VN_3"})
        social.notify_manager_bought(0, manager);
    // The dot announces new faces and goes out once the window is opened, before any of them is
    // tapped.
    EXPECT_TRUE(has_dot());

    game.tap("m_profile_button");
    EXPECT_FALSE(has_dot());
    game.tap("a_polly_gon");
    EXPECT_TRUE(game.shows("Hire this manager"));
    EXPECT_FALSE(game.can_tap("m_save_button"));
    game.tap("a_cousin_kev");
    EXPECT_FALSE(game.shows("Hire this manager"));
    // Closing without the save button drops the choice, so the default face stays. The other new
    // face stops being new although it was never tapped.
    game.tap("m_close");
    EXPECT_EQ(social.current_avatar_id(), "a_default");
    EXPECT_FALSE(social.is_avatar_new("a_sunny_watts"));

    game.tap("m_profile_button");
    game.tap("a_cousin_kev");
    game.tap("m_save_button");
    // Saving closes the window, so its faces can no longer be tapped.
    EXPECT_FALSE(game.can_tap("a_cousin_kev"));
    game.restart();
    EXPECT_EQ(engine::image(on_screen("m_profile_button/m_avatar")).source(), "worlds/0/art/manager_VN_0");
}

TEST(spare_popups, open_and_close_by_taps) {
    support::played_game game({.settings = R"({"links": {"store_page": "https://example.org/orvanta"}})"},
                              prepare_player);
    // The showing is started and not finished, because it ends only with the tap. No background
    // may be left either, as it would lie over the next popup and catch its taps.
    const auto expect_end_on = [&](auto showing, const char* button) {
        const engine::flow flow = engine::start(std::move(showing));
        game.tap(button);
        EXPECT_FALSE(flow.is_running() || background_controller::is_any_active()) << button;
    };
    expect_end_on(window<new_version_available_controller>()->show_and_wait(), "m_update_button");
    EXPECT_EQ(platform::device::opened_links(), std::vector<std::string>{"https://example.org/orvanta"});
    expect_end_on(window<update_app>()->show(), "m_update_button");
    expect_end_on(window<connection_lost_2>()->show(), "m_retry");
    expect_end_on(window<event_finished_controller_REMOVE>()->show_and_wait("Over"), "m_ok");
    expect_end_on(window<world_ready_to_unlock_message_controller>()->show_and_wait(2), "m_show_button");
    expect_end_on(window<user_name>()->show_and_wait("Ann"), "m_ok");

    // Made straight from its template and filled by hand, without a window around it. None of the
    // group milestones is reached in a new game, hence the zero before the slash.
    const auto widget = engine::spawn<group_milestone>(group_milestone::c_template, on_screen("m_layer_0"));
    widget->fill();
    EXPECT_TRUE(game.shows("0/" + std::to_string(logic::current().m_all_levels_reward.size())));

    game.finish(window<menu_controller>()->show());
    game.tap("m_test_button");
    EXPECT_TRUE(game.shows("Worlds are coming soon! Please stay with us."));
    game.driver().tap({270, 480});
    game.run(0.5);
    game.finish(window<menu_controller>()->show());
    game.tap("m_time_button");
    EXPECT_TRUE(is_window_shown<dark_energy_controller>());
}

} // namespace
} // namespace orvanta

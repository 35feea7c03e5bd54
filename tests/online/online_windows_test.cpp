/*
 * Plays the online windows as a player would, tapping named controls and reading the texts on
 * screen, against a web service that a test can also force to give a chosen answer. Gold is noted
 * first and compared later, mostly after a restart, to show that a reward is paid once and kept.
 * The last two tests cover the choice between the local and the cloud save. Each test has its own
 * service, so installs, links and claims carry over between the games of one test but not between
 * tests.
 */
#include "app/config/config.h"
#include "app/save/application.h"
#include "app/time/network_time.h"
#include "engine/scenes.h"
#include "foundation/ui/controllers_holder.h"
#include "online/cloud_save.h"
#include "online/cross_promo.h"
#include "online/social_service.h"
#include "online/windows/ask_server_or_local_controller.h"
#include "online/windows/promotion_actions.h"
#include "platform/device.h"
#include "support/test_game.h"
#include "web_service/server.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace orvanta {
namespace {

using json = nlohmann::json;

constexpr const char* c_key = "test key";
constexpr const char* c_account = "123456789012345678";
constexpr const char* c_friends_on = R"({"social_enable": true})";
// The service reports a deposit of 120, which meets the stages asking for 5 and 100, so the
// exchange test can collect 55 and 220.
constexpr const char* c_exchange_on =
    R"({"okx_task": {"okx_task": {"ALL": {"Tasks": [5, 100, 15000], "Rewards": [55, 220, 330], "Available": true}}}})";

void prepare_player() {
    support::skip_tutorials();
    application::world().num_investor_claims = 1;
}

// The path starts at the root of the current scene and may lead through parents, as in
// "task_3/m_finished_friends_count".
std::string text_of(std::string_view path) {
    return engine::label(engine::scenes::current_root().child(path)).text();
}

class online_windows : public testing::Test {
protected:
    support::game_setup setup_of(const std::string& player, const char* remote_config,
                                 json stand_ins = json::object()) const {
        stand_ins["sign_in"]["user_id"] = player;
        const json settings{{"web_api", {{"address", m_service.address()}, {"secret_key", c_key}}},
                            {"invite_link", {{"address", m_service.address()}}},
                            {"stand_ins", stand_ins}};
        return {.settings = settings.dump(), .remote_config = remote_config};
    }

    // A member of the fixture, so it outlives the games, which are local to the test bodies and
    // use its address.
    web_service::server m_service{{.secret_key = c_key, .country = "DE", .deposit = 120}};
};

TEST_F(online_windows, one_player_invites_another_and_collects_the_reward_once) {
    support::played_game game(setup_of("ada", c_friends_on), prepare_player);
    game.tap("m_friends_button");
    EXPECT_TRUE(game.shows("lonely at the top"));
    game.tap("m_copy_invite_link_btn");
    EXPECT_THAT(platform::device::clipboard_text(), testing::HasSubstr("ada"));
    const std::int64_t gold = application::common().gold;
    // The application and the social service are reached through static accessors, so the two
    // players take turns: ada quits here, and bob's game is destroyed at the end of the block
    // before hers starts again.
    game.quit();

    {
        // The click label names the inviter and must equal ada's sign-in id for bob to be counted
        // as her friend.
        const json invited{{"attribution", {{"campaign", "general_referral_campaign"}, {"click_label", "ada"}}}};
        support::played_game other(setup_of("bob", c_friends_on, invited), prepare_player);
        // The nick and the finished task are sent only after the social service has been set up.
        other.run_until([] { return social_service::instance().was_init(); });
        other.run(1);
        // The tags belong to the nick, and ada's list is later expected to show them as typed.
        EXPECT_TRUE(other.finish(social_service::instance().update_user_nick("<b>Bob</b>")));
        social_service::instance().notify_task_completed(social_tasks::make_innap);
        other.run(1);
    }

    game.start(600);
    game.tap("m_friends_button");
    EXPECT_TRUE(game.shows("thanks to your friends"));
    game.tap("m_ok");
    EXPECT_EQ(application::common().gold, gold + 10 + 30);
    EXPECT_EQ(text_of("m_friends_count"), "1");
    EXPECT_TRUE(game.shows("<b>Bob</b>"));
    game.tap("m_tab_button_tasks");
    EXPECT_EQ(text_of("task_3/m_finished_friends_count"), "1");

    // Opening the window again after a restart must leave the gold at the same sum, 40 above the
    // start.
    game.restart(600);
    game.tap("m_friends_button");
    game.run(1);
    EXPECT_EQ(application::common().gold, gold + 10 + 30);
}

// The tasks page is made apart from the window, once: whole when chosen, and not again at the next opening.
TEST_F(online_windows, the_friends_tasks_page_is_whole_once_chosen) {
    support::played_game game(setup_of("ada", c_friends_on), prepare_player);
    const auto rows_made = [] {
        return engine::scenes::current_root().child("m_friends_tasks_tab/content").children().size();
    };
    // The second round repeats every check on a reopened window; rows made a second time would
    // raise the count above 2.
    for (int opening = 0; opening < 2; ++opening) {
        game.tap("m_friends_button");
        game.tap("m_tab_button_tasks");
        EXPECT_TRUE(game.shows("You are paid each time one of your friends does this"));
        for (int task = 0; task < social_tasks::tasks_count; ++task) {
            const std::string row = social_tasks::task_key(task);
            // Compared with the configuration rather than fixed numbers, so a change of rewards
            // does not break the test.
            EXPECT_EQ(text_of(row + "/m_gold_value"),
                      std::to_string(config::current().social_reward_gold_by_task(task)));
            EXPECT_EQ(text_of(row + "/m_finished_friends_count"), "0");
        }
        // The template and the rows it made.
        EXPECT_EQ(rows_made(), 2U);
        game.tap("m_close");
    }
}

TEST_F(online_windows, the_sister_game_pays_once_after_it_was_installed) {
    support::played_game game(setup_of("ada", "{}"), prepare_player);
    const std::int64_t gold = application::common().gold;
    game.tap("m_cross_promo");
    EXPECT_TRUE(game.shows("Play now"));
    game.tap("m_play_button");
    // These settings give the sister game no address, and the player is told so.
    EXPECT_TRUE(game.shows("This version of the game has no address for this promotion."));
    game.tap("m_ok");

    m_service.install_sister_game("ada");
    game.restart();
    // The HTTP status is a success but the body reports an error, and the body must decide: no
    // gold is paid.
    m_service.force_answer("claim", 200, R"({"status":"error"})");
    // Reaches the promotion through the menu this time, while the other steps use its own button.
    game.tap("m_menu_button");
    game.tap("m_earn_button");
    game.tap("m_play_button");
    game.tap("m_ok");
    EXPECT_EQ(application::common().gold, gold);

    // The service answers for itself again, and the refused claim must still be open to a second
    // try.
    m_service.restore("claim");
    game.tap("m_cross_promo");
    game.tap("m_play_button");
    game.tap("m_ok");
    EXPECT_FALSE(game.can_tap("m_cross_promo"));
    // Read before the game ends, so that the sum below does not depend on what the next start
    // makes of the promotion.
    const int reward = cross_promo::state().vn_gold_reward_value;
    // The gold must already be stored by the time the claim is confirmed, as it is expected after
    // kill() and a new start.
    game.kill();
    game.start();
    EXPECT_EQ(application::common().gold, gold + reward);
}

TEST_F(online_windows, an_exchange_account_is_verified_and_its_stages_are_claimed) {
    support::played_game game(setup_of("ada", c_exchange_on), prepare_player);
    const std::int64_t gold = application::common().gold;
    // Expects the account number on the clipboard. The confirm button stays disabled until the
    // number is inserted, and the second at the end lets the service's answer arrive.
    const auto verify = [&] {
        game.tap("okx_0/m_verify_button");
        EXPECT_FALSE(game.can_tap("m_ok"));
        game.tap("m_insert_btn");
        game.tap("m_ok");
        game.run(1);
    };
    game.tap("m_cross_promo");
    game.tap("okx_1/m_go_button");
    EXPECT_TRUE(game.shows("This version of the game has no address for this promotion."));
    game.tap("m_ok");
    platform::device::copy_to_clipboard(c_account);

    // The player is told the two failures apart: a 400 saying that the account is linked names
    // another player, while a 502 with no text says that the check could not be made.
    for (const auto& [status, body, complaint] :
         {std::tuple{400, "user already linked", "another player"}, {502, "", "could not check"}}) {
        m_service.force_answer("okx-verify", status, body);
        verify();
        EXPECT_TRUE(game.shows(complaint));
        game.tap("m_ok");
    }
    m_service.restore("okx-verify");
    verify();
    game.tap("m_ok");
    // The number is kept once the service has accepted it, and the same dialog works after two
    // failures.
    EXPECT_EQ(cross_promo::okx_verification_id(), c_account);
    EXPECT_TRUE(game.can_tap("okx_2/m_go_button"));

    game.tap("okx_0/m_claim_button");
    game.tap("m_ok");
    EXPECT_FALSE(game.can_tap("okx_0/m_claim_button"));

    // Even a service that would say yes twice, to a window that has gone meanwhile.
    m_service.force_answer("okx-claim", 200, R"({"status":"success"})");
    // The second claim starts while the first may still be waiting for its answer, so a check of
    // finished claims alone would not stop it.
    engine::start(promotion_actions::claim_exchange_stage(1));
    engine::start(promotion_actions::claim_exchange_stage(1));
    game.finish(application::instance().change_world(0, true));
    game.finish(promotion_actions::claim_exchange_stage(1));
    // Stage 0 was claimed once and stage 1 three times, yet two requests went out: the repeats are
    // turned away before they reach the service. The gold rises by 55 and 220, 275 in all.
    EXPECT_EQ(m_service.requests("okx-claim").size(), 2u);
    EXPECT_EQ(application::common().gold, gold + 55 + 220);
}

TEST_F(online_windows, keeping_the_local_save_does_not_wait_for_the_upload) {
    support::played_game game(setup_of("ada", "{}", {{"cloud_database", {{"delay", 20}}}}), prepare_player);
    // Holds on to the running flow so that the test can see when the window has finished.
    const engine::flow asking = engine::start(window<ask_server_or_local_controller>()->show_and_wait());
    game.tap("m_on_use_local_data");
    EXPECT_FALSE(asking.is_running());
    // The user id stays empty while the upload is under way; the 21 seconds below outlast the
    // delay of 20, and then it is set.
    EXPECT_EQ(application::system().user_id_str, "");
    game.run(21);
    EXPECT_EQ(application::system().user_id_str, "ada");
}

TEST_F(online_windows, a_cloud_save_replaces_the_progress_only_when_it_is_whole) {
    support::played_game game(setup_of("ada", "{}"), prepare_player);
    // No save has been uploaded yet, so the answer is an empty optional.
    EXPECT_FALSE(game.finish(cloud_save::get_firestore_user()));
    application::common().gold = 77;
    application::world().money = 1234;
    // Stops the test on failure, because the later value() needs a save to be there.
    ASSERT_TRUE(game.finish(cloud_save::local_data_to_server()));
    // Changes the local values after the upload, so that 77 and 1234 can come only from the cloud.
    application::common().gold = 1;
    application::world().money = 2;

    const auto choose_cloud = [&](const server_user_data& cloud) {
        // The request must be placed before the window is shown, and it must be gone afterwards
        // whether the save was taken or refused.
        application::instance().request_use_exist_server_data(cloud);
        engine::start(window<ask_server_or_local_controller>()->show_and_wait());
        game.tap("m_on_use_server_data");
        game.run(3);
        EXPECT_FALSE(application::instance().is_ask_exists_server_or_local_requested());
    };
    const server_user_data whole = game.finish(cloud_save::get_firestore_user()).value();
    // A save may lack a world and still be whole: world 1 is absent here.
    EXPECT_FALSE(whole.m_worlds[1]);
    // System and common data without any world are refused, so the gold stays at 1 instead of
    // becoming 77.
    choose_cloud({.m_system_data = whole.m_system_data, .m_common_data = whole.m_common_data});
    EXPECT_EQ(application::common().gold, 1);

    choose_cloud(whole);
    EXPECT_TRUE(game.shows("1,234"));
    // Starts again to show that the cloud values were also stored on the device.
    game.restart();
    EXPECT_EQ(application::common().gold, 77);
}

} // namespace
} // namespace orvanta

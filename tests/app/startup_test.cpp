/*
 * Drives a simulated game through its start-up and checks what the player sees, then checks how
 * the game settles on the current time. The start-up tests build a support::played_game, move it
 * on in game time where needed, and read the result from the screen or the shared application
 * state. Those that watch the start-up itself pass false as the third argument and follow the
 * cover with is_booting. The clock test runs a local web server whose routes give good and bad
 * times, and for each row points a new game's settings at two of them.
 */
#include "app/save/application.h"
#include "app/time/network_time.h"
#include "app/time/server_time_service.h"
#include "engine/runtime.h"
#include "engine/scenes.h"
#include "platform/device.h"
#include "startup/startup_screen.h"
#include "support/local_server.h"
#include "support/test_game.h"

#include <atomic>
#include <fmt/core.h>
#include <gtest/gtest.h>

namespace orvanta {
namespace {

bool is_booting() {
    // The start-up screen has an instance just while the start-up lasts, so its presence serves as
    // the flag.
    return static_cast<bool>(startup_screen::instance());
}

TEST(start_up, survives_each_service_failing_or_dawdling) {
    for (const char* service :
         {"ad_mediation", "analytics", "attribution", "cloud_database", "consent", "game_services", "notifications",
          "online_services", "remote_config", "sign_in", "social_network"}) {
        for (const char* mood : {R"("fail": true)", R"("delay": 4)"}) {
            SCOPED_TRACE(fmt::format("{} {}", service, mood));
            // Doubled braces come out single: "analytics" with the first mood gives {"stand_ins":
            // {"analytics": {"fail": true}}}. Each pair gets a game of its own, so one service's
            // trouble cannot carry over to the next.
            support::played_game game({.settings = fmt::format(R"({{"stand_ins": {{"{}": {{{}}}}}}})", service, mood)});
            EXPECT_TRUE(game.shows("Old Laptop"));
        }
    }
}

TEST(start_up, waits_behind_a_panel_for_the_network_and_its_button_quits) {
    support::played_game game({.offline = true}, {}, false);
    game.tap("m_no_internet_ok");
    EXPECT_TRUE(engine::is_quitting());

    game.restart();
    game.run(5);
    EXPECT_TRUE(is_booting());
    // Nothing is tapped after the restart: the network coming back has to be enough for the
    // start-up to go on.
    platform::device::set_reachable(true);
    game.run_until([] { return !is_booting(); });
}

TEST(start_up, online_goes_from_step_to_step_without_waiting_a_frame_for_each) {
    support::played_game game({}, {}, false);
    int frames = 0;
    // The cap of 600 passes, about ten seconds of game time, ends the loop if the start-up hangs;
    // the limit below then fails.
    for (; is_booting() && frames < 600; ++frames)
        game.run(1.0 / 59);
    // Most of them load the main screen; a wait of one frame at every step of the way made nineteen.
    EXPECT_LE(frames, 12);
}

TEST(start_up, online_the_cover_lifts_in_the_frame_that_makes_the_main_screens_rows) {
    support::played_game game({}, {}, false);
    int frames = 0;
    const auto has_rows = [] {
        return engine::scenes::current_name() == "game" && engine::scenes::current_root().find("business_0");
    };
    for (; !has_rows() && frames < 600; ++frames) {
        // Checked before each step, so a cover that lifts even one frame ahead of the rows fails
        // here, and one that lifts late fails after the loop.
        EXPECT_TRUE(is_booting());
        game.run(1.0 / 59);
    }
    EXPECT_FALSE(is_booting());
}

TEST(start_up, asks_for_the_terms_where_consent_is_required) {
    support::played_game game({.settings = R"({"stand_ins": {"consent": {"required": true}}})"}, {}, false);
    game.run(5);
    EXPECT_TRUE(game.shows("accept our Terms of Use and read our Privacy Policy"));
    game.tap("m_accept");
    EXPECT_FALSE(game.shows("Terms of Use"));
}

TEST(start_up, a_change_of_world_is_not_another_session) {
    support::played_game game({}, support::skip_tutorials);
    game.run(1);
    // Copied as a number, because it is compared after the change of world, where it must be the
    // same, and after the restart, where it must be one higher.
    const std::int64_t sessions = application::common().sessions_count;
    game.finish(application::instance().change_world(1, true));
    game.run(1);
    EXPECT_TRUE(game.shows("Bottled Wallet"));
    EXPECT_EQ(application::common().sessions_count, sessions);
    game.restart();
    game.run(1);
    EXPECT_EQ(application::common().world_index, 1);
    EXPECT_EQ(application::common().sessions_count, sessions + 1);
}

TEST(start_up, unlocks_the_early_offer_for_a_player_who_came_far_before_it_existed) {
    struct row {
        int fifth_business_level;
        std::int64_t investor_claims;
        bool unlocked;
    };
    // Level 3 of the fifth business is enough, and so is one claim at level 0; level 2 without a
    // claim is not.
    for (const row each : {row{0, 0, false}, row{2, 0, false}, row{3, 0, true}, row{0, 1, true}}) {
        SCOPED_TRACE(fmt::format("level {}, claims {}", each.fifth_business_level, each.investor_claims));
        const support::played_game game({}, [&] {
            support::skip_tutorials();
            // The list counts from 0, so 4 is the fifth business. The callback leaves the offer's
            // flag alone: it has to follow from the level and the claims.
            application::world().businesses.at(4).level = each.fifth_business_level;
            application::world().num_investor_claims = each.investor_claims;
        });
        EXPECT_EQ(application::common().is_early_offer_unlocked, each.unlocked);
    }
}

TEST(game_clock, takes_the_first_source_that_gives_a_believable_time) {
    // Atomic because the server's handlers run on other threads than the test, which reads the
    // count at the end.
    std::atomic<int> attempts = 0;
    const local_server server([&](httplib::Server& routes) {
        const auto dated = [&](const char* path, int status, const char* age) {
            // Captures by copy, since the handler runs long after this call's parameters are gone;
            // the pointers stay valid because they point to string literals.
            routes.Get(path, [=](const httplib::Request&, httplib::Response& answer) {
                answer.status = status;
                answer.headers = {{"date", "Sun, 01 Jun 2025 00:00:00 GMT"}, {"Age", age}};
            });
        };
        dated("/cached-error", 503, "20");
        dated("/absurd-age", 200, "9223372036854775807");
        // The first two answers are valid JSON without a time, so the clock has to ask again. The
        // third is in milliseconds and gives 1'800'000'000 seconds.
        routes.Get("/third-time", [&](const httplib::Request&, httplib::Response& answer) {
            answer.body = ++attempts < 3 ? "{}" : R"({"timestamp": 1800000000000})";
        });
        routes.Get("/too-large",
                   [](const httplib::Request&, httplib::Response& answer) { answer.body = R"({"timestamp": 9e18})"; });
        routes.Get("/last-century",
                   [](const httplib::Request&, httplib::Response& answer) { answer.body = R"({"timestamp": 5})"; });
    });
    struct row {
        const char *date_source, *address;
        /// 0 for the device's time.
        std::int64_t expected;
    };
    // The first row expects the header's date, 1'748'736'000, plus its Age of 20 seconds, even
    // though the status is 503. An Age too big to add rules the date out, and the address is asked
    // instead.
    for (const row each :
         {row{"/cached-error", "/third-time", 1'748'736'020}, row{"/absurd-age", "/third-time", 1'800'000'000},
          row{"/absurd-age", "/too-large", 0}, row{"/none", "/last-century", 0}}) {
        // "/none" has no route, so the first date source fails in each row and the second one has
        // to be tried.
        support::saved_game game(
            {.settings = fmt::format(R"({{"time": {{"date_sources": ["{0}/none", "{0}{1}"], "address": "{0}{2}"}}}})",
                                     server.address(), each.date_source, each.address)});
        network_time& clock = network_time::instance();
        clock.initialize(make_time_source());
        game.finish(clock.sync_time());
        EXPECT_EQ(clock.is_fetched(), each.expected != 0) << each.address;
        EXPECT_EQ(clock.is_used_local_time(), each.expected == 0);
        EXPECT_EQ(network_time::now_seconds(),
                  each.expected ? each.expected : helpers::to_long(engine::clock::utc_now()));
    }
    EXPECT_EQ(attempts.load(), 3);
}

} // namespace
} // namespace orvanta

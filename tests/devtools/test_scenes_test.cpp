/*
 * Serves canned answers from a local server to the test_assetbundles scene and checks which of
 * them it accepts as a time. The server comes first, because its address goes into the game's
 * settings.
 */
#include "devtools/test_scenes.h"
#include "engine/scenes.h"
#include "support/local_server.h"
#include "support/test_game.h"

#include <atomic>
#include <fmt/core.h>
#include <gtest/gtest.h>

namespace orvanta {
namespace {

using namespace std::chrono;

TEST(test_scenes, read_the_time_of_the_time_service_and_give_up_on_a_bad_answer) {
    // The handler reads these on a server thread while the test changes them, hence the atomics.
    // Declared before the server, they also outlive it.
    std::atomic<const char*> answer = "";
    std::atomic<int> status = 200;
    const local_server server([&](httplib::Server& routes) {
        routes.Get("/api/timezone/UTC", [&](const httplib::Request&, httplib::Response& response) {
            response.status = status;
            response.set_content(answer.load(), "application/json");
        });
    });
    support::saved_game game(
        {.settings = fmt::format(R"({{"test_scenes": {{"time_service": "{}"}}}})", server.address())});
    const auto scene = engine::scenes::current_root().add<test_assetbundles>();

    // The fraction and the offset are optional. A 503 is refused even with a readable time in its
    // body.
    const struct {
        const char* body;
        int status;
        std::optional<engine::date_time> time;
    } cases[] = {
        {R"({"datetime": "2026-12-29T01:38:00.250000+00:00", "timezone": "UTC"})", 200,
         sys_days(2026y / December / 29) + 1h + 38min + 250ms},
        {R"({"datetime": "2026-12-29T01:38:00"})", 200, sys_days(2026y / December / 29) + 1h + 38min},
        {R"({"datetime": "yesterday"})", 200, std::nullopt},
        {R"({"datetime": )", 200, std::nullopt},
        {R"({"datetime": "2026-12-29T01:38:00"})", 503, std::nullopt},
    };
    for (const auto& [body, answered_status, time] : cases) {
        answer = body;
        status = answered_status;
        // The scene is reused, so a true left by an earlier success would hide a later refusal.
        scene->ready = false;
        game.finish(scene->fetch_time());
        EXPECT_EQ(scene->ready, time.has_value()) << body;
        if (time)
            EXPECT_EQ(scene->m_time, *time) << body;
    }
}

} // namespace
} // namespace orvanta

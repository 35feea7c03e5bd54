/*
 * Logs in through a simulated social network and checks the pause, the profile and the kept user
 * id. Name and picture are empty until a login has succeeded.
 */
#include "services/social_network.h"

#include "engine/clock.h"
#include "support/service_run.h"

namespace orvanta {
namespace {

using social_login = support::service_run<support::bare_game>;

TEST_F(social_login, pauses_the_game_and_gives_a_profile_and_a_cancelled_one_gives_no_id) {
    launch(stand_in("social_network", R"({"delay": 1})"));
    social_network::initialize();
    EXPECT_EQ(finish(social_network::get_social_first_name()), "");
    EXPECT_FALSE(finish(social_network::load_profile_picture()));

    const auto id = begin(social_network::login());
    // The answer takes 1 second, so 0.5 falls inside the pause and 1.5 after it.
    run(0.5);
    EXPECT_EQ(engine::clock::time_scale(), 0);
    run(1);
    EXPECT_EQ(engine::clock::time_scale(), 1);
    EXPECT_NE(id->value(), "");
    EXPECT_EQ(finish(social_network::get_social_first_name()), "Tester");
    EXPECT_THAT(finish(social_network::load_profile_picture()).value(), testing::StartsWith("\x89PNG"));

    launch(stand_in("social_network", R"({"fail": true})"));
    social_network::initialize();
    EXPECT_EQ(finish(social_network::login()), "");
    // The failed login returns an empty id, yet the id of the earlier launch stays stored.
    EXPECT_EQ(social_network::get_social_user_id(), id->value());
}

} // namespace
} // namespace orvanta

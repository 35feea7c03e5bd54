/*
 * Follows the promotions through repeated launches of one player against the fixture's web
 * service. Each check starts the game, requests the location and lets the answers arrive before
 * the state is read. An installed game, a claim or a linked account is kept by the service between
 * launches, so the steps of a test depend on their order. The last test builds its own service and
 * game, to show that an ordinary start fetches the same data unasked.
 */
#include "online/cross_promo.h"

#include "online/online_fixture.h"
#include "online/social_service.h"
#include "online/web_api.h"
#include "startup/startup_identity.h"

namespace orvanta {
namespace {

using enum cross_promo_status;
using namespace cross_promo_config;
using testing::ElementsAre;

constexpr const char* c_sister = vorrinth_cross_promo_event_id;
constexpr const char* c_account = "123456789012345678";

class promotion_checks : public online_fixture {
protected:
    // A repeated call quits the game and starts the same player's saved one again, so progress
    // carries over. The stages are written into the configuration after the start and before the
    // request, and have to be passed again at each launch that needs them.
    void launch_and_check(const std::string& exchange_tasks = {}) {
        launch("ada");
        if (!exchange_tasks.empty())
            config::current().cross_promo_okx_rewards_raw = exchange_tasks;
        // This only starts the request; settle() runs the frames in which it is answered.
        engine::start(request_location_async());
        settle();
    }
};

TEST_F(promotion_checks, follow_the_sister_game_from_install_to_claim) {
    launch_and_check();
    EXPECT_EQ(social_service::current_country_code(), "DE");
    // The reward depends on the country: 195 for DE here, 305 for US in the last test.
    EXPECT_EQ(cross_promo::state().vn_gold_reward_value, 195);
    EXPECT_FALSE(cross_promo::are_okx_tasks_available());
    EXPECT_TRUE(cross_promo::has_new_or_unclaimed());
    cross_promo::reset_new_status();
    EXPECT_FALSE(cross_promo::has_new_or_unclaimed());

    m_service.install_sister_game("ada");
    launch_and_check();
    EXPECT_EQ(cross_promo::get_status(c_sister), can_claim);
    EXPECT_TRUE(cross_promo::has_new_or_unclaimed());
    // Claims straight through the web API, so the next launch has to learn of it from the service.
    EXPECT_TRUE(finish(cross_promo_api::claim("ada", c_sister, vorrinth_cross_promo_id)).status);

    launch_and_check();
    EXPECT_FALSE(cross_promo::is_vorrinth_cross_promo_available());
    launch_and_check();
    // Four launches leave three status requests, because the launch after the promotion has ended
    // no longer asks.
    EXPECT_THAT(m_service.requests("status"), testing::SizeIs(3));
}

TEST_F(promotion_checks, open_suspended_exchange_stages_to_a_linked_account) {
    const std::string tasks =
        R"({"okx_task": {"ALL": {"tasks": [5, 150, 1], "REWARDS": [1, 2, 3], "Available": true, "suspended": true}}})";
    launch_and_check(tasks);
    EXPECT_FALSE(cross_promo::are_okx_tasks_available());
    EXPECT_EQ(finish(cross_promo_api::status_multi("ada")).result.status, started);
    EXPECT_TRUE(finish(cross_promo_api::okx_verify(c_account, "ada")).status);
    EXPECT_THAT(finish(cross_promo_api::okx_verify(c_account, "eve")).text, testing::HasSubstr("user already linked"));
    EXPECT_TRUE(finish(cross_promo_api::okx_claim_task("ada", 0)).status);
    // The calls above linked the account on the service; this records the link in the game before
    // the next launch.
    cross_promo::okx_set_verified("okx", c_account);

    // The account has deposited 150 and traded nothing.
    launch_and_check(tasks);
    EXPECT_TRUE(cross_promo::are_okx_tasks_available());
    const std::array stages = {cross_promo::get_status("okx", 0), cross_promo::get_status("okx", 1),
                               cross_promo::get_status("okx", 2)};
    // Stage 0 was claimed above, stage 1 asks for 150 and the deposit is exactly 150, and stage 2
    // asks for 1 where nothing was traded.
    EXPECT_THAT(stages, ElementsAre(collected, can_claim, verified));
    // DE has no entry of its own and falls back to ALL. The index counts from zero, so 1 gives the
    // second reward, 2, and 3 lies past the end and gives 0.
    EXPECT_EQ(get_okx_reward_by_country_code("DE", 1), 2);
    EXPECT_EQ(get_okx_reward_by_country_code("DE", 3), 0);
    cross_promo::reset_new_status();
    // Resetting clears what is new, but stage 1 can still be claimed and keeps the result true.
    EXPECT_TRUE(cross_promo::has_new_or_unclaimed());

    // A failed status request must leave the country and stages known from the launch before.
    m_service.force_answer("okx-status", 500, "");
    launch_and_check(tasks);
    EXPECT_EQ(cross_promo::state().okx_current_country_code, "DE");
    EXPECT_EQ(cross_promo::get_status("okx", 1), can_claim);
}

TEST_F(promotion_checks, and_invitations_have_links_only_where_an_address_is_set) {
    const auto links = [] {
        return std::array{social_service::instance().invite_friend_link(), get_vorrinth_cross_promo_tracker_link("ada"),
                          get_okx_cross_promo_link("US"), get_okx_cross_promo_link("us")};
    };
    launch("ada");
    EXPECT_THAT(links(), testing::Each(""));

    // launch() copies m_settings into the setup, so a change here takes effect at the next launch.
    m_settings = json::parse(R"({"invite_link": {"address": "https://i.test"}, "cross_promo": {
        "sister_game": {"address": "https://s.test", "tracker_token": "abc", "campaign": "c"},
        "exchange": {"address": "https://x.test", "channel": "1", "channel_usa": "2"}}})");
    launch("ada");
    // The country code is compared with its case: "US" selects channel 2, "us" the general channel
    // 1.
    EXPECT_THAT(links(), ElementsAre("https://i.test/t4vqm9xh?campaign=general_referral_campaign&label=ada",
                                     "https://s.test/abc?campaign=c&idfv=&gps_adid=&game_id=ada&hash=" +
                                         web_api::generate_hash({{"game_id", "ada"}}, c_key),
                                     "https://x.test/campaigns/deposit-and-trade?channelid=2&channelId=2",
                                     "https://x.test/campaigns/deposit-and-trade?channelid=1&channelId=1"));
}

TEST(online_start, learns_the_country_and_the_friends_from_the_web_service) {
    const web_service::server service({.secret_key = "key", .country = "US"});
    const nlohmann::json settings = {{"web_api", {{"address", service.address()}, {"secret_key", "key"}}}};
    support::played_game game({.settings = settings.dump(), .remote_config = R"({"social_enable": true})"}, [] {
        support::skip_tutorials();
        social_service::instance().set_can_have_children(true);
    });
    game.run(1);
    // No request is made by hand here, so the reward for US shows that the start itself asked for
    // the country.
    EXPECT_EQ(cross_promo::state().vn_gold_reward_value, 305);
    EXPECT_TRUE(social_service::instance().get_actual_friends_state());
}

} // namespace
} // namespace orvanta

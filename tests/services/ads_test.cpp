/*
 * Drives rewarded ads and interstitials against a simulated ad network and checks the answer, the
 * events sent out and the state the game returns to. launch() passes JSON settings to that
 * network, lets a test adjust the configuration and then brings mediation up. A request for an ad
 * yields an answer, which begin() leaves pending and finish() waits for; taps on ad_done or
 * ad_close end an ad on screen. What reached the outside services is read back through journal(),
 * which the last two tests use to time the load requests for one unit within and across sessions.
 */
#include "services/ads/ads.h"

#include "app/config/config.h"
#include "app/save/application.h"
#include "economy/logic.h"
#include "engine/scenes.h"
#include "platform/device.h"
#include "platform/preferences.h"
#include "services/ads/ad_mediation.h"
#include "services/ads/ad_popups.h"
#include "services/measurement/analytics.h"
#include "services/measurement/mmp.h"
#include "support/service_run.h"

namespace orvanta {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// The unit whose load requests the tests time, and the one expected to be shown when it has
// filled.
constexpr const char* c_high_rewarded_unit = "00000000000000a2";
// This preference outlives launch(): the tests see it rise by one with each session without a
// fill, and overwrite it by hand to reach a high count.
constexpr const char* c_high_rewarded_sessions = "mediation_ads_sessions_count_rewarded";

class ad_breaks : public support::service_run<support::saved_game> {
protected:
    void launch(const std::string& ad_settings = "{}", const std::function<void(config&)>& adjust = {}) {
        service_run::launch(stand_in("ad_mediation", ad_settings));
        // Adjustments have to come after the base launch, which provides the current
        // configuration, and before mediation and analytics start working with it.
        if (adjust)
            adjust(config::current());
        logic::enter_world();
        mmp::initialize(false);
        engine::start(analytics::events_dispatcher());
        analytics::initialize();
        ad_mediation::instance().initialize({}, true);
        // A little over a second, so that a prompt load can finish and the ready flag can take
        // notice of it.
        run(1.1);
    }

    // Lists the test's install, which counts as organic with no campaign. The last row names that
    // campaign, and its 50 agrees with the test below, where the next interstitial falls due
    // between 47 and 53 seconds after the one before.
    static void allow_interstitials(config& rules) {
        rules.interstitials_attribution_filter.sources = {
            {"Other", 1, {"none"}}, {"Organic", 2, {"spring"}}, {"Organic", 50, {"spring", "none"}}};
    }

    /// When that unit was asked for, in whole seconds from the first time.
    std::vector<int> requests(const std::string& unit) const {
        std::vector<int> times;
        for (const json& entry : journal("ad_mediation", "load"))
            if (entry["unit"] == unit)
                times.push_back(entry["time"]);
        // Makes the times independent of when the unit was first asked for: 5, 7 and 11 become 0,
        // 2 and 6. The first time is captured before the transform overwrites it, and the check
        // for an empty list keeps times[0] from being read when there were no requests.
        std::ranges::transform(times, times.begin(),
                               [first = times.empty() ? 0 : times[0]](int t) { return t - first; });
        return times;
    }

    void expect_back_in_the_game() {
        run(0.5);
        EXPECT_FALSE(ads::instance().is_watching());
        EXPECT_TRUE(platform::device::may_sleep());
        // Expects no control at all, so a window that the test brought up has to be closed first,
        // as the tap on m_ok does in the test without a fill.
        EXPECT_THAT(engine::robot::controls(), IsEmpty());
        EXPECT_FALSE(background_controller::is_any_active());
    }
};

TEST_F(ad_breaks, a_watched_ad_pays_once_and_only_after_it_has_closed) {
    launch(R"({"network": "TapJoy Ads"})", [](config& rules) { rules.send_ad_network_name_event = true; });
    const auto answer = begin(ads::instance().watch_rewarded("x2 soft"));
    // Asked while the first request is still pending. It must get false and leave the first one
    // undisturbed.
    const auto double_tap = begin(ads::instance().watch_rewarded("x2 soft"));
    run(10);
    // However long the ad has run, the answer stays open until the ad is closed.
    EXPECT_FALSE(answer->has_value());
    EXPECT_TRUE(ads::instance().is_watching());
    EXPECT_FALSE(platform::device::may_sleep());

    tap("ad_done");
    EXPECT_EQ(*answer, true);
    EXPECT_EQ(*double_tap, false);
    expect_back_in_the_game();
    EXPECT_THAT(journal("ad_mediation", "show", "unit"), ElementsAre(c_high_rewarded_unit));
    // Asked for once at launch and once more after its ad was used up, so that the next one is
    // ready.
    EXPECT_EQ(requests(c_high_rewarded_unit).size(), 2u);
    EXPECT_EQ(application::world().event_all_ads_watched, 1);
    EXPECT_EQ(application::common().watched_ads.size(), 1u);
    EXPECT_EQ(last_event()["parameters"].dump(),
              R"({"adv_type":"rewarded","object_name":"x2 soft","network":"mediation","is_free":"0"})");
    EXPECT_THAT(analytics_events(),
                testing::IsSupersetOf({"mediation_rewarded_start", "RevenueAdv", "RevenueAll", "ad_impression",
                                       "rewarded_by_tapjoy", "mediation_rewarded_end"}));
    EXPECT_THAT(journal("attribution", "ad_revenue", "placement"), ElementsAre("rewarded"));
}

TEST_F(ad_breaks, an_ad_closed_early_pays_nothing_even_after_time_away) {
    launch("{}", [](config& rules) { rules.use_reward_close_hack = true; });
    const auto answer = begin(ads::instance().watch_rewarded("x2 soft"));
    run(1);
    // Moves the device's date on by a minute while the ad is open; with use_reward_close_hack on,
    // this must not pass for time spent watching.
    m_game->driver().runtime().move_date(std::chrono::minutes(1));
    run(0.1);
    tap("ad_close");
    expect_back_in_the_game();
    EXPECT_EQ(*answer, false);
    EXPECT_THAT(tokens(), testing::Not(Contains(config::current().mmp_advertisement_event)));
    EXPECT_THAT(analytics_events(), Contains("close_before_reward_false"));
}

TEST_F(ad_breaks, a_reward_that_comes_just_after_the_close_counts_during_the_grace) {
    launch("{}", [](config& rules) {
        rules.use_reward_close_hack = true;
        rules.delay_after_ad_close_ms = 2000;
    });
    const auto answer = begin(ads::instance().watch_rewarded("x2 soft"));
    run(1);
    tap("ad_close");
    // The reward is signalled by hand after the close but within the 2000 ms grace. The check that
    // follows runs only half a second, so the answer must also come without sitting out the whole
    // grace.
    ad_mediation::instance().on_video_do_reward.send();
    expect_back_in_the_game();
    EXPECT_EQ(*answer, true);
}

TEST_F(ad_breaks, an_ad_that_cannot_be_shown_answers_false) {
    launch(R"({"fail_to_display": true})");
    EXPECT_FALSE(finish(ads::instance().watch_rewarded("x2 soft")));
    expect_back_in_the_game();

    // The one ready unit goes out of use before the ready flag has noticed.
    launch(R"({"no_fill": true})");
    // Claims to be ready until watching begins. The availability flag therefore says yes, yet the
    // unit is gone by the time it should be shown, and show() fails the test if it is called
    // regardless.
    struct one_ad final : platform::ad_service {
        void set_extra_parameter(const std::string&, const std::string&) override {}
        void set_unit_parameter(const platform::ad_unit&, const std::string&, const std::string&) override {}
        void initialize(const std::string&, const std::vector<std::string>&) override {}
        void load(const platform::ad_unit&) override {}
        bool is_ready(const platform::ad_unit&) const override { return !ads::instance().is_watching(); }
        void show(const platform::ad_unit&) override { FAIL(); }
    };
    platform::ad_service::install(std::make_unique<one_ad>());
    // The ready flag is not refreshed at once, so it needs this time to pick up the newly
    // installed service.
    run(1.1);
    ASSERT_TRUE(ads::instance().is_rewarded_ads_available());
    EXPECT_FALSE(finish(ads::instance().watch_rewarded("x2 soft")));
    expect_back_in_the_game();
}

TEST_F(ad_breaks, without_a_fill_the_player_is_told_after_the_wait) {
    launch(R"({"no_fill": true})");
    EXPECT_FALSE(ads::instance().is_rewarded_ads_available());
    const auto answer = begin(ads::instance().watch_rewarded("x2 soft"));
    // The message is up by the third second and the answer comes within the next two, before the
    // player has dismissed the window.
    run(3);
    EXPECT_TRUE(is_window_shown<ad_opening_message_controller>());
    run(2);
    EXPECT_EQ(*answer, false);
    tap("m_ok");
    expect_back_in_the_game();
    EXPECT_EQ(application::world().event_all_ads_watched, 0);
}

TEST_F(ad_breaks, an_ad_that_loads_during_the_wait_is_shown_and_outlives_its_scene) {
    launch(R"({"delay": 1})");
    ASSERT_FALSE(ads::instance().is_rewarded_ads_available());
    const auto answer = begin(ads::instance().watch_rewarded("x2 soft"));
    m_game->run_until([&] { return m_game->can_tap("ad_close"); });
    // Changes the scene with the ad on screen: the pending request must not end together with the
    // scene it was started in.
    engine::scenes::load("layers");
    run(3);
    tap("ad_done");
    EXPECT_EQ(*answer, true);
    expect_back_in_the_game();
}

TEST_F(ad_breaks, a_pass_earns_the_reward_without_an_ad) {
    launch();
    // The pass replaces the ad altogether: the answer is true although nothing was shown.
    application::common().is_perm_no_ads_pass_purchased = true;
    EXPECT_TRUE(finish(ads::instance().watch_rewarded_unless_pass("free bonus")));
    EXPECT_THAT(journal("ad_mediation", "show"), IsEmpty());
}

TEST_F(ad_breaks, interstitials_come_only_for_listed_installs_and_keep_their_distance) {
    launch();
    ads::instance().initialize_interstitial_ads_and_reset_cooldown(true);
    // Far longer than any wait in this test, so the refusal can only come from the install not
    // being listed.
    run(130);
    EXPECT_FALSE(finish(ads::instance().watch_interstitial_if_needed_and_wait("close-window")));

    launch("{}", allow_interstitials);
    ads& door = ads::instance();
    door.initialize_interstitial_ads_and_reset_cooldown(true);
    run(28);
    EXPECT_FALSE(door.need_to_watch_interstitial());
    // Called with false, this does not start the wait over: 28 seconds before it and 4 after it
    // are enough for an interstitial.
    door.initialize_interstitial_ads_and_reset_cooldown(false);
    run(4);
    const auto shown = begin(door.watch_interstitial_if_needed_and_wait("close-window"));
    tap("ad_close");
    expect_back_in_the_game();
    EXPECT_EQ(*shown, true);
    EXPECT_EQ(last_event()["parameters"]["object_name"], "close-window");

    // The half second spent in expect_back_in_the_game() counts too, so the two checks fall at
    // about 47.5 and 52.5 seconds after the close.
    run(47);
    EXPECT_FALSE(door.need_to_watch_interstitial());
    run(5);
    EXPECT_TRUE(door.need_to_watch_interstitial());
    // One purchase stops interstitials at once, even the one that was just due.
    application::common().purchases.push_back(0.99f);
    EXPECT_FALSE(door.need_to_watch_interstitial());
}

TEST_F(ad_breaks, a_dear_unit_that_never_fills_is_asked_less_in_each_session_and_at_last_not_at_all) {
    // Tolerates a request that is a second late, since the times are cut to whole seconds.
    const auto about = [](int seconds) { return testing::AllOf(testing::Ge(seconds), testing::Le(seconds + 1)); };
    launch(R"({"no_fill": true})");
    run(260);
    // The gaps double from 2 seconds up to 64 and then stay there: 2, 4, 8, 16, 32, 64, 64, 64.
    EXPECT_THAT(requests(c_high_rewarded_unit), ElementsAre(0, about(2), about(6), about(14), about(30), about(62),
                                                            about(126), about(190), about(254)));

    // The count already reads 2 after the first session. In sessions 2 to 4 the first gap grows to
    // about 3, 4 and 5 seconds, and only seven requests go out in 500 seconds.
    for (int session = 2; session <= 4; ++session) {
        ASSERT_EQ(platform::preferences().get_int(c_high_rewarded_sessions), session);
        launch(R"({"no_fill": true})");
        run(500);
        ASSERT_EQ(requests(c_high_rewarded_unit).size(), 7u);
        EXPECT_THAT(requests(c_high_rewarded_unit)[1], about(session + 1));
    }

    launch();
    // By the fifth session the unit is no longer asked for, while rewarded ads remain available
    // through other units.
    EXPECT_THAT(requests(c_high_rewarded_unit), IsEmpty());
    EXPECT_TRUE(ads::instance().is_rewarded_ads_available());

    ad_mediation::instance().clear(true);
    run(0.1);
    // A count of 9 is well past the point where the unit was dropped, yet it is asked for again,
    // because a fill has been recorded in the meantime.
    platform::preferences().set_int(c_high_rewarded_sessions, 9);
    launch();
    EXPECT_EQ(requests(c_high_rewarded_unit).size(), 1u) << "it has filled once";
}

TEST_F(ad_breaks, in_trigger_mode_a_dear_unit_is_asked_only_on_request_and_within_its_limit) {
    launch(R"({"no_fill": true})", [](config& rules) { rules.ad_hcpm_use_triggers = true; });
    run(20);
    // Only the request at launch; on the timed schedule others would have followed at about 2, 6
    // and 14 seconds.
    EXPECT_EQ(requests(c_high_rewarded_unit).size(), 1u);
    for (int trigger = 0; trigger < 15; ++trigger) {
        ad_mediation::instance().load_non_ready_ad_on_trigger(true, false);
        run(0.1);
    }
    // Fifteen triggers add only nine requests to the first one, so the limit for a session is 10.
    EXPECT_EQ(requests(c_high_rewarded_unit).size(), 10u);
    EXPECT_EQ(platform::preferences().get_int(c_high_rewarded_sessions), 2);
}

} // namespace
} // namespace orvanta

/*
 * Checks what analytics and attribution are told about events, purchases, consent, the install's
 * origin and the milestones of a player. Each test launches a run, triggers a report and reads it
 * back from the journals, mostly by token for attribution and by name for analytics. A further
 * launch() begins with empty journals but keeps what the install remembers, such as the consent
 * answer and the events already sent, and several tests depend on that.
 */
#include "app/save/application.h"
#include "app/time/network_time.h"
#include "platform/preferences.h"
#include "services/measurement/analytics.h"
#include "services/measurement/consent.h"
#include "services/measurement/mmp.h"
#include "support/local_server.h"
#include "support/service_run.h"

#include <atomic>

namespace orvanta {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using measurement = support::service_run<support::saved_game>;

const std::string c_prefix = "com.pellwyn.orvanta.";

TEST_F(measurement, analytics_holds_events_back_until_it_is_ready) {
    launch();
    engine::start(analytics::events_dispatcher());
    analytics::log_event("first");
    analytics::on_tutorial_step("2");
    // Achievements don't wait for initialize(), unlike the two events before it. Those are held
    // and later delivered in the order they were logged.
    analytics::on_achievement("at_once");
    run(1);
    EXPECT_THAT(analytics_events(), ElementsAre("at_once"));
    analytics::initialize();
    run(0.1);
    EXPECT_THAT(analytics_events(), ElementsAre("at_once", "first", "tutorial_2"));
}

TEST_F(measurement, revenue_is_converted_to_dollars_when_the_rate_is_good_and_reported_anyway) {
    // Only EUR has a usable answer. The others cover a rate of zero, a rate that is text, a
    // refusal, a missing success field, a reply that isn't JSON and JSON that isn't an object.
    const std::map<std::string, std::string> answers{
        {"EUR", R"({"success": true, "quotes": {"USDEUR": 4}})"},
        {"AAA", R"({"success": true, "quotes": {"USDAAA": 0}})"},
        {"BBB", R"({"success": true, "quotes": {"USDBBB": "lots"}})"},
        {"CCC", R"({"success": false, "quotes": {"USDCCC": 4}})"},
        {"DDD", R"({"quotes": {"USDDDD": 4}})"},
        {"EEE", "<html>"},
        {"FFF", "[]"},
    };
    // Atomic because the server answers on threads of its own while the test reads the counter.
    std::atomic<int> asked = 0;
    const local_server server([&](httplib::Server& routes) {
        routes.Get("/live", [&](const httplib::Request& request, httplib::Response& response) {
            ++asked;
            if (request.get_param_value("access_key") == "key" && request.get_param_value("source") == "USD")
                response.set_content(answers.at(request.get_param_value("currencies")), "application/json");
        });
    });
    // The server has to be running first, since its address goes into the settings.
    launch(json{{"exchange_rate", {{"address", server.address()}, {"access_key", "key"}}}}.dump());

    const auto buy = [&](const std::string& currency) {
        analytics::on_purchase_for_mmp_and_cloud(c_prefix + "pile", "t1", "secret", "o1", 100, currency, "", true);
        run(0.1);
        const json sent = journal("analytics", "event").back()["parameters"];
        return std::pair(sent["currency"].get<std::string>(), sent["value"].get<float>());
    };
    using revenue = std::pair<std::string, float>;
    EXPECT_EQ(buy("USD"), revenue("USD", 70));
    // Of the price of 100, 70 is reported. At 4 EUR to the dollar that makes 70 / 4 = 17.5 USD;
    // without a good rate, the 70 goes out in the currency of the purchase.
    for (const auto& [currency, answer] : answers)
        EXPECT_EQ(buy(currency), currency == "EUR" ? revenue("USD", 17.5) : revenue(currency, 70)) << answer;
    EXPECT_EQ(buy("EUR"), revenue("USD", 17.5));
    // One request for each of the seven currencies: USD needs none, and the second EUR purchase
    // reuses the rate fetched for the first.
    EXPECT_EQ(asked, std::ssize(answers));
}

TEST_F(measurement, a_purchase_is_described_by_its_kind) {
    launch();
    const struct {
        const char *name, *source, *description;
    } cases[] = {
        {"pile", "menu", "simple|hard|shop|pile|menu|"},
        {"pack1", "menu", "starter offer|special|offer|pack1|menu|"},
        {"ultimate.offer.2", "menu", "less price offer|special|offer|ultimate.offer.2|menu|"},
        {"ultimate.offer.2", "trigger", "trigger|offer|ultimate.offer.2||"},
        {"not.in.the.catalogue", "menu", "not.in.the.catalogue|menu|"},
    };
    for (const auto& [name, source, description] : cases) {
        mmp::on_purchase_for_mmp(c_prefix + name, "secret", "o1", 10, "EUR", source);
        const json event = last_event();
        std::string values;
        for (const json& value : event["parameters"])
            values += value.get<std::string>() + "|";
        // Joins all the parameters into one string, which checks their order along with their
        // values. The product's name is expected without c_prefix, and an offer bought from a
        // trigger ends in an empty part.
        EXPECT_EQ(values, std::string("o1|") + name + "|" + description);
        EXPECT_EQ(event["revenue"], 7);
        // The second argument passed to on_purchase_for_mmp() must not appear anywhere in the
        // event.
        EXPECT_THAT(event.dump(), testing::Not(testing::HasSubstr("secret")));
    }
}

TEST_F(measurement, the_consent_form_is_shown_once_and_its_answer_reaches_attribution) {
    const std::string required = stand_in("consent", R"({"required": true})");
    // mmp::initialize() is what sends the consent values, so this has to be called after the
    // consent flow, not before it.
    const auto shared = [&] {
        mmp::initialize(false);
        return journal("attribution", "data_sharing").back()["parameters"].dump();
    };
    // When the consent check fails, the status stays unknown, the form is passed over and both
    // permissions are reported as granted outside the EEA.
    launch(stand_in("consent", R"({"required": true, "fail": true})"));
    EXPECT_EQ(finish(consent::check_current_consent_information_status()), consent::status::unknown);
    finish(consent::show_consent_form_if_needed_and_wait());
    EXPECT_EQ(shared(), R"({"eea":"0","ad_personalization":"1","ad_user_data":"1"})");

    launch(required);
    EXPECT_EQ(finish(consent::check_current_consent_information_status()), consent::status::required);
    // Started without waiting for its end, because the form stays open until the test taps an
    // answer.
    const engine::flow form = engine::start(consent::show_consent_form_if_needed_and_wait());
    tap("consent_refuse");
    EXPECT_FALSE(form.is_running());

    // No tap this time: finish() returns because the refusal from the previous launch is
    // remembered, and that refusal is what gets shared.
    launch(required);
    finish(consent::show_consent_form_if_needed_and_wait());
    EXPECT_EQ(shared(), R"({"eea":"1","ad_personalization":"0","ad_user_data":"0"})");

    // Consents are read by position. Without the third only user data is refused, and without the
    // first both are. A string of three characters has no fourth, which costs personalization
    // alone.
    for (const auto& [purposes, personalization, user_data] :
         {std::tuple{"1111", true, true}, {"1101", true, false}, {"0111", false, false}, {"111", false, true}}) {
        platform::preferences().set_string("IABTCF_PurposeConsents", purposes);
        const auto allowed = consent::get_dma_parameters_from_consent_form();
        EXPECT_EQ(allowed.ad_personalization, personalization) << purposes;
        EXPECT_EQ(allowed.ad_user_data, user_data) << purposes;
    }
}

TEST_F(measurement, the_install_is_named_by_its_attribution) {
    // A failed lookup gives "unknown", while an empty network name gives "none". A social referrer
    // outweighs the plain fields: even when it cannot be parsed the network is still social, and
    // the campaign becomes "unknown" instead of the "spring" given beside it.
    const struct {
        json settings;
        const char *network, *campaign;
    } cases[] = {
        {{{"fail", true}}, "unknown", "unknown"},
        {{{"network", ""}}, "none", "none"},
        {{{"network", "Radio"}, {"campaign", "spring"}}, "Radio", "spring"},
        {{{"social_install_referrer", R"({"referrer_data": {"campaign_group_name": "owls"}})"}},
         "social network",
         "owls"},
        {{{"social_install_referrer", "{"}, {"campaign", "spring"}}, "social network", "unknown"},
    };
    for (const auto& [settings, network, campaign] : cases) {
        launch(stand_in("attribution", settings.dump()));
        mmp::initialize(false);
        run(0.1);
        EXPECT_EQ(mmp::get_network_name(), network);
        EXPECT_EQ(mmp::get_campaign_name(), campaign);
    }
}

TEST_F(measurement, events_can_be_switched_off_for_one_campaign) {
    // The install counts as organic without a campaign, so only the first entry applies and
    // silences the hard currency event. The second entry is for another campaign, so its token
    // still goes out.
    launch("{}", R"({"disabled_marketing_events": {"sources": [
        {"network": "Organic", "campaign": "none", "disabled_events": ["hd5vxe"]},
        {"network": "Organic", "campaign": "spring", "disabled_events": ["tk8wvz"]}]}})");
    mmp::initialize(false);
    run(0.1);
    mmp::on_hard_event("get", "adv", "gift", "free bonus", 5);
    mmp::on_crypto_coin_event("get", "adv", "gift", "free bonus", 5);
    EXPECT_THAT(tokens(), ElementsAre("tk8wvz"));
}

TEST_F(measurement, a_world_unlock_is_reported_from_inside_the_new_world) {
    launch();
    // Set for the main world. The unlock event must report the new world's own values, item 1 and
    // prestige 0, and the event after it must find these again; the business passed as 6 is
    // reported as item 7.
    mmp::on_business_bought_session_parameter(6);
    mmp::on_investors_session_parameter(4);
    mmp::on_world_second_unlocked();
    EXPECT_EQ(last_event()["session"].dump(), R"({"item":"1","location":"2","prestige":"0"})");
    mmp::on_tutorial(true);
    EXPECT_EQ(last_event()["session"].dump(), R"({"item":"7","location":"1","prestige":"4"})");
}

TEST_F(measurement, big_numbers_are_reported_in_their_fixed_forms) {
    launch();
    // Worlds 0 and 2 are open, so the first and third amounts go out as soft_l1 and soft_l3. The 5
    // belongs to world 1, which is locked, and is left out.
    application::common().unlocked_worlds = {0, 2};
    mmp::on_lifetime_earnings_event(1234567.5, 5, 1e300, 0, true, 1, 2, 3, 4);
    EXPECT_EQ(last_event()["parameters"].dump(),
              R"({"soft_l1":"1.2345675E+6","soft_l3":"1E+300","soft_l100":"0E+0",)"
              R"("ai_generated":"1","ai_popup":"2","fg_generated":"3","fg_popup":"4"})");

    mmp::on_investors_claimed(1, 3, true, 1234, 2500);
    // One digit and an exponent of three: 1234 is cut down to 1e+003, and the tie in 2500 goes up
    // to 3e+003.
    EXPECT_EQ(last_event()["parameters"]["p_current"], "1e+003");
    EXPECT_EQ(last_event()["parameters"]["p_delta"], "3e+003");
    mmp::on_investors_claimed(1, 2, true, 1, 1);
    EXPECT_EQ(last_event()["token"], "p7qa1d");
}

TEST_F(measurement, level_milestones_go_out_once_for_an_install) {
    launch();
    EXPECT_TRUE(mmp::try_to_track_main_world_levels_reached(60));
    EXPECT_THAT(tokens(), ElementsAre("kq3vbd"));

    // The same install again: kq3vbd went out in the launch before, so reporting level 60 once
    // more must not repeat it.
    launch();
    for (int call = 0; call < 4; ++call)
        mmp::try_to_track_main_world_levels_reached(60);
    EXPECT_TRUE(mmp::try_to_track_world_max_levels_reached());
    EXPECT_FALSE(mmp::try_to_track_world_max_levels_reached());
    // Nothing is left to report here, so even a level as high as 4500 returns false.
    EXPECT_FALSE(mmp::try_to_track_main_world_levels_reached(4500));
    mmp::track_main_world_levels_reached_after_reset(250);
    EXPECT_THAT(tokens(), ElementsAre("zm7cwe", "fj2unt", "ht7wzb"));

    launch();
    application::world().num_game_overs = 1;
    mmp::track_main_world_levels_reached_after_reset(250);
    EXPECT_THAT(tokens(), ElementsAre("qe2tnh", "xa5okv", "jw9rmb"));
}

TEST_F(measurement, one_time_events_wait_for_their_thresholds_or_a_payment) {
    // Registers afresh on every call, so that events already sent are held back by the install's
    // memory and not by a missing registration. The key that was never registered must simply be
    // ignored.
    const auto register_and_fire = [] {
        mmp::register_one_time_event("patient", "aaaaaa", 1, 720);
        mmp::register_one_time_event("never", "bbbbbb", [] { return false; });
        for (const char* key : {"patient", "never", "not registered"})
            mmp::try_fire_one_time_event(key);
    };
    launch();
    common_data& common = application::common();
    const std::int64_t now = network_time::now_seconds();
    // Each pair misses one threshold. 721 minutes are enough but one session is not, so the count
    // has to exceed the 1 it was registered with; two sessions are enough but 719 minutes are not.
    for (const auto& [sessions, minutes] : {std::pair{1, 721}, {2, 719}}) {
        common.sessions_count = sessions;
        common.first_open_time = now - minutes * 60;
        register_and_fire();
    }
    EXPECT_THAT(tokens(), IsEmpty());
    // sessions_count is still 2 from the loop's last pass, so both thresholds are now met.
    common.first_open_time = now - 721 * 60;
    register_and_fire();
    EXPECT_THAT(tokens(), ElementsAre("aaaaaa"));

    launch();
    // A payment fires even the event whose condition is always false. "patient" stays quiet
    // although it is registered again, because it already went out in the previous launch.
    application::common().purchases.push_back(0.99f);
    register_and_fire();
    EXPECT_THAT(tokens(), ElementsAre("bbbbbb"));
}

TEST_F(measurement, ads_of_the_first_day_are_counted) {
    launch();
    application::common().first_open_time = network_time::now_seconds();
    for (const char* key : {"adv 3 by 24h", "adv 5 by 24h or payment", "adv 10 by 24h"})
        mmp::register_one_time_event(key, key, [] { return true; });
    for (int ad = 0; ad < 3; ++ad)
        mmp::on_ad_watched();
    // Only three ads have been watched, so the event for five goes out on the strength of the
    // payment reported here.
    mmp::send_ad_and_purchase_dependent_one_time_events(true);

    // The first day is over, so the 45 ads that follow cannot bring the event for ten within 24
    // hours.
    network_time::instance().tick_delta_time2(86400);
    for (int ad = 0; ad < 45; ++ad)
        mmp::on_ad_watched();
    EXPECT_THAT(tokens(), ElementsAre("adv 3 by 24h", "adv 5 by 24h or payment"));
    // 3 + 45 = 48 ads were watched, but the list keeps no more than 40 of them.
    EXPECT_EQ(application::common().watched_ads.size(), 40u);
}

} // namespace
} // namespace orvanta

/*
 * Checks what the web calls put on the wire and what they accept back. Requests go through the
 * game to the local service, which keeps their bodies for comparison and checks token and hash
 * itself. Other tests force an answer and look at what the calls make of it. The number formats
 * are tested alone, as they need no game.
 */
#include "online/cross_promo_api.h"
#include "online/online_fixture.h"
#include "online/social_api.h"
#include "platform/http.h"

namespace orvanta {
namespace {

using testing::ElementsAre;
using signed_requests = online_fixture;

// The two signatures were worked out with another implementation of HMAC.
TEST_F(signed_requests, are_written_byte_for_byte) {
    const std::string token =
        R"("token": "YWRhLjI4MWUyNDA5NTM5OWM3YjFkYmE2ZTM3MzY3ZWFiYTUxZWE1NjdmMTlmNzk1YzM2MGJlZTE2N2FhYTNlOGIyNGI=")";
    const std::string hash = R"("hash": "c0731d277d099daf0641175680405ff100c0f9a011b9f7d845f91862da0e03c3")";
    launch("ada");
    EXPECT_TRUE(finish(social_api::notify_total_income("ada", 1000, {1e300, 0, 12.5})).status);
    // The results of these four calls do not matter here, just the bodies that were sent. Argument
    // order and field order differ: lookup takes the event before the game but writes the game
    // first, and okx_verify takes the user last but writes it first.
    finish(cross_promo_api::lookup("ada", "e", "g"));
    finish(cross_promo_api::status_multi("ada"));
    finish(cross_promo_api::okx_claim_task("ada", 2));
    finish(cross_promo_api::okx_verify("42", "ada"));

    EXPECT_THAT(m_service.requests("stats/income"),
                ElementsAre(R"({"user_id": "ada",  "total_gold": 1000,  "total_income_w_0": "1E+300",  )"
                            R"("total_income_w_1": "0",  "total_income_w_2": "12.5",  )" +
                            token + ",  " + hash + "}"));
    EXPECT_THAT(m_service.requests("lookup"),
                ElementsAre(R"({"user_id": "ada","game": "g", "event": "e",  )" + token + "}"));
    EXPECT_THAT(m_service.requests("okx-status"), ElementsAre(R"({"user_id": "ada", )" + token + "}"));
    EXPECT_THAT(m_service.requests("okx-claim"), ElementsAre(R"({"user_id": "ada", "task_id": 2,  )" + token + "}"));
    EXPECT_THAT(m_service.requests("okx-verify"),
                ElementsAre(R"({"user_id": "ada", "okx_user_id": "42",  )" + token + "}"));
}

// Percentages have at most two decimals. 0.1f widens to a little over 0.1 and must still read
// "0.1"; 1.005 is stored as slightly less than that, so rounding the binary value would give "1",
// while "1.01" is expected.
TEST(web_numbers, are_written_as_the_service_expects) {
    for (const auto& [value, text] : std::map<double, std::string>{
             {0, "0"}, {0.1f, "0.1"}, {0.03f, "0.03"}, {1, "1"}, {1.005, "1.01"}, {12.345, "12.35"}})
        EXPECT_EQ(web_api::percent_text(value), text);
    // Incomes keep 15 significant digits: 123456789012345678 is cut after ...345 and rounded up to
    // ...346. Exponents start at 1e15 and below 1e-4, with a sign and at least two digits.
    for (const auto& [value, text] : std::map<double, std::string>{{1e-5, "1E-05"},
                                                                   {1e-4, "0.0001"},
                                                                   {1e14, "100000000000000"},
                                                                   {1e15, "1E+15"},
                                                                   {123456789012345678.0, "1.23456789012346E+17"}})
        EXPECT_EQ(web_api::income_text(value), text);
}

TEST_F(signed_requests, carry_any_nick_there_and_back) {
    launch("ada");
    // Holds what JSON writers tend to treat differently: a quote, a backslash, control characters,
    // the line separators U+0085 and U+2028, a slash and letters outside ASCII. The nick is also
    // signed, so the service has to arrive at the same text as the game for the hash to match.
    const std::string nick = "\"\\\t\x01\u0085\u2028/é猫";
    EXPECT_TRUE(finish(social_api::set_user_nick("ada", nick)).status);
    EXPECT_EQ(finish(social_api::get_user_avatar_id_and_nick("ada")).result.nick, nick);
}

TEST_F(signed_requests, are_refused_when_forged) {
    launch("ada");
    // Sends the nick "Ada" whatever was signed, so that token and hash can be spoiled separately.
    const auto status_of = [&](const std::string& token_key, const std::string& signed_nick) {
        const std::string hash = web_api::generate_hash({{"user_id", "ada"}, {"nick", signed_nick}}, c_key);
        const std::string token = web_api::generate_token("ada", token_key);
        return finish(web_api::post("profile/nick",
                                    {{"user_id", "ada"}, {"nick", "Ada"}, {"token", token}, {"hash", hash}}))
            .http_status;
    };
    // The correct pair goes first: it proves that the 401 answers below come from the one part
    // that was changed, the key of the token or the nick under the hash.
    EXPECT_EQ(status_of(c_key, "Ada"), 200);
    EXPECT_EQ(status_of("another key", "Ada"), 401);
    EXPECT_EQ(status_of(c_key, "Eve"), 401);
}

TEST_F(signed_requests, succeed_only_on_the_exact_words_and_a_good_http_status) {
    launch("ada");
    // The space after the colon makes this a different text, though the same JSON. Success is
    // looked for as exact words, so this answer is a failure.
    m_service.force_answer("profile/nick", 200, R"({"status": "success"})");
    EXPECT_FALSE(finish(social_api::set_user_nick("ada", "Ada")).status);

    // Here the words are exact but the HTTP status is not, and that alone must make the call fail.
    // The status is then added to the text of the answer.
    m_service.force_answer("profile/nick", 500, R"({"status":"success"})");
    const auto answer = finish(social_api::set_user_nick("ada", "Ada"));
    EXPECT_FALSE(answer.status);
    EXPECT_EQ(answer.text, R"({"status":"success"} ; HTTP 500)");
}

// The last two bodies break off in the middle yet contain the words of success, and one even a
// full nick. A search for words alone would accept them; the values have to come from an answer
// that parses as a whole.
TEST_F(signed_requests, take_no_value_from_a_broken_answer) {
    launch("ada");
    for (const char* body :
         {"", "<html>", R"({"status":"success","need_reward":"x","data":{"nick":"Ada","country_code":"D)",
          R"({"status":"success","need_reward":"x","data":{"country_code":"DE")"}) {
        SCOPED_TRACE(body);
        for (const char* endpoint : {"profile", "friends/state", "lookup", "status", "okx-status"})
            m_service.force_answer(endpoint, 200, body);
        EXPECT_FALSE(finish(social_api::get_user_avatar_id_and_nick("ada")).result.nick);
        EXPECT_FALSE(finish(social_api::get_friends_state("ada", {})).status);
        EXPECT_EQ(finish(cross_promo_api::lookup("ada", "e", "g")).result, "");
        EXPECT_EQ(finish(cross_promo_api::status("ada", "e", "g")).result, cross_promo_status::error);
        EXPECT_FALSE(finish(cross_promo_api::status_multi("ada")).result.state);
    }
    // Well-formed JSON this time, but with most fields of the friends state left out, which must
    // be reported as an error and not filled with defaults.
    m_service.force_answer("friends/state", 200, R"({"status":"success","data":{"has_rewards":true,"gold":5}})");
    EXPECT_EQ(finish(social_api::get_friends_state("ada", {})).text, "Friends state parsing error!");
}

TEST_F(signed_requests, get_the_time_and_exchange_rates) {
    launch("ada");
    // Seconds go in and the body gives milliseconds, so 1704110400 becomes 1704110400000. The date
    // header shows the same moment as text.
    m_service.set_time(1'704'110'400);
    const auto ask = [&](const char* method, const char* path) {
        return finish(platform::http::send({.method = method, .url = m_service.address() + path}));
    };
    EXPECT_EQ(ask("GET", "/").body, R"({"timestamp":1704110400000})");
    EXPECT_EQ(ask("HEAD", "/").headers["date"], "Mon, 01 Jan 2024 12:00:00 GMT");
    EXPECT_THAT(ask("GET", "/live?access_key=&currencies=EUR&source=USD").body, testing::HasSubstr(R"("USDEUR":0.8)"));
}

} // namespace
} // namespace orvanta

/*
 * Starts the web service inside the test process and talks to it over HTTP, with requests that are
 * unsigned, wrongly signed, or correctly signed but absurd. The fixture signs and posts a JSON
 * object, and the tests check the status and sometimes the data that comes back. Each test gets a
 * new service, so tests share no state, but inside a test the order of requests matters, as later
 * answers depend on what earlier ones stored.
 */
#include "foundation/data/encryption_helper.h"
#include "online/web_api.h"
#include "web_service/server.h"

#include <gmock/gmock.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <arpa/inet.h>
#include <chrono>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace orvanta {
namespace {

using json = nlohmann::json;

constexpr const char* c_key = "test key";

/// The service as a hostile client sees it: bytes of its own choosing, signed with a key that it has.
class hostile_client : public testing::Test {
protected:
    int port() const { return std::stoi(m_service.address().substr(m_service.address().rfind(':') + 1)); }

    /// Signs the members as the game does, whatever their types.
    static std::string signed_body(json members) {
        // The right side is evaluated before `members["hash"]` inserts its key, so the signature
        // covers the object without `hash` and `token`. `user_id` must be a string, or reading it
        // for the token throws.
        members["hash"] = codec::to_hex(codec::hmac_sha256(c_key, members.dump()));
        members["token"] = web_api::generate_token(members["user_id"].get<std::string>(), c_key);
        return members.dump();
    }

    httplib::Result post(const std::string& endpoint, const json& members) {
        return m_client.Post("/api/orvanta/" + endpoint, signed_body(members), "application/json");
    }
    int status_of(const std::string& endpoint, const json& members) {
        const auto result = post(endpoint, members);
        // 0 stands for no answer at all; it equals no HTTP status, so the comparison fails instead
        // of the test crashing.
        return result ? result->status : 0;
    }

    // Declared before the client, whose initialiser asks for its address.
    web_service::server m_service{{.secret_key = c_key, .deposit = 150}};
    httplib::Client m_client{m_service.address()};
};

TEST_F(hostile_client, cannot_install_the_sister_game_for_anyone_without_a_signature) {
    const std::string hash = web_api::generate_hash({{"game_id", "ada"}}, c_key);
    EXPECT_EQ(m_client.Get("/install?game_id=ada")->status, 401);
    EXPECT_EQ(m_client.Get("/install?game_id=eve&hash=" + hash)->status, 401);
    // This claim has to come before the signed install: the same request is refused with 409 here
    // and accepted below.
    EXPECT_EQ(status_of("claim", {{"user_id", "ada"}, {"game", "g"}, {"event", "e"}}), 409);
    EXPECT_EQ(m_client.Get("/install?campaign=&game_id=ada&hash=" + hash)->status, 200);
    EXPECT_EQ(status_of("claim", {{"user_id", "ada"}, {"game", "g"}, {"event", "e"}}), 200);
}

TEST_F(hostile_client, gets_nothing_for_numbers_that_no_game_sends) {
    const json income = {{"user_id", "bob"},
                         {"total_gold", 1000},
                         {"total_income_w_0", "500"},
                         {"total_income_w_1", "0"},
                         {"total_income_w_2", "1E+300"}};
    const std::pair<const char*, json> bad[] = {
        {"total_gold", 1e300},
        {"total_gold", 18446744073709551615u},
        {"total_gold", -1},
        {"total_gold", "1000"},
        {"total_gold", 2.5},
        {"total_income_w_0", "nan"},
        {"total_income_w_0", "1e309"},
        {"total_income_w_0", "-5"},
        {"total_income_w_0", "5 apples"},
        {"total_income_w_0", 500},
    };
    // One member at a time is replaced in an otherwise good report, so a 400 can be put down to
    // that member.
    for (const auto& [key, value] : bad) {
        json spoilt = income;
        spoilt[key] = value;
        EXPECT_EQ(status_of("stats/income", spoilt), 400) << key << " = " << value;
    }
    for (const json& task : {json(1e20), json(-1), json(3), json("2")})
        EXPECT_EQ(status_of("okx-claim", {{"user_id", "bob"}, {"task_id", task}}), 400) << task;

    // Shares are the service's own, whatever the request asks for.
    ASSERT_EQ(status_of("friends/init", {{"user_id", "bob"}, {"parent_id", "ada"}}), 200);
    ASSERT_EQ(status_of("stats/income", income), 200);
    const auto state = post("friends/state", {{"user_id", "ada"},
                                              {"gold_percent", "1000000"},
                                              {"gold_percent_2", "1e300"},
                                              {"income_percent", "1000000"},
                                              {"income_percent_2", "nan"}});
    ASSERT_TRUE(state && state->status == 200);
    const json data = json::parse(state->body).at("data");
    EXPECT_EQ(data.at("gold"), 0);
    // bob reported 500 and 1e300, and ada, named as his parent, gets a tenth: 50 and 1e299. The
    // percentages in her request have no influence.
    EXPECT_DOUBLE_EQ(data.at("income_w_0").get<double>(), 50);
    EXPECT_DOUBLE_EQ(data.at("income_w_2").get<double>(), 1e299);
}

TEST_F(hostile_client, cannot_fill_its_memory_or_hold_up_others) {
    // The nick alone has `c_largest_body` bytes, so the names and the signature around it push the
    // body over that size.
    const std::string huge =
        signed_body({{"user_id", "eve"}, {"nick", std::string(web_service::server::c_largest_body, 'x')}});
    EXPECT_EQ(m_client.Post("/api/orvanta/profile/nick", huge, "application/json")->status, 413);
    const std::string deep = std::string(20'000, '[') + std::string(20'000, ']');
    EXPECT_EQ(
        m_client.Post("/api/orvanta/profile", R"({"user_id": "eve", "x": )" + deep + "}", "application/json")->status,
        400);
    for (int i = 0; i < 100; ++i)
        post("profile", {{"user_id", "eve"}});
    EXPECT_LT(m_service.requests("profile").size(), 100u);

    // Each of these says only half of its request, and then nothing.
    std::vector<int> silent;
    for (int i = 0; i < 40; ++i) {
        silent.push_back(socket(AF_INET, SOCK_STREAM, 0));
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port()))};
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ASSERT_EQ(connect(silent.back(), reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        // The 16 bytes are the request line with its line break; the empty line that would end the
        // headers is not sent.
        ASSERT_GT(send(silent.back(), "GET / HTTP/1.1\r\n", 16, 0), 0);
    }
    // This limit is longer than the two seconds asserted below, so a slow answer can still arrive
    // and fail on its time. The silent connections stay open until that has been measured.
    m_client.set_read_timeout(std::chrono::seconds(5));
    const auto asked = std::chrono::steady_clock::now();
    const auto answer = m_client.Get("/");
    EXPECT_TRUE(answer && answer->status == 200);
    EXPECT_LT(std::chrono::steady_clock::now() - asked, std::chrono::seconds(2));
    for (const int each : silent)
        close(each);
}

} // namespace
} // namespace orvanta

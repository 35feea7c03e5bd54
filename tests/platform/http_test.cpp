/*
 * Tests the HTTP client against small servers started within each test, with routes made for one
 * behaviour apiece. Answers with an error status still carry headers and body, while a request
 * that gets no whole answer ends with status 0 and an error text. The last test covers where a
 * request may go at all, which depends on the host and on whether it is marked anonymous.
 */
#include "platform/http.h"

#include "platform/device.h"
#include "support/local_server.h"
#include "support/service_run.h"

#include <atomic>
#include <latch>

using namespace platform;

namespace {

using http_client = support::service_run<support::bare_game>;

TEST_F(http_client, carry_exact_bodies_and_give_headers_and_body_also_with_an_error_status) {
    const local_server server([](httplib::Server& routes) {
        routes.Post("/echo", [](const httplib::Request& request, httplib::Response& response) {
            // The client chooses the status through a header, so one route serves all five cases.
            response.status = std::stoi(request.get_header_value("X-Status"));
            response.set_header("Age", "120");
            response.set_content(request.body, "text/plain");
        });
        routes.Get("/page", [](const auto&, httplib::Response& response) { response.set_content("hi", "text/plain"); });
    });
    launch();
    // Two bytes of UTF-8, a double space and a final newline would show any re-encoding or
    // trimming on the way there or back.
    const std::string body = "{\"nick\": \"Zo\xc3\xab\",  \"n\": 1}\n";
    for (const int status : {200, 400, 401, 404, 500}) {
        const auto answer = begin(http::send({.method = "POST",
                                              .url = server.address() + "/echo",
                                              .headers = {{"X-Status", std::to_string(status)}},
                                              .body = body}));
        // The answer has to be there after this single step, since value() throws on an empty
        // optional.
        m_game->driver().step();
        const http::response response = answer->value();
        EXPECT_EQ(response.status, status);
        // Any status but 200 in this list sets an error, but status, body and headers are filled
        // in all the same.
        EXPECT_EQ(response.error.empty(), status == 200);
        EXPECT_EQ(response.body, body);
        // The server sets "Age" and the client gives the name in lower case, so lookups can use
        // one spelling.
        EXPECT_THAT(response.headers, testing::Contains(testing::Pair("age", "120")));
    }
    EXPECT_EQ(finish(http::send({.url = server.address() + "/page"})).body, "hi");
    // The server answers HEAD from its GET route, without the body.
    const http::response head = finish(http::send({.method = "HEAD", .url = server.address() + "/page"}));
    EXPECT_TRUE(head.is_success() && head.body.empty());
}

TEST_F(http_client, fail_without_a_whole_answer_and_are_not_sent_offline) {
    // Declared before the server and so destroyed after it: the handlers hold references to the
    // latch and the counter.
    std::latch test_over(1);
    std::atomic<int> asked = 0;
    const local_server server([&](httplib::Server& routes) {
        // Holds the answer back until the end of the test, so the client has to give up by its own
        // timeout of 0.2 seconds.
        routes.Get("/silent", [&](const auto&, auto&) { test_over.wait(); });
        routes.Get("/counted", [&](const auto&, auto&) { ++asked; });
        routes.Get("/cut", [](const auto&, httplib::Response& response) {
            // Promises 100 bytes, sends 4 and breaks off. The half body must not pass for an
            // answer.
            response.set_content_provider(100, "text/plain", [](std::size_t, std::size_t, httplib::DataSink& sink) {
                sink.write("half", 4);
                return false;
            });
        });
    });
    launch();
    const auto expect_failure = [&](const std::string& url) {
        const http::response response = finish(http::send({.url = url, .timeout_seconds = 0.2}));
        EXPECT_EQ(response.status, 0) << url;
        EXPECT_NE(response.error, "") << url;
    };
    // An empty address and one that names a file are refused in the same way as a failed transfer.
    for (const std::string& url : {server.address() + "/silent", server.address() + "/cut", std::string(),
                                   "file://" + m_game->folder.file("settings.json")})
        expect_failure(url);
    device::set_reachable(false);
    expect_failure(server.address() + "/counted");
    // The route would have counted a request, so 0 proves that nothing was sent and not merely
    // that the answer was dropped.
    EXPECT_EQ(asked, 0);
    // Lets the waiting handler return, without which its thread would stay blocked while the
    // server shuts down.
    test_over.count_down();
}

TEST_F(http_client, with_private_data_use_plain_http_only_on_this_device_and_no_redirect_to_another_host) {
    std::atomic<int> reached = 0;
    const local_server other([&](httplib::Server& routes) {
        routes.Get("/page", [&](const auto&, httplib::Response& response) {
            ++reached;
            response.set_content("other", "text/plain");
        });
    });
    // Takes the port from the other server's address and puts localhost in front, so that a
    // redirect there leads to another host and port.
    const std::string elsewhere = "http://localhost:" + other.address().substr(other.address().rfind(':') + 1);
    const local_server server([&](httplib::Server& routes) {
        routes.Get("/near", [](const auto&, httplib::Response& response) { response.set_redirect("/page"); });
        routes.Get("/away",
                   [&](const auto&, httplib::Response& response) { response.set_redirect(elsewhere + "/page"); });
        routes.Get("/page", [](const auto&, httplib::Response& response) { response.set_content("hi", "text/plain"); });
    });
    launch();
    // A redirect within the same host is followed, and plain HTTP to localhost is allowed when
    // asked for directly. The next redirect can therefore fail only because it changes the host.
    EXPECT_EQ(finish(http::send({.url = server.address() + "/near"})).body, "hi");
    EXPECT_EQ(finish(http::send({.url = elsewhere + "/page"})).body, "other");
    // The direct request has just raised the counter; from here on it must stay at 0 until the
    // anonymous requests.
    reached = 0;
    EXPECT_FALSE(finish(http::send({.url = server.address() + "/away"})).is_success());
    // Linux takes 0.0.0.0 for this device, but nothing tells the game so.
    const std::string unknown = "http://0.0.0.0:" + other.address().substr(other.address().rfind(':') + 1) + "/page";
    EXPECT_EQ(finish(http::send({.url = unknown})).status, 0);
    // Checked on the server's side: a client that followed the redirect and then discarded the
    // answer would have raised the counter.
    EXPECT_EQ(reached, 0);

    // Without private data both limits fall away, and the two requests refused above reach the
    // other server.
    EXPECT_EQ(finish(http::send({.url = server.address() + "/away", .is_anonymous = true})).body, "other");
    EXPECT_EQ(finish(http::send({.url = unknown, .is_anonymous = true})).body, "other");
}

} // namespace

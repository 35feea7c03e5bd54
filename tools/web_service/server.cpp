#include "web_service/server.h"

#include "web_service/accounts.h"
#include "web_service/signature.h"

#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <deque>
#include <iomanip>
#include <mutex>
#include <optional>
#include <sstream>
#include <thread>

namespace web_service {
namespace {

constexpr const char* c_host = "127.0.0.1";
/// Every request of the API is one flat object.
constexpr int c_deepest_request = 4;
/// Enough for the tests that read them.
constexpr std::size_t c_requests_kept = 64;
/// A client that sends or takes nothing for this long is dropped; many of them at once cannot starve the rest.
constexpr int c_seconds_of_silence = 1;
constexpr std::size_t c_threads = 64;

struct endpoint {
    const char* name;
    json (accounts::*answer)(const std::string& user, const json& request);
    bool needs_hash;
};

constexpr endpoint c_endpoints[] = {
    {"profile", &accounts::profile, true},
    {"profile/avatar", &accounts::set_avatar, true},
    {"profile/nick", &accounts::set_nick, true},
    {"friends/init", &accounts::register_friend, true},
    {"friends/state", &accounts::friends_state, true},
    {"rewards/accept", &accounts::accept_rewards, true},
    {"stats/task-completed", &accounts::complete_task, true},
    {"stats/income", &accounts::report_income, true},
    {"lookup", &accounts::lookup, false},
    {"status", &accounts::promotion_status, false},
    {"claim", &accounts::claim_promotion, false},
    {"okx-verify", &accounts::link_exchange_account, false},
    {"okx-status", &accounts::exchange_status, false},
    {"okx-claim", &accounts::claim_exchange_task, false},
};

constexpr std::pair<const char*, double> c_dollar_rates[] = {
    {"USD", 1}, {"EUR", 0.8}, {"GBP", 0.75}, {"BRL", 5}, {"JPY", 150}, {"KRW", 1300},
};

struct reply {
    int http_status = 200;
    std::string body;
};

/// Refuses nesting before anything walks it.
json parse_request(const std::string& body) {
    return json::parse(body, [](int depth, json::parse_event_t, json&) {
        if (depth > c_deepest_request)
            throw std::invalid_argument("the request is nested too deeply");
        return true;
    });
}

reply failure(int http_status, const std::string& message) {
    return {http_status,
            json{{"status", "error"}, {"message", message}}.dump(-1, ' ', false, json::error_handler_t::replace)};
}

std::string http_date(std::time_t unix_seconds) {
    std::tm parts{};
    gmtime_r(&unix_seconds, &parts);
    std::ostringstream text;
    text.imbue(std::locale::classic());
    text << std::put_time(&parts, "%a, %d %b %Y %H:%M:%S GMT");
    return text.str();
}

} // namespace

struct server::state {
    explicit state(const options& given) : chosen(given), players(given) {}

    std::int64_t now_in_milliseconds() const {
        using namespace std::chrono;
        return fixed_time ? *fixed_time * 1000
                          : duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    }

    /// Answers come one at a time, and each carries the date.
    httplib::Server::Handler serve(std::function<reply(const httplib::Request&)> answer) {
        return [this, answer](const httplib::Request& request, httplib::Response& response) {
            const std::scoped_lock lock(mutex);
            const reply given = answer(request);
            response.status = given.http_status;
            response.set_header("Date", http_date(now_in_milliseconds() / 1000));
            response.set_content(given.body, "application/json");
        };
    }

    reply call(const endpoint& called, const httplib::Request& request) {
        std::deque<std::string>& bodies = received[called.name];
        bodies.push_back(request.body);
        if (bodies.size() > c_requests_kept)
            bodies.pop_front();
        if (const auto found = forced.find(called.name); found != forced.end())
            return found->second;
        if (request.get_header_value("Content-Type") != "application/json")
            return failure(415, "JSON is expected");
        try {
            const json members = parse_request(request.body);
            const std::string user = members.at("user_id");
            if (user.empty() || !has_good_token(members, chosen.secret_key))
                return failure(401, "bad token");
            if (called.needs_hash && !has_good_hash(members, chosen.secret_key))
                return failure(401, "bad hash");
            return {200, json{{"status", "success"}, {"data", (players.*called.answer)(user, members)}}.dump()};
        } catch (const refusal& reason) {
            return failure(409, reason.what());
        } catch (const std::exception& malformed) {
            return failure(400, malformed.what());
        }
    }

    /// The link to our sister game is signed like a request, with the hash of {"game_id": ...}.
    reply install(const httplib::Request& request) {
        const std::string user = request.get_param_value("game_id");
        const json signed_part = {{"game_id", user}, {"hash", request.get_param_value("hash")}};
        if (user.empty() || !has_good_hash(signed_part, chosen.secret_key))
            return failure(401, "bad hash");
        players.install_sister_game(user);
        return {200, json{{"status", "success"}}.dump()};
    }

    reply exchange_rate(const httplib::Request& request) const {
        if (!same_secret(request.get_param_value("access_key"), chosen.access_key))
            return {200, json{{"success", false}, {"error", "bad access key"}}.dump()};
        json quotes = json::object();
        for (const auto& [currency, rate] : c_dollar_rates)
            if (request.get_param_value("currencies") == currency)
                quotes[std::string("USD") + currency] = rate;
        return {200, json{{"success", true}, {"source", "USD"}, {"quotes", quotes}}.dump()};
    }

    options chosen;
    httplib::Server http;
    std::thread listener;

    std::mutex mutex;
    accounts players;
    std::optional<std::int64_t> fixed_time;
    std::map<std::string, reply> forced;
    std::map<std::string, std::deque<std::string>> received;
};

server::server(options chosen) : m_state(std::make_unique<state>(chosen)) {
    state& self = *m_state;
    for (const endpoint& each : c_endpoints)
        self.http.Post(
            std::string("/api/orvanta/") + each.name,
            self.serve([&self, &each](const httplib::Request& request) { return self.call(each, request); }));
    self.http.Get("/", self.serve([&self](const httplib::Request&) {
        return reply{200, json{{"timestamp", self.now_in_milliseconds()}}.dump()};
    }));
    self.http.Get("/live",
                  self.serve([&self](const httplib::Request& request) { return self.exchange_rate(request); }));
    self.http.Get("/install", self.serve([&self](const httplib::Request& request) { return self.install(request); }));

    // An idle connection would hold up the end of the service.
    self.http.set_keep_alive_max_count(1);
    self.http.set_payload_max_length(c_largest_body);
    self.http.set_read_timeout(c_seconds_of_silence);
    self.http.set_write_timeout(c_seconds_of_silence);
    self.http.new_task_queue = [] { return new httplib::ThreadPool(c_threads); };
    // By default a second service could share the port, and would get half of the requests.
    self.http.set_socket_options([](socket_t listening) {
        const int yes = 1;
        setsockopt(listening, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
    if (chosen.port == 0)
        self.chosen.port = self.http.bind_to_any_port(c_host);
    else if (!self.http.bind_to_port(c_host, chosen.port))
        self.chosen.port = -1;
    if (self.chosen.port < 0)
        throw std::runtime_error("cannot listen on port " + std::to_string(chosen.port));

    self.listener = std::thread([&self] { self.http.listen_after_bind(); });
    // A stop before this point would go unheard.
    while (!self.http.is_running())
        std::this_thread::yield();
}

server::~server() {
    m_state->http.stop();
    m_state->listener.join();
}

std::string server::address() const {
    return std::string("http://") + c_host + ':' + std::to_string(m_state->chosen.port);
}

void server::set_time(std::int64_t unix_seconds) {
    const std::scoped_lock lock(m_state->mutex);
    m_state->fixed_time = unix_seconds;
}

void server::install_sister_game(const std::string& user) {
    const std::scoped_lock lock(m_state->mutex);
    m_state->players.install_sister_game(user);
}

void server::force_answer(const std::string& endpoint, int http_status, std::string body) {
    const std::scoped_lock lock(m_state->mutex);
    m_state->forced[endpoint] = {http_status, std::move(body)};
}

void server::restore(const std::string& endpoint) {
    const std::scoped_lock lock(m_state->mutex);
    m_state->forced.erase(endpoint);
}

std::pair<int, std::string> server::answer(const std::string& endpoint, const std::string& body) {
    const auto called = std::ranges::find_if(c_endpoints, [&](const auto& each) { return endpoint == each.name; });
    if (called == std::end(c_endpoints))
        return {404, ""};
    httplib::Request request;
    request.body = body;
    request.set_header("Content-Type", "application/json");
    const std::scoped_lock lock(m_state->mutex);
    const reply given = m_state->call(*called, request);
    return {given.http_status, given.body};
}

std::vector<std::string> server::requests(const std::string& endpoint) const {
    const std::scoped_lock lock(m_state->mutex);
    const auto& bodies = m_state->received[endpoint];
    return {bodies.begin(), bodies.end()};
}

} // namespace web_service

/*
 * Builds a chain of time sources from the settings and asks them over HTTP. The chain goes through
 * its sources in order, and an exception from one moves it on to the next. The Date source starts
 * its requests together and takes the first usable answer, while the endpoint source sends one
 * request after another. Both hand the reply to a static parser that throws on anything it can't
 * use, so a bad reply and a failed request take the same path.
 */
#include "app/time/server_time_service.h"

#include "foundation/data/data_tree.h"
#include "foundation/text/strings.h"
#include "foundation/text/time_text.h"
#include "foundation/util/debug.h"
#include "platform/http.h"
#include "platform/settings.h"

#include <ctime>
#include <locale.h>
#include <optional>

namespace orvanta {
namespace {

void log_answer(const std::string& url) {
    debug::log("SYNC_TIME: source: {}", url);
}

void log_failure(const std::string& url, const std::exception& failure) {
    debug::warning("SYNC_TIME: source failed: {}: {}", url, failure.what());
}

/// In English, whatever language the process speaks.
std::optional<std::int64_t> http_date_seconds(const std::string& text) {
    const locale_t plain = newlocale(LC_ALL_MASK, "C", nullptr);
    std::tm parts{};
    const char* end = strptime_l(text.c_str(), "%a, %d %b %Y %H:%M:%S GMT", &parts, plain);
    freelocale(plain);
    // `strptime_l` gives null on a mismatch and otherwise points behind the last character it
    // read, so text left over after "GMT" is refused too. `timegm` takes the parts as UTC,
    // whatever the device's time zone.
    return end && !*end ? std::optional(timegm(&parts)) : std::nullopt;
}

} // namespace

engine::task<engine::date_time> fallback_server_time_service::get_server_time_utc_async() {
    // Thrown as it stands only when the list is empty; otherwise the failure of the last source
    // asked replaces it.
    std::string last_error = "no services";
    for (const time_source& service : _services) {
        try {
            co_return co_await service->get_server_time_utc_async();
        } catch (const std::exception& failure) {
            last_error = failure.what();
        }
    }
    throw std::runtime_error(last_error);
}

// Shared between the waiting method and its requests. Each request holds its own pointer, so an
// answer that comes after the race is decided still has a place to report to.
struct http_date_server_time_service::race {
    std::size_t pending = 0;
    std::optional<engine::date_time> winner;
};

engine::task<engine::date_time> http_date_server_time_service::get_server_time_utc_async() {
    const auto shared = std::make_shared<race>(race{.pending = _urls.size()});
    for (const std::string& url : _urls)
        engine::start(request_async(url, shared));
    // With no addresses `pending` starts at 0, so the wait has nothing to wait for and the throw
    // below follows.
    co_await engine::wait_until([&] { return shared->winner || shared->pending == 0; });
    if (!shared->winner)
        throw std::runtime_error("all Date header sources failed");
    co_return *shared->winner;
}

engine::task<> http_date_server_time_service::request_async(std::string url, std::shared_ptr<race> shared) {
    auto answer = co_await platform::http::send({.method = "HEAD",
                                                 .url = url,
                                                 .headers = {{"Cache-Control", "no-cache"}},
                                                 .timeout_seconds = 1.0 * _timeout_sec,
                                                 .is_anonymous = true});
    // Counted before the parsing, which may throw: if failures weren't counted, the wait would not
    // end when every source fails.
    --shared->pending;
    try {
        const engine::date_time time = parse_time(answer.headers["date"], answer.headers["age"], answer.error);
        if (!shared->winner) {
            shared->winner = time;
            log_answer(url);
        }
    } catch (const std::exception& failure) {
        log_failure(url, failure);
    }
}

engine::date_time http_date_server_time_service::parse_time(const std::string& date, const std::string& age,
                                                            const std::string& error) {
    // The request's own error is used only when there is no Date header to read.
    if (date.empty())
        throw std::runtime_error(error.empty() ? "Date header not found in response" : error);
    const auto seconds = http_date_seconds(date);
    if (!seconds)
        throw std::runtime_error("can not parse Date header: " + date);
    // Date tells when the answer was made, so the time it spent in a cache is added: 12:00:00 with
    // an age of 30 gives 12:00:30. A missing, unreadable or negative age counts as 0.
    const std::int64_t cached_for = std::max<std::int64_t>(strings::to_integer(age).value_or(0), 0);
    // Compares with the room that is left instead of adding first, so a huge age can't overflow
    // the sum.
    if (cached_for > helpers::c_latest_second - *seconds)
        throw std::runtime_error("Age header out of range: " + age);
    return helpers::to_datetime(*seconds + cached_for);
}

engine::task<engine::date_time> http_server_time_service::get_server_time_utc_async() {
    // Left only by the return or the rethrow. `_retry_count` is the number of requests in all:
    // with 3, the third failure goes to the caller. A count below 1 still sends one.
    for (int attempt = 1;; ++attempt) {
        const auto answer =
            co_await platform::http::send({.url = _url, .timeout_seconds = 1.0 * _timeout_sec, .is_anonymous = true});
        try {
            if (!answer.is_success())
                throw std::runtime_error(answer.error);
            const engine::date_time time = parse_timestamp(answer.body);
            log_answer(_url);
            co_return time;
        } catch (const std::exception& failure) {
            log_failure(_url, failure);
            if (attempt >= _retry_count)
                throw;
        }
    }
}

engine::date_time http_server_time_service::parse_timestamp(const std::string& body) {
    const data_tree answer = data_tree::from_json(body);
    answer.require(data_tree::kind::object);
    const data_tree* timestamp = answer.find("timestamp");
    if (!timestamp)
        throw std::runtime_error("timestamp field not found in response");
    // The field holds Unix milliseconds, so the limits, which are in seconds, are multiplied by
    // 1000.
    return helpers::unix_epoch + std::chrono::milliseconds(timestamp->as_integer(helpers::c_earliest_second * 1000,
                                                                                 helpers::c_latest_second * 1000));
}

// The order of adding is the order of asking. A source whose setting is empty is left out; with
// both empty the chain is still built, and throws when asked. The Date requests get 4 seconds
// each, the endpoint 3 attempts of 5 seconds.
time_source make_time_source() {
    std::vector<time_source> sources;
    if (auto urls = platform::settings::texts("time/date_sources"); !urls.empty())
        sources.push_back(std::make_shared<http_date_server_time_service>(std::move(urls), 4));
    if (auto url = platform::settings::text("time/address"); !url.empty())
        sources.push_back(std::make_shared<http_server_time_service>(std::move(url), 3, 5));
    return std::make_shared<fallback_server_time_service>(std::move(sources));
}

} // namespace orvanta

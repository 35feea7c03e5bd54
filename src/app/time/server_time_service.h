#pragma once

#include "engine/clock.h"
#include "engine/task.h"

#include <memory>
#include <string>
#include <vector>

namespace orvanta {

/// Somewhere to ask for the time. A source that has no answer throws.
class server_time_service_interface : public engine::mortal {
public:
    virtual engine::task<engine::date_time> get_server_time_utc_async() = 0;
};

using time_source = std::shared_ptr<server_time_service_interface>;

/// Asks its sources in turn until one answers.
class fallback_server_time_service : public server_time_service_interface {
public:
    explicit fallback_server_time_service(std::vector<time_source> services) : _services(std::move(services)) {}
    engine::task<engine::date_time> get_server_time_utc_async() override;

private:
    std::vector<time_source> _services;
};

/// Asks several web servers at once for their Date header; the first to answer wins.
class http_date_server_time_service : public server_time_service_interface {
public:
    http_date_server_time_service(std::vector<std::string> urls, int timeout_sec)
        : _urls(std::move(urls)), _timeout_sec(timeout_sec) {}
    engine::task<engine::date_time> get_server_time_utc_async() override;

    /// `age` is how long a cache has held the answer.
    static engine::date_time parse_time(const std::string& date, const std::string& age, const std::string& error);

private:
    struct race;
    engine::task<> request_async(std::string url, std::shared_ptr<race> shared);

    std::vector<std::string> _urls;
    int _timeout_sec;
};

/// Asks the maker's own endpoint, several times if need be.
class http_server_time_service : public server_time_service_interface {
public:
    http_server_time_service(std::string url, int retry_count, int timeout_sec)
        : _url(std::move(url)), _retry_count(retry_count), _timeout_sec(timeout_sec) {}
    engine::task<engine::date_time> get_server_time_utc_async() override;

    static engine::date_time parse_timestamp(const std::string& body);

private:
    std::string _url;
    int _retry_count;
    int _timeout_sec;
};

/// The sources that the settings name: public servers first, then the maker's.
time_source make_time_source();

} // namespace orvanta

#pragma once

#include "engine/task.h"

#include <map>
#include <string>

namespace platform::http {

struct request {
    std::string method = "GET";
    std::string url;
    std::map<std::string, std::string> headers;
    std::string body;
    double timeout_seconds = 30;
    /// A request that carries no key, token or player's data may go over plain HTTP to any host, and follow a
    /// redirect anywhere. Any other goes over HTTPS, or HTTP to this device, and follows redirects only on its own
    /// host.
    bool is_anonymous = false;
};

struct response {
    /// 0 when no whole answer came; `error` then says why.
    int status = 0;
    std::string error;
    /// Names in lower case. Headers and body are there for error statuses too.
    std::map<std::string, std::string> headers;
    std::string body;

    bool is_success() const { return status >= 200 && status < 300; }
};

/// Certificates are verified. Without a web address or a network the request fails at once, and nothing is sent; so
/// does a request that is not anonymous and would go over plain HTTP to another machine.
/// On the stepped clock the answer is there in the next frame, however long it really takes.
engine::task<response> send(request asked);

} // namespace platform::http

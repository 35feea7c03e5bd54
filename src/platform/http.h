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

/// Certificates are verified. Without a web address or a network the request fails at once, and nothing is sent.
/// On the stepped clock the answer is there in the next frame, however long it really takes.
engine::task<response> send(request asked);

} // namespace platform::http

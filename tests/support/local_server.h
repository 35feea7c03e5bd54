/*
 * Serves a test's routes from a thread of its own: they are added first, then a free port is
 * bound, then listening starts.
 */
#pragma once

#include <httplib.h>

#include <string>
#include <thread>

/// A web server on loopback, with the routes that a test gives it.
class local_server {
public:
    template <class AddRoutes>
    explicit local_server(AddRoutes add_routes) {
        add_routes(m_server);
        m_server.set_keep_alive_max_count(1);
        m_address = "http://127.0.0.1:" + std::to_string(m_server.bind_to_any_port("127.0.0.1"));
        m_thread = std::jthread([this] { m_server.listen_after_bind(); });
        while (!m_server.is_running())
            std::this_thread::yield();
    }
    ~local_server() { m_server.stop(); }

    const std::string& address() const { return m_address; }

private:
    httplib::Server m_server;
    std::string m_address;
    // Declared last, so it is joined first, while the server it uses still exists.
    std::jthread m_thread;
};

#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace web_service {

struct options {
    /// 0 takes any free port.
    int port = 0;
    /// Checks the requests of the API, and those for exchange rates.
    std::string secret_key;
    std::string access_key;
    /// What an inviter earns of the gold and income of a friend, and of a friend's friend. These are the service's
    /// own rule: the shares that a request names are not taken.
    double gold_share = 0;
    double gold_share_2 = 0;
    double income_share = 0.1;
    double income_share_2 = 0.03;
    /// Where every player is.
    std::string country = "DE";
    /// What every linked exchange account has deposited, and traded this month.
    double deposit = 0;
    double volume = 0;
};

/// Our web service on 127.0.0.1, for tests and for trying the online features by hand. It answers on threads of its
/// own for as long as it lives, and remembers players only that long.
class server {
public:
    /// Throws when the port is taken.
    explicit server(options chosen);
    ~server();

    /// "http://127.0.0.1:PORT"
    std::string address() const;

    /// From now on the service's clock stands at this moment.
    void set_time(std::int64_t unix_seconds);
    /// As if the player had followed the link and installed our sister game.
    void install_sister_game(const std::string& user);

    // For tests. An endpoint is named without the base path: "friends/init".
    /// Answers like this, and does nothing else, until `restore`.
    void force_answer(const std::string& endpoint, int http_status, std::string body);
    void restore(const std::string& endpoint);
    /// Answers a POST of the API as if it had come over the network: its HTTP status and body.
    std::pair<int, std::string> answer(const std::string& endpoint, const std::string& body);
    /// The bodies that it has received lately, oldest first.
    std::vector<std::string> requests(const std::string& endpoint) const;

    /// Larger bodies are refused unread.
    static constexpr std::size_t c_largest_body = 64 << 10;

private:
    struct state;
    std::unique_ptr<state> m_state;
};

} // namespace web_service

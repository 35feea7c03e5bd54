#pragma once

#include "engine/task.h"
#include "foundation/data/data_tree.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

/// What all requests to our web service share: their text, their signature and the reading of the answer.
/// The service checks signatures against the exact bytes, so no request goes through a JSON library.
namespace orvanta::web_api {

struct answer {
    /// The service said that it worked.
    bool status = false;
    /// The body, or what went wrong.
    std::string text;
    /// 0 when no answer came at all.
    int http_status = 0;
    /// Empty unless the transport failed or the HTTP status is 400 or above.
    std::string error;
};

/// An answer and what was read from it.
template <class Result>
struct answer_with : answer {
    Result result{};
};

struct member {
    std::string key;
    std::variant<std::string, std::int64_t> value;
    /// Stands between the comma and this member.
    std::string_view gap = "  ";
};

// Signing
/// The setting "web_api/secret_key".
std::string secret_key();
std::string generate_token(std::string_view user, std::string_view key);
std::string generate_hash(std::vector<member> data, std::string_view key);

// Texts
std::string body_text(const std::vector<member>& members);
/// At most two decimals: "0.1", "12.35", "1".
std::string percent_text(double value);
/// At most 15 significant digits: "1234.5", "1E+300".
std::string income_text(double value);

// Answers. One that is cut short or is not JSON gives nothing.
bool get_status(std::string_view response_text);
std::optional<data_tree> read_json(std::string_view text);
/// Its object "data", if that has any members.
std::optional<data_tree> read_data(std::string_view text);

/// Sends one request to an endpoint under the setting "web_api/address", and never repeats it.
engine::task<answer> post(std::string endpoint, std::vector<member> members);

} // namespace orvanta::web_api

/*
 * Writes the JSON bodies, signatures and number texts for requests to the web service, sends the
 * requests and reads the answers. `body_text` and `generate_hash` share one writer but not one
 * layout: the body keeps the caller's order and gaps, while the signed text is sorted and compact.
 * `post` adds no signature of its own, so a caller that needs one makes it first and passes it
 * among the members. The JSON readers report bad input as an empty optional.
 */
#include "online/web_api.h"

#include "foundation/data/encryption_helper.h"
#include "foundation/util/debug.h"
#include "platform/http.h"
#include "platform/settings.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace orvanta::web_api {
namespace {

constexpr std::string_view c_base_path = "/api/orvanta/";
constexpr int c_first_error_status = 400;

struct escape {
    std::string_view plain;
    std::string_view written;
};
// Some entries are longer than one byte, which is why `json_string` compares prefixes and then
// removes the whole length of the entry.
constexpr escape c_escapes[] = {
    {"\"", "\\\""}, {"\\", "\\\\"}, {"\b", "\\b"},         {"\t", "\\t"},         {"\n", "\\n"},
    {"\f", "\\f"},  {"\r", "\\r"},  {"\u0085", "\\u0085"}, {"\u2028", "\\u2028"}, {"\u2029", "\\u2029"},
};

std::string json_string(std::string_view text) {
    std::string written = "\"";
    while (!text.empty()) {
        const auto special =
            std::ranges::find_if(c_escapes, [&](const escape& each) { return text.starts_with(each.plain); });
        if (special != std::end(c_escapes)) {
            written += special->written;
            text.remove_prefix(special->plain.size());
            continue;
        }
        if (const auto code = static_cast<unsigned char>(text.front()); code < ' ')
            written += fmt::format("\\u{:04x}", code);
        else
            written += text.front();
        text.remove_prefix(1);
    }
    return written + '"';
}

std::string value_text(const member& each) {
    const auto* text = std::get_if<std::string>(&each.value);
    return text ? json_string(*text) : std::to_string(std::get<std::int64_t>(each.value));
}

// Members a = 1 and b = "x" with the default gap give {"a": 1,  "b": "x"}, or {"a":1,"b":"x"} when
// compact. The gap of the first member is not used.
std::string object_text(const std::vector<member>& members, bool compact) {
    std::string text = "{";
    for (const member& each : members) {
        if (&each != &members.front())
            text.append(",").append(compact ? "" : each.gap);
        text += json_string(each.key) + (compact ? ":" : ": ") + value_text(each);
    }
    return text + '}';
}

std::string signature(std::string_view message, std::string_view key) {
    return codec::to_hex(codec::hmac_sha256(key, message));
}

} // namespace

std::string secret_key() {
    return platform::settings::text("web_api/secret_key");
}

std::string generate_token(std::string_view user, std::string_view key) {
    // The signature covers the user alone. User and signature are joined by a dot before the
    // base64 step.
    return codec::to_base64(fmt::format("{}.{}", user, signature(user, key)));
}

std::string generate_hash(std::vector<member> data, std::string_view key) {
    // Sorting a private copy makes the hash independent of the order in which the caller lists the
    // members.
    std::ranges::sort(data, {}, &member::key);
    return signature(object_text(data, true), key);
}

std::string body_text(const std::vector<member>& members) {
    return object_text(members, false);
}

std::string percent_text(double value) {
    // Cutting to 15 digits first makes 1.005, which is really 1.00499..., round up as it reads.
    const double hundredths = std::round(std::stod(fmt::format("{:.15g}", value * 100)));
    // A small negative value such as -0.001 rounds to negative zero, which would print as "-0";
    // comparing with 0 catches it. 12.345 becomes 1234.5, then 1235, then "12.35".
    return hundredths == 0 ? "0" : fmt::format("{:.15g}", hundredths / 100);
}

std::string income_text(double value) {
    return fmt::format("{:.15G}", value);
}

bool get_status(std::string_view response_text) {
    // The bytes must match exactly, so a space after the colon makes the answer count as not
    // successful.
    return response_text.find(R"("status":"success")") != std::string_view::npos;
}

engine::task<answer> post(std::string endpoint, std::vector<member> members) {
    const auto response = co_await platform::http::send({
        .method = "POST",
        .url = fmt::format("{}{}{}", platform::settings::text("web_api/address"), c_base_path, endpoint),
        .headers = {{"Content-Type", "application/json"}},
        .body = body_text(members),
    });
    // In this branch `status` stays false whatever the body says. Below 400 the body decides, so
    // an answer can have an empty `error` and still be a refusal: callers should test `status`.
    if (response.status == 0 || response.status >= c_first_error_status) {
        // The body of a refusal often says why.
        debug::error("web_api: {}: {}{}{}", endpoint, response.error, response.body.empty() ? "" : "\n", response.body);
        co_return answer{.text = response.body, .http_status = response.status, .error = response.error};
    }
    co_return answer{.status = get_status(response.body), .text = response.body, .http_status = response.status};
}

std::optional<data_tree> read_json(std::string_view text) {
    try {
        return data_tree::from_json(text);
    } catch (const format_error&) {
        debug::error("web_api: an answer is not JSON");
        return std::nullopt;
    }
}

std::optional<data_tree> read_data(std::string_view text) {
    const auto whole = read_json(text);
    const data_tree* data = whole ? whole->find("data") : nullptr;
    if (!data || data->type != data_tree::kind::object || data->children.empty())
        return std::nullopt;
    // Returns a copy, since `data` points into `whole`, which ends with this function.
    return *data;
}

} // namespace orvanta::web_api

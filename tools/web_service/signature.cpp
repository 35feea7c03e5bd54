#include "web_service/signature.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <array>
#include <utility>

namespace web_service {
namespace {

const unsigned char* bytes_of(const std::string& text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

std::string sign(const std::string& message, const std::string& key) {
    std::array<unsigned char, 32> digest{};
    HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), bytes_of(message), message.size(), digest.data(),
         nullptr);
    constexpr std::string_view c_digits = "0123456789abcdef";
    std::string hex;
    for (const unsigned char byte : digest)
        hex += {c_digits[byte / 16], c_digits[byte % 16]};
    return hex;
}

std::string base64(const std::string& text) {
    std::string encoded((text.size() + 2) / 3 * 4 + 1, '\0');
    encoded.resize(EVP_EncodeBlock(reinterpret_cast<unsigned char*>(encoded.data()), bytes_of(text),
                                   static_cast<int>(text.size())));
    return encoded;
}

/// Compact, sorted by key, and with the line breaks of Unicode escaped too.
std::string canonical_text(const nlohmann::json& members) {
    constexpr std::pair<std::string_view, std::string_view> c_line_breaks[] = {
        {"\u0085", "\\u0085"}, {"\u2028", "\\u2028"}, {"\u2029", "\\u2029"}};
    std::string text = members.dump();
    for (const auto& [plain, escaped] : c_line_breaks)
        for (auto at = text.find(plain); at != std::string::npos; at = text.find(plain, at))
            text.replace(at, plain.size(), escaped);
    return text;
}

} // namespace

bool same_secret(std::string_view given, std::string_view expected) {
    return given.size() == expected.size() && CRYPTO_memcmp(given.data(), expected.data(), given.size()) == 0;
}

bool has_good_token(const nlohmann::json& request, const std::string& key) {
    const std::string user = request.value("user_id", "");
    return same_secret(request.value("token", ""), base64(user + '.' + sign(user, key)));
}

bool has_good_hash(nlohmann::json request, const std::string& key) {
    const std::string hash = request.value("hash", "");
    request.erase("token");
    request.erase("hash");
    return same_secret(hash, sign(canonical_text(request), key));
}

} // namespace web_service

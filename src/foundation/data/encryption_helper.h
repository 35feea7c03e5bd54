#pragma once

#include <string>
#include <string_view>

namespace orvanta {

/// The cipher of tables and old save files: AES-256-CBC over UTF-16, in Base64. It keeps the curious out, no more.
namespace encryption_helper {
std::string encrypt(std::string_view text);
/// Throws on a text that is not Base64 or does not decipher.
std::string decrypt(std::string_view enciphered);
} // namespace encryption_helper

namespace codec {
std::string to_base64(std::string_view bytes);
/// Skips white space and throws on anything else that is not Base64.
std::string from_base64(std::string_view text);
std::string to_hex(std::string_view bytes);
std::string hmac_sha256(std::string_view key, std::string_view message);
} // namespace codec

namespace helpers::string_compression {
/// Raw Deflate in Base64.
std::string compress(std::string_view text);
/// Throws on bad Base64 or a bad stream.
std::string decompress(std::string_view compressed);
} // namespace helpers::string_compression

} // namespace orvanta

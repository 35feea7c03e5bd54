/*
 * Turns text into Base64 and back, either enciphered or compressed. Enciphering goes from UTF-8 to
 * UTF-16LE, through the cipher and then to Base64; deciphering takes the same steps backwards, so
 * a change to one direction needs its mirror in the other. Both compression directions share one
 * loop that feeds zlib. Strings serve as byte buffers throughout: each is made large enough first
 * and cut to the length that the library reports. Bad input ends in a `runtime_error`.
 */
#include "foundation/data/encryption_helper.h"

#include "build_settings.h"
#include "engine/lifetime.h"
#include "foundation/text/strings.h"

#include <fmt/core.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#define ZLIB_CONST
#include <zlib.h>

#include <array>
#include <iconv.h>
#include <memory>
#include <stdexcept>

namespace orvanta {
namespace {

// Splits `secret()`: the cipher key is its first 32 bytes, and the 16 of the initialisation vector
// start at this index.
constexpr std::size_t c_key_bytes = 32;
// 64 MiB, so that a short compressed text cannot grow until memory runs out.
constexpr std::size_t c_largest_inflated = 64 << 20;

const unsigned char* bytes_of(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* room_in(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

int length_of(std::string_view text) {
    return static_cast<int>(text.size());
}

std::string recode(std::string text, const char* from, const char* to) {
    const iconv_t converter = iconv_open(to, from);
    const engine::scope_guard close([converter] { iconv_close(converter); });
    // Twice the size suffices both ways: an ASCII byte becomes two in UTF-16, and a two-byte unit
    // becomes at most three in UTF-8. `iconv` reports a full buffer as a failure too.
    std::string result(text.size() * 2, '\0');
    char* in = text.data();
    char* out = result.data();
    std::size_t in_left = text.size();
    std::size_t out_left = result.size();
    if (iconv(converter, &in, &in_left, &out, &out_left) == static_cast<std::size_t>(-1))
        throw std::runtime_error(fmt::format("the text is not {}", from));
    // `out_left` is what `iconv` did not fill, so this cuts off the unused zeros.
    result.resize(result.size() - out_left);
    return result;
}

/// The key, followed by the initialisation vector.
const std::array<unsigned char, 48>& secret() {
    // Derived once, on the first call, because a thousand rounds are too slow to repeat for each
    // text. Changing the password, the salt or the round count makes everything enciphered before
    // unreadable.
    static const auto s_secret = [] {
        std::string salt;
        // Two hex digits make one byte: "1f" becomes 31.
        for (std::size_t i = 0; i < build_settings::c_cipher_salt_hex.size(); i += 2)
            salt +=
                static_cast<char>(std::stoi(std::string(build_settings::c_cipher_salt_hex.substr(i, 2)), nullptr, 16));
        constexpr std::string_view password = build_settings::c_cipher_password;
        std::array<unsigned char, 48> derived{};
        PKCS5_PBKDF2_HMAC_SHA1(password.data(), length_of(password), bytes_of(salt), length_of(salt), 1000,
                               derived.size(), derived.data());
        return derived;
    }();
    return s_secret;
}

std::string run_cipher(std::string_view input, bool enciphering) {
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> cipher(EVP_CIPHER_CTX_new(),
                                                                                 EVP_CIPHER_CTX_free);
    // Padding adds 1 to 16 bytes, so 20 bytes encipher to 32, and 16 bytes also to 32. The extra
    // block leaves room for that.
    std::string output(input.size() + EVP_MAX_BLOCK_LENGTH, '\0');
    int body = 0;
    int tail = 0;
    // The final step writes the last padded block or, when deciphering, checks and removes the
    // padding. A wrong key or a cut text therefore mostly shows up only there, and its output goes
    // right behind the body.
    if (!EVP_CipherInit_ex(cipher.get(), EVP_aes_256_cbc(), nullptr, secret().data(), &secret()[c_key_bytes],
                           enciphering) ||
        !EVP_CipherUpdate(cipher.get(), room_in(output), &body, bytes_of(input), length_of(input)) ||
        !EVP_CipherFinal_ex(cipher.get(), room_in(output) + body, &tail))
        throw std::runtime_error("the text does not decipher");
    output.resize(body + tail);
    return output;
}

/// Runs a zlib stream, set up for either direction, over the whole input.
std::string pump(z_stream& stream, std::string_view input, int (*step)(z_streamp, int)) {
    // The stream only points into `input`, which must outlive the loop.
    stream.next_in = bytes_of(input);
    stream.avail_in = input.size();
    std::string output;
    std::string chunk(16 << 10, '\0');
    for (int result = Z_OK; result != Z_STREAM_END;) {
        stream.next_out = room_in(chunk);
        stream.avail_out = chunk.size();
        result = step(&stream, Z_FINISH);
        // All input is there from the start, so zlib stops early for one good reason: the chunk is
        // full. `Z_BUF_ERROR` with room left means that the input ended too soon, and that throws.
        const bool wants_room = (result == Z_OK || result == Z_BUF_ERROR) && stream.avail_out == 0;
        // The size is tested before the chunk is added, so the result can pass the limit by at
        // most one chunk of 16 KiB.
        if ((result != Z_STREAM_END && !wants_room) || output.size() > c_largest_inflated)
            throw std::runtime_error("the text is not a Deflate stream");
        output.append(chunk, 0, chunk.size() - stream.avail_out);
    }
    return output;
}

} // namespace

std::string encryption_helper::encrypt(std::string_view text) {
    return codec::to_base64(run_cipher(recode(std::string(text), "UTF-8", "UTF-16LE"), true));
}

std::string encryption_helper::decrypt(std::string_view enciphered) {
    // On its way through a web form, Base64 loses its plus signs to blanks.
    return recode(run_cipher(codec::from_base64(strings::replace_all(enciphered, " ", "+")), false), "UTF-16LE",
                  "UTF-8");
}

std::string codec::to_base64(std::string_view bytes) {
    // Each started group of 3 bytes gives 4 characters, and `EVP_EncodeBlock` adds a closing zero:
    // 4 bytes need 9, of which the resize keeps 8.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(room_in(text), bytes_of(bytes), length_of(bytes)));
    return text;
}

std::string codec::from_base64(std::string_view text) {
    std::string packed(text);
    std::erase_if(packed, strings::is_space);
    std::string bytes(packed.size(), '\0');
    const int length = EVP_DecodeBlock(room_in(bytes), bytes_of(packed), length_of(packed));
    // `EVP_DecodeBlock` counts padding as decoded zero bytes. "QQ==" gives a length of 3 and a
    // padding of 2, which leaves 1 byte. Counting from the first "=" also rejects one in the
    // middle of the text.
    const std::size_t padding = packed.size() - std::min(packed.find('='), packed.size());
    if (length < 0 || padding > 2 || static_cast<std::size_t>(length) < padding)
        throw std::runtime_error("the text is not Base64");
    bytes.resize(length - padding);
    return bytes;
}

std::string codec::to_hex(std::string_view bytes) {
    std::string text;
    // The unsigned type keeps a byte above 127 from turning negative and printing a minus sign.
    for (const unsigned char byte : bytes)
        text += fmt::format("{:02x}", byte);
    return text;
}

// Returns the 32 raw bytes of the digest; `to_hex` makes them readable.
std::string codec::hmac_sha256(std::string_view key, std::string_view message) {
    std::string digest(32, '\0');
    HMAC(EVP_sha256(), std::string(key).c_str(), length_of(key), bytes_of(message), message.size(), room_in(digest),
         nullptr);
    return digest;
}

std::string helpers::string_compression::compress(std::string_view text) {
    z_stream stream{};
    // Negative window bits mean raw Deflate, without zlib's header and checksum. `decompress` must
    // use the same sign.
    deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    const engine::scope_guard end([&] { deflateEnd(&stream); });
    return codec::to_base64(pump(stream, text, deflate));
}

std::string helpers::string_compression::decompress(std::string_view compressed) {
    z_stream stream{};
    inflateInit2(&stream, -MAX_WBITS);
    // Set before the Base64 is decoded, so that zlib's memory is freed even when the decoding
    // throws.
    const engine::scope_guard end([&] { inflateEnd(&stream); });
    return pump(stream, codec::from_base64(compressed), inflate);
}

} // namespace orvanta

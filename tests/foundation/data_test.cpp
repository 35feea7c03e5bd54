/*
 * Checks table reading, encryption, compression and record serialization by comparing their output
 * with literals, an outside tool or the input after a round trip. The record tests share one
 * struct whose fields cover the supported kinds of value, and compare its JSON text instead of its
 * fields. One cipher test runs a shell script, so it needs openssl and iconv on the machine. Tests
 * that touch files work in a temporary folder of their own.
 */
#include "build_settings.h"
#include "foundation/data/csv_data.h"
#include "foundation/data/encryption_helper.h"
#include "foundation/data/serializer.h"
#include "foundation/reactive/variable.h"
#include "foundation/text/strings.h"
#include "support/temp_folder.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <cmath>

namespace orvanta {
namespace {

// The first field's name sorts last, so output in alphabetical order would not match the declared
// order. The list starts as {7, 8}, which tells a list left alone from one read as empty.
struct sample {
    enum class mood { calm, wild };
    ENUM_NAMES(mood, calm, wild)

    std::int64_t zebra = 0;
    double amount = 0;
    float price = 0;
    mood state = mood::calm;
    toggle_variable on;
    std::vector<int> list = {7, 8};
    std::optional<std::string> note;

    RECORD_FIELDS(sample, zebra, amount, price, state, on, list, note)
};

TEST(tables, split_at_every_kind_of_line_break_and_outside_quotes_only) {
    // The input mixes \r\n, \n and a lone \r. The fourth cell has no heading and is dropped, a
    // line that is blank or has an empty first cell gives no row, and a short line gives just the
    // cells it has. Stray quotes around q go, a backslash goes, and [newline] becomes a line
    // break.
    const csv_table table = CSVReader::ReadText(
        "x,y,z\r\na,\"b,c\",d,extra\n\r\n,skipped\r\"\"q\"\",say \"hi\" now,C:\\dir[newline]2\nshort\n");
    EXPECT_EQ(table, (csv_table{{{"x", "a"}, {"y", "b,c"}, {"z", "d"}},
                                {{"x", "q"}, {"y", "say \"hi\" now"}, {"z", "C:dir\n2"}},
                                {{"x", "short"}}}));
    EXPECT_TRUE(CSVReader::ReadText("x,y").empty());
    EXPECT_TRUE(CSVReader::Read("no/such/table", true).empty());
}

TEST(tables, bear_a_very_long_line) {
    // Each comma is inside the quotes, so all 2,000,000 must come back as one cell.
    const std::string cell(2'000'000, ',');
    EXPECT_EQ(CSVReader::ReadText("x,y\n\"" + cell + "\",end").at(0).at("x").size(), cell.size());
}

TEST(cipher, agrees_with_the_openssl_command) {
    const support::temp_folder folder;
    // The characters take two, three and four bytes in UTF-8, and the last needs a surrogate pair
    // in UTF-16.
    const std::string text = "Énergie 電力 \U0001F680";
    // PBKDF2 yields 48 bytes, or 96 hex digits once the colons are removed: the first 64 are the
    // 32-byte key, the other 32 the 16-byte IV.
    const std::string script = fmt::format("set -e; s=$(openssl kdf -keylen 48 -kdfopt digest:SHA1 -kdfopt pass:{} "
                                           "-kdfopt hexsalt:{} -kdfopt iter:1000 PBKDF2 | tr -d ':\\n');"
                                           "iconv -f UTF-8 -t UTF-16LE {} | openssl enc -aes-256-cbc -K $(echo $s | "
                                           "cut -c1-64) -iv $(echo $s | cut -c65-96) -base64 -A >{}",
                                           build_settings::c_cipher_password, build_settings::c_cipher_salt_hex,
                                           folder.write("plain", text), folder.file("out"));
    ASSERT_EQ(std::system(script.c_str()), 0);
    const std::string theirs(strings::trim(folder.read("out")));
    EXPECT_EQ(encryption_helper::encrypt(text), theirs);
    EXPECT_EQ(encryption_helper::decrypt(theirs), text);
}

TEST(cipher, repairs_blanks_and_refuses_rubbish) {
    const std::string text(500, 'x');
    const std::string enciphered = encryption_helper::encrypt(text);
    // Without a plus sign in the text, the replacement below would test nothing.
    ASSERT_NE(enciphered.find('+'), std::string::npos);
    EXPECT_EQ(encryption_helper::decrypt(strings::replace_all(enciphered, "+", " ")), text);
    // Empty text is still padded to one 16-byte block, which is 24 characters in base64.
    EXPECT_EQ(encryption_helper::encrypt("").size(), 24u);
    // Forty characters decode to 30 bytes, which is not a whole number of blocks.
    for (const std::string& bad :
         {std::string("not base64!"), std::string("===="), std::string(), enciphered.substr(0, 40)})
        EXPECT_ANY_THROW(encryption_helper::decrypt(bad)) << bad;
}

TEST(compression, is_raw_deflate_and_refuses_a_cut_stream) {
    using namespace helpers::string_compression;
    // The literal does not come from compress, so a change of format shows here even if both
    // directions still agree with each other.
    EXPECT_EQ(decompress("y0jNyckHAA=="), "hello");
    const std::string text = std::string(100'000, 'a') + "é";
    EXPECT_EQ(decompress(compress(text)), text);
    EXPECT_ANY_THROW(decompress(compress(text).substr(0, 40)));
}

TEST(records, are_written_in_declared_order_and_come_back_exactly) {
    // The sum needs 17 digits to read back exactly, while the float must be written in its own
    // short form, 4.99.
    sample stored{.zebra = INT64_MIN, .amount = 0.1 + 0.2, .price = 4.99f, .state = sample::mood::wild, .list = {1}};
    stored.on.toggle();
    const std::string json = serializer::to_string_json(stored);
    EXPECT_EQ(json, R"({
  "zebra": -9223372036854775808,
  "amount": 0.30000000000000004,
  "price": 4.99,
  "state": 1,
  "on": {
    "data": true
  },
  "list": [
    1
  ],
  "note": null
})");
    EXPECT_EQ(serializer::to_string_json(serializer::from_string_json<sample>(json)), json);

    const std::string xml = serializer::to_string(stored, true);
    EXPECT_NE(xml.find("<state>wild</state><on><data>true</data></on><list><int>1</int></list>"), std::string::npos)
        << xml;
    EXPECT_EQ(serializer::to_string_json(serializer::from_string<sample>(xml)), json);
}

TEST(records, survive_numbers_that_are_not_finite) {
    const auto back =
        serializer::from_string_json<sample>(serializer::to_string_json(sample{.amount = NAN, .price = -INFINITY}));
    EXPECT_TRUE(std::isnan(back.amount));
    EXPECT_EQ(back.price, -INFINITY);
}

TEST(records, forgive_extra_members_and_trailing_commas_but_not_misfits) {
    // The note holds a comma before a closing bracket, which must survive the forgiving of
    // trailing commas outside strings.
    const auto read = serializer::from_string_json<sample>(R"({"extra": [1,], "note": "a,}\",]", })");
    EXPECT_EQ(read.note, "a,}\",]");
    EXPECT_EQ(read.list, (std::vector{7, 8}));
    // 3000000000 does not fit an int, and the run of open brackets must end in an error, not in an
    // exhausted stack.
    for (const std::string& bad :
         std::vector<std::string>{"", "null", "[]", "{", R"({"zebra": "x"})", R"({"zebra": 1.5})",
                                  R"({"list": [3000000000]})", R"({"on": true})", std::string(100'000, '[')})
        EXPECT_THROW(serializer::from_string_json<sample>(bad), format_error) << bad.substr(0, 30);
}

TEST(records, a_file_that_cannot_be_replaced_keeps_what_it_held) {
    const support::temp_folder folder;
    serializer::to_file_json(sample{.zebra = 1}, folder.file("a"), false, true);
    // The byte FF cannot occur in UTF-8, so this write fails after the file already holds a
    // record.
    EXPECT_ANY_THROW(serializer::detail::write_file(folder.file("a"), "\xFF is no text", true));
    EXPECT_EQ(serializer::from_file_json<sample>(folder.file("a"), true).zebra, 1);
}

} // namespace
} // namespace orvanta

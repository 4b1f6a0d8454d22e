/*
 * Checks the Base64, URL and MD5 text helpers, for the most part with tables of inputs and
 * expected results. The helpers are called as free functions, and no case builds on the result of
 * another, so a row can be added without touching its neighbours. Decoded bytes are turned into
 * strings first, which keeps zero bytes in the comparison and makes failures readable.
 */
#include <gtest/gtest.h>

#include "core/toolbox/text/TextCoding.h"

using namespace morvo::CodeUtility;

namespace {

std::string asText(const engine::Bytes& bytes) {
    return {bytes.begin(), bytes.end()};
}

TEST(TextCoding, Base64RoundTripsWithPadding) {
    // The row with a zero byte passes its length, because a string built from the bare literal
    // would end at the zero.
    const struct {
        std::string bytes, text;
    } cases[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foobar", "Zm9vYmFy"},
        {std::string("\0\xFF\xFE", 3), "AP/+"},
        {"德撲", "5b635pKy"},
    };
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(base64_encode(bytes), text) << text;
        EXPECT_EQ(asText(base64_decode(text)), bytes) << text;
    }
}

TEST(TextCoding, Base64DecodingStopsAtTheFirstForeignCharacter) {
    // Missing padding is accepted. Two characters left over carry 12 bits, enough for one byte, so
    // "Zm9vYg" gives "foob"; a single one carries 6 bits, too few, so "Zm9vY" gives "foo".
    const struct {
        std::string text, bytes;
    } cases[] = {
        {"Zm9v YmFy", "foo"}, {"Zm9vYg", "foob"},    {"Zm9vYmE", "fooba"}, {"Zm9vY", "foo"},
        {"Zg==Zm9v", "f"},    {"Zm9v\nYmFy", "foo"}, {"*Zm9v", ""},
    };
    for (const auto& [text, bytes] : cases) EXPECT_EQ(asText(base64_decode(text)), bytes) << text;
}

TEST(TextCoding, UrlEncodingEscapesOnlyBlanksAndHighBytes) {
    EXPECT_EQ(getURLEncodeString("a b"), "a%20b");
    EXPECT_EQ(getURLEncodeString("德"), "%E5%BE%B7");
    EXPECT_EQ(getURLEncodeString("a=1&b=/x+y%"), "a=1&b=/x+y%");
    EXPECT_EQ(getURLEncodeString(""), "");
}

TEST(TextCoding, UrlDecodingReadsFormEncoding) {
    // In "%E5%BEx" the two bytes begin a character of three, and the pair becomes a single U+FFFD
    // before the x is read.
    const struct {
        std::string text, decoded;
    } cases[] = {
        {"a+b", "a b"},
        {"a%20b", "a b"},
        {"%E5%BE%B7%e5%be%b7", "德德"},
        {"%F0%9F%98%80!", "😀!"},
        {"%2B%25", "+%"},
        {"plain", "plain"},
        {"", ""},
        // Bytes that make no character become U+FFFD, as the host's decoder reads them.
        {"%E5%BEx", "\xEF\xBF\xBDx"},
        {"%FF", "\xEF\xBF\xBD"},
        // Escapes cut short or not hexadecimal make the whole text undecodable.
        {"abc%", ""},
        {"abc%4", ""},
        {"%G0", ""},
        {"%-1", ""},
    };
    for (const auto& [text, decoded] : cases) EXPECT_EQ(getURLDecodedString(text), decoded) << text;
}

TEST(TextCoding, Md5IsLowerCaseHex) {
    EXPECT_EQ(getMD5StringByString(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(getMD5StringByString("The quick brown fox jumps over the lazy dog"), "9e107d9d372bb6826bd81d3542a419d6");
    EXPECT_EQ(getMD5StringByString(std::string("a\0b", 3)).size(), 32u);
    // A hash that stopped at the zero byte would equal that of "a", so the difference shows that
    // the whole length is hashed.
    EXPECT_NE(getMD5StringByString(std::string("a\0b", 3)), getMD5StringByString("a"));
}

}  // namespace

/*
 * Covers the helpers that replace, split, measure and format text, and the random floats drawn
 * from the engine's seeded generator. The text helpers are checked at their edges: empty input,
 * empty separators, characters of several bytes and buffers too small for the result. Formatting
 * comes in two forms, into a caller's buffer and into a new string, and both cut before a
 * character that would not fit whole.
 */
#include <array>

#include <gmock/gmock.h>

#include "core/toolbox/text/Chance.h"
#include "core/toolbox/text/TextTools.h"

using namespace morvo::CodeUtility;
using testing::ElementsAre;
using Pieces = std::vector<std::string>;

namespace {

TEST(TextTools, ReplacingNeverSearchesAReplacementAgain) {
    const struct {
        // In "aaa" each letter becomes two, giving six; searching the inserted text again would
        // find a new match without end. An empty search text leaves the input as it is.
        std::string text, from, to, result;
    } cases[] = {
        {"a@b@c", "@", "_at_", "a_at_b_at_c"},
        {"aaa", "a", "aa", "aaaaaa"},
        {"abab", "ab", "b", "bb"},
        {"xx", "x", "", ""},
        {"text", "", "y", "text"},
        {"", "a", "b", ""},
        {"你好你", "你", "您", "您好您"},
    };
    // The row is copied, not bound by reference, because replaceString edits its first argument in
    // place.
    for (auto [text, from, to, result] : cases) {
        replaceString(text, from, to);
        EXPECT_EQ(text, result) << from << " -> " << to;
    }
}

TEST(TextTools, SplittingKeepsEmptyPieces) {
    EXPECT_THAT(splitString("", ','), ElementsAre(""));
    EXPECT_THAT(splitString("a,", ','), ElementsAre("a", ""));
    EXPECT_THAT(splitString("a,b", ','), ElementsAre("a", "b"));
    EXPECT_THAT(splitString(",,", ','), ElementsAre("", "", ""));
    EXPECT_THAT(splitString("1 2  3", ' '), ElementsAre("1", "2", "", "3"));

    EXPECT_THAT(splitStringByString("a::b::", "::"), ElementsAre("a", "b", ""));
    EXPECT_THAT(splitStringByString("a:b", "::"), ElementsAre("a:b"));
    // The search goes on behind the separator it found, so three colons hold one separator and a
    // colon left over.
    EXPECT_THAT(splitStringByString(":::", "::"), ElementsAre("", ":"));
    EXPECT_THAT(splitStringByString("a,b", ""), ElementsAre("a,b"));
    EXPECT_THAT(splitStringByString("", "|"), ElementsAre(""));
}

TEST(TextTools, LengthCountsCharactersNotBytes) {
    EXPECT_EQ(getUTF8StringLength(""), 0u);
    EXPECT_EQ(getUTF8StringLength("abc"), 3u);
    EXPECT_EQ(getUTF8StringLength("德撲幣"), 3u);
    // The middle character takes four bytes, so six bytes count as three characters.
    EXPECT_EQ(getUTF8StringLength("a😀b"), 3u);
}

TEST(TextTools, FormattingIntoABufferStaysInsideIt) {
    std::array<char, 8> buffer{};
    // Filling with a visible character makes sure that the terminator checked below was written by
    // the call and not left over from the zeroed array.
    buffer.fill('#');
    setStringWithFormat(buffer, "{}-{}", 12, "ab");
    EXPECT_STREQ(buffer.data(), "12-ab");

    // Eight bytes hold seven characters and the terminator.
    setStringWithFormat(buffer, "{}", "0123456789");
    EXPECT_STREQ(buffer.data(), "0123456");

    // "德撲幣" is 9 bytes: the third character does not fit whole in 7, so only two remain.
    setStringWithFormat(buffer, "{}", "德撲幣");
    EXPECT_STREQ(buffer.data(), "德撲");

    char tiny[1] = {'#'};
    setStringWithFormat(tiny, "{}", 42);
    EXPECT_EQ(tiny[0], '\0');
    // With no room even for a terminator the call has nothing to write; the test is that it
    // returns.
    setStringWithFormat(std::span<char>(), "{}", 42);
}

TEST(TextTools, FormattedTextsAreCutAtTheLimitBeforeAWholeCharacter) {
    EXPECT_EQ(stringWithFormat("{}shop/{}/{}.png", "/data/", "gift", 7), "/data/shop/gift/7.png");
    // A text exactly as long as the limit is kept whole, while the longer one on the next line is
    // cut down to it.
    EXPECT_EQ(stringWithFormat("{}", std::string(kFormattedTextLimit, 'x')).size(), kFormattedTextLimit);
    EXPECT_EQ(stringWithFormat("{}", std::string(5000, 'x')).size(), kFormattedTextLimit);

    // 1022 bytes, then a character of three that would end past the limit.
    const std::string text = stringWithFormat("{}德", std::string(kFormattedTextLimit - 1, 'x'));
    EXPECT_EQ(text, std::string(kFormattedTextLimit - 1, 'x'));
}

TEST(TextTools, RandomFloatsRepeatUnderTheSameSeedAndStayInRange) {
    engine::seedRandom(7);
    std::vector<float> first;
    first.reserve(100);
    for (int i = 0; i < 100; ++i) first.push_back(randomFloat(-2, 3));
    // Seeding again restarts the sequence, so the loop has to draw in the same order with no other
    // draw in between. The range includes -2 and excludes 3.
    engine::seedRandom(7);
    for (float value : first) {
        EXPECT_EQ(randomFloat(-2, 3), value);
        EXPECT_GE(value, -2);
        EXPECT_LT(value, 3);
    }
}

}  // namespace

/*
 * Checks the helpers that clean server values before the table uses them: seat tokens, playing
 * lists, payouts, showdown hands and snapshots. Each case feeds raw text or JSON in and compares
 * what is left, so no engine or scene is started. The common rule is that seats run from 0 to 8.
 * Bad entries are dropped singly where the rest still makes sense, while input that is unusable as
 * a whole gives nullopt or comes back unchanged.
 */
#include <json/json.h>

#include "core/toolbox/text/CommandLine.h"
#include "core/toolbox/text/JsonValues.h"
#include "table/scene/TableValues.h"

using namespace morvo;
using testing::Optional;

namespace {

// Splits at each single blank, so two blanks in a row give an empty token between them. An empty
// value still gives one empty token, which is why the "" row below tests an empty token and not a
// missing one.
std::vector<std::string> tokens(std::string_view value) {
    std::vector<std::string> split;
    std::size_t start = 0;
    for (std::size_t blank; (blank = value.find(' ', start)) != std::string_view::npos; start = blank + 1) {
        split.emplace_back(value.substr(start, blank - start));
    }
    split.emplace_back(value.substr(start));
    return split;
}

TEST(TableValuesTest, ASeatTokenMustNameOneOfTheNineSeats) {
    struct Row {
        std::string_view value;
        std::optional<int> seat;
    };
    // Leading digits are enough, so "8abc" reads as 8, and an empty token reads as 0. A number too
    // large for an int is refused instead of wrapping round into a real seat.
    for (const Row& row : {Row{"3 500", 3}, Row{"0", 0}, Row{"8abc 1", 8}, Row{"9 500", std::nullopt},
                           Row{"-1 500", std::nullopt}, Row{"99999999999 1", std::nullopt}, Row{"", 0}}) {
        EXPECT_EQ(tablevalues::seatToken(tokens(row.value)), row.seat) << row.value;
    }
    EXPECT_EQ(tablevalues::seatToken(tokens("3"), 1), std::nullopt) << "a missing token";
}

TEST(TableValuesTest, TheSeatsOfAHandKeepOnlyRealSeats) {
    EXPECT_THAT(tablevalues::playingSeats("[0,3,7]"), Optional(std::string("[0,3,7]")));
    // A seat written as a string counts as a seat and keeps its quotes in the result; only 9, -1
    // and 200000 fall out.
    EXPECT_THAT(tablevalues::playingSeats("[0,9,-1,\"4\",200000,8]"), Optional(std::string("[0,\"4\",8]")));
    EXPECT_THAT(tablevalues::playingSeats("[]"), Optional(std::string("[]")));
    for (std::string_view broken : {"", "3", "{\"a\":1}", "[1,2", "null"}) {
        EXPECT_EQ(tablevalues::playingSeats(broken), std::nullopt) << broken;
    }
}

TEST(TableValuesTest, APayoutOfAPotTheTableHasNotGotIsSkippedAndWinnersAtNoSeatAreLeftOut) {
    const std::optional<std::string> paid = tablevalues::showdownPayout(
        R"({"poolIndex":1,"winList":[{"pos":2,"chip":10},{"pos":9,"chip":5},{"pos":-1,"cardlist":"1112131415"}]})");
    ASSERT_TRUE(paid);
    const Json::Value payout = *CodeUtility::parseJson(*paid);
    ASSERT_EQ(payout["winList"].size(), 2u);
    EXPECT_EQ(payout["winList"][0]["pos"], 2);
    EXPECT_EQ(payout["winList"][1]["pos"], -1) << "no particular seat still lights the cards";
    EXPECT_EQ(payout["poolIndex"], 1);

    EXPECT_EQ(tablevalues::showdownPayout(R"({"poolIndex":9,"winList":[]})"), std::nullopt);
    EXPECT_TRUE(tablevalues::showdownPayout(R"({"winList":[]})")) << "no index pays no particular pot";
    EXPECT_EQ(tablevalues::showdownPayout("[1]"), std::nullopt);

    // The value needs four tokens and a first token that passes: 4 does, 14 does not, and three
    // tokens are too few.
    EXPECT_TRUE(tablevalues::isNoShowdownPayout(tokens("4 1200 0 3000")));
    EXPECT_FALSE(tablevalues::isNoShowdownPayout(tokens("14 1200 0 3000")));
    EXPECT_FALSE(tablevalues::isNoShowdownPayout(tokens("4 1200 0")));
}

TEST(TableValuesTest, TheShowdownHandsKeepTheirSeatsAndAnyOtherTextStays) {
    const Json::Value hands = *CodeUtility::parseJson(
        tablevalues::preShowdownHands(R"({"winList":[{"pos":1},{"pos":12}],"lossList":[{"pos":-4},{"pos":8},"x"]})"));
    ASSERT_EQ(hands["winList"].size(), 1u);
    ASSERT_EQ(hands["lossList"].size(), 1u);
    EXPECT_EQ(hands["lossList"][0]["pos"], 8);
    EXPECT_EQ(tablevalues::preShowdownHands("not json"), "not json");
}

TEST(TableValuesTest, ASnapshotKeepsToNineSeatsAndPots) {
    // The lists are cut, never padded: eleven pots become nine, while three spent amounts stay
    // three.
    Json::Value snapshot = *CodeUtility::parseJson(
        R"({"playing":[1,4,11,-2],"pot":[1,2,3,4,5,6,7,8,9,10,11],"spent":[0,0,5],"dealer":3})");
    tablevalues::keepSnapshotToTable(snapshot);
    EXPECT_EQ(CodeUtility::jsonText(snapshot["playing"]), "[1,4]");
    EXPECT_EQ(snapshot["pot"].size(), 9u);
    EXPECT_EQ(snapshot["spent"].size(), 3u);
    Json::Value notAnObject = Json::Value(Json::arrayValue);
    tablevalues::keepSnapshotToTable(notAnObject);
    EXPECT_TRUE(notAnObject.empty());
}

}  // namespace

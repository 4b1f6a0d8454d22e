/*
 * Checks the functions that turn message text into cards and results and that format the bet
 * display and amounts. They work on plain strings, so no page, stage or clock is needed.
 */
#include <gmock/gmock.h>

#include "casino/blackjack/BlackJackMessages.h"

using namespace morvo;
using namespace morvo::blackjack;

namespace {

// The same code can occur twice in a hand, and the newest card is the last of them: "2K" stands at
// 0 and 2, so its position is 2. Totals may come as strings or as numbers.
TEST(BlackJackMessagesTest, ACardTakesTheLastPlaceOfItsCodeAndItsTotals) {
    const std::optional<DealtCard> card = readCard(R"(["2K",["2K","11","2K"],["7","17"]])");
    ASSERT_TRUE(card);
    EXPECT_EQ(card->code, "2K");
    EXPECT_EQ(card->position, 2);
    EXPECT_EQ(card->point1, 7);
    EXPECT_EQ(card->point2, 17);
    EXPECT_FALSE(card->reveal);
    EXPECT_TRUE(readCard(R"(["29",["1K","29"],[19],"1"])")->reveal);
    EXPECT_EQ(readCard(R"(["29",["1K","29"],[19],"1"])")->point2, 0) << "a missing total is 0";
    EXPECT_TRUE(isFaceDownCard("[]"));
    EXPECT_FALSE(isFaceDownCard(R"(["29"])"));
}

// The amount in the text is dropped for a loss and for a push: "push 10000" gives 0 and sets
// `isPush`.
TEST(BlackJackMessagesTest, ResultWordsNameTheirResultAndOnlyWinsShowMoney) {
    struct Case {
        std::string_view value;
        BJResultType type;
        Money money;
        bool isPush;
    };
    for (const Case& c : std::vector<Case>{{"lose 500", BJResultType::Lose, 0, false},
                                           {"bust 500", BJResultType::Lose, 0, false},
                                           {"push 10000", BJResultType::Push, 0, true},
                                           {"win 20000", BJResultType::Win, 20'000, false},
                                           {"blackjack 25000", BJResultType::BlackJack, 25'000, false},
                                           {"5dragon 40000", BJResultType::FiveDragon, 40'000, false},
                                           {"777 110000", BJResultType::TripleSeven, 110'000, false},
                                           {"flush_straight 160000", BJResultType::FlushStraight, 160'000, false}}) {
        const std::optional<HandResult> result = readResult(c.value);
        ASSERT_TRUE(result) << c.value;
        EXPECT_EQ(result->type, c.type) << c.value;
        EXPECT_EQ(result->money, c.money) << c.value;
        EXPECT_EQ(result->isPush, c.isPush) << c.value;
    }
    // An amount is required, and the words are matched with their case, so "Win 100" is no result.
    for (const std::string_view bad : {"", "win", "jackpot 100", "Win 100"}) EXPECT_FALSE(readResult(bad)) << bad;
}

TEST(BlackJackMessagesTest, TheBetDisplayAndTheAmountGlyphs) {
    EXPECT_EQ(ledDigits("500000"), "0000500000");
    EXPECT_EQ(ledDigits(""), "0000000000");
    // A number too long for the display keeps its first ten digits and loses the last two.
    EXPECT_EQ(ledDigits("123456789012"), "1234567890");
    EXPECT_EQ(moneyGlyphsWidth("1,234,567"), 242);
}

}  // namespace

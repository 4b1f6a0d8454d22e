/*
 * Checks the pure functions that turn card codes into bonus categories, hand names, voice files
 * and win texts. A card is a two-character code, suit digit and then rank, with 1 for the ace and
 * T for the ten; five cards are these codes joined into one string. Most tests are tables of input
 * and expected result, and they include codes that are short, empty or out of range, which must
 * give a reduced answer rather than fail.
 */
#include <gmock/gmock.h>

#include "casino/bonus/BonusHands.h"

using namespace morvo;

namespace {

TEST(BonusHands, HoleCardsEarnTheBestCategoryThatHoldsInEitherOrder) {
    struct Row {
        const char* first{};
        const char* second{};
        std::optional<BonusHandCategory> category;
    };
    // Where the lines fall: a pair of queens is high while a pair of tens is low, and an ace needs
    // at least a jack beside it, so ace and ten earn nothing even in one suit. Unreadable codes
    // give no category.
    for (const Row& row : {
             Row{"1K", "11", BonusHandCategory::AceKingSuited},
             Row{"2K", "11", BonusHandCategory::AceKingOffsuit},
             Row{"31", "41", BonusHandCategory::PairOfAces},
             Row{"1J", "11", BonusHandCategory::AceQueenJackSuited},
             Row{"11", "1Q", BonusHandCategory::AceQueenJackSuited},
             Row{"3J", "11", BonusHandCategory::AceQueenJackOffsuit},
             Row{"2Q", "4Q", BonusHandCategory::HighPair},
             Row{"27", "47", BonusHandCategory::LowPair},
             Row{"2T", "3T", BonusHandCategory::LowPair},
             Row{"2K", "3Q", std::nullopt},
             Row{"1T", "11", std::nullopt},
             Row{"-1", "11", std::nullopt},
             Row{"", "", std::nullopt},
         }) {
        EXPECT_EQ(bonusCategoryOf(row.first, row.second), row.category) << row.first << " " << row.second;
    }
    // The category's numeric value is the index into the odds, so the enum and the table must keep
    // the same order.
    EXPECT_EQ(kBonusOdds[static_cast<std::size_t>(BonusHandCategory::AceKingSuited)], 25);
}

TEST(BonusHands, HandNamesTellTheirRanksAndARoyalFlushHasItsOwnName) {
    struct Row {
        int type;
        const char* five;
        bool won;
        const char* text;
        const char* voice;
    };
    // Which ranks are named depends on the type: a pair takes the first card, two pairs one card
    // from each, a straight its first and last, a high card the last. So 1K2K3T4T19 reads K and
    // 10. Types outside the known ones, such as 10 and -1, give empty brackets and no voice. The
    // voice depends on the type alone, so a lost hand gets the same file.
    for (const Row& row : {
             Row{1, "1121T9T83T", true, "一對(A)獲勝", "onePairWin.mp3"},
             Row{0, "1K2Q3941T2", false, "高牌(2)", "highCardWin.mp3"},
             Row{2, "1K2K3T4T19", true, "兩對(K,10)獲勝", "twoPairWin.mp3"},
             Row{4, "1T2J3Q4K11", false, "順子(10~A)", "straightWin.mp3"},
             Row{8, "292T2J2Q2K", true, "同花順(9~K)獲勝", "straightFlushWin.mp3"},
             Row{9, "111K1Q1J1T", true, "同花大順(A~10)獲勝", "royalFlushWin.mp3"},
             Row{10, "1121T9T83T", true, "()獲勝", ""},
             Row{-1, "", false, "()", ""},
             // A short or missing five names the hand without the ranks it lacks.
             Row{4, "1T2J", false, "順子(10~)", "straightWin.mp3"},
             Row{3, "", true, "三條()獲勝", "threeKindWin.mp3"},
         }) {
        EXPECT_EQ(handText(row.type, row.five, row.won), row.text) << row.type << " " << row.five;
        EXPECT_EQ(handVoice(row.type), row.voice) << row.type;
    }
}

TEST(BonusHands, BonusWordsPutTheAceFirstAndNameTheCategory) {
    EXPECT_EQ(bonusWinText("1K", "11", 25, 1), "AK同花25X");
    EXPECT_EQ(bonusWinText("11", "1K", 25, 1), "AK同花25X");
    EXPECT_EQ(bonusWinText("2T", "4T", 3, 6), "1010一對3X");
    EXPECT_EQ(bonusWinText("3Q", "21", 5, 5), "AQ非同花5X");
    // A category number with no name, 9 here, leaves out the word but keeps ranks and odds. In the
    // next row it is the ranks that can't be read and are left out.
    EXPECT_EQ(bonusWinText("2K", "3Q", 7, 9), "KQ7X");
    EXPECT_EQ(bonusWinText("", "-", 30, 0), "一對30X");
}

TEST(BonusHands, AFiveSplitsIntoItsCodesAndAShortOneLeavesTheRestEmpty) {
    EXPECT_THAT(splitFive("1K1Q1J1T11"), testing::ElementsAre("1K", "1Q", "1J", "1T", "11"));
    // A half code at the end is kept as the single character it is, and the result still has five
    // places.
    EXPECT_THAT(splitFive("1K1Q1"), testing::ElementsAre("1K", "1Q", "1", "", ""));
}

}  // namespace

#include <gmock/gmock.h>

#include "desktop/server/BonusRules.h"

namespace {

using namespace desktop::server;

struct HoleCase {
    const char* first;
    const char* second;
    int odds;
};

TEST(BonusRulesTest, HoleCardsEarnTheOddsOfTheFirstBonusHandTheyMake) {
    // Suit digit, then rank: "11" is the ace of the first suit.
    const std::vector<HoleCase> cases{
        {"31", "41", 30},  // a pair of aces
        {"1K", "11", 25},  // ace and king of one suit, in either order
        {"11", "1K", 25}, {"1Q", "11", 20}, {"1J", "11", 20}, {"2K", "11", 15},  // ace and king of two suits
        {"2K", "3K", 10}, {"4J", "1J", 10}, {"3Q", "11", 5},  {"3J", "11", 5},  {"27", "47", 3},
        {"1T", "2T", 3},  {"12", "22", 3},  {"2K", "3Q", 0},  {"1T", "11", 0},  {"19", "1K", 0},
    };
    for (const HoleCase& hole : cases) {
        EXPECT_EQ(bonusOddsOf(cardOfCode(hole.first), cardOfCode(hole.second)), hole.odds)
            << hole.first << " " << hole.second;
    }
}

TEST(BonusRulesTest, BetsStayWithinWhatTheCoinsCover) {
    EXPECT_EQ(largestAnte(95'000), 31'666);
    EXPECT_EQ(largestAnte(300'000'000), kBonusHighestBet);
    EXPECT_EQ(largestAnte(-5), 0);
    // The bonus bet is what the ante and the flop bet leave, and none below the lowest bet.
    EXPECT_EQ(largestBonus(100'000, 10'000), 70'000);
    EXPECT_EQ(largestBonus(95'000, 30'000), 0);
    EXPECT_EQ(largestBonus(30'000, 10'000), 0);
    EXPECT_EQ(largestBonus(900'000'000, 10'000), kBonusHighestBet);
}

HandValue handOf(std::initializer_list<const char*> codes) {
    std::vector<Card> cards;
    for (const char* code : codes) cards.push_back(cardOfCode(code));
    return bestHand(cards);
}

struct PayCase {
    const char* name;
    HandValue player;
    HandValue dealer;
    BonusStakes stakes;
    int odds;
    int result;
    std::int64_t ante;
    std::int64_t bonus;
};

TEST(BonusRulesTest, ThePayTableOfAHandPlayedToTheShowdown) {
    const HandValue pairOfKings = handOf({"1K", "2K", "33", "47", "19", "2T", "44"});
    const HandValue pairOfQueens = handOf({"1Q", "2Q", "33", "47", "19", "2T", "44"});
    const HandValue straight = handOf({"15", "26", "37", "48", "19", "2T", "44"});
    const HandValue flush = handOf({"12", "15", "17", "19", "1J", "2T", "44"});
    const BonusStakes everyStreet{.ante = 10'000, .bonus = 10'000, .flop = 20'000, .turn = 10'000, .river = 10'000};
    const BonusStakes checkedLater{.ante = 10'000, .flop = 20'000};
    const std::vector<PayCase> cases{
        // A win below a straight pays the street bets even money and gives the ante back.
        {"win with a pair", pairOfKings, pairOfQueens, everyStreet, 0, 1, 10'000 + 2 * 40'000, 0},
        // A straight or better pays the ante as well: 20,000 + 40,000 + 20,000 + 20,000.
        {"win with a straight", straight, pairOfKings, everyStreet, 0, 1, 100'000, 0},
        {"win with a flush after checks", flush, straight, checkedLater, 0, 1, 20'000 + 40'000, 0},
        {"tie gives every bet back", pairOfKings, pairOfKings, everyStreet, 0, 0, 50'000, 0},
        {"loss keeps them", pairOfQueens, straight, everyStreet, 0, -1, 0, 0},
        // The bonus bet pays its odds on the hole cards alone, stake included, whoever wins.
        {"loss with a paying bonus", pairOfQueens, straight, everyStreet, 10, -1, 0, 110'000},
        {"win with a paying bonus", straight, pairOfQueens, everyStreet, 30, 1, 100'000, 310'000},
        {"passed bonus pays nothing", straight, pairOfQueens, checkedLater, 30, 1, 60'000, 0},
    };
    for (const PayCase& c : cases) {
        const BonusPayout payout = settle(c.stakes, c.player, c.dealer, c.odds);
        EXPECT_EQ(payout.result, c.result) << c.name;
        EXPECT_EQ(payout.ante, c.ante) << c.name;
        EXPECT_EQ(payout.bonus, c.bonus) << c.name;
        EXPECT_EQ(payout.odds, c.odds) << c.name;
    }
}

}  // namespace

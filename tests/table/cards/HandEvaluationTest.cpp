/*
 * Checks the hand evaluator from three sides: chosen hands with their category and lit cards, the
 * integer form of card codes, and a count over all five-card hands. The chosen hands are written
 * as text, two characters to a card. `litCodes` turns the evaluator's slots back into such text
 * and `sortedCodes` orders the expected cards alike, so that the comparison ignores order.
 */
#include <algorithm>
#include <array>
#include <bit>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "table/cards/HandEvaluation.h"

using namespace morvo;

namespace {

/// Codes of every lit card, sorted, so that a row can list them in any order.
std::string litCodes(std::string_view ownCards, std::string_view board, const OwnHand& hand) {
    std::array<std::string, KnownCards::SlotCount> bySlot;
    // The start is held to the board's length because `substr` throws when it begins past the end.
    // For the flop "1K2K35" the turn and river both start at 6 and come out empty.
    for (int i = 0; i < 5; ++i)
        bySlot[KnownCards::Flop1 + i] = std::string(board.substr(std::min(board.size(), 2UL * i), 2));
    bySlot[KnownCards::OwnLeft] = std::string(ownCards.substr(0, 2));
    bySlot[KnownCards::OwnRight] = std::string(ownCards.substr(std::min(ownCards.size(), 2UL), 2));
    std::vector<std::string> lit;
    for (int slot = 0; slot < KnownCards::SlotCount; ++slot)
        if (hand.isLit(static_cast<KnownCards::Slot>(slot))) lit.push_back(bySlot[slot]);
    // Every code has two characters, so the sorted codes can be joined without a separator and
    // still compare card by card.
    std::sort(lit.begin(), lit.end());
    std::string codes;
    for (const std::string& code : lit) codes += code;
    return codes;
}

std::string sortedCodes(std::string_view codes) {
    std::vector<std::string> cards;
    // Adding to `at` instead of subtracting from the size keeps empty text from wrapping the
    // unsigned size around. A last character without a partner is dropped.
    for (std::size_t at = 0; at + 1 < codes.size(); at += 2) cards.emplace_back(codes.substr(at, 2));
    std::sort(cards.begin(), cards.end());
    std::string sorted;
    for (const std::string& card : cards) sorted += card;
    return sorted;
}

struct Row {
    const char* what;
    const char* own;
    // An unseen card ahead of a seen one is held open by "-1", since a card's slot follows from
    // its offset. In "-1-1-1-131" the ace starts at character 8, which is the river.
    const char* board;  // flop, turn, river
    HandCategory category;
    // Only the cards that form the category, in any order and without kickers: a pair lights two,
    // four of a kind four, a high card none. When more cards fit than are needed, the earlier
    // slots win: kings full of fives lights 15 and 25 but not 35.
    const char* lit;
};

// Suit digit then rank: '1' ace, 'T' ten ... 'K' king.
const Row kRows[] = {
    {"own aces before the flop", "1121", "", HandCategory::OnePair, "1121"},
    {"seven-two before the flop", "1732", "", HandCategory::HighCard, ""},
    {"a pair on the board lights only the board", "1732", "1K2K35", HandCategory::OnePair, "1K2K"},
    {"without own cards there is no hand", "-1-1", "1121311K2K", HandCategory::HighCard, ""},
    {"a card code that names no card is left out", "1X11", "2131", HandCategory::HighCard, ""},
    {"three pairs take the two highest", "1222", "19291J2J37", HandCategory::TwoPair, "19291J2J"},
    {"aces with kings over queens", "1121", "1K2K1Q2Q37", HandCategory::TwoPair, "11211K2K"},
    {"three of a kind", "1727", "371K22", HandCategory::ThreeKind, "172737"},
    {"the wheel counts the ace low", "1122", "33441539", HandCategory::Straight, "1122334415"},
    {"four to the king with an ace", "1T2J", "3Q4K2132", HandCategory::Straight, "1T2J3Q4K21"},
    {"six in a row, ace above the king", "291T", "3J4Q1K21", HandCategory::Straight, "1T3J4Q1K21"},
    {"a rank held twice lights its first card by slot", "2935", "191T2J3Q4K", HandCategory::Straight, "191T2J3Q4K"},
    {"six suited cards light the five highest, ace highest", "1113", "1517191J2K", HandCategory::Flush,
     "11151719"
     "1J"},
    {"straight flush, the five highest of six", "1516", "17181T192K", HandCategory::StraightFlush, "1617181T19"},
    {"steel wheel", "1112", "1314152K3K", HandCategory::StraightFlush, "1112131415"},
    {"royal flush leaves the nine dark", "191T", "1J1Q1K1132", HandCategory::RoyalFlush, "1T1J1Q1K11"},
    {"three aces and two kings", "1121", "311K2K4537", HandCategory::FullHouse, "1121311K2K"},
    {"triple with two pairs takes the higher pair", "1525", "351Q2Q1929", HandCategory::FullHouse, "1525351Q2Q"},
    {"two triples: kings full of fives", "1K2K", "3K15253547", HandCategory::FullHouse, "1K2K3K1525"},
    {"two triples, the lower one first in hand", "1525", "351K2K3K47", HandCategory::FullHouse, "1K2K3K1525"},
    {"two triples: aces full of kings", "1121", "311K2K3K47", HandCategory::FullHouse, "1121311K2K"},
    {"four of a kind beats the full house beside it", "1828", "38481K2K3K", HandCategory::FourKind, "18283848"},
    // A river that came without the turn counts toward ranks, but no straight or flush runs through it.
    {"a river without flop or turn makes the triple", "1121", "-1-1-1-131", HandCategory::ThreeKind, "112131"},
    {"a river without the turn fills the house", "1121", "3K2K47-131", HandCategory::FullHouse, "1121313K2K"},
    {"a river without the turn ends no straight", "1T2J", "3Q4K25-121", HandCategory::HighCard, ""},
    {"a river without the turn ends no flush", "1112", "13192K-11Q", HandCategory::HighCard, ""},
    {"a straight without the unseen river", "1T2J", "3Q4K21-13T", HandCategory::Straight, "1T2J3Q4K21"},
};

TEST(HandEvaluation, CategoriesAndLitCards) {
    for (const Row& row : kRows) {
        // Names the row in a failure, as all rows share the same checks.
        SCOPED_TRACE(row.what);
        const OwnHand hand = evaluateOwnHand(row.own, row.board);
        EXPECT_EQ(hand.category, row.category);
        EXPECT_EQ(litCodes(row.own, row.board, hand), sortedCodes(row.lit));
        // `litSlots` has one bit per lit slot, so its set bits must add up to `cardCount`: 2 for a
        // pair, 5 for a full house.
        EXPECT_EQ(hand.cardCount, std::popcount(hand.litSlots));
    }
}

TEST(HandEvaluation, FourSuitedCardsMakeNoFlush) {
    // Four suited cards wait for a fifth.
    EXPECT_EQ(evaluateOwnHand("1112", "13192K").category, HandCategory::HighCard);
    // The turn, 1Q, is the fifth card of suit 1 after 11, 12, 13 and 19.
    EXPECT_EQ(evaluateOwnHand("1112", "13192K1Q").category, HandCategory::Flush);
}

TEST(CardCode, IntegerForm) {
    // These values fit the formula that builds the deck below, suit * kSuitStep + rank, with a
    // step of -20, the ace at 101 and the king at 113: 110 - 20 = 90, 113 - 80 = 33 and 101 - 40 =
    // 61. A higher suit digit thus gives a smaller number.
    EXPECT_EQ(cardValue("1T"), 90);
    EXPECT_EQ(cardValue("4K"), 33);
    EXPECT_EQ(cardValue("21"), 61);
    EXPECT_EQ(cardValue("-1"), kNoCard);
    EXPECT_EQ(cardValue("1"), kNoCard);
    // A code of the right length with an unknown suit or rank need not equal kNoCard; it only has
    // to fail `isCard`.
    EXPECT_FALSE(isCard(cardValue("5K")));
    EXPECT_FALSE(isCard(cardValue("1X")));
}

/// Every hand of five cards from the 52, counted by category.
TEST(HandEvaluation, EveryFiveCardHandIsCountedRight) {
    // Four suits of thirteen consecutive ranks fill the 52 places exactly.
    std::array<CardValue, 52> deck{};
    for (int suit = 1, at = 0; suit <= 4; ++suit)
        for (int rank = kAce; rank <= kKing; ++rank) deck[at++] = suit * kSuitStep + rank;

    std::array<long, 10> counts{};
    // Shared by all the loops, each of which writes one slot. The turn and river are never written
    // and keep their defaults, so five cards are evaluated.
    KnownCards known;
    for (int a = 0; a < 52; ++a) {
        known.slots[KnownCards::OwnLeft] = deck[a];
        // Each loop starts one past the card outside it, so every set of five comes up once,
        // whatever its order: 2,598,960 hands.
        for (int b = a + 1; b < 52; ++b) {
            known.slots[KnownCards::OwnRight] = deck[b];
            for (int c = b + 1; c < 52; ++c) {
                known.slots[KnownCards::Flop1] = deck[c];
                for (int d = c + 1; d < 52; ++d) {
                    known.slots[KnownCards::Flop2] = deck[d];
                    for (int e = d + 1; e < 52; ++e) {
                        known.slots[KnownCards::Flop3] = deck[e];
                        // The category serves as the index, so its values must run from 0 to 9 in
                        // the order of the expected counts, high card first.
                        ++counts[static_cast<int>(evaluateOwnHand(known).category)];
                    }
                }
            }
        }
    }
    // The counts add up to 2,598,960 and each hand is counted under its best category only. The 40
    // straight flushes are split into 36 and the 4 royal ones, and are left out of the 10,200
    // straights and 5,108 flushes.
    const std::array<long, 10> expected{1'302'540, 1'098'240, 123'552, 54'912, 10'200, 5'108, 3'744, 624, 36, 4};
    EXPECT_EQ(counts, expected);
}

}  // namespace

#include <sstream>

#include <gmock/gmock.h>

#include "desktop/server/PokerHand.h"
#include "desktop/server/PokerOpponent.h"
#include "desktop/server/PokerTableValues.h"

namespace {

using namespace desktop::server;
using ::testing::ElementsAreArray;

std::vector<Card> cardsOf(std::string_view codes) {
    std::vector<Card> cards;
    std::istringstream in{std::string(codes)};
    std::string code;
    while (in >> code) cards.push_back(cardOfCode(code));
    return cards;
}

/// A deck that deals the given hole cards, listed in turn order from the button's left, and then the board.
std::vector<Card> stackedDeck(const std::vector<std::string_view>& holes, std::string_view board) {
    std::vector<Card> deck;
    for (std::size_t round = 0; round < 2; ++round) {
        for (const std::string_view hole : holes) deck.push_back(cardsOf(hole)[round]);
    }
    for (const Card card : cardsOf(board)) deck.push_back(card);
    return deck;
}

std::vector<std::int64_t> stacksOf(const PokerHand& hand) {
    std::vector<std::int64_t> stacks;
    for (const HandSeat& seat : hand.seats()) stacks.push_back(seat.stack);
    return stacks;
}

void runOut(PokerHand& hand) {
    while (hand.street() != Street::Showdown) {
        ASSERT_TRUE(hand.roundOver()) << "someone still has to act";
        hand.nextStreet();
    }
}

TEST(PokerCards, CodesAreTheGamesTwoCharacters) {
    EXPECT_EQ(cardCode({10, 0}), "1T");
    EXPECT_EQ(cardCode({13, 3}), "4K");
    EXPECT_EQ(cardCode({kAce, 1}), "21");
    EXPECT_EQ(cardOfCode("21"), (Card{kAce, 1}));
    EXPECT_EQ(cardOfCode("5X").rank, 0);
    EXPECT_EQ(cardCode({}), "-1");
}

struct Ranking {
    std::string_view better;
    std::string_view worse;
    bool tie = false;
};

TEST(PokerCards, RanksHandsByCategoryThenByKickers) {
    const Ranking rankings[] = {
        {"1T 1J 1Q 1K 11 22 33", "19 1T 1J 1Q 1K 22 33"},        // royal flush over a king-high straight flush
        {"13 14 15 16 17 2K 3K", "11 12 13 14 15 2K 3K"},        // a seven-high straight flush over the five-high
        {"19 29 39 49 12 23 34", "18 28 38 48 1K 2Q 3J"},        // four nines over four eights
        {"19 29 39 49 1K 23 34", "19 29 39 49 1Q 2J 3T"},        // the fifth card breaks a tie of quads
        {"17 27 37 42 12 3K 4Q", "12 13 15 17 19 2K 3Q"},        // full house over flush
        {"12 13 15 17 19 2K 3Q", "16 27 38 49 1T 2K 3Q"},        // flush over straight
        {"22 33 44 15 16 2K 3J", "11 22 33 44 15 2K 3J"},        // six-high straight over the wheel
        {"11 22 33 44 15 2K 3J", "1K 2K 3K 47 12 23 39"},        // the wheel over three kings
        {"11 21 3K 4K 17 28 39", "11 21 3Q 4Q 17 28 39"},        // aces up on kings over aces up on queens
        {"11 21 3K 47 18 29 3T", "11 21 3Q 47 18 29 3T"},        // a pair of aces with a king kicker over a queen
        {"11 2K 37 48 19 2T 33", "11 2K 37 48 19 2T 32", true},  // the two cards left over do not count
    };
    for (const Ranking& ranking : rankings) {
        const HandValue better = bestHand(cardsOf(ranking.better));
        const HandValue worse = bestHand(cardsOf(ranking.worse));
        if (ranking.tie) {
            EXPECT_EQ(better, worse) << ranking.better;
        } else {
            EXPECT_GT(better, worse) << ranking.better << " against " << ranking.worse;
        }
    }
    EXPECT_EQ(bestHand(cardsOf("1T 1J 1Q 1K 11 22 33")).category, HandCategory::RoyalFlush);
    EXPECT_EQ(cardCodes(bestHand(cardsOf("11 22 33 44 15 2K 3J")).cards),
              "15443322"
              "11");
}

struct Showdown {
    std::string_view name;
    std::vector<HandPlayer> players;
    int button;
    /// Hole cards in turn order from the button's left.
    std::vector<std::string_view> holes;
    std::string_view board;
    /// Bets in turn order until no one can bet; the rest is dealt out.
    std::vector<std::pair<int, BetKind>> bets;
    /// Stacks by seat after the payout.
    std::vector<std::int64_t> stacks;
};

class ShowdownTest : public ::testing::TestWithParam<Showdown> {};

TEST_P(ShowdownTest, PaysEachPotToItsBestHands) {
    const Showdown& s = GetParam();
    std::int64_t total = 0;
    for (const HandPlayer& player : s.players) total += player.chips;
    PokerHand hand(s.players, s.button, 5, stackedDeck(s.holes, s.board));
    for (const auto& [seat, kind] : s.bets) ASSERT_TRUE(hand.act(seat, kind)) << s.name << ": seat " << seat;
    runOut(hand);
    hand.payout();
    EXPECT_THAT(stacksOf(hand), ElementsAreArray(s.stacks)) << s.name;
    EXPECT_EQ(hand.chipsInPlay(), total);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ShowdownTest,
    ::testing::Values(
        // Heads up the button posts the small blind and acts first.
        Showdown{"kicker",
                 {{0, 100}, {1, 100}},
                 0,
                 {"21 3Q", "11 2K"},
                 "41 37 28 44 3T",
                 {{0, BetKind::AllIn}, {1, BetKind::Call}},
                 {200, 0}},
        Showdown{"board plays, pot split",
                 {{0, 100}, {1, 100}},
                 0,
                 {"2J 22", "3T 39"},
                 "11 21 1K 2K 3Q",
                 {{0, BetKind::AllIn}, {1, BetKind::Call}},
                 {100, 100}},
        // The small blind folds, so the pot of 305 splits between two jack-high straights with an odd chip, which
        // goes to the winner nearest the button's left: seat 3.
        Showdown{"odd chip",
                 {{0, 100}, {1, 100}, {2, 100}, {3, 100}},
                 0,
                 {"3K 32", "2K 22", "1J 12", "4J 42"},
                 "16 27 38 49 3T",
                 {{3, BetKind::AllIn}, {0, BetKind::Call}, {1, BetKind::Fold}, {2, BetKind::Call}},
                 {152, 95, 0, 153}},
        // Three all-ins make a main pot and two side pots; the big stack's uncalled chips come back to it.
        Showdown{"side pots",
                 {{0, 50}, {1, 100}, {2, 200}, {3, 300}},
                 0,
                 {"2K 3K", "2Q 3Q", "33 44", "21 31"},
                 "12 27 39 4J 15",
                 {{3, BetKind::AllIn}, {0, BetKind::AllIn}, {1, BetKind::AllIn}, {2, BetKind::AllIn}},
                 {200, 150, 200, 100}}),
    [](const auto& info) {
        std::string name(info.param.name);
        for (char& c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name;
    });

PokerHand threeHanded(std::int64_t bigBlindStack = 1000) {
    // Seat 0 has the button, 1 the small blind of 5 and 2 the big blind of 10; the button acts first.
    return PokerHand({{0, 1000}, {1, 1000}, {2, bigBlindStack}}, 0, 5, stackedDeck({"12 13", "14 15", "16 17"}, ""));
}

TEST(PokerBetting, ARaiseIsAtLeastTheLastRaiseAndEveryChipIsAlwaysAnAllIn) {
    PokerHand hand = threeHanded();
    EXPECT_EQ(hand.toAct(), 0);
    EXPECT_EQ(hand.minimumRaiseTo(), 20);
    EXPECT_FALSE(hand.act(0, BetKind::Raise, 15)) << "a raise of less than the big blind";
    EXPECT_FALSE(hand.act(1, BetKind::Call)) << "out of turn";
    EXPECT_FALSE(hand.act(0, BetKind::Check)) << "a check facing the blind";
    ASSERT_TRUE(hand.act(0, BetKind::Raise, 40));
    EXPECT_EQ(hand.minimumRaiseTo(), 70) << "the last raise was 30";
    EXPECT_FALSE(hand.act(1, BetKind::Raise, 69));
    const std::optional<BetResult> reraise = hand.act(1, BetKind::Raise, 1000);
    ASSERT_TRUE(reraise);
    EXPECT_EQ(reraise->kind, BetKind::AllIn) << "a raise of every chip";
    EXPECT_EQ(reraise->total, 1000);
    const std::optional<BetResult> fold = hand.act(2, BetKind::Fold);
    ASSERT_TRUE(fold);
    const std::optional<BetResult> call = hand.act(0, BetKind::Call);
    ASSERT_TRUE(call);
    EXPECT_EQ(call->total, 1000);
    EXPECT_TRUE(hand.roundOver());
}

TEST(PokerBetting, AShortAllInDoesNotReopenTheBettingButAFullOneDoes) {
    PokerHand shortHand = threeHanded(150);
    ASSERT_TRUE(shortHand.act(0, BetKind::Raise, 100));
    ASSERT_TRUE(shortHand.act(1, BetKind::Call));
    const std::optional<BetResult> shove = shortHand.act(2, BetKind::AllIn);
    ASSERT_TRUE(shove);
    EXPECT_EQ(shove->kind, BetKind::AllIn);
    EXPECT_EQ(shortHand.toAct(), 0) << "the two who acted must answer the extra 50";
    EXPECT_FALSE(shortHand.mayRaise(0));
    // The game offers a raise only while stack and bet reach past the smallest raise that the turn names.
    EXPECT_EQ(turnValue(shortHand, 0, true, 15), fmt::format("0 1 15 {} 50 {}", 1000 - 100, 1000));
    EXPECT_FALSE(shortHand.act(0, BetKind::Raise, 300));
    const std::optional<BetResult> capped = shortHand.act(0, BetKind::AllIn);
    ASSERT_TRUE(capped);
    EXPECT_EQ(capped->kind, BetKind::Call) << "his all-in only calls";
    EXPECT_EQ(capped->total, 150);
    ASSERT_TRUE(shortHand.act(1, BetKind::Call));
    EXPECT_TRUE(shortHand.roundOver());

    PokerHand fullHand = threeHanded(300);
    ASSERT_TRUE(fullHand.act(0, BetKind::Raise, 100));
    ASSERT_TRUE(fullHand.act(1, BetKind::Call));
    ASSERT_TRUE(fullHand.act(2, BetKind::AllIn));
    EXPECT_TRUE(fullHand.mayRaise(0)) << "a raise of 200 is a full raise";
    EXPECT_EQ(turnValue(fullHand, 0, false, 15), fmt::format("0 0 15 900 200 {}", 300 + 200));
    EXPECT_TRUE(fullHand.act(0, BetKind::Raise, 600));
}

TEST(PokerBetting, TheBigBlindMayRaiseWhenCalledAndACallOfNothingIsACheck) {
    PokerHand hand = threeHanded();
    ASSERT_TRUE(hand.act(0, BetKind::Call));
    ASSERT_TRUE(hand.act(1, BetKind::Call));
    EXPECT_EQ(hand.toAct(), 2) << "the big blind's option";
    const std::optional<BetResult> check = hand.act(2, BetKind::Call);
    ASSERT_TRUE(check);
    EXPECT_EQ(check->kind, BetKind::Check);
    EXPECT_TRUE(hand.roundOver());
    hand.nextStreet();
    EXPECT_EQ(hand.street(), Street::Flop);
    EXPECT_EQ(hand.pots().front().amount, 30);
    EXPECT_EQ(hand.toAct(), 1) << "after the flop the small blind acts first";
}

TEST(PokerBetting, AnUncalledBetGoesBackAndTheLastPlayerWinsWithoutShowdown) {
    PokerHand hand = threeHanded();
    ASSERT_TRUE(hand.act(0, BetKind::Raise, 500));
    ASSERT_TRUE(hand.act(1, BetKind::Fold));
    ASSERT_TRUE(hand.act(2, BetKind::Fold));
    EXPECT_TRUE(hand.roundOver());
    hand.nextStreet();
    EXPECT_TRUE(hand.wonWithoutShowdown());
    const std::vector<PotAward> awards = hand.payout();
    ASSERT_EQ(awards.size(), 1u);
    EXPECT_EQ(awards[0].amount, 25) << "the blinds and the called 10";
    EXPECT_FALSE(awards[0].winners[0].hand);
    EXPECT_THAT(stacksOf(hand), ElementsAreArray({1015, 995, 990}));
}

TEST(PokerBetting, APlayerWhoLeavesFoldsAndTakesOnlyHisChipsBehind) {
    PokerHand hand = threeHanded();
    ASSERT_TRUE(hand.act(0, BetKind::Raise, 100));
    EXPECT_EQ(hand.leave(2), 990) << "out of turn; his blind stays in";
    EXPECT_EQ(hand.toAct(), 1);
    ASSERT_TRUE(hand.act(1, BetKind::Fold));
    EXPECT_TRUE(hand.roundOver());
    EXPECT_EQ(hand.chipsInPlay(), 2010);

    // A raise whose maker walks away is dead money: it stays in the pot for the others.
    PokerHand deserted = threeHanded();
    ASSERT_TRUE(deserted.act(0, BetKind::Raise, 500));
    EXPECT_EQ(deserted.leave(0), 500);
    ASSERT_TRUE(deserted.act(1, BetKind::Fold));
    deserted.nextStreet();
    deserted.payout();
    EXPECT_THAT(stacksOf(deserted), ElementsAreArray({0, 995, 1505}));
}

TEST(PokerBetting, ChipsStayInPlayOverAThousandSeededHands) {
    ServerRandom random(7);
    for (int round = 0; round < 1000; ++round) {
        std::vector<HandPlayer> players;
        std::int64_t total = 0;
        for (int seat = 0; seat < kTableSeats; ++seat) {
            if (random.between(0, 2) == 0) continue;
            players.push_back({seat, random.between(1, 400)});
            total += players.back().chips;
        }
        if (players.size() < 2) continue;
        const int button =
            players[static_cast<std::size_t>(random.between(0, static_cast<std::int64_t>(players.size()) - 1))].seat;
        PokerHand hand(players, button, random.between(1, 20),
                       shuffledDeck([&](int n) { return static_cast<std::size_t>(random.between(0, n - 1)); }));
        while (!hand.finished()) {
            ASSERT_EQ(hand.chipsInPlay(), total) << "hand " << round;
            if (hand.street() == Street::Showdown) {
                hand.payout();
            } else if (const std::optional<int> seat = hand.toAct()) {
                // Now and then a raise of any size, which must be refused unless it keeps the rules.
                if (random.between(0, 9) == 0 && hand.act(*seat, BetKind::Raise, random.between(0, 500))) continue;
                const Decision decision = decide(hand, *seat, random);
                if (!hand.act(*seat, decision.kind, decision.raiseTo)) {
                    ASSERT_TRUE(hand.act(*seat, BetKind::Fold));
                }
            } else {
                hand.nextStreet();
            }
        }
        ASSERT_EQ(hand.chipsInPlay(), total) << "hand " << round;
        for (const HandSeat& seat : hand.seats()) ASSERT_GE(seat.stack, 0);
    }
}

}  // namespace

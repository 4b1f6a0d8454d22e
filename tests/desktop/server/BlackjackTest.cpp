/*
 * Checks the blackjack rules first as plain functions over hand-written cards, then through text
 * commands sent to a running service. The service tests share one fixture that signs a guest in
 * and turns each command into the messages it brings, so a test reads keys and values in the order
 * they arrive. A hand opens with a deal that takes the stake, goes on to a decision unless the
 * deal already ends it, and closes with a result of a word and an amount. Winnings reach the coins
 * when the reward is asked for, while a push returns the stake together with its result.
 */
#include <gmock/gmock.h>
#include <json/json.h>

#include "desktop/server/BlackjackRules.h"
#include "desktop/server/BlackjackService.h"
#include "desktop/server/CommandTable.h"
#include "desktop/server/ServerState.h"
#include "desktop/server/SessionService.h"
#include "tests/desktop/server/ServerFixture.h"

namespace {

using namespace desktop::server;
using server_test::DataFolder;
using server_test::keysOf;
using server_test::parsedJson;
using ::testing::ElementsAre;

// The starting balance the deal tests count from: a stake of 10,000 must leave 10,000, and a stake
// of 30,000 cannot be covered.
constexpr std::int64_t kGuestCoins = 20'000;

// Each pair is rank, then suit. Aces are written as kAce, and ranks 11 to 13 count ten, which is
// why 13 and 12 together total 20.
std::vector<Card> hand(std::initializer_list<std::pair<int, int>> cards) {
    std::vector<Card> result;
    for (const auto& [rank, suit] : cards) result.push_back({rank, suit});
    return result;
}

TEST(BlackjackRulesTest, TotalsCountOneAceSoftWhileItFits) {
    EXPECT_EQ(blackjackTotals(hand({{kAce, 0}, {6, 1}})).hard, 7);
    EXPECT_EQ(blackjackTotals(hand({{kAce, 0}, {6, 1}})).soft, 17);
    // One ace can count eleven, not both: 11 + 1 + 9 is 21, beside a hard total of 11. With ace, 6
    // and 9 the soft total would be 26, so it is reported as 0 and the hard 16 stands alone.
    EXPECT_EQ(blackjackTotals(hand({{kAce, 0}, {kAce, 1}, {9, 1}})).soft, 21);
    EXPECT_EQ(blackjackTotals(hand({{kAce, 0}, {6, 1}, {9, 2}})).soft, 0) << "the soft total would bust";
    EXPECT_EQ(blackjackTotals(hand({{13, 0}, {12, 1}})).hard, 20);
    EXPECT_TRUE(isNatural(hand({{kAce, 0}, {11, 1}})));
    EXPECT_FALSE(isNatural(hand({{7, 0}, {7, 1}, {7, 2}})));
}

TEST(BlackjackRulesTest, BonusHandsAndSettlementsPayByTheTable) {
    // The five cards add up to 16, so they qualify by number without going over 21. The last case
    // has five cards as well, but 10 + 10 + 2 + 1 + 5 is 28 and earns nothing.
    EXPECT_EQ(bonusHand(hand({{2, 0}, {3, 1}, {2, 2}, {4, 3}, {5, 0}})), BlackjackOutcome::FiveCards);
    EXPECT_EQ(bonusHand(hand({{7, 0}, {7, 1}, {7, 2}})), BlackjackOutcome::ThreeSevens);
    EXPECT_EQ(bonusHand(hand({{8, 2}, {6, 2}, {7, 2}})), BlackjackOutcome::SuitedSixSevenEight);
    EXPECT_EQ(bonusHand(hand({{8, 2}, {6, 1}, {7, 2}})), std::nullopt);
    EXPECT_EQ(bonusHand(hand({{10, 0}, {10, 1}, {2, 2}, {kAce, 3}, {5, 0}})), std::nullopt) << "five cards that bust";

    struct Case {
        std::vector<Card> player, dealer;
        BlackjackOutcome outcome;
        std::int64_t payout;
    };
    // Payouts include the stake, so 10,000 comes back as 20,000 for a win and 25,000 for a
    // natural. Two rows fix the order of the checks: when both sides hold 25 the player's bust
    // decides, and a player's 21 in three cards still loses to a dealer's ace and queen.
    for (const Case& c : std::vector<Case>{
             {hand({{10, 0}, {9, 1}}), hand({{10, 2}, {8, 3}}), BlackjackOutcome::Win, 20'000},
             {hand({{10, 0}, {8, 1}}), hand({{10, 2}, {8, 3}}), BlackjackOutcome::Push, 10'000},
             {hand({{10, 0}, {7, 1}}), hand({{10, 2}, {8, 3}}), BlackjackOutcome::Lose, 0},
             {hand({{10, 0}, {7, 1}}), hand({{10, 2}, {6, 3}, {9, 0}}), BlackjackOutcome::Win, 20'000},
             {hand({{10, 0}, {6, 1}, {9, 1}}), hand({{10, 2}, {6, 3}, {9, 0}}), BlackjackOutcome::Bust, 0},
             {hand({{kAce, 0}, {13, 1}}), hand({{10, 2}, {6, 3}, {5, 0}}), BlackjackOutcome::Natural, 25'000},
             {hand({{7, 0}, {4, 1}, {10, 1}}), hand({{kAce, 2}, {12, 3}}), BlackjackOutcome::Lose, 0}}) {
        EXPECT_EQ(settle(c.player, c.dealer), c.outcome);
        EXPECT_EQ(blackjackPayout(c.outcome, 10'000), c.payout);
    }
    EXPECT_EQ(blackjackPayout(BlackjackOutcome::FiveCards, 10'000), 40'000);
    EXPECT_EQ(blackjackPayout(BlackjackOutcome::ThreeSevens, 10'000), 110'000);
    EXPECT_EQ(blackjackPayout(BlackjackOutcome::SuitedSixSevenEight, 10'000), 160'000);
    EXPECT_TRUE(dealerDraws(hand({{10, 0}, {6, 1}})));
    EXPECT_FALSE(dealerDraws(hand({{kAce, 0}, {6, 1}}))) << "the dealer stands on a soft 17";
}

/// The service on a state of its own, with a guest signed in.
class BlackjackServiceTest : public ::testing::Test {
protected:
    // The members are built in the order they are declared, so the folder must stand before the
    // state that takes its path, and the state and commands before the two services. The messages
    // of the login are drained here, or they would appear in the first answer a test reads.
    explicit BlackjackServiceTest(std::uint64_t seed = 7)
        : state({.dataFolder = folder.path, .seed = seed}), session(state, commands), blackjack(state, commands) {
        session.loginAsGuest();
        state.clock.advance(5);
        state.outbox.takeDue();
    }

    // The clock moves on before the outbox is read, because takeDue hands over what has come due
    // by then. Messages of one command therefore do not leak into the next answer as long as they
    // fall due within that step.
    std::vector<Message> run(std::string_view line) {
        commands.run(Command::parse(line));
        state.clock.advance(1);
        return state.outbox.takeDue();
    }

    std::int64_t coins() const { return state.player()->coins; }

    static const Message& last(const std::vector<Message>& messages) { return messages.back(); }

    /// Plays hands by standing until one ends with the word.
    std::vector<Message> playUntil(std::string_view word) {
        for (int hand = 0; hand < 400; ++hand) {
            std::vector<Message> messages = run("slot_machine 10 10000");
            // A deal that ends in a turn message waits for a decision. Otherwise the deal has
            // already finished the hand, and its own messages hold the result. After a stand the
            // deal's messages are replaced, so the caller sees those of the stand.
            if (messages.back().key == SocketKey::BlackJackTurn) messages = run("slot10_stand");
            const std::string& result = messages.back().value;
            // The reward is collected after each hand, whatever its result, so a win is already in
            // the coins when the messages are returned.
            run("slot10_reward");
            if (result.starts_with(word)) return messages;
        }
        ADD_FAILURE() << "no hand ended with " << word;
        return {};
    }

    DataFolder folder;
    ServerState state;
    CommandTable commands;
    SessionService session;
    BlackjackService blackjack;
};

TEST_F(BlackjackServiceTest, ADealTakesTheStakeAndDealsTwoCardsEachTheDealersSecondFaceDown) {
    const std::vector<Message> deal = run("slot_machine 10 10000");
    ASSERT_GE(deal.size(), 6u);
    std::vector<int> keys = keysOf(deal);
    // What follows the fifth message depends on the cards, so the comparison is cut to the fixed
    // part: the new balance, then player and dealer card in turn, twice. The size check above
    // guards this and the indexing below.
    keys.resize(5);
    EXPECT_THAT(keys, ElementsAre(189, 191, 192, 191, 192));
    EXPECT_EQ(deal[0].value, std::to_string(kGuestCoins - 10'000));
    EXPECT_EQ(deal[4].value, "[]");
    // A card message holds the new card, then the hand so far, then its totals. The second card
    // must therefore appear both on its own and at the end of the hand.
    const Json::Value second = parsedJson(deal[3].value);
    EXPECT_EQ(second[1].size(), 2u);
    EXPECT_EQ(second[1][1].asString(), second[0].asString());
    EXPECT_TRUE(blackjack.inHand() || deal.back().key == SocketKey::BlackJackResult);
}

TEST_F(BlackjackServiceTest, DealsThatTheCoinsOrTheLimitsRefuseTakeNothing) {
    for (const std::string_view line :
         {"slot_machine 10 30000", "slot_machine 10 9999", "slot_machine 10 10000001", "slot_machine 10 many"}) {
        const std::vector<Message> answer = run(line);
        EXPECT_THAT(keysOf(answer), ElementsAre(187)) << line;
        EXPECT_EQ(answer[0].value, "1");
    }
    EXPECT_EQ(coins(), kGuestCoins);
    EXPECT_TRUE(run("slot_machine 1 10000").empty()) << "another machine's spin";
}

TEST_F(BlackjackServiceTest, TheDealerStandsOnSeventeenAndAWinIsPaidOnceWhenAsked) {
    const std::vector<Message> won = playUntil("win");
    int dealerTotal = 0;
    for (const Message& message : won) {
        // The face-down card is sent as an empty list and has no totals to read. Each later
        // message overwrites the total, so the dealer's final hand is what remains.
        if (message.key != SocketKey::BlackJackDealerCard || message.value == "[]") continue;
        const Json::Value totals = parsedJson(message.value)[2];
        // The totals come as hard and soft, and the larger one counts unless it passes 21: 7 and
        // 17 give 17, while 16 and 0 give 16.
        dealerTotal = std::max(totals[0].asInt(), totals[1].asInt()) > 21
                          ? totals[0].asInt()
                          : std::max(totals[0].asInt(), totals[1].asInt());
    }
    EXPECT_GE(dealerTotal, 17);

    const std::int64_t before = coins();
    std::vector<Message> messages = run("slot_machine 10 10000");
    if (messages.back().key == SocketKey::BlackJackTurn) messages = run("slot10_stand");
    const std::string result = messages.back().value;
    // The result is a word and an amount with the stake included, such as "win 20000". The amount
    // is kept to compare with what the reward then pays.
    const std::int64_t payout = std::stoll(result.substr(result.find(' ') + 1));
    const std::vector<Message> paid = run("slot10_reward");
    EXPECT_EQ(paid.back().value, payout > 0 ? fmt::format("1 {}", payout) : "0 0");
    EXPECT_EQ(run("slot10_reward").back().value, "0 0") << "paid once";
    // A push reports 0 although its stake has already come back, so the 10,000 is added by hand. A
    // win of 20,000 ends 10,000 above the balance before the deal.
    EXPECT_EQ(coins(), before - 10'000 + (result.starts_with("push") ? 10'000 : payout));
}

TEST_F(BlackjackServiceTest, APushGivesTheStakeBackWithItsResult) {
    const std::vector<Message> pushed = playUntil("push");
    ASSERT_GE(pushed.size(), 2u);
    EXPECT_EQ(pushed.back().value, "push 0");
    EXPECT_EQ(pushed[pushed.size() - 2].key, SocketKey::BlackJackTMoney);
    EXPECT_EQ(pushed[pushed.size() - 2].value, std::to_string(coins()));
}

TEST_F(BlackjackServiceTest, ADoubleTakesASecondStakeAndEndsTheHandAfterOneCard) {
    // The extra coins keep both stakes covered however many hands pass before one comes to a
    // decision.
    state.store.credit(state.player()->id, 1'000'000);
    for (int hand = 0; hand < 50; ++hand) {
        if (run("slot_machine 10 10000").back().key != SocketKey::BlackJackTurn) {
            run("slot10_reward");
            continue;
        }
        // Read after the deal, so the first stake is already gone and the double must take exactly
        // another 10,000.
        const std::int64_t before = coins();
        const std::vector<Message> doubled = run("slot10_double");
        ASSERT_GE(doubled.size(), 3u);
        EXPECT_EQ(doubled[0].key, SocketKey::BlackJackTMoney);
        EXPECT_EQ(doubled[0].value, std::to_string(before - 10'000));
        EXPECT_EQ(parsedJson(doubled[1].value)[1].size(), 3u) << "one card more";
        const std::string& result = doubled.back().value;
        // A win pays twice the doubled stake: 2 x 20,000 is 40,000. The other results are matched
        // by their word alone.
        EXPECT_TRUE(result.starts_with("win 40000") || result.starts_with("lose") || result.starts_with("bust") ||
                    result.starts_with("push"))
            << result;
        EXPECT_TRUE(run("slot10_hitP").empty()) << "the hand is over";
        return;
    }
    ADD_FAILURE() << "no hand came to a decision";
}

}  // namespace

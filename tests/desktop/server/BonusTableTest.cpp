#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <utility>

#include <gmock/gmock.h>
#include <json/json.h>

#include "desktop/server/BonusRules.h"
#include "desktop/server/BonusTableService.h"
#include "desktop/server/CommandTable.h"
#include "desktop/server/ServerState.h"
#include "desktop/server/SessionService.h"
#include "tests/desktop/server/TableServiceFixture.h"

namespace {

using namespace desktop::server;
using server_test::keysOf;
using server_test::kFrame;
using server_test::parsedJson;
using ::testing::ElementsAre;

/// The keys, less the other players' money, which comes whenever they bet.
std::vector<int> ownKeysOf(const std::vector<Message>& messages) {
    std::vector<int> keys;
    for (const Message& message : messages) {
        if (message.key != SocketKey::BonusPlayerMoney) keys.push_back(static_cast<int>(message.key));
    }
    return keys;
}

const Message* find(const std::vector<Message>& messages, SocketKey key) {
    const auto found = std::find_if(messages.begin(), messages.end(), [key](const Message& m) { return m.key == key; });
    return found == messages.end() ? nullptr : &*found;
}

std::vector<Card> cardsOf(const Json::Value& codes) {
    std::vector<Card> cards;
    for (const Json::Value& code : codes) cards.push_back(cardOfCode(code.asString()));
    return cards;
}

}  // namespace

namespace desktop::server {

void PrintTo(const Message& message, std::ostream* out) {
    *out << static_cast<int>(message.key) << " \"" << message.value << "\"";
}

}  // namespace desktop::server

namespace {

/// How the player answers each question of a hand; nothing is an answer he never gives.
struct Answers {
    std::optional<std::string> ante = "bonus_ante 10000";
    std::optional<std::string> bonus = "bonus_bonus 0";
    std::optional<std::string> flop = "bonus_flop 1";
    std::optional<std::string> turn = "bonus_turn 1";
    std::optional<std::string> river = "bonus_river 1";
};

/// The bonus table with the session beside it, a signed-in guest, and the clock in the test's hand. The test plays
/// the game: it answers each countdown by the question that came before it.
class BonusTableTest : public server_test::ServiceTest {
protected:
    BonusTableTest() : ServiceTest(server_test::kSeed), table(state, commands) {
        session.loginAsGuest();
        run(2);
    }

    /// Lets the clock run frame by frame; `look` sees each message and returns false to stop.
    void run(double seconds, const std::function<bool(const Message&)>& look = {}) {
        for (double t = 0; t < seconds; t += kFrame) {
            state.clock.advance(kFrame);
            table.update();
            for (const Message& message : state.outbox.takeDue()) {
                if (look && !look(message)) return;
            }
        }
    }

    const std::string& account() const { return state.player()->account; }
    void giveCoins(std::int64_t total) {
        if (total > coins()) state.store.credit(state.player()->id, total - coins());
        if (total < coins()) state.store.debit(state.player()->id, coins() - total);
    }

    /// Joins and brings the coins in; the first hand's ante is then open, and `playHand` answers it.
    void sitDown() {
        say("joinBonusP single");
        state.outbox.takeDue();
        pending_ = answered(fmt::format("bonus_bring_in {}", coins()));
    }

    /// Plays from an open ante to the hand's result, answering as told; every message on the way, up to the result.
    std::vector<Message> playHand(const Answers& answers) {
        std::vector<Message> seen;
        std::optional<std::string> next = answers.ante;
        const std::function<void(const Message&)> handle = [&](const Message& message) {
            // What comes after the result is the next hand's.
            if (find(seen, SocketKey::BonusResult)) {
                pending_.push_back(message);
                return;
            }
            seen.push_back(message);
            switch (message.key) {
            case SocketKey::BonusAnteOpen: next = answers.ante; break;
            case SocketKey::BonusBetOpen: next = answers.bonus; break;
            case SocketKey::BonusFlopDecision: next = answers.flop; break;
            case SocketKey::BonusTurnDecision: next = answers.turn; break;
            case SocketKey::BonusRiverDecision: next = answers.river; break;
            case SocketKey::BonusCountdown:
                if (next) {
                    for (const Message& answer : answered(*next)) handle(answer);
                }
                break;
            default: break;
            }
        };
        for (const Message& message : std::exchange(pending_, {})) handle(message);
        run(60, [&](const Message& message) {
            handle(message);
            return find(seen, SocketKey::BonusResult) == nullptr;
        });
        return seen;
    }

    /// Runs until the next ante opens or the table sends him away; those messages.
    std::vector<Message> untilNextHand() {
        std::vector<Message> seen = std::exchange(pending_, {});
        run(30, [&](const Message& message) {
            seen.push_back(message);
            return message.key != SocketKey::BonusCountdown && message.key != SocketKey::BonusLeave;
        });
        return seen;
    }

    std::vector<Message> pending_;
    BonusTableService table;
};

TEST_F(BonusTableTest, JoiningAsksForThirtyThousandCoinsAndTheBringInSeatsThePlayerFirst) {
    giveCoins(29'999);
    EXPECT_EQ(ownKeysOf(answered("joinBonusP single")), (std::vector<int>{152, 14}));
    giveCoins(30'000);
    const std::vector<Message> joined = answered("joinBonusP single");
    ASSERT_EQ(joined.size(), 1u);
    EXPECT_EQ(joined[0], (Message{SocketKey::BonusJoinResult, "1"}));

    const std::vector<Message> entry = answered("bonus_bring_in 30000");
    EXPECT_THAT(ownKeysOf(entry), ElementsAre(151, 156, 157));
    const Json::Value seats = parsedJson(entry[0].value);
    ASSERT_GE(seats.size(), 3u);
    ASSERT_LE(seats.size(), 5u) << "the table has five places";
    EXPECT_EQ(seats[0]["userid"].asString(), account());
    EXPECT_EQ(seats[0]["tmoney"].asString(), "30000");
    for (Json::ArrayIndex i = 1; i < seats.size(); ++i) {
        EXPECT_NE(seats[i]["userid"].asString(), account());
        EXPECT_TRUE(seats[i]["pic"].asString().starts_with("http://"));
        EXPECT_FALSE(seats[i]["nick"].asString().empty());
    }
    EXPECT_EQ(entry[2].value, "15");
    EXPECT_TRUE(table.seated());
    EXPECT_TRUE(answered("bonus_bring_in 30000").empty()) << "a second bring-in changes nothing";
}

/// One way through a hand: what the player answers, the keys of his own that come, and what it costs him before the
/// payout.
struct HandCase {
    const char* name;
    std::int64_t coins;
    Answers answers;
    std::vector<int> keys;
    std::int64_t stakes;
};

TEST_F(BonusTableTest, EachWayThroughAHandIsToldInTheOrderThatTheGameReadsIt) {
    const std::vector<int> bonusOpen{151, 156, 157, 161, 159, 162, 163, 157};
    const std::vector<int> dealt{164, 165, 166, 157};
    const std::vector<int> flopBet{167, 159, 168, 169, 157};
    const auto join = [](std::initializer_list<std::vector<int>> parts) {
        std::vector<int> keys;
        for (const std::vector<int>& part : parts) keys.insert(keys.end(), part.begin(), part.end());
        return keys;
    };
    const std::vector<HandCase> cases{
        {"every bet, with a bonus", 1'000'000, Answers{.bonus = "bonus_bonus 20000"},
         join({bonusOpen, {164, 159, 165, 166, 157}, flopBet, {170, 159, 171, 172, 157}, {173, 159, 174}}),
         10'000 + 20'000 + 20'000 + 10'000 + 10'000},
        {"checks on the turn and river", 1'000'000, Answers{.turn = "bonus_turn 0", .river = "bonus_river 0"},
         join({bonusOpen, dealt, flopBet, {170, 171, 172, 157}, {173, 174}}), 30'000},
        {"a fold at the flop", 1'000'000, Answers{.flop = "bonus_flop 0"}, join({bonusOpen, dealt, {174}}), 10'000},
        // Nobody answers: the bonus is passed, and the flop folded, by the table's clock.
        {"an absent player", 1'000'000, Answers{.bonus = std::nullopt, .flop = std::nullopt},
         join({bonusOpen, dealt, {174}}), 10'000},
        // Thirty thousand cover the ante and the flop bet: no bonus, and a bet on the turn or river is a check.
        {"too few coins for the turn and river", 30'000, Answers{},
         join({{151, 156, 157, 161, 159, 163, 164, 165, 166, 157}, flopBet, {170, 171, 172, 157}, {173, 174}}), 30'000},
    };
    for (const HandCase& c : cases) {
        SCOPED_TRACE(c.name);
        giveCoins(c.coins);
        sitDown();
        const std::int64_t before = coins();
        const std::vector<Message> hand = playHand(c.answers);
        EXPECT_EQ(ownKeysOf(hand), c.keys);
        const Message* result = find(hand, SocketKey::BonusResult);
        ASSERT_NE(result, nullptr);
        const Json::Value own = parsedJson(result->value)["players"][0];
        const std::int64_t payout =
            std::atoll(own["reward"]["reward"].asCString()) + std::atoll(own["reward"]["bonus"].asCString());
        EXPECT_EQ(coins(), before - c.stakes + payout) << "coins are neither made nor lost";
        EXPECT_EQ(table.stakesInPlay(), 0);
        EXPECT_EQ(state.player()->tableChips, 0);
        say("bonus_exit");
        state.outbox.takeDue();
    }
}

TEST_F(BonusTableTest, ManyHandsPayByTheRulesOnTheCardsShownAndConserveTheCoins) {
    giveCoins(50'000'000);
    sitDown();
    std::map<int, int> results;
    for (int hand = 0; hand < 150; ++hand) {
        const std::int64_t before = coins();
        const bool withBonus = hand % 2 == 0;
        std::vector<Message> messages = playHand(Answers{.bonus = withBonus ? "bonus_bonus 10000" : "bonus_bonus 0"});
        const Json::Value result = parsedJson(find(messages, SocketKey::BonusResult)->value);
        const Json::Value own = result["players"][0];
        const std::vector<Card> hole = cardsOf(parsedJson(find(messages, SocketKey::BonusMyCards)->value));
        std::vector<Card> board = cardsOf(result["commucards"]);
        ASSERT_EQ(hole.size(), 2u);
        ASSERT_EQ(board.size(), 5u);
        std::vector<Card> player = board;
        player.insert(player.end(), hole.begin(), hole.end());
        std::vector<Card> dealer = board;
        for (const Card card : cardsOf(result["bankercards"])) dealer.push_back(card);
        const HandValue playerHand = bestHand(player);
        const HandValue dealerHand = bestHand(dealer);
        const int win = playerHand > dealerHand ? 1 : playerHand < dealerHand ? -1 : 0;
        ++results[win];
        EXPECT_EQ(own["win"].asInt(), win);
        EXPECT_EQ(own["pdt"].asInt(), static_cast<int>(playerHand.category));
        EXPECT_EQ(result["bdt"].asInt(), static_cast<int>(dealerHand.category));
        EXPECT_EQ(bestHand(cardsOf(own["pcomb"])), playerHand) << "the five shown are the best five";
        EXPECT_EQ(bestHand(cardsOf(result["bcomb"])), dealerHand);

        const std::int64_t staked = 50'000 + (withBonus ? 10'000 : 0);
        const std::int64_t ante = std::atoll(own["reward"]["reward"].asCString());
        const std::int64_t bonus = std::atoll(own["reward"]["bonus"].asCString());
        const std::int64_t odds = bonusOddsOf(hole[0], hole[1]);
        EXPECT_EQ(own["odds"].asInt(), odds);
        EXPECT_EQ(bonus, withBonus && odds > 0 ? 10'000 * (odds + 1) : 0);
        const std::int64_t expectedAnte =
            win < 0    ? 0
            : win == 0 ? 50'000
                       : (playerHand.category >= HandCategory::Straight ? 20'000 : 10'000) + 80'000;
        EXPECT_EQ(ante, expectedAnte);
        EXPECT_EQ(coins(), before - staked + ante + bonus);

        // The settled coins go out once the game has shown the hand, before the next ante.
        const std::vector<Message> next = untilNextHand();
        EXPECT_EQ(ownKeysOf(next), (std::vector<int>{159, 156, 157}));
        EXPECT_EQ(next.front().value, std::to_string(coins()));
    }
    EXPECT_GT(results[1], 0);
    EXPECT_GT(results[-1], 0);
    EXPECT_GT(results[0], 0) << "a tie in 150 hands";
}

TEST_F(BonusTableTest, TheTableSendsAwayAPlayerWhoseCoinsRunShortOrWhoStaysAway) {
    // Two antes that run out in a row: he is idle.
    giveCoins(1'000'000);
    sitDown();
    std::vector<Message> idle;
    run(40, [&](const Message& message) {
        idle.push_back(message);
        return message.key != SocketKey::BonusLeave;
    });
    EXPECT_EQ(ownKeysOf(idle), (std::vector<int>{156, 157, 176}));
    EXPECT_EQ(idle.back().value, account() + " 2");
    EXPECT_FALSE(table.seated());

    // Coins that end a hand below three lowest bets: he is told so with the result, which the game shows first.
    giveCoins(30'000);
    sitDown();
    playHand(Answers{.flop = "bonus_flop 0"});
    EXPECT_EQ(coins(), 20'000);
    EXPECT_EQ(untilNextHand(), (std::vector<Message>{{SocketKey::BonusLeave, account() + " 1"}}));
    EXPECT_TRUE(answered("bonus_exit").empty())
        << "a late exit is answered by nothing, which would wait for the next visit";
}

TEST_F(BonusTableTest, LeavingPlaysTheHandOutSoThatNothingIsLost) {
    giveCoins(1'000'000);
    sitDown();
    // Before the deal the ante comes back.
    answered("bonus_ante 30000");
    EXPECT_EQ(coins(), 970'000);
    EXPECT_EQ(answered("bonus_exit"), (std::vector<Message>{{SocketKey::BonusLeave, account() + " 0"}}));
    EXPECT_EQ(coins(), 1'000'000);
    EXPECT_EQ(state.player()->tableChips, 0);

    // A new login in the middle of the hand: the last player checks to the end and is paid what it comes to.
    sitDown();
    say("bonus_ante 10000");
    say("bonus_bonus 0");
    run(3);
    say("bonus_flop 1");
    EXPECT_EQ(table.stakesInPlay(), 30'000);
    const std::string guest = state.player()->id;
    session.loginWithAccount("demo", "morvo123");
    run(1);
    EXPECT_FALSE(table.seated());
    const Player* left = state.store.find(guest);
    EXPECT_EQ(left->tableChips, 0);
    // A loss, a tie, a win, a win with a straight or better.
    EXPECT_THAT(left->coins, ::testing::AnyOf(970'000, 1'000'000, 1'020'000, 1'030'000));
}

TEST_F(BonusTableTest, ARefusedBringInIsAnsweredOnceTheGameAsksToLeave) {
    EXPECT_EQ(answered("bonus_bring_in 20000"), (std::vector<Message>{{SocketKey::BonusBringInResult, "2"}}));
    EXPECT_EQ(answered("bonus_exit"), (std::vector<Message>{{SocketKey::BonusLeave, account() + " 0"}}));
    EXPECT_TRUE(answered("bonus_exit").empty());

    giveCoins(30'000);
    say("joinBonusP single");
    state.outbox.takeDue();
    giveCoins(29'000);
    EXPECT_EQ(answered("bonus_bring_in 30000"), (std::vector<Message>{{SocketKey::BonusBringInResult, "1"}}));
    EXPECT_EQ(answered("bonus_exit"), (std::vector<Message>{{SocketKey::BonusLeave, account() + " 1"}}));
}

TEST_F(BonusTableTest, AnAnteOutsideTheCoinsLimitsIsAskedForAgain) {
    giveCoins(95'000);
    sitDown();
    for (const char* ante : {"bonus_ante 31667", "bonus_ante 9999", "bonus_ante lots", "bonus_ante"}) {
        EXPECT_EQ(ownKeysOf(answered(ante)), (std::vector<int>{156, 157})) << ante;
    }
    EXPECT_EQ(coins(), 95'000);
    EXPECT_EQ(ownKeysOf(answered("bonus_ante 31666")), (std::vector<int>{161, 159, 163, 164, 165}))
        << "no room for a bonus bet beside that ante";
    EXPECT_TRUE(answered("bonus_river 1").empty()) << "a decision out of its turn is ignored";
}

TEST_F(BonusTableTest, EmoticonsAreShownOverTheSendersSeatWhenHeMayUseThem) {
    EXPECT_TRUE(answered("mood mood3").empty()) << "not at the table";
    giveCoins(100'000);
    sitDown();
    const std::string& from = account();
    const std::vector<std::pair<std::string, std::vector<Message>>> cases{
        // The sender, his command, his seat (the first), the kind and the name.
        {"mood mood3", {{SocketKey::BonusMood, from + " mood 0 mood mood3"}}},
        {"mood mood10", {}},
        {"mood smile", {}},
        // The VIP emoticons are for VIP players only.
        {"vmood mood1", {}},
        // A special emoticon is used by its item, and shown by its serial.
        {"use_item_socket 2", {{SocketKey::BonusCampMood, from + " use_item_socket 0 amood 302"}}},
        {"use_item_socket 9", {}},
        {"store_mood 202", {{SocketKey::BonusStoreMood, from + " store_mood 0 hmood 202"}}},
        {"store_mood 999", {}},
    };
    for (const auto& [command, expected] : cases) EXPECT_EQ(answered(command), expected) << command;
}

class JackpotTest : public server_test::ServerTest {};

TEST_F(JackpotTest, ThePoolIsTextAndGrowsBetweenPolls) {
    EXPECT_EQ(keysOf(answersTo("slot9_jackpot")), (std::vector<int>{14})) << "signed in only";
    server().loginAsGuest();
    answers();
    const Json::Value first = valueOf(answersTo("slot9_jackpot"), SocketKey::SlotJackpotPool);
    server().advance(10);
    const Json::Value second = valueOf(answersTo("slot9_jackpot"), SocketKey::SlotJackpotPool);
    ASSERT_TRUE(first["v"].isString());
    EXPECT_GT(std::atoll(second["v"].asCString()), std::atoll(first["v"].asCString()));
}

}  // namespace

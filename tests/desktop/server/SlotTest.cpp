/*
 * Checks the slot machines on two levels. The first tests call the rules directly with a seeded
 * random source and compare stops, row, prize and result type over many spins. The others play
 * through command lines of a signed-in guest and follow tickets, stakes, wins and the jackpot pool
 * in the messages. Fixed seeds make every run draw the same spins.
 */
#include "desktop/server/SlotRules.h"
#include "tests/desktop/server/ServerFixture.h"

namespace server_test {
namespace {

using desktop::server::kSlotBet;
using desktop::server::kSlotJackpotType;
using desktop::server::ServerRandom;
using desktop::server::SlotMachineRules;
using desktop::server::slotMachineRules;
using desktop::server::slotRowOf;
using desktop::server::spinSlot;
using ::testing::ElementsAre;

// Tied to the order in which the server draws its random numbers. A change that adds, drops or
// moves a draw can push the jackpot beyond the sixty spins tried below, and then another seed has
// to be found.
constexpr std::uint64_t kJackpotSeed = 461;

// What the reels show is what is paid: every drawn spin's stops read back as the row that it paid, and over many
// spins each machine pays back a little less than it takes.
TEST(SlotRulesTest, TheStopsShowTheRowPaidAndTheMachinesKeepALittle) {
    for (const int machine : {0, 1}) {
        const SlotMachineRules& rules = *slotMachineRules(machine);
        ServerRandom random(7);
        std::int64_t paid = 0;
        std::vector<int> rowsSeen(rules.rows.size(), 0);
        constexpr int kSpins = 200'000;
        for (int spin = 0; spin < kSpins; ++spin) {
            const auto result = spinSlot(rules, 1, random);
            for (const int stop : result.stops) ASSERT_TRUE(stop >= 1 && stop <= rules.symbols) << stop;
            // The row is worked out again from the stops alone. A negative row means no win, with
            // prize 0 and result type 0; otherwise the type is the row plus one, so row 6 gives
            // type 7.
            const int row = slotRowOf(rules, result.stops);
            ASSERT_EQ(row < 0 ? 0 : rules.rows[static_cast<std::size_t>(row)].prize, result.prize) << machine;
            ASSERT_EQ(row + 1, result.resultType) << machine;
            if (row >= 0) ++rowsSeen[static_cast<std::size_t>(row)];
            paid += result.prize;
        }
        // With one bet a spin, this is the share of the stakes paid back: 180,000 paid over
        // 200,000 spins would be 0.9.
        const double back = static_cast<double>(paid) / kSpins;
        EXPECT_GT(back, 0.85) << machine;
        EXPECT_LT(back, 1.0) << machine;
        // A row that never came up would have had its prize and type left unchecked.
        for (std::size_t row = 0; row < rowsSeen.size(); ++row) EXPECT_GT(rowsSeen[row], 0) << machine << " " << row;
    }
    EXPECT_EQ(slotMachineRules(2), nullptr);
}

TEST(SlotRulesTest, OnlyThreeBetsOnTheTopRowWinTheJackpot) {
    const SlotMachineRules& rules = *slotMachineRules(0);
    for (const int bets : {1, 2, 3}) {
        ServerRandom random(11);
        bool topRow = false;
        // Spins until the top row first shows, with the same seed for each number of bets. One or
        // two bets then give the ordinary type 7, three the jackpot's own type.
        for (int spin = 0; spin < 100'000 && !topRow; ++spin) {
            const auto result = spinSlot(rules, bets, random);
            if (result.stops != std::array<int, 3>{6, 6, 6}) continue;
            topRow = true;
            EXPECT_EQ(result.jackpot, bets == 3) << bets;
            EXPECT_EQ(result.resultType, bets == 3 ? kSlotJackpotType : 7) << bets;
        }
        // Without this the test would pass even if the top row never appeared and nothing had been
        // compared.
        EXPECT_TRUE(topRow) << bets;
    }
}

class SlotServiceTest : public ServerTest {
protected:
    SlotServiceTest() {
        server().loginAsGuest();
        answers();
    }

    std::int64_t coins() { return std::atoll(answerValue("get_tmoney", SocketKey::SlotTMoney).c_str()); }
    int tickets() { return valueOf(answersTo("slot9_free"), SocketKey::SlotFreeTickets)["FreePlay_1"].asInt(); }

    // Returns the raw text of the first message with that key, for values that are plain text and
    // not JSON. The other answers taken along with it are dropped.
    std::string answerValue(std::string_view command, SocketKey key) {
        for (const Message& message : answersTo(command))
            if (message.key == key) return message.value;
        ADD_FAILURE() << command;
        return {};
    }

    /// The tokens of the spin's result: machine, three stops, win, result type, stake.
    std::vector<std::string> spin(std::string_view command) {
        const std::string value = answerValue(command, SocketKey::SlotSpinResult);
        std::vector<std::string> tokens;
        std::istringstream in(value);
        for (std::string token; in >> token;) tokens.push_back(token);
        // Empty when no result came, which is why callers check for seven tokens before they read
        // one by index.
        return tokens;
    }
};

TEST_F(SlotServiceTest, TicketsComeFirstThenTheStakeAndEveryWinIsPaidAtOnce) {
    EXPECT_EQ(tickets(), 3);
    EXPECT_EQ(valueOf(answersTo("slot9_info"), SocketKey::SlotFreeEvent)["FreePlay_1"].asInt(), 3);
    const std::int64_t start = coins();
    for (int ticket = 0; ticket < 3; ++ticket) {
        // Three bets are asked for, but while tickets last each spin uses one and counts as a
        // single bet, so the stake comes back as 1.
        const std::vector<std::string> result = spin("slot_machine 9 0 3");
        ASSERT_EQ(result.size(), 7u);
        EXPECT_EQ(result[6], "1") << "a ticket stands for one bet";
    }
    EXPECT_EQ(tickets(), 0);
    const std::int64_t afterTickets = coins();
    // Not an exact match, since a spin on a ticket may win and raise the balance.
    EXPECT_GE(afterTickets, start) << "tickets take no coins";

    const std::vector<std::string> result = spin("slot_machine 9 1 2");
    ASSERT_EQ(result.size(), 7u);
    EXPECT_EQ(result[0], "1");
    EXPECT_EQ(result[6], "2");
    // Two bets are taken and the win, the fifth token, is added at once, so the balance is exact
    // without waiting for the reels.
    EXPECT_EQ(coins(), afterTickets - 2 * kSlotBet + std::atoll(result[4].c_str()));
}

TEST_F(SlotServiceTest, TooFewCoinsAreRefusedAndSpinsThatDoNotReadAreIgnored) {
    for (int ticket = 0; ticket < 3; ++ticket) spin("slot_machine 9 0 1");
    // The guest's welcome coins cover two single bets at most; spend them until a spin is refused.
    std::vector<Message> refused;
    for (int spinCount = 0; spinCount < 100 && refused.empty(); ++spinCount) {
        for (const Message& message : answersTo("slot_machine 9 0 3"))
            if (message.key == SocketKey::SlotBetOff) refused.push_back(message);
    }
    ASSERT_EQ(refused.size(), 1u);
    EXPECT_EQ(refused[0].value, "1");
    EXPECT_LT(coins(), 3 * kSlotBet);

    // These name a machine or a number of bets out of range, another game number, too few values
    // or no numbers. They draw no answer, unlike a stake that the player cannot pay.
    for (const char* line : {"slot_machine 9 2 1", "slot_machine 9 0 4", "slot_machine 9 0 0", "slot_machine 8 0 1",
                             "slot_machine 9 0", "slot_machine x y z"})
        EXPECT_TRUE(answersTo(line).empty()) << line;
}

TEST_F(SlotServiceTest, SignedInOnly) {
    // The constructor signed the guest in; a restarted server opens no session by itself, even
    // though the folder still holds his record.
    restart();
    for (const char* line : {"slot_machine 9 0 1", "get_tmoney", "slot9_free", "slot9_info"})
        EXPECT_THAT(keysOf(answersTo(line)), ElementsAre(14)) << line;
}

// The jackpot takes the whole pool, which starts again from its first figure, and the ticker hears of it.
TEST_F(SlotServiceTest, TheJackpotTakesThePoolAndReachesTheTicker) {
    // A seed whose guest hits the top row at three bets within a few dozen spins.
    restart(kJackpotSeed);
    server().loginAsGuest();
    answers();
    // Enough coins to pay for every spin that the loop may need, so no stake is refused before the
    // jackpot.
    server().purchase(100'000'000);
    answers();
    std::vector<Message> jackpot;
    for (int spinCount = 0; spinCount < 60 && jackpot.empty(); ++spinCount) {
        // The pool is asked for just before each spin, so the figure in hand is the one from
        // before this stake. Both answers are there without moving the clock, which also keeps
        // later messages out of the pair.
        server().receive("slot9_jackpot");
        server().receive("slot_machine 9 0 3");
        const std::vector<Message> messages = server().takeMessages();
        ASSERT_THAT(keysOf(messages), ElementsAre(183, 185));
        const std::string& value = messages[1].value;
        // The last two tokens are the result type and the stake; any other ending is a spin
        // without the jackpot.
        if (!value.ends_with(" 11 3")) continue;
        const std::int64_t pool = std::atoll(parse(messages[0].value)["v"].asCString());
        // One hundredth of the stake joins the pool before it is paid out, so the win is the
        // figure read before the spin plus that share.
        EXPECT_EQ(value, fmt::format("0 6 6 6 {} 11 3", pool + 3 * kSlotBet / 100))
            << "the pool and this stake's share";
        server().advance(10);
        jackpot = server().takeMessages();
    }
    ASSERT_EQ(keysOf(jackpot), (std::vector<int>{184})) << "the ticker hears of it once the reels rest";
    // The ticker's text travels percent-encoded, so the search is for the encoded form.
    EXPECT_NE(parse(jackpot[0].value)["msg"].asString().find("%E6%81%AD%E5%96%9C"), std::string::npos);
    const std::int64_t after =
        std::atoll(valueOf(answersTo("slot9_jackpot"), SocketKey::SlotJackpotPool)["v"].asCString());
    EXPECT_LT(after, 88'100'000) << "the pool starts again";
}

}  // namespace
}  // namespace server_test

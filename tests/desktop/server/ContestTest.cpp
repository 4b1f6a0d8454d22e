/*
 * Plays sit-and-go games and tournaments from the entry command to the final result, with the
 * guest's coins compared before and after. Entry fees are paid in coins, but the chips played with
 * belong to the contest and do not turn back into coins; a prize is what adds to them. The fixture
 * lets the contest service work on the same state, commands and poker table as the base fixture,
 * and checks the chip count at each message of a run. Since the cards decide the finishing place,
 * the tests read the place from the result and work out the expected prize from it.
 */
#include <algorithm>
#include <set>

#include <gmock/gmock.h>
#include <json/json.h>

#include "desktop/server/CommandTable.h"
#include "desktop/server/ContestService.h"
#include "desktop/server/PokerTableService.h"
#include "desktop/server/ServerState.h"
#include "desktop/server/SessionService.h"
#include "desktop/server/WireJson.h"
#include "tests/desktop/server/TableServiceFixture.h"

namespace {

using namespace desktop::server;
using server_test::keyOf;
using server_test::parsedJson;
using ::testing::ElementsAre;

/// A new guest's coins: the welcome gift.
constexpr std::int64_t kGuestCoins = 20'000;

/// Sit-and-go and tournaments against the poker table, with a signed-in guest and the clock in the test's hand.
class ContestTest : public server_test::TableServiceTest {
protected:
    /// Plays until `look` says stop or the time is up; the player's own turns run out by themselves. Checks at every
    /// message that every chip at the table is accounted for.
    template <typename Look>
    void play(double seconds, Look&& look) {
        // The base class name is needed here, because a plain call would find this method again
        // and recurse without end. The callback's answer is passed through, so returning false
        // from it still ends the run.
        TableServiceTest::play(seconds, [&](const Message& message) {
            EXPECT_EQ(table.chipsOnTable(), table.chipsBroughtIn()) << "after key " << keyOf(message);
            // Sent before the callback sees the message, so it goes out even when the callback
            // stops the run at this big blind.
            if (message.key == SocketKey::TableBigBlind) say("ClientReady 11");
            return look(message);
        });
    }

    // Built after the base fixture's state, commands and table, which it is given here, and
    // destroyed before them.
    ContestService contests{state, commands, table};
};

TEST_F(ContestTest, TheSitAndGoListOffersWhatTheCoinsPayFor) {
    const std::vector<Message> reply = answered("SNGcanplay");
    ASSERT_EQ(reply.size(), 1u);
    EXPECT_EQ(keyOf(reply[0]), 72);
    const Json::Value levels = parsedJson(reply[0].value)["fee"];
    ASSERT_EQ(levels.size(), 4u);
    std::vector<int> available;
    for (const Json::Value& level : levels) {
        available.push_back(level["available"].asInt());
        EXPECT_EQ(level["awards"].size(), 3u);
        std::int64_t prizes = 0;
        for (const Json::Value& award : level["awards"]) prizes += award["tmoney"].asInt64();
        // The service fee stays out of the prizes: at the 2,000 level a player pays 2,200, yet the
        // prizes are 5 x 2,000, split into 6,000, 3,000 and 1,000.
        EXPECT_EQ(prizes, 5 * std::stoll(level["fee"].asString())) << "the five entries make the prizes";
    }
    EXPECT_THAT(available, ElementsAre(1, 1, 0, 0)) << "the guest's 20,000 coins pay for the first two";
}

TEST_F(ContestTest, ASitAndGoFillsItsChairsRaisesTheBlindsAndPaysThePlaceAtTheEnd) {
    const std::vector<Message> entry = answered("joinSitAndGoP 2000");
    EXPECT_EQ(coins(), kGuestCoins - 2'200) << "the entry and the service fee";
    std::vector<int> keys;
    std::ranges::transform(entry, std::back_inserter(keys), keyOf);
    EXPECT_THAT(keys, ElementsAre(69, 77, 76, 79, 80, 83, 84, 85, 88, 130, 144));
    EXPECT_EQ(entry[2].value, "15 4") << "a sit-and-go table";
    EXPECT_EQ(std::atoi(entry[3].value.c_str()) % 2, 0) << "the chairs stand at even seats";
    EXPECT_EQ(entry[9].value, "4") << "four players missing";

    std::vector<std::string> missing;
    std::vector<std::int64_t> blinds;
    bool started = false;
    std::optional<Json::Value> prize, ranking;
    std::set<std::string> everSeated, emptiedOnceStarted;
    // The entry messages have already been taken, so the first count seen here is 3. The 3,000
    // seconds are an upper limit, and the end ranking normally stops the run sooner.
    play(3000, [&](const Message& message) {
        switch (message.key) {
        case SocketKey::TableSitAndGoWaiting: missing.push_back(message.value); break;
        // From this message on, a seat list may name just those players an earlier list has shown.
        // The last arrival must therefore appear in a seat list before the game starts.
        case SocketKey::TableInit: started = true; break;
        case SocketKey::TableBlindsRise: blinds.push_back(std::stoll(message.value)); break;
        case SocketKey::TableSeats: {
            const Json::Value seats = parsedJson(message.value);
            for (Json::ArrayIndex seat = 0; seat < seats.size(); ++seat) {
                // An empty place can be something other than an object, or an object with an empty
                // user id. Both are passed over, so neither counts as a player.
                if (!seats[seat].isObject()) continue;
                const std::string user = seats[seat]["userid"].asString();
                if (!user.empty()) {
                    EXPECT_EQ(seat % 2, 0u) << "nobody sits between the chairs";
                    EXPECT_FALSE(started && !everSeated.contains(user)) << "nobody joins a game under way";
                    everSeated.insert(user);
                }
            }
            break;
        }
        case SocketKey::CompeteSitAndGoPrize: prize = parsedJson(message.value); break;
        // Ends the run, so the prize message has to come before the ranking. If it came later,
        // prize would still be empty at the assertion below.
        case SocketKey::CompeteSitAndGoEndRank: ranking = parsedJson(message.value); return false;
        default: break;
        }
        return true;
    });
    EXPECT_THAT(missing, ElementsAre("3", "2", "1")) << "one arrival after another";
    EXPECT_EQ(everSeated.size(), 5u);
    // Guards front() on the next line. That check lets equal neighbours pass, so a level may be
    // repeated but may not fall.
    ASSERT_FALSE(blinds.empty());
    EXPECT_TRUE(std::ranges::is_sorted(blinds) && blinds.front() > 10) << "the blinds only rise";
    ASSERT_TRUE(prize && ranking) << "the game was played to its end";

    const int place = (*prize)["sng_rank"].asInt();
    ASSERT_GE(place, 1);
    ASSERT_LE(place, 5);
    const std::array<std::int64_t, 5> prizes{6'000, 3'000, 1'000, 0, 0};
    // The place counts from 1 and the array from 0: second place reads 3,000 and leaves 20,000 -
    // 2,200 + 3,000 = 20,800 coins. For places 4 and 5 the expected value is 0, which is also what
    // jsoncpp gives for an award that is absent.
    EXPECT_EQ((*prize)["awards"][0]["tmoney"].asInt64(), prizes[static_cast<std::size_t>(place - 1)]);
    EXPECT_EQ(coins(), kGuestCoins - 2'200 + prizes[static_cast<std::size_t>(place - 1)]);
    EXPECT_EQ(state.player()->tableChips, 0) << "a contest's chips never become coins";
    ASSERT_EQ((*ranking)["ranking"].size(), 3u);
    // The ranking names three players, so a guest in fourth or fifth place has no entry to
    // compare. Names in it are URL-encoded, and the nickname must be encoded the same way to
    // match.
    if (place <= 3) {
        EXPECT_EQ((*ranking)["ranking"][place - 1].asString(), urlEncoded(state.player()->nickname));
    }
    EXPECT_FALSE(table.atTable());
}

TEST_F(ContestTest, JoinsThatTheLevelOrTheCoinsDoNotAllowAreRefusedAndTakeNothing) {
    for (const std::string_view join : {"joinSitAndGoP 1234", "joinSitAndGoP 50000", "joinSitAndGoP 200000",
                                        "joinSitAndGoP", "joinCompeteP diamond_cup", "joinCompeteP nothing"}) {
        // Coins and table are checked after each refusal and not once at the end, so a fee taken
        // by one join could not be hidden by a later one. It also shows that the next case starts
        // from the same balance.
        const std::vector<Message> reply = answered(join);
        ASSERT_EQ(reply.size(), 1u) << join;
        EXPECT_EQ(keyOf(reply[0]), 14) << join;
        EXPECT_EQ(coins(), kGuestCoins) << join;
        EXPECT_FALSE(table.atTable()) << join;
    }
}

TEST_F(ContestTest, TheTournamentListTellsWhatThePlayerMeetsAndTheDailyOneIsPlayedToItsResult) {
    const Json::Value list = parsedJson(answered("get_compete_ios").at(0).value);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0]["can_join"].asInt(), 1);
    EXPECT_EQ(list[1]["can_join"].asInt(), 0);
    // Each condition in require_check has its own flag, where 0 means the player does not meet it.
    // The guest falls short on both level and coins.
    EXPECT_EQ(list[1]["require_check"]["level"].asInt(), 0) << "level 10 for a level-1 guest";
    EXPECT_EQ(list[1]["require_check"]["tmoney"].asInt(), 0);

    const std::vector<Message> entry = answered("joinCompeteP daily_cup");
    ASSERT_GE(entry.size(), 4u);
    EXPECT_EQ(entry[2].value, "15 3") << "a tournament that pays three places";
    EXPECT_EQ(coins(), kGuestCoins - 5'000);
    // These are the tournament's own chips, not the 5,000 coins paid to enter.
    EXPECT_EQ(table.ownChips(), 3'000);

    std::optional<Json::Value> result;
    play(6000, [&](const Message& message) {
        if (message.key == SocketKey::TableRaceRank) result = parsedJson(message.value);
        // Runs until the first rank message has been stored, or until the time limit, in which
        // case the assertion below fails.
        return !result;
    });
    ASSERT_TRUE(result);
    const int place = (*result)["rank"].asInt();
    const std::array<std::int64_t, 3> prizes{30'000, 15'000, 5'000};
    // First place ends at 20,000 - 5,000 + 30,000 = 45,000 coins. Without a prize the balance
    // stays at 15,000, and the awards member must be absent altogether.
    if (place <= 3) {
        ASSERT_EQ((*result)["awards"].size(), 1u);
        EXPECT_EQ((*result)["awards"][0]["tmoney"].asInt64(), prizes[static_cast<std::size_t>(place - 1)]);
        EXPECT_EQ(coins(), kGuestCoins - 5'000 + prizes[static_cast<std::size_t>(place - 1)]);
    } else {
        EXPECT_FALSE(result->isMember("awards")) << "an unprized place has no awards";
        EXPECT_EQ(coins(), kGuestCoins - 5'000);
    }
}

TEST_F(ContestTest, StandingUpGivesTheSitAndGoUpAtThePlaceHeldAndLeavingReturnsNoChips) {
    say("joinSitAndGoP 2000");
    // Waits for a hand to start, so that standing up gives up a game under way and not a wait for
    // players.
    play(20, [](const Message& message) { return message.key != SocketKey::TableHandStart; });
    const std::vector<Message> end = [&] {
        say("stand");
        state.clock.advance(5);
        return state.outbox.takeDue();
    }();
    // Looked up by key, so the check does not depend on what else standing up sends or in which
    // order.
    const auto prize =
        std::ranges::find_if(end, [](const Message& m) { return m.key == SocketKey::CompeteSitAndGoPrize; });
    ASSERT_NE(prize, end.end());
    EXPECT_EQ(parsedJson(prize->value)["sng_rank"].asInt(), 5) << "four still play";
    EXPECT_EQ(coins(), kGuestCoins - 2'200);
    EXPECT_FALSE(table.atTable());

    // The second entry is left by way of the lobby with no play in between, and its fee is still
    // gone: 20,000 - 4,400 leaves 15,600.
    say("joinSitAndGoP 2000");
    say("toLobby");
    EXPECT_EQ(coins(), kGuestCoins - 2 * 2'200L) << "the chips of a contest stay there";
    EXPECT_EQ(state.player()->tableChips, 0);
}

}  // namespace

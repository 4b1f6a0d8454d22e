/*
 * Drives one player's seat at a poker table with text commands and checks the numbered messages
 * that come back, together with his coins and the chips on the table. answered() gives the
 * messages that a command brings at once, while play() hands messages one by one to a callback,
 * which may react with say() and ends the walk by returning false. The table, the store, the clock
 * and the outbox are shared by a test's steps, so messages that a step leaves behind are taken out
 * before the next one is judged. Coins and table chips form one sum that play alone may change,
 * and many tests compare that sum before and after a command. The tests at the end go through the
 * whole server instead of the table service.
 */
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <sstream>

#include <gmock/gmock.h>
#include <json/json.h>

#include "desktop/server/CommandTable.h"
#include "desktop/server/PokerTableService.h"
#include "desktop/server/ServerState.h"
#include "desktop/server/SessionService.h"
#include "tests/desktop/server/TableServiceFixture.h"

namespace {

using namespace desktop::server;
using server_test::keyOf;
using server_test::keysOf;
using server_test::kFrame;
using server_test::kSeed;
using server_test::messageOf;
using server_test::parsedJson;
using server_test::tokensOf;
using ::testing::ElementsAre;

/// The table service with the session beside it, a signed-in guest, and the clock in the test's hand.
class TableTest : public server_test::TableServiceTest {
protected:
    /// Joins the cheapest table and brings 2,000 chips to it.
    void sitDown() {
        // The messages of both commands are taken and dropped, so that a test starts from a quiet
        // outbox. A new guest has 20,000 coins, which leaves 18,000 beside the 2,000 chips.
        say("quickJoin_casualP 10");
        state.outbox.takeDue();
        say("bring_in 2000");
        state.outbox.takeDue();
    }
};

// The expected keys also fix the positions that are read below: 79, his seat, is entry[3], 80, the
// seats, is entry[4], 109, the snapshot, is entry[9] and 108, the bring-in request, is entry[10].
TEST_F(TableTest, EntrySeatsThePlayerShowsTheRunningHandAndAsksForHisBringIn) {
    const std::vector<Message> entry = answered("quickJoin_casualP 10");
    // The check must stop the test on failure, because the lines below index the entry without
    // looking at its length.
    ASSERT_THAT(keysOf(entry), ElementsAre(77, 76, 78, 79, 80, 83, 84, 85, 88, 109, 108));

    EXPECT_EQ(entry[1].value, "15 0") << "turn seconds and a basic table";
    EXPECT_EQ(entry[6].value, "10 0 400 4000") << "blind and bring-in limits";
    // The seat number comes from the message and not from the table, so the seats are looked up
    // just as the game would do it.
    const int seat = std::atoi(entry[3].value.c_str());
    const Json::Value seats = parsedJson(entry[4].value);
    ASSERT_EQ(seats.size(), 9u);
    EXPECT_EQ(seats[seat]["userid"].asString(), state.player()->account);
    EXPECT_EQ(seats[seat]["chips"].asInt64(), 0) << "no chips before the bring-in";
    int opponents = 0;
    for (const Json::Value& other : seats) {
        if (other["userid"].asString().empty()) {
            EXPECT_EQ(other.size(), 1u) << "an empty seat has only its empty user id";
        } else if (other["userid"].asString() != state.player()->account) {
            ++opponents;
            EXPECT_FALSE(other["nick"].asString().empty());
            EXPECT_TRUE(other["pic"].asString().starts_with("http://"));
        }
    }
    // Three opponents are needed for the running hand that the snapshot has to show, where at
    // least three are playing.
    EXPECT_GE(opponents, 3);

    const std::vector<std::string> snapshot = tokensOf(entry[9].value);
    // The value is split at blanks into a first token and the JSON. A blank inside the JSON would
    // cut it into more pieces and break the parsing of the second token.
    ASSERT_EQ(snapshot.size(), 2u) << "no blanks in the snapshot: " << entry[9].value;
    const Json::Value hand = parsedJson(snapshot[1]);
    EXPECT_EQ(hand["pot"].size(), 9u);
    EXPECT_EQ(hand["spent"].size(), 9u);
    EXPECT_EQ(hand["public_card"].size(), 5u);
    EXPECT_GE(hand["playing"].size(), 3u);
    EXPECT_EQ(hand["dealer"].asString(), entry[7].value);
    // The request names his seat first and ends with the seconds that the dialog stays open, here
    // 20. The test of the late bring-in reads the same token for its time limits.
    EXPECT_THAT(tokensOf(entry[10].value), ElementsAre(std::to_string(seat), "2000", "20"));

    const std::int64_t before = coins();
    say("bring_in 2000");
    EXPECT_EQ(coins(), before - 2000);
    EXPECT_EQ(table.ownChips(), 2000);
}

/// One command of a walk through the table and the keys that it is answered with at once.
struct SeatingStep {
    std::string command;
    std::vector<int> keys;
};

// The second list of steps depends on the outcome of the first: which seat is free is known only
// once he has stood up. Both lists are run in order on one table, so each step starts from where
// the last one left him.
TEST_F(TableTest, EachWayOnAndOffASeatIsAnsweredInTheOrderThatTheGameReadsIt) {
    // These five keys describe the seats and the table, and they come together on entry as well as
    // on a change of table.
    const std::vector<int> seatAndTable{80, 83, 84, 85, 88};
    // The first list is taken by value and returned longer, so calls can be nested and
    // seatAndTable stays as it is for the next use.
    const auto then = [](std::vector<int> keys, const std::vector<int>& more) {
        keys.insert(keys.end(), more.begin(), more.end());
        return keys;
    };
    // The table is entered while a hand among the others runs; the snapshot follows his seat on entry and goes
    // before the new seat on a change, where the game keeps it until the seat comes.
    const std::vector<SeatingStep> firstSteps{
        {"quickJoin_casualP 10", then(then({77, 76, 78, 79}, seatAndTable), {109, 108})},
        // The game hears of his coins (69) whenever chips move between them and the table.
        {"bring_in 2000", {69, 80, 88}},
        {"stand", {69, 112, 79, 80, 88}},
    };
    // It outlives the loop because the answer to the last step, "stand", holds the seats that are
    // searched for a free one.
    std::vector<Message> last;
    for (const SeatingStep& step : firstSteps) {
        last = answered(step.command);
        EXPECT_EQ(keysOf(last), step.keys) << step.command;
    }
    // A seat in this list is null when its record is held back, and an object with an empty user
    // id when nobody sits there.
    const Json::Value seats = parsedJson(messageOf(last, SocketKey::TableSeats).value);
    int free = -1;
    int held = 0;
    for (int seat = 0; seat < 9; ++seat) {
        if (seats[seat].isNull()) ++held;
        // The test for an object has to come first. Reading the user id of a null record also
        // gives an empty text, so a held seat would pass for a free one.
        if (free < 0 && seats[seat].isObject() && seats[seat]["userid"].asString().empty()) free = seat;
    }
    EXPECT_GE(held, 2) << "the records of those in the running hand are held back";
    ASSERT_GE(free, 0);

    // His 1,000 chips explain the keys. The change to blind 10 keeps them, so neither 69 nor 108
    // appears; the change to blind 100 begins with 69 for the refund and ends with 108 for a new
    // bring-in. At "toLobby" he has no chips left on the table.
    const std::vector<SeatingStep> laterSteps{
        {fmt::format("sit {} 1000", free), {69, 79, 80, 88, 75}},
        // 1,000 chips suit the new table and come along.
        {"quickJoinP 10", then(then({79, 77, 109, 79}, seatAndTable), {})},
        // They are too few for this one: they go back to his coins and he is asked for a bring-in.
        {"quickJoinP 100", then(then({69, 79, 77, 109, 79}, seatAndTable), {108})},
        {"toLobby", {69}},
    };
    for (const SeatingStep& step : laterSteps) {
        last = answered(step.command);
        EXPECT_EQ(keysOf(last), step.keys) << step.command;
        if (step.command.starts_with("sit")) {
            // The messages are looked up by key, since the position of 79 and 80 differs from step
            // to step.
            EXPECT_EQ(messageOf(last, SocketKey::TableMySeat).value, std::to_string(free));
            const Json::Value own = parsedJson(messageOf(last, SocketKey::TableSeats).value)[free];
            EXPECT_EQ(own["userid"].asString(), state.player()->account) << "his own record is never held back";
            EXPECT_EQ(own["chips"].asInt64(), 1000);
        }
    }
    // The walk took 2,000 and gave it back, then took 1,000 and gave it back on the way to the
    // last table, which ends at the 20,000 that he started with.
    EXPECT_EQ(coins(), 20000) << "every chip that he brought went back";
    EXPECT_EQ(table.chipsOnTable(), table.chipsBroughtIn());
}

// He enters but does not answer the request. The clock is read at entry and again when 112 stands
// him up, and the difference is held against the seconds that the request named.
TEST_F(TableTest, ABringInThatIsNotGivenInTimeStandsThePlayerUp) {
    say("quickJoin_casualP 10");
    const std::vector<Message> entry = state.outbox.takeDue();
    const std::vector<std::string> request = tokensOf(messageOf(entry, SocketKey::TableBringInRequest).value);
    ASSERT_EQ(request.size(), 3u);
    const double entered = state.clock.now();
    std::vector<int> standing;
    // Zero means that he has not been stood up yet. Once it is set, the callback collects keys,
    // beginning with the 112 that set it.
    double stoodAt = 0;
    play(40, [&](const Message& message) {
        if (keyOf(message) == 87) say("ClientReady 11");
        if (keyOf(message) == 112) stoodAt = state.clock.now();
        if (stoodAt > 0) standing.push_back(keyOf(message));
        return true;
    });
    // The range is cut to the length of the list, so that too few keys fail the comparison instead
    // of reading past the end. With two keys, for example, two are compared with the three
    // expected.
    EXPECT_THAT(std::vector<int>(standing.begin(), standing.begin() + std::min<std::size_t>(standing.size(), 3)),
                ElementsAre(112, 79, 80));
    EXPECT_GT(stoodAt - entered, std::stod(request[2])) << "not before the game's dialog has closed by itself";
    // For the 20 seconds of this request the stand must come after more than 20 and less than 35
    // seconds.
    EXPECT_LT(stoodAt - entered, std::stod(request[2]) + 15);
    EXPECT_FALSE(table.ownSeat());
    // He brought nothing to the table, so losing the seat costs him nothing.
    EXPECT_EQ(coins(), 20000);
}

// The walk goes through three losses of his whole stack: two are followed by a request and a
// bring-in of 400, the third by the message that his coins are too few.
TEST_F(TableTest, APlayerOutOfChipsIsAskedAfterThePayoutOrStoodUpWhenHisCoinsAreShort) {
    sitDown();
    // He goes all in on every turn until his chips are gone, then brings in the least; once his coins are too few
    // for that, the table tells him so and stands him up.
    std::vector<int> sinceLastPayout;
    int bringIns = 0;
    bool dealtAfterBringIn = false;
    bool told = false;
    play(20000, [&](const Message& message) {
        const int key = keyOf(message);
        const std::vector<std::string> tokens = tokensOf(message.value);
        // The seat is read anew for each message, because he loses it during the walk.
        const std::optional<int> own = table.ownSeat();
        if (key == 87) say("ClientReady 11");
        if (key == 91 && own && tokens[0] == std::to_string(*own)) say("allin");
        // The list restarts at a payout, 106 or 107. It then tells whether a new hand, 110, began
        // between the payout and the request.
        if (key == 106 || key == 107) sinceLastPayout.clear();
        // Key 89 lists the seats that play the new hand. One hand with his seat in it after a
        // bring-in is enough.
        if (key == 89 && bringIns > 0 && own) {
            const Json::Value playing = parsedJson(message.value);
            dealtAfterBringIn =
                dealtAfterBringIn || std::any_of(playing.begin(), playing.end(),
                                                 [&](const Json::Value& seat) { return seat.asInt() == *own; });
        }
        if (key == 108) {
            // Without a seat the expected text is "-1", which no seat number equals, so a request
            // to a player who stands fails here.
            EXPECT_EQ(tokens.at(0), std::to_string(own.value_or(-1)));
            EXPECT_TRUE(std::find(sinceLastPayout.begin(), sinceLastPayout.end(), 110) == sinceLastPayout.end())
                << "asked before the next hand";
            EXPECT_EQ(table.ownChips(), 0);
            // The count goes up before the bring-in and the debit. On the second request the 400
            // are paid first and the coins are then cut to 399, one below the least bring-in, so
            // the next empty stack cannot be filled again.
            ++bringIns;
            say("bring_in 400");
            // The next time his coins fall short of the table's minimum.
            if (bringIns == 2) state.store.debit(state.player()->id, coins() - 399);
        }
        // The key is added after the checks, so a request sees just what came before it, and a
        // payout is itself the first entry of the new list.
        sinceLastPayout.push_back(key);
        if (key == 113) {
            EXPECT_EQ(bringIns, 2);
            told = true;
        }
        // The walk goes on past 113 until 79 reports the lost seat, so that the checks below see
        // him standing.
        return !(told && key == 79);
    });
    EXPECT_EQ(bringIns, 2);
    EXPECT_TRUE(dealtAfterBringIn) << "a bring-in in time plays the next hand";
    EXPECT_TRUE(told);
    EXPECT_FALSE(table.ownSeat());
    EXPECT_EQ(coins(), 399);
}

// While he plays, the test keeps its own tally of his hands, wins and last stack. It then opens a
// second store on the same folder, as a restart would, and compares what was saved with the tally.
TEST_F(TableTest, ARestartKeepsTheChipsAndTheFiguresOfEveryHandThatHeFinished) {
    sitDown();
    std::int64_t lastStack = 0;
    int hands = 0;
    int dealt = 0;
    int won = 0;
    std::int64_t biggestWin = 0;
    bool showedDown = false;
    play(3000, [&](const Message& message) {
        const int key = keyOf(message);
        const std::vector<std::string> tokens = tokensOf(message.value);
        // The text "-1" stands in when he has no seat and matches no position in a payout or a
        // showdown.
        const std::string own = std::to_string(table.ownSeat().value_or(-1));
        if (key == 87) say("ClientReady 11");
        // He plays cheaply, so that he sees showdowns and keeps chips.
        if (key == 91 && tokens[1] == "1") say(std::stoll(tokens[4]) <= 100 ? "call" : "fold");
        // The walk ends as the fifteenth hand opens, before its cards go out with key 90. That
        // hand is therefore missing from the count of dealt hands.
        if (key == 110 && ++hands == 15) return false;
        if (key == 90) ++dealt;
        // By the payout his stack is what the hand left him.
        if (key == 106 || key == 107) lastStack = table.ownChips();
        // He showed his cards if his seat is among the winners or the losers of a showdown. Inside
        // this block the name hands means the parsed message and not the counter.
        if (key == 114) {
            const Json::Value hands = parsedJson(message.value);
            for (const char* list : {"winList", "lossList"}) {
                for (const Json::Value& entry : hands[list]) showedDown = showedDown || entry["pos"].asString() == own;
            }
        }
        // Key 107 pays a hand that ended without a showdown, with the seat first and the amount
        // second. Wins at a showdown are not tallied here, so the saved wins and best win may be
        // higher than these figures.
        if (key == 107 && tokens[0] == own) {
            ++won;
            biggestWin = std::max<std::int64_t>(biggestWin, std::stoll(tokens[1]));
        }
        return true;
    });
    ASSERT_EQ(hands, 15);
    ASSERT_TRUE(table.ownSeat());
    ASSERT_GT(lastStack, 0);
    // The restart has to turn his stack back into coins. With 18,000 coins and a last stack of
    // 2,300, for example, the saved player must have 20,300 coins and no table chips.
    const std::int64_t expected = coins() + lastStack;
    // The server stops here, with his seat taken and a hand under way.
    const PlayerStore restarted(folder.path);
    const Player& player = *restarted.find(state.player()->id);
    EXPECT_EQ(player.coins, expected);
    EXPECT_EQ(player.tableChips, 0);
    EXPECT_EQ(player.rounds, dealt) << "the hand under way is not counted";
    EXPECT_EQ(player.wins + player.losses, player.rounds);
    EXPECT_GE(player.wins, won);
    EXPECT_GE(player.bestWin, biggestWin);
    // The best hand is saved as card codes, and without a showdown there might be none to read, so
    // the test stops here if he showed nothing.
    ASSERT_TRUE(showedDown) << "he never showed his cards";
    EXPECT_TRUE(handOfCodes(player.bestCard)) << player.bestCard;
}

/// The keys of one whole hand that the player takes part in, with his answers: he calls every bet.
struct HandRecord {
    // Both lists grow together: values[i] is the text of the message whose key is keys[i].
    std::vector<int> keys;
    std::vector<std::string> values;
};

// One hand is recorded from its opening 110 up to the next 110, and the order of the keys is
// checked afterwards. A hand in which he gets no turn is thrown away and the next one recorded in
// its place.
TEST_F(TableTest, AHandGoesOutInTheOrderThatTheGamePlaysIt) {
    sitDown();
    const int own = *table.ownSeat();
    HandRecord hand;
    bool started = false;
    bool answered = false;
    play(300, [&](const Message& message) {
        const int key = keyOf(message);
        // This test must precede the reset below, or the finished record would be emptied by the
        // hand that follows it.
        if (key == 110 && started && answered) return false;
        if (key == 110) {
            started = true;
            hand = {};
        }
        // He sits down while a hand is running, so the messages before the first 110 belong to a
        // hand whose beginning was not recorded.
        if (!started) return true;
        hand.keys.push_back(key);
        hand.values.push_back(message.value);
        if (key == 87) say("ClientReady 11");
        const std::vector<std::string> turn = tokensOf(message.value);
        if (key == 91 && turn[0] == std::to_string(own) && turn[1] == "1") {
            answered = true;
            say("call");
            // The replies are taken from the outbox here to check that they come at once. They
            // must then be added to the record by hand, as the walk will not hand them over any
            // more.
            const std::vector<Message> reply = state.outbox.takeDue();
            EXPECT_GE(reply.size(), 2u);
            EXPECT_EQ(keyOf(reply[0]), 92) << "the own call is answered first";
            EXPECT_EQ(reply[0].value, "0");
            EXPECT_TRUE(keyOf(reply[1]) == 93 || keyOf(reply[1]) == 97) << "then shown to the table";
            EXPECT_EQ(tokensOf(reply[1].value)[0], std::to_string(own));
            for (const Message& m : reply) {
                hand.keys.push_back(keyOf(m));
                hand.values.push_back(m.value);
            }
        }
        return true;
    });
    ASSERT_TRUE(answered) << "the player never had a turn";
    const std::vector<int>& k = hand.keys;
    ASSERT_GE(k.size(), 8u);
    EXPECT_THAT(std::vector<int>(k.begin(), k.begin() + 6), ElementsAre(110, 85, 86, 87, 89, 90));
    // A card code has two characters, so four make his two cards, and the ten in a payout's card
    // list make a hand of five.
    EXPECT_EQ(hand.values[5].size(), 4u) << "two card codes";
    for (std::size_t i = 0; i < k.size(); ++i) {
        // The keys 102 to 104 are the three streets, and each must directly follow a 100 with the
        // pots.
        if (k[i] >= 102 && k[i] <= 104) {
            EXPECT_EQ(k[i - 1], 100) << "pots before each street, at " << i;
        }
    }
    // Key 105 ends the betting, and the key after it tells the two endings apart: 107 pays a
    // single winner without a showdown, while 106 pays the pots after the hands were shown with
    // 114.
    const auto finish = std::find(k.begin(), k.end(), 105);
    ASSERT_NE(finish, k.end());
    const auto index = static_cast<std::size_t>(finish - k.begin());
    if (k[index + 1] == 107) {
        EXPECT_EQ(k[index - 1], 100);
        EXPECT_EQ(tokensOf(hand.values[index + 1]).size(), 4u);
    } else {
        EXPECT_EQ(k[index - 1], 114) << "the hands are shown before the payout";
        EXPECT_EQ(k[index - 2], 100);
        // Payouts run up to the next 80 or 88 and are numbered from zero. For the keys 100, 114,
        // 105, 106, 106 the first payout lies at index + 1 and must have poolIndex 0, the second
        // poolIndex 1.
        for (std::size_t i = index + 1; i < k.size() && k[i] != 80 && k[i] != 88; ++i) {
            ASSERT_EQ(k[i], 106);
            const Json::Value payout = parsedJson(hand.values[i]);
            EXPECT_EQ(payout["poolIndex"].asInt(), static_cast<int>(i - index - 1));
            EXPECT_GE(payout["winList"].size(), 1u);
            EXPECT_EQ(payout["winList"][0]["cardlist"].asString().size(), 10u);
        }
    }
}

// He never acts here, so a fold (94) or a check (96) that answers him can only come from a turn
// that ran out. The second in a row must also cost him his seat.
TEST_F(TableTest, ATurnThatRunsOutChecksOrFoldsAndTwoInARowStandThePlayerUp) {
    sitDown();
    const int own = *table.ownSeat();
    const std::int64_t chipsBefore = coins();
    int timeouts = 0;
    // Zero means that no turn of his is open. It is cleared at each timeout, so that one turn is
    // counted once.
    double turnStarted = 0;
    bool owed = false;
    bool stoodUp = false;
    std::vector<int> after;
    play(600, [&](const Message& message) {
        const int key = keyOf(message);
        const std::vector<std::string> tokens = tokensOf(message.value);
        if (key == 87) say("ClientReady 11");
        if (key == 91 && tokens[0] == std::to_string(own)) {
            turnStarted = state.clock.now();
            // The fifth token of a turn is what he has to pay to stay in. It decides which of the
            // two timeouts is right.
            owed = tokens[4] != "0";
            after.clear();
        }
        if (turnStarted > 0 && (key == 94 || key == 96)) {
            ++timeouts;
            // The 15 seconds are the turn time that the table announces on entry. One frame is
            // allowed below it, because time moves in frames and the turn may have begun within
            // one.
            EXPECT_GE(state.clock.now() - turnStarted, 15 - kFrame) << "not before the turn's time";
            EXPECT_EQ(key, owed ? 94 : 96) << "a fold only when there is something to call";
            turnStarted = 0;
        }
        if (key == 112) {
            EXPECT_EQ(message.value, std::to_string(own));
            stoodUp = true;
        }
        // The walk ends only when 79 with "-1" follows the 112, so the order of the two is checked
        // as well.
        if (stoodUp && key == 79) {
            EXPECT_EQ(message.value, "-1");
            return false;
        }
        return true;
    });
    EXPECT_EQ(timeouts, 2);
    EXPECT_TRUE(stoodUp);
    EXPECT_FALSE(table.ownSeat());
    // The exact amount is left open, because blinds may have gone into pots before he was stood
    // up.
    EXPECT_GT(coins(), chipsBefore) << "his chips went back to his coins";
}

// A command that must be refused, with the key and the text of its single answer. The text is not
// compared for key 14.
struct Refusal {
    std::string_view command;
    int key;
    std::string_view value;
};

// Refusals are tried in three situations: without a table, seated but not on turn, and on his own
// turn. Coins and chips are compared at the end, when all of them have been tried.
TEST_F(TableTest, IllegalCommandsAreRefusedAndMoveNoChips) {
    EXPECT_THAT(answered("call"), ElementsAre(Message{SocketKey::TableCallReply, "1"})) << "not at a table";
    EXPECT_EQ(keyOf(answered("quickJoin_casualP 11").at(0)), 14) << "no room has that blind";
    EXPECT_EQ(keyOf(answered("quickJoin_casualP 250").at(0)), 14) << "the room is above a new player's level";
    sitDown();
    const std::int64_t before = coins();
    // He is seated with chips and it is not his turn, so another seat, a second bring-in and each
    // of the moves are out of place.
    const Refusal refusals[] = {
        {"sit 0 400", 135, ""}, {"bring_in 600", 14, ""}, {"raise 10", 98, "1"},
        {"check", 96, "1"},     {"fold", 94, "1"},        {"allin", 98, "1"},
    };
    for (const Refusal& refusal : refusals) {
        const std::vector<Message> answer = answered(refusal.command);
        ASSERT_EQ(answer.size(), 1u) << refusal.command;
        EXPECT_EQ(keyOf(answer[0]), refusal.key) << refusal.command;
        if (refusal.key != 14) {
            EXPECT_EQ(answer[0].value, refusal.value) << refusal.command;
        }
    }

    const int own = *table.ownSeat();
    bool tried = false;
    play(300, [&](const Message& message) {
        if (keyOf(message) == 87) say("ClientReady 11");
        const std::vector<std::string> turn = tokensOf(message.value);
        if (keyOf(message) != 91 || turn[0] != std::to_string(own)) return true;
        // The three raises are too small, not a number, and far above his 2,000 chips. After each
        // of them the turn must still be his, or the call below would fail.
        for (const Refusal& refusal :
             {Refusal{"raise 1", 98, "1"}, Refusal{"raise lots", 98, "1"}, Refusal{"raise 999999", 98, "1"}}) {
            EXPECT_THAT(answered(refusal.command), ElementsAre(Message{static_cast<SocketKey>(refusal.key), "1"}))
                << refusal.command;
        }
        // A check is illegal only when there is something to pay, so with "0" in that token it is
        // not tried.
        if (turn[4] != "0") {
            EXPECT_THAT(answered("check"), ElementsAre(Message{SocketKey::TableCheckReply, "1"}));
        }
        // The first call uses up the turn, which makes the same command a refusal right after it.
        EXPECT_EQ(keyOf(answered("call").at(0)), 92);
        EXPECT_THAT(answered("call"), ElementsAre(Message{SocketKey::TableCallReply, "1"})) << "the same action twice";
        tried = true;
        return false;
    });
    EXPECT_TRUE(tried);
    // What he called came from his chips on the table, so his coins stay the same while the chips
    // move into the pot.
    EXPECT_EQ(coins(), before);
    EXPECT_EQ(table.chipsOnTable(), table.chipsBroughtIn());
}

// His coins are followed through each move: 18,000 after sitting down, 20,000 after standing up
// and 19,000 once he sits again with 1,000.
TEST_F(TableTest, StandingUpAndChangingTablesMoveThePlayersSeatAndChips) {
    sitDown();
    const int own = *table.ownSeat();
    const std::int64_t before = coins();
    const std::vector<Message> stand = answered("stand");
    std::vector<int> keys = keysOf(stand);
    const auto standUp = std::find(keys.begin(), keys.end(), 112);
    ASSERT_NE(standUp, keys.end());
    const auto at = static_cast<std::size_t>(standUp - keys.begin());
    EXPECT_EQ(stand[at].value, std::to_string(own));
    // The next message is read by position, so it has to be there before its value is compared.
    ASSERT_GT(stand.size(), at + 1);
    EXPECT_EQ(stand[at + 1], (Message{SocketKey::TableMySeat, "-1"}));
    EXPECT_EQ(coins(), before + 2000) << "nothing was bet yet";
    EXPECT_FALSE(table.ownSeat());

    // He sits again on a seat that is free and out of the hand, then takes his chips to another table.
    play(60, [&](const Message& message) { return keyOf(message) != 110; });
    // Seats are tried in turn until an answer contains 79, the sign that he was seated. The loop
    // then stops, and free holds that seat.
    std::optional<int> free;
    for (int seat = 0; seat < 9 && !free; ++seat) {
        const std::vector<Message> answer = answered(fmt::format("sit {} 1000", seat));
        const std::vector<int> keys = keysOf(answer);
        if (std::find(keys.begin(), keys.end(), 79) != keys.end()) free = seat;
    }
    ASSERT_TRUE(free);
    EXPECT_EQ(coins(), before + 1000);
    EXPECT_EQ(table.ownChips(), 1000);
    const std::vector<Message> change = answered("quickJoinP 10");
    keys = keysOf(change);
    // The search begins after the first key, since the change opens with a 79 of "-1" for the seat
    // that he left. The second 79 names the new seat.
    const auto newSeat = std::find(keys.begin() + 1, keys.end(), 79);
    ASSERT_NE(newSeat, keys.end());
    EXPECT_EQ(change[0], (Message{SocketKey::TableMySeat, "-1"}));
    EXPECT_EQ(std::atoi(change[static_cast<std::size_t>(newSeat - keys.begin())].value.c_str()), *table.ownSeat());
    EXPECT_EQ(std::find(keys.begin(), keys.end(), 108), keys.end()) << "his chips came along";
    EXPECT_EQ(table.ownChips(), 1000);
    EXPECT_EQ(coins(), before + 1000);

    // Waiting for a turn puts a hand under way at the new table before he leaves. What he may have
    // bet by then is no longer in his stack, so it is not part of the expected coins.
    play(30, [&](const Message& message) { return keyOf(message) != 91; });
    const std::int64_t expected = coins() + table.ownChips();
    EXPECT_THAT(answered("toLobby"), ElementsAre(Message{SocketKey::ProfileTMoney, std::to_string(expected)}))
        << "the game has left the table and hears only of his coins";
    EXPECT_EQ(coins(), expected);
}

// Each payout must be followed by the stacks, key 88, before the next hand lists its players with
// key 89. The flag paidOut is set by the payout and cleared by those stacks.
TEST_F(TableTest, EveryHandEndsWithTheFinalStacksAlsoOfThoseWhoseUncalledBetWentBack) {
    sitDown();
    // He goes all in on every turn: what nobody calls of it goes back to his stack, which the payout does not tell.
    bool paidOut = false;
    int told = 0;
    play(3000, [&](const Message& message) {
        const int key = keyOf(message);
        const std::optional<int> own = table.ownSeat();
        if (key == 87) say("ClientReady 11");
        if (key == 91 && own && tokensOf(message.value)[0] == std::to_string(*own)) say("allin");
        // He loses his whole stack now and then, and a new bring-in keeps him in play until twenty
        // hands have been checked.
        if (key == 108) say("bring_in 2000");
        if (key == 106 || key == 107) paidOut = true;
        if (key == 89) {
            EXPECT_FALSE(paidOut) << "a hand began before the last one's stacks were told";
        }
        // Only the first 88 after a payout is compared, seat by seat, with the table's own
        // figures. An empty seat must show 0.
        if (key == 88 && paidOut) {
            paidOut = false;
            ++told;
            const Json::Value chips = parsedJson(message.value);
            for (int seat = 0; seat < 9; ++seat) {
                const SeatOccupant* occupant = table.occupant(seat);
                EXPECT_EQ(chips[seat].asInt64(), occupant ? occupant->chips : 0) << "seat " << seat;
            }
        }
        return told < 20;
    });
    EXPECT_EQ(told, 20);
}

// Random play over 300 hands, with odd moves and changes of seat mixed in. The chips on the table
// must equal the chips brought in at each message, before the player reacts to it.
TEST_F(TableTest, ChipsAreConservedAfterEveryMessageOfManySeededHands) {
    sitDown();
    // His choices come from a generator of their own with a fixed seed, so a failing run can be
    // repeated.
    ServerRandom choices(kSeed);
    int hands = 0;
    // Standing cashes out exactly the chips behind; a new table takes them along or cashes them out.
    const auto leaveSeat = [&](std::string_view command) {
        // Chips that are already bet are left out of this sum, because they stay in the pot when
        // he leaves.
        const std::int64_t before = coins() + table.ownChips();
        say(command);
        EXPECT_EQ(coins() + table.ownChips(), before) << command;
    };
    play(20000, [&](const Message& message) {
        EXPECT_EQ(table.chipsOnTable(), table.chipsBroughtIn()) << "after key " << keyOf(message);
        EXPECT_GE(coins(), 0);
        const int key = keyOf(message);
        const std::vector<std::string> tokens = tokensOf(message.value);
        const std::optional<int> own = table.ownSeat();
        if (key == 110) ++hands;
        if (key == 87) say("ClientReady 11");
        // The amount lies between 400 and 4,000, the limits of this table, but not above his
        // coins. A draw of 1,000 asks for 1,400, and with 900 coins he brings 900.
        if (key == 108)
            say(fmt::format("bring_in {}", std::min<std::int64_t>(coins(), 400 + choices.between(0, 3600))));
        if (key == 91 && own && tokens[0] == std::to_string(*own) && tokens[1] == "1") {
            // Three of the seven entries are calls, which keeps him in more hands. The move is not
            // matched to the turn, so a check may be refused, and a refusal must not move chips
            // either.
            static constexpr std::string_view kMoves[] = {"call", "check", "fold", "allin", "raise", "call", "call"};
            const std::string_view move = kMoves[choices.between(0, std::size(kMoves) - 1)];
            if (move == "raise") {
                say(fmt::format("raise {}", std::stoll(tokens[5]) + choices.between(0, 200)));
            } else {
                say(move);
            }
            // Now and then the player leaves his seat in the middle of a hand, or changes tables.
            const std::int64_t whim = choices.between(0, 40);
            // Each of these two happens for one value out of the 41 that can be drawn.
            if (whim == 0) leaveSeat("stand");
            if (whim == 1) leaveSeat("quickJoinP 10");
        }
        // When he has no seat, he tries all nine as a hand opens. Taken seats refuse him, and
        // after the first success the remaining tries are refused because he already sits.
        if (!own && key == 110 && table.atTable()) {
            for (int seat = 0; seat < 9; ++seat) say(fmt::format("sit {} 800", seat));
        }
        return hands < 300;
    });
    EXPECT_GE(hands, 300);
    // The sum is taken before he leaves, since afterwards he has no stack to read.
    const std::int64_t expected = coins() + table.ownChips();
    say("toLobby");
    EXPECT_FALSE(table.atTable());
    EXPECT_EQ(coins(), expected);
}

}  // namespace

namespace server_test {
namespace {

// No command is sent after the entry, so a turn among the later messages can only come from the
// server's own clock.
TEST_F(ServerTest, TheServersClockRunsTheTable) {
    server().loginAsGuest();
    // The messages of the login are taken first, so that the entry begins with the table's own.
    answers();
    server().receive("quickJoin_fastP");
    const std::vector<Message> entry = server().takeMessages();
    ASSERT_FALSE(entry.empty());
    EXPECT_EQ(entry.front().key, SocketKey::TableRoomTypeName);
    const std::vector<Message> later = answers();
    EXPECT_TRUE(std::any_of(later.begin(), later.end(), [](const Message& m) {
        return m.key == SocketKey::TablePlayerTurn;
    })) << "the hand under way goes on by itself";
}

}  // namespace
}  // namespace server_test

namespace server_test {
namespace {

// He brings 2,000 chips and loses the connection without leaving the table. The 20,000 after the
// new login show that they went back to his 18,000 coins.
TEST_F(ServerTest, ALoginAfterALostConnectionGivesUpTheSeatAndShowsAllTheCoinsInTheLobby) {
    server().loginAsGuest();
    answers();
    answersTo("quickJoin_casualP 10");
    answersTo("bring_in 2000");
    server().disconnect();
    server().loginAsGuest();
    answers();
    EXPECT_EQ(valueOf(answersTo("session_status"), SocketKey::SessionStatus)["tmoney"].asString(), "20000");
    EXPECT_THAT(keysOf(answersTo("call")), ::testing::ElementsAre(92)) << "he has no seat to call from";
}

// The suggestion is checked twice: it must be the small blind of a level that he may sit at, and
// joining with it must open a table with that blind.
TEST_F(ServerTest, TheBlindThatTheLobbySuggestsOpensATableOfThatLevel) {
    server().loginAsGuest();
    answers();
    const Json::Value status = valueOf(answersTo("session_status"), SocketKey::SessionStatus);
    const std::string blind = status["suggested_blind"].asString();
    const Json::Value& levels = status["set_fee_settings"];
    const std::vector<std::string> names = levels.getMemberNames();
    EXPECT_TRUE(std::any_of(names.begin(), names.end(),
                            [&](const std::string& name) {
                                return std::to_string(levels[name]["smallblind"].asInt64()) == blind &&
                                       levels[name]["cannot_sit"] == Json::Value("");
                            }))
        << "no room that he may sit at has the small blind " << blind;
    const std::vector<Message> entry = answersTo("quickJoin_casualP " + blind);
    ASSERT_FALSE(entry.empty());
    EXPECT_EQ(entry.front().key, SocketKey::TableRoomTypeName);
    const auto blinds =
        std::find_if(entry.begin(), entry.end(), [](const Message& m) { return m.key == SocketKey::TableBlinds; });
    ASSERT_NE(blinds, entry.end());
    // The blank after the number makes the match exact, since "10" alone would also fit a table
    // with blind 100.
    EXPECT_TRUE(blinds->value.starts_with(blind + " "));
}

}  // namespace
}  // namespace server_test

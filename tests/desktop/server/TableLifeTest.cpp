/*
 * Plays the ring table together with its bonus, reward, analysis, talk and profile services, and
 * checks the messages, coins and saved player data that come of it. The services share one state
 * and one command table: a command goes in as a line of text, and what it causes is taken from the
 * outbox. Time passes only when a test plays on, which advances the clock by frames, updates the
 * table and the rewards and answers the player's turns so that hands can end. Most tests sit down
 * first, since the table's commands need a seat, and some read the data folder with a second store
 * to see what was saved.
 */
#include <algorithm>
#include <fstream>
#include <limits>
#include <set>
#include <sstream>

#include <gmock/gmock.h>
#include <json/json.h>

#include "desktop/server/BonusTableService.h"
#include "desktop/server/CommandTable.h"
#include "desktop/server/HandAnalysisService.h"
#include "desktop/server/PokerTableService.h"
#include "desktop/server/ServerState.h"
#include "desktop/server/SessionService.h"
#include "desktop/server/TableProfileService.h"
#include "desktop/server/TableRewardService.h"
#include "desktop/server/TableTalkService.h"
#include "desktop/server/WireJson.h"
#include "tests/desktop/server/TableServiceFixture.h"

namespace {

using namespace desktop::server;
using server_test::DataFolder;
using server_test::kFrame;
using server_test::parsedJson;
using server_test::tokensOf;
using ::testing::ElementsAre;

constexpr std::uint64_t kSeed = 7;
constexpr std::int64_t kBringIn = 2000;
// The cheapest table's big blind, which a tip to the dealer costs.
constexpr std::int64_t kBigBlind = 20;

// Gives the first message of that key, or null when there is none. The pointer leads into the
// given vector, so the vector has to outlive it; a temporary would leave it dangling.
const Message* find(const std::vector<Message>& messages, SocketKey key) {
    const auto found = std::find_if(messages.begin(), messages.end(), [&](const Message& m) { return m.key == key; });
    return found == messages.end() ? nullptr : &*found;
}

// Turns each %XX into one byte, so "%E7" becomes the byte 231 and a character of several bytes
// comes together byte by byte. A percent sign without two characters after it is copied as it
// stands, and so is a plus sign. Two characters that are no hex number make std::stoi throw.
std::string urlDecoded(std::string_view text) {
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size()) {
            decoded += static_cast<char>(std::stoi(std::string(text.substr(i + 1, 2)), nullptr, 16));
            i += 2;
        } else {
            decoded += text[i];
        }
    }
    return decoded;
}

/// A hand of two seats, 0 and 1, on a deck in its order.
PokerHand twoSeatHand() {
    return PokerHand({{0, 1000}, {1, 1000}}, 0, 10, shuffledDeck([](int n) { return n - 1; }));
}

std::vector<Message> only(const std::vector<Message>& messages, SocketKey key) {
    std::vector<Message> kept;
    std::copy_if(messages.begin(), messages.end(), std::back_inserter(kept),
                 [&](const Message& m) { return m.key == key; });
    return kept;
}

/// The ring table with everything that adds to it, as the offline server puts it together, a signed-in guest at
/// the cheapest table with 2,000 chips, and the clock in the test's hand.
class TableLifeTest : public server_test::ServiceTest {
protected:
    TableLifeTest()
        : ServiceTest(kSeed),
          table(state, commands),
          bonusTable(state, commands),
          rewards(state, commands, table),
          analysis(state, commands, table),
          talk(state, commands, table, bonusTable, rewards),
          profiles(state, commands, table) {
        // The table reports its events to these three only once they are added, so this comes
        // before the sign-in and the first frames.
        table.addListener(rewards);
        table.addListener(analysis);
        table.addListener(talk);
        session.loginAsGuest();
        // Two seconds let the sign-in's answers go out. They are dropped here, so that a test's
        // first command is not mixed up with them.
        play(2);
    }

    /// Lets the clock run frame by frame and gathers what goes out; the player checks or calls on his turns.
    std::vector<Message> play(double seconds) {
        std::vector<Message> heard;
        // A second is about 20 frames of 0.05. The steps are summed in floating point, so the
        // count can be off by one, and a test should not depend on the very last frame.
        for (double t = 0; t < seconds; t += kFrame) {
            state.clock.advance(kFrame);
            table.update();
            rewards.update();
            for (Message& message : state.outbox.takeDue()) {
                // The turn is answered before the message is moved away, as the move may empty its
                // value. What the answer sends is gathered when the outbox is next emptied.
                if (message.key == SocketKey::TablePlayerTurn) answerTurn(message.value);
                heard.push_back(std::move(message));
            }
        }
        return heard;
    }

    /// Plays until that many hands have been paid, and a little more for what follows the payout.
    std::vector<Message> playHands(int hands) {
        // Hands are counted by their finish messages, a second of play at a time. A hand that was
        // already running when this is called counts too, even if the player was not dealt into
        // it.
        std::vector<Message> heard;
        for (int paid = 0; paid < hands;) {
            std::vector<Message> more = play(1);
            paid += static_cast<int>(only(more, SocketKey::TableHandFinish).size());
            heard.insert(heard.end(), more.begin(), more.end());
            // The limit is on the clock's total time, not on the time since this call. A recorded
            // failure does not end the loop by itself, hence the break.
            if (state.clock.now() > 2000) {
                ADD_FAILURE() << "the hands do not end";
                break;
            }
        }
        std::vector<Message> after = play(8);
        heard.insert(heard.end(), after.begin(), after.end());
        return heard;
    }

    // Reacts only when the second word is 1, which marks the player's own turn. The fifth word is
    // what he has to add: at 0 he checks, at any other figure he calls. Shorter messages are
    // passed over.
    void answerTurn(const std::string& value) {
        const std::vector<std::string> turn = tokensOf(value);
        if (turn.size() < 5 || turn[1] != "1") return;
        say(turn[4] == "0" ? "check" : "call");
    }

    // Joining only brings him to the table, and the second command seats him with his chips. The
    // messages of both are thrown away, so a test that looks at them gives the two commands
    // itself.
    void sitDown() {
        say("quickJoin_casualP 10");
        say(fmt::format("bring_in {}", kBringIn));
        state.outbox.takeDue();
    }

    // Valid only while the player has a seat, as the result is dereferenced unchecked.
    int ownSeat() const { return *table.ownSeat(); }
    const Player& player() const { return *state.player(); }
    /// An opponent's seat at the table.
    int opponentSeat() const {
        // The lowest such seat is taken. The -1 for none must not be passed on as a target,
        // because act_moods reads -1 as the middle of the table.
        for (int seat = 0; seat < kTableSeats; ++seat) {
            if (table.occupant(seat) && !table.occupant(seat)->human) return seat;
        }
        return -1;
    }
    int emptySeat() const {
        for (int seat = 0; seat < kTableSeats; ++seat) {
            if (!table.occupant(seat)) return seat;
        }
        return -1;
    }

    // Members are built in the order of their declaration, whatever the constructor's list says.
    // The table and the bonus table have to stay ahead of the services that are handed them, and
    // the rewards ahead of the talk.
    PokerTableService table;
    BonusTableService bonusTable;
    TableRewardService rewards;
    HandAnalysisService analysis;
    TableTalkService talk;
    TableProfileService profiles;
};

TEST_F(TableLifeTest, PhrasesAndEmoticonsAreEchoedOverTheSendersSeatOnly) {
    EXPECT_TRUE(answered("mood mood3").empty()) << "not at a table";
    sitDown();
    const std::string from = player().account + " ";
    const std::string seat = " " + std::to_string(ownSeat()) + " ";
    // An echo has the form "account command seat kind content", so a phrase's own words begin at
    // the fifth word. An empty list means that the command is refused without an answer.
    const std::vector<std::pair<std::string, std::vector<Message>>> cases{
        // The sender, his command, his seat, the kind and what it shows; the game drops the prefix of a mood.
        {"mood mood3", {{SocketKey::TableMood, from + "mood" + seat + "mood mood3"}}},
        {"mood mood10", {}},
        {"mood ../../x", {}},
        {"vmood mood1", {}},
        {"use_item_socket 2", {{SocketKey::TableCampMood, from + "use_item_socket" + seat + "amood 302"}}},
        {"use_item_socket 9", {}},
        {"store_mood 202", {{SocketKey::TableStoreMood, from + "store_mood" + seat + "hmood 202"}}},
        {"store_mood ../202", {}},
        // A phrase keeps its words, with single blanks and nothing that is no character.
        {"say 我準備ALL IN了!", {{SocketKey::TableChat, from + "say" + seat + "word 我準備ALL IN了!"}}},
        {"say  a   b\x01 ", {{SocketKey::TableChat, from + "say" + seat + "word a b"}}},
        {"say ", {}},
    };
    for (const auto& [command, expected] : cases) {
        // The first phrase or emoticon also earns an achievement, which is not what this looks at.
        std::vector<Message> echoed = answered(command);
        // Keeps the keys from TableChat to TableStoreMood by their numeric order. The keys of the
        // echoes have to stay within that range, or this would remove them too.
        std::erase_if(
            echoed, [](const Message& m) { return m.key < SocketKey::TableChat || m.key > SocketKey::TableStoreMood; });
        EXPECT_EQ(echoed, expected) << command;
    }
    // 50 letters, a blank and 40 characters of three bytes each are cut to the longest phrase, between characters.
    std::string characters;
    for (int i = 0; i < 40; ++i) characters += "牌";
    // The 50 letters and the blank take 51 bytes, and the 40 characters would add 120. The sixth
    // word is therefore expected to hold the first kLongestPhrase - 51 bytes of them, which ends
    // between characters only while that number is a multiple of three.
    const std::vector<std::string> cut =
        tokensOf(answered("say " + std::string(50, 'a') + " " + characters).front().value);
    ASSERT_EQ(cut.size(), 6u);
    EXPECT_EQ(cut[5], characters.substr(0, TableTalkService::kLongestPhrase - 51));
}

TEST_F(TableLifeTest, AThrownItemFliesFromTheOwnSeatAndItsCountDropsUntilNoneIsLeft) {
    sitDown();
    const int own = ownSeat();
    const int other = opponentSeat();
    const std::string at = std::to_string(other);
    // Only another player's seat, or the middle of the table, and only an item that he owns.
    for (const std::string& aimless :
         {fmt::format("act_moods 101 {}", own), fmt::format("act_moods 101 {}", emptySeat()),
          std::string("act_moods 101 9"), std::string("act_moods 999 -1"), std::string("act_moods ../101 -1"),
          std::string("act_moods 101")}) {
        EXPECT_TRUE(answered(aimless).empty()) << aimless;
    }
    // Three of item 102 are there to begin with. The throws below leave 2, then 1 and then 0, and
    // the fourth gets no answer. A throw at the middle of the table uses one up like any other.
    std::vector<Message> thrown = answered("act_moods 102 " + at);
    ASSERT_GE(thrown.size(), 2u);
    EXPECT_EQ(thrown[0], (Message{SocketKey::TableMotionPlay, fmt::format("[{},\"102\",{}]", own, other)}));
    EXPECT_EQ(thrown[1], (Message{SocketKey::TableMotionCount, "[\"102\",2]"}));
    EXPECT_EQ(answered("act_moods 102 -1").front(),
              (Message{SocketKey::TableMotionPlay, fmt::format("[{},\"102\",-1]", own)}));
    EXPECT_EQ(answered("act_moods 102 " + at)[1], (Message{SocketKey::TableMotionCount, "[\"102\",0]"}));
    EXPECT_TRUE(answered("act_moods 102 " + at).empty()) << "none is left";

    // What he threw is in the player file, for the next visit.
    const PlayerStore reread(folder.path);
    // A second store reads the folder while the first is still in use, so the throws must have
    // been saved as they happened. Item 101 still has its full stock, as the refused commands
    // above used none.
    const Player& kept = *reread.find(player().id);
    EXPECT_EQ(itemsLeft(kept, *interactiveItem("102")), 0);
    EXPECT_EQ(itemsLeft(kept, *interactiveItem("101")), interactiveItem("101")->stock);
}

TEST_F(TableLifeTest, TipsCostTheirCoinsOnceAndAreShownFromTheTippersSeat) {
    sitDown();
    const int own = ownSeat();
    std::int64_t before = coins();
    // The first number is the seat that tips and the second the kind of tip: 1 pays the dealer a
    // big blind, 2 shares a win. Another seat than his own is picked here, 1 if he sits at 0 and
    // otherwise 0.
    EXPECT_TRUE(answered(fmt::format("moneymonster {} 1", own == 0 ? 1 : 0)).empty()) << "only from his own seat";
    EXPECT_TRUE(answered(fmt::format("moneymonster {} 2", own)).empty()) << "no win to share";
    EXPECT_TRUE(answered(fmt::format("moneymonster {} 3", own)).empty());
    const std::vector<Message> tip = answered(fmt::format("moneymonster {} 1", own));
    ASSERT_GE(tip.size(), 2u);
    // This balance goes out before the achievement pays, so it shows the old coins less 20. Once
    // both are booked, he has 980 more than before.
    EXPECT_EQ(tip[0], (Message{SocketKey::ProfileTMoney, std::to_string(before - kBigBlind)}));
    // The first tip earns an achievement of 1,000 coins as well.
    EXPECT_EQ(coins(), before - kBigBlind + 1000);
    EXPECT_EQ(tip[1], (Message{SocketKey::TableTips, fmt::format("{} {}", own, kBigBlind)}));

    // A win is shared once: a tenth of it, and at least a big blind.
    before = coins();
    // The payout is reported to the service directly, so that the win has a known size. A tenth of
    // 1,000 is 100, which is above the least amount of 20.
    talk.handPaid(twoSeatHand(), {PotAward{.amount = 1000, .winners = {Award{.seat = own, .chips = 1000}}}}, true, own,
                  0);
    state.outbox.takeDue();
    EXPECT_EQ(only(answered(fmt::format("moneymonster {} 2", own)), SocketKey::TableTips).front().value,
              fmt::format("{} 100", own));
    EXPECT_EQ(coins(), before - 100);
    EXPECT_TRUE(answered(fmt::format("moneymonster {} 2", own)).empty());
}

TEST_F(TableLifeTest, ProfileCardsAndFriendRequestsAnswerForThePlayersAtTheTable) {
    sitDown();
    const std::string opponent = table.occupant(opponentSeat())->userId;
    // The body is built as JSON and not pasted together, so an account with quotes and braces in
    // it, like the ghost's below, stays a single string.
    const auto request = [](std::string_view command, std::string_view account) {
        Json::Value body(Json::objectValue);
        body["userid"] = std::string(account);
        return fmt::format("{} {}", command, compactJson(body));
    };

    const Json::Value card = parsedJson(answered(request("fetch_ingame_userinfo", opponent)).front().value);
    EXPECT_EQ(card["userid"].asString(), opponent);
    ASSERT_EQ(card["title"].size(), 2u) << "the game shows the title's second element";
    EXPECT_EQ(card["level"].asInt(), table.occupant(opponentSeat())->level);
    EXPECT_GT(std::stoll(card["totalround"].asString()), std::stoll(card["win"].asString()));
    EXPECT_EQ(card["best_card"].asString().size(), 10u) << "five card codes";
    EXPECT_EQ(card["game_center_relation"]["isfriend"].asInt(), 0);
    EXPECT_EQ(card, parsedJson(answered(request("fetch_ingame_userinfo", opponent)).front().value))
        << "an opponent's figures are his own at every look";

    // The player's own card is asked for by his account, and its figures have to match the stored
    // ones.
    const Json::Value own = parsedJson(answered(request("fetch_ingame_userinfo", player().account)).front().value);
    EXPECT_EQ(own["totalround"].asString(), std::to_string(player().rounds));
    EXPECT_EQ(own["level"].asInt(), player().level);

    // Nothing is shown of one who does not sit here, nor of a request that does not read.
    for (const std::string& unknown :
         {request("fetch_ingame_userinfo", "nobody"), std::string("fetch_ingame_userinfo"),
          std::string("fetch_ingame_userinfo {\"userid\":7}"), std::string("fetch_ingame_userinfo [\"x\"")}) {
        EXPECT_TRUE(answered(unknown).empty()) << unknown;
    }

    const auto friendAnswer = [&](std::string_view account) {
        return parsedJson(answered(request("add_friend", account)).front().value)["res"];
    };
    // This request succeeds and has to come before the refusals: the first of them expects the
    // opponent to be a friend already.
    EXPECT_EQ(friendAnswer(opponent)["target_userid"].asString(), opponent);
    const std::vector<std::pair<std::string, std::string>> refusals{
        {opponent, "你們已經是好友了"}, {player().account, "不能加自己為好友"}, {"ghost\"},{", "找不到這位玩家"}};
    for (const auto& [account, reason] : refusals) {
        const Json::Value answer = friendAnswer(account);
        EXPECT_EQ(answer["success"].asInt(), 0) << account;
        EXPECT_EQ(answer["msg"].asString(), reason) << account;
    }
    EXPECT_EQ(
        parsedJson(
            answered(request("fetch_ingame_userinfo", opponent)).front().value)["game_center_relation"]["isfriend"]
            .asInt(),
        1);
    // Read back from the folder, the list holds the opponent once, so none of the refused requests
    // added anything.
    EXPECT_THAT(PlayerStore(folder.path).find(player().id)->friends, ElementsAre(opponent));
}

TEST_F(TableLifeTest, TheAnalysisIsOfferedSwitchedOnFollowsTheCardsAndGoesAtTheNextHand) {
    // The two commands are given one by one, because sitDown would throw away the entry messages
    // that are checked here.
    say("quickJoin_casualP 10");
    const std::vector<Message> entry = state.outbox.takeDue();
    EXPECT_EQ(find(entry, SocketKey::TableCardAnalysisStatus)->value, "-1") << "on offer, and off";
    EXPECT_EQ(find(entry, SocketKey::TableCardAnalysisSwitch)->value, "0");
    say(fmt::format("bring_in {}", kBringIn));

    // The first hand that he is dealt into offers it, once.
    std::vector<Message> heard = playHands(2);
    EXPECT_THAT(only(heard, SocketKey::TableCardAnalysisAsk),
                ElementsAre(Message{SocketKey::TableCardAnalysisAsk, "-1"}));
    EXPECT_TRUE(only(heard, SocketKey::TableCardAnalysisStrength).empty()) << "no figures while it is off";

    // Switching on takes effect at once and is answered by the status, the switch and the closed
    // offer, in this order. Switching off, further down, gets no answer until the next hand.
    const std::vector<Message> switched = answered("control_card_analysis 1");
    ASSERT_GE(switched.size(), 3u);
    EXPECT_EQ(switched[0], (Message{SocketKey::TableCardAnalysisStatus, "1"}));
    EXPECT_EQ(switched[1], (Message{SocketKey::TableCardAnalysisSwitch, "1"}));
    EXPECT_EQ(switched[2], (Message{SocketKey::TableCardAnalysisAsk, "1"}));
    heard = playHands(3);
    // Every deal and every street that he sees in the hand shows a figure from 0 to 9.
    const std::size_t figures = only(heard, SocketKey::TableCardAnalysisStrength).size();
    // Each of the three hands should give at least the figure of its deal; the streets add more
    // only while he is still in the hand.
    EXPECT_GE(figures, 3u);
    for (const Message& figure : only(heard, SocketKey::TableCardAnalysisStrength)) {
        EXPECT_THAT(std::stoi(figure.value), ::testing::AllOf(::testing::Ge(0), ::testing::Le(9)));
    }

    EXPECT_TRUE(answered("control_card_analysis 0").empty()) << "it goes at the next hand";
    heard = playHands(2);
    EXPECT_EQ(find(heard, SocketKey::TableCardAnalysisStatus)->value, "-1");
    EXPECT_EQ(find(heard, SocketKey::TableCardAnalysisSwitch)->value, "0");
    // The hand that is still running may show figures before the status message, so only what
    // follows it must be free of them. The checks above have already dereferenced that status, so
    // the search finds it.
    const auto statusAt = std::find_if(heard.begin(), heard.end(),
                                       [](const Message& m) { return m.key == SocketKey::TableCardAnalysisStatus; });
    EXPECT_TRUE(std::none_of(statusAt, heard.end(),
                             [](const Message& m) { return m.key == SocketKey::TableCardAnalysisStrength; }));
}

TEST(HandStrengthGauge, APairOfAcesReadsStrongerThanSevenTwo) {
    // One seat is dealt the first and third card, the other the second and fourth.
    std::vector<Card> deck = shuffledDeck([](int n) { return n - 1; });
    // One seat gets the two aces and the other the seven and the two, which differ in suit and so
    // make no flush draw by themselves.
    const std::vector<Card> front{{kAce, 0}, {7, 1}, {kAce, 1}, {2, 2}};
    // Each wanted card is swapped into its place, which keeps the deck whole and without
    // duplicates. The four cards all differ, so a later swap does not disturb a place already
    // filled.
    for (std::size_t i = 0; i < front.size(); ++i) {
        const auto at = std::find_if(deck.begin(), deck.end(),
                                     [&](Card c) { return c.rank == front[i].rank && c.suit == front[i].suit; });
        std::iter_swap(deck.begin() + static_cast<std::ptrdiff_t>(i), at);
    }
    const PokerHand hand({{0, 1000}, {1, 1000}}, 0, 10, deck);
    // Which of the two seats is dealt first is left to the hand, so the aces are looked for
    // instead of assumed to be at seat 0.
    const int aces = hand.seat(0)->hole[0].rank == kAce ? 0 : 1;
    ASSERT_EQ(hand.seat(aces)->hole[1].rank, kAce);
    const int strong = HandAnalysisService::strengthOf(hand, aces);
    const int weak = HandAnalysisService::strengthOf(hand, 1 - aces);
    EXPECT_GT(strong, weak);
    EXPECT_LE(strong, 9);
    EXPECT_GE(weak, 0);
    EXPECT_EQ(HandAnalysisService::strengthOf(hand, 5), 0) << "a seat that is not in the hand";
}

TEST_F(TableLifeTest, EachHandGivesExperienceAndALevelUpWhenTheBarIsFull) {
    sitDown();
    const int own = ownSeat();
    // The bar lacks exactly the points of one hand played, so the first hand that he is dealt into
    // fills it whether he wins or not.
    state.store.setProgress(player().id, 1, experienceForLevel(1) - kHandExperience);
    // The first hand to end is the one that ran when he came, which he was not dealt into.
    const std::vector<Message> heard = playHands(2);
    const std::vector<Message> experience = only(heard, SocketKey::TableSeatExp);
    ASSERT_EQ(experience.size(), 2u);
    EXPECT_EQ(parsedJson(experience[0].value)[own].asInt(), 0);
    const Json::Value gained = parsedJson(experience[1].value);
    ASSERT_EQ(gained.size(), 9u);
    EXPECT_THAT(gained[own].asInt(), ::testing::AnyOf(kHandExperience, kHandExperience + kWinExperience));
    // Only seats that were dealt in get points, and a hand takes at least two players.
    int dealt = 0;
    for (const Json::Value& points : gained) dealt += points.asInt() > 0 ? 1 : 0;
    EXPECT_GE(dealt, 2);

    ASSERT_EQ(only(heard, SocketKey::TableSeatLevelUp).size(), 1u);
    const Json::Value levelUps = parsedJson(find(heard, SocketKey::TableSeatLevelUp)->value);
    for (int seat = 0; seat < 9; ++seat) EXPECT_EQ(levelUps[seat].asInt(), seat == own ? 1 : 0);
    EXPECT_EQ(find(heard, SocketKey::ProfileLevelUp)->value, "2");
    EXPECT_EQ(player().level, 2);
    // The points of playing went into filling the bar. What is left in level 2 is 0 after a lost
    // hand and kWinExperience after a won one.
    EXPECT_EQ(player().experience, gained[own].asInt() - kHandExperience);
}

TEST_F(TableLifeTest, ProgressRunsThroughLevelsAndStopsAtTheTop) {
    const Player start{.level = 1, .experience = 90};
    // Level 1 takes 100 points, as 90 and 10 just fill it, and level 2 takes 200. In the third
    // case 217 are gained: 90 + 217 = 307, less 100 and 200 leaves 7 in level 3. A negative gain
    // counts as none. The largest int added to 90 would overflow an int, yet it has to end at
    // level 99 with nothing over.
    const std::vector<std::tuple<int, int, int>> cases{
        // Gained, then the level and the experience within it.
        {5, 1, 95},
        {10, 2, 0},
        {10 + experienceForLevel(2) + 7, 3, 7},
        {-5, 1, 90},
        {std::numeric_limits<int>::max(), 99, 0},
    };
    for (const auto& [gained, level, experience] : cases) {
        const Progress progress = progressAfter(start, gained);
        EXPECT_EQ(progress.level, level) << gained;
        EXPECT_EQ(progress.experience, experience) << gained;
    }
    // 50 of the 200 points of level 2 are 25 percent. The top level shows a full bar, as there is
    // nothing left to gain.
    EXPECT_EQ(experiencePercent(Player{.level = 2, .experience = 50}), 25);
    EXPECT_EQ(experiencePercent(Player{.level = 99}), 100);
}

TEST_F(TableLifeTest, AnAchievementIsToastedAndPaysItsCoinsOnce) {
    sitDown();
    std::int64_t before = coins();
    std::vector<Message> heard = answered("say 大家好，請多指教!");
    const Message* toast = find(heard, SocketKey::TableAchieveReached);
    // Stops the test when there is no toast, as the pointer is dereferenced next.
    ASSERT_NE(toast, nullptr);
    // The list travels URL-encoded; the game decodes it before it reads it.
    const Json::Value reached = parsedJson(urlDecoded(toast->value));
    ASSERT_EQ(reached.size(), 1u);
    EXPECT_EQ(reached[0]["name_en"].asString(), "牌桌交友");
    EXPECT_EQ(reached[0]["icon"].asString(), "") << "shown by its name alone";
    EXPECT_EQ(coins(), before + 1000);
    const Json::Value reward = parsedJson(find(heard, SocketKey::TableReward)->value);
    EXPECT_EQ(reward["show_type"].asString(), "0");
    EXPECT_EQ(reward["count"].asString(), "1000");
    EXPECT_EQ(find(heard, SocketKey::ProfileTMoney)->value, std::to_string(coins()));

    before = coins();
    // An emoticon counts towards the same achievement as a phrase, so after the phrase above it
    // must neither toast nor pay.
    heard = answered("mood mood1");
    EXPECT_EQ(find(heard, SocketKey::TableAchieveReached), nullptr) << "earned once";
    EXPECT_EQ(coins(), before);
    EXPECT_THAT(PlayerStore(folder.path).find(player().id)->achievements, ElementsAre("first_chat"));
}

TEST_F(TableLifeTest, TheScratchCardWaitsWhilePlayingAndPaysOnePrizeBesideThreeDecoys) {
    say("quickJoin_casualP 10");
    state.outbox.takeDue();
    EXPECT_EQ(answered("scratch_do"), (std::vector<Message>{{SocketKey::ScratchError, ""}})) << "not playing";
    const std::vector<Message> seated = answered(fmt::format("bring_in {}", kBringIn));
    // The second number is the wait in seconds: 60 from sitting down, and 30 once half of it has
    // been played.
    EXPECT_EQ(find(seated, SocketKey::ScratchCountdown)->value, "1 60");

    // Half the wait, then a stand: the rest of it waits for him.
    play(30);
    EXPECT_EQ(answered("scratch_do"), (std::vector<Message>{{SocketKey::ScratchError, ""}})) << "not ready";
    say("stand");
    state.outbox.takeDue();
    // These 100 seconds are far more than the 30 that are left, so the card would be ready by now
    // if the wait went on while he stands.
    play(100);
    const int seat = emptySeat();
    const std::vector<Message> back = answered(fmt::format("sit {} {}", seat, kBringIn));
    EXPECT_EQ(find(back, SocketKey::ScratchCountdown)->value, "1 30");
    // One second more than the wait that is left, which also covers the rounding of the frames.
    std::vector<Message> heard = play(31);
    EXPECT_EQ(only(heard, SocketKey::ScratchReady).size(), 1u);

    const std::int64_t before = coins();
    heard = answered("scratch_do");
    const std::vector<std::string> card = tokensOf(find(heard, SocketKey::ScratchResult)->value);
    // The prize is the second word and the three decoys follow it. Four different values among
    // them mean that no decoy repeats the prize or another decoy.
    ASSERT_EQ(card.size(), 5u);
    const std::int64_t prize = std::stoll(card[1]);
    EXPECT_EQ(std::set<std::string>(card.begin() + 1, card.end()).size(), 4u) << "a prize and three other decoys";
    // The first card earns an achievement as well.
    EXPECT_EQ(coins(), before + prize + 1000);
    // Paying a card starts the next full wait, which is why asking again at once is refused and
    // leaves the coins as they were.
    EXPECT_EQ(find(heard, SocketKey::ScratchCountdown)->value, "1 60");
    EXPECT_EQ(answered("scratch_do"), (std::vector<Message>{{SocketKey::ScratchError, ""}})) << "paid once";
    EXPECT_EQ(coins(), before + prize + 1000);
}

TEST_F(TableLifeTest, OpponentsChatNowAndThenFromTheirOwnSeats) {
    sitDown();
    const std::vector<Message> heard = playHands(12);
    std::vector<Message> chat = only(heard, SocketKey::TableChat);
    const std::vector<Message> moods = only(heard, SocketKey::TableMood);
    chat.insert(chat.end(), moods.begin(), moods.end());
    ASSERT_FALSE(chat.empty());
    // The player says nothing in this test, so each phrase or emoticon heard must come from an
    // opponent, whose account begins with "bot_".
    for (const Message& line : chat) {
        const std::vector<std::string> tokens = tokensOf(line.value);
        ASSERT_GE(tokens.size(), 5u) << line.value;
        EXPECT_NE(tokens[0], player().account);
        EXPECT_TRUE(tokens[0].starts_with("bot_")) << line.value;
        if (line.key == SocketKey::TableMood) {
            EXPECT_TRUE(tokens[4].starts_with("mood")) << line.value;
        }
    }
}

TEST(TablePlayerFile, AFileWithoutTheTableFiguresReadsAndTheyAreKept) {
    DataFolder folder;
    {
        // The inner block closes the file before the store opens the folder; until then the text
        // could still sit in the stream's buffer.
        std::ofstream old(folder.path / "players.json");
        old << R"({"version":1,"next_id":"100002","last":"100001","device":{"guest":"100001"},"players":[)"
            << R"({"id":"100001","kind":"guest","account":"guest_1","nickname":"G","email":"","gender":"m",)"
            << R"("coins":"20000","table_chips":"0","level":3,"experience":40,"wins":"1","losses":"2","rounds":"3",)"
            << R"("best_win":"0","best_card":""}]})";
    }
    {
        PlayerStore store(folder.path);
        const Player& guest = *store.find("100001");
        EXPECT_EQ(guest.level, 3);
        EXPECT_TRUE(guest.friends.empty());
        // With no record of use in the file, an item counts as untouched and its full stock is
        // left.
        EXPECT_EQ(itemsLeft(guest, interactiveItems().front()), interactiveItems().front().stock);
        store.useItem("100001", interactiveItems().front().serial);
        store.addFriend("100001", "bot_amber");
        store.earnAchievement("100001", "first_win");
    }
    // Everything is read anew from the folder, after the store that made the changes is gone. One
    // use leaves the stock less one.
    const PlayerStore reread(folder.path);
    const Player& guest = *reread.find("100001");
    EXPECT_EQ(itemsLeft(guest, interactiveItems().front()), interactiveItems().front().stock - 1);
    EXPECT_THAT(guest.friends, ElementsAre("bot_amber"));
    EXPECT_THAT(guest.achievements, ElementsAre("first_win"));
}

}  // namespace

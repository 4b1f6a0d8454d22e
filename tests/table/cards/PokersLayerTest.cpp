/*
 * Drives the cards layer through a hand: deal, own cards, board, winning cards and the cards shown
 * at the end. The table controller is replaced by a recorder, so a test calls a step, lets time
 * pass and reads what the layer asked for. A step that the message pump waits for must end in
 * "busydone" or "prebusydoneDelay", even when its input is unusable. Tests clear the record with
 * takeCalls() before the step they measure, since older entries would pass for its answer.
 */
#include <gmock/gmock.h>

#include "table/seats/SeatNotifications.h"
#include "tests/support/HostileValues.h"
#include "tests/table/seats/SeatsFixture.h"

using namespace morvo;
using namespace seats_test;
using ::testing::ElementsAre;

namespace {

class PokersLayerTest : public SeatsTest {
protected:
    /// The display positions (own cards as "own") in the order their cards appear, sampled frame by frame until the
    /// pump is told to go on; by then the last card must have landed.
    std::vector<std::string> dealOrder() {
        std::vector<std::string> order;
        std::vector<const PokerCard*> seen;
        // The first recorded call ends the sampling, so the record must be empty before the deal
        // starts. The 600 frames only bound a deal that never reports back.
        for (int frame = 0; frame < 600 && links->calls.empty(); ++frame) {
            wait(support::kFrame);
            for (int display = 0; display < 9; ++display) {
                for (const bool left : {true, false}) {
                    const PokerCard* card = left ? cards->readPokerL(display) : cards->readPokerR(display);
                    // Cards that turn up in the same frame are listed by display position, left
                    // before right, so the order is exact only while the cards start in different
                    // frames.
                    if (!card || !card->isVisible() || std::find(seen.begin(), seen.end(), card) != seen.end())
                        continue;
                    seen.push_back(card);
                    order.push_back(
                        fmt::format("{}{}", card->getIsMyCard() ? "own" : std::to_string(display), left ? "L" : "R"));
                }
            }
        }
        for (const PokerCard* card : seen) EXPECT_EQ(card->getPosition(), card->getBasePoint());
        return order;
    }

    /// The own player at seat 0 with the bar showing another player's turn, and the own cards turned up.
    void holdCards(std::string_view own) {
        links->myPos = 0;
        seatPlayers({{0, "me"}, {4, "bob"}});
        showSeats();
        cards->setMyCard(own);
        // The time lets the own cards turn up; the record is then cleared so that their answer is
        // not taken for that of the next step.
        wait(1);
        links->takeCalls();
    }

    /// The lit cards' codes, board first, then the own cards.
    std::string litCodes() const {
        std::string codes;
        for (int i = 0; i < 5; ++i)
            if (cards->readPokerC(i)->isLightVisible()) codes += PokersLayer::pokerColorRever(cards->readCardArrayC(i));
        for (const bool left : {true, false})
            if (cards->ownCard(left)->isLightVisible()) codes += PokersLayer::pokerColorRever(cards->readMyCard(left));
        return codes;
    }
};

TEST_F(PokersLayerTest, CardsGoOutClockwiseFromTheSmallBlindAndThePumpWaitsForTheLast) {
    links->myPos = 2;
    seatPlayers({{2, "me"}, {5, "ann"}, {0, "bob"}});
    showSeats();
    links->takeCalls();
    cards->initPokers();
    // The index is the small blind's display position. With the own seat 2, seat 0 stands at (0 -
    // 2 + 9) % 9 = 7 and seat 5 at 3, so each round runs 7, 0, 3. Seat 12 is not on the table and
    // gets nothing.
    cards->setDealerIndex(7);
    cards->playingPlayer("[2,5,0,12]");
    EXPECT_EQ(links->bar, MenuTags::HandStarting);
    EXPECT_THAT(dealOrder(), ElementsAre("7L", "ownL", "3L", "7R", "ownR", "3R"));
    EXPECT_THAT(links->takeCalls(), ElementsAre("prebusydoneDelay 0.3"));
}

TEST_F(PokersLayerTest, AStandingPlayersSeatGetsItsCardsLikeAnyOther) {
    links->myPos = 2;
    seatPlayers({{2, "ann"}, {5, "bob"}});
    showSeats();
    links->takeCalls();
    cards->initPokers();
    cards->playingPlayer("[2,5]");
    // Position 0 is listed as "0" and not as "own", because the player sitting there is not the
    // own player. Without a dealer index the round starts at position 0 here.
    EXPECT_THAT(dealOrder(), ElementsAre("0L", "3L", "0R", "3R"));

    links->myPos = -1;
    links->takeCalls();
    // No time passes before the check: the answer has to come within the call itself.
    cards->playingPlayer("[2,5]");
    EXPECT_THAT(links->takeCalls(), ElementsAre("busydone")) << "without an own seat nothing is dealt";
}

TEST_F(PokersLayerTest, TheBoardFlipsAndTheOwnBestHandIsLit) {
    listen(CardRank);
    holdCards("1K2K");
    EXPECT_EQ(litCodes(), "1K2K");
    EXPECT_EQ(cards->getHandTypeText(), "一對");
    // Three codes of two characters fill board cards 0 to 2, here 3K, 15 and 25. Together with the
    // two own kings that makes three kings and two fives.
    cards->setFlop("3K1525");
    wait(2);
    EXPECT_THAT(links->takeCalls(), ElementsAre("busydone"));
    EXPECT_EQ(cards->readCardArrayC(2), cardValue("25"));
    EXPECT_EQ(cards->getOwnHand().category, HandCategory::FullHouse);
    cards->setTurn("35");
    wait(2);
    EXPECT_THAT(links->takeCalls(), ElementsAre("prebusydoneDelay 0.25"));
    // Two triples: the lit full house is the three kings and two of the fives.
    EXPECT_EQ(cards->getOwnHand().category, HandCategory::FullHouse);
    const std::string lit = litCodes();
    // Ten characters are five codes: two triples give six candidates, and one five must stay
    // unlit.
    EXPECT_EQ(lit.size(), 10U) << lit;
    EXPECT_EQ(std::count(lit.begin(), lit.end(), 'K'), 3) << lit;
    EXPECT_TRUE(cards->isHandTypeShown());
    EXPECT_EQ(cards->getHandTypeText(), "葫蘆");
    cards->setRiver("4K");
    wait(2);
    EXPECT_THAT(links->takeCalls(), ElementsAre("busydone"));
    EXPECT_EQ(cards->getOwnHand().category, HandCategory::FourKind);
    // Each evaluation posts the rank, even when it has not changed: the turn leaves the full house
    // a full house and still posts 6.
    EXPECT_THAT(heard, ElementsAre("NotifyCardRank 1", "NotifyCardRank 6", "NotifyCardRank 6", "NotifyCardRank 7"));
    cards->offNowCard();
    EXPECT_EQ(litCodes(), "");
    EXPECT_FALSE(cards->isHandTypeShown());
}

TEST_F(PokersLayerTest, ShortOrUnknownCardsNeverHoldThePump) {
    holdCards("1K2K");
    // Each input is too short for its step: one own card instead of two, three characters for a
    // flop, nothing for the turn, one character for the river.
    for (const auto& step :
         std::vector<std::function<void()>>{[this] { cards->setMyCard("1K"); }, [this] { cards->setFlop("3K1"); },
                                            [this] { cards->setTurn(""); }, [this] { cards->setRiver("5"); }}) {
        step();
        wait(2);
        EXPECT_THAT(links->takeCalls(), ElementsAre("busydone"));
    }
    // The codes are read one by one, so the unknown 9Z does not keep the valid 3K beside it from
    // being drawn.
    cards->setFlop("9Z3K-1");
    wait(2);
    EXPECT_THAT(links->takeCalls(), ElementsAre("busydone"));
    EXPECT_EQ(cards->readCardArrayC(0), kNoCard) << "an unknown code draws nothing";
    EXPECT_EQ(cards->readPokerC(0)->getName(), "poker_back.png");
    EXPECT_EQ(cards->readCardArrayC(1), cardValue("3K"));
}

TEST_F(PokersLayerTest, RejoiningAfterFoldingShowsTheOwnCardsTintedAndTheBoard) {
    holdCards("1121");
    seats->playerFold(0);
    // Both layers are told of the fold: the seats layer holds the flag that is cleared further
    // down, while the cards layer handles the cards.
    cards->playerFold(0);
    wait(1);
    cards->initPokers();
    // The board entries "-1" are cards not yet dealt and stay kNoCard. Nothing waits after this
    // call, so the cards must stand at their base points at once, without a deal.
    cards->currentPlaying(R"(["31","1K","2K","-1","-1"])", "[0,4]", "-1");
    for (const bool left : {true, false}) {
        const PokerCard& own = *cards->ownCard(left);
        EXPECT_TRUE(own.isVisible());
        EXPECT_EQ(own.getColor(), (Color{150, 150, 150}));
        EXPECT_EQ(own.getPosition(), own.getBasePoint());
    }
    EXPECT_EQ(cards->readCardArrayC(0), cardValue("31"));
    EXPECT_EQ(cards->readCardArrayC(3), kNoCard);
    EXPECT_TRUE(cards->readPokerL(4)->isVisible());
    EXPECT_FALSE(cards->isHandTypeShown()) << "a folded hand is not named";

    seats->setIsMeFold(false);
    // The own 41 joins 31 and 11 to make three of a rank, and the three kings supply the pair.
    cards->currentPlaying(R"(["31","1K","2K","3K","11"])", "[0,4]", "4122");
    EXPECT_EQ(cards->getOwnHand().category, HandCategory::FullHouse);
    EXPECT_TRUE(cards->isHandTypeShown());
}

TEST_F(PokersLayerTest, TheLastWinningListIsLiftedAndThePumpGoesOnAfterwards) {
    holdCards("1121");
    cards->setFlop("3K1K2K");
    wait(2);
    links->takeCalls();
    cards->setWinCardlist("11213K1K2K");
    // This list has none of the board cards, so 3K must stay down and be dimmed. Had the first
    // list survived, 3K would be lifted at the time of the check.
    cards->setWinCardlist("1121313141");
    cards->showWinCard(0);
    wait(0.7f);
    EXPECT_EQ(cards->readPokerC(0)->getPosition(), cards->readPokerC(0)->getBasePoint())
        << "the first list is replaced";
    EXPECT_EQ(cards->readPokerC(0)->getColor(), (Color{210, 210, 210}));
    wait(1.5f);
    EXPECT_THAT(links->takeCalls(), ElementsAre("prebusydoneDelay 1"));

    // The order inside a list does not matter: 3K now comes third, yet it is board card 0 that
    // rises by 14 points and later returns.
    cards->setWinCardlist("1K2K3K1121");
    cards->showWinCard(0);
    wait(0.7f);
    EXPECT_FLOAT_EQ(cards->readPokerC(0)->getPosition().y, cards->readPokerC(0)->getBasePoint().y + 14);
    wait(1.5f);
    EXPECT_EQ(cards->readPokerC(0)->getPosition(), cards->readPokerC(0)->getBasePoint());
    links->takeCalls();
    links->myPos = -1;
    cards->showWinCard(3);
    EXPECT_THAT(links->takeCalls(), ElementsAre("busydone")) << "nothing to lift";
}

TEST_F(PokersLayerTest, TheCardsShownAfterTheHandStandBesideTheirSeats) {
    links->myPos = 3;
    seats->firstAdjPlayerPos(6);
    seatPlayers({{3, "me"}, {5, "ann"}});
    showSeats();
    // The outer array is indexed by seat. Seat 5 stands at display position 5 - 3 = 2, and the
    // entry of the own seat 3 is passed over.
    links->finish = R"([[],[],[],["1121","x"],[],["3T","3J"],[],[],[]])";
    post(PokersFinish1);
    const PokerCard& left = *cards->readPokerL(2);
    EXPECT_EQ(left.getColorCounter(), cardValue("3T"));
    EXPECT_EQ(left.getPosition(), (PlayersLayer::getPlayerPosByNum(2) + Point{-8.625f, 0}));
    EXPECT_EQ(cards->readPokerR(2)->getColorCounter(), cardValue("3J"));
    EXPECT_EQ(cards->ownCard(true)->getColorCounter(), kNoCard) << "the own cards are shown already";
    // The stored text is used up, so the same result is not shown twice.
    EXPECT_EQ(links->finish, "");
}

}  // namespace

namespace {

/// Whatever the server sends, the cards never crash, and each step that the pump waits for lets it go on.
TEST_F(PokersLayerTest, HostileValuesNeverCrashNorHoldThePump) {
    holdCards("1K2K");
    const std::vector<std::pair<const char*, std::function<void(const std::string&)>>> waited{
        {"playingPlayer", [this](const std::string& value) { cards->playingPlayer(value); }},
        {"setMyCard", [this](const std::string& value) { cards->setMyCard(value); }},
        {"setFlop", [this](const std::string& value) { cards->setFlop(value); }},
        {"setTurn", [this](const std::string& value) { cards->setTurn(value); }},
        {"setRiver", [this](const std::string& value) { cards->setRiver(value); }},
    };
    // The layer is not reset between values, so each one also meets the state that the earlier
    // ones left behind.
    for (const std::string& value : support::hostileValues()) {
        for (const auto& [name, step] : waited) {
            links->takeCalls();
            step(value);
            // Four seconds leave room for a value that does start a deal or a flip, whose answer
            // comes only after the animation.
            wait(4);
            EXPECT_FALSE(links->takeCalls().empty()) << name << " held the pump for " << value.substr(0, 40);
        }
        // No answer is demanded from the calls from here on; they only have to return without
        // crashing.
        links->finish = value;
        cards->notifyFinish1Process();
        cards->currentPlaying(value, value, value);
        cards->setWinCardlist(value);
        cards->moveWinCardSets();
        seats->throwChipPlayer(1, 100);
    }
}

}  // namespace

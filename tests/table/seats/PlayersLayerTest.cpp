/*
 * Tests the ring of nine seats as a whole: where each seat is drawn, how the ring turns when the
 * own player changes chairs, and what a seat list or a chip movement sets off. A seat's display
 * position is its distance from the own seat, (seat - own + 9) % 9, so the own player is at
 * display 0. The own seat in the links and the seat records must be set before the layer is
 * called. Many steps end with a call such as busydone, which lets the message pump continue, so
 * the tests check for that call as well as for the positions.
 */
#include <gmock/gmock.h>

#include "table/seats/SeatNotifications.h"
#include "tests/table/seats/SeatsFixture.h"

using namespace morvo;
using namespace seats_test;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Not;

namespace {

class PlayersLayerTest : public SeatsTest {
protected:
    // The result is indexed by seat and holds display positions, not the other way round.
    std::array<int, 9> displays() const {
        std::array<int, 9> shown{};
        for (int seat = 0; seat < 9; ++seat)
            shown[static_cast<std::size_t>(seat)] = seats->getOnePlayer(seat)->getDisplayPosition();
        return shown;
    }

    /// Every widget stands at the place of its display position, which follows from its seat and the own seat.
    void expectRingFor(int ownSeat) const {
        for (int seat = 0; seat < 9; ++seat) {
            const Player& player = *seats->getOnePlayer(seat);
            EXPECT_EQ(player.getDisplayPosition(), displayOf(seat, ownSeat)) << "seat " << seat;
            EXPECT_EQ(player.getPosition(), PlayersLayer::getPlayerPosByNum(player.getDisplayPosition()))
                << "seat " << seat;
        }
    }

    /// The seat list that ends a sit-down at another chair: the controller fills the counts, the list turns the ring.
    void sitDownAgain(int lastSeat, int newSeat) {
        // One way round takes (last - new + 9) % 9 steps and the other takes the rest of nine.
        // From 6 to 1 that is 5 clockwise or 4 anticlockwise, so the turn goes anticlockwise.
        const Rotation turn = rotationSteps(lastSeat, newSeat);
        seats->setTurnRightCount(turn.clockwise);
        seats->setTurnRightCountRefence(turn.clockwise);
        seats->setTurnLeftCount(turn.anticlockwise);
        seats->setTurnLeftCountRefence(turn.anticlockwise);
        // The own seat and the counts have to be in place before setPlayerDatas, which starts the
        // turn from them.
        links->myPos = newSeat;
        seatPlayers({{newSeat, "me"}, {0, "ann"}});
        seats->setPlayerDatas();
    }
};

TEST_F(PlayersLayerTest, TheOwnSeatIsDrawnAtTheBottom) {
    links->myPos = 3;
    // With own seat 3 the argument is 6, the display position of seat 0. Seat 4 then stands at 1
    // and seat 2 at 8.
    seats->firstAdjPlayerPos((9 - 3) % 9);
    expectRingFor(3);
    EXPECT_EQ(seats->getOnePlayer(4)->getDisplayPosition(), 1);
    EXPECT_EQ(seats->getOnePlayer(2)->getDisplayPosition(), 8);
    EXPECT_EQ(seats->getOnePlayer(9), nullptr);
    EXPECT_EQ(seats->getOnePlayer(-1), nullptr);
    // A display position outside the ring gives a place far off the screen instead of an error.
    EXPECT_EQ(PlayersLayer::getPlayerPosByNum(12), (Point{-4000, -4000}));
}

TEST_F(PlayersLayerTest, AfterAChangeOfTableEverySeatCardAndStackStandsByTheNewOwnSeat) {
    links->myPos = 3;
    seats->firstAdjPlayerPos(6);
    seatPlayers({{3, "me"}, {5, "ann"}, {8, "bob"}});
    showSeats();
    cards->playingPlayer("[3,5,8]");
    wait(5);
    // The ring had turned a step further than the seats believe, as a rotation that was cut short leaves it.
    seats->getOnePlayer(0)->moveToDisplay(7);
    links->takeCalls();

    links->myPos = 7;
    // Moving from seat 3 to 7 shifts the ring by (3 - 7 + 9) % 9 = 5, and the chip stacks get the
    // same 5. Seat 0 was pushed to display 7, where adding 5 would give 3, yet it has to end at 2.
    // The seats are therefore placed by the new own seat and not by a shift from where they stand.
    seats->firstAdjPlayerPos((3 - 7 + 9) % 9);
    expectRingFor(7);
    EXPECT_THAT(links->takeCalls(), Contains("shiftChipSets 5 0"));
    // Ann's cards were in front of display 2; they now stand in front of her seat's new display position, and the
    // lookups by display position find them there.
    PokerCard* annLeft = cards->readPokerNoSelfL(displayOf(5, 7));
    ASSERT_NE(annLeft, nullptr);
    EXPECT_TRUE(annLeft->isVisible());
    EXPECT_EQ(displayOfCard(*annLeft), displayOf(5, 7));
    // All nine pairs are checked, not just ann's, since a single pair left behind would make a
    // later lookup return another seat's cards.
    for (int display = 0; display < 9; ++display) {
        EXPECT_EQ(displayOfCard(*cards->readPokerNoSelfL(display)), display);
        EXPECT_EQ(displayOfCard(*cards->readPokerNoSelfR(display)), display);
    }
}

TEST_F(PlayersLayerTest, SittingDownAtAnotherChairTurnsTheShorterWayRound) {
    struct Row {
        int last, next;
        bool clockwise;
        int steps;
    };
    for (const Row row : {Row{6, 2, true, 4}, Row{6, 1, false, 4}, Row{0, 8, true, 1}}) {
        links->myPos = row.last;
        seats->firstAdjPlayerPos(displayOf(0, row.last));
        int steps = 0;
        // The payload is null for a clockwise step and set for an anticlockwise one. The callback
        // holds references to this round's locals, so it must be removed before the round ends.
        listener.observe(UpdateCardPosition, [&steps, &row](Object* anticlockwise) {
            EXPECT_EQ(anticlockwise == nullptr, row.clockwise);
            ++steps;
        });
        sitDownAgain(row.last, row.next);
        EXPECT_THAT(links->takeCalls(), Contains("setIsTurnBusy true"));
        // The extra 0.1 s leaves room for the last step to finish.
        wait(PlayersLayer::kTurnStepSeconds * static_cast<float>(row.steps) + 0.1f);
        EXPECT_EQ(steps, row.steps) << row.last << " to " << row.next;
        expectRingFor(row.next);
        const std::vector<std::string> calls = links->takeCalls();
        // A sit-down that turns the ring reports its end through notifyPlayersTurnDone. The
        // busydone of the plain seat list must not come as well.
        EXPECT_THAT(calls, Contains("notifyPlayersTurnDone"));
        EXPECT_THAT(calls, Not(Contains("busydone")));
        EXPECT_TRUE(seats->getOnePlayer(row.next)->isShown());
        // Without this the callbacks of earlier rounds would still run in the next one, on
        // variables that no longer exist.
        listener.stopObservingAll();
    }
}

TEST_F(PlayersLayerTest, SittingDownAgainAtTheSameSeatShowsTheListAtOnce) {
    links->myPos = 4;
    seats->firstAdjPlayerPos(5);
    listen(SpotLightAdj);
    // Equal seats need no steps, so the list is shown within the call and busydone is its last
    // action; no time has to pass.
    sitDownAgain(4, 4);
    const std::vector<std::string> calls = links->takeCalls();
    EXPECT_THAT(calls, Not(Contains("setIsTurnBusy true")));
    EXPECT_THAT(calls, Contains("setCAVisible true"));
    EXPECT_EQ(calls.back(), "busydone");
    EXPECT_TRUE(heard.empty());
    expectRingFor(4);
}

TEST_F(PlayersLayerTest, ASeatListEndsByLettingThePumpGoOnWhetherOrNotTheOwnPlayerSits) {
    listen(FrozeScratchCountDown);
    listen(UpdateShopPeople);
    seatPlayers({{2, "ann"}, {5, "bob"}});
    seats->setPlayerDatas();
    // The order is part of the check: busydone comes last, after everything the list changes, so
    // the next message finds the seats finished.
    EXPECT_THAT(links->takeCalls(), ElementsAre("setCAVisible false", "checkStand false", "busydone"));
    EXPECT_THAT(heard, ElementsAre("NotifyFrozeScratchCountDown", "NotifyUpdateShopPeople"));
    wait(1);
    EXPECT_TRUE(seats->getOnePlayer(2)->isShown());
    EXPECT_FALSE(seats->getOnePlayer(3)->isShown());
    EXPECT_EQ(seats->getAllPlayersID(), "ann,bob");
    EXPECT_EQ(seats->getAllPlayersCount(), 2);
    EXPECT_TRUE(seats->checkPlayerExists("bob"));

    // With the own player seated after a click on a chair, the list also runs the sit process and
    // the gauge. The replace and stand buttons follow only later, within 6.1 s.
    links->wasClickSit = true;
    links->myPos = 2;
    seatPlayers({{2, "me"}});
    seats->setPlayerDatas();
    EXPECT_THAT(links->takeCalls(),
                ElementsAre("setCAVisible true", "sitsLayerProcess", "showGameTips 1", "checkStand true", "busydone"));
    wait(6.1f);
    EXPECT_THAT(links->takeCalls(), ElementsAre("openReplaceButton", "openStandButton"));
    EXPECT_EQ(seats->getAllPlayersID(), "me");
    // The own seat in the links is still 2 here, but the list no longer holds the player. The seat
    // number alone must not bring the buttons back.
    seatPlayers({});
    seats->setPlayerDatas();
    wait(6.1f);
    EXPECT_EQ(seats->getAllPlayersID(), "");
    EXPECT_THAT(links->takeCalls(), Not(Contains("openStandButton"))) << "a player who stood up keeps no buttons";
}

TEST_F(PlayersLayerTest, SitAndGoChairsFollowTheOwnSeat) {
    data().processKeyValue(SocketKey::TableEnter, "20 4");
    links->myPos = 6;
    seats->firstAdjPlayerPos(6);
    // Only the even seats are used. Going round from own seat 6, the seats 6, 8, 0, 2 and 4 stand
    // at displays 0, 2, 4, 5 and 7. The odd seats keep their own number as display position and
    // may share one with a used chair, as seats 2 and 5 do at display 5.
    EXPECT_THAT(displays(), ElementsAre(4, 1, 5, 3, 7, 5, 0, 7, 2));
    for (int seat : {0, 2, 4, 6, 8})
        EXPECT_EQ(seats->getOnePlayer(seat)->getPosition(),
                  PlayersLayer::getPlayerPosByNum(seats->getOnePlayer(seat)->getDisplayPosition()));
    // Seat 1 is no chair of this table, so its record must not make a widget appear.
    seatPlayers({{1, "odd"}, {6, "me"}});
    showSeats();
    EXPECT_FALSE(seats->getOnePlayer(1)->isShown());
    EXPECT_TRUE(seats->getOnePlayer(6)->isShown());
}

TEST_F(PlayersLayerTest, ClearingTheActionLabelsKeepsFoldsAndAllIns) {
    seatPlayers({{0, "a"}, {1, "b"}, {2, "c"}, {3, "d"}});
    showSeats();
    // One status per seat, in seat order. Fold (1) and all-in (17) have to survive; the raise and
    // the blind go back to 0, which brings the name back.
    const std::array<PlayerStatus, 4> before{PlayerStatus::Fold, PlayerStatus::AllIn, PlayerStatus::Raise,
                                             PlayerStatus::BigBlind};
    for (int seat = 0; seat < 4; ++seat) seats->getOnePlayer(seat)->setSTA(static_cast<int>(before[seat]));
    seats->offPlayerSTA();
    EXPECT_EQ(seats->getOnePlayer(0)->getStatusCode(), 1);
    EXPECT_EQ(seats->getOnePlayer(1)->getStatusCode(), 17);
    EXPECT_EQ(seats->getOnePlayer(2)->getStatusCode(), 0);
    EXPECT_EQ(seats->getOnePlayer(3)->getStatusCode(), 0);
    EXPECT_EQ(seats->getOnePlayer(2)->getNameText(), "c");
}

TEST_F(PlayersLayerTest, BetsAndPayoutsChangeTheChipsOfTheRightSeat) {
    links->myPos = 3;
    seats->firstAdjPlayerPos(6);
    seatPlayers({{3, "me"}, {5, "ann"}});
    showSeats();
    links->takeCalls();
    // Bets are indexed by display position, and display 2 is ann's seat 5 while the own seat is 3.
    // The thrown amount is the whole bet: with 100 already out, 300 costs only 200 more and leaves
    // 800 of 1000.
    links->bets[2] = 100;
    seats->throwChipPlayer(2, 300);
    EXPECT_EQ(record(5).getTableChips(), 800);
    // Display 0 is the own seat. Betting the last chips also puts the menu bar to idle.
    seats->throwChipPlayer(0, 1000);
    EXPECT_EQ(record(3).getTableChips(), 0);
    EXPECT_EQ(links->bar, MenuTags::Idle);

    // A bet past every stack, on chips that a bad message made negative, stops at the least amount.
    record(5).setTableChips(-5);
    // With no earlier bet the full amount is taken. Starting from -5 the result would lie four
    // below the least Money value and overflow, so it has to stop at that value.
    links->bets[2] = 0;
    seats->throwChipPlayer(2, std::numeric_limits<Money>::max());
    EXPECT_EQ(record(5).getTableChips(), std::numeric_limits<Money>::min());
    record(5).setTableChips(800);

    Ref<Node> stack = Node::create();
    // The amount is the new total and is not added: 800 becomes 2400, not 3200. The flown stack is
    // hidden, and busydone lets the next message through.
    seats->plusPlayerChips(stack, 2400, 2);
    EXPECT_EQ(record(5).getTableChips(), 2400);
    EXPECT_FALSE(stack->isVisible());
    EXPECT_THAT(links->takeCalls(), ElementsAre("busydone"));

    // A table watched without ever sitting down still goes on after a payout.
    links->myPos = -1;
    seats->plusPlayerChips(stack, 10, 2);
    EXPECT_THAT(links->takeCalls(), ElementsAre("busydone"));
}

}  // namespace

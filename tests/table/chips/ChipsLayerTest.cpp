/*
 * Drives the chips layer with the server's text messages for blinds, pots, showdowns and
 * rejoining, and checks the stacks it draws and the calls it makes to the table. Bets stand at
 * display positions, are gathered into one pot stack and leave it as payouts to the winners.
 * Amounts change as soon as a message is handled, whereas the stacks follow by animation, so many
 * tests check the figures first and the picture after a wait. Messages name seats, while the
 * layer's own arrays use display positions, turned so that the own seat is 0.
 */
#include "table/chips/ChipsLayer.h"
#include "table/chips/GameTipsParam.h"
#include "table/seats/PlayersLayer.h"
#include "tests/support/HostileValues.h"
#include "tests/table/TableLinksFixture.h"

using namespace morvo;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class ChipsLayerTest : public table_test::TableLayerTest {
protected:
    void SetUp() override {
        TableLayerTest::SetUp();
        // The table's figures are set before the layer is created, and the base set-up runs first
        // because it provides the scene.
        setTable(0, 2'000, 200'000, 50'000);
        chips = ChipsLayer::create();
        scene().addChild(chips);
        // Only the type of the tip is recorded, so an entry such as "NotifyUpdateGameTips 3" ends
        // in the number of that type.
        listen(UpdateGameTips, [](const GameTipsParam& tips) { return static_cast<int>(tips.getTipsType()); });
    }

    void TearDown() override {
        // The fixture lets go of the layer first, so that it does not keep it alive while the base
        // class tears down.
        chips = nullptr;
        TableLayerTest::TearDown();
    }

    /// The stacks on the table, by kind.
    int stacksOf(ChipSet::Kind kind) const {
        // Only direct children of the layer are counted, and a stack counts from the moment it is
        // added until it is removed, also while it is flying.
        return static_cast<int>(std::ranges::count_if(chips->getChildren(), [kind](const Ref<Node>& child) {
            const auto* stack = dynamic_cast<const ChipSet*>(child.get());
            return stack && stack->getKind() == kind;
        }));
    }

    Ref<ChipsLayer> chips;
};

TEST(ChipSetTest, ColourFollowsTheAmount) {
    struct Case {
        Money amount;
        const char* picture;
    };
    // Each limit belongs to the lower colour: 10'000 is still black and 10'001 is purple. Zero and
    // negative amounts fall through to white.
    for (const Case& c :
         {Case{10'001, "chips_purple.png"}, Case{10'000, "chips_black.png"}, Case{1'001, "chips_black.png"},
          Case{1'000, "chips_green.png"}, Case{101, "chips_green.png"}, Case{100, "chips_blue.png"},
          Case{51, "chips_blue.png"}, Case{50, "chips_red.png"}, Case{6, "chips_red.png"}, Case{5, "chips_white.png"},
          Case{0, "chips_white.png"}, Case{-20, "chips_white.png"}}) {
        EXPECT_STREQ(ChipSet::chipPicture(c.amount), c.picture) << c.amount;
    }
}

TEST_F(ChipsLayerTest, ASecondBetReplacesTheFirstAndTheSeatPaysOnlyTheDifference) {
    chips->throwChip(2, 200);
    ChipSet* first = chips->readChipSetByPos(2);
    // The extra frame makes sure that an animation of exactly half a second has had its last step.
    wait(0.5f + support::kFrame);
    EXPECT_EQ(first->getPosition(), ChipsLayer::getChipPosition(ChipsLayer::Place::BetSpot, 2));
    // The amount is the whole bet, not an addition: 600 after 200 costs the seat 400 more.
    chips->throwChip(2, 600);
    EXPECT_EQ(chips->readPlusMoneyArray(2), 600);
    // The seats layer reads the old bet to lower the chips by the difference only.
    EXPECT_THAT(links->callsOf("throwChipPlayer"), ElementsAre("throwChipPlayer 2 200", "throwChipPlayer 2 600"));
    // The old stack stays on the table while the new one flies in, and goes between 0.8 and 0.9
    // seconds after the second throw.
    wait(0.8f);
    EXPECT_EQ(stacksOf(ChipSet::Kind::Bet), 2);
    wait(0.1f);
    EXPECT_EQ(stacksOf(ChipSet::Kind::Bet), 1);
    EXPECT_EQ(chips->readChipSetByPos(2)->getChips(), 600);
    EXPECT_THAT(soundsPlayed(), ElementsAre("chipone.mp3", "chipone.mp3"));
}

TEST_F(ChipsLayerTest, BlindsBetForTheirSeatsAndTheBigBlindAnswersTheServer) {
    table->myPos = 4;
    // The own seat is 4, so seat 5 is display position 1 and seat 6 is position 2. The status
    // calls name the seat, the throws name the display position.
    chips->smallBlindProcess("5 50");
    chips->bigBlindProcess("6 100");
    EXPECT_THAT(links->calls, ElementsAre("dealerIndex 1", "status 5 19", "throwChipPlayer 1 50", "status 6 18",
                                          "throwChipPlayer 2 100"));
    // A seat that is not on the table bets nothing, but the server still hears that the client is ready.
    links->calls.clear();
    chips->bigBlindProcess("12 100");
    EXPECT_THAT(links->calls, IsEmpty());
    // The sent lines were not cleared, so this counts both big blinds. The small blind sends
    // nothing.
    EXPECT_THAT(host.sentLines(), ElementsAre("ClientReady 11", "ClientReady 11"));
}

TEST_F(ChipsLayerTest, PotsGatherTheBetsAndAnUnchangedTotalAsksForTheNextMessageFirst) {
    chips->throwChip(0, 100);
    chips->throwChip(3, 100);
    links->calls.clear();
    chips->potProcess("200");
    EXPECT_THAT(links->calls, ElementsAre("nextCmd"));
    EXPECT_EQ(chips->getTotal(), 200);
    // The bet amounts are zeroed at once, while their stacks are still on the way to the pot.
    EXPECT_EQ(chips->readPlusMoneyArray(0), 0);
    wait(0.5f + support::kFrame);
    EXPECT_EQ(stacksOf(ChipSet::Kind::Bet), 0);
    EXPECT_EQ(chips->getPotStack()->getChips(), 200);

    // A side pot: nine amounts, the missing ones 0.
    chips->throwChip(1, 50);
    links->calls.clear();
    // The pot stack shows the sum of all pots, 200 + 50 = 250, while getPot() gives a single one.
    chips->potProcess("200 50");
    EXPECT_EQ(chips->getPot(1), 50);
    EXPECT_THAT(links->calls, ElementsAre("nextCmd"));
    wait(0.35f + support::kFrame);
    EXPECT_EQ(chips->getPotStack()->getChips(), 250);

    links->calls.clear();
    // The same pots again, with the zeros written out, leave the total at 250. That is the case
    // with two requests for the next message, where a changed total makes one.
    chips->potProcess("200 50 0 0 0 0 0 0 0");
    EXPECT_THAT(links->calls, ElementsAre("nextCmd", "nextCmd"));
    EXPECT_THAT(soundsPlayed(), Contains("chippool.mp3"));
}

TEST_F(ChipsLayerTest, ASplitPotFliesToEachWinnerAndLeavesTheTotalOnce) {
    table->myPos = 2;
    seatPlayer(2, "Me", true);
    seatPlayer(5, "Bo");
    // The total is 300 + 120 = 420. Pot 0 pays two winners 150 each, so 300 leaves it and 120
    // stays.
    chips->potProcess("300 120");
    links->calls.clear();
    chips->showDownProcess(R"({"poolIndex":0,"winList":[
        {"chip":150,"pos":2,"cardlist":"1T1J1Q1K11","currchips":1150,"ct":9},
        {"chip":150,"pos":5,"cardlist":"1T1J1Q1K11","currchips":850,"ct":9}]})");
    // Pot 0 leaves the total once: the side pot stays.
    EXPECT_EQ(chips->getTotal(), 120);
    EXPECT_THAT(heard, ElementsAre("NotifyUpdateGameTips 3"));
    // With several winners the score carries no name; the tests for a single winner expect one.
    EXPECT_THAT(links->callsOf("score"), ElementsAre("score '' 9", "score '' 9"));
    EXPECT_THAT(links->callsOf("status"), ElementsAre("status 2 5", "status 5 5"));
    EXPECT_THAT(links->callsOf("win"), ElementsAre("win 2", "win 5"));
    EXPECT_EQ(links->menu, MenuTags::CustomText);
    // The payouts need this long to land, and only the landing sets the winners' chips. Seat 5 is
    // display position 5 - 2 = 3.
    wait(1.8f + support::kFrame);
    // The gathered total, due after the payout began, does not come back over what is left.
    EXPECT_EQ(chips->getPotStack()->getChips(), 120);
    // Each landing sets the winner's chips and lets the table's pump go on.
    EXPECT_THAT(links->callsOf("plusPlayerChips"), ElementsAre("plusPlayerChips 0 1150", "plusPlayerChips 3 850"));
}

TEST_F(ChipsLayerTest, ASingleOwnWinOffersToShareIt) {
    seatPlayer(0, "Me", true);
    chips->potProcess("300");
    chips->showDownProcess(
        R"({"poolIndex":0,"winList":[{"chip":300,"pos":0,"cardlist":"1T1J","currchips":900,"ct":1}]})");
    EXPECT_EQ(chips->getTotal(), 0);
    EXPECT_THAT(heard, ElementsAre("NotifyUpdateGameTips 2"));
    EXPECT_THAT(links->callsOf("tipStatus"), ElementsAre("tipStatus 2"));
    EXPECT_THAT(links->callsOf("score"), ElementsAre("score 'Me' 1"));
    // With the only pot paid out nothing is left to show, so the pot stack fades away.
    wait(0.3f);
    EXPECT_EQ(chips->getPotStack()->getOpacity(), 0);
}

TEST_F(ChipsLayerTest, ShowdownsThatCannotFlyLetThePumpGoOnAtOnce) {
    // Without a control bar the showdown is not played, and the pump must be released within the
    // call.
    links->controlBar = false;
    chips->showDownProcess(R"({"poolIndex":0,"winList":[]})");
    EXPECT_THAT(links->calls, ElementsAre("busydone"));

    // A winner whose seat is empty ends the list.
    links->controlBar = true;
    links->calls.clear();
    seatPlayer(4, "Bo");
    chips->potProcess("500");
    links->calls.clear();
    // The empty seat 3 comes first and ends the list, so the valid entry for seat 4 is not paid
    // either. The pump is released once, not once per entry.
    chips->showDownProcess(R"({"poolIndex":0,"winList":[
        {"chip":250,"pos":3,"cardlist":"1T","currchips":700,"ct":2},
        {"chip":250,"pos":4,"cardlist":"1T","currchips":700,"ct":2}]})");
    EXPECT_THAT(links->callsOf("busydone"), ElementsAre("busydone"));
    EXPECT_EQ(stacksOf(ChipSet::Kind::Payout), 0);

    // Entries without cards, of seats that are not on the table, or with nothing won fly nothing.
    links->calls.clear();
    chips->showDownProcess(R"({"poolIndex":0,"winList":[{"chip":250,"pos":4,"cardlist":"","currchips":700},
        {"chip":250,"pos":40,"cardlist":"1T","currchips":700},{"chip":0,"pos":4,"cardlist":"1T","currchips":700}]})");
    EXPECT_EQ(stacksOf(ChipSet::Kind::Payout), 0);
    // Entries that pay nobody must not lower the total either.
    EXPECT_EQ(chips->getTotal(), 500);
    chips->showDownProcess("not json");
    chips->showDownProcess(R"({"winList":"x"})");
    EXPECT_EQ(stacksOf(ChipSet::Kind::Payout), 0);
}

TEST_F(ChipsLayerTest, AHandWonWithoutShowdownPaysTheWholePot) {
    seatPlayer(6, "Cy");
    chips->potProcess("400");
    links->calls.clear();
    // The fields used here are the seat, the amount won and, in the last place, the winner's chips
    // afterwards. No hand was compared, so the score gets -1 as its hand type.
    chips->noShowDownProcess("6 400 0 1400");
    EXPECT_THAT(links->callsOf("score"), ElementsAre("score 'Cy' -1"));
    EXPECT_THAT(links->callsOf("win"), ElementsAre("win 6"));
    wait(1.8f + support::kFrame);
    EXPECT_THAT(links->callsOf("plusPlayerChips"), ElementsAre("plusPlayerChips 6 1400"));
    EXPECT_EQ(chips->getPotStack()->getOpacity(), 0);

    links->calls.clear();
    // Seat 7 is empty and the second text cannot be read; each message has to release the pump by
    // itself.
    chips->noShowDownProcess("7 400 0 1400");
    chips->noShowDownProcess("garbage");
    EXPECT_THAT(links->callsOf("busydone"), ElementsAre("busydone", "busydone"));
}

TEST_F(ChipsLayerTest, ATableJoinedMidHandShowsItsPotAndBets) {
    table->myPos = 7;
    // The first array holds the pots, the second the bets by seat. The total is 1000 + 200 and
    // leaves the open bet of 300 out. With the own seat 7, seat 1 lands on (1 - 7 + 9) % 9 = 3.
    chips->currentPlayingChipsProcess("[1000,200,0,0,0,0,0,0,0]", "[0,300,0,0,0,0,0,0,-5]");
    EXPECT_EQ(chips->getTotal(), 1'200);
    EXPECT_EQ(chips->getPotStack()->getOpacity(), kOpaque);
    // Seat 1 is display position 3; seat 8's negative amount draws nothing.
    EXPECT_EQ(chips->readPlusMoneyArray(3), 300);
    EXPECT_EQ(stacksOf(ChipSet::Kind::Bet), 1);
    // No time has passed, so the stack must have been put on its spot directly instead of flying
    // there.
    EXPECT_EQ(chips->readChipSetByPos(3)->getPosition(), ChipsLayer::getChipPosition(ChipsLayer::Place::BetSpot, 3));
}

TEST_F(ChipsLayerTest, MoneyIsAtStakeWhileTheOwnPlayerHasABetOrKnownCardsInAPot) {
    seatPlayer(0, "Me", true);
    EXPECT_FALSE(chips->checkWasSpent());
    chips->throwChip(0, 100);
    EXPECT_TRUE(chips->checkWasSpent());
    links->meFolded = true;
    EXPECT_FALSE(chips->checkWasSpent());
    links->meFolded = false;
    // The bet moves into the pot. While the own cards are unknown, a pot alone does not count as
    // money at stake.
    chips->potProcess("100");
    wait(0.6f);
    EXPECT_FALSE(chips->checkWasSpent());
    links->ownCards = true;
    EXPECT_TRUE(chips->checkWasSpent());
    // The own cards are still known here, so the answer turns false only because the pot is gone.
    chips->initChips();
    EXPECT_FALSE(chips->checkWasSpent());
}

TEST_F(ChipsLayerTest, SitAndGoStacksGoToTheirChairsOrToThePot) {
    setTable(4, 2'000, 200'000, 50'000);
    // Place 2 is moved to chair 4. Chair 9 is outside the chairs 0 to 8, so the stack for place 1
    // goes to the pot instead.
    table->chairs = {{1, 9}, {2, 4}};
    EXPECT_EQ(ChipsLayer::getChipPosition(ChipsLayer::Place::BetSpot, 2),
              ChipsLayer::getChipPosition(ChipsLayer::Place::BetSpot, 4) + Point{});
    EXPECT_EQ(ChipsLayer::getChipPosition(ChipsLayer::Place::BetSpot, 1),
              ChipsLayer::getChipPosition(ChipsLayer::Place::Pot, 0));
}

TEST_F(ChipsLayerTest, StacksFollowTheSeatsRoundAndThePotStays) {
    chips->throwChip(0, 100);
    chips->throwChip(8, 100);
    // Gathering the first bets creates the pot stack, which the turns below must leave alone.
    chips->potProcess("0");
    wait(0.5f);
    chips->throwChip(0, 100);
    post(UpdateChipPosition);
    EXPECT_EQ(chips->readChipSetByPos(1)->getChips(), 100);
    // The plain post moved the bet from 0 to 1. Each post with a text moves it one place back, so
    // two of them take it through 0 and round to 8.
    post(UpdateChipPosition, Text::create("anticlockwise"));
    post(UpdateChipPosition, Text::create("anticlockwise"));
    EXPECT_EQ(chips->readChipSetByPos(8)->getChips(), 100);
    EXPECT_EQ(chips->getPotStack()->getChipPosition(), ChipSet::kPot);
}

TEST_F(ChipsLayerTest, HostileValuesNeitherCrashNorStopThePumpForGood) {
    seatPlayer(3, "Bo");
    // All values go to the same layer without a reset or a wait, so flights started by one value
    // are still running when the next arrives.
    for (const std::string& value : support::hostileValues()) {
        chips->smallBlindProcess(value);
        chips->bigBlindProcess(value);
        chips->potProcess(value);
        chips->currentPlayingChipsProcess(value, value);
        chips->showDownProcess(value);
        chips->noShowDownProcess(value);
        chips->centerMoneySetString(value);
    }
    wait(2);
    // Every payout that could not fly let the pump go on.
    EXPECT_FALSE(links->callsOf("busydone").empty());
}

TEST_F(ChipsLayerTest, StacksAndBetsTurnWithTheSeats) {
    chips->throwChip(1, 100);
    chips->throwChip(7, 300);
    wait(0.5f + support::kFrame);
    chips->potProcess("0");
    chips->throwChip(1, 200);
    wait(0.5f + support::kFrame);
    // The duration 0 moves the stacks within the call. The bet amounts have to move with them, or
    // the next bet or pot would be booked to the wrong position.
    chips->shiftChipSets(3, 0);
    EXPECT_EQ(chips->readChipSetByPos(4)->getChips(), 200);
    EXPECT_EQ(chips->readChipSetByPos(4)->getPosition(), ChipsLayer::getChipPosition(ChipsLayer::Place::BetSpot, 4));
    EXPECT_EQ(chips->readPlusMoneyArray(4), 200);
    EXPECT_EQ(chips->readPlusMoneyArray(1), 0);
    // Position 4 - 5 = -1 wraps round to 8.
    chips->shiftChipSets(-5, 0.13f);
    wait(0.13f + support::kFrame);
    EXPECT_EQ(chips->readChipSetByPos(8)->getPosition(), ChipsLayer::getChipPosition(ChipsLayer::Place::BetSpot, 8));
    EXPECT_EQ(chips->readPlusMoneyArray(8), 200);
    EXPECT_EQ(chips->getPotStack()->getChipPosition(), ChipSet::kPot);
}

/// The node's box in world coordinates.
Rect worldBox(const Node& node) {
    // The bounding box is in the parent's coordinates, so the node must have a parent. Converting
    // two opposite corners takes in the parents' scale and offset; it gives the true box as long
    // as no parent is rotated.
    const Rect box = node.getBoundingBox();
    const Point lowerLeft = node.getParent()->convertToWorldSpace(box.origin);
    const Point upperRight = node.getParent()->convertToWorldSpace(box.origin + Point{box.size.width, box.size.height});
    return {lowerLeft, Size{upperRight.x - lowerLeft.x, upperRight.y - lowerLeft.y}};
}

/// The chip picture of a stack: the first sprite under it.
const Sprite* chipPicture(const Node& node) {
    for (const Ref<Node>& child : node.getChildren()) {
        // The search goes depth first: a child is tested before its own children, and its whole
        // branch before the next sibling. The node passed in is not tested itself.
        if (const auto* sprite = dynamic_cast<const Sprite*>(child.get())) return sprite;
        if (const Sprite* found = chipPicture(*child)) return found;
    }
    return nullptr;
}

TEST_F(ChipsLayerTest, BetChipsClearTheirSeats) {
    // A seat widget's frame, with the chip count along its lower edge, is 58 x 84 points round the seat's place.
    constexpr Size kSeatFrame{58, 84};
    for (int display = 0; display < 9; ++display) {
        SCOPED_TRACE(display);
        chips->throwChip(display, 500);
        wait(0.5f + support::kFrame);
        const Sprite* chip = chipPicture(*chips->readChipSetByPos(display));
        // A stack without a picture ends the test here, because the next line dereferences the
        // pointer.
        ASSERT_NE(chip, nullptr);
        EXPECT_FALSE(worldBox(*chip).intersects(Rect::around(PlayersLayer::getPlayerPosByNum(display), kSeatFrame)));
    }
}

}  // namespace

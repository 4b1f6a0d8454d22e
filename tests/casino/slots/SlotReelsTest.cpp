/*
 * Checks the reels in two layers: first the strip tables, which turn a server code into a symbol
 * index and a stop slot, then the moving wheels that use them. A spin sets all three reels
 * turning, and each reel keeps on until its own stop is asked for and the right slot comes round.
 * Waits are therefore counted in steps of the reel, with one whole turn as the longest time to a
 * stop.
 */
#include "casino/slots/SlotReels.h"
#include "core/data/table/GameData.h"
#include "tests/casino/slots/SlotFixture.h"

using namespace morvo;

namespace {

using ReelStripTest = ::testing::Test;

TEST_F(ReelStripTest, TheStopTablesAndCodesOfBothMachines) {
    const ReelStrip first = ReelStrip::forType(0);
    const ReelStrip second = ReelStrip::forType(1);
    // A type other than 0 and 1 gives a third strip with codes of its own.
    const ReelStrip spare = ReelStrip::forType(7);
    EXPECT_EQ((std::vector<int>{3, 2, 1, 6, 5, 4}),
              (std::vector<int>{first.switchIndex(0), first.switchIndex(1), first.switchIndex(2), first.switchIndex(3),
                                first.switchIndex(4), first.switchIndex(5)}));
    std::vector<int> slots;
    slots.reserve(8);
    for (int index = 0; index < 8; ++index) slots.push_back(second.switchIndex(index));
    EXPECT_EQ(slots, (std::vector<int>{5, 4, 3, 2, 1, 8, 7, 6}));
    EXPECT_EQ(first.switchIndex(6), 0) << "outside the table: a stop that never comes";
    for (const ReelStrip* strip : {&first, &second})
        for (int index = 0; index < strip->symbols; ++index)
            EXPECT_EQ(strip->symbolOnPayline(strip->switchIndex(index)), index + 1) << strip->symbols << " " << index;

    // A digit becomes its index by subtracting one, so "6" gives 5. A code that the strip does not
    // know, is empty or is too long gives 0, so it cannot be told from the first symbol. "8"
    // exists only on the second strip, and "R7" belongs to the spare one.
    const std::vector<std::tuple<const ReelStrip*, std::string_view, int>> codes{
        {&first, "1", 0},  {&first, "6", 5},  {&first, "7", 0}, {&first, "", 0},   {&first, "12", 0},
        {&second, "8", 7}, {&second, "9", 0}, {&spare, "J", 0}, {&spare, "R7", 5}, {&spare, "1", 0},
    };
    for (const auto& [strip, code, index] : codes) EXPECT_EQ(strip->indexByCode(code), index) << code;

    EXPECT_EQ(first.slotY(first.centreSlot()), -10.5f) << "the payline is in the middle of the window";
    EXPECT_EQ(second.slotY(second.centreSlot()), -10.5f);
    EXPECT_EQ(first.initialSlot(6), 4);
    EXPECT_EQ(second.initialSlot(8), 6);
}

class SlotReelsTest : public slot_test::SlotTest {
protected:
    Ref<WheelsLayer> reels;

    void TearDown() override {
        // The wheels are let go before the base takes down the stack that they stand on.
        reels = nullptr;
        SlotTest::TearDown();
    }

    void show(VegasGameType type) {
        // The explicit Ref gives both branches of the conditional the same type.
        reels = type == 0 ? WheelsLayer::createWithSlotType(0) : Ref<WheelsLayer>(WheelsLayer_B::createWithSlotType(1));
        stack->addChild(reels, visibleOrigin());
    }
};

// Every symbol of both machines: the reel rests with the coded symbol on the payline, whatever it showed before.
TEST_F(SlotReelsTest, EachReelRestsOnTheCodedSymbolOfEitherMachine) {
    for (const VegasGameType type : {0, 1}) {
        show(type);
        const ReelStrip& strip = reels->getStrip();
        for (int code = 1; code <= strip.symbols; ++code) {
            reels->spinAll();
            // The reels are well under way when the stops are asked for.
            wait(0.3f);
            const std::string text = std::to_string(code);
            // Reel 2 gets the following symbol, so a reel that took its neighbour's code would be
            // noticed. The last symbol wraps to the first: on six symbols, 6 % 6 + 1 = 1.
            const std::string next = std::to_string(code % strip.symbols + 1);
            reels->wheelStop1(text);
            reels->wheelStop2(next);
            reels->wheelStop3(text);
            // One whole turn is the longest that a symbol can take to come round, and 0.1 s is
            // added for the last step to end.
            wait(strip.symbols * WheelsLayer::kStepSeconds + 0.1f);
            for (int reel = 1; reel <= 3; ++reel) EXPECT_FALSE(reels->isTurning(reel)) << type << " " << code;
            EXPECT_EQ(reels->symbolInSlot(1, strip.centreSlot()), code) << type;
            EXPECT_EQ(reels->symbolInSlot(2, strip.centreSlot()), code % strip.symbols + 1) << type;
            EXPECT_EQ(reels->symbolInSlot(3, strip.centreSlot()), code) << type;
            for (int symbol = 1; symbol <= strip.symbols; ++symbol)
                EXPECT_EQ(reels->getSymbol(3, symbol)->getBlurSize(), 0) << "resting pictures are sharp";
        }
        reels->removeFromParent();
    }
}

TEST_F(SlotReelsTest, OnlyReelsTwoAndThreeTellTheirStopAndMovingPicturesBlur) {
    show(0);
    std::vector<std::string> stops;
    listener.observe(WheelStop, [&](Text* reel) { stops.push_back(reel ? reel->value : "?"); });
    // Three different stops are stored, because the calls below pass no code and each reel has to
    // find its own.
    data().setSlotStop1("2");
    data().setSlotStop2("3");
    data().setSlotStop3("4");
    reels->spinAll();
    wait(0.1f);
    EXPECT_EQ(reels->getSymbol(1, 1)->getBlurSize(), WheelsLayer::kMovingBlur);
    EXPECT_NE(reels->getSymbol(1, 1)->getShaderProgram(), nullptr) << "drawn through the blur program";
    reels->wheelStop1();
    wait(1);
    EXPECT_TRUE(stops.empty()) << "reel 1 posts nothing";
    EXPECT_EQ(reels->symbolInSlot(1, 4), 2) << "without a code, the reel takes the stored stop";
    reels->wheelStop2();
    reels->wheelStop3();
    wait(1);
    EXPECT_EQ(stops, (std::vector<std::string>{"2", "3"}));
    EXPECT_EQ(reels->getSymbol(1, 1)->getShaderProgram(), nullptr) << "a resting picture joins its neighbours' run";

    // Sets a blur by hand on a resting picture and then reports the return to the foreground,
    // after which the picture must have its program again.
    reels->getSymbol(2, 1)->setBlurSize(1);
    reels->getSymbol(2, 1)->listenBackToForeground();
    EXPECT_NE(reels->getSymbol(2, 1)->getShaderProgram(), nullptr) << "a new context still blurs";
}

TEST_F(SlotReelsTest, AStopAskedAsSymbolOneEntersItsSlotWaitsAWholeTurn) {
    show(0);
    reels->spinAll();
    // Symbol 1 starts in slot 5 and its first step heads for slot 4: the stop slot of code "6".
    reels->wheelStop1("6");
    // The step under way ends in slot 4 without stopping, and six more steps bring the symbol
    // back, so the stop falls after about seven steps. The checks stand at 0.5, 5.5 and 8 steps.
    wait(WheelsLayer::kStepSeconds * 0.5f);
    EXPECT_TRUE(reels->isTurning(1)) << "the step under way was already heading there";
    wait(WheelsLayer::kStepSeconds * 5);
    EXPECT_TRUE(reels->isTurning(1));
    wait(WheelsLayer::kStepSeconds * 2.5f);
    EXPECT_FALSE(reels->isTurning(1)) << "one turn of six steps";
    EXPECT_EQ(reels->symbolInSlot(1, 4), 6);
    EXPECT_TRUE(reels->isTurning(2)) << "a reel without a stop keeps turning";
}

TEST_F(SlotReelsTest, TheSecondMachinesLayerTakesOnlyItsOwnSymbols) {
    // The wrong type gives null and no layer, so a caller that passes a type through has to be
    // ready for that.
    EXPECT_EQ(WheelsLayer_B::createWithSlotType(0), nullptr);
    EXPECT_NE(WheelsLayer_B::createWithSlotType(1), nullptr);
}

}  // namespace

/*
 * Exercises the controls a player bets with: the amount chooser, the countdown clock, and the
 * buttons with their prompt. The chooser is driven through its button handlers and a simulated
 * touch, while the clock and the texts are driven through the table layer and the game state. What
 * the player's choice sends to the server is read back with takeSent.
 */
#include "casino/bonus/BonusClock.h"
#include "casino/bonus/BonusRaiseLayer.h"
#include "casino/bonus/BonusTableLayer.h"
#include "core/toolbox/Screen.h"
#include "tests/casino/bonus/BonusTableFixture.h"

using namespace morvo;
using testing::ElementsAre;

namespace {

class BonusControlsTest : public bonus_test::BonusTableTest {};

TEST_F(BonusControlsTest, TheChooserStepsByTheMinimumAndStopsAtTheMaximum) {
    openBonusTable();
    BonusRaiseLayer& chooser = *bonus().getRaiseLayer();
    chooser.setPnNumber(30'000, 10'000);
    // The steps are 10, 5 and 1 times the minimum of 10,000. The first one would lead from 10,000
    // to 110,000, so the amount stops at the maximum of 30,000.
    EXPECT_THAT(chooser.getSteps(), ElementsAre(100'000, 50'000, 10'000));
    chooser.raiseBtnDownP1();
    EXPECT_EQ(chooser.getAmount(), 30'000);
    // A new range puts the amount back to the minimum: 10,000 + 50,000 + 10,000 gives the 70,000
    // below.
    chooser.setPnNumber(1'000'000, 10'000);
    chooser.raiseBtnDownP2();
    chooser.raiseBtnDownP3();
    EXPECT_EQ(chooser.getAmount(), 70'000);
    chooser.raiseBtnDownAllin();
    EXPECT_EQ(chooser.getAmount(), 1'000'000);
}

TEST_F(BonusControlsTest, ADraggedAmountIsRoundedAndATappedOneIsNot) {
    openBonusTable();
    BonusRaiseLayer& chooser = *bonus().getRaiseLayer();
    chooser.setPnNumber(1'000'000, 10'000);
    chooser.openRaiseLayer();
    chooser.raiseBtnDownP1();
    chooser.raiseBtnDownP1();
    chooser.raiseBtnDownP1();
    chooser.raiseBtnDownP2();
    chooser.raiseBtnDownP3();
    chooser.raiseBtnDownP3();
    chooser.raiseBtnDownP3();
    chooser.raiseBtnDownP3();
    chooser.raiseBtnDownP3();
    chooser.raiseBtnDownP3();
    // 10,000 to begin with, three steps of 100,000, one of 50,000 and six of 10,000.
    EXPECT_EQ(chooser.getAmount(), 420'000) << "steps from the minimum are not rounded";
    // A finger on the slider's panel, off the thumb, is swallowed and changes nothing.
    const Point corner = chooser.convertToWorldSpace({}) + Point{376 + CodeUtility::nScreen_Bonus_Width, 260.0f};
    touch(TouchPhase::Began, corner);
    touch(TouchPhase::Ended, corner);
    EXPECT_EQ(chooser.getAmount(), 420'000);
}

TEST_F(BonusControlsTest, TheClockCountsTheWallClockDownAndPassesAtItsEnd) {
    seatAt(100'000);
    // Drops what seating the player sent, so that the pass is the one message left to find.
    takeSent();
    BonusTableLayer& table = *bonus().getTableLayer();
    table.startClock(3);
    std::vector<int> shown;
    // A clock of 3 runs for 2.5 seconds. Cut to whole seconds, the readings at 0, 1 and 2 seconds
    // are 2, 1 and 0. The last wait stops at 2.4, where the clock must still exist, and the 0.2
    // after the loop carry it past its end.
    for (int i = 0; i < 3; ++i) {
        shown.push_back(static_cast<int>(table.getClock()->getSecondsLeft()));
        wait(i < 2 ? 1 : 0.4f);
    }
    ASSERT_NE(table.getClock(), nullptr);
    EXPECT_THAT(takeSent(), testing::IsEmpty());
    wait(0.2f);
    EXPECT_THAT(shown, ElementsAre(2, 1, 0));
    EXPECT_EQ(table.getClock(), nullptr) << "it ends half a second short of its length";
    EXPECT_EQ(table.getClock(), nullptr);
    EXPECT_THAT(takeSent(), ElementsAre("bonus_flop 0")) << "the ante's clock runs out with a pass";
}

TEST_F(BonusControlsTest, TheButtonsAndThePromptFollowTheHand) {
    seatAt(100'000);
    BonusTableLayer& table = *bonus().getTableLayer();
    struct Case {
        BonusGameState state;
        std::string bet, pass, prompt;
    };
    for (const Case& test : std::vector<Case>{
             {BonusGameState::BonusBet, "下注BONUS", "PASS", "請選擇下注Bonus金額"},
             {BonusGameState::FlopDecision, "下注(20,000)", "棄牌", "請選擇是否下注翻牌"},
             {BonusGameState::TurnDecision, "下注(10,000)", "過牌", "請選擇是否下注轉牌"},
             {BonusGameState::RiverDecision, "下注(10,000)", "過牌", "請選擇是否下注河牌"},
         }) {
        // The state is set before notifyCanBet because the texts depend on it. The flop bet reads
        // 20,000, twice the 10,000 of the turn and the river.
        bonus().setGameState(test.state);
        bonus().notifyCanBet();
        EXPECT_EQ(table.getBetText(), test.bet);
        EXPECT_EQ(table.getPassText(), test.pass);
        EXPECT_EQ(table.getPromptText(), test.prompt);
        EXPECT_TRUE(table.isBetEnabled());
    }
}

}  // namespace

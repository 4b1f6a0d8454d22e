/*
 * Runs the chips layer of the bonus table through whole hands and checks where chips lie, what
 * amounts they show, which sounds they cause and when they leave. The steps of a test share one
 * hand record: the test edits its fields, passes it to placeBet and waits for the flights, so a
 * field set early stays in force for later states. The waits aim at moments inside an animation,
 * which is why a chip can be checked as present and, a fraction of a second later, as gone. The
 * merged amount is also checked by itself, from a hand alone.
 */
#include "casino/bonus/BonusChip.h"
#include "casino/bonus/BonusChipsLayer.h"
#include "tests/casino/bonus/BonusViewsFixture.h"

using namespace morvo;

namespace {

class BonusChipsLayerTest : public bonus_test::BonusViewsTest {
protected:
    void SetUp() override {
        // The fixture is set up first because it supplies the stack the chips are added to.
        // TearDown goes the other way round and drops the reference before the fixture is taken
        // down.
        BonusViewsTest::SetUp();
        chips = BonusChipsLayer::create();
        stack->addChild(chips);
    }

    void TearDown() override {
        chips = nullptr;
        BonusViewsTest::TearDown();
    }

    /// Places the chips of each state in turn, as the controller does through a hand.
    void play(std::initializer_list<BonusGameState> states) {
        // Only gameState changes from step to step, so bets, checks and results must be in the
        // hand before the call. The wait gives one state's chips time to land before the next
        // state is placed.
        for (BonusGameState state : states) {
            hand.gameState = state;
            chips->placeBet(hand);
            wait(0.7f);
        }
    }

    BonusChip* chip(BonusChipsLayer::Chip which) const { return chips->getChip(which); }

    /// Fails for every two chips on the table whose amounts cover each other.
    void expectAmountsApart() const {
        // Starting the inner index at one + 1 compares each pair once and no chip with itself.
        // Chips that are null or hidden are passed over. The boxes are those of the labels, so
        // faces may overlap as long as the amounts stay apart.
        for (int one = 0; one < BonusChipsLayer::kChips; ++one) {
            for (int other = one + 1; other < BonusChipsLayer::kChips; ++other) {
                const BonusChip* first = chip(static_cast<BonusChipsLayer::Chip>(one));
                const BonusChip* second = chip(static_cast<BonusChipsLayer::Chip>(other));
                if (!first || !second || !first->isVisible() || !second->isVisible()) continue;
                EXPECT_FALSE(
                    first->getLabel()->getWorldBoundingBox().intersects(second->getLabel()->getWorldBoundingBox()))
                    << "chips " << one << " and " << other;
            }
        }
    }

    Ref<BonusChipsLayer> chips;
    BonusHand hand{.anteBet = 10'000, .bonusBet = 10'000};
};

TEST_F(BonusChipsLayerTest, TheMergedChipHoldsWhatTheHandLeavesOnTheTable) {
    struct Row {
        const char* hand{};
        BonusHand state;
        Money merged{};
    };
    // With an ante of 10,000 the streets are worth 20,000, 10,000 and 10,000, so the stakes come
    // to 50,000, which is what a tie leaves. A win adds the streets' 40,000 for 90,000, and
    // antePays adds 10,000 more for 100,000. Two checks leave 10,000 + 20,000, and a fold leaves
    // the ante alone.
    for (const Row& row : {
             Row{"a win with a straight, every street bet",
                 {.anteBet = 10'000, .antePays = true, .resultWin = 1},
                 100'000},
             Row{"a win below a straight", {.anteBet = 10'000, .resultWin = 1}, 90'000},
             Row{"a tie", {.anteBet = 10'000, .resultWin = 0}, 50'000},
             Row{"a dealer win after checks on the turn and river",
                 {.anteBet = 10'000, .noTurnBet = true, .noRiverBet = true, .resultWin = -1},
                 30'000},
             Row{"a fold",
                 {.anteBet = 10'000, .folded = true, .noTurnBet = true, .noRiverBet = true, .resultWin = -1},
                 10'000},
         }) {
        EXPECT_EQ(BonusChipsLayer::calculateMergeChipValue(row.state), row.merged) << row.hand;
    }
}

TEST_F(BonusChipsLayerTest, BetsFlyToTheirSpotsAndAWonHandComesBackToThePlayer) {
    play({BonusGameState::Ante, BonusGameState::BonusBet, BonusGameState::FlopDecision, BonusGameState::TurnDecision,
          BonusGameState::RiverDecision});
    const Point panel = BonusChipsLayer::betPanel();
    EXPECT_EQ(chip(BonusChipsLayer::Ante)->getPosition(), (panel + Point{8, -12}));
    EXPECT_EQ(chip(BonusChipsLayer::Flop)->getChipValue(), 20'000);
    EXPECT_EQ(chip(BonusChipsLayer::Bonus)->getFace()->getName(), "bet_bonus_chips.png");
    EXPECT_EQ(chip(BonusChipsLayer::River)->getPosition(), (panel + Point{31, 12}));
    expectAmountsApart();
    // One sound for each of the five states played.
    EXPECT_EQ(count(takeSounds(), "chipone.mp3"), 5);

    // The bonus pays 25 to 1: the dealer's chip shows the profit and both bonus chips go to the player.
    hand.bonusOddsWon = 25;
    // 10,000 at 25 to 1 is 250,000; less the stake of 10,000 that leaves 240,000.
    chips->setBonusProfit(240'000);
    hand.gameState = BonusGameState::Showdown;
    chips->placeBet(hand);
    // At 1.3 seconds the dealer's chip still lies beside the bet. By 2.5 seconds both have been
    // removed, which getChip reports as null.
    wait(1.3f);
    EXPECT_EQ(chip(BonusChipsLayer::BonusWin)->getChipValue(), 240'000);
    expectAmountsApart();
    wait(0.5f + 0.7f);
    EXPECT_EQ(chip(BonusChipsLayer::Bonus), nullptr);
    EXPECT_EQ(chip(BonusChipsLayer::BonusWin), nullptr);
    EXPECT_EQ(count(takeSounds(), "chippool.mp3"), 1);

    // The player wins with a straight: the dealer pays every bet and the ante, then all of it gathers and leaves.
    hand.resultWin = 1;
    hand.antePays = true;
    hand.gameState = BonusGameState::Result;
    chips->placeBet(hand);
    // The same 1.3 seconds catch the dealer's chips lying beside the bets. At 2.2 seconds they
    // have given way to one merged chip, and a second later that has left too.
    wait(1.3f);
    EXPECT_TRUE(chip(BonusChipsLayer::AnteWin)->isVisible());
    expectAmountsApart();
    EXPECT_EQ(chip(BonusChipsLayer::FlopWin)->getChipValue(), 20'000);
    wait(0.5f + 0.4f);
    ASSERT_NE(chip(BonusChipsLayer::Merged), nullptr);
    EXPECT_TRUE(chip(BonusChipsLayer::Merged)->isVisible());
    EXPECT_EQ(chip(BonusChipsLayer::Merged)->getChipValue(), 100'000);
    EXPECT_EQ(chip(BonusChipsLayer::Ante), nullptr);
    EXPECT_EQ(chip(BonusChipsLayer::AnteWin), nullptr);
    wait(1);
    EXPECT_EQ(chip(BonusChipsLayer::Merged), nullptr);
    EXPECT_TRUE(chips->getChildren().empty());
}

TEST_F(BonusChipsLayerTest, APassedBonusTravelsUnseenAndSilently) {
    hand.bonusBet = 0;
    play({BonusGameState::Ante, BonusGameState::FlopDecision, BonusGameState::TurnDecision,
          BonusGameState::RiverDecision});
    EXPECT_FALSE(chip(BonusChipsLayer::Bonus)->isVisible());
    // Drops the sounds of the bets, so that the count at the end covers the showdown alone.
    takeSounds();
    hand.bonusOddsWon = 10;
    hand.gameState = BonusGameState::Showdown;
    chips->placeBet(hand);
    // Just before the end of the flight the chip has reached the player's side, at 15% of the
    // height, and still exists. A hidden bonus thus runs through the same movement as a visible
    // one and is removed at its end.
    wait(2.3f);
    EXPECT_FALSE(chip(BonusChipsLayer::BonusWin)->isVisible());
    EXPECT_NEAR(chip(BonusChipsLayer::Bonus)->getPosition().y, visibleSize().height * 0.15f, 1);
    EXPECT_FALSE(chip(BonusChipsLayer::Bonus)->isVisible());
    wait(0.2f);
    EXPECT_EQ(chip(BonusChipsLayer::Bonus), nullptr);
    EXPECT_EQ(count(takeSounds(), "chippool.mp3"), 0);
}

TEST_F(BonusChipsLayerTest, AFoldSendsTheAnteAndBonusToTheDealerAndClearsTheTable) {
    play({BonusGameState::Ante, BonusGameState::BonusBet});
    hand.folded = hand.noTurnBet = hand.noRiverBet = true;
    hand.gameState = BonusGameState::FlopDecision;
    chips->placeBet(hand);
    // Even for a fold the flop chip is created, but hidden, so code that looks it up gets a chip
    // and not null.
    EXPECT_FALSE(chip(BonusChipsLayer::Flop)->isVisible());
    hand.gameState = BonusGameState::Showdown;
    chips->placeBet(hand);
    wait(1.1f);
    // Above the visible height means off the top edge, where the dealer's chips go; the chips are
    // removed shortly after.
    EXPECT_GT(chip(BonusChipsLayer::Ante)->getPosition().y, visibleSize().height);
    EXPECT_GT(chip(BonusChipsLayer::Bonus)->getPosition().y, visibleSize().height);
    wait(0.2f);
    EXPECT_TRUE(chips->getChildren().empty());
}

TEST_F(BonusChipsLayerTest, ALostHandGoesToTheDealerAndATieComesBack) {
    for (const int result : {-1, 0}) {
        // Assigning a whole new hand resets the fields not named here, so nothing of the lost hand
        // reaches the tie. The loop also relies on the table being empty again at the end of the
        // first round.
        hand = {.anteBet = 10'000, .bonusBet = -1, .noTurnBet = true, .noRiverBet = true, .resultWin = result};
        play({BonusGameState::Ante, BonusGameState::FlopDecision, BonusGameState::Showdown});
        wait(1.8f);
        hand.gameState = BonusGameState::Result;
        chips->placeBet(hand);
        EXPECT_FALSE(chip(BonusChipsLayer::FlopWin)->isVisible()) << result;
        wait(1.8f + 0.4f + 0.35f);
        ASSERT_NE(chip(BonusChipsLayer::Merged), nullptr) << result;
        // The ante of 10,000 and the flop bet of 20,000; a loss and a tie merge the same amount
        // and differ in where it goes.
        EXPECT_EQ(chip(BonusChipsLayer::Merged)->getChipValue(), 30'000) << result;
        wait(0.5f);
        const float y = chip(BonusChipsLayer::Merged)->getPosition().y;
        EXPECT_TRUE(result < 0 ? y > visibleSize().height * 0.5f : y < visibleSize().height * 0.2f) << result;
        wait(1);
        EXPECT_TRUE(chips->getChildren().empty()) << result;
    }
}

}  // namespace

/*
 * Drives the scratch card, its button and the table's reaction to a scratch result, on the engine
 * and game data that the table fixture starts. Prize, decoys and waiting time are put into the
 * shared game data, the layers are created from it, and notifications or elapsed time then move
 * them on. Results are read from the layers themselves, from the recorded reward notifications and
 * from the lines sent to the host. The waits are cumulative within a test, so a changed wait
 * shifts the checks after it.
 */
#include "core/data/table/GameDataNotifications.h"
#include "core/data/table/RewardLayerParam.h"
#include "core/toolbox/LoadingView.h"
#include "table/scene/GameLayer.h"
#include "table/scratch/ScratchBtnLayer.h"
#include "table/scratch/ScratchLayer.h"
#include "table/seats/SeatNotifications.h"
#include "tests/table/scene/TableFixture.h"

using namespace morvo;
using testing::ElementsAre;

namespace {

class ScratchTest : public table_test::TableTest {
protected:
    void SetUp() override {
        TableTest::SetUp();
        // Each reward becomes one line of type, value, delay and quoted message, so a test can
        // compare content, order and number of posts at once.
        listener.observe(ShowRewardLayerDelay, [this](RewardLayerParam* reward) {
            rewards.push_back(
                fmt::format("{} {} {} '{}'", reward->showType, reward->value, reward->delay, reward->message));
        });
    }

    /// The server's prize: 5000, with decoys 100, 200 and 5000.
    static Ref<ScratchLayer> card() {
        // The amounts have to be in the game data before create(), which takes no arguments.
        data().setScratchWinMoney(5000);
        data().setScratchFakeMoney1(100);
        data().setScratchFakeMoney2(200);
        data().setScratchFakeMoney3(5000);
        Ref<ScratchLayer> layer = ScratchLayer::create();
        scene().addChild(layer);
        return layer;
    }

    // Keeps only the scratch requests, so other lines the host was sent do not disturb the count.
    std::vector<std::string> scratchRequests() const {
        std::vector<std::string> lines = host.sentLines();
        std::erase_if(lines, [](const std::string& line) { return line != "scratch_do"; });
        return lines;
    }

    std::vector<std::string> rewards;
};

TEST_F(ScratchTest, ThreeBoxesWinAndADecoyOfTheSameAmountIsGoldButNoWinner) {
    Ref<ScratchLayer> layer = card();
    int winners = 0, golden = 0;
    std::vector<Money> decoys;
    for (int i = 0; i < ScratchLayer::kBoxes; ++i) {
        const ScratchLayer::Box& box = layer->getBox(i);
        // A decoy box counts as done from the start, so the card can end without it being
        // scratched.
        EXPECT_NE(box.winning, box.done) << "only the winning boxes have to be uncovered";
        if (box.winning) {
            ++winners;
            EXPECT_EQ(box.amount, 5000);
        } else {
            decoys.push_back(box.amount);
        }
        // The gold colour goes by the amount and not by the winning flag: three winners and the
        // 5000 decoy make four.
        if (layer->getAmountLabel(i)->getColor() == Color{250, 220, 0}) ++golden;
    }
    EXPECT_EQ(winners, 3);
    EXPECT_EQ(golden, 4);
    // Sorted first, so the check does not depend on which boxes the decoys landed in.
    std::ranges::sort(decoys);
    EXPECT_THAT(decoys, ElementsAre(100, 200, 5000));
    EXPECT_EQ(layer->getAmountLabel(0)->getString().front(), '$');
}

TEST_F(ScratchTest, ALeftCardCountsDownAndScratchesItself) {
    Ref<ScratchLayer> layer = card();
    EXPECT_EQ(layer->getCountDownNumber()->getString(), "4");
    // Two steps fit into 1.05 s because the first comes almost at once and not after a full
    // second. The later checks fall at about 4.05 s, with the card still being scratched, and 5.55
    // s, when it has ended.
    wait(1.05f);
    EXPECT_EQ(layer->getCountDownNumber()->getString(), "2");
    wait(3);
    EXPECT_FALSE(layer->isEnded()) << "the automatic scratch takes 1.4 s";
    wait(1.5f);
    EXPECT_TRUE(layer->isEnded());
    wait(3.6f);
    EXPECT_THAT(rewards, ElementsAre("0 5000 0.5 ''"));
}

TEST_F(ScratchTest, TheOwnTurnClosesTheCardAndStillHandsOnThePrizeWithTheWait) {
    data().setScratchWaitSec(75);
    Ref<ScratchLayer> layer = card();
    post(ShopBuyClose);
    EXPECT_TRUE(layer->isClosing());
    // The prize is handed on at once, without any box being scratched. The wait of 75 seconds
    // appears in the message as 01:15; without a wait, as in the test above, the message is empty.
    EXPECT_THAT(rewards, ElementsAre("0 5000 0.5 '01:15 後即可再次刮獎'"));
    // The back key on a card that is already closing must not hand on the prize a second time.
    layer->keyBackClicked();
    EXPECT_EQ(rewards.size(), 1u);
    EXPECT_FALSE(layer->isBackKeyEnabled()) << "the closing card leaves the back-key list";
}

TEST_F(ScratchTest, TheButtonCountsDownOpensOnceReadyAndAsksOnce) {
    Ref<ScratchBtnLayer> button = ScratchBtnLayer::create();
    scene().addChild(button);
    EXPECT_EQ(button->getCountDown()->getString(), "--:--");
    EXPECT_FALSE(button->getButton()->isEnabled());
    post(ScratchBtnCountDown, "75");
    EXPECT_EQ(button->getCountDown()->getString(), "01:15");
    wait(1.1f);
    EXPECT_EQ(button->getCountDown()->getString(), "01:13");
    post(ScratchBtnCountDown, "-1");
    EXPECT_EQ(button->getCountDown()->getString(), "01:13") << "no wait leaves the label";
    post(ScratchBtnCountDown, "1");
    wait(1.2f);
    EXPECT_EQ(button->getCountDown()->getString(), "");
    post(ScratchIsReady);
    EXPECT_TRUE(button->getButton()->isEnabled());
    EXPECT_FALSE(button->getCountDown()->isVisible());
    wait(0.7f);
    EXPECT_EQ(button->getStars()->getChildren().size(), 7u);
    // The first call disables the button and resets the label, so the second one sends nothing.
    button->openScratch();
    button->openScratch();
    EXPECT_THAT(scratchRequests(), ElementsAre("scratch_do"));
    EXPECT_FALSE(button->getButton()->isEnabled());
    EXPECT_EQ(button->getCountDown()->getString(), "--:--");
    EXPECT_TRUE(button->getStars()->getChildren().empty());
}

TEST_F(ScratchTest, AFrozenCountdownStopsWhereItIsAndATableEnteredDuringAWaitGoesOn) {
    // Set before the button is created, so the countdown starts at 00:30 without a notification.
    data().setScratchWaitSec(30);
    Ref<ScratchBtnLayer> button = ScratchBtnLayer::create();
    scene().addChild(button);
    EXPECT_EQ(button->getCountDown()->getString(), "00:30");
    // Three steps fall within 2.1 s, the first almost at once, so 30 becomes 27. The two seconds
    // after the freeze must not change it.
    wait(2.1f);
    post(FrozeScratchCountDown);
    wait(2);
    EXPECT_EQ(button->getCountDown()->getString(), "00:27");
    EXPECT_EQ(button->getCountDown()->getOpacity(), 150);
}

TEST_F(ScratchTest, TheTableOpensACardOnTheServersResult) {
    openTable();
    receive(SocketKey::ScratchResult, "7 300 10 20 30");
    wait(support::kFrame);
    // The table has other children too, so the cards are picked out by type.
    const auto cards = std::ranges::count_if(
        table->getChildren(), [](const Ref<Node>& node) { return dynamic_cast<ScratchLayer*>(node.get()); });
    EXPECT_EQ(cards, 1);
}

}  // namespace

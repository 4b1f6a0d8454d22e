/*
 * Tests the sit buttons on the free chairs and the way from a tap to the buy-in dialog. A tap
 * gives a display position, which is turned into a server seat by way of the own seat; then either
 * the dialog opens or a notice says that the coins are too few. A lock keeps quick taps from doing
 * this twice, and the tests check when it is set and when it is released.
 */
#include "core/data/lobby/LobbyDialogParam.h"
#include "table/decor/ChairsLayer.h"
#include "table/sitting/BuyInLayer.h"
#include "table/sitting/SitsLayer.h"
#include "tests/table/TableLinksFixture.h"

using namespace morvo;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class SitsLayerTest : public table_test::TableLayerTest {
protected:
    void SetUp() override {
        TableLayerTest::SetUp();
        setTable(0, 2'000, 200'000, 50'000);
        sits = SitsLayer::create();
        stack->addChild(sits);
        wait(support::kFrame);
        listen(ShowLobbyDialog, [](const LobbyDialogParam& dialog) {
            return fmt::format("{}", static_cast<int>(dialog.getDialogType()));
        });
    }

    void TearDown() override {
        sits = nullptr;
        TableLayerTest::TearDown();
    }

    // Null while no dialog stands on the stack.
    BuyInLayer* openDialog() const { return stack->getChildByTag<BuyInLayer>(BuyInLayer::kTag); }

    /// The display positions whose button is shown.
    std::vector<int> shownButtons() const {
        std::vector<int> shown;
        for (int display = 0; display < SitsLayer::kSeats; ++display) {
            if (sits->getOneSeat(display)->isVisible()) shown.push_back(display);
        }
        return shown;
    }

    Ref<SitsLayer> sits;
};

TEST_F(SitsLayerTest, ButtonsBobOnTheFreeChairsWhileTheOwnPlayerWatches) {
    table->myPos = 3;
    seatPlayer(3, "Ann");
    seatPlayer(5, "Bo");
    // checkStand(false) replaces this state by ChooseSeat, and checkStand(true) must bring it
    // back.
    links->menu = MenuTags::HandStarting;
    sits->checkStand(false);
    // Seats 3 and 5 are display positions 0 and 2.
    EXPECT_THAT(shownButtons(), ElementsAre(1, 3, 4, 5, 6, 7, 8));
    EXPECT_EQ(sits->getOneSeat(4)->getPosition(), ChairsLayer::getChairPos(4));
    EXPECT_EQ(links->menu, MenuTags::ChooseSeat);
    wait(0.25f);
    // The item inside the button moves, while the button node itself stays on its chair.
    EXPECT_NEAR(sits->getOneSeat(1)->getItem()->getPosition().y, 4, 0.1);

    sits->checkStand(true);
    EXPECT_THAT(shownButtons(), IsEmpty());
    EXPECT_EQ(links->menu, MenuTags::HandStarting);

    // Tournament tables have no sit buttons.
    setTable(2, 2'000, 200'000, 50'000);
    sits->checkStand(false);
    EXPECT_THAT(shownButtons(), IsEmpty());
}

TEST_F(SitsLayerTest, ATapOpensOneBuyInDialogForItsServerSeat) {
    table->myPos = 6;
    sits->receiveSitDown(5);
    ASSERT_NE(openDialog(), nullptr);
    // Display 5 seen from own seat 6 is server seat (5 + 6) mod 9 = 2.
    EXPECT_EQ(openDialog()->getSitPos(), 2);
    // With the lock opened by hand, the dialog already on the stack is what has to stop the second
    // tap.
    sits->openSitLock();
    sits->receiveSitDown(1);
    EXPECT_EQ(openDialog()->getSitPos(), 2);
    EXPECT_EQ(std::ranges::count_if(stack->getChildren(),
                                    [](const Ref<Node>& child) { return child->getTag() == BuyInLayer::kTag; }),
              1);
}

TEST_F(SitsLayerTest, APlayerShortOfTheMinimumIsToldSoAndMayTapAgainAfterASecond) {
    // One coin below the table's minimum of 2,000.
    profile().setTMoney(1'999);
    sits->receiveSitDown(2);
    // The lock set by the first tap swallows this one, so a single notice is heard.
    sits->receiveSitDown(2);
    EXPECT_THAT(heard, ElementsAre("NotifyShowLobbyDialog 23"));
    EXPECT_EQ(openDialog(), nullptr);
    wait(1.05f);
    EXPECT_FALSE(sits->getSitLock());
    sits->receiveSitDown(2);
    EXPECT_EQ(heard.size(), 2u);
}

TEST_F(SitsLayerTest, TapsWaitForTheOwnSeatAndForTheDialogToClose) {
    table->myPos = -1;
    sits->receiveSitDown(0);
    EXPECT_EQ(openDialog(), nullptr);
    // A tap that is ignored for want of an own seat must not leave the lock set, or later taps
    // would be lost.
    EXPECT_FALSE(sits->getSitLock());

    table->myPos = 0;
    sits->receiveSitDown(0);
    EXPECT_TRUE(sits->getSitLock());
    // This notification releases the lock, without the one-second wait of the short-of-coins case.
    post(OpenSitLock);
    EXPECT_FALSE(sits->getSitLock());
}

}  // namespace

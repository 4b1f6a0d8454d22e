/*
 * Drives the dealer hire dialog through its arrows, drags and hire button, and checks the chosen
 * slot, the texts and the line sent to the server. The fixture fills the dealer data first; open
 * then sets the hired serial and creates the dialog, which picks its starting slot from that
 * serial. Hiring only sends a request, and answerHire plays the server's reply. Since moves and
 * closing are animated, tests wait for the dialog's own durations before they look at positions or
 * the parent.
 */
#include "core/data/session/SettingData.h"
#include "core/data/table/GameData.h"
#include "lobby/LobbyDialogLayer.h"
#include "lobby/settings/SettingEnvironmentLayer.h"
#include "tests/lobby/StackFixture.h"

using namespace morvo;
using testing::ElementsAre;

namespace {

/// The dealer hire dialog over a stand-in page, with the offline server's nine dealers.
class DealerHireTest : public lobby_test::StackTest {
protected:
    void SetUp() override {
        StackTest::SetUp();
        for (int slot = 0; slot < DealerParam::kSlotCount; ++slot) {
            dealers().setName(fmt::format("dealer{}", slot), slot);
            // The fee follows from the slot, so the text shows which dealer is on display: slot 4
            // reads 40%. The VIP dealer's 99 matches no slot.
            dealers().setFee(slot * 10, slot);
            dealers().setLongDescription(fmt::format("about {}", slot), slot);
        }
        dealers().setVIPName("vip");
        dealers().setVIPFee(99);
        dealers().setVIPLongDescription("only for VIP");
    }

    void TearDown() override {
        dialog = nullptr;
        StackTest::TearDown();
    }

    static DealerParam& dealers() { return *GameGlobal::dataModal->settingData->getDealerParam(); }

    // The serial must be set before the dialog is created. Lines sent while opening are cleared,
    // so a test sees only what its own actions send. Opening again replaces the fixture's
    // reference but does not remove the earlier dialog from the scene.
    SettingEnvironmentLayer& open(int hiredSerial) {
        dealers().setDefaultDealerSerial(hiredSerial);
        dialog = SettingEnvironmentLayer::create(0);
        EXPECT_NE(dialog, nullptr);
        scene().addChild(dialog, 100);
        wait(SettingEnvironmentLayer::kOpenSeconds + support::kFrame);
        host.clear();
        return *dialog;
    }

    /// The hired dealer's answer, as the server sends it after a hire.
    static void answerHire(int serial) {
        GameGlobal::dataModal->settingData->processKeyValue(
            SocketKey::DealerRoomItems, fmt::format(R"({{"list":{{"dealer":{}}},"result":1}})", serial));
    }

    /// Drags the strip from its centre by a distance, in steps, and lets go.
    void drag(float distance) {
        const Point start = centreOf(*dialog->getScrollView());
        touch(TouchPhase::Began, start);
        for (int step = 1; step <= 10; ++step) {
            touch(TouchPhase::Moved, start + Point{distance * static_cast<float>(step) / 10, 0});
            wait(support::kFrame);
        }
        touch(TouchPhase::Ended, start + Point{distance, 0});
        wait(SettingEnvironmentLayer::kMoveSeconds + 2 * support::kFrame);
    }

    bool arrowShown(int step) const { return dialog->getArrow(step)->isVisible(); }

    Ref<SettingEnvironmentLayer> dialog;
};

TEST_F(DealerHireTest, OpensOnTheHiredDealerAndHiresTheOneTheArrowsBring) {
    SettingEnvironmentLayer& hire = open(12021);
    // Serials are not consecutive, so the slot cannot be computed from them: 12019 opens slot 2,
    // 12021 slot 4, and slot 5 hires 12026.
    EXPECT_EQ(hire.getSelectedIndex(), 4);
    EXPECT_FALSE(hire.getHireButton()->isEnabled());
    EXPECT_EQ(hire.getHireButton()->getTitle(ControlState::Disabled), "已雇用");
    EXPECT_EQ(hire.getNameLabel()->getString(), "dealer4");
    EXPECT_EQ(hire.getFeeLabel()->getString(), " - 40% of big blind as dealer's fee per game");
    EXPECT_FLOAT_EQ(hire.getDealerSprite(4)->getScaleX(), SettingEnvironmentLayer::kChosenScale);

    tap(centreOf(*hire.getArrow(1)));
    wait(SettingEnvironmentLayer::kMoveSeconds + support::kFrame);
    EXPECT_EQ(hire.getSelectedIndex(), 5);
    EXPECT_TRUE(hire.getHireButton()->isEnabled());
    EXPECT_EQ(hire.getNameLabel()->getString(), "dealer5");
    EXPECT_EQ(hire.getDealerSprite(5)->getOpacity(), kOpaque);
    EXPECT_EQ(hire.getDealerSprite(4)->getOpacity(), SettingEnvironmentLayer::kWaitingOpacity);

    tap(centreOf(*hire.getHireButton()));
    EXPECT_THAT(host.sentLines(), ElementsAre(R"(setGameRoomItems [{"serial":"12026","type":"dealer"}])"));
    // The request carries the serial as a string. It is the server's answer, fed in here, that
    // makes this dealer the hired one, with the button off and the voice type following.
    answerHire(12026);
    EXPECT_FALSE(hire.getHireButton()->isEnabled()) << "the hired dealer shows 已雇用";
    EXPECT_EQ(dealers().getVoiceType(), "female");
}

TEST_F(DealerHireTest, TheArrowsStopAtTheEnds) {
    SettingEnvironmentLayer& hire = open(12001);
    EXPECT_FALSE(arrowShown(-1));
    EXPECT_TRUE(arrowShown(1));
    // Ten steps from slot 0 would pass the end, so the index has to stop at 8, the last of nine.
    // No wait is needed between steps, as the index is checked and not the animation.
    for (int step = 0; step < 10; ++step) hire.switchToOtherDealer(1);
    EXPECT_EQ(hire.getSelectedIndex(), 8);
    EXPECT_TRUE(arrowShown(-1));
    EXPECT_FALSE(arrowShown(1));
}

TEST_F(DealerHireTest, AnUnknownHiredDealerOpensOnTheFirstSlot) {
    // 12004 lies among the real serials and still belongs to no slot, 99999 is far outside and 0
    // stands for no serial in use. In each case slot 0 counts as hired, so its button is off.
    for (const int serial : {12004, 99999, 0}) {
        SettingEnvironmentLayer& hire = open(serial);
        EXPECT_EQ(hire.getSelectedIndex(), 0) << serial;
        EXPECT_TRUE(hire.getHireButton()->isEnabled() == false) << serial;
        // Taken out by hand so that the next dialog does not open on top of this one.
        hire.removeFromParent();
    }
}

TEST_F(DealerHireTest, AtAVipTableTheFirstSlotIsTheVipDealerYetHiresTheFreeOne) {
    GameData& table = *GameGlobal::dataModal->gameData;
    // The VIP slot depends on the table type and on being in the game scene, so both are set
    // before the dialog opens.
    table.processKeyValue(SocketKey::TableEnter, fmt::format("15 {}", GameData::kVipTable));
    table.setIsInGameScene(true);
    SettingEnvironmentLayer& hire = open(12018);
    EXPECT_EQ(hire.getDealerSprite(0)->getName(), "common/dealer/dealer_vip.png");
    // Serial 12018 opens slot 1, and one step back reaches the VIP dealer. Its name, fee and
    // description come from the VIP fields, while the hire below sends 12001, the serial of the
    // ordinary first slot.
    hire.switchToOtherDealer(-1);
    EXPECT_EQ(hire.getNameLabel()->getString(), "vip");
    EXPECT_EQ(hire.getFeeLabel()->getString(), " - 99% of big blind as dealer's fee per game");
    EXPECT_EQ(hire.getDescriptionLabel()->getString(), "only for VIP");
    hire.hireDealerOnClick();
    EXPECT_THAT(host.sentLines(), ElementsAre(R"(setGameRoomItems [{"serial":"12001","type":"dealer"}])"));
    table.setIsInGameScene(false);
}

TEST_F(DealerHireTest, ADragSettlesOnTheNearestDealerAndStopsAtTheEnds) {
    SettingEnvironmentLayer& hire = open(12019);
    const float page = hire.getScrollView()->getPageWidth();
    // From slot 2, 0.6 of a page rounds to slot 3 and the content rests at -3 pages. Dragging back
    // by 0.4 is less than half, so the strip returns to slot 3.
    drag(-(page * 0.6f));
    EXPECT_EQ(hire.getSelectedIndex(), 3) << "a little more than half a page on";
    EXPECT_FLOAT_EQ(hire.getScrollView()->getScrollView()->getContentOffset().x, -3 * page);
    EXPECT_FLOAT_EQ(hire.getDealerSprite(3)->getScaleX(), SettingEnvironmentLayer::kChosenScale);
    drag(page * 0.4f);
    EXPECT_EQ(hire.getSelectedIndex(), 3) << "less than half a page back";
    // Six pages back from slot 3 would end three pages before the first dealer, so this checks the
    // limit at 0.
    drag(page * 6);
    EXPECT_EQ(hire.getSelectedIndex(), 0) << "beyond the first dealer";
    EXPECT_FALSE(arrowShown(-1));
}

TEST_F(DealerHireTest, OnlyTheCloseButtonTheBackKeyOrTheTableCloseIt) {
    SettingEnvironmentLayer& hire = open(12001);
    tap({2, 2});
    wait(SettingEnvironmentLayer::kCloseSeconds + support::kFrame);
    EXPECT_NE(hire.getParent(), nullptr) << "a tap outside the panel does nothing";

    // A new dialog is opened for each way of closing: the back key is called on it directly, the
    // table's closing arrives as a notification.
    for (int way = 0; way < 2; ++way) {
        SettingEnvironmentLayer& again = open(12001);
        if (way == 0) again.keyBackClicked();
        if (way == 1) post(CloseGameDialog);
        wait(SettingEnvironmentLayer::kCloseSeconds + support::kFrame);
        EXPECT_EQ(again.getParent(), nullptr) << way;
    }
}

TEST_F(DealerHireTest, APackageWithoutItsDealerPicturesStillGivesPagesToTurn) {
    const support::TemporaryFolder emptyPackage;
    // The package folder is swapped for an empty one before the dialog is created, so its pictures
    // cannot be found. The page width must still be above zero, or the strip could not tell one
    // page from the next.
    engine::files().setFolders(emptyPackage.path().string(), engine::files().getWritablePath());
    SettingEnvironmentLayer& hire = open(12001);
    EXPECT_GT(hire.getScrollView()->getPageWidth(), 0);
    hire.switchToOtherDealer(1);
    wait(SettingEnvironmentLayer::kMoveSeconds + support::kFrame);
    EXPECT_EQ(hire.getSelectedIndex(), 1);
    platform.missing.clear();
    // The real package folder is put back while the temporary one still exists, so later tests
    // find their files again.
    engine::files().setFolders(support::packageFolder().string(), engine::files().getWritablePath());
}

}  // namespace

/*
 * Renders the control bar over a mocked-up table and takes one or more named pictures per test.
 * SetUp loads the sprite sheets and the data modal, runs a scene with backdrop and felt, then lays
 * a real bar on it; TearDown undoes this in reverse. The tests drive the bar through its own
 * calls, such as turn figures or a menu state, and then shoot. One test measures the tutorial
 * bubbles instead of taking a picture.
 */
#include <cmath>

#include "core/data/DataModal.h"
#include "core/data/session/ProfileData.h"
#include "core/toolbox/Screen.h"
#include "table/controls/ControlNotifications.h"
#include "table/controls/UILayer.h"
#include "table/seats/Player.h"
#include "table/seats/PlayersLayer.h"
#include "tests/support/RecordingHost.h"
#include "tests/support/ScreenShotTest.h"
#include "tests/support/ShownTexts.h"
#include "tests/table/controls/ControlsFixture.h"

using namespace morvo;

namespace {

/// The control bar over the table's felt, in each of its looks.
class ControlsShotTest : public support::ScreenShotTest {
protected:
    void SetUp() override {
        ScreenShotTest::SetUp();
        SpriteSheet::keepLoaded("game/gameLayer.plist");
        SpriteSheet::keepLoaded("game/emoticons.plist");
        GameGlobal::initDataModal();
        Ref<Scene> table = Scene::create();
        Ref<Sprite> backdrop = Sprite::create("background/game_bg.jpg");
        backdrop->scaleToSize(winSize());
        // As a basic room tints it.
        backdrop->setColor(Color{70, 110, 160});
        table->addChild(backdrop, winSize().center());
        table->addChild(Sprite::create("background/table_basic.png"), visibleOrigin() + screenCenter() + Point{0, 10});
        director().replaceScene(table);
        wait(support::kFrame);
        bar = UILayer::create();
        table->addChild(bar);
    }

    void TearDown() override {
        // The bar's reference goes first and a frame passes after the scene change, so the table's
        // nodes can be released while the data modal still exists.
        bar = nullptr;
        director().replaceScene(Scene::create());
        wait(support::kFrame);
        GameGlobal::destoryDataModal();
        ScreenShotTest::TearDown();
    }

    support::RecordingHost host;
    // Answers the bar's questions about the table, such as the own bet in front, which the raise
    // panel needs.
    controls_test::StandInTable chips;
    Ref<UILayer> bar;
};

TEST_P(ControlsShotTest, OwnTurnWithTheAmountToCall) {
    bar->setRaiseInfo(48'500, 2'400, 1'200, 0);
    shoot("controls-turn-call");
    // With 900 chips against 1,200 to call, the turn becomes call or all-in, and the call is
    // capped at 900.
    bar->setRaiseInfo(900, 2'400, 1'200, 0);
    shoot("controls-turn-allin");
}

TEST_P(ControlsShotTest, PreActionsWithOneArmed) {
    bar->menuSetting(MenuTags::PreAction);
    tap(controls_test::barButton(1));
    shoot("controls-pre-actions");
}

TEST_P(ControlsShotTest, RaisePanelOpen) {
    chips.ownBet = 600;
    // The bet in front counts towards the range, so its top is 123,456 + 600 = 124,056. Two
    // presses of the 10,000 step lift the amount from 2,400 to 22,400, of which 21,800 are still
    // to add.
    bar->setRaiseInfo(123'456, 2'400, 1'200, 600);
    bar->getRaiseLayer()->openRaiseLayer();
    bar->getRaiseLayer()->raiseBtnDownP1();
    bar->getRaiseLayer()->raiseBtnDownP1();
    shoot("controls-raise-panel");
}

TEST_P(ControlsShotTest, OptionMenuOpen) {
    // Enables the stand-up item before the menu is pictured.
    post(OpenStand);
    bar->openMainOption();
    shoot("controls-option-menu");
}

TEST_P(ControlsShotTest, TutorialForANewPlayer) {
    GameGlobal::dataModal->profileData->profileParam->setLevel(1);
    bar->setRaiseInfo(48'500, 2'400, 0, 0);
    wait(2.5f);
    shoot("controls-tutorial");
}

TEST_P(ControlsShotTest, TutorialBubblesLeaveTheOwnChipCountReadable) {
    GameGlobal::dataModal->profileData->profileParam->setLevel(1);
    bar->setRaiseInfo(48'500, 2'400, 0, 0);
    wait(3.5f);
    const auto bubble = [this](std::string_view text) {
        const Label* label = support::shownLabel(*bar, text);
        // The bubble's picture is the first child beside its label. A text that is not shown gives
        // an empty Rect, which the width assertion below catches for the check bubble.
        return label ? label->getParent()->getChildren().front()->getWorldBoundingBox() : Rect{};
    };
    const Rect fold = bubble("下局再戰");
    const Rect check = bubble("先跟再說");
    const Rect raise = bubble("好牌就加注!");
    ASSERT_GT(check.size.width, 0);
    // The own seat stands between the fold and check buttons, its chip count just above the bar.
    const float seatRight = bar->convertToWorldSpace(PlayersLayer::getPlayerPosByNum(0)).x + Player::kFrameHalfWidth;
    EXPECT_GE(check.left(), seatRight);
    EXPECT_LE(fold.right(), check.left());
    EXPECT_LE(check.right(), raise.left());
    // Its tail still points at the check button.
    const float buttonX = bar->convertToWorldSpace(controls_test::barButton(1)).x;
    EXPECT_LT(std::abs(check.center().x - buttonX), barButtonWidth() / 2);
}

TEST_P(ControlsShotTest, ResultLineAndStatusTexts) {
    // The result is set before the state that displays it; category 6 is the full house.
    bar->setScore("Lucky Ann", 6);
    bar->menuSetting(MenuTags::CustomText);
    shoot("controls-result");
    bar->menuSetting(MenuTags::ChooseSeat);
    shoot("controls-choose-seat");
}

// Every test above runs once for each screen in kShotScreens.
INSTANTIATE_TEST_SUITE_P(Screens, ControlsShotTest, support::kShotScreens, support::shotScreenName);

}  // namespace

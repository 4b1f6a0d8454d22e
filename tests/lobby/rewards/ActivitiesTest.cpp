/*
 * Checks the pop-ups of the lobby's activities: the tile grid, the winning streak's ladder and its
 * reward splash. Activities arrive as JSON in the data model, which has to happen before a pop-up
 * is created from it. The pop-up is then laid over the top page and either tapped or closed by a
 * direct call. Whether it still has a parent tells if it has closed, and posted OpenAction
 * notifications are collected as numbers.
 */
#include "core/data/lobby/LobbyAction.h"
#include "core/toolbox/Screen.h"
#include "lobby/pages/LobbyLayer.h"
#include "lobby/rewards/LobbyActionListLayer.h"
#include "lobby/rewards/StepUpLayers.h"
#include "tests/lobby/StackFixture.h"

using namespace morvo;
using testing::ElementsAre;

namespace {

class ActivitiesTest : public lobby_test::StackTest {
protected:
    void SetUp() override {
        StackTest::SetUp();
        // An action without a picture is noted as -1, so that it still counts as opened.
        listener.observe(OpenAction, [this](Number* picture) { opened.push_back(picture ? picture->value : -1); });
    }

    static LobbyAction& action() { return *GameGlobal::dataModal->lobbyAction; }

    /// A list of `count` activities as the server sends it; the data model appends the closing entry.
    static void receiveActivities(int count, int status = 0) {
        std::string list = R"({"show":"")";
        for (int i = 0; i < count; ++i) {
            // Doubled braces come out as single ones, so the first entry starts as
            // "a0":{"name":"活動0". The "show" member in front lets each entry begin with a comma.
            list += fmt::format(R"(,"a{}":{{"name":"活動{}","status":{},"result":[0,3,"5000","1/1","1/31",1]}})", i, i,
                                status);
        }
        action().processKeyValue(SocketKey::LobbyActionList, list + "}");
    }

    static LobbyStepUpParam& streak() { return *action().getStepUpParam(); }

    // The returned reference keeps the pop-up alive after it leaves its parent, so a test can
    // still ask for getParent. The wait gives the opening animation time to end. Callers cast the
    // result, so they must name the type they created.
    Ref<Layer> show(Ref<Layer> popUp) {
        stack->getTopPage()->addChild(popUp, 100);
        wait(0.3f);
        return popUp;
    }

    std::vector<std::int64_t> opened;
};

TEST_F(ActivitiesTest, TheGridGrowsByRowsOfThreeAndTheClosingEntryCannotBeTapped) {
    receiveActivities(3);
    auto list = show(LobbyActionListLayer::create());
    auto& dialog = static_cast<LobbyActionListLayer&>(*list);
    // Three activities and the closing entry make four tiles and thus two rows. A row takes 145 on
    // top of a fixed 15: 160 for one row and 305 for two.
    ASSERT_EQ(dialog.getTileButtons().size(), 4u);
    EXPECT_FLOAT_EQ(dialog.getScrollView()->getContainerSize().height, 305);
    EXPECT_EQ(LobbyActionListLayer::contentHeight(3), 160);
    EXPECT_EQ(dialog.getTileButtons()[3]->getPosition(), Point(60, 305 - 60 - 145.0f));
    EXPECT_TRUE(dialog.getTileButtons()[0]->isEnabled());
    EXPECT_FALSE(dialog.getTileButtons()[3]->isEnabled()) << "the closing entry, picture 0";
    // The view is 194 high and the content 305, so an offset of -111 lines up their top edges.
    EXPECT_FLOAT_EQ(dialog.getScrollView()->getContentOffset().y, 194 - 305) << "the first row at the top";

    // A new list while it is open rebuilds it in place.
    receiveActivities(1);
    EXPECT_EQ(dialog.getTileButtons().size(), 2u);
    EXPECT_FLOAT_EQ(dialog.getScrollView()->getContainerSize().height, 160);
}

TEST_F(ActivitiesTest, AFinishedTileStillOpensItsActivityAndClosesAtOnceWhileTheBackKeyAnimates) {
    receiveActivities(1, 2);
    Ref<Layer> list = show(LobbyActionListLayer::create());
    auto& dialog = static_cast<LobbyActionListLayer&>(*list);
    dialog.controlButtonClick(*dialog.getTileButtons()[0]);
    EXPECT_THAT(opened, ElementsAre(1));
    // No time passes between the tap and this check, so the list must be gone within the click
    // itself. The back key below leaves it in place until its animation has run.
    EXPECT_EQ(list->getParent(), nullptr) << "no closing animation";

    list = show(LobbyActionListLayer::create());
    list->keyBackClicked();
    EXPECT_NE(list->getParent(), nullptr);
    wait(0.5f);
    EXPECT_EQ(list->getParent(), nullptr);
    EXPECT_THAT(opened, ElementsAre(1));
}

TEST_F(ActivitiesTest, TheLadderShowsTheDaysWonInARowAndTodaysMessage) {
    receiveActivities(1);
    // Winnings above zero bring the light and the message box; the next test sets 0 and expects
    // neither.
    streak().setWinMoney(5000);
    Ref<Layer> shown = show(StepUpMainLayer::create());
    auto& ladder = static_cast<StepUpMainLayer&>(*shown);
    std::vector<std::string> cards;
    for (int day = 1; day <= 5; ++day) cards.push_back(ladder.getCard(day)->getName());
    EXPECT_THAT(cards, ElementsAre("step_poker1.png", "step_poker2.png", "step_poker3.png", "step_poker0.png",
                                   "step_poker0.png"));
    ASSERT_NE(ladder.getLight(), nullptr);
    EXPECT_EQ(ladder.getLight()->getPosition(), centered({220, 92}));
    ASSERT_NE(ladder.getMessageBox(), nullptr);
    EXPECT_FLOAT_EQ(ladder.getMessageBox()->getBoundingBox().origin.x, centered({119, 0}).x);

    streak().setShowActive(1);
    ladder.menuCloseButtonSelector();
    EXPECT_EQ(streak().getShowActive(), 2) << "no splash at the next opening";
    wait(0.4f);
    EXPECT_EQ(shown->getParent(), nullptr);
}

TEST_F(ActivitiesTest, WithoutARewardTheLadderHasNoLightAndANewOneReplacesIt) {
    receiveActivities(1);
    streak().setWinMoney(0);
    Ref<Layer> shown = show(StepUpMainLayer::create());
    auto& ladder = static_cast<StepUpMainLayer&>(*shown);
    EXPECT_EQ(ladder.getLight(), nullptr);
    EXPECT_EQ(ladder.getMessageBox(), nullptr);
    // The notification removes the ladder that is open, again without any wait.
    post(ShowStepUp);
    EXPECT_EQ(shown->getParent(), nullptr);

    // The splash shows the amount even when it is 0, and goes by splitting into rows that slide out by turns.
    Ref<Layer> splash = show(StepUpRewardLayer::create());
    auto& splashed = static_cast<StepUpRewardLayer&>(*splash);
    EXPECT_NE(splashed.getMessageBox(), nullptr);
    splash->keyBackClicked();
    splash->keyBackClicked();
    ASSERT_EQ(splashed.getRows().size(), 10u) << "a second close adds nothing";
    EXPECT_FALSE(splashed.getFrame()->isVisible());
    EXPECT_FALSE(splashed.getClip()->isVisible());
    const float width = visibleSize().width;
    wait(0.5f);
    // A row is as wide as the screen and placed by its centre, so -width / 2 and width * 1.5 are
    // just outside the left and right edges.
    EXPECT_NEAR(splashed.getRows()[0]->getPosition().x, -width / 2, 1) << "the bottom row goes left";
    EXPECT_NEAR(splashed.getRows()[1]->getPosition().x, width * 1.5f, 1) << "the next one right";
    // Ten rows share the height, which puts the centre of the topmost at 9.5 tenths, or 0.95.
    EXPECT_NEAR(splashed.getRows()[9]->getPosition().y, visibleSize().height * 0.95f, 1);
    wait(0.3f);
    EXPECT_EQ(splash->getParent(), nullptr);

    Ref<StepUpLightLayer> light = StepUpLightLayer::create();
    light->setLightOpacity(90);
    EXPECT_EQ(light->getChildren().front()->getOpacity(), 90);
}

TEST_F(ActivitiesTest, ThePopUpsTakeEveryTouchAndTheirCloseButtonsWork) {
    receiveActivities(1);
    Ref<Layer> shown = show(StepUpMainLayer::create());
    tap(centered({380, 258}));
    wait(0.4f);
    EXPECT_EQ(shown->getParent(), nullptr) << "its close button";

    shown = show(StepUpRewardLayer::create());
    tap(centered({216, 41}));
    // The splash needs longer than the ladder's 0.4 s, because its rows slide out before it is
    // removed.
    wait(0.8f);
    EXPECT_EQ(shown->getParent(), nullptr) << "its confirm button";
}

}  // namespace
